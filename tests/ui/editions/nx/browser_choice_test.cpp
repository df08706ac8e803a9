// Edition NX's own: the browser list in Preferences, the browser it gives the next job, and a
// browser the settings file names that the list does not have. The cookie setting's other
// cases, for both editions: ../common.
#include <QComboBox>
#include <QSettings>
#include <QTest>

#include "edition_table.h"

using namespace orbek;
using namespace orbek::test;

namespace {
const QStringList BROWSERS{QStringLiteral("firefox"), QStringLiteral("chrome"),
                           QStringLiteral("edge"), QStringLiteral("safari")};
}  // namespace

class BrowserChoiceTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Named for the screen reader by its caption, and wide enough for 16 characters.
    void browser_row() {
        Harness h;
        QDialog* win = open_prefs(h);
        auto* list = win->findChild<QComboBox*>(QStringLiteral("prefs_browser"));
        QVERIFY(list);
        QCOMPARE(list->accessibleName(), QStringLiteral("Browser"));
        QVERIFY(list->minimumSizeHint().width() >=
                list->fontMetrics().horizontalAdvance(QString(16, u'x')));
    }

    void browser_list_offers_four_values_and_takes_no_typing() {
        Harness h;
        h.window().show();
        QDialog* win = open_prefs(h);
        auto* list = win->findChild<QComboBox*>(QStringLiteral("prefs_browser"));
        QVERIFY(list);
        QStringList offered;
        for (int i = 0; i < list->count(); ++i) offered << list->itemText(i);
        QCOMPARE(offered, BROWSERS);
        QCOMPARE(list->currentText(), QStringLiteral("firefox"));
        QVERIFY(!list->isEditable());
        QVERIFY(!list->lineEdit());
        list->setFocus();
        QTest::keyClicks(list, QStringLiteral("opera"));
        NxEdition& nx = EditionTable::of(h);
        QVERIFY2(BROWSERS.contains(nx.browser().get()), qPrintable(nx.browser().get()));
        QCOMPARE(list->currentText(), nx.browser().get());
    }

    // Another browser in the open window shows in the very next List Formats run.
    void browser_reaches_the_next_job_at_once() {
        Harness h;
        h.window().show();
        h.form().set_link(QStringLiteral("https://www.youtube.com/watch?v=abcdefghijk"));
        QDialog* win = open_prefs(h);
        auto* list = win->findChild<QComboBox*>(QStringLiteral("prefs_browser"));
        QVERIFY(list);
        QStringList args = list_formats(h, 1);
        QCOMPARE(after(args, QStringLiteral("--cookies-from-browser")), QStringLiteral("firefox"));

        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(EditionTable::of(h).browser().get(), QStringLiteral("chrome"));
        args = list_formats(h, 2);
        QCOMPARE(after(args, QStringLiteral("--cookies-from-browser")), QStringLiteral("chrome"));
    }

    // A browser the list does not have gives the default and a line in the log; the rest of
    // the file still counts.
    void unknown_remembered_browser_gives_the_default() {
        Harness h;
        h.window().findChild<QAction*>(QStringLiteral("item_remember"))->trigger();
        EditionTable::of(h).use_browser() = false;
        EditionTable::of(h).browser() = QStringLiteral("edge");
        h.start_again();
        QCOMPARE(EditionTable::of(h).browser().get(), QStringLiteral("edge"));

        QSettings(h.settings_file(), QSettings::IniFormat)
            .setValue(QStringLiteral("settings/browser"), QStringLiteral("netscape"));
        h.start_again();
        QVERIFY(!EditionTable::of(h).use_browser().get());
        QCOMPARE(EditionTable::of(h).browser().get(), QStringLiteral("firefox"));
        QCOMPARE(h.log().lines().size(), 1);
        QVERIFY(h.log().lines().first().contains(QLatin1String("browser")));
    }
};

QTEST_MAIN(BrowserChoiceTest)
#include "browser_choice_test.moc"
