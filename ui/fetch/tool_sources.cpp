#include "fetch/tool_sources.h"

#include <QCoreApplication>

#include <QFile>
#include <array>

namespace orbek::fetch {

namespace {

// GitHub's release API: its answer names the release's tag and date and, for each file, its
// name, size and download address, so that a file and its checksums come from the same release
// (two separate "latest" links could each point at another one) and the size is known before
// the download.
constexpr char16_t GITHUB_API[] = u"https://api.github.com";

// Where each checksum comes from, as each project's release workflow writes it:
// - yt-dlp: `sha256sum -- * | tee ../SHA2-256SUMS` over every file of the release
//   (.github/workflows/build.yml), published as SHA2-256SUMS in the same release, stable and
//   nightly alike (the nightly builds are releases of yt-dlp/yt-dlp-nightly-builds).
// - FFmpeg-Builds: the release tagged "latest" is rebuilt daily with
//   `sha256sum *.{zip,tar.xz} > checksums.sha256` (.github/workflows/build.yml); its archives
//   hold one top folder named as the archive (util/repack_latest.sh).
// - deno: one checksum file per archive, "<archive>.sha256sum": on Linux
//   `shasum -a 256 <archive>`, on Windows
//   `Get-FileHash <archive> -Algorithm SHA256 | Format-List` (.github/workflows/ci.ts). The
//   archive holds the program alone, at its top.
const std::array<ToolSource, 8>& table() {
    static const std::array<ToolSource, 8> rows{{
        {Tool::YtDlp,
         Platform::Windows,
         Channel::Stable,
         QStringLiteral("/repos/yt-dlp/yt-dlp/releases/latest"),
         QStringLiteral("yt-dlp.exe"),
         QStringLiteral("SHA2-256SUMS"),
         SumsFormat::Listing,
         Packing::Plain,
         {{QString(), false, {QStringLiteral("yt-dlp.exe")}}}},
        {Tool::YtDlp,
         Platform::Linux,
         Channel::Stable,
         QStringLiteral("/repos/yt-dlp/yt-dlp/releases/latest"),
         QStringLiteral("yt-dlp_linux"),
         QStringLiteral("SHA2-256SUMS"),
         SumsFormat::Listing,
         Packing::Plain,
         {{QString(), false, {QStringLiteral("yt-dlp.exe")}}}},
        // The nightly channel: the same files from yt-dlp's repository of nightly builds.
        {Tool::YtDlp,
         Platform::Windows,
         Channel::Nightly,
         QStringLiteral("/repos/yt-dlp/yt-dlp-nightly-builds/releases/latest"),
         QStringLiteral("yt-dlp.exe"),
         QStringLiteral("SHA2-256SUMS"),
         SumsFormat::Listing,
         Packing::Plain,
         {{QString(), false, {QStringLiteral("yt-dlp.exe")}}}},
        {Tool::YtDlp,
         Platform::Linux,
         Channel::Nightly,
         QStringLiteral("/repos/yt-dlp/yt-dlp-nightly-builds/releases/latest"),
         QStringLiteral("yt-dlp_linux"),
         QStringLiteral("SHA2-256SUMS"),
         SumsFormat::Listing,
         Packing::Plain,
         {{QString(), false, {QStringLiteral("yt-dlp.exe")}}}},
        // The tag is literally "latest", and "latest" is not the repository's newest release.
        {Tool::Ffmpeg,
         Platform::Windows,
         Channel::Stable,
         QStringLiteral("/repos/yt-dlp/FFmpeg-Builds/releases/tags/latest"),
         QStringLiteral("ffmpeg-master-latest-win64-gpl.zip"),
         QStringLiteral("checksums.sha256"),
         SumsFormat::Listing,
         Packing::Zip,
         {{QStringLiteral("bin/ffmpeg.exe"), true, {QStringLiteral("ffmpeg.exe")}},
          {QStringLiteral("bin/ffprobe.exe"), true, {QStringLiteral("ffprobe.exe")}}}},
        // On Linux the program looks for "ffmpeg.exe" and yt-dlp (given --ffmpeg-location) for
        // "ffmpeg" and "ffprobe": ffmpeg goes under both names.
        {Tool::Ffmpeg,
         Platform::Linux,
         Channel::Stable,
         QStringLiteral("/repos/yt-dlp/FFmpeg-Builds/releases/tags/latest"),
         QStringLiteral("ffmpeg-master-latest-linux64-gpl.tar.xz"),
         QStringLiteral("checksums.sha256"),
         SumsFormat::Listing,
         Packing::TarXz,
         {{QStringLiteral("bin/ffmpeg"),
           true,
           {QStringLiteral("ffmpeg"), QStringLiteral("ffmpeg.exe")}},
          {QStringLiteral("bin/ffprobe"), true, {QStringLiteral("ffprobe")}}}},
        // deno, not denort (the runtime of compiled programs, which cannot run yt-dlp's scripts).
        {Tool::Deno,
         Platform::Windows,
         Channel::Stable,
         QStringLiteral("/repos/denoland/deno/releases/latest"),
         QStringLiteral("deno-x86_64-pc-windows-msvc.zip"),
         QStringLiteral("deno-x86_64-pc-windows-msvc.zip.sha256sum"),
         SumsFormat::PerAsset,
         Packing::Zip,
         {{QStringLiteral("deno.exe"), false, {QStringLiteral("deno.exe")}}}},
        {Tool::Deno,
         Platform::Linux,
         Channel::Stable,
         QStringLiteral("/repos/denoland/deno/releases/latest"),
         QStringLiteral("deno-x86_64-unknown-linux-gnu.zip"),
         QStringLiteral("deno-x86_64-unknown-linux-gnu.zip.sha256sum"),
         SumsFormat::PerAsset,
         Packing::Zip,
         {{QStringLiteral("deno"), false, {QStringLiteral("deno")}}}},
    }};
    return rows;
}

QUrl test_server() {
    const QByteArray value = qgetenv("ORBEK_TOOLS_SERVER");
    if (value.isEmpty()) return {};
    return QUrl(QString::fromUtf8(value));
}

}  // namespace

const ToolSource& tool_source(Tool tool, Platform platform, Channel channel) {
    const auto& rows = table();
    if (tool != Tool::YtDlp) channel = Channel::Stable;
    for (const ToolSource& row : rows)
        if (row.tool == tool && row.platform == platform && row.channel == channel) return row;
    return rows.front();  // not reached: every tool has a row per system
}

Platform current_platform() {
#ifdef _WIN32
    return Platform::Windows;
#else
    return Platform::Linux;
#endif
}

QString tool_name(Tool tool) {
    switch (tool) {
        case Tool::YtDlp:
            return QStringLiteral("yt-dlp");
        case Tool::Ffmpeg:
            return QCoreApplication::translate("orbek::ToolFetcher", "ffmpeg and ffprobe");
        case Tool::Deno:
            return QStringLiteral("deno");
    }
    return {};
}

QUrl api_base() {
    const QUrl server = test_server();
    if (server.isEmpty()) return QUrl(QString::fromUtf16(GITHUB_API));
    if (server.scheme() != QStringLiteral("https") || server.host().isEmpty()) return {};
    return server;
}

QUrl release_url(const ToolSource& source) {
    const QUrl base = api_base();
    if (base.isEmpty()) return {};
    QString path = base.path();
    while (path.endsWith(u'/')) path.chop(1);
    QUrl url = base;
    url.setPath(path + source.release_path);
    return url;
}

QString extra_authorities_file(const QUrl& url) {
    const QUrl server = test_server();
    if (server.isEmpty() || server.scheme() != QStringLiteral("https")) return {};
    if (url.scheme() != server.scheme() || url.host() != server.host() ||
        url.port(443) != server.port(443))
        return {};
    return QString::fromLocal8Bit(qgetenv("ORBEK_TOOLS_CA"));
}

}  // namespace orbek::fetch
