// Remembering: the settings file, off by default, written while on and read at the next start;
// the portable file beside the program; a file that cannot be read; the restored gallery.
#include <unistd.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <functional>

#include "harness.h"
#include "look/palettes.h"
#include "settings/settings_store.h"
#include "tool_locations.h"
#include "window/preferences_dialog.h"

using namespace orbek;
using orbek::test::Harness;
using orbek::test::native;

namespace {

QAction* remember_item(Harness& h) {
    auto* item = h.window().findChild<QAction*>(QStringLiteral("item_remember"));
    if (!item) qFatal("no Remember item");
    return item;
}

void turn_remembering(Harness& h, bool on) {
    if (remember_item(h)->isChecked() != on) remember_item(h)->trigger();
}

QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write_file(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    f.write(data);
}

// Every file under folder, by its path.
QStringList files_under(const QString& folder) {
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) found << it.next();
    return found;
}

QString config_folder() {
    return user_config_folder();
}

// The files in the user's configuration folders that this test program may have written: all of
// them where they lie in the test's own home; on Windows, where the system names them and every
// test program shares them, those in this program's own folder.
QStringList config_files() {
#ifdef Q_OS_WIN
    return files_under(config_folder());
#else
    return files_under(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
#endif
}

QString user_file() {
    return QDir(config_folder()).filePath(QLatin1String(SETTINGS_FILE_NAME));
}

// The log lines that name the settings file.
QStringList lines_naming(Harness& h, const QString& path) {
    QStringList found;
    for (const QString& line : h.log().lines())
        if (line.contains(QDir::toNativeSeparators(path))) found << line;
    return found;
}

// A media file (and, when asked, a thumbnail beside it) in folder.
QString make_media(const QString& folder, const QString& name, bool with_thumb) {
    QDir().mkpath(folder);
    const QString media = folder + u'/' + name + QStringLiteral(".mp4");
    write_file(media, "media");
    if (with_thumb) {
        QImage thumb(64, 36, QImage::Format_RGB32);
        thumb.fill(Qt::darkCyan);
        thumb.save(folder + u'/' + name + QStringLiteral(".jpg"));
    }
    return media;
}

QString thumb_of(const QString& media) {
    return media.chopped(4) + QStringLiteral(".jpg");
}

// A settings file that says to remember, with these recent downloads (newest first).
void write_recent(const QString& path, const QList<QPair<QString, QString>>& recent) {
    QSettings file(path, QSettings::IniFormat);
    file.setValue(QStringLiteral("remember"), true);
    file.beginWriteArray(QStringLiteral("recent"), static_cast<int>(recent.size()));
    for (int i = 0; i < recent.size(); ++i) {
        file.setArrayIndex(i);
        file.setValue(QStringLiteral("media"), recent[i].first);
        if (!recent[i].second.isEmpty()) file.setValue(QStringLiteral("thumb"), recent[i].second);
    }
    file.endArray();
    file.sync();
}

QStringList saved_media(const QString& path) {
    QSettings file(path, QSettings::IniFormat);
    QStringList media;
    const int n = file.beginReadArray(QStringLiteral("recent"));
    for (int i = 0; i < n; ++i) {
        file.setArrayIndex(i);
        media << file.value(QStringLiteral("media")).toString();
    }
    file.endArray();
    return media;
}

QStringList card_titles(Harness& h) {
    QStringList titles;
    for (int i = 0; i < h.gallery().count(); ++i) titles << h.card<QLabel>(i, "title")->text();
    return titles;
}

}  // namespace

class SettingsStoreTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Every choice changed from its default, all at once (so that no two share a key), kept
    // through a new start; the link is not.
    void every_setting_survives_a_new_start() {
        Harness h;
        const QString folder = QStringLiteral("/tmp/Vidéos, \"mine\" & more/out=1");
        const QString cookies = QStringLiteral("C:\\Users\\me\\cookies;1 [x].txt");
        const QString link = QStringLiteral("https://www.youtube.com/watch?v=secretlink1");
        struct Change {
            const char* what;
            std::function<void(Harness&)> make;
            std::function<bool(Harness&)> kept;
        };
        const Change changes[] = {
            {"mode",
             [](Harness& h) {
                 h.window().findChild<QRadioButton*>(QStringLiteral("radio_audio"))->click();
             },
             [](Harness& h) {
                 return h.settings().mode().get() == QStringLiteral("audio") &&
                        h.window()
                            .findChild<QRadioButton*>(QStringLiteral("radio_audio"))
                            ->isChecked();
             }},
            {"quality",
             [](Harness& h) {
                 h.window()
                     .findChild<QComboBox*>(QStringLiteral("quality_list"))
                     ->setCurrentText(QStringLiteral("4K (2160p)"));
             },
             [](Harness& h) {
                 return h.window()
                            .findChild<QComboBox*>(QStringLiteral("quality_list"))
                            ->currentText() == QStringLiteral("4K (2160p)");
             }},
            {"output folder", [&](Harness& h) { h.settings().out_dir() = folder; },
             [&](Harness& h) { return h.settings().out_dir().get() == folder; }},
            {"cookies file", [&](Harness& h) { h.settings().cookies_txt() = cookies; },
             [&](Harness& h) { return h.settings().cookies_txt().get() == cookies; }},
            {"strip playlist", [](Harness& h) { h.settings().strip_playlist() = false; },
             [](Harness& h) { return !h.settings().strip_playlist().get(); }},
            {"force IPv4", [](Harness& h) { h.settings().force_ipv4() = true; },
             [](Harness& h) { return h.settings().force_ipv4().get(); }},
            {"force MP4", [](Harness& h) { h.settings().force_mp4() = true; },
             [](Harness& h) { return h.settings().force_mp4().get(); }},
            {"notifications off", [](Harness& h) { h.settings().notifications() = false; },
             [](Harness& h) { return !h.settings().notifications().get(); }},
            {"dark theme",
             [](Harness& h) {
                 h.window().findChild<QAction*>(QStringLiteral("item_dark_theme"))->trigger();
             },
             // Applied as by the menu, not only set.
             [](Harness& h) {
                 return h.settings().dark_mode().get() &&
                        h.window()
                            .findChild<QAction*>(QStringLiteral("item_dark_theme"))
                            ->isChecked() &&
                        h.window().palette().color(QPalette::Window) == QColor(dark_palette().bg);
             }},
            {"log shown", [](Harness& h) { h.click("btn_log"); },
             [](Harness& h) {
                 return h.log().shown() &&
                        h.button("btn_log")->text() == QStringLiteral("Hide Log");
             }},
            {"download choices",
             [](Harness& h) {
                 Settings& s = h.settings();
                 s.subtitles() = QStringLiteral("embedded");
                 s.subtitle_languages() = QStringLiteral("de,en-GB");
                 s.auto_subtitles() = true;
                 s.sponsorblock() = QStringLiteral("remove");
                 s.sponsor_categories() = QStringLiteral("intro,outro");
                 s.precise_cuts() = true;
                 s.audio_format() = QStringLiteral("opus");
                 s.audio_quality() = QStringLiteral("128K");
                 s.embed_chapters() = true;
                 s.embed_metadata() = true;
                 s.embed_cover() = true;
                 s.limit_rate() = true;
                 s.rate_limit() = QStringLiteral("4.2M");
             },
             [](Harness& h) {
                 DownloadOptions o;
                 o.subtitles = DownloadOptions::Subtitles::Embedded;
                 o.subtitle_languages = "de,en-GB";
                 o.auto_subtitles = true;
                 o.sponsorblock = DownloadOptions::SponsorBlock::Remove;
                 o.sponsor_categories = {"intro", "outro"};
                 o.precise_cuts = true;
                 o.audio_format = DownloadOptions::AudioFormat::Opus;
                 o.audio_quality = "128K";
                 o.embed_chapters = o.embed_metadata = o.embed_cover = true;
                 o.rate_limit = "4.2M";
                 return download_options(h.settings()) == o;
             }},
            // A size the window can take on every platform (the Windows style makes it at least
            // 648 wide), on the offscreen platform's 800 x 600 screen.
            {"window size and place", [](Harness& h) { h.window().setGeometry(60, 70, 700, 480); },
             [](Harness& h) { return h.window().geometry() == QRect(60, 70, 700, 480); }},
        };

        h.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window()));
        turn_remembering(h, true);
        h.form().set_link(link);
        for (const Change& c : changes) c.make(h);
        QTest::qWait(50);

        h.start_again();
        QVERIFY(remember_item(h)->isChecked());
        for (const Change& c : changes) QVERIFY2(c.kept(h), c.what);
        QVERIFY(h.form().link().isEmpty());
        const QByteArray text = read_all(user_file());
        QVERIFY(text.contains("remember=true"));
        QVERIFY(!text.contains("secretlink1"));
        // Nothing was said at start.
        QCOMPARE(h.log().lines(), QStringList());
    }

    // A choice at its default is not written: the default output folder is the home folder's
    // at each start, wherever the program was used before (portable use meets other users).
    void default_output_folder_follows_the_home_folder() {
        Harness h;
        write_file(h.base() + QStringLiteral("/orbek.ini"), "");
        h.settings().out_dir() = native(QString::fromStdString(DEFAULT_OUT));
        turn_remembering(h, true);
        h.settings().mode() = QStringLiteral("audio");
        const QString other_home = h.home() + QStringLiteral("/other");
        h.move_home(other_home);
        init_tool_locations((h.base() + QStringLiteral("/orbek_test")).toStdString(), IMAGING_OK);
        h.start_again();
        QCOMPARE(h.settings().out_dir().get(), native(other_home + QStringLiteral("/Downloads")));
        QCOMPARE(h.settings().mode().get(), QStringLiteral("audio"));
    }

    // A fresh start with the box off: it stays off, and whatever the user does writes nothing.
    void off_by_default_writes_nothing() {
        Harness h;
        h.window().show();
        QVERIFY(!remember_item(h)->isChecked());
        h.window().findChild<QAction*>(QStringLiteral("item_preferences"))->trigger();
        auto* box = h.window().findChild<QCheckBox*>(QStringLiteral("prefs_remember"));
        QVERIFY(box);
        QVERIFY(!box->isChecked());

        h.settings().mode() = QStringLiteral("audio");
        h.settings().out_dir() = QStringLiteral("/tmp/elsewhere");
        h.settings().dark_mode() = true;
        h.click("btn_log");
        h.window().resize(500, 400);
        h.recent().append(make_media(h.out_dir(), QStringLiteral("Clip"), false), std::nullopt);
        QTest::qWait(400);  // past the delay of a write
        h.start_again();

        QCOMPARE(h.settings().mode().get(), QStringLiteral("video"));
        QCOMPARE(h.gallery().count(), 0);
        QCOMPARE(config_files(), QStringList());
        QStringList settings_files;
        for (const QString& file : files_under(h.home()) + files_under(h.base()))
            if (file.endsWith(QLatin1String(".ini"))) settings_files << file;
        QCOMPARE(settings_files, QStringList());
    }

    // Off again: the file keeps what it had and is marked off; later changes are not written,
    // and the next start reads nothing. The Preferences box and the menu item are one setting.
    void turning_off_deletes_nothing_and_stops_reading_and_writing() {
        Harness h;
        h.window().findChild<QAction*>(QStringLiteral("item_preferences"))->trigger();
        auto* box = h.window().findChild<QCheckBox*>(QStringLiteral("prefs_remember"));
        QVERIFY(box);
        box->click();
        QVERIFY(remember_item(h)->isChecked());
        QVERIFY(lines_naming(h, user_file()).size() == 1);  // where the file is
        h.settings().mode() = QStringLiteral("audio");
        h.recent().append(make_media(h.out_dir(), QStringLiteral("Kept"), false), std::nullopt);

        turn_remembering(h, false);
        QVERIFY(!box->isChecked());
        h.settings().quality() = QStringLiteral("Best");
        h.recent().append(make_media(h.out_dir(), QStringLiteral("Later"), false), std::nullopt);
        QTest::qWait(400);

        QSettings file(user_file(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("remember")).toString(), QStringLiteral("false"));
        QCOMPARE(file.value(QStringLiteral("settings/mode")).toString(), QStringLiteral("audio"));
        QVERIFY(!file.contains(QStringLiteral("settings/quality")));
        QCOMPARE(saved_media(user_file()), QStringList{h.out_dir() + QStringLiteral("/Kept.mp4")});

        h.start_again();
        QVERIFY(!remember_item(h)->isChecked());
        QCOMPARE(h.settings().mode().get(), QStringLiteral("video"));
        QCOMPARE(h.gallery().count(), 0);
        QCOMPARE(h.log().lines(), QStringList());
    }

    void portable_file_is_chosen_when_present_and_writable() {
        Harness h;
        const QString program = h.base();
        const QString beside = program + QStringLiteral("/orbek.ini");
        const QString in_config = QStringLiteral("/config/orbek.ini");
        struct Case {
            const char* what;
            std::function<void()> arrange;
            QString expected;
            bool as_user_only;  // the super-user may write anything
        };
        const Case cases[] = {
            {"none beside the program", [] {}, in_config, false},
            {"an empty file beside it", [&] { write_file(beside, ""); }, beside, false},
            {"a folder of that name", [&] { QDir().mkpath(beside); }, in_config, false},
            {"a read-only file",
             [&] {
                 write_file(beside, "");
                 QFile::setPermissions(beside, QFile::ReadOwner);
             },
             in_config, true},
            {"a file in a read-only folder",
             [&] {
                 write_file(beside, "");
                 QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
             },
             in_config, true},
        };
        for (const Case& c : cases) {
            QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QFile::setPermissions(beside, QFile::ReadOwner | QFile::WriteOwner);
            QFile::remove(beside);
            QDir(beside).removeRecursively();
#ifdef Q_OS_WIN
            // There access lists, not permission bits, decide who may write.
            if (c.as_user_only) continue;
#else
            if (c.as_user_only && geteuid() == 0) continue;
#endif
            c.arrange();
            QVERIFY2(native(settings_file_path(program, QStringLiteral("/config"))) ==
                         native(c.expected),
                     c.what);
            // The trial write leaves nothing behind.
            QVERIFY2(QDir(program).entryList({QStringLiteral("orbek-*")}).isEmpty(), c.what);
        }
        // Nowhere to keep it: no file at all (never one in the working folder).
        QCOMPARE(settings_file_path(QString(), QString()), QString());
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(beside).removeRecursively();

        // Used by the window: written there, read from there, the user's folder left alone.
        write_file(beside, "");
        turn_remembering(h, true);
        h.settings().force_mp4() = true;
        h.start_again();
        QVERIFY(h.settings().force_mp4().get());
        QVERIFY(read_all(beside).contains("force_mp4=true"));
        QVERIFY(!QFileInfo::exists(config_folder()));
    }

    // The defaults and one line in the log, whatever is wrong with the file; a file that could
    // not be read is left as it is.
    void unreadable_file_gives_defaults_and_one_log_line() {
        struct Case {
            const char* what;
            QByteArray content;  // none: a folder in the file's place
            bool remembers;      // the file's valid values are still used
        };
        const QByteArray valid_rest = "[settings]\nforce_ipv4=true\nmode=audio\n";
        const Case cases[] = {
            {"binary junk", QByteArray("\x00\xff\xfe[\x00remember=true\x01\x02", 20), false},
            {"not UTF-8", "remember=true\n[settings]\noutput_folder=\xff\xfe\xfd\n", false},
            {"a broken section", "remember=true\n[settings\nmode=audio\n", false},
            {"remember neither true nor false", "remember=perhaps\n" + valid_rest, false},
            {"a folder in its place", QByteArray(), false},
            {"values that are not valid",
             "remember=true\n[settings]\nforce_ipv4=true\nmode=banana\nquality=720p\n"
             "strip_playlist=maybe\ncookies_txt=a, b\n[window]\ngeometry=@ByteArray(junk)\n",
             true},
        };
        for (const Case& c : cases) {
            Harness h;
            if (c.content.isNull())
                QDir().mkpath(user_file());
            else
                write_file(user_file(), c.content);

            MainWindow& w = h.window();
            const QStringList said = lines_naming(h, user_file());
            QVERIFY2(said.size() == 1, c.what);
            QVERIFY2(h.log().lines().size() == 1, c.what);
            QCOMPARE(h.settings().strip_playlist().get(), true);
            QCOMPARE(h.settings().quality().get(), QStringLiteral("1080p"));
            QCOMPARE(h.settings().cookies_txt().get(), QString());
            QCOMPARE(w.size(), QSize(1000, 760));
            QVERIFY2(h.settings().remember().get() == c.remembers, c.what);
            QVERIFY2(h.settings().force_ipv4().get() == c.remembers, c.what);
            if (c.remembers) {
                QCOMPARE(h.settings().mode().get(), QStringLiteral("video"));
                for (const char* key :
                     {"mode", "quality", "strip_playlist", "cookies_txt", "window/geometry"})
                    QVERIFY2(said.first().contains(QLatin1String(key)), key);
                QVERIFY(!said.first().contains(QLatin1String("force_ipv4")));
                continue;
            }
            QTest::qWait(400);
            if (!c.content.isNull()) QVERIFY2(read_all(user_file()) == c.content, c.what);
            if (c.content.isNull()) {
                // Turned on, the file still cannot be written: said once, not at every change.
                turn_remembering(h, true);
                h.settings().mode() = QStringLiteral("audio");
                QTest::qWait(400);
                QCOMPARE(h.log().lines().size(), 2);
                QVERIFY(h.log().lines().last().contains(QLatin1String("could not be saved")));
            } else {
                // Turned on, a fresh file replaces it.
                turn_remembering(h, true);
                h.settings().mode() = QStringLiteral("audio");
                h.start_again();
                QVERIFY2(h.log().lines().isEmpty(), c.what);
                QVERIFY2(h.settings().mode().get() == QStringLiteral("audio"), c.what);
                QVERIFY2(!h.settings().force_ipv4().get(), c.what);
            }
        }
    }

    // Newest first in the file, oldest at the top of the gallery; a card whose file is gone is
    // left out, one whose thumbnail is gone shows "[no thumb]".
    void gallery_comes_back_without_what_is_gone() {
        Harness h;
        const QString media = h.home() + QStringLiteral("/Videos");
        const QString with_thumb =
            make_media(media, QStringLiteral("With thumb [aaaaaaaaaaa]"), true);
        const QString gone = make_media(media, QStringLiteral("Gone [bbbbbbbbbbb]"), true);
        const QString thumb_gone =
            make_media(media, QStringLiteral("Thumb gone [ccccccccccc]"), true);
        const QString no_thumb = make_media(media, QStringLiteral("No thumb [ddddddddddd]"), false);
        write_recent(user_file(), {{with_thumb, thumb_of(with_thumb)},
                                   {gone, thumb_of(gone)},
                                   {thumb_gone, thumb_of(thumb_gone)},
                                   {no_thumb, QString()}});
        QFile::remove(gone);
        QFile::remove(thumb_of(thumb_gone));

        h.window();
        QTRY_COMPARE(h.gallery().count(), 3);
        QCOMPARE(card_titles(h), (QStringList{QStringLiteral("No thumb [ddddddddddd].mp4"),
                                              QStringLiteral("Thumb gone [ccccccccccc].mp4"),
                                              QStringLiteral("With thumb [aaaaaaaaaaa].mp4")}));
        QCOMPARE(h.card<QLabel>(0, "image")->text(), QStringLiteral("[no thumb]"));
        QCOMPARE(h.card<QLabel>(1, "image")->text(), QStringLiteral("[no thumb]"));
        QVERIFY(!h.card<QLabel>(2, "image")->pixmap().isNull());
        QCOMPARE(h.log().lines(), QStringList());
        QVERIFY(h.boxes().empty());  // restored, not downloaded: no "Saved" box

        // A new card is written at the head of the list; what was gone is no longer listed.
        const QString fresh = make_media(media, QStringLiteral("Fresh [eeeeeeeeeee]"), false);
        h.recent().append(fresh, std::nullopt);
        QTRY_COMPARE(saved_media(user_file()),
                     (QStringList{fresh, with_thumb, thumb_gone, no_thumb}));
    }

    // At most 200 downloads are kept: the newest 200 come back, and a new one pushes the oldest
    // out of the file. The cards follow the window's start; a download started before they are
    // all there still gets its card after them.
    void recent_downloads_keep_the_newest_200() {
        Harness h;
        QList<QPair<QString, QString>> listed;
        const QString media = h.home() + QStringLiteral("/Videos");
        for (int i = 0; i < 205; ++i)
            listed.append(qMakePair(
                make_media(media, QStringLiteral("Clip %1").arg(i, 3, 10, QChar(u'0')), false),
                QString()));
        write_recent(user_file(), listed);

        h.window();
        QCOMPARE(h.gallery().count(), 0);
        const QString fresh = make_media(h.out_dir(), QStringLiteral("Fresh [abcDEF12345]"), false);
        h.default_attempt(
            QStringLiteral("echo '[download] %1 has already been downloaded'\nexit 0\n")
                .arg(fresh));
        h.form().set_link(QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345"));
        h.click("btn_download");
        QVERIFY(h.wait_idle());

        QCOMPARE(h.gallery().count(), 201);
        QCOMPARE(h.card<QLabel>(0, "title")->text(), QStringLiteral("Clip 199.mp4"));
        QCOMPARE(h.card<QLabel>(199, "title")->text(), QStringLiteral("Clip 000.mp4"));
        QCOMPARE(h.card<QLabel>(200, "title")->text(), QStringLiteral("Fresh [abcDEF12345].mp4"));
        QStringList expected{native(fresh)};  // as the window names a download's file
        for (int i = 0; i < 199; ++i) expected << listed[i].first;
        QTRY_COMPARE(saved_media(user_file()), expected);
    }

    // Written while cards are still coming back, the file keeps every one of them.
    void a_write_during_the_restore_keeps_every_card() {
        Harness h;
        QList<QPair<QString, QString>> listed;
        const QString media = h.home() + QStringLiteral("/Videos");
        for (int i = 0; i < 3; ++i)
            listed.append(
                qMakePair(make_media(media, QStringLiteral("Clip %1").arg(i), false), QString()));
        write_recent(user_file(), listed);
        h.window();
        QCOMPARE(h.gallery().count(), 0);
        h.start_again();  // leaves before the cards came: what waited is written as it was
        QStringList expected;
        for (const auto& entry : listed) expected << entry.first;
        QCOMPARE(saved_media(user_file()), expected);
        QTRY_COMPARE(h.gallery().count(), 3);
    }
};

QTEST_MAIN(SettingsStoreTest)
#include "settings_store_test.moc"
