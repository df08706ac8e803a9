// Each edition's Preferences rows, the cookie choice they give the next job, the menus the theme
// colours, and the About text; built once per edition against its table (edition_table.h).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <algorithm>

#include "edition_table.h"

using namespace orbek;
using namespace orbek::test;

namespace {

using Table = EditionTable;

// The controls of the window's own below the edition's rows, by their row under those.
const PrefControl SHARED_CONTROLS[] = {
    {"cookies.txt (fallback):", {0, 0, 1}, "cookies.txt (fallback):"},
    {"prefs_cookies_txt", {0, 1, 1}, ""},
    {"prefs_pick", {0, 2, 1}, "Pick…"},
    {"prefs_strip_playlist", {1, 0, 3}, "Strip playlist parameters (&&list=…)"},
    {"prefs_force_ipv4", {2, 0, 3}, "Force IPv4"},
    {"prefs_force_mp4", {3, 0, 3}, "Force MP4 container (even for 4K)"},
    {"prefs_notifications", {4, 0, 3}, "Notify when a download ends in the background"},
    {"prefs_remember", {5, 0, 3}, "Remember settings and downloads"},
    {"prefs_remember_note",
     {6, 0, 3},
     "Turning it off deletes nothing; the file is then neither read nor written."},
    {"prefs_tools", {7, 0, 3}, "Tools"},
    {"prefs_yt_dlp", {8, 0, 3}, "yt-dlp — checking…"},
    {"prefs_ffmpeg", {9, 0, 3}, "ffmpeg — checking…"},
    {"prefs_deno", {10, 0, 3}, "deno — checking…"},
    {"prefs_update_yt_dlp", {11, 0, 1}, "Update yt-dlp…"},
    {"prefs_check_tool_releases",
     {12, 0, 3},
     "Look for newer releases of the tools at start (once a day)"},
    {"Language:", {13, 0, 1}, "Language:"},
    {"prefs_language", {13, 1, 1}, ""},
};

// The object names of the controls that Tab reaches, in the order it reaches them; with within,
// only those on that page.
QStringList tab_order(QDialog* win, QWidget* within = nullptr) {
    QStringList names;
    for (QWidget* w = win->nextInFocusChain(); w != win; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && (!within || within->isAncestorOf(w)))
            names << w->objectName();
    return names;
}

}  // namespace

class PrefsAbout : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // On the first page the edition's rows first, then the window's own, each control in its
    // cell; Tab goes through the page's tabs, that page in that order, the Downloads page, and
    // Close, which is under both pages.
    void preferences_rows() {
        Harness h;
        QDialog* win = open_prefs(h);
        QWidget* general = win->findChild<QWidget*>(QStringLiteral("prefs_general"));
        QVERIFY(general);
        auto* grid = qobject_cast<QGridLayout*>(general->layout());
        QVERIFY(grid);
        std::vector<PrefControl> controls = Table::cookie_controls();
        int cookie_rows = 0;
        for (const PrefControl& c : controls) cookie_rows = std::max(cookie_rows, c.cell.row + 1);
        for (PrefControl c : SHARED_CONTROLS) {
            c.cell.row += cookie_rows;
            controls.push_back(c);
        }
        QStringList tabbed;
        for (const PrefControl& c : controls) {
            QWidget* w = control(win, c.key);
            QVERIFY2(w, c.key);
            QVERIFY2(cell_of(grid, w) == c.cell, c.key);
            QCOMPARE(text_of(w), QString::fromUtf8(c.text));
            if (w->focusPolicy() & Qt::TabFocus) tabbed << w->objectName();
        }
        // The cookies file's row holds three controls, the language's two.
        QCOMPARE(grid->rowCount(), cookie_rows + int(std::size(SHARED_CONTROLS)) - 3);
        for (int column = 0; column < 3; ++column) QCOMPARE(grid->columnStretch(column), 1);
        // No list but the edition's own and the language.
        for (QComboBox* list : win->findChildren<QComboBox*>()) {
            bool listed = list->objectName() == QLatin1String("prefs_language");
            for (const PrefControl& c : Table::cookie_controls())
                listed = listed || list->objectName() == QLatin1String(c.key);
            QVERIFY2(listed, qPrintable(list->objectName()));
        }
        QCOMPARE(tab_order(win, general), tabbed);
        QVERIFY(tabbed.startsWith(QLatin1String(Table::USE_BOX)));
        QWidget* downloads = win->findChild<QWidget*>(QStringLiteral("prefs_downloads"));
        QVERIFY(downloads);
        const QStringList later = tab_order(win, downloads);
        QVERIFY(!later.isEmpty());
        const QStringList all = tab_order(win);
        // The first page's controls keep the first places (the window opens with the focus
        // where it had it before it had pages), then the tabs, the other page and Close.
        QCOMPARE(all.mid(0, tabbed.size()), tabbed);
        QCOMPARE(all.mid(tabbed.size(), 2),
                 QStringList({QStringLiteral("prefs_pages"), QStringLiteral("qt_tabwidget_tabbar")}));
        QCOMPARE(all.mid(all.size() - later.size() - 1),
                 QStringList() << later << QStringLiteral("prefs_close"));
    }

    // Each change in the open window shows in the very next List Formats run.
    void cookie_choice_reaches_the_next_job_at_once() {
        Harness h;
        h.window().show();
        h.form().set_link(QStringLiteral("https://www.youtube.com/watch?v=abcdefghijk"));
        QDialog* win = open_prefs(h);
        auto* use = win->findChild<QCheckBox*>(QLatin1String(Table::USE_BOX));
        auto* file = win->findChild<QLineEdit*>(QStringLiteral("prefs_cookies_txt"));
        QVERIFY(use && file);
        QTest::keyClicks(file, QStringLiteral("/tmp/c.txt"));

        QStringList args = list_formats(h, 1);
        QVERIFY(args.contains(QStringLiteral("--cookies-from-browser")));
        QCOMPARE(after(args, QStringLiteral("--cookies-from-browser")), QStringLiteral("firefox"));

        QTest::mouseClick(use, Qt::LeftButton);
        QVERIFY(!Table::uses_browser(Table::choice_of(Table::of(h))));
        args = list_formats(h, 2);
        QVERIFY(!args.contains(QStringLiteral("--cookies-from-browser")));
        QVERIFY(args.contains(QStringLiteral("--cookies")));
        QCOMPARE(after(args, QStringLiteral("--cookies")), native(QStringLiteral("/tmp/c.txt")));

        QTest::mouseClick(use, Qt::LeftButton);
        QVERIFY(Table::uses_browser(Table::choice_of(Table::of(h))));
        args = list_formats(h, 3);
        QVERIFY(!args.contains(QStringLiteral("--cookies")));
        QCOMPARE(after(args, QStringLiteral("--cookies-from-browser")), QStringLiteral("firefox"));
    }

    // A menu made before a change of theme and one made after it: NX gives both the menu colours
    // (context menus, for one); KS colours only the window's own menus, and these keep the
    // style's look.
    void menus_made_outside_the_window() {
        Harness h;
        QMenu before;
        before.ensurePolished();
        item(h, "item_dark_theme")->trigger();
        QMenu later;
        for (QMenu* menu : {&before, &later}) {
            QAction* item = menu->addAction(QStringLiteral("Copy"));
            menu->addAction(QStringLiteral("Paste"));
            menu->popup(QPoint(10, 10));
            QTRY_VERIFY(menu->isVisible());
            menu->setActiveAction(item);
            const QImage image = menu->grab().toImage();
            const QRect rect = menu->actionGeometry(item);
            const QColor active = image.pixelColor(rect.right() - 3, rect.center().y());
            if (Table::COLOURS_EVERY_MENU) {
                QCOMPARE(image.pixelColor(menu->width() - 2, menu->height() - 2),
                         QColor(dark_palette().menu_bg));
                QCOMPARE(active, QColor(dark_palette().menu_abg));
            } else {
                QVERIFY(active != QColor(dark_palette().menu_abg));
                QVERIFY(menu->styleSheet().isEmpty());
            }
            menu->hide();
        }
        if (!Table::COLOURS_EVERY_MENU) QVERIFY(qApp->styleSheet().isEmpty());
    }

    void about_box_text() {
        Harness h;
        auto* help = h.window().findChild<QMenu*>(QStringLiteral("menu_help"));
        QVERIFY(help);
        QCOMPARE(help->actions().first(), item(h, "item_about"));
        help->actions().first()->trigger();
        QCOMPARE(h.boxes().size(), std::size_t(1));
        const dialogs::ShownBox& box = h.boxes()[0];
        QCOMPARE(box.kind, dialogs::Kind::Information);
        QCOMPARE(box.title, QStringLiteral("About"));
        QCOMPARE(box.text, Table::about());
        QCOMPARE(box.text.split(u'\n').size(), Table::ABOUT_LINES);
    }
};

QTEST_MAIN(PrefsAbout)
#include "menus_prefs_about_test.moc"
