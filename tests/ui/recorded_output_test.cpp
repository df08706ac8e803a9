// Real yt-dlp output, recorded by the end-to-end runs (tests/fixtures/recorded), read line by line
// as the window reads it: every progress line gives its percentage, and the paths the window
// keeps are the ones the real tool named last.
#include <QFile>
#include <QTest>

#include "jobs/line_reading.h"

using orbek::LineInfo;
using orbek::LinePatterns;

Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

QStringList read_lines(const QString& name) {
    QFile f(QStringLiteral(ORBEK_RECORDED_DIR "/") + name);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(f.readAll());
    if (text.endsWith(u'\n')) text.chop(1);
    return text.split(u'\n');
}

}  // namespace

class RecordedOutputTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void replay_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("progress_lines");
        QTest::addColumn<int>("post_lines");
        QTest::addColumn<std::optional<QString>>("final_path");
        QTest::addColumn<std::optional<QString>>("candidate");
        const std::optional<QString> none;
        auto s = [](const char* t) { return std::optional<QString>(QString::fromUtf8(t)); };

        // Two formats fetched with concurrent fragments, then merged: the merger names the final
        // file; the last destination is the audio part, whose format id is not a number.
        QTest::newRow("video, merged into mp4")
            << "video_mp4.txt" << 40 << 0 << s("/e2e/out/video/E2E_Clip [master].mp4")
            << s("/e2e/out/video/E2E_Clip [master].faud-English.mp4");
        QTest::newRow("video, failed attempt then merged into mkv")
            << "video_mkv_after_fallback.txt" << 53 << 0
            << s("/e2e/out/video/E2E_Clip [master].mkv")
            << s("/e2e/out/video/E2E_Clip [master].faud-English.mp4");
        // [FixupM3u8] is no post-processing tag; [ExtractAudio] and [EmbedThumbnail] are.
        QTest::newRow("audio extracted to m4a")
            << "audio_m4a.txt" << 18 << 2 << s("/e2e/out/audio/E2E_Clip [master].m4a")
            << s("/e2e/out/audio/E2E_Clip [master].mp4");
        // Subtitles fetched first and embedded after the merge, SponsorBlock's chapters
        // modified, tags written: the subtitle file is never the candidate.
        QTest::newRow("video with subtitles, chapters and tags")
            << "video_subtitles_embedded.txt" << 43 << 3
            << s("/e2e/out/choices/E2E_Clip [rich].mp4")
            << s("/e2e/out/choices/E2E_Clip [rich].faud-English.mp4");
        QTest::newRow("audio converted to mp3")
            << "audio_mp3.txt" << 18 << 2 << s("/e2e/out/audio_mp3/E2E_Clip [master].mp3")
            << s("/e2e/out/audio_mp3/E2E_Clip [master].mp4");
        QTest::newRow("audio converted to opus")
            << "audio_opus.txt" << 18 << 2 << s("/e2e/out/audio_opus/E2E_Clip [master].opus")
            << s("/e2e/out/audio_opus/E2E_Clip [master].mp4");
        QTest::newRow("canceled while fragments were held")
            << "cancel.txt" << 7 << 0 << none << s("/e2e/out/cancel/E2E_Clip [master].f300.mp4");
        QTest::newRow("format table") << "list_formats.txt" << 0 << 0 << none << none;
        // A file that is there already: the line that says so is all that names it.
        QTest::newRow("already downloaded") << "already_downloaded.txt" << 0 << 0 << none
                                            << s("/e2e/out/again/Test_Clip [master].mp4");
        QTest::newRow("audio over a video of the same name")
            << "audio_over_video.txt" << 0 << 2 << s("/e2e/out/again/Test_Clip [master].m4a")
            << s("/e2e/out/again/Test_Clip [master].mp4");
    }

    void replay() {
        QFETCH(QString, file);
        QFETCH(int, progress_lines);
        QFETCH(int, post_lines);
        QFETCH(std::optional<QString>, final_path);
        QFETCH(std::optional<QString>, candidate);
        const QStringList lines = read_lines(file);
        QVERIFY2(!lines.isEmpty(), qPrintable(file + QStringLiteral(" not found or empty")));

        const LinePatterns patterns;
        int progress = 0, post = 0;
        std::optional<QString> last_final, last_candidate;
        for (const QString& line : lines) {
            const LineInfo info = patterns.interpret_line(line);
            // Every real progress line, with or without "~", "(frag n/m)" or "in 00:00:00", gives
            // the number it prints.
            const bool looks_like_progress = line.startsWith(QLatin1String("[download]")) &&
                                             line.contains(QLatin1String("% of"));
            QVERIFY2(info.percent.has_value() == looks_like_progress, qPrintable(line));
            if (info.percent) {
                const QString printed = line.section(u'%', 0, 0).section(u' ', -1);
                QCOMPARE(*info.percent, printed.toDouble());
                ++progress;
            }
            if (info.post_processing) ++post;
            if (info.final_output_path) last_final = info.final_output_path;
            if (info.candidate_path) last_candidate = info.candidate_path;
        }
        QCOMPARE(progress, progress_lines);
        QCOMPARE(post, post_lines);
        QCOMPARE(last_final, final_path);
        QCOMPARE(last_candidate, candidate);
    }
};

QTEST_MAIN(RecordedOutputTest)
#include "recorded_output_test.moc"
