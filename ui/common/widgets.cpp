#include "common/widgets.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace orbek {

namespace {

class LanguageFollower : public QObject {
  public:
    LanguageFollower(QObject* owner, std::function<void()> apply)
        : QObject(owner), apply_(std::move(apply)) {}
    bool event(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) apply_();
        return QObject::event(event);
    }

  private:
    std::function<void()> apply_;
};

}  // namespace

void retranslated(QObject* owner, std::function<void()> apply) {
    apply();
    new LanguageFollower(owner, std::move(apply));
}

void set_button_text(QPushButton* b, const QString& text) {
    // "&" would mark a shortcut in a button's text; these texts show it as it is.
    b->setText(QString(text).replace(u'&', QLatin1String("&&")));
    b->setAccessibleName(text);
}

QPushButton* button(const QString& text, const char* object_name) {
    auto* b = named(new QPushButton, object_name);
    set_button_text(b, text);
    return b;
}

QPushButton* button(Text text, const char* object_name) {
    auto* b = named(new QPushButton, object_name);
    retranslated(b, [b, text = std::move(text)] { set_button_text(b, text()); });
    return b;
}

QLabel* caption(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    name_from_label(buddy, text);
    return label;
}

QLabel* caption(Text text, QWidget* buddy) {
    auto* label = new QLabel;
    label->setBuddy(buddy);
    retranslated(label, [label, buddy, text = std::move(text)] {
        label->setText(text());
        name_from_label(buddy, label->text());
    });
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
