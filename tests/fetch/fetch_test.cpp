// Fetching the tools, against a real HTTPS server on 127.0.0.1 (release_server.py) that stands
// in for GitHub's releases, with a certificate authority made for the run. Nothing here reaches
// beyond this machine.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <functional>
#include <map>
#include <vector>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

#include "fetch/background_hash.h"
#include "fetch/checksums.h"
#include "fetch/fetch_progress.h"
#include "fetch/https_get.h"
#include "fetch/sha256.h"
#include "fetch/tool_fetcher.h"
#include "fetch/tool_sources.h"
#include "fetch/unpacking.h"
#include "release_server.h"

using namespace orbek::fetch;
using namespace orbek::test;

namespace {

// Used for each bounded wait in this file. It is set far above what a healthy run needs, so
// reaching it means something hangs and is no measure of speed.
constexpr int WAIT_MS = 60000;  // a generous bound on anything the server or the fetch does

// Everything in a folder, hidden files included, sorted.
QStringList listing(const QString& folder) {
    // Plain AllEntries leaves out hidden names, and on Unix also special files and broken links. A
    // temporary file could have a dotted name, so the tests that look for leftovers depend on
    // these extra flags.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    // QDir's default order ignores case, while QStringList::sort() heeds it. Sorting here in the
    // same way as expect_folder() lets the two lists be compared directly.
    names.sort();
    return names;
}

// Runs one install to its end.
FetchResult install(ToolFetcher& fetcher, Tool tool, const QString& folder) {
    // A vector rather than a single result, so that a second finished() is noticed. The connection
    // is made before install() is called, so an end reported from inside that call is counted too.
    std::vector<FetchResult> results;
    QMetaObject::Connection c =
        QObject::connect(&fetcher, &ToolFetcher::finished,
                         [&](Tool, const FetchResult& r) { results.push_back(r); });
    // The lambda holds a reference to the local results, and the fetcher outlives this function.
    // Every way out after this point must therefore disconnect first, or a later finished() would
    // write into a dead vector. One test runs this helper twice on the same fetcher.
    if (!fetcher.install(tool, folder)) {
        QObject::disconnect(c);
        return {FetchResult::Outcome::Failed, QStringLiteral("install() refused"), {}, {}};
    }
    QDeadlineTimer deadline(WAIT_MS);
    // The fetch reports through the event loop of this thread, so the loop has to be turned by
    // hand while waiting. The 20 ms cap bounds one pass, after which the result and the deadline
    // are looked at again.
    while (results.empty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QObject::disconnect(c);
    // No result means the deadline passed, and more than one means finished() was emitted twice.
    // Both become a failure with words that no test expects, so the caller's own comparison
    // reports it.
    if (results.size() != 1)
        return {FetchResult::Outcome::Failed, QStringLiteral("no single end"), {}, {}};
    return results.front();
}

// Tells whether the folder really refuses writing for the user running the test, whatever its mode
// bits say. A superuser gets false even after the write bits are cleared, which
// a_read_only_folder_is_named() relies on to pick another folder.
bool folder_is_read_only(const QString& folder) {
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    return false;
#else
    // access() returns 0 when writing is allowed. Any error counts as read-only here, a folder
    // that does not exist included.
    return ::access(QFile::encodeName(folder).constData(), W_OK) != 0;
#endif
}

}  // namespace

// The test suite. One release server is started for the whole run and shared by the tests, while
// each test takes scratch folders of its own and builds its own fetcher. A slot whose name ends in
// _data supplies the rows for the slot of the same name without that ending. Tests that need the
// server publish a release first, set faults on its paths if they want any, and then run the
// fetch.
class FetchTest : public QObject {
    Q_OBJECT
    QTemporaryDir work_;
    // Its files lie under work_, so it must be declared after it: members are destroyed in reverse
    // order, and the server goes before the temporary folder is removed.
    std::unique_ptr<ReleaseServer> server_;
    // Not reset between tests or rows, so no two calls of scratch() return the same folder and a
    // test cannot meet files left by an earlier one.
    int scratch_count_ = 0;

    QString scratch() {
        const QString dir = work_.filePath(QStringLiteral("scratch%1").arg(++scratch_count_));
        QDir().mkpath(dir);
        return dir;
    }
    // A tools folder of its own, with the given files in it.
    QString tools_folder(const std::map<QString, QByteArray>& files = {}) {
        // The folder lies one level down in a fresh scratch folder, where it is the only entry. A
        // test can then list the parent to see whether anything was written beside the tools
        // folder.
        const QString dir = scratch() + QStringLiteral("/tools");
        QDir().mkpath(dir);
        for (const auto& [name, data] : files) write_file(dir + u'/' + name, data);
        return dir;
    }
    // The folder holds exactly these files with these contents, and nothing else.
    static void expect_folder(const QString& folder, const std::map<QString, QByteArray>& files) {
        // The contents are compared first and the list of names after, so a leftover temporary
        // fails the check even when each expected file is right. A failing check leaves only this
        // helper: the test is marked as failed, but the caller runs on to its next line.
        QStringList names;
        for (const auto& [name, data] : files) {
            names << name;
            QVERIFY2(read_file(folder + u'/' + name) == data, qPrintable(name));
        }
        names.sort();
        QCOMPARE(listing(folder), names);
    }

  private Q_SLOTS:
    // Runs once, before the first test. If a check fails here, Qt Test skips the tests, so none of
    // them has to ask whether the server is there. start() returns an empty string on success and
    // the reason otherwise.
    void initTestCase() {
        QVERIFY(work_.isValid());
        server_ = std::make_unique<ReleaseServer>(work_.path());
        const QString error = server_->start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Only this machine is reached: no proxy from the environment comes between.
        server_->use();
    }

    // Qt Test calls this before each test and before each data row. Faults set for one row are
    // thereby gone for the next, and the tests need not clean up after themselves.
    void init() { server_->set_faults({}); }

    // ---- the parts, each alone -------------------------------------------------------------

    void checksum_files() {
        const QByteArray a(64, 'a');
        // 32 times A and then 32 times B. It still differs from the sum made of a alone once both
        // are in lower case, so the rows with two sums really hold two different ones.
        const QByteArray upper = QByteArray(32, 'A') + QByteArray(32, 'b').toUpper();
        struct Case {
            const char* what;
            QByteArray text;
            SumsFormat format;
            QByteArray expected_hex;  // empty: nothing
        };
        const QString asset = QStringLiteral("yt-dlp");
        // A listing line counts when it has 64 hex digits, a space, then a second space or an
        // asterisk, and then exactly the asset's name. The same sum given twice is accepted, but
        // two different sums for one name yield nothing rather than the first or the last. The
        // Format-List shape is accepted for PerAsset alone and needs both the SHA256 algorithm
        // line and a single hash.
        const Case cases[] = {
            {"a line of the name", a + "  yt-dlp\n", SumsFormat::Listing, a},
            {"binary mode, CRLF", a + " *yt-dlp\r\n", SumsFormat::Listing, a},
            {"hex in capitals", upper + "  yt-dlp\n", SumsFormat::Listing, upper.toLower()},
            {"a longer name only", a + "  yt-dlp.exe\n", SumsFormat::Listing, {}},
            {"the name as a prefix", a + "  yt-dl\n", SumsFormat::Listing, {}},
            {"one space", a + " yt-dlp\n", SumsFormat::Listing, {}},
            {"63 digits", a.left(63) + "  yt-dlp\n", SumsFormat::Listing, {}},
            {"not hex", QByteArray(64, 'g') + "  yt-dlp\n", SumsFormat::Listing, {}},
            {"two different sums",
             a + "  yt-dlp\n" + upper + "  yt-dlp\n",
             SumsFormat::Listing,
             {}},
            {"the same sum twice", a + "  yt-dlp\n" + a + "  yt-dlp\n", SumsFormat::Listing, a},
            {"among others, with a byte order mark",
             "\xEF\xBB\xBF" + upper + "  yt-dlp.exe\n" + a + "  yt-dlp\n", SumsFormat::Listing, a},
            {"empty", "", SumsFormat::Listing, {}},
            {"Format-List for one file",
             "\r\nAlgorithm : SHA256\r\nHash      : " + upper + "\r\nPath      : D:\\a\\yt-dlp\r\n",
             SumsFormat::PerAsset, upper.toLower()},
            {"Format-List, but not SHA-256",
             "Algorithm : SHA512\r\nHash      : " + a + "\r\n",
             SumsFormat::PerAsset,
             {}},
            {"Format-List without its algorithm",
             "Hash      : " + a + "\r\n",
             SumsFormat::PerAsset,
             {}},
            {"Format-List with two hashes",
             "Algorithm : SHA256\nHash : " + a + "\nHash : " + upper + "\n",
             SumsFormat::PerAsset,
             {}},
            {"Format-List is no listing",
             "Algorithm : SHA256\nHash : " + a + "\n",
             SumsFormat::Listing,
             {}},
            {"a line for one file", a + "  yt-dlp\n", SumsFormat::PerAsset, a},
            {"a line for another file", a + "  denort.zip\n", SumsFormat::PerAsset, {}},
        };
        for (const Case& c : cases) {
            // The sum comes back as raw bytes. toHex() writes lower case, which is why the
            // expected values of the rows in capitals are lowered.
            const std::optional<QByteArray> got = sha256_for(c.text, c.format, asset);
            // Whether there is a sum at all is settled first, so a sum where none was expected
            // fails under the name of its case and the comparison below runs only on a real value.
            QVERIFY2(got.has_value() == !c.expected_hex.isEmpty(), c.what);
            if (got) QVERIFY2(got->toHex() == c.expected_hex, c.what);
        }
    }

    void member_paths() {
        // The rules are the same on every platform: a backslash or a colon is refused even where
        // it is an ordinary character in a file name. Two dots are refused only as a whole part of
        // the path, so a..b/c passes while bin/.. does not, although it would not leave the
        // folder. A trailing slash, as on a folder entry, is accepted.
        const struct {
            const char* path;
            bool safe;
        } cases[] = {
            {"deno", true},
            {"ffmpeg-master-latest-win64-gpl/bin/ffmpeg.exe", true},
            {"bin/", true},
            {"a..b/c", true},
            {"", false},
            {"../evil.exe", false},
            {"bin/../../evil.exe", false},
            {"bin/..", false},
            {"/tmp/evil.exe", false},
            {"C:/evil.exe", false},
            {"C:evil.exe", false},
            {"..\\evil.exe", false},
            {"bin\\ffmpeg.exe", false},
            {"\\\\server\\share\\evil.exe", false},
            {"deno.exe:stream", false},
        };
        for (const auto& c : cases)
            QVERIFY2(safe_member_path(QString::fromUtf8(c.path)) == c.safe, c.path);
    }

    void progress_words() {
        // 3 * 1048576 + 104858 bytes is 3.1 MiB, and 1258291.2 bytes a second is 1.2 MiB. Seven
        // seconds are written as 0:07, with the seconds padded to two digits.
        QCOMPARE(
            describe_fetch_progress({3 * 1024 * 1024 + 104858, 12 * 1024 * 1024, 1258291.2, 7}),
            QStringLiteral("3.1 MiB of 12.0 MiB · 1.2 MiB/s · 0:07 left"));
        // A total of -1 means the size is not known. The part with the total is then left out, as
        // are the speed and the time left when they have no value.
        QCOMPARE(describe_fetch_progress({512, -1, std::nullopt, std::nullopt}),
                 QStringLiteral("512 B"));
        // 1048535 bytes are 41 short of a MiB. Divided by 1024 they come to 1023.96, which would
        // round to 1024.0 KiB, so the larger unit has to be chosen with the rounding in mind. 3725
        // seconds are 1 hour, 2 minutes and 5 seconds.
        QCOMPARE(describe_fetch_progress({1048535, 2 * 1024 * 1024, std::nullopt, 3725}),
                 QStringLiteral("1.0 MiB of 2.0 MiB · 1:02:05 left"));
        // The speed over the last seconds, and the time left from it.
        SpeedMeter meter;
        // Without a sample there is no speed. The argument of progress() is the total size, while
        // add() takes the time in milliseconds and then the bytes received so far, not the bytes
        // since the last call.
        QCOMPARE(meter.progress(100).speed, std::nullopt);
        meter.add(0, 0);
        meter.add(400, 400);
        QCOMPARE(meter.speed(), std::nullopt);  // too short a time to tell
        meter.add(1000, 1000);
        // 1000 bytes in 1000 ms give 1000 bytes a second. Of the 3000 bytes 2000 are missing, so 2
        // seconds are left.
        QCOMPARE(meter.progress(3000), (FetchProgress{1000, 3000, 1000.0, 2}));
        meter.add(7000, 1000);  // a pause: the old, faster samples are let go
        meter.add(8000, 2000);
        // The speed is measured from the sample at 1000 ms to the one at 8000 ms: 1000 bytes in 7
        // seconds. Had the first sample been kept, it would be 2000 bytes in 8 seconds, or 250 a
        // second.
        QCOMPARE(meter.speed(), std::optional<double>(1000.0 / 7));
    }

    // The hash beside the reading: the sum of every block taken, in order; a block refused
    // while the queue is full is taken after roomFreed(); nothing is taken after finish(); and
    // a hash dropped halfway lets go at once.
    void background_hash() {
        constexpr qsizetype BLOCK = 64 * 1024;
        // The context object of the connections. It lives in this thread, so signals emitted from
        // another thread are queued and the lambdas run here, which lets freed and sum go without
        // a lock.
        QObject here;
        int freed = 0;
        QByteArray sum;
        {
            BackgroundHash hash(BLOCK);  // one block at a time
            connect(&hash, &BackgroundHash::roomFreed, &here, [&] { ++freed; });
            connect(&hash, &BackgroundHash::done, &here, [&](const QByteArray& s) { sum = s; });
            int refused = 0;
            for (int i = 0; i < 64; ++i) {
                const QByteArray block(BLOCK, char(i));
                // A refused block has not been taken, so the same one is offered again until it is
                // accepted. Going on to the next block instead would leave a gap and change the
                // sum.
                while (!hash.add(block)) {
                    ++refused;
                    // Read after the refusal and before the event loop runs again. A queued
                    // roomFreed() is delivered only while the loop below turns, so one emitted in
                    // between is still counted and the wait cannot miss it.
                    const int before = freed;
                    QTRY_VERIFY_WITH_TIMEOUT(freed > before, WAIT_MS);
                }
            }
            // Hashing a block takes longer than making the next, so the queue filled.
            QVERIFY(refused > 0);
            // The same 64 blocks through Qt's own hash. Each block is filled with a different
            // byte, so a block lost, taken twice or taken out of order would give another sum.
            QCryptographicHash expected(QCryptographicHash::Sha256);
            for (int i = 0; i < 64; ++i) expected.addData(QByteArray(BLOCK, char(i)));
            hash.finish();
            // One byte is refused even if the queue has emptied by now, so this refusal comes from
            // finish() and not from a lack of room.
            QVERIFY(!hash.add(QByteArray(1, 'x')));
            QTRY_VERIFY_WITH_TIMEOUT(!sum.isEmpty(), WAIT_MS);
            QCOMPARE(sum.toHex(), expected.result().toHex());
        }
        {
            // Room for exactly the four blocks added below, so none of them has to wait for
            // roomFreed(). The object goes out of scope right after, when blocks may still be
            // queued.
            BackgroundHash dropped(4 * BLOCK);
            for (int i = 0; i < 4; ++i) dropped.add(QByteArray(BLOCK, 'y'));
        }  // no done(), no wait for the queue
    }

    // The system's SHA-256 against the standard's own examples, fed whole and in uneven pieces
    // (a piece of one byte, pieces across the algorithm's 64-byte blocks).
    void sha256_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("sum");
        QTest::newRow("empty") << QByteArray()
                               << QByteArray(
                                      "e3b0c44298fc1c149afbf4c8996fb924"
                                      "27ae41e4649b934ca495991b7852b855");
        QTest::newRow("abc") << QByteArray("abc")
                             << QByteArray(
                                    "ba7816bf8f01cfea414140de5dae2223"
                                    "b00361a396177a9cb410ff61f20015ad");
        // The text is 56 bytes long. The padding needs at least one byte and the length eight
        // more, 65 in all, so it spills into a second 64-byte block.
        QTest::newRow("two blocks")
            << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
            << QByteArray("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
        // 1000000 bytes are exactly 15625 blocks of 64, so the padding fills a block of its own.
        // This is also the one row long enough to go through all the piece sizes of the test
        // below.
        QTest::newRow("a million a") << QByteArray(1000000, 'a')
                                     << QByteArray(
                                            "cdc76e5c9914fb9281a1c7e284d73e67"
                                            "f1809a48a497200e046d39ccc7112cd0");
    }
    void sha256() {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, sum);
        QCOMPARE(Sha256::of(data).toHex(), sum);
        Sha256 pieces;
        // The first two pieces together fill one block, the third is a whole block, the fourth
        // leaves one byte over, and the fifth completes the block begun by it. The last two are
        // many blocks at once.
        const qsizetype sizes[] = {1, 63, 64, 65, 127, 4096, 65536};
        qsizetype at = 0;
        // The sizes are taken in turn, and 7 is their number, so the two must change together.
        // With empty data the loop does not run, and result() must give the sum of nothing without
        // any add().
        for (int k = 0; at < data.size(); k = (k + 1) % 7) {
            // The last piece is cut to what is left. One round of the sizes takes 69952 bytes, so
            // with a million bytes the 15th round begins at 979328 and its 65536-byte piece
            // shrinks to 16256.
            const qsizetype n = std::min(sizes[k], data.size() - at);
            pieces.add(QByteArrayView(data).sliced(at, n));
            at += n;
        }
        QCOMPARE(pieces.result().toHex(), sum);
    }

    // A body larger than the hash queue, into a file and into memory: whole, and its sum right,
    // also when the queue holds a single block and the reading waits for the hash again and
    // again.
    void a_large_body_is_hashed_beside_the_reading_data() {
        // The limit is in bytes. With a limit of 1 nearly any block is larger than the whole
        // queue, so the transfer can end only if a block is still accepted while the queue is
        // empty.
        QTest::addColumn<qsizetype>("hash_queue");
        QTest::addColumn<bool>("into_file");
        QTest::newRow("queue of 1 MiB, into a file") << qsizetype(1024 * 1024) << true;
        QTest::newRow("queue of one block, into a file") << qsizetype(1) << true;
        QTest::newRow("queue of one block, in memory") << qsizetype(1) << false;
    }
    void a_large_body_is_hashed_beside_the_reading() {
        QFETCH(qsizetype, hash_queue);
        QFETCH(bool, into_file);
        // 6303801 bytes, about six times the larger queue limit. The odd 12345 bytes at the end
        // keep the size from being a multiple of a round block size, so the end of the body is
        // tested as well.
        QByteArray body(6 * 1024 * 1024 + 12345, Qt::Uninitialized);
        for (qsizetype i = 0; i < body.size(); ++i) body[i] = char((i * 7919) >> 5);
        QVERIFY(write_file(server_->root() + QStringLiteral("/large.bin"), body));
        QNetworkAccessManager network;
        QFile file(scratch() + QStringLiteral("/large.bin"));
        if (into_file) QVERIFY(file.open(QIODevice::WriteOnly));
        HttpsGet::Limits limits;
        limits.hash_queue = hash_queue;
        // With a file the body is written there, and with a null pointer it is gathered in
        // result().body. The file is declared before the request that points to it and so outlives
        // it.
        HttpsGet get(&network, QUrl(server_->base() + QStringLiteral("/large.bin")),
                     into_file ? &file : nullptr, limits);
        qint64 received = 0;
        bool finished = false;
        // Keeps the latest count only. The comparison further down then shows that the last
        // progress report covers the whole body.
        connect(&get, &HttpsGet::progress, this, [&](qint64 r, qint64) { received = r; });
        connect(&get, &HttpsGet::finished, this, [&] { finished = true; });
        get.start();
        QTRY_VERIFY_WITH_TIMEOUT(finished, WAIT_MS);
        QVERIFY2(get.result().ok, qPrintable(get.result().error));
        QCOMPARE(get.result().sha256.toHex(),
                 QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex());
        QCOMPARE(get.result().bytes, qint64(body.size()));
        QCOMPARE(received, qint64(body.size()));
        if (into_file) {
            // QFile buffers what is written. Closing it flushes the rest, without which reading
            // the file back could come out short.
            file.close();
            QVERIFY(read_file(file.fileName()) == body);
        } else {
            QVERIFY(get.result().body == body);
        }
    }

    // Refusals of the archive reader, on archives built by Python's own zipfile and tarfile.
    void archive_refusals() {
        // The wanted paths are written without the top folder of the archive, so top/bin/ffmpeg is
        // found as bin/ffmpeg. That is also why other/bin/ffmpeg counts as a second copy of the
        // same member.
        const QList<Member> members{
            {QStringLiteral("bin/ffmpeg"), true, {QStringLiteral("ffmpeg")}},
            {QStringLiteral("bin/ffprobe"), true, {QStringLiteral("ffprobe")}}};
        const Entry ffmpeg{QStringLiteral("top/bin/ffmpeg"), "ffmpeg", {}, {}};
        const Entry ffprobe{QStringLiteral("top/bin/ffprobe"), "ffprobe", {}, {}};
        // Larger than the member limit of 4096 in one case. In the other, two of these make 10000
        // bytes, over the limit of 9000 for the whole while each stays under the 8000 for a
        // member.
        const QByteArray big(5000, 'x');
        struct Case {
            const char* what;
            Packing packing;
            QList<Entry> entries;
            UnpackLimits limits;
            QString words;  // a part of the refusal; empty: taken
        };
        const UnpackLimits normal;
        // A refusal concerns the archive as a whole: the cases with one bad entry also hold good
        // programs, and nothing may be taken from them. This holds even when the bad path belongs
        // to a file that nobody asked for. The limits are given as the bytes for one member and
        // then for all of them.
        const Case cases[] = {
            {"both, from a zip", Packing::Zip, {ffmpeg, ffprobe}, normal, {}},
            {"both, from a tar.xz", Packing::TarXz, {ffprobe, ffmpeg}, normal, {}},
            {"a symbolic link",
             Packing::TarXz,
             {ffmpeg,
              {QStringLiteral("top/bin/ffprobe"),
               {},
               QStringLiteral("symlink"),
               QStringLiteral("/etc/passwd")}},
             normal,
             QStringLiteral("top/bin/ffprobe is a link or a device")},
            {"a hard link",
             Packing::TarXz,
             {ffmpeg,
              {QStringLiteral("top/bin/ffprobe"),
               {},
               QStringLiteral("hardlink"),
               QStringLiteral("top/bin/ffmpeg")}},
             normal,
             QStringLiteral("top/bin/ffprobe is a link or a device")},
            {"one missing",
             Packing::Zip,
             {ffmpeg},
             normal,
             QStringLiteral("it does not hold bin/ffprobe")},
            {"one twice, under two top folders",
             Packing::Zip,
             {ffmpeg, ffprobe, {QStringLiteral("other/bin/ffmpeg"), "x", {}, {}}},
             normal,
             QStringLiteral("it holds bin/ffmpeg more than once")},
            {"one over the limit for a member",
             Packing::Zip,
             {ffmpeg, {QStringLiteral("top/bin/ffprobe"), big, {}, {}}},
             {4096, 1 << 20},
             QStringLiteral("top/bin/ffprobe is larger than the limit")},
            {"over the limit for the whole",
             Packing::TarXz,
             {{QStringLiteral("top/bin/ffmpeg"), big, {}, {}},
              {QStringLiteral("top/bin/ffprobe"), big, {}, {}}},
             {8000, 9000},
             QStringLiteral("larger than the limit")},
            {"a path that climbs out, among files not taken",
             Packing::TarXz,
             {ffmpeg, ffprobe, {QStringLiteral("top/../../evil"), "x", {}, {}}},
             normal,
             QStringLiteral("leads outside the folder: top/../../evil")},
            {"not an archive", Packing::Plain, {}, normal, QStringLiteral("could not be read")},
        };
        for (const Case& c : cases) {
            const QString dir = scratch();
            const QString archive = dir + QStringLiteral("/the-archive");
            // Packing::Plain serves here as the mark for a file that is no archive at all. The
            // archive lies in another scratch folder than the tools folder, so the listing at the
            // end sees only what the unpacking left.
            write_file(archive, c.packing == Packing::Plain
                                    ? QByteArray("plain text\n")
                                    : make_archive(c.packing, c.entries, dir));
            const QString folder = tools_folder();
            const std::atomic<bool> cancel{false};
            Unpacked out = unpack_members(archive, members, folder, c.limits, cancel);
            // Any string contains the empty string, so the cases that should be taken pass this
            // line and are judged by the files below.
            QVERIFY2(out.error.contains(c.words), qPrintable(c.what + (": " + out.error)));
            if (c.words.isEmpty()) {
                QCOMPARE(out.files.size(), size_t(2));
                // The files come in the order of the wanted members, not in that of the archive:
                // the tar.xz case holds ffprobe first and must still give ffmpeg here.
                QCOMPARE(out.files[0].name, QStringLiteral("ffmpeg"));
                QCOMPARE(read_file(out.files[0].file.path()), QByteArray("ffmpeg"));
                QCOMPARE(read_file(out.files[1].file.path()), QByteArray("ffprobe"));
                // The unpacked files are temporaries that vanish with the objects holding them.
                // Clearing the list here is what empties the folder before the listing below,
                // while after a refusal it must be empty without any help.
                out.files.clear();
            } else {
                QVERIFY2(out.files.empty(), c.what);
            }
            QVERIFY2(listing(folder).isEmpty(), c.what);  // no temporary left either way
        }
    }

    // ---- looking up -----------------------------------------------------------------------

    void look_up_gives_tag_date_and_size() {
        // Both channels are published before the first look-up, so finding the right tag each time
        // shows that the channel decides and not which release was published last.
        const QString dir = scratch();
        const Published stable = publish(*server_, tool_source(Tool::YtDlp, Platform::Linux),
                                         QStringLiteral("2025.06.30"), {}, dir);
        publish(*server_, tool_source(Tool::YtDlp, Platform::Linux, Channel::Nightly),
                QStringLiteral("2025.07.01.232850"), {}, dir);
        ToolFetcher fetcher;
        fetcher.set_platform(Platform::Linux);
        std::vector<ReleaseInfo> found;
        std::vector<QString> failed;
        connect(&fetcher, &ToolFetcher::lookedUp,
                [&](Tool, const ReleaseInfo& info) { found.push_back(info); });
        connect(&fetcher, &ToolFetcher::lookUpFailed,
                [&](Tool, const QString& words) { failed.push_back(words); });
        fetcher.look_up(Tool::YtDlp);
        // Successes and failures are counted together, so a failed look-up ends the wait at once
        // and its words are shown by the next line, instead of a timeout that explains nothing.
        QTRY_COMPARE_WITH_TIMEOUT(found.size() + failed.size(), size_t(1), WAIT_MS);
        QVERIFY2(failed.empty(), qPrintable(failed.empty() ? QString() : failed[0]));
        QCOMPARE(found[0].tag, QStringLiteral("2025.06.30"));
        QCOMPARE(found[0].published, QDateTime(QDate(2025, 6, 30), QTime(12, 34, 56), Qt::UTC));
        QCOMPARE(found[0].size, qint64(stable.asset.size()));
        QCOMPARE(found[0].asset_url.path(), stable.download);

        // The channel is changed on a fetcher that has already looked something up, so an answer
        // kept from the stable channel would show as the wrong tag.
        fetcher.set_channel(Channel::Nightly);
        fetcher.look_up(Tool::YtDlp);
        QTRY_COMPARE_WITH_TIMEOUT(found.size() + failed.size(), size_t(2), WAIT_MS);
        QCOMPARE(found.at(1).tag, QStringLiteral("2025.07.01.232850"));

        // The test's authority is trusted only through its switch: without it the same server
        // is refused (by a fetcher of its own, whose connections are all new).
        const QByteArray ca = qgetenv("ORBEK_TOOLS_CA");
        qunsetenv("ORBEK_TOOLS_CA");
        ToolFetcher untrusting;
        connect(&untrusting, &ToolFetcher::lookedUp,
                [&](Tool, const ReleaseInfo& info) { found.push_back(info); });
        connect(&untrusting, &ToolFetcher::lookUpFailed,
                [&](Tool, const QString& words) { failed.push_back(words); });
        untrusting.look_up(Tool::YtDlp);
        QTRY_COMPARE_WITH_TIMEOUT(found.size() + failed.size(), size_t(3), WAIT_MS);
        qputenv("ORBEK_TOOLS_CA", ca);
        // Still two successes, so the third answer was a failure and failed[0] exists for the
        // check below.
        QCOMPARE(found.size(), size_t(2));
        QVERIFY2(failed[0].startsWith(
                     QStringLiteral("Could not look up the newest yt-dlp: the secure connection "
                                    "to 127.0.0.1 could not be made")),
                 qPrintable(failed[0]));
    }

    // ---- installing -------------------------------------------------------------------------

    void gets_each_tool_from_nothing_data() {
        QTest::addColumn<Platform>("platform");
        QTest::addColumn<Tool>("tool");
        // Both platforms are run on whichever system the test is built for: the platform only
        // chooses the source row, and the files installed are never started.
        for (Platform p : {Platform::Linux, Platform::Windows}) {
            const char* system = p == Platform::Linux ? "Linux" : "Windows";
            QTest::addRow("yt-dlp, %s", system) << p << Tool::YtDlp;
            QTest::addRow("ffmpeg, %s", system) << p << Tool::Ffmpeg;
            QTest::addRow("deno, %s", system) << p << Tool::Deno;
        }
    }
    void gets_each_tool_from_nothing() {
        QFETCH(Platform, platform);
        QFETCH(Tool, tool);
        const ToolSource& row = tool_source(tool, platform);
        const Published release = publish(*server_, row, QStringLiteral("v1"), {}, scratch());
        // Three levels of this path do not exist yet, so the install has to create them itself.
        const QString folder = tools_folder() + QStringLiteral("/not/yet/made");
        ToolFetcher fetcher;
        fetcher.set_platform(platform);
        QStringList steps;
        std::vector<FetchProgress> progress;
        connect(&fetcher, &ToolFetcher::stepChanged,
                [&](Tool, FetchStep, const QString& words) { steps << words; });
        connect(&fetcher, &ToolFetcher::progress,
                [&](Tool, const FetchProgress& p) { progress.push_back(p); });
        // The server's record goes on from test to test. Clearing it here makes the exact list of
        // requests below that of this install alone.
        server_->forget_lines();
        const FetchResult result = install(fetcher, tool, folder);
        QCOMPARE(result.words, QStringLiteral("Installed %1 v1 in %2.")
                                   .arg(tool_name(tool), QDir::toNativeSeparators(folder)));
        QCOMPARE(result.outcome, FetchResult::Outcome::Installed);
        QCOMPARE(result.tag, QStringLiteral("v1"));
        expect_folder(folder, release.installs);
        // The same number of files, and below each name found among the expected ones. The result
        // must list the names in the folder, which can be more than the programs in the archive,
        // as a program may be installed under several names.
        QCOMPARE(result.files.size(), qsizetype(release.installs.size()));
        for (const QString& file : result.files) {
            QVERIFY(release.installs.count(QFileInfo(file).fileName()));
#ifndef Q_OS_WIN
            // permission() is true only if all the given flags are set, so both the owner and
            // others must be able to run the file. This holds for the Windows rows too when the
            // test runs on another system.
            QVERIFY2(QFileInfo(file).permission(QFile::ExeOwner | QFile::ExeOther),
                     qPrintable(file));
#endif
        }
        // The release, its checksums and its file, each file through GitHub's kind of redirect.
        QCOMPARE(server_->requests(),
                 (QStringList{row.release_path, release.sums_download, release.sums_object,
                              release.download, release.object}));
        // The last report is about the tool's own file and not its checksum file. For an archive
        // it counts the packed bytes that were downloaded, not the size of the programs in it.
        QCOMPARE(progress.back().received, qint64(release.asset.size()));
        QCOMPARE(progress.back().total, qint64(release.asset.size()));
        const QString downloading = QStringLiteral("Downloading %1 v1…").arg(tool_name(tool));
        QCOMPARE(steps.first(), QStringLiteral("Looking up the newest %1…").arg(tool_name(tool)));
        QVERIFY(steps.contains(downloading));
        QCOMPARE(steps.last(), QStringLiteral("Putting %1 in place…").arg(tool_name(tool)));
        // Checked in both directions: an archive must announce the unpacking, and a plain program
        // must not.
        QCOMPARE(steps.contains(QStringLiteral("Unpacking %1…").arg(tool_name(tool))),
                 row.packing != Packing::Plain);
    }

    void update_replaces_the_old_tool() {
        const ToolSource& row = tool_source(Tool::Ffmpeg, Platform::Linux);
        const Published release = publish(*server_, row, QStringLiteral("latest"), {}, scratch());
        // Since the folder is compared exactly afterwards, each old ffmpeg and ffprobe name here
        // must end up with the new contents or be gone. An old file left under another name would
        // fail the test.
        const QString folder = tools_folder({{QStringLiteral("ffmpeg"), "old ffmpeg"},
                                             {QStringLiteral("ffmpeg.exe"), "old ffmpeg"},
                                             {QStringLiteral("ffprobe"), "old ffprobe"},
                                             {QStringLiteral("yt-dlp.exe"), "yt-dlp"}});
        ToolFetcher fetcher;
        fetcher.set_platform(Platform::Linux);
        const FetchResult result = install(fetcher, Tool::Ffmpeg, folder);
        // The tag is the word latest, which tells a user nothing about the version, so the message
        // names the day the build was published instead.
        QCOMPARE(result.words, QStringLiteral("Installed ffmpeg and ffprobe (the build of "
                                              "2025-06-30) in %1.")
                                   .arg(QDir::toNativeSeparators(folder)));
        std::map<QString, QByteArray> expected = release.installs;
        expected[QStringLiteral("yt-dlp.exe")] = "yt-dlp";  // another tool's file stays
        expect_folder(folder, expected);
    }

    // Every way a fetch can go wrong leaves the old tool as it was, no temporary behind, and
    // says so.
    void faults_leave_the_old_tool_data() {
        QTest::addColumn<Tool>("tool");
        // The enumerator is carried as a plain int and turned back into Variation::Sums by the
        // test, so that type need not be known to Qt's metatype system.
        QTest::addColumn<int>("sums");
        QTest::addColumn<QString>("evil_entry");  // put in the archive before the programs
        QTest::addColumn<QString>("fault_on");    // "release", "sums", "download" or "object"
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<QString>("words");
        const auto good = int(Variation::Sums::Good);
        const QJsonObject none;
        auto status = [](int code) { return QJsonObject{{QStringLiteral("status"), code}}; };
        // A row spoils either the release itself, through the sums or the extra entry, or the
        // server's answer on one path. The last column is only the telling part of the message;
        // the beginning and the end common to all rows are checked in the test.
        QTest::newRow("checksum wrong")
            << Tool::YtDlp << int(Variation::Sums::Wrong) << QString() << QString() << none
            << QStringLiteral(
                   "the downloaded file does not match the SHA-256 checksum its "
                   "release publishes, so it was deleted");
        QTest::newRow("no checksum file in the release")
            << Tool::YtDlp << int(Variation::Sums::Omitted) << QString() << QString() << none
            << QStringLiteral("its release publishes no checksum file SHA2-256SUMS");
        QTest::newRow("the checksum file not found")
            << Tool::Ffmpeg << good << QString() << QStringLiteral("sums") << status(404)
            << QStringLiteral(
                   "its checksum file checksums.sha256 could not be downloaded: the "
                   "server 127.0.0.1 answered 404 (Not Found)");
        QTest::newRow("the checksum file without the file")
            << Tool::Deno << int(Variation::Sums::NotListed) << QString() << QString() << none
            << QStringLiteral(
                   "its checksum file deno-x86_64-unknown-linux-gnu.zip.sha256sum "
                   "gives no SHA-256 for deno-x86_64-unknown-linux-gnu.zip");
        QTest::newRow("404 for the file")
            << Tool::YtDlp << good << QString() << QStringLiteral("object") << status(404)
            << QStringLiteral(
                   "the download failed: the server 127.0.0.1 answered 404 (Not "
                   "Found). What was installed before is unchanged and still works. "
                   "Try again later.");
        QTest::newRow("500 for the release")
            << Tool::YtDlp << good << QString() << QStringLiteral("release") << status(500)
            << QStringLiteral(
                   "the newest release could not be looked up: the server 127.0.0.1 "
                   "answered 500 (Internal Server Error)");
        // The server stops after 307200 bytes, so the fault shows only with a file larger than
        // that. The row uses a plain program, whose partly written temporary must be removed
        // afterwards.
        QTest::newRow("connection cut halfway")
            << Tool::YtDlp << good << QString() << QStringLiteral("object")
            << QJsonObject{{QStringLiteral("cut_after"), 300 * 1024}}
            << QStringLiteral("the download failed: the connection was cut after");
        QTest::newRow("redirect to plain HTTP")
            << Tool::YtDlp << good << QString() << QStringLiteral("download")
            << QJsonObject{{QStringLiteral("redirect"), QStringLiteral("http://127.0.0.1:1/x")}}
            << QStringLiteral(
                   "the server 127.0.0.1 redirected to an address that is not secure "
                   "(http://127.0.0.1:1/x), which was refused");
        QTest::newRow("zip with ../evil.exe")
            << Tool::Deno << good << QStringLiteral("../evil.exe") << QString() << none
            << QStringLiteral(
                   "nothing was taken from the downloaded archive: it holds a file "
                   "whose path leads outside the folder: ../evil.exe");
        // The absolute path is not known yet when the rows are made, so a mark stands in its place
        // and the test puts in the path of its own scratch folder. The expected words therefore
        // end at the first slash.
        QTest::newRow("zip with an absolute path")
            << Tool::Deno << good << QStringLiteral("<outside>/evil.exe") << QString() << none
            << QStringLiteral("whose path leads outside the folder: /");
        QTest::newRow("zip with a drive letter")
            << Tool::Deno << good << QStringLiteral("C:/evil.exe") << QString() << none
            << QStringLiteral("leads outside the folder");
        QTest::newRow("zip with a backslash")
            << Tool::Deno << good << QStringLiteral("..\\evil.exe") << QString() << none
            << QStringLiteral("leads outside the folder");
    }
    void faults_leave_the_old_tool() {
        QFETCH(Tool, tool);
        QFETCH(int, sums);
        QFETCH(QString, evil_entry);
        QFETCH(QString, fault_on);
        QFETCH(QJsonObject, fault);
        QFETCH(QString, words);
        const QString dir = scratch();
        const QString outside = dir + QStringLiteral("/outside");
        Variation variation;
        variation.sums = Variation::Sums(sums);
        if (!evil_entry.isEmpty())
            variation.extra_entries << Entry{
                QString(evil_entry).replace(QStringLiteral("<outside>"), outside), "evil", {}, {}};
        const ToolSource& row = tool_source(tool, Platform::Linux);
        const Published release = publish(*server_, row, QStringLiteral("v2"), variation, dir);
        // The real paths exist only once the release is published, so the rows name them by a word
        // and the test looks it up here. The download path answers with a redirect and the object
        // path with the file; for the sums the fault lies on the object.
        const QMap<QString, QString> paths{{QStringLiteral("release"), row.release_path},
                                           {QStringLiteral("sums"), release.sums_object},
                                           {QStringLiteral("download"), release.download},
                                           {QStringLiteral("object"), release.object}};
        if (!fault_on.isEmpty()) server_->set_faults({{paths[fault_on], fault}});
        std::map<QString, QByteArray> old;
        // An old file is made for each name the tool can be installed under, with its name in the
        // contents. A file that was replaced, removed or exchanged with another is thus told
        // apart.
        for (const Member& m : row.members)
            for (const QString& name : m.installed_as) old[name] = "old " + name.toUtf8();
        const QString folder = tools_folder(old);

        ToolFetcher fetcher;
        fetcher.set_platform(Platform::Linux);
        const FetchResult result = install(fetcher, tool, folder);
        QCOMPARE(result.outcome, FetchResult::Outcome::Failed);
        QVERIFY2(
            result.words.startsWith(QStringLiteral("Could not update %1: ").arg(tool_name(tool))),
            qPrintable(result.words));
        QVERIFY2(result.words.contains(words), qPrintable(result.words));
        QVERIFY2(result.words.contains(
                     QStringLiteral(". What was installed before is unchanged and still works.")),
                 qPrintable(result.words));
        expect_folder(folder, old);
        // Nothing written beside the tools folder or where an absolute path pointed.
        QCOMPARE(listing(QFileInfo(folder).path()), QStringList{QStringLiteral("tools")});
        // With the absolute path in the archive, unpacking it as written would create this folder.
        QVERIFY(!QFileInfo::exists(outside));
    }

    void a_stalled_download_ends_in_words() {
        const ToolSource& row = tool_source(Tool::YtDlp, Platform::Linux);
        const Published release = publish(*server_, row, QStringLiteral("v3"), {}, scratch());
        server_->set_faults(
            {{release.object, QJsonObject{{QStringLiteral("stall_after"), 200 * 1024}}}});
        const QString folder = tools_folder({{QStringLiteral("yt-dlp.exe"), "old"}});
        ToolFetcher fetcher;
        fetcher.set_platform(Platform::Linux);
        // The first limit stays generous, so it is the second, 1500 ms without new data, that ends
        // this download. The message rounds the 1.5 seconds up to 2.
        fetcher.set_time_limits({WAIT_MS, 1500});
        const FetchResult result = install(fetcher, Tool::YtDlp, folder);
        QCOMPARE(result.words,
                 QStringLiteral("Could not update yt-dlp: the download failed: nothing more "
                                "arrived from 127.0.0.1 for 2 seconds. What was installed before "
                                "is unchanged and still works. Check the internet connection and "
                                "try again."));
        expect_folder(folder, {{QStringLiteral("yt-dlp.exe"), "old"}});
    }

    void cancel_halfway() {
        const ToolSource& row = tool_source(Tool::YtDlp, Platform::Linux);
        const Published release = publish(*server_, row, QStringLiteral("v4"), {}, scratch());
        // The server stops sending after 307200 bytes and keeps the connection open. The download
        // can then neither finish nor fail before cancel() is called, so the test does not depend
        // on timing.
        server_->set_faults(
            {{release.object, QJsonObject{{QStringLiteral("stall_after"), 300 * 1024}}}});
        const QString folder = tools_folder({{QStringLiteral("yt-dlp.exe"), "old"}});
        ToolFetcher fetcher;
        fetcher.set_platform(Platform::Linux);
        // The helper install() waits for the end, but here the test has to act in the middle, so
        // it starts the install and collects the results itself.
        std::vector<FetchResult> results;
        qint64 received = 0;
        connect(&fetcher, &ToolFetcher::finished,
                [&](Tool, const FetchResult& r) { results.push_back(r); });
        connect(&fetcher, &ToolFetcher::progress,
                [&](Tool, const FetchProgress& p) { received = p.received; });
        QVERIFY(fetcher.install(Tool::YtDlp, folder));
        // The refusal is the return value alone. The later check for exactly one result also shows
        // that the refused call emits no finished() of its own.
        QVERIFY(!fetcher.install(Tool::Deno, folder));  // one at a time
        // Two waits are needed: the server's line says that it has sent its part and is holding
        // the rest, and the progress below that the fetcher has read some of it.
        QVERIFY(server_->wait_for_line(QStringLiteral("HELD ") + release.object));
        QTRY_VERIFY_WITH_TIMEOUT(received > 0, WAIT_MS);
        // Half a download in the folder now, under its temporary name.
        QCOMPARE(listing(folder).size(), 2);
        fetcher.cancel();
        // No event loop runs between cancel() and this line, so finished() must have been emitted
        // before cancel() returned, with the temporary file removed by then.
        QCOMPARE(results.size(), size_t(1));
        QCOMPARE(results[0].outcome, FetchResult::Outcome::Canceled);
        QCOMPARE(results[0].words,
                 QStringLiteral("Canceled: what was installed before is unchanged."));
        QVERIFY(!fetcher.installing());
        expect_folder(folder, {{QStringLiteral("yt-dlp.exe"), "old"}});
        // Nothing more comes from the canceled install.
        QTest::qWait(200);
        // The wait above ran the event loop, so a late signal from the broken-off transfer would
        // have been delivered and counted by now.
        QCOMPARE(results.size(), size_t(1));
    }

    void a_tool_in_use_is_not_replaced() {
        const ToolSource& row = tool_source(Tool::YtDlp, Platform::Linux);
        publish(*server_, row, QStringLiteral("v5"), {}, scratch());
        const QString folder = tools_folder({{QStringLiteral("yt-dlp.exe"), "old"}});
        ToolFetcher fetcher;
        fetcher.set_platform(Platform::Linux);
        // In use from the start: refused before anything is asked of the server.
        int asked = 0;
        // An empty string means the tool is free; any other text is the reason, which goes into
        // the message as it stands.
        fetcher.set_in_use_check([&](Tool) {
            ++asked;
            return QStringLiteral("a job is running");
        });
        server_->forget_lines();
        FetchResult result = install(fetcher, Tool::YtDlp, folder);
        const QString refused = QStringLiteral(
            "Could not update yt-dlp: it cannot be replaced now: a job is running. What was "
            "installed before is unchanged and still works. Try again once that is over.");
        QCOMPARE(result.words, refused);
        QCOMPARE(asked, 1);
        QCOMPARE(server_->requests(), QStringList());
        // A job that starts while the download runs: refused just before the replace.
        asked = 0;
        // The first call, at the start, says the tool is free, and the second says a job is
        // running. This pins down that the question is asked again after the download, as a job
        // can begin in the meantime.
        fetcher.set_in_use_check(
            [&](Tool) { return ++asked == 1 ? QString() : QStringLiteral("a job is running"); });
        result = install(fetcher, Tool::YtDlp, folder);
        QCOMPARE(result.words, refused);
        QCOMPARE(asked, 2);
        // The release, then the checksum file and the tool, each with its redirect. The record was
        // cleared before the first attempt, which asked for nothing, so the five belong to the
        // second alone.
        QCOMPARE(server_->requests().size(), 5);  // the whole download was made
        expect_folder(folder, {{QStringLiteral("yt-dlp.exe"), "old"}});
    }

    void a_read_only_folder_is_named() {
        const ToolSource& row = tool_source(Tool::YtDlp, Platform::Linux);
        publish(*server_, row, QStringLiteral("v6"), {}, scratch());
        QString folder = tools_folder({{QStringLiteral("yt-dlp.exe"), "old"}});
        // Without the write bit no file can be created in the folder. Reading and entering it are
        // still allowed, so the old tool can be found.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        const bool held = folder_is_read_only(folder);
        // Permissions do not hold the superuser back (nor are they Windows' access lists);
        // /proc does.
        const QString used = held ? folder : QStringLiteral("/proc");
        ToolFetcher fetcher;
        fetcher.set_platform(Platform::Linux);
        server_->forget_lines();
        const FetchResult result = install(fetcher, Tool::YtDlp, used);
        // Given back before the checks, since a failing check leaves the function at once and the
        // temporary folder could then not be emptied at the end of the run.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(result.words.startsWith(
                     QStringLiteral("Could not %1 yt-dlp: the tools folder %2 cannot be written "
                                    "to (")
                         .arg(held ? QStringLiteral("update") : QStringLiteral("get"),
                              QDir::toNativeSeparators(used))),
                 qPrintable(result.words));
        QVERIFY(result.words.endsWith(
            QStringLiteral("Make sure the folder can be written to and try again.")));
        // The folder is tried out before the server is asked for anything, so a user does not wait
        // for a download that could not be stored.
        QCOMPARE(server_->requests(), QStringList());
        expect_folder(folder, {{QStringLiteral("yt-dlp.exe"), "old"}});
    }

    void no_server_at_all() {
        // Listening without naming a port makes the system pick a free one. Once this is closed
        // again nothing answers there, and a connection is refused at once instead of running into
        // a time limit.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        const QByteArray server = qgetenv("ORBEK_TOOLS_SERVER");
        // The address of the server is replaced before the fetcher is made and put back before the
        // first check, so a failure here does not send later tests to the dead port.
        qputenv("ORBEK_TOOLS_SERVER", QStringLiteral("https://127.0.0.1:%1").arg(port).toUtf8());
        const QString folder = tools_folder();
        ToolFetcher fetcher;
        const FetchResult result = install(fetcher, Tool::Deno, folder);
        qputenv("ORBEK_TOOLS_SERVER", server);
        // The folder held no tool, so the message says get instead of update, and that nothing was
        // installed instead of that the old tool still works.
        QCOMPARE(result.words,
                 QStringLiteral("Could not get deno: the newest release could not be looked up: "
                                "the server 127.0.0.1 refused the connection. Nothing was "
                                "installed. Check the internet connection and try again."));
        QCOMPARE(listing(folder), QStringList());
    }
};

// Runs the slots under a QCoreApplication, which gives the event loop the network and the queued
// signals need without requiring a display.
QTEST_GUILESS_MAIN(FetchTest)
#include "fetch_test.moc"
