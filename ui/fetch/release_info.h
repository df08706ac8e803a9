#pragma once
// What GitHub's release API says of a release, for one tool's row: its tag and date, and the
// file and checksum file of that very release.
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QUrl>
#include <optional>

#include "fetch/tool_sources.h"

namespace orbek::fetch {

struct ReleaseInfo {
    QString tag;          // yt-dlp's version, deno's "v2.1.4"; "latest" for the FFmpeg builds
    QString name;         // the release's title
    QDateTime published;  // UTC; invalid when the answer gave none
    qint64 size = -1;     // the file's size in bytes, -1 when not given
    QUrl asset_url;
    QUrl sums_url;  // empty when the release has no checksum file of the row's name
};

// Reads the API's JSON answer for the row's release. Nothing, with error's words, when it is not
// such an answer or has no file of the row's name.
std::optional<ReleaseInfo> read_release(QByteArrayView json, const ToolSource& source,
                                        QString* error);

}  // namespace orbek::fetch
