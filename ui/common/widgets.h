#pragma once
// Small helpers for building the window's widgets the same way everywhere.
#include <QColor>
#include <QPalette>
#include <QString>
#include <Qt>
#include <functional>
#include <initializer_list>

class QGridLayout;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

namespace orbek {

template <class W>
W* named(W* widget, const char* object_name) {
    widget->setObjectName(QLatin1String(object_name));
    return widget;
}

// A text in the language in effect: a tr() the widget calls again when the language changes.
using Text = std::function<QString()>;

// Runs apply now and again whenever the language changes (QEvent::LanguageChange, which reaches
// every widget and their children), for as long as owner lives.
void retranslated(QObject* owner, std::function<void()> apply);

// A button whose text is shown as written ("&" included) and is its accessible name.
QPushButton* button(const QString& text, const char* object_name);
QPushButton* button(Text text, const char* object_name);
// Sets a button's text as written and its accessible name.
void set_button_text(QPushButton* b, const QString& text);
// A label for buddy; the buddy's accessible name is the text without its colon.
QLabel* caption(const QString& text, QWidget* buddy);
QLabel* caption(Text text, QWidget* buddy);
// Gives a label's buddy its accessible name: the label's text without its colon.
void name_from_label(QWidget* buddy, const QString& label_text);

// Only the given roles become the widget's own; the rest still follows the application palette.
void set_roles(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles,
               const QString& colour);

// Places widget in a Preferences grid with the space every cell has around it.
void add_pref_cell(QGridLayout* grid, QWidget* widget, int row, int column, int column_span = 1,
                   Qt::Alignment align = Qt::AlignLeft);
// Makes an entry at least wide enough for chars digits.
void set_width_in_chars(QLineEdit* entry, int chars);

}  // namespace orbek
