#include "gallery/card_column.h"

#include <QWidget>

namespace orbek {

CardColumn::CardColumn(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

CardColumn::~CardColumn() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void CardColumn::addItem(QLayoutItem* item) {
    items_.append(item);
    // Nothing before the new item moves: what was measured and placed stays valid.
}

QLayoutItem* CardColumn::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

QLayoutItem* CardColumn::takeAt(int index) {
    if (index < 0 || index >= items_.size()) return nullptr;
    remeasure();
    return items_.takeAt(index);
}

void CardColumn::remeasure() {
    heights_.clear();
    measured_width_ = -1;
    total_ = 0;
    placed_ = 0;
    invalidate();  // the host lays the items out again from the event loop
}

int CardColumn::measure(int index, int width) const {
    QLayoutItem* item = items_[index];
    if (item->widget() && item->isEmpty()) return 0;  // a hidden widget; a spacer is "empty" too
    return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
}

void CardColumn::measure_up_to(int width) const {
    if (width != measured_width_) {
        heights_.clear();
        total_ = 0;
        measured_width_ = width;
    }
    for (int i = static_cast<int>(heights_.size()); i < items_.size(); ++i) {
        heights_.push_back(measure(i, width));
        total_ += heights_.back();
    }
}

int CardColumn::total_height(int width) const {
    measure_up_to(width);
    return total_;
}

QSize CardColumn::sizeHint() const {
    const QWidget* host = parentWidget();
    return {0, total_height(host ? host->width() : 0)};
}

void CardColumn::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    measure_up_to(rect.width());
    if (rect.topLeft() != placed_rect_.topLeft() || rect.width() != placed_rect_.width() ||
        measured_width_ != rect.width() || placed_ > items_.size())
        placed_ = 0;
    int y = placed_ ? placed_bottom_ : rect.top();
    for (int i = placed_; i < items_.size(); ++i) {
        const int height = heights_[static_cast<std::size_t>(i)];
        items_[i]->setGeometry(QRect(rect.left(), y, rect.width(), height));
        y += height;
    }
    placed_ = static_cast<int>(items_.size());
    placed_bottom_ = y;
    placed_rect_ = rect;
}

}  // namespace orbek
