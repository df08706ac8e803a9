#include "fetch/staging.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <system_error>
#include <utility>

#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#endif

namespace orbek::fetch {

namespace {

std::filesystem::path fs_path(const QString& path) {
#ifdef _WIN32
    return std::filesystem::path(QDir::toNativeSeparators(path).toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

}  // namespace

StagedFile StagedFile::create(const QString& folder, QString* error) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString name =
            QStringLiteral("~orbek-%1.part")
                .arg(QRandomGenerator::global()->generate64(), 16, 16, QChar(u'0'));
        const QString path = QDir(folder).filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return StagedFile(path);
        if (file.exists()) continue;  // taken by another file: another name
        *error = file.errorString();
        return {};
    }
    *error = QCoreApplication::translate("orbek::ToolFetcher", "no free name for a temporary file");
    return {};
}

StagedFile::StagedFile(StagedFile&& other) noexcept : path_(std::exchange(other.path_, {})) {}

StagedFile& StagedFile::operator=(StagedFile&& other) noexcept {
    if (this != &other) {
        discard();
        path_ = std::exchange(other.path_, {});
    }
    return *this;
}

StagedFile::~StagedFile() {
    discard();
}

void StagedFile::discard() {
    if (path_.isEmpty()) return;
    QFile::remove(path_);
    path_.clear();
}

StagedFile StagedFile::twin(QString* error) const {
    StagedFile other = create(QFileInfo(path_).path(), error);
    if (!other.valid()) return {};
    // The new name is this program's alone (random, made a moment ago): it is let go for the link.
    std::error_code ec;
    std::filesystem::remove(fs_path(other.path_), ec);
    std::filesystem::create_hard_link(fs_path(path_), fs_path(other.path_), ec);
    if (!ec || QFile::copy(path_, other.path_)) return other;
    *error = QCoreApplication::translate("orbek::ToolFetcher", "could not copy a temporary file");
    return {};
}

bool StagedFile::make_executable() {
    return QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                            QFile::ExeOther);
}

bool StagedFile::put_in_place(const QString& target, QString* error) {
    if (!replace_file(path_, target, error)) return false;
    path_.clear();
    return true;
}

bool replace_file(const QString& from, const QString& to, QString* error) {
#ifdef _WIN32
    // MoveFileEx's replace is a rename within the folder; a program that runs cannot be
    // replaced, and the call then fails with the old file untouched.
    const std::wstring src = QDir::toNativeSeparators(from).toStdWString();
    const std::wstring dst = QDir::toNativeSeparators(to).toStdWString();
    if (MoveFileExW(src.c_str(), dst.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    *error =
        QString::fromLocal8Bit(std::system_category().message(static_cast<int>(GetLastError())));
    return false;
#else
    std::error_code ec;
    std::filesystem::rename(fs_path(from), fs_path(to), ec);
    if (!ec) return true;
    *error = QString::fromLocal8Bit(ec.message());
    return false;
#endif
}

}  // namespace orbek::fetch
