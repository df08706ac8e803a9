#pragma once
// Taking the named programs out of a downloaded archive, zip or tar.xz, with libarchive: one
// library reads both kinds (the Linux ffmpeg comes as tar.xz, which zlib's minizip cannot read)
// and is maintained for exactly this, hostile input included. Only the named members are
// written, each to a temporary in the tools folder; nothing is put in place here.
#include <QList>
#include <QString>
#include <QStringView>
#include <atomic>
#include <vector>

#include "fetch/staging.h"
#include "fetch/tool_sources.h"

namespace orbek::fetch {

struct UnpackLimits {
    qint64 per_member = 400LL * 1024 * 1024;
    qint64 whole = 1024LL * 1024 * 1024;  // all the members taken, together
};

// A finished temporary and the name it is to have in the tools folder.
struct StagedName {
    QString name;
    StagedFile file;
};

struct Unpacked {
    QString error;                  // empty when every member was taken; else why nothing was
    std::vector<StagedName> files;  // per member, one per name it is installed as
};

// Takes members out of the archive at archive_path into temporaries in folder. Refused as a
// whole (with no temporary left) when any entry's path could leave the folder, a member is a
// link or a device or appears twice or not at all, a size limit is passed, the archive cannot
// be read, or cancel is set (checked between blocks).
Unpacked unpack_members(const QString& archive_path, const QList<Member>& members,
                        const QString& folder, const UnpackLimits& limits,
                        const std::atomic<bool>& cancel);

// Whether an entry's path stays inside the folder it would be unpacked into: relative, with '/'
// between its parts, none of them "..", and no ':' (a drive letter or a Windows stream name),
// no '\' (a separator on Windows) and no NUL.
bool safe_member_path(QStringView path);

}  // namespace orbek::fetch
