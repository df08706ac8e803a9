#pragma once
// What the edition tests share: finding the Preferences window and its controls, List Formats,
// and ladders as text. Each edition's table (../<ed>/edition_table.h) includes this first.
#include <QAction>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "harness.h"
#include "ladder_common.h"
#include "window/preferences_dialog.h"

namespace orbek::test {

// Where a control sits in the Preferences grid.
struct Cell {
    int row = -1, column = -1, column_span = 0;
    bool operator==(const Cell&) const = default;
};

// A control of the Preferences window: its object name or, for a label, its text; its cell; and
// its text.
struct PrefControl {
    const char* key;
    Cell cell;
    const char* text;
};

// Where a control sits in the Preferences grid; each cell holds its control in a layout of its own.
inline Cell cell_of(QGridLayout* grid, QWidget* widget) {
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
inline QWidget* control(QDialog* win, const char* key) {
    if (auto* w = win->findChild<QWidget*>(QLatin1String(key))) return w;
    for (auto* label : win->findChildren<QLabel*>())
        if (label->text() == QString::fromUtf8(key)) return label;
    return nullptr;
}

inline QString text_of(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    return {};
}

inline QAction* item(Harness& h, const char* name) {
    auto* found = h.window().findChild<QAction*>(QLatin1String(name));
    if (!found) qFatal("no item %s", name);
    return found;
}

// Settings › Preferences…, and the window it put on screen.
inline PreferencesDialog* open_prefs(Harness& h) {
    item(h, "item_preferences")->trigger();
    for (auto* prefs : h.window().findChildren<PreferencesDialog*>())
        if (!prefs->isHidden()) return prefs;
    qFatal("no Preferences window on screen");
}

// List Formats for the link in the field; the arguments of call n, or none when the run does not
// end.
inline QStringList list_formats(Harness& h, int n) {
    h.click("btn_list");
    return h.wait_idle() ? h.call_args(n) : QStringList();
}

// The value that follows option in args, or none.
inline QString after(const QStringList& args, const QString& option) {
    const qsizetype at = args.indexOf(option);
    return at >= 0 && at + 1 < args.size() ? args[at + 1] : QString();
}

inline QStringList q(const std::vector<std::string>& v) {
    QStringList out;
    for (const auto& s : v) out << QString::fromStdString(s);
    return out;
}

// One line per attempt, for a readable difference.
inline QStringList lines(const AttemptLadder& ladder) {
    QStringList out{QString::fromStdString(ladder.cleaned_link)};
    for (const Attempt& a : ladder.attempts) out << q(a).join(u' ');
    return out;
}

}  // namespace orbek::test
