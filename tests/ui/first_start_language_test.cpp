// A first start on a German system: the window stays English and the hint says once, in German,
// where to switch; a language already chosen says nothing; System follows the system.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTest>

#include "harness.h"
#include "settings/languages.h"
#include "window/main_window.h"
#include "window/translators.h"

using namespace orbek;
using orbek::test::Harness;

namespace {

const QString NOTE =
    QStringLiteral("Dieses Programm gibt es auch auf Deutsch: Settings › Preferences… › Language");

QString hint(Harness& h) {
    return h.window().findChild<QLabel*>(QStringLiteral("hint_label"))->text();
}

QString file_menu(Harness& h) {
    return h.window().findChild<QMenu*>(QStringLiteral("menu_file"))->title();
}

// A settings file that says to remember, with the language given (none: no such line).
void write_settings(const QString& path, const QString& language) {
    QDir().mkpath(QFileInfo(path).path());
    QSettings file(path, QSettings::IniFormat);
    file.setValue(QStringLiteral("remember"), true);
    if (!language.isEmpty()) file.setValue(QStringLiteral("settings/language"), language);
    file.sync();
}

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace

class FirstStartLanguage : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Windows takes its language from the system, not from the variables main() sets.
    void initTestCase() {
        if (system_language() != QLatin1String("de"))
            QSKIP("the system's language is not German here");
    }
    void cleanup() {
        use_language({});
        settle();
    }

    // No settings file, or one without a language: English, and the note before whatever the
    // tool check says; the first job takes it away.
    void first_start_says_where_to_switch() {
        for (const bool with_file : {false, true}) {
            Harness h;
            if (with_file) write_settings(h.settings_file(), {});
            h.window().show();
            settle();
            QCOMPARE(file_menu(h), QStringLiteral("File"));
            QCOMPARE(hint(h), NOTE);
            QVERIFY(h.check_tools());
            QVERIFY2(hint(h).startsWith(NOTE), qPrintable(hint(h)));
            h.form().set_link(QStringLiteral("https://www.youtube.com/watch?v=abcdefghijk"));
            h.click("btn_list");
            QVERIFY(h.wait_idle());
            QVERIFY2(!hint(h).contains(NOTE), qPrintable(hint(h)));
        }
    }

    // Switching, the note has done its work: it goes.
    void switching_ends_the_note() {
        Harness h;
        h.window().show();
        settle();
        QCOMPARE(hint(h), NOTE);
        h.settings().language() = QStringLiteral("de");
        settle();
        QCOMPARE(file_menu(h), QStringLiteral("Datei"));
        QVERIFY2(!hint(h).contains(NOTE), qPrintable(hint(h)));
    }

    // A language in the file: English chosen says nothing more; System speaks German.
    void a_chosen_language_says_nothing() {
        struct Case {
            const char* chosen;
            const char* file_menu;
        };
        for (const Case& c : {Case{"en", "File"}, Case{"system", "Datei"}, Case{"de", "Datei"}}) {
            Harness h;
            write_settings(h.settings_file(), QString::fromUtf8(c.chosen));
            h.window().show();
            settle();
            QCOMPARE(file_menu(h), QString::fromUtf8(c.file_menu));
            QVERIFY2(!hint(h).contains(NOTE), c.chosen);
            use_language({});
        }
    }
};

int main(int argc, char** argv) {
    // The system's language as a German desktop gives it.
    qputenv("LANGUAGE", "de");
    qputenv("LC_ALL", "de_DE.UTF-8");
    QApplication app(argc, argv);
    FirstStartLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "first_start_language_test.moc"
