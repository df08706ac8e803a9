// Edition KS: the Preferences rows with the Firefox switch, the cookie arguments they give the
// next job, menu colours kept to the window's own menus, and the About text.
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
#include "ks_edition.h"
#include "window/preferences_dialog.h"

using namespace orbek;
using orbek::test::Harness;
using orbek::test::native;

namespace {

// Works the Preferences window, the menus and the About box through their menu items and compares
// what they show with fixed values. open_prefs() gives the dialog, control() finds a widget in it,
// and cell_of() and text_of() turn that widget into a Cell and a text for the table of rows.
// list_formats() runs a job and returns its arguments, so a change in the dialog, still open, can
// be followed into the next run.
struct Cell {
    int row = -1, column = -1, column_span = 0;
    bool operator==(const Cell&) const = default;
};

// Where a control sits in the Preferences grid; each cell holds its control in a layout of its own.
Cell cell_of(QGridLayout* grid, QWidget* widget) {
    for (int i = 0; i < grid->count(); ++i) {
        // layout() is null for a grid item that holds a widget or a spacer directly; such items
        // are passed over, as are layouts where indexOf() gives -1.
        QLayout* cell = grid->itemAt(i)->layout();
        if (!cell || cell->indexOf(widget) < 0) continue;
        int row, column, row_span, column_span;
        grid->getItemPosition(i, &row, &column, &row_span, &column_span);
        return {row, column, column_span};
    }
    // The default Cell, -1, -1 with span 0, equals no row of the table, so a control outside the
    // grid fails the comparison.
    return {};
}

// A control by object name, or a label by its text.
QWidget* control(QDialog* win, const char* key) {
    // Object names go first; a key that is a caption, such as "cookies.txt (fallback):", is then
    // looked for among the label texts.
    if (auto* w = win->findChild<QWidget*>(QLatin1String(key))) return w;
    for (auto* label : win->findChildren<QLabel*>())
        if (label->text() == QString::fromUtf8(key)) return label;
    return nullptr;
}

// Check boxes and push buttons both answer as QAbstractButton. Any other widget, such as the line
// edit prefs_cookies_txt, gives an empty string, and its row in the table expects just that.
QString text_of(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    return {};
}

QAction* item(Harness& h, const char* name) {
    auto* found = h.window().findChild<QAction*>(QLatin1String(name));
    // qFatal ends the whole test program, so callers use the result without a null check.
    if (!found) qFatal("no item %s", name);
    return found;
}

// Settings › Preferences…, and the window it put on screen.
PreferencesDialog* open_prefs(Harness& h) {
    item(h, "item_preferences")->trigger();
    // trigger() has to return while the dialog is still open, or nothing could be done with it
    // here. Hidden dialogs are skipped because one closed earlier may still be a child of the
    // window.
    for (auto* prefs : h.window().findChildren<PreferencesDialog*>())
        if (!prefs->isHidden()) return prefs;
    qFatal("no Preferences window on screen");
}

// List Formats for the link in the field; the arguments of call n, or none when the run does not
// end.
QStringList list_formats(Harness& h, int n) {
    h.click("btn_list");
    // n counts the calls from 1 over the life of the Harness, so a second run in the same test
    // asks for call 2.
    return h.wait_idle() ? h.call_args(n) : QStringList();
}

}  // namespace

class PrefsAboutKs : public QObject {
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
        // Each row holds the key, the cell as row, column and column span, and the raw text. "&&"
        // is how a button's text writes one visible ampersand, and text() returns both. The two
        // tool rows are read before any check has reported, as the test runs no event loop once
        // the dialog is open.
        const Row rows[] = {
            {"prefs_use_firefox", {0, 0, 3}, "Use Firefox cookies automatically"},
            {"cookies.txt (fallback):", {1, 0, 1}, "cookies.txt (fallback):"},
            {"prefs_cookies_txt", {1, 1, 1}, ""},
            {"prefs_pick", {1, 2, 1}, "Pick…"},
            {"prefs_strip_playlist", {2, 0, 3}, "Strip playlist parameters (&&list=…)"},
            {"prefs_force_ipv4", {3, 0, 3}, "Force IPv4"},
            {"prefs_force_mp4", {4, 0, 3}, "Force MP4 container (even for 4K)"},
            {"prefs_notifications", {5, 0, 3}, "Notify when a download ends in the background"},
            {"prefs_remember", {6, 0, 3}, "Remember settings and downloads"},
            {"prefs_remember_note",
             {7, 0, 3},
             "Turning it off deletes nothing; the file is then neither read nor written."},
            {"prefs_tools", {8, 0, 3}, "Tools"},
            {"prefs_yt_dlp", {9, 0, 3}, "yt-dlp — checking…"},
            {"prefs_ffmpeg", {10, 0, 3}, "ffmpeg — checking…"},
            {"prefs_update_yt_dlp", {11, 0, 1}, "Update yt-dlp…"},
            {"prefs_close", {12, 0, 3}, "Close"},
        };
        for (const Row& r : rows) {
            QWidget* w = control(win, r.key);
            // The key is the failure message, since the line number is the same for every row of
            // the loop.
            QVERIFY2(w, r.key);
            QVERIFY2(cell_of(grid, w) == r.cell, r.key);
            QCOMPARE(text_of(w), QString::fromUtf8(r.text));
        }
        // Rows 0 to 12 make 13; a control added below the table's last row would change this
        // count.
        QCOMPARE(grid->rowCount(), 13);
        QVERIFY(!win->findChild<QComboBox*>());
        for (int column = 0; column < 3; ++column) QCOMPARE(grid->columnStretch(column), 1);
    }

    // Each change in the open window shows in the very next List Formats run.
    void cookie_choices_reach_the_next_job_at_once() {
        Harness h;
        h.window().show();
        h.form().set_link(QStringLiteral("https://www.youtube.com/watch?v=abcdefghijk"));
        QDialog* win = open_prefs(h);
        auto* use = win->findChild<QCheckBox*>(QStringLiteral("prefs_use_firefox"));
        auto* file = win->findChild<QLineEdit*>(QStringLiteral("prefs_cookies_txt"));
        QVERIFY(use && file);
        // The file is typed in while the Firefox switch is still on, so the second run can turn to
        // it with nothing but the switch changed.
        QTest::keyClicks(file, QStringLiteral("/tmp/c.txt"));

        QStringList args = list_formats(h, 1);
        // Checked before the index is used: for a missing flag indexOf() gives -1, and -1 + 1
        // would compare args[0] instead.
        QVERIFY(args.contains(QStringLiteral("--cookies-from-browser")));
        QCOMPARE(args[args.indexOf(QStringLiteral("--cookies-from-browser")) + 1],
                 QStringLiteral("firefox"));

        QTest::mouseClick(use, Qt::LeftButton);
        // The click alone changes the setting; the dialog is neither closed nor confirmed first.
        QVERIFY(!dynamic_cast<KsEdition&>(h.edition()).use_firefox().get());
        args = list_formats(h, 2);
        QVERIFY(!args.contains(QStringLiteral("--cookies-from-browser")));
        // This also rules out an empty list from a run that did not end, which the check above
        // would let pass.
        QVERIFY(args.contains(QStringLiteral("--cookies")));
        QCOMPARE(args[args.indexOf(QStringLiteral("--cookies")) + 1],
                 native(QStringLiteral("/tmp/c.txt")));
    }

    // Only the window's own menus are coloured: a menu made later keeps the style's look.
    void later_menus_keep_the_style_colours() {
        Harness h;
        item(h, "item_dark_theme")->trigger();
        // Made after the theme item was triggered and without a parent, so it inherits nothing
        // from the window.
        QMenu later;
        QAction* item = later.addAction(QStringLiteral("Copy"));
        later.addAction(QStringLiteral("Paste"));
        later.popup(QPoint(10, 10));
        QTRY_VERIFY(later.isVisible());
        later.setActiveAction(item);
        const QImage image = later.grab().toImage();
        const QRect rect = later.actionGeometry(item);
        // The active item is drawn highlighted. The sample lies 3 pixels in from its right edge at
        // half height, away from the short word "Copy", so it reads background and not text.
        QVERIFY(image.pixelColor(rect.right() - 3, rect.center().y()) !=
                QColor(dark_palette().menu_abg));
        // A style sheet on the menu or on the application would be another way for the colours to
        // get here, so both must be empty.
        QVERIFY(later.styleSheet().isEmpty() && qApp->styleSheet().isEmpty());
        later.hide();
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
        QCOMPARE(box.text,
                 QStringLiteral("ORBEK KS v1.73\n\nHigh-quality YouTube downloader UI for yt-dlp.\n"
                                "Zebra rows, selectable rows, dark gray theme, auto-hide scroll, "
                                "paste-to-download.\n"
                                "Use only with content you have rights to."));
        // The blank line after the version counts too: version, blank and three lines of text make
        // 5.
        QCOMPARE(box.text.split(u'\n').size(), 5);
    }
};

QTEST_MAIN(PrefsAboutKs)
#include "menus_prefs_about_test.moc"
