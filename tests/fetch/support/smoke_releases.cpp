// The releases a packaged Windows program fetches its tools from in scripts/smoke-windows.sh:
//   release_server.py host wine smoke_releases.exe <ready file> <done file>
// It publishes yt-dlp, ffmpeg with ffprobe and deno for Windows on the host's server (the fake
// tool standing in for each), trusts the run's authority in the Wine prefix's root store, writes
// the server's address into the ready file and waits until the done file appears; then it takes
// the authority out of the store again and ends, and the host with it. The ready file's lines: the
// server's address, and the host's folder (its file "lines" holds the requests as they come).
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

#include "fetch/tool_sources.h"
#include "release_server.h"

namespace {

// The smoke run's tag for yt-dlp; the other tools have the tags their releases have.
const QString YT_DLP_TAG = QStringLiteral("2026.12.20");
constexpr int WAIT_MS = 15 * 60 * 1000;

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: smoke_releases <ready file> <done file>\n");
        return 2;
    }
    const QString ready = args[1], done = args[2];
    QTemporaryDir scratch;
    orbek::test::ReleaseServer server(scratch.path());
    const QString error = server.start();
    if (!scratch.isValid() || !error.isEmpty()) {
        std::fprintf(stderr, "smoke_releases: %s\n", qPrintable(error));
        return 1;
    }
    using orbek::fetch::Tool;
    for (const auto& [tool, tag] :
         {std::pair{Tool::YtDlp, YT_DLP_TAG}, std::pair{Tool::Ffmpeg, QStringLiteral("latest")},
          std::pair{Tool::Deno, QStringLiteral("v2.1.4")}})
        orbek::test::publish(server,
                             orbek::fetch::tool_source(tool, orbek::fetch::Platform::Windows), tag,
                             {}, scratch.path());
    // The address, and the host's folder, whose file "lines" has the requests as they come.
    const QByteArray host_work = qgetenv("ORBEK_RELEASE_HOST").split(' ').value(1);
    if (!orbek::test::write_file(ready + QStringLiteral(".new"),
                                 server.base().toUtf8() + '\n' + host_work + '\n') ||
        !QFile::rename(ready + QStringLiteral(".new"), ready)) {
        std::fprintf(stderr, "smoke_releases: could not write %s\n", qPrintable(ready));
        return 1;
    }
    QDeadlineTimer deadline(WAIT_MS);
    while (!QFile::exists(done)) {
        if (deadline.hasExpired()) {
            std::fprintf(stderr, "smoke_releases: no %s within 15 minutes\n", qPrintable(done));
            return 1;
        }
        QThread::msleep(100);
    }
    return 0;
}
