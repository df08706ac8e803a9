#pragma once
// The user's tools folder, where the program looks for yt-dlp, ffmpeg and deno when they are not
// beside it. Both programs share it.
#include <QString>

namespace orbek {

// program_dir itself in portable use (an orbek.ini beside the program that can be replaced: the
// rule of settings_file_path), else "ORBEK/tools" in data_folder; in the platform's own form
// (with "\" on Windows). Empty when there is neither.
QString tools_folder_path(const QString& program_dir, const QString& data_folder);

// The user's data folder that all programs share (QStandardPaths::GenericDataLocation):
// %LOCALAPPDATA% on Windows, ~/.local/share elsewhere.
QString user_data_folder();

}  // namespace orbek
