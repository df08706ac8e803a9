#include "common/widgets.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace orbek {

QPushButton* button(const QString& text, const char* object_name) {
    // "&" would mark a shortcut in a button's text; these texts show it as it is.
    auto* b = named(new QPushButton(QString(text).replace(u'&', QLatin1String("&&"))), object_name);
    b->setAccessibleName(text);
    return b;
}

QLabel* caption(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    name_from_label(buddy, text);
    return label;
}

void name_from_label(QWidget* buddy, const QString& label_text) {
    QString name = label_text;
    if (name.endsWith(u':')) name.chop(1);
    buddy->setAccessibleName(name);
}

void set_roles(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles,
               const QString& colour) {
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : roles) palette.setColor(role, QColor(colour));
    widget->setPalette(palette);
}

void add_pref_cell(QGridLayout* grid, QWidget* widget, int row, int column, int column_span,
                   Qt::Alignment align) {
    auto* cell = new QHBoxLayout;
    cell->setContentsMargins(10, 6, 10, 6);
    cell->addWidget(widget, 0, align);
    grid->addLayout(cell, row, column, 1, column_span);
}

void set_width_in_chars(QLineEdit* entry, int chars) {
    // The frame and text margins: what the default hint adds to its own 17 characters.
    const QFontMetrics metrics = entry->fontMetrics();
    const int chrome = entry->sizeHint().width() - metrics.horizontalAdvance(u'x') * 17;
    entry->setMinimumWidth(metrics.horizontalAdvance(u'0') * chars + std::max(0, chrome));
}

}  // namespace orbek
