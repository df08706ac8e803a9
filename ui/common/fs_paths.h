#pragma once
// QString paths to and from std::filesystem paths and the engine's UTF-8 texts.
#include <QDir>
#include <QString>
#include <filesystem>
#include <string>

namespace orbek {

inline std::filesystem::path to_fs_path(const QString& path) {
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(path.toStdString());
#endif
}

inline QString qstr(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// A path in the platform's own form, as the window shows it and hands it to the tools and the
// shell: with "\" on Windows, unchanged elsewhere.
inline QString native_path(const QString& path) {
    return QDir::toNativeSeparators(path);
}

}  // namespace orbek
