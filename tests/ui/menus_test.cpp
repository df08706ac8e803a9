// The menu bar, its items and colours, the Preferences window and the cookies file chooser.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "harness.h"
#include "opening.h"

using namespace orbek;
using orbek::test::Harness;

namespace {

QColor pixel(const QImage& image, QPoint at) {
    return image.pixelColor(at);
}

bool has_pixel(const QImage& image, const QRect& rect, const QColor& colour) {
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y) == colour) return true;
    return false;
}

QStringList item_texts(const QWidget* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Background, the item under the pointer and its text, as drawn in each of the five menus.
void check_menu_colours(App& app, const Palette& pal) {
    const QColor bg(pal.menu_bg), active(pal.menu_abg), fg(pal.fg);

    QMenuBar* bar = app.menubar;
    bar->setActiveAction(app.menu_settings->menuAction());
    const QRect title = bar->actionGeometry(app.menu_settings->menuAction());
    QImage image = bar->grab().toImage();
    QCOMPARE(pixel(image, QPoint(bar->width() - 3, bar->height() / 2)), bg);
    QCOMPARE(pixel(image, title.topLeft() + QPoint(2, 2)), active);
    QVERIFY(has_pixel(image, title, fg));
    bar->setActiveAction(nullptr);

    for (QMenu* menu : {app.menu_file, app.menu_view, app.menu_settings, app.menu_help}) {
        menu->popup(QPoint(10, 10));
        QTRY_VERIFY(menu->isVisible());
        QAction* first = menu->actions().first();
        menu->setActiveAction(first);
        const QRect item = menu->actionGeometry(first);
        image = menu->grab().toImage();
        QCOMPARE(pixel(image, QPoint(menu->width() - 2, menu->height() - 2)), bg);
        QCOMPARE(pixel(image, QPoint(item.right() - 3, item.center().y())), active);
        QVERIFY2(has_pixel(image, item, fg), qPrintable(menu->title()));
        menu->hide();
    }
}

QStringList g_launched;
QString record_launch(const QStringList& argv) {
    g_launched = argv;
    return {};
}

template <class W>
W* prefs_child(App& app, const char* name) {
    return app._prefs_win ? app._prefs_win->findChild<W*>(QLatin1String(name)) : nullptr;
}

}  // namespace

class MenusTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void menu_bar_holds_four_menus_with_their_items() {
        Harness h;
        App& app = h.app();
        QCOMPARE(app.menuBar(), app.menubar);
        QCOMPARE(item_texts(app.menubar),
                 (QStringList{QStringLiteral("File"), QStringLiteral("View"),
                              QStringLiteral("Settings"), QStringLiteral("Help")}));
        struct Expected {
            QMenu* menu;
            const char* name;
            QStringList items;
        };
        const Expected menus[] = {
            {app.menu_file,
             "menu_file",
             {QStringLiteral("Open Output Folder"), QStringLiteral("-"), QStringLiteral("Exit")}},
            {app.menu_view, "menu_view", {QStringLiteral("Dark Theme")}},
            {app.menu_settings, "menu_settings", {QStringLiteral("Preferences…")}},
            {app.menu_help, "menu_help", {QStringLiteral("About")}},
        };
        for (const Expected& e : menus) {
            QCOMPARE(item_texts(e.menu), e.items);
            QVERIFY(!e.menu->isTearOffEnabled());
            QCOMPARE(app.findChild<QMenu*>(QLatin1String(e.name)), e.menu);
        }
        QVERIFY(app.dark_theme_item->isCheckable());
        QVERIFY(!app.dark_theme_item->isChecked());
    }

    void dark_theme_item_switches_the_look_and_the_menu_colours() {
        Harness h;
        App& app = h.app();
        app.show();
        QVERIFY(QTest::qWaitForWindowExposed(&app));
        check_menu_colours(app, light_palette());
        if (QTest::currentTestFailed()) return;

        app.dark_theme_item->trigger();
        QVERIFY(app.dark_mode.get());
        QVERIFY(app.dark_theme_item->isChecked());
        QCOMPARE(app.palette().color(QPalette::Window), QColor(dark_palette().bg));
        check_menu_colours(app, dark_palette());
        if (QTest::currentTestFailed()) return;

        app.dark_theme_item->trigger();
        QVERIFY(!app.dark_mode.get());
        QCOMPARE(app.palette().color(QPalette::Window), QColor(light_palette().bg));
        check_menu_colours(app, light_palette());
    }

    void open_output_folder_opens_the_output_folder() {
        Harness h;
        App& app = h.app();
        g_launched.clear();
        set_launch_hook(&record_launch);
        app.menu_file->actions().first()->trigger();
        set_launch_hook(nullptr);
        QCOMPARE(g_launched, open_command(h.out_dir()));
    }

    // Exit ends the event loop at once, leaving a running job and its tool alone.
    void exit_ends_the_event_loop_even_while_a_job_runs() {
        Harness h;
        h.default_attempt(QStringLiteral("sleep 30"));
        App& app = h.app();
        app.show();
        app.url = QStringLiteral("https://www.youtube.com/watch?v=abcdefghijk");
        app.on_list();
        QTRY_COMPARE(h.calls(), 1);

        QAction* exit = app.menu_file->actions().last();
        QTimer::singleShot(0, exit, &QAction::trigger);
        QTimer guard;  // ends a loop that Exit failed to end, so this test cannot hang
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(10000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(app._job_active);
        QVERIFY(app.btn_cancel->isEnabled());
    }

    void preferences_is_one_non_modal_fixed_window() {
        Harness h;
        App& app = h.app();
        app.show();
        app.menu_settings->actions().first()->trigger();
        QPointer<QDialog> first = app._prefs_win;
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QVERIFY(first->isWindow());
        QCOMPARE(first->parentWidget(), &app);
        QCOMPARE(first->windowTitle(), QStringLiteral("Preferences"));
        QVERIFY(!first->isModal());
        QCOMPARE(first->windowModality(), Qt::NonModal);
        QCOMPARE(first->minimumSize(), first->maximumSize());
        QCOMPARE(first->size(), first->minimumSize());

        app.menu_settings->actions().first()->trigger();
        QCOMPARE(app._prefs_win, first);
        QCOMPARE(app.findChildren<QDialog*>().size(), 1);

        // "Close" destroys the window; the next opening makes a new one.
        QTest::mouseClick(prefs_child<QPushButton>(app, "prefs_close"), Qt::LeftButton);
        QTRY_VERIFY(first.isNull());
        app.open_prefs();
        QVERIFY(app._prefs_win);
        QVERIFY(app._prefs_win->isVisible());

        // So does the window manager's close, even when reopened before the deletion ran.
        QPointer<QDialog> second = app._prefs_win;
        second->close();
        app.open_prefs();
        QVERIFY(app._prefs_win);
        QVERIFY(app._prefs_win != second);
        QTRY_VERIFY(second.isNull());
        QVERIFY(app._prefs_win && app._prefs_win->isVisible());
    }

    void preferences_changes_apply_at_once_and_reopening_shows_them() {
        Harness h;
        App& app = h.app();
        app.show();
        app.open_prefs();
        auto* strip = prefs_child<QCheckBox>(app, "prefs_strip_playlist");
        auto* ipv4 = prefs_child<QCheckBox>(app, "prefs_force_ipv4");
        auto* mp4 = prefs_child<QCheckBox>(app, "prefs_force_mp4");
        auto* cookies = prefs_child<QLineEdit>(app, "prefs_cookies_txt");
        QVERIFY(strip && ipv4 && mp4 && cookies);
        QVERIFY(strip->isChecked() && !ipv4->isChecked() && !mp4->isChecked());
        QCOMPARE(cookies->text(), QString());

        QTest::mouseClick(strip, Qt::LeftButton);
        QTest::mouseClick(ipv4, Qt::LeftButton);
        QTest::keyClicks(cookies, QStringLiteral("/tmp/c.txt"));
        QVERIFY(!app.strip_playlist.get());
        QVERIFY(app.force_ipv4.get());
        QCOMPARE(app.cookies_txt.get(), QStringLiteral("/tmp/c.txt"));
        app._prefs_win->close();
        QTRY_VERIFY(app._prefs_win.isNull());
        app.force_mp4 = true;  // changed while no window shows it
        app.open_prefs();
        QVERIFY(!prefs_child<QCheckBox>(app, "prefs_strip_playlist")->isChecked());
        QVERIFY(prefs_child<QCheckBox>(app, "prefs_force_ipv4")->isChecked());
        QVERIFY(prefs_child<QCheckBox>(app, "prefs_force_mp4")->isChecked());
        QCOMPARE(prefs_child<QLineEdit>(app, "prefs_cookies_txt")->text(),
                 QStringLiteral("/tmp/c.txt"));
    }

    void cookies_file_dialog_sets_the_path_only_when_a_file_is_chosen() {
        Harness h;
        App& app = h.app();
        app.show();
        app.open_prefs();
        auto* pick = prefs_child<QPushButton>(app, "prefs_pick");
        auto* entry = prefs_child<QLineEdit>(app, "prefs_cookies_txt");
        QVERIFY(pick && entry);

        QTest::mouseClick(pick, Qt::LeftButton);  // nothing queued: cancelled
        QCOMPARE(app.cookies_txt.get(), QString());
        QCOMPARE(entry->text(), QString());
        const auto& calls = dialogs::testing::file_dialog_calls();
        QCOMPARE(calls.size(), std::size_t(1));
        QCOMPARE(calls[0].title, QStringLiteral("Select cookies.txt"));
        QCOMPARE(calls[0].filters, QStringLiteral("Text (*.txt);;All (*.*)"));

        const QString chosen = h.home() + QStringLiteral("/cookies.txt");
        dialogs::testing::queue_file(chosen);
        QTest::mouseClick(pick, Qt::LeftButton);
        QCOMPARE(app.cookies_txt.get(), QDir::toNativeSeparators(chosen));
        QCOMPARE(entry->text(), QDir::toNativeSeparators(chosen));

        dialogs::testing::queue_file(QString());
        QTest::mouseClick(pick, Qt::LeftButton);
        QCOMPARE(app.cookies_txt.get(), QDir::toNativeSeparators(chosen));
    }

    void preferences_controls_are_named_and_laid_out() {
        Harness h;
        App& app = h.app();
        app.show();
        app.open_prefs();
        QDialog* win = app._prefs_win;
        QVERIFY(QTest::qWaitForWindowExposed(win));

        auto* strip = prefs_child<QCheckBox>(app, "prefs_strip_playlist");
        QCOMPARE(strip->accessibleName(), QStringLiteral("Strip playlist parameters (&list=…)"));
        QVERIFY(QKeySequence::mnemonic(strip->text()).isEmpty());  // the "&" is shown, not a key
        for (QWidget* control : win->findChildren<QWidget*>()) {
            // Labels and the lists' own inner parts are not controls of the window.
            if (control->parentWidget() != win || control->focusPolicy() == Qt::NoFocus) continue;
            QVERIFY2(!control->accessibleName().isEmpty(), control->metaObject()->className());
        }
        QCOMPARE(prefs_child<QLineEdit>(app, "prefs_cookies_txt")->accessibleName(),
                 QStringLiteral("cookies.txt (fallback)"));

        // Check buttons start 10 pixels in; "Close" is centred with 10 pixels below it.
        QCOMPARE(strip->geometry().left(), 10);
        auto* close = prefs_child<QPushButton>(app, "prefs_close");
        QVERIFY(qAbs(close->geometry().center().x() - win->width() / 2) <= 1);
        QCOMPARE(win->height() - close->geometry().bottom() - 1, 10);
        const QRect last_check = prefs_child<QCheckBox>(app, "prefs_force_mp4")->geometry();
        QVERIFY(close->geometry().top() - last_check.bottom() - 1 >= 18);
        auto* entry = prefs_child<QLineEdit>(app, "prefs_cookies_txt");
        QVERIFY(entry->width() >= entry->fontMetrics().horizontalAdvance(QString(48, u'0')));
    }
};

QTEST_MAIN(MenusTest)
#include "menus_test.moc"
