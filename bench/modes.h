#pragma once
// The modes of orbek_bench, one a file, each named as on its command line (see main.cpp). Each
// returns the program's exit code; any failure ends the program through fail().
#include <QString>
#include <string>

namespace orbek::bench {

// lines.cpp: the flood's and the steady stream's input, made from recorded runs.
int make_lines(const std::string& dir, const std::string& flood_out, const std::string& steady_out,
               long count);

// startup.cpp: the program's start against an empty window's, and with a full gallery
// remembered against an empty one; DIR holds the remembered cards and their settings file.
int startup(int reps, const std::string& app_exe, const std::string& empty_exe,
            const std::string& ks_exe, const QString& dir);

// queue.cpp: the start with 1,000 remembered downloads against the start without, and removing
// or moving one of them in the window; DIR holds the settings files.
int queue(int reps, const std::string& app_exe, const QString& dir);

// stream.cpp: the window reading a tool's output, as fast as it comes and at a steady rate.
int flood(const QString& line_tool, const QString& file, int reps, double limit_s,
          const std::string& only);
int steady(const QString& line_tool, const QString& file, int rate, int seconds, int reps);

// thumbs.cpp: a thumbnail by either edition's path, against Qt's decode of the same file.
int thumbs(const QString& dir, int reps);

// gallery.cpp: the time and the memory a card costs, first against last.
int gallery(const QString& dir, int cards, int runs);

// overhead.cpp: a real download through the window, against yt-dlp alone.
int overhead(const QString& link, const QString& dir, int reps);

// fetch.cpp: a tool fetched as the tools window fetches it, against curl; release_server.py
// (the tests' release server) serves it on 127.0.0.1.
int fetch_tool(const QString& server_script, const QString& dir, int reps);

// playlist.cpp: a playlist of ENTRIES listed into the choice dialog, against the tool alone.
int playlist_listing(const QString& line_tool, int entries, int reps);

}  // namespace orbek::bench
