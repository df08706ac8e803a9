// Edition NX: the Preferences rows with the browser choice, the cookie arguments they give the
// next job, application-wide menu colours, and the About text.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "harness.h"
#include "nx_edition.h"
#include "window/preferences_dialog.h"

using namespace orbek;
using orbek::test::Harness;
using orbek::test::native;

namespace {

// Drives the main window through a Harness and compares what appears with fixed values: grid
// cells, texts, settings, command arguments, menu pixels and a message box. Each test builds its
// own Harness, so no choice made in one test reaches another. Small lookup helpers lead from
// object names to actions and widgets, and open_prefs hands the Preferences tests the dialog they
// work on. A choice made in that dialog is read back from the edition's settings or from the
// arguments of the next run, while the dialog stays open.
struct Cell {
    // The defaults double as "not found": row -1 equals no expected row, so a control missing from
    // the grid fails the comparison.
    int row = -1, column = -1, column_span = 0;
    bool operator==(const Cell&) const = default;
};

// Where a control sits in the Preferences grid; each cell holds its control in a layout of its own.
Cell cell_of(QGridLayout* grid, QWidget* widget) {
    // Only cells that hold a layout are searched, and indexOf looks at that layout's own widgets,
    // not at layouts nested deeper.
    for (int i = 0; i < grid->count(); ++i) {
        QLayout* cell = grid->itemAt(i)->layout();
        if (!cell || cell->indexOf(widget) < 0) continue;
        int row, column, row_span, column_span;
        grid->getItemPosition(i, &row, &column, &row_span, &column_span);
        return {row, column, column_span};
    }
    return {};
}

// A control by object name, or a label by its text.
QWidget* control(QDialog* win, const char* key) {
    // Object names win; label texts are tried only when no widget carries the key as its name.
    if (auto* w = win->findChild<QWidget*>(QLatin1String(key))) return w;
    for (auto* label : win->findChildren<QLabel*>())
        if (label->text() == QString::fromUtf8(key)) return label;
    return nullptr;
}

// Check boxes and push buttons both arrive here as QAbstractButton. Any other widget, such as the
// combo box or the line edit, gives a null string, which compares equal to the "" in the table of
// rows.
QString text_of(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    return {};
}

// The cast is to a reference, so an edition of another type throws std::bad_cast instead of giving
// a null pointer.
NxEdition& nx(Harness& h) {
    return dynamic_cast<NxEdition&>(h.edition());
}

// A missing action ends the whole test program, so callers use the result without a null check.
QAction* item(Harness& h, const char* name) {
    auto* found = h.window().findChild<QAction*>(QLatin1String(name));
    if (!found) qFatal("no item %s", name);
    return found;
}

// Settings › Preferences…, and the window it put on screen.
PreferencesDialog* open_prefs(Harness& h) {
    // The search below needs trigger() to return with the window still open; hidden Preferences
    // windows are passed over.
    item(h, "item_preferences")->trigger();
    for (auto* prefs : h.window().findChildren<PreferencesDialog*>())
        if (!prefs->isHidden()) return prefs;
    qFatal("no Preferences window on screen");
}

// List Formats for the link in the field; the arguments of call n, or none when the run does not
// end.
QStringList list_formats(Harness& h, int n) {
    // The click starts one run, so callers count n upwards with each call: 1, 2, 3.
    h.click("btn_list");
    return h.wait_idle() ? h.call_args(n) : QStringList();
}

}  // namespace

// Qt Test runs the private slots in the order of their declaration, so a new slot becomes a test
// without being registered.
class PrefsAboutNx : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void preferences_rows() {
        Harness h;
        QDialog* win = open_prefs(h);
        auto* grid = qobject_cast<QGridLayout*>(win->layout());
        QVERIFY(grid);
        struct Row {
            const char* key;
            Cell cell;
            const char* text;
        };
        // The key finds the control and also names the row when a check fails. A double && is how
        // a button text spells one visible ampersand, and text() returns it doubled, so the table
        // doubles it too.
        const Row rows[] = {
            {"prefs_use_browser", {0, 0, 3}, "Use browser cookies automatically"},
            {"Browser:", {1, 0, 1}, "Browser:"},
            {"prefs_browser", {1, 1, 1}, ""},
            {"cookies.txt (fallback):", {2, 0, 1}, "cookies.txt (fallback):"},
            {"prefs_cookies_txt", {2, 1, 1}, ""},
            {"prefs_pick", {2, 2, 1}, "Pick…"},
            {"prefs_strip_playlist", {3, 0, 3}, "Strip playlist parameters (&&list=…)"},
            {"prefs_force_ipv4", {4, 0, 3}, "Force IPv4"},
            {"prefs_force_mp4", {5, 0, 3}, "Force MP4 container (even for 4K)"},
            {"prefs_notifications", {6, 0, 3}, "Notify when a download ends in the background"},
            {"prefs_remember", {7, 0, 3}, "Remember settings and downloads"},
            {"prefs_remember_note",
             {8, 0, 3},
             "Turning it off deletes nothing; the file is then neither read nor written."},
            {"prefs_tools", {9, 0, 3}, "Tools"},
            {"prefs_yt_dlp", {10, 0, 3}, "yt-dlp — checking…"},
            {"prefs_ffmpeg", {11, 0, 3}, "ffmpeg — checking…"},
            {"prefs_update_yt_dlp", {12, 0, 1}, "Update yt-dlp…"},
            {"prefs_close", {13, 0, 3}, "Close"},
        };
        for (const Row& r : rows) {
            QWidget* w = control(win, r.key);
            QVERIFY2(w, r.key);
            QVERIFY2(cell_of(grid, w) == r.cell, r.key);
            QCOMPARE(text_of(w), QString::fromUtf8(r.text));
        }
        // Rows 0 to 13 are listed above; a further row in the dialog fails here even though no
        // entry looks for it.
        QCOMPARE(grid->rowCount(), 14);
        for (int column = 0; column < 3; ++column) QCOMPARE(grid->columnStretch(column), 1);
        auto* browser = control(win, "prefs_browser");
        QCOMPARE(browser->accessibleName(), QStringLiteral("Browser"));
        // The list must have room for 16 letters x in its own font, however far the layout
        // squeezes it.
        QVERIFY(qobject_cast<QComboBox*>(browser)->minimumSizeHint().width() >=
                browser->fontMetrics().horizontalAdvance(QString(16, u'x')));
    }

    void browser_list_offers_four_values_and_takes_no_typing() {
        Harness h;
        // The window is shown first because the test goes on to set focus and type into the
        // dialog.
        h.window().show();
        QDialog* win = open_prefs(h);
        auto* list = win->findChild<QComboBox*>(QStringLiteral("prefs_browser"));
        QVERIFY(list);
        const QStringList values{QStringLiteral("firefox"), QStringLiteral("chrome"),
                                 QStringLiteral("edge"), QStringLiteral("safari")};
        QStringList offered;
        for (int i = 0; i < list->count(); ++i) offered << list->itemText(i);
        // The lists compare in order, so the same four values in another order fail as well.
        QCOMPARE(offered, values);
        QCOMPARE(list->currentText(), QStringLiteral("firefox"));
        QVERIFY(!list->isEditable());
        QVERIFY(!list->lineEdit());
        list->setFocus();
        // Without a line edit, typed letters search the entries instead of forming a text. The
        // choice may therefore move, but only to another offered value, which is why the next
        // check accepts any of the four.
        QTest::keyClicks(list, QStringLiteral("opera"));
        QVERIFY2(values.contains(nx(h).browser().get()), qPrintable(nx(h).browser().get()));
        // What the list shows and what the setting holds must still agree after the typing.
        QCOMPARE(list->currentText(), nx(h).browser().get());
    }

    // Each change in the open window shows in the very next List Formats run.
    void cookie_choices_reach_the_next_job_at_once() {
        Harness h;
        h.window().show();
        h.form().set_link(QStringLiteral("https://www.youtube.com/watch?v=abcdefghijk"));
        QDialog* win = open_prefs(h);
        auto* use = win->findChild<QCheckBox*>(QStringLiteral("prefs_use_browser"));
        auto* list = win->findChild<QComboBox*>(QStringLiteral("prefs_browser"));
        auto* file = win->findChild<QLineEdit*>(QStringLiteral("prefs_cookies_txt"));
        QVERIFY(use && list && file);
        // The path is typed while the browser choice is still on; it matters only in the third
        // run, once the box is cleared.
        QTest::keyClicks(file, QStringLiteral("/tmp/c.txt"));

        QStringList args = list_formats(h, 1);
        // This check comes before the indexing: for an absent option indexOf gives -1, and the
        // next line would then compare args[0].
        QVERIFY(args.contains(QStringLiteral("--cookies-from-browser")));
        QCOMPARE(args[args.indexOf(QStringLiteral("--cookies-from-browser")) + 1],
                 QStringLiteral("firefox"));

        list->setFocus();
        // One step down the closed list goes from firefox to chrome, and the setting must change
        // at once, with no confirmation.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(nx(h).browser().get(), QStringLiteral("chrome"));
        args = list_formats(h, 2);
        QCOMPARE(args[args.indexOf(QStringLiteral("--cookies-from-browser")) + 1],
                 QStringLiteral("chrome"));

        QTest::mouseClick(use, Qt::LeftButton);
        QVERIFY(!nx(h).use_browser().get());
        args = list_formats(h, 3);
        // contains() matches whole arguments, so "--cookies-from-browser" would not pass for
        // "--cookies" in the check that follows.
        QVERIFY(!args.contains(QStringLiteral("--cookies-from-browser")));
        QVERIFY(args.contains(QStringLiteral("--cookies")));
        QCOMPARE(args[args.indexOf(QStringLiteral("--cookies")) + 1],
                 native(QStringLiteral("/tmp/c.txt")));
    }

    // Menus made after the theme ran take its colours as well (context menus, for one), and a
    // menu made before a change of theme follows it.
    void later_menus_take_the_menu_colours() {
        Harness h;
        QMenu before;
        // Polishing now gives this menu its style before the theme changes. Without it the menu
        // would first be styled when shown, and would test the same case as the later one.
        before.ensurePolished();
        item(h, "item_dark_theme")->trigger();
        QMenu later;
        for (QMenu* menu : {&before, &later}) {
            QAction* item = menu->addAction(QStringLiteral("Copy"));
            menu->addAction(QStringLiteral("Paste"));
            // popup() returns at once, where exec() would block until the menu closes.
            menu->popup(QPoint(10, 10));
            QTRY_VERIFY(menu->isVisible());
            menu->setActiveAction(item);
            const QImage image = menu->grab().toImage();
            const QRect rect = menu->actionGeometry(item);
            // With a width of 100 this reads column 98, one in from the last: plain background in
            // the corner, compared exactly.
            QCOMPARE(image.pixelColor(menu->width() - 2, menu->height() - 2),
                     QColor(dark_palette().menu_bg));
            // Near the right end of the active row, clear of the word "Copy", so the pixel shows
            // the highlight and not a letter.
            QCOMPARE(image.pixelColor(rect.right() - 3, rect.center().y()),
                     QColor(dark_palette().menu_abg));
            menu->hide();
        }
    }

    void about_box_text() {
        Harness h;
        auto* help = h.window().findChild<QMenu*>(QStringLiteral("menu_help"));
        QVERIFY(help);
        // Compares pointers: the first entry of the menu must be the named action itself, not one
        // with the same text.
        QCOMPARE(help->actions().first(), item(h, "item_about"));
        help->actions().first()->trigger();
        QCOMPARE(h.boxes().size(), std::size_t(1));
        const dialogs::ShownBox& box = h.boxes()[0];
        QCOMPARE(box.kind, dialogs::Kind::Information);
        QCOMPARE(box.title, QStringLiteral("About"));
        QCOMPARE(
            box.text,
            QStringLiteral("ORBEK NX v1.74\n\nHigh-quality YouTube downloader UI for yt-dlp.\n"
                           "Dark gray theme (menus too), auto-hide scroll, zebra/selection rows, "
                           "Paste buttons.\n"
                           "Note: OS title bar color is controlled by Windows/macOS, not Tk.\n"
                           "Use only with content you have rights to."));
        // The empty line after the title counts, so five line breaks give six parts.
        QCOMPARE(box.text.split(u'\n').size(), 6);
    }
};

// The .moc file is included below because the Q_OBJECT class is declared in this .cpp and not in a
// header.
QTEST_MAIN(PrefsAboutNx)
#include "menus_prefs_about_test.moc"
