#include "tools/tool_files.h"

#include <QDir>

#include "common/fs_paths.h"

namespace orbek {

using fetch::Tool;

QString file_name(Tool tool) {
    switch (tool) {
        case Tool::YtDlp:
            return QStringLiteral("yt-dlp.exe");
        case Tool::Ffmpeg:
            return QStringLiteral("ffmpeg.exe");
        case Tool::Deno:
            break;
    }
    return QString::fromUtf8(DENO_NAME.data(), qsizetype(DENO_NAME.size()));
}

ToolPlace place_of(Tool tool) {
    switch (tool) {
        case Tool::YtDlp:
            return TOOL_PLACES.yt_dlp;
        case Tool::Ffmpeg:
            return TOOL_PLACES.ffmpeg;
        case Tool::Deno:
            break;
    }
    return TOOL_PLACES.deno;
}

QString path_of(Tool tool) {
    switch (tool) {
        case Tool::YtDlp:
            return qstr(YT_DLP_PATH);
        case Tool::Ffmpeg:
            return QDir(qstr(FFMPEG_DIR)).filePath(file_name(tool));
        case Tool::Deno:
            break;
    }
    return qstr(DENO_PATH);
}

QString tools_folder() {
    return qstr(TOOLS_DIR);
}

QString in_tools_folder(Tool tool) {
    return QDir(tools_folder()).filePath(file_name(tool));
}

bool portable() {
    return !TOOLS_DIR.empty() && TOOLS_DIR == PROGRAM_DIR;
}

}  // namespace orbek
