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
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/opening.h"
#include "harness.h"
#include "window/preferences_dialog.h"

using namespace orbek;
using orbek::test::Harness;

namespace {

// The points passed in come from widget geometry, so they match image pixels only where one
// logical pixel is one image pixel. A point outside the image gives an invalid colour, which
// equals none of the expected ones.
QColor pixel(const QImage& image, QPoint at) {
    return image.pixelColor(at);
}

// Looks for an exact match, so smoothed glyph edges do not count and at least one pixel must carry
// the full colour. QRect's right() and bottom() are the last pixels inside it, hence the inclusive
// loops; an empty rect finds nothing.
bool has_pixel(const QImage& image, const QRect& rect, const QColor& colour) {
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y) == colour) return true;
    return false;
}

// Takes any QWidget, since the menu bar and the menus both keep their entries in
// QWidget::actions(). A separator becomes "-", so one list comparison checks texts, order and
// dividers together.
QStringList item_texts(const QWidget* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Searches the whole tree below the parent by object name. A missing object ends the test program
// with its name in the message, so callers may use the result without a null check.
template <class W = QWidget>
W* find(QObject* parent, const char* name) {
    auto* found = parent->findChild<W*>(QLatin1String(name));
    if (!found) qFatal("no %s", name);
    return found;
}

QMenu* menu(Harness& h, const char* name) {
    return find<QMenu>(&h.window(), name);
}

QAction* item(Harness& h, const char* name) {
    return find<QAction>(&h.window(), name);
}

// Background, the item under the pointer and its text, as drawn in each of the five menus.
void check_menu_colours(Harness& h, const Palette& pal) {
    const QColor bg(pal.menu_bg), active(pal.menu_abg), fg(pal.fg);

    // Making a title the active action draws it highlighted without moving a real pointer. It is
    // cleared again once the picture is checked, so the bar is back at rest before the menus are
    // popped up one by one.
    auto* bar = find<QMenuBar>(&h.window(), "menubar");
    QMenu* settings = menu(h, "menu_settings");
    bar->setActiveAction(settings->menuAction());
    const QRect title = bar->actionGeometry(settings->menuAction());
    QImage image = bar->grab().toImage();
    // Three pixels from the right end lies past the last title, so bare background shows there.
    // The next sample, two pixels inside the title's corner, hits the highlight and not the
    // letters.
    QCOMPARE(pixel(image, QPoint(bar->width() - 3, bar->height() / 2)), bg);
    QCOMPARE(pixel(image, title.topLeft() + QPoint(2, 2)), active);
    QVERIFY(has_pixel(image, title, fg));
    bar->setActiveAction(nullptr);

    for (const char* name : {"menu_file", "menu_view", "menu_settings", "menu_help"}) {
        QMenu* m = menu(h, name);
        m->popup(QPoint(10, 10));
        // popup() returns without waiting for a choice, so the test can go on to set the active
        // item and grab the menu while it is open.
        QTRY_VERIFY(m->isVisible());
        QAction* first = m->actions().first();
        m->setActiveAction(first);
        const QRect item = m->actionGeometry(first);
        image = m->grab().toImage();
        QCOMPARE(pixel(image, QPoint(m->width() - 2, m->height() - 2)), bg);
        // Sampled near the item's right end, clear of its text; the text colour is then searched
        // for across the whole item, because the place of the glyphs depends on the font.
        QCOMPARE(pixel(image, QPoint(item.right() - 3, item.center().y())), active);
        QVERIFY2(has_pixel(image, item, fg), qPrintable(m->title()));
        m->hide();
    }
}

// Filled by record_launch, a plain function that has no captures to write to. Each launch replaces
// the last, and the list outlives a test, so a test must clear it before use.
QStringList g_launched;
QString record_launch(const QStringList& argv) {
    g_launched = argv;
    return {};
}

// The Preferences window on screen now, if any. A closed one lingers hidden until its deletion
// runs.
PreferencesDialog* shown_prefs(Harness& h) {
    // Goes through all matches instead of taking the first, because a closed window awaiting
    // deletion is still a child of the main window. Two visible ones break the one-window rule and
    // end the program.
    PreferencesDialog* shown = nullptr;
    for (auto* prefs : h.window().findChildren<PreferencesDialog*>()) {
        if (prefs->isHidden()) continue;
        if (shown) qFatal("two Preferences windows on screen");
        shown = prefs;
    }
    return shown;
}

void open_prefs(Harness& h) {
    item(h, "item_preferences")->trigger();
}

// Unlike find(), gives null when no Preferences window is shown or it has no such child. The
// pointer dies with that window, so it must be fetched again after closing and reopening.
template <class W>
W* prefs_child(Harness& h, const char* name) {
    PreferencesDialog* prefs = shown_prefs(h);
    return prefs ? prefs->findChild<W*>(QLatin1String(name)) : nullptr;
}

}  // namespace

// Each test builds its own Harness and drives the real window through named actions and widgets,
// then compares settings, widgets or pixels. What lies outside the Harness, such as the launch
// hook and g_launched, is shared between tests and has to be reset by the test that uses it.
class MenusTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void menu_bar_holds_four_menus_with_their_items() {
        Harness h;
        MainWindow& w = h.window();
        QCOMPARE(w.menuBar(), find<QMenuBar>(&w, "menubar"));
        // A failed QCOMPARE returns from the test, so past this point there are exactly four
        // titles and the loop below can index them from 0 to 3.
        QCOMPARE(item_texts(w.menuBar()),
                 (QStringList{QStringLiteral("File"), QStringLiteral("View"),
                              QStringLiteral("Settings"), QStringLiteral("Help")}));
        struct Expected {
            const char* name;
            QStringList items;
        };
        const Expected menus[] = {
            {"menu_file",
             {QStringLiteral("Open Output Folder"), QStringLiteral("Clear Queue"),
              QStringLiteral("-"), QStringLiteral("Exit")}},
            {"menu_view", {QStringLiteral("Dark Theme")}},
            {"menu_settings",
             {QStringLiteral("Preferences…"), QStringLiteral("Update yt-dlp…"),
              QStringLiteral("Tools…"), QStringLiteral("-"),
              QStringLiteral("Remember Settings and Downloads")}},
            {"menu_help", {QStringLiteral("About")}},
        };
        const QList<QAction*> titles = w.menuBar()->actions();
        for (int i = 0; i < 4; ++i) {
            QMenu* m = menu(h, menus[i].name);
            // Ties the title at this position to the menu found by name; equal texts alone would
            // not show that the title opens that menu.
            QCOMPARE(titles[i], m->menuAction());
            QCOMPARE(item_texts(m), menus[i].items);
            QVERIFY(!m->isTearOffEnabled());
        }
        QAction* dark = item(h, "item_dark_theme");
        QCOMPARE(menu(h, "menu_view")->actions().first(), dark);
        QVERIFY(dark->isCheckable());
        QVERIFY(!dark->isChecked());
        QAction* remember = item(h, "item_remember");
        QVERIFY(remember->isCheckable());
        QVERIFY(!remember->isChecked());
    }

    // Goes from light to dark and back, so that colours left over from either look would show up
    // in the pixel checks.
    void dark_theme_item_switches_the_look_and_the_menu_colours() {
        Harness h;
        MainWindow& w = h.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        check_menu_colours(h, light_palette());
        // A failed check inside check_menu_colours returns only from that helper, so the test has
        // to ask for the failure and stop by itself.
        if (QTest::currentTestFailed()) return;

        QAction* dark = item(h, "item_dark_theme");
        dark->trigger();
        QVERIFY(h.settings().dark_mode().get());
        QVERIFY(dark->isChecked());
        QCOMPARE(w.palette().color(QPalette::Window), QColor(dark_palette().bg));
        check_menu_colours(h, dark_palette());
        if (QTest::currentTestFailed()) return;

        dark->trigger();
        QVERIFY(!h.settings().dark_mode().get());
        QCOMPARE(w.palette().color(QPalette::Window), QColor(light_palette().bg));
        check_menu_colours(h, light_palette());
    }

    void open_output_folder_opens_the_output_folder() {
        Harness h;
        h.window();
        g_launched.clear();
        // The hook is taken out again before the comparison, because a failing QCOMPARE returns at
        // once and would leave it in place for later tests. trigger() runs the action before it
        // returns, so the launch is already recorded by then.
        set_launch_hook(&record_launch);
        menu(h, "menu_file")->actions().first()->trigger();
        set_launch_hook(nullptr);
        QCOMPARE(g_launched, orbek::test::opened(h.out_dir()));
    }

    // Exit ends the event loop at once, leaving a running job and its tool alone.
    void exit_ends_the_event_loop_even_while_a_job_runs() {
        Harness h;
        h.default_attempt(QStringLiteral("sleep 30"));
        h.window().show();
        h.form().set_link(QStringLiteral("https://www.youtube.com/watch?v=abcdefghijk"));
        h.click("btn_list");
        // Waits until the fake tool has really been called, so that Exit meets a live process and
        // not just a job about to start.
        QTRY_COMPARE(h.calls(), 1);

        QAction* exit = menu(h, "menu_file")->actions().last();
        QCOMPARE(exit, item(h, "item_exit"));
        // Queued with a zero timer so that it fires inside exec(); asking a loop to end before it
        // has started would have no effect.
        QTimer::singleShot(0, exit, &QAction::trigger);
        QTimer guard;  // ends a loop that Exit failed to end, so this test cannot hang
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(10000);
        // The two ways out differ by code: Exit gives 0, while the guard gives 99 after ten
        // seconds and fails this comparison.
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(h.jobs().state(), JobController::State::Running);
        QVERIFY(h.jobs().tool_running());
        QVERIFY(h.button("btn_cancel")->isEnabled());
    }

    void preferences_is_one_non_modal_fixed_window() {
        Harness h;
        MainWindow& w = h.window();
        w.show();
        QAction* preferences = menu(h, "menu_settings")->actions().first();
        QCOMPARE(preferences, item(h, "item_preferences"));
        preferences->trigger();
        // A QPointer turns null when its object is destroyed, which is how the test later tells a
        // deleted window from a hidden one.
        QPointer<QDialog> first = shown_prefs(h);
        QVERIFY(first);
        QCOMPARE(first->objectName(), QStringLiteral("prefs_win"));
        QVERIFY(first->isVisible());
        QVERIFY(first->isWindow());
        QCOMPARE(first->parentWidget(), &w);
        QCOMPARE(first->windowTitle(), QStringLiteral("Preferences"));
        QVERIFY(!first->isModal());
        QCOMPARE(first->windowModality(), Qt::NonModal);
        // Equal minimum and maximum sizes are what make the window fixed: the user cannot resize
        // it.
        QCOMPARE(first->minimumSize(), first->maximumSize());
        QCOMPARE(first->size(), first->minimumSize());

        preferences->trigger();
        QCOMPARE(shown_prefs(h), first.data());
        // Counts hidden dialogs too, so the second trigger cannot have made another window and
        // merely kept it out of sight.
        QCOMPARE(w.findChildren<QDialog*>().size(), 1);

        // "Close" destroys the window; the next opening makes a new one.
        QTest::mouseClick(prefs_child<QPushButton>(h, "prefs_close"), Qt::LeftButton);
        // Deletion waits for the event loop, which QTRY_VERIFY keeps running while it polls.
        QTRY_VERIFY(first.isNull());
        QVERIFY(!shown_prefs(h));
        preferences->trigger();
        QVERIFY(shown_prefs(h));
        QVERIFY(shown_prefs(h)->isVisible());

        // So does the window manager's close, even when reopened before the deletion ran.
        QPointer<QDialog> second = shown_prefs(h);
        // No events are processed between close() and the next trigger, so the old window still
        // exists, hidden, when the new one is asked for. The action must not bring the dying one
        // back, since its pending deletion would then take the shown window away.
        second->close();
        preferences->trigger();
        QVERIFY(shown_prefs(h));
        QVERIFY(shown_prefs(h) != second);
        QTRY_VERIFY(second.isNull());
        QVERIFY(shown_prefs(h) && shown_prefs(h)->isVisible());
        QCOMPARE(w.findChildren<QDialog*>().size(), 1);
    }

    void preferences_changes_apply_at_once_and_reopening_shows_them() {
        Harness h;
        h.window().show();
        open_prefs(h);
        auto* strip = prefs_child<QCheckBox>(h, "prefs_strip_playlist");
        auto* ipv4 = prefs_child<QCheckBox>(h, "prefs_force_ipv4");
        auto* mp4 = prefs_child<QCheckBox>(h, "prefs_force_mp4");
        auto* notify = prefs_child<QCheckBox>(h, "prefs_notifications");
        auto* cookies = prefs_child<QLineEdit>(h, "prefs_cookies_txt");
        QVERIFY(strip && ipv4 && mp4 && notify && cookies);
        // These are the starting values: strip and notifications on, the two force options off.
        // The clicks below are toggles, so the results expected after them depend on this.
        QVERIFY(strip->isChecked() && !ipv4->isChecked() && !mp4->isChecked());
        QVERIFY(notify->isChecked());
        QCOMPARE(cookies->text(), QString());

        QTest::mouseClick(strip, Qt::LeftButton);
        QTest::mouseClick(ipv4, Qt::LeftButton);
        QTest::mouseClick(notify, Qt::LeftButton);
        QTest::keyClicks(cookies, QStringLiteral("/tmp/c.txt"));
        Settings& settings = h.settings();
        // Read while the window is still open, which shows that each change reaches the settings
        // without waiting for "Close".
        QVERIFY(!settings.strip_playlist().get());
        QVERIFY(settings.force_ipv4().get());
        QVERIFY(!settings.notifications().get());
        QCOMPARE(settings.cookies_txt().get(), QStringLiteral("/tmp/c.txt"));
        QPointer<QDialog> closed = shown_prefs(h);
        closed->close();
        QTRY_VERIFY(closed.isNull());
        // Neither window's check box was clicked for this one, so a ticked box after reopening
        // proves that the new window reads the settings and does not repeat what the last one
        // showed.
        settings.force_mp4() = true;  // changed while no window shows it
        open_prefs(h);
        QVERIFY(!prefs_child<QCheckBox>(h, "prefs_strip_playlist")->isChecked());
        QVERIFY(prefs_child<QCheckBox>(h, "prefs_force_ipv4")->isChecked());
        QVERIFY(prefs_child<QCheckBox>(h, "prefs_force_mp4")->isChecked());
        QVERIFY(!prefs_child<QCheckBox>(h, "prefs_notifications")->isChecked());
        QCOMPARE(prefs_child<QLineEdit>(h, "prefs_cookies_txt")->text(),
                 QStringLiteral("/tmp/c.txt"));
    }

    void cookies_file_dialog_sets_the_path_only_when_a_file_is_chosen() {
        Harness h;
        h.window().show();
        open_prefs(h);
        auto* pick = prefs_child<QPushButton>(h, "prefs_pick");
        auto* entry = prefs_child<QLineEdit>(h, "prefs_cookies_txt");
        QVERIFY(pick && entry);
        Settings& settings = h.settings();

        QTest::mouseClick(pick, Qt::LeftButton);  // nothing queued: cancelled
        QCOMPARE(settings.cookies_txt().get(), QString());
        QCOMPARE(entry->text(), QString());
        // A reference to the record of file dialogs asked for. The size of 1 shows that the
        // cancelled click did open the chooser, so the unchanged path is not just the result of a
        // dead button.
        const auto& calls = dialogs::testing::file_dialog_calls();
        QCOMPARE(calls.size(), std::size_t(1));
        QCOMPARE(calls[0].title, QStringLiteral("Select cookies.txt"));
        QCOMPARE(calls[0].filters, QStringLiteral("Text (*.txt);;All (*.*)"));

        const QString chosen = h.home() + QStringLiteral("/cookies.txt");
        dialogs::testing::queue_file(chosen);
        QTest::mouseClick(pick, Qt::LeftButton);
        // The path is stored with the platform's separators: on Windows C:/a/cookies.txt becomes
        // C:\a\cookies.txt, while elsewhere it stays as it is.
        QCOMPARE(settings.cookies_txt().get(), QDir::toNativeSeparators(chosen));
        QCOMPARE(entry->text(), QDir::toNativeSeparators(chosen));

        // An empty choice counts as cancelling. Unlike in the first click, a path is now set, so
        // this checks that cancelling keeps it and does not clear it.
        dialogs::testing::queue_file(QString());
        QTest::mouseClick(pick, Qt::LeftButton);
        QCOMPARE(settings.cookies_txt().get(), QDir::toNativeSeparators(chosen));
    }

    void preferences_controls_are_named_and_laid_out() {
        Harness h;
        h.window().show();
        open_prefs(h);
        QDialog* win = shown_prefs(h);
        QVERIFY(win);
        // Positions and sizes are measured below, so the window must be on screen with its layout
        // done first.
        QVERIFY(QTest::qWaitForWindowExposed(win));

        auto* strip = prefs_child<QCheckBox>(h, "prefs_strip_playlist");
        QCOMPARE(strip->accessibleName(), QStringLiteral("Strip playlist parameters (&list=…)"));
        // In a check box's text a single "&" marks the next letter as a shortcut, so "&list" would
        // give Alt+L and hide the sign. The accessible name above carries the plain text with its
        // one "&".
        QVERIFY(QKeySequence::mnemonic(strip->text()).isEmpty());  // the "&" is shown, not a key
        // The first page's controls (the Downloads page has its own test).
        QWidget* general = win->findChild<QWidget*>(QStringLiteral("prefs_general"));
        QVERIFY(general);
        // Only direct children of the window or of its first page that can take the focus are
        // checked. Each needs an accessible name, and a failure reports the control's class.
        for (QWidget* control : win->findChildren<QWidget*>()) {
            // Labels and the lists' own inner parts are not controls of the window.
            if ((control->parentWidget() != win && control->parentWidget() != general) ||
                control->focusPolicy() == Qt::NoFocus)
                continue;
            QVERIFY2(!control->accessibleName().isEmpty(), control->metaObject()->className());
        }
        QCOMPARE(prefs_child<QLineEdit>(h, "prefs_cookies_txt")->accessibleName(),
                 QStringLiteral("cookies.txt (fallback)"));

        // Check buttons start 10 pixels in; "Close" is centred with 10 pixels below it.
        QCOMPARE(strip->geometry().left(), 10);
        auto* close = prefs_child<QPushButton>(h, "prefs_close");
        // One pixel of slack covers integer rounding: a button 100 wide at x = 50 in a window 200
        // wide has its centre at (50 + 149) / 2 = 99, against 200 / 2 = 100.
        QVERIFY(qAbs(close->geometry().center().x() - win->width() / 2) <= 1);
        // bottom() is the last row inside the button, hence the extra 1: in a window 300 high, a
        // button whose last row is 289 leaves 300 - 289 - 1 = 10 rows free.
        QCOMPARE(win->height() - close->geometry().bottom() - 1, 10);
        const QRect last_check = prefs_child<QCheckBox>(h, "prefs_notifications")->geometry();
        QVERIFY(close->geometry().top() - last_check.bottom() - 1 >= 18);
        auto* entry = prefs_child<QLineEdit>(h, "prefs_cookies_txt");
        // Measured in the entry's own font, so the room for 48 digits is required whatever font
        // the platform picks.
        QVERIFY(entry->width() >= entry->fontMetrics().horizontalAdvance(QString(48, u'0')));
    }
};

// Supplies main() with the application object that widgets need, then runs the private slots as
// tests.
QTEST_MAIN(MenusTest)
#include "menus_test.moc"
