#include "status_panel.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace orbek {

StatusPanel::StatusPanel(QWidget* parent)
    : QWidget(parent), label_(new QLabel(QStringLiteral("Idle"))), bar_(new QProgressBar) {
    setObjectName(QStringLiteral("status_panel"));
    label_->setObjectName(QStringLiteral("status_label"));
    bar_->setObjectName(QStringLiteral("progress_bar"));
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    bar_->setAccessibleName(QStringLiteral("Progress"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 8, 10, 4);
    column->setSpacing(4);
    column->addWidget(label_, 0, Qt::AlignLeft);
    column->addWidget(bar_);
}

QString StatusPanel::text() const {
    return label_->text();
}

void StatusPanel::set_status(const std::optional<QString>& text,
                             const std::optional<QVariant>& percent) {
    const QString text_before = label_->text();
    if (text) label_->setText(*text);
    if (percent) {
        bool ok = false;
        double value = percent->toDouble(&ok);
        if (!ok || std::isnan(value)) value = 0;
        value_ = std::clamp(value, 0.0, 100.0);
        bar_->setValue(static_cast<int>(std::lround(value_)));
    }
    // Progress must show while the worker streams, not when the queue next runs dry. Only what
    // changed has a redraw pending, and the bar's setValue already repaints at once whenever the
    // change shows: a flood of progress lines would otherwise repaint the same pixels over again.
    if (label_->text() == text_before) return;
    label_->repaint();
    Q_EMIT textChanged(label_->text());
}

}  // namespace orbek
