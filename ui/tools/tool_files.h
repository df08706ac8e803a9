#pragma once
// Where each tool is now, as the engine's last look found it, in the tools window's terms: the
// file the program runs, the place it was found, and the file of its name in the tools folder.
// On the UI thread only, as the engine's places are.
#include <QString>

#include "fetch/tool_sources.h"
#include "tool_locations.h"

namespace orbek {

// The file each tool is looked for as, in whichever folder: "yt-dlp.exe", "ffmpeg.exe", deno's.
QString file_name(fetch::Tool tool);
ToolPlace place_of(fetch::Tool tool);
// The file the program would run now (the one beside the program when it is in neither place).
QString path_of(fetch::Tool tool);
QString tools_folder();
QString in_tools_folder(fetch::Tool tool);
// Portable use: the tools folder is the program's own.
bool portable();

}  // namespace orbek
