// Tool fetch: a 100 MB tool fetched over HTTPS from a server on 127.0.0.1 by the tools window's
// fetcher (the release looked up, the file downloaded under a temporary name with its SHA-256
// computed as it arrives, checked, put in place), against curl fetching the same file through
// the same redirect; the memory the fetch holds meanwhile; and what the SHA-256 check adds to the
// fetch's time (the sum is computed beside the reading: what it adds is the wait for it after the
// last byte), with hashing 100 MB alone beside it for scale.
#include <fcntl.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_app.h"
#include "bench_util.h"
#include "fetch/sha256.h"
#include "fetch/tool_fetcher.h"
#include "fetch_site.h"
#include "modes.h"

namespace orbek::bench {

namespace {

using fetch::Tool;

constexpr qint64 TOOL_BYTES = 100LL * 1024 * 1024;
constexpr qint64 BLOCK = 64 * 1024;  // as the fetch reads and hashes a body
constexpr int WAIT_MS = 120000;

// Sets this process's peak RSS (VmHWM) back to its RSS now, so that the next reading of the
// peak is of what came after.
void reset_peak() {
    const int fd = ::open("/proc/self/clear_refs", O_WRONLY | O_CLOEXEC);
    const bool ok = fd != -1 && ::write(fd, "5", 1) == 1;
    if (fd != -1) ::close(fd);
    if (!ok) fail("the peak RSS cannot be reset (/proc/self/clear_refs)");
}

struct FetchRun {
    double total_s = 0;     // from install() to its end
    double download_s = 0;  // from the download's start to the end
    double check_s = 0;     // from the body's last byte to the sum checked and the file going in
    double before_kb = 0;   // RSS just before
    double peak_kb = 0;     // the peak RSS while it ran
};

// One install of the tool through the fetcher the tools window uses, its own event loop
// running as the window's does; the file is removed afterwards.
FetchRun through_fetcher(const QString& folder) {
    fetch::ToolFetcher fetcher;
    QEventLoop loop;
    fetch::FetchResult result;
    double t0 = 0, download_at = 0, last_byte_at = 0, in_place_at = 0, end = 0;
    QObject::connect(&fetcher, &fetch::ToolFetcher::stepChanged,
                     [&](Tool, fetch::FetchStep step, const QString&) {
                         if (step == fetch::FetchStep::Downloading) download_at = now_s();
                         if (step == fetch::FetchStep::PuttingInPlace) in_place_at = now_s();
                     });
    // The last progress is that of the body's last byte, as the fetch reads it.
    QObject::connect(&fetcher, &fetch::ToolFetcher::progress,
                     [&](Tool, const fetch::FetchProgress& p) {
                         if (p.received == TOOL_BYTES) last_byte_at = now_s();
                     });
    QObject::connect(&fetcher, &fetch::ToolFetcher::finished,
                     [&](Tool, const fetch::FetchResult& r) {
                         end = now_s();
                         result = r;
                         loop.quit();
                     });
    QTimer::singleShot(WAIT_MS, &loop, [&] { fail("the fetch did not end"); });
    FetchRun run;
    run.before_kb = static_cast<double>(status_kb("VmRSS"));
    reset_peak();
    t0 = now_s();
    if (!fetcher.install(Tool::YtDlp, folder)) fail("the fetcher refused to start");
    loop.exec();
    run.peak_kb = static_cast<double>(status_kb("VmHWM"));
    if (result.outcome != fetch::FetchResult::Outcome::Installed || result.files.size() != 1)
        fail("the fetch failed: " + result.words.toStdString());
    if (QFileInfo(result.files.front()).size() != TOOL_BYTES) fail("the fetched tool is cut");
    QFile::remove(result.files.front());
    run.total_s = end - t0;
    run.download_s = end - download_at;
    if (last_byte_at <= 0 || in_place_at < last_byte_at) fail("no progress of the last byte");
    run.check_s = in_place_at - last_byte_at;
    return run;
}

// The same file fetched by curl from the same address, trusting the same authority; the file
// is checked against the one served (its SHA-256 when compare, else its size), then removed.
double through_curl(const std::string& curl, const ToolServer& server, const Published& tool,
                    const QString& out, bool compare) {
    const double t = now_s();
    const int code = wait_exit(spawn(
        {curl, "-q", "--silent", "--show-error", "--fail", "--cacert",
         server.authority.toStdString(), "-L", "-o", out.toStdString(), tool.url.toStdString()},
        nullptr));
    const double took = now_s() - t;
    if (code != 0) fail("curl failed with " + std::to_string(code));
    if (QFileInfo(out).size() != TOOL_BYTES) fail("curl's file is cut");
    if (compare) {
        QFile file(out);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
            fail("cannot read curl's file");
        if (hash.result() != tool.sha256) fail("curl's file is not the one served");
    }
    QFile::remove(out);
    return took;
}

// Hashing 100 MB alone, in the blocks the fetch hashes its body in.
double hash_alone() {
    QByteArray block(BLOCK, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(block.data()),
                                          BLOCK / sizeof(quint32));
    orbek::fetch::Sha256 hash;
    const double t = now_s();
    for (qint64 done = 0; done < TOOL_BYTES; done += BLOCK) hash.add(block);
    const QByteArray sum = hash.result();
    const double took = now_s() - t;
    if (sum.size() != 32) fail("no SHA-256");
    return took;
}

}  // namespace

int fetch_tool(const QString& server_script, const QString& dir, int reps) {
    const std::string curl = QStandardPaths::findExecutable(QStringLiteral("curl")).toStdString();
    if (curl.empty()) fail("curl is not installed (scripts/setup.sh installs it)");
    ToolServer server(server_script, dir);
    // Only this machine is reached: the fetcher and curl go to the server directly.
    for (const char* name :
         {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
    qputenv("ORBEK_TOOLS_SERVER", server.base.toUtf8());
    qputenv("ORBEK_TOOLS_CA", QFile::encodeName(server.authority));
    const Published tool = publish(server, TOOL_BYTES);
    const QString tools = dir + QStringLiteral("/tools"), out = dir + QStringLiteral("/curl.bin");

    const double mb_size = static_cast<double>(TOOL_BYTES) / (1024 * 1024);
    std::vector<double> ours, theirs, growth, before, shares, added;
    // Round 0 only warms up: the TLS library loaded, the file in the server's page cache.
    for (int round = 0; round <= reps; ++round) {
        FetchRun f;
        double c = 0;
        if (round % 2 == 0) {
            f = through_fetcher(tools);
            c = through_curl(curl, server, tool, out, round == 0);
        } else {
            c = through_curl(curl, server, tool, out, false);
            f = through_fetcher(tools);
        }
        const double h = hash_alone();
        server.forget();
        std::printf(
            "fetch %s: fetcher %s (download %s, the check after the last byte %s), curl %s, "
            "SHA-256 alone %s, peak RSS %s over %s\n",
            round == 0 ? "warm-up" : ("round " + std::to_string(round)).c_str(),
            ms(f.total_s).c_str(), ms(f.download_s).c_str(), ms(f.check_s).c_str(), ms(c).c_str(),
            ms(h).c_str(), fmt("%+.1f MB", (f.peak_kb - f.before_kb) / 1024).c_str(),
            mb(f.before_kb).c_str());
        if (round == 0) continue;
        ours.push_back(mb_size / f.total_s);
        theirs.push_back(mb_size / c);
        growth.push_back((f.peak_kb - f.before_kb) / 1024);
        before.push_back(f.before_kb / 1024);
        shares.push_back(100 * h / f.download_s);
        added.push_back(100 * f.check_s / (f.download_s - f.check_s));
    }
    Figure f;
    f.bench = "tool fetch";
    f.figure = "100 MB over HTTPS on 127.0.0.1: throughput, look-up to tool in place";
    f.value = median(ours);
    f.unit = "MB/s";
    f.reference = median(theirs);
    f.reference_note = "(curl -L)";
    f.goal = "ratio>=0.9";
    f.goal_text = ">= 0.9x";
    print_figure(f);
    f.figure = "peak RSS during the fetch, growth over before it";
    f.value = median(growth);
    f.unit = "MB";
    f.format = "%+.1f";
    f.reference = median(before);
    f.reference_note = "before";
    f.ratio = false;
    f.goal = "value<=5";
    f.goal_text = "<= 5 MB growth";
    print_figure(f);
    f.figure =
        "SHA-256 check's addition to the download's time (the wait for the sum after the "
        "last byte, over the time to the last byte)";
    f.value = median(added);
    f.unit = "%";
    f.format = "%.1f";
    f.reference.reset();
    f.goal = "value<=10";
    f.goal_text = "<= 10%";
    print_figure(f);
    // For scale: the whole hash's time, were it not beside the reading (on a machine whose
    // cores the reading and the server take, the addition above comes near it).
    f.figure = "SHA-256 of 100 MB alone, in the fetch's blocks, as a share of the download's time";
    f.value = median(shares);
    f.goal = "report";
    f.goal_text.clear();
    print_figure(f);
    return 0;
}

}  // namespace orbek::bench
