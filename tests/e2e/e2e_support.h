#pragma once
// What the end-to-end tests need around the window: the real tools beside a start path, media made
// with ffmpeg, a page that names them, an empty Firefox cookie store, and a look at the processes
// that are still running.
#include <QString>
#include <QStringList>

namespace orbek::e2e {

// The programs the tests run for real; those not found on PATH.
QStringList missing_programs();

// Runs program with args in folder; true when it exits 0 in time. On failure, error says why.
bool run_program(const QString& program, const QStringList& args, const QString& folder,
                 QString* error);

// An HLS stream in folder: a video rendition of width x height at 25 fps and an audio rendition,
// each in its own playlist, named by master.m3u8 with the resolution, frame rate and codecs
// stated; and a JPEG poster.jpg.
bool make_clip(const QString& folder, int width, int height, QString* error);

// A page whose og:video and og:image name the two links.
bool write_page(const QString& path, const QString& title, const QString& video_url,
                const QString& image_url);

// Beside a clip of make_clip: an English WebVTT subtitle, a master playlist rich.m3u8 that names
// it with the clip's renditions, and rich.html, a page whose schema.org VideoObject names that
// playlist, the poster, a description, an author, a date and two chapters ("Opening" 0–1 s,
// "Closing" 1–3 s). base_url: the clip folder's address, ending in "/".
bool write_rich_page(const QString& folder, const QString& base_url, const QString& title);

// ffprobe's compact report of a media file's streams, chapters and tags; empty on failure.
QString probe(const QString& path);

// home/.mozilla/firefox/<profile>/cookies.sqlite with an empty moz_cookies table.
bool make_empty_firefox_cookie_store(const QString& home, QString* error);

// Links yt-dlp.exe, ffmpeg and ffprobe (and ffmpeg.exe when asked) in folder to the real tools.
bool link_real_tools(const QString& folder, bool with_ffmpeg_exe, QString* error);

// "pid: command line" of every other process whose command line contains text.
QStringList processes_mentioning(const QString& text);

// With ORBEK_E2E_RECORD set to a folder: writes the lines there as name.txt, with root shown as
// "/e2e" and the server's port as 8000, for the recorded-output fixtures.
void record_if_asked(const QString& name, const QStringList& lines, const QString& root,
                     quint16 port);

}  // namespace orbek::e2e
