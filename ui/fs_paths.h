#pragma once
// QString paths to and from std::filesystem paths and the engine's UTF-8 texts.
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

inline QString qstr(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace orbek
