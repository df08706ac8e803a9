#include "fetch/unpacking.h"

#include <QCoreApplication>

#include <archive.h>
#include <archive_entry.h>
#include <QDir>
#include <QFile>
#include <memory>
#include <optional>

namespace orbek::fetch {

namespace {

constexpr qsizetype BLOCK = 64 * 1024;

struct ArchiveCloser {
    void operator()(archive* a) const { archive_read_free(a); }
};
using ArchivePtr = std::unique_ptr<archive, ArchiveCloser>;

QString mib(qint64 bytes) {
    return QStringLiteral("%1 MB").arg(bytes / (1024 * 1024));
}

QString archive_error(archive* a) {
    const char* text = archive_error_string(a);
    return text ? QString::fromLocal8Bit(text)
                : QCoreApplication::translate("orbek::ToolFetcher", "it is damaged");
}

ArchivePtr open_archive(const QString& path, QString* error) {
    ArchivePtr a(archive_read_new());
    // The two kinds the releases come in, nothing else.
    archive_read_support_filter_xz(a.get());
    archive_read_support_format_zip(a.get());
    archive_read_support_format_tar(a.get());
#ifdef _WIN32
    const int opened = archive_read_open_filename_w(
        a.get(), QDir::toNativeSeparators(path).toStdWString().c_str(), BLOCK);
#else
    const int opened =
        archive_read_open_filename(a.get(), QFile::encodeName(path).constData(), BLOCK);
#endif
    if (opened != ARCHIVE_OK) {
        *error = QCoreApplication::translate("orbek::ToolFetcher", "it could not be read (%1)")
                     .arg(archive_error(a.get()));
        return nullptr;
    }
    return a;
}

QString entry_path(archive_entry* entry) {
    if (const char* utf8 = archive_entry_pathname_utf8(entry)) return QString::fromUtf8(utf8);
    if (const char* local = archive_entry_pathname(entry)) return QString::fromLocal8Bit(local);
    return {};
}

// Which member an entry's path is, if any.
std::optional<qsizetype> member_of(const QString& path, const QList<Member>& members) {
    for (qsizetype i = 0; i < members.size(); ++i) {
        const Member& m = members[i];
        if (!m.under_top_folder) {
            if (path == m.path) return i;
            continue;
        }
        const qsizetype slash = path.indexOf(u'/');
        if (slash > 0 && path.mid(slash + 1) == m.path && path.first(slash) != u".") return i;
    }
    return std::nullopt;
}

// An entry that is a plain file, not a directory, link (symbolic or hard) or device.
bool plain_file(archive_entry* entry) {
    return archive_entry_filetype(entry) == AE_IFREG && !archive_entry_hardlink(entry) &&
           !archive_entry_symlink(entry);
}

struct Progress {
    const UnpackLimits& limits;
    const std::atomic<bool>& cancel;
    qint64 whole = 0;
};

// Copies the current entry's data into file; the error's words on failure.
QString write_entry(archive* a, const QString& path, QFile& file, Progress& progress) {
    QByteArray buffer(BLOCK, Qt::Uninitialized);
    qint64 written = 0;
    for (;;) {
        if (progress.cancel.load())
            return QCoreApplication::translate("orbek::ToolFetcher", "canceled");
        const la_ssize_t got = archive_read_data(a, buffer.data(), size_t(buffer.size()));
        if (got == 0) return {};
        if (got < 0) return QStringLiteral("%1 could not be read (%2)").arg(path, archive_error(a));
        written += got;
        progress.whole += got;
        if (written > progress.limits.per_member)
            return QStringLiteral("%1 is larger than the limit of %2")
                .arg(path, mib(progress.limits.per_member));
        if (progress.whole > progress.limits.whole)
            return QCoreApplication::translate(
                       "orbek::ToolFetcher",
                       "its programs together are larger than the limit of %1")
                .arg(mib(progress.limits.whole));
        if (file.write(buffer.constData(), got) != got)
            return QStringLiteral("%1 could not be written (%2)")
                .arg(file.fileName(), file.errorString());
    }
}

// Takes one member into a new temporary; an empty file and the error's words on failure.
StagedFile take_member(archive* a, archive_entry* entry, const QString& path, const QString& folder,
                       Progress& progress, QString* error) {
    if (!plain_file(entry)) {
        *error = QStringLiteral("%1 is a link or a device, not a file").arg(path);
        return {};
    }
    if (archive_entry_size_is_set(entry) &&
        archive_entry_size(entry) > progress.limits.per_member) {
        *error = QStringLiteral("%1 is larger than the limit of %2")
                     .arg(path, mib(progress.limits.per_member));
        return {};
    }
    StagedFile staged = StagedFile::create(folder, error);
    if (!staged.valid()) return {};
    QFile file(staged.path());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = file.errorString();
        return {};
    }
    *error = write_entry(a, path, file, progress);
    if (error->isEmpty() && !file.flush()) *error = file.errorString();
    file.close();
    if (!error->isEmpty()) return {};
    return staged;
}

// The staged files of every member, each under each of its names, in the order of members.
Unpacked name_members(std::vector<StagedFile> taken, const QList<Member>& members) {
    Unpacked out;
    for (qsizetype i = 0; i < members.size(); ++i) {
        const Member& m = members[i];
        for (qsizetype n = 1; n < m.installed_as.size(); ++n) {
            StagedFile twin = taken[size_t(i)].twin(&out.error);
            if (!twin.valid()) return {out.error, {}};
            out.files.push_back({m.installed_as[n], std::move(twin)});
        }
        out.files.push_back({m.installed_as.value(0), std::move(taken[size_t(i)])});
    }
    return out;
}

}  // namespace

bool safe_member_path(QStringView path) {
    if (path.isEmpty() || path.startsWith(u'/')) return false;
    if (path.contains(u'\\') || path.contains(u':') || path.contains(QChar(0))) return false;
    for (QStringView part : path.split(u'/'))
        if (part == u"..") return false;
    return true;
}

Unpacked unpack_members(const QString& archive_path, const QList<Member>& members,
                        const QString& folder, const UnpackLimits& limits,
                        const std::atomic<bool>& cancel) {
    Unpacked out;
    ArchivePtr a = open_archive(archive_path, &out.error);
    if (!a) return out;
    std::vector<StagedFile> taken(size_t(members.size()));
    Progress progress{limits, cancel};
    archive_entry* entry = nullptr;
    for (;;) {
        const int next = archive_read_next_header(a.get(), &entry);
        if (next == ARCHIVE_EOF) break;
        if (next != ARCHIVE_OK && next != ARCHIVE_WARN)
            return {QCoreApplication::translate("orbek::ToolFetcher", "it could not be read (%1)")
                        .arg(archive_error(a.get())),
                    {}};
        if (cancel.load())
            return {QCoreApplication::translate("orbek::ToolFetcher", "canceled"), {}};
        const QString path = entry_path(entry);
        if (!safe_member_path(path))
            return {
                QCoreApplication::translate(
                    "orbek::ToolFetcher", "it holds a file whose path leads outside the folder: %1")
                    .arg(path.isEmpty()
                             ? QCoreApplication::translate("orbek::ToolFetcher", "(no name)")
                             : path),
                {}};
        const std::optional<qsizetype> member = member_of(path, members);
        if (!member) continue;  // not read: the next header skips its data
        if (taken[size_t(*member)].valid())
            return {QCoreApplication::translate("orbek::ToolFetcher", "it holds %1 more than once")
                        .arg(members[*member].path),
                    {}};
        taken[size_t(*member)] = take_member(a.get(), entry, path, folder, progress, &out.error);
        if (!taken[size_t(*member)].valid()) return {out.error, {}};
    }
    for (qsizetype i = 0; i < members.size(); ++i)
        if (!taken[size_t(i)].valid())
            return {QCoreApplication::translate("orbek::ToolFetcher", "it does not hold %1")
                        .arg(members[i].path),
                    {}};
    return name_members(std::move(taken), members);
}

}  // namespace orbek::fetch
