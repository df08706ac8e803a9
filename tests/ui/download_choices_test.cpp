// Preferences › Downloads: the page and its settings, the choices in every attempt of a real
// download through the window, the refusal of a choice that cannot be used, the file a
// conversion gives as the card, and the hints for what went wrong with a choice.
#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "harness.h"
#include "window/preferences_dialog.h"

using namespace orbek;
using orbek::test::Harness;
using orbek::test::native;

namespace {

const QString LINK = QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345");
const QString WHERE = QStringLiteral("Settings › Preferences… › Downloads.");

template <class W>
W* child(QWidget* parent, const char* name) {
    auto* found = parent->findChild<W*>(QLatin1String(name));
    if (!found) qFatal("no %s", name);
    return found;
}

QString accessible_name(QWidget* widget) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    return a ? a->text(QAccessible::Name) : QString();
}

void type_into(QLineEdit* entry, const QString& text) {
    entry->selectAll();
    QTest::keyClicks(entry, text);
}

bool is_ks(Harness& h) {
    return h.edition().name().endsWith(QStringLiteral("KS"));
}

void touch(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
}

}  // namespace

class DownloadChoicesTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The first page is the window as it was; the second starts at "as the ladder has it",
    // follows the settings both ways and says at once what cannot be used.
    void the_page_starts_as_now_and_follows_the_settings() {
        Harness h;
        Settings& s = h.settings();
        PreferencesDialog prefs(s, h.edition());
        prefs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&prefs));
        auto* pages = child<QTabWidget>(&prefs, "prefs_pages");
        QCOMPARE(pages->count(), 2);
        QCOMPARE(pages->tabText(0), QStringLiteral("General"));
        QCOMPARE(pages->tabText(1), QStringLiteral("Downloads"));
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(pages->widget(0)->findChild<QCheckBox*>(QStringLiteral("prefs_strip_playlist")));
        // The window fits the page shown (within the tabs' own frame): the first page is not
        // stretched to the second's size, nor the second cut to the first's.
        const auto fits = [](QWidget* page) {
            return qAbs(page->height() - page->sizeHint().height()) <= 8;
        };
        QVERIFY(fits(pages->widget(0)));
        QVERIFY(pages->widget(1)->sizeHint().height() > pages->widget(0)->sizeHint().height() + 50);
        pages->setCurrentIndex(1);
        QWidget* page = pages->widget(1);
        QTRY_VERIFY(fits(page));

        QVERIFY(child<QRadioButton>(page, "prefs_subs_off")->isChecked());
        QVERIFY(!child<QLineEdit>(page, "prefs_sub_langs")->isEnabled());
        QCOMPARE(child<QLineEdit>(page, "prefs_sub_langs")->text(), QStringLiteral("en"));
        QVERIFY(child<QRadioButton>(page, "prefs_sponsor_off")->isChecked());
        QVERIFY(child<QCheckBox>(page, "prefs_sponsor_sponsor")->isChecked());
        QVERIFY(!child<QCheckBox>(page, "prefs_sponsor_sponsor")->isEnabled());
        QVERIFY(!child<QCheckBox>(page, "prefs_precise_cuts")->isEnabled());
        QVERIFY(child<QRadioButton>(page, "prefs_audio_m4a")->isChecked());
        QCOMPARE(child<QLineEdit>(page, "prefs_audio_quality")->text(), QStringLiteral("0"));
        for (const char* name : {"prefs_embed_chapters", "prefs_embed_metadata",
                                 "prefs_embed_cover", "prefs_limit_rate"})
            QVERIFY2(!child<QCheckBox>(page, name)->isChecked(), name);
        QVERIFY(!child<QLineEdit>(page, "prefs_rate_limit")->isEnabled());
        auto* problem = child<QLabel>(page, "prefs_downloads_problem");
        QVERIFY(!problem->isVisible());
        QVERIFY(!options_problem(download_options(s)));

        // Every control and every text of the page reaches a screen reader.
        for (QWidget* w : page->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            if (w->focusPolicy() != Qt::NoFocus || qobject_cast<QLabel*>(w))
                QVERIFY2(!accessible_name(w).isEmpty(), qPrintable(w->objectName()));
        }

        // The controls into the settings...
        QTest::mouseClick(child<QRadioButton>(page, "prefs_subs_embedded"), Qt::LeftButton);
        QCOMPARE(s.subtitles().get(), QStringLiteral("embedded"));
        QVERIFY(child<QLineEdit>(page, "prefs_sub_langs")->isEnabled());
        QTest::mouseClick(child<QRadioButton>(page, "prefs_sponsor_remove"), Qt::LeftButton);
        QVERIFY(child<QCheckBox>(page, "prefs_precise_cuts")->isEnabled());
        child<QCheckBox>(page, "prefs_sponsor_intro")->click();
        QCOMPARE(s.sponsor_categories().get(), QStringLiteral("sponsor,intro"));
        QTest::mouseClick(child<QRadioButton>(page, "prefs_audio_flac"), Qt::LeftButton);
        QCOMPARE(s.audio_format().get(), QStringLiteral("flac"));
        QVERIFY(!child<QLineEdit>(page, "prefs_audio_quality")->isEnabled());
        // ...and the settings into the controls.
        s.sponsor_categories() = QStringLiteral("outro,music_offtopic");
        QVERIFY(!child<QCheckBox>(page, "prefs_sponsor_sponsor")->isChecked());
        QVERIFY(child<QCheckBox>(page, "prefs_sponsor_outro")->isChecked());
        QVERIFY(child<QCheckBox>(page, "prefs_sponsor_music_offtopic")->isChecked());
        s.audio_format() = QStringLiteral("mp3");
        QVERIFY(child<QRadioButton>(page, "prefs_audio_mp3")->isChecked());

        // A text that cannot be used is told as it is typed, in words and to a screen reader;
        // blanks between the codes are no fault.
        struct Typed {
            const char* entry;
            QString text;
            QString problem;  // empty: none
        };
        QTest::mouseClick(child<QCheckBox>(page, "prefs_limit_rate"), Qt::LeftButton);
        const Typed typed[] = {
            {"prefs_rate_limit", QString(),
             QStringLiteral("Speed limit: give a rate in bytes per second, such as 500K or 4.2M")},
            {"prefs_rate_limit", QStringLiteral("4.2M"), QString()},
            {"prefs_sub_langs", QStringLiteral("en;de"),
             QStringLiteral("Subtitle languages: give language codes separated by commas (such "
                            "as en,de), or all")},
            {"prefs_sub_langs", QStringLiteral("en, de"), QString()},
            {"prefs_audio_quality", QStringLiteral("loud"),
             QStringLiteral("Audio quality: give 0 (best) to 10, or a bit rate such as 192K")},
            {"prefs_audio_quality", QStringLiteral("192K"), QString()},
        };
        for (const Typed& t : typed) {
            auto* entry = child<QLineEdit>(page, t.entry);
            if (t.text.isEmpty())
                entry->clear();
            else
                type_into(entry, t.text);
            const QString expected =
                t.problem.isEmpty()
                    ? QString()
                    : QStringLiteral("Cannot be used as it stands: ") + t.problem + u'.';
            QCOMPARE(problem->isVisible(), !t.problem.isEmpty());
            QCOMPARE(problem->text(), expected);
            QCOMPARE(accessible_name(problem), expected);
        }
        QCOMPARE(s.subtitle_languages().get(), QStringLiteral("en, de"));
        QCOMPARE(download_options(s).subtitle_languages, std::string("en,de"));
        QCOMPARE(download_options(s).rate_limit, std::string("4.2M"));
    }

    // What the page chose is in every attempt the window runs, once, after the attempt's own
    // options and before "--" and the link; the audio attempt's values are taken over.
    void the_choices_reach_every_attempt() {
        struct Case {
            const char* what;
            QString mode;
            std::function<void(Settings&)> choose;
            QStringList added;            // after each attempt's own options
            QList<QStringList> replaced;  // {option, value} pairs in the attempt's own
        };
        const Case cases[] = {
            {"video, every choice",
             QStringLiteral("video"),
             [](Settings& s) {
                 s.subtitles() = QStringLiteral("embedded");
                 s.subtitle_languages() = QStringLiteral("en,de");
                 s.auto_subtitles() = true;
                 s.sponsorblock() = QStringLiteral("remove");
                 s.sponsor_categories() = QStringLiteral("intro,sponsor");
                 s.precise_cuts() = true;
                 s.embed_chapters() = true;
                 s.embed_metadata() = true;
                 s.embed_cover() = true;
                 s.limit_rate() = true;
                 s.rate_limit() = QStringLiteral("2M");
             },
             QStringLiteral("--write-subs --write-auto-subs --sub-langs en,de,-live_chat "
                            "--embed-subs --compat-options no-keep-subs --sponsorblock-remove "
                            "sponsor,intro --force-keyframes-at-cuts --embed-chapters "
                            "--embed-metadata --embed-thumbnail --limit-rate 2M")
                 .split(u' '),
             {}},
            {"audio as MP3, subtitles beside it",
             QStringLiteral("audio"),
             [](Settings& s) {
                 s.audio_format() = QStringLiteral("mp3");
                 s.audio_quality() = QStringLiteral("192K");
                 s.subtitles() = QStringLiteral("embedded");
                 s.embed_cover() = true;
             },
             QStringLiteral("--write-subs --sub-langs en,-live_chat").split(u' '),
             {{QStringLiteral("--audio-format"), QStringLiteral("mp3")},
              {QStringLiteral("--audio-quality"), QStringLiteral("192K")}}},
        };
        for (const Case& c : cases) {
            Harness h;
            h.settings().mode() = c.mode;
            // The attempts as they are without any choice.
            const AttemptLadder plain =
                h.edition().build_attempts(h.settings(), LINK, native(h.out_dir()));
            c.choose(h.settings());
            h.default_attempt(QStringLiteral("exit 1"));
            h.form().set_link(LINK);
            h.click("btn_download");
            QVERIFY(h.wait_idle());
            QCOMPARE(h.calls(), int(plain.attempts.size()));
            for (int n = 1; n <= h.calls(); ++n) {
                // The fake yt-dlp records its arguments, the program's own path not among them.
                QStringList expected;
                for (const std::string& arg : plain.attempts[std::size_t(n - 1)])
                    expected << QString::fromStdString(arg);
                expected.removeFirst();
                for (const QStringList& pair : c.replaced) {
                    const qsizetype at = expected.indexOf(pair[0]);
                    QVERIFY2(at >= 0, c.what);
                    expected[at + 1] = pair[1];
                }
                // A switch the attempt has already is not given twice.
                for (const QString& arg : c.added)
                    if (!(arg.startsWith(u"--embed-") && expected.contains(arg))) expected << arg;
                expected << QStringLiteral("--") << LINK;
                QVERIFY2(h.call_args(n) == expected,
                         qPrintable(QStringLiteral("%1, attempt %2:\n%3\nexpected:\n%4")
                                        .arg(QLatin1String(c.what))
                                        .arg(n)
                                        .arg(h.call_args(n).join(u' '), expected.join(u' '))));
            }
        }
    }

    // A choice that cannot be used stops the download before anything runs, and says where to
    // mend it.
    void a_choice_that_cannot_be_used_is_refused() {
        Harness h;
        h.settings().subtitles() = QStringLiteral("beside");
        h.settings().subtitle_languages() = QStringLiteral("en;de");
        h.form().set_link(LINK);
        h.click("btn_download");
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QCOMPARE(h.boxes()[0].kind, dialogs::Kind::Error);
        QCOMPARE(h.boxes()[0].text,
                 QStringLiteral("A download option cannot be used as it stands:\nSubtitle "
                                "languages: give language codes separated by commas (such as "
                                "en,de), or all.\nChange it in ") +
                     WHERE);
        QVERIFY(h.wait_idle());
        QCOMPARE(h.calls(), 0);
    }

    // The card is the file the download ended as: the converted audio, the video and never
    // the subtitles written beside it, whichever order yt-dlp names them in.
    void the_final_file_is_the_card() {
        struct Case {
            const char* what;
            QString mode;
            QStringList files;  // made by the fake yt-dlp, and named by it in this order
            QString lines;      // what it prints, %1 the output folder
            QString card;
        };
        const Case cases[] = {
            {"audio converted to MP3",
             QStringLiteral("audio"),
             {QStringLiteral("Clip [abcDEF12345].en.vtt"), QStringLiteral("Clip [abcDEF12345].mp3"),
              QStringLiteral("Clip [abcDEF12345].png")},
             QStringLiteral("[download] Destination: %1/Clip [abcDEF12345].en.vtt\n"
                            "[download] Destination: %1/Clip [abcDEF12345].m4a\n"
                            "[ExtractAudio] Destination: %1/Clip [abcDEF12345].mp3\n"),
             QStringLiteral("Clip [abcDEF12345].mp3")},
            {"audio converted to Opus, no line with the final name",
             QStringLiteral("audio"),
             {QStringLiteral("Clip [abcDEF12345].opus")},
             QStringLiteral("[download] Destination: %1/Clip [abcDEF12345].webm\n"),
             QStringLiteral("Clip [abcDEF12345].opus")},
            {"video, subtitles named last",
             QStringLiteral("video"),
             {QStringLiteral("Clip [abcDEF12345].mp4"),
              QStringLiteral("Clip [abcDEF12345].de.srt")},
             QStringLiteral("[download] Destination: %1/Clip [abcDEF12345].mp4\n"
                            "[download] Destination: %1/Clip [abcDEF12345].de.srt\n"
                            "[download] %1/Clip [abcDEF12345].de.srt has already been "
                            "downloaded\n"),
             QStringLiteral("Clip [abcDEF12345].mp4")},
        };
        for (const Case& c : cases) {
            Harness h;
            h.settings().mode() = c.mode;
            h.settings().subtitles() = QStringLiteral("beside");
            const QString out = h.out_dir();
            for (const QString& file : c.files) touch(out + u'/' + file);
            QString plan;
            for (const QString& line : c.lines.arg(out).split(u'\n', Qt::SkipEmptyParts))
                plan += QStringLiteral("echo '%1'\n").arg(line);
            h.default_attempt(plan + QStringLiteral("exit 0\n"));
            h.form().set_link(LINK);
            h.click("btn_download");
            QVERIFY(h.wait_idle());
            QCOMPARE(h.status().text(), QStringLiteral("✅ Done"));
            QCOMPARE(h.gallery().count(), 1);
            const QString media = native(out + u'/' + c.card);
            QVERIFY2(h.card<QLabel>(0, "title")->toolTip() == media, c.what);
            if (is_ks(h)) {
                QCOMPARE(h.boxes().size(), std::size_t(1));
                QCOMPARE(h.boxes()[0].text, QStringLiteral("Saved as:\n") + media);
            }
        }
    }

    // What went wrong with a choice is told in the hint line with what to do; a download that
    // came without the subtitles asked for is done, and says so.
    void the_hint_tells_what_went_wrong_with_a_choice() {
        struct Case {
            const char* what;
            QString tool_line;
            int exit;
            QString status;
            QString hint_start;
        };
        const Case cases[] = {
            {"subtitles refused",
             QStringLiteral("ERROR: Unable to download video subtitles for 'en': HTTP Error 429: "
                            "Too Many Requests"),
             1, QStringLiteral("❌ All attempts failed"),
             QStringLiteral("YouTube refused the subtitles for now (Unable to download video "
                            "subtitles for 'en': HTTP Error 429: Too Many Requests). Try again "
                            "later, or download without them: ") +
                 WHERE},
            {"SponsorBlock unreachable",
             QStringLiteral("ERROR: Postprocessing: Unable to communicate with SponsorBlock API: "
                            "<urlopen error [Errno 111] Connection refused>"),
             1, QStringLiteral("❌ All attempts failed"),
             QStringLiteral("SponsorBlock's server could not be reached (Postprocessing: Unable "
                            "to communicate with SponsorBlock API: <urlopen error [Errno 111] "
                            "Connection refused>). Try again later, or turn SponsorBlock off: ") +
                 WHERE},
            {"no subtitles in the languages asked",
             QStringLiteral("[info] There's no subtitles for the requested languages"), 0,
             QStringLiteral("✅ Done"),
             QStringLiteral("Downloaded without subtitles: There's no subtitles for the "
                            "requested languages. Other languages, or the auto-generated ones, "
                            "can be chosen in ") +
                 WHERE},
        };
        for (const Case& c : cases) {
            Harness h;
            h.settings().subtitles() = QStringLiteral("embedded");
            h.settings().sponsorblock() = QStringLiteral("mark");
            QString line = c.tool_line;
            h.default_attempt(QStringLiteral("echo \"%1\"\nexit %2\n")
                                  .arg(line.replace(u'"', QLatin1String("\\\"")))
                                  .arg(c.exit));
            h.form().set_link(LINK);
            h.click("btn_download");
            QVERIFY(h.wait_idle());
            QCOMPARE(h.status().text(), c.status);
            QVERIFY2(h.status().hint().startsWith(c.hint_start),
                     qPrintable(c.what + QStringLiteral(": ") + h.status().hint()));
        }
    }
};

QTEST_MAIN(DownloadChoicesTest)
#include "download_choices_test.moc"
