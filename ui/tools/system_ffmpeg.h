#pragma once
// The system's own ffmpeg (a distribution's package, found on PATH), used in place of a download:
// links to it in the tools folder under the names the program and yt-dlp look for.
#include <QString>
#include <QStringList>

namespace orbek {

struct SystemFfmpeg {
    QString ffmpeg;  // full paths as found; both or neither
    QString ffprobe;
    bool found() const { return !ffmpeg.isEmpty(); }
};

// The folders of PATH, in order.
QStringList path_folders();

// The first folder of folders that holds both an ffmpeg and an ffprobe program; none when no
// folder does, or where tools come as downloads only (Windows).
SystemFfmpeg find_system_ffmpeg(const QStringList& folders);

// Makes "ffmpeg.exe" and "ffmpeg" links to system.ffmpeg and "ffprobe" one to system.ffprobe in
// folder (made when missing), each replacing a file of its name in one step. False, with error's
// words, when one could not be made; the links made before it stay.
bool link_system_ffmpeg(const SystemFfmpeg& system, const QString& folder, QString* error);

}  // namespace orbek
