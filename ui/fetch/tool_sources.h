#pragma once
// Where each tool comes from: one row per tool and system, with the release it is taken from,
// the file, the checksum file that vouches for it, and what is installed under which names.
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace orbek::fetch {

enum class Tool { YtDlp, Ffmpeg, Deno };
enum class Platform { Windows, Linux };
// yt-dlp's release channels; the other tools have one.
enum class Channel { Stable, Nightly };

// How a release's checksum file is written.
enum class SumsFormat {
    // "<hex>  <name>" lines, one per file of the release (sha256sum's output).
    Listing,
    // One file per asset: either a "<hex>  <name>" line or PowerShell's
    // `Get-FileHash | Format-List` ("Algorithm : SHA256", "Hash : <HEX>", "Path : ...").
    PerAsset,
};

enum class Packing { Plain, Zip, TarXz };

// One file installed from the download: the member of the archive (unused for a plain file)
// and the names it is installed under in the tools folder.
struct Member {
    QString path;              // as written in the archive, '/' between folders
    bool under_top_folder;     // path follows one top folder of any name ("<top>/bin/...")
    QStringList installed_as;  // each gets the executable bits where files have them
};

struct ToolSource {
    Tool tool;
    Platform platform;
    Channel channel;
    QString release_path;  // under the API's address: "/repos/<owner>/<repo>/releases/latest"
    QString asset;         // the file of the release to download
    QString sums;          // the checksum file of the same release
    SumsFormat sums_format;
    Packing packing;
    QList<Member> members;
};

// The row for a tool on a system; channel matters for yt-dlp only.
const ToolSource& tool_source(Tool tool, Platform platform, Channel channel = Channel::Stable);

// The system this program was built for.
Platform current_platform();

// "yt-dlp", "ffmpeg and ffprobe", "deno": how the user's texts name each tool.
QString tool_name(Tool tool);

// The release's address: the API's address followed by the row's path.
QUrl release_url(const ToolSource& source);

// ---- test-only switches ---------------------------------------------------------------------
// ORBEK_TOOLS_SERVER=https://127.0.0.1:PORT replaces https://api.github.com as the API's
// address, so that the tests fetch from a server of their own on this machine.
// ORBEK_TOOLS_CA=<PEM file> names a certificate authority that requests to that server (its
// scheme, host and port) trust in addition to the system's; it has no effect without
// ORBEK_TOOLS_SERVER, and no other request trusts it. Neither is meant for users.

// The API's address: https://api.github.com, or the test server. Empty when the test server is
// set but is not an https:// address (nothing is fetched then).
QUrl api_base();
// The PEM file of the test server's certificate authorities for a request to url: empty unless
// url is on the test server and ORBEK_TOOLS_CA is set.
QString extra_authorities_file(const QUrl& url);

}  // namespace orbek::fetch
