#pragma once
// The gallery's column of cards: items stacked top to bottom, each at its natural height and the
// full width. Cards are only ever added at the bottom, so an addition places the new items alone;
// every item is placed again only when the width changes or remeasure() says the items' sizes
// may have changed (a new style or font).
//
// Qt activates a layout (on every child shown, every layout request) by visiting each of its
// items, which made adding a card cost a little more with each card: this layout answers that it
// holds no layout of its own (layout() is null), so that activation visits none of its items. A
// widget in it must therefore be taken out with takeAt() before it is deleted or moved to another
// parent, since Qt's own clean-up of a removed child looks for it through layout() too.
#include <QLayout>
#include <QList>
#include <vector>

namespace orbek {

class CardColumn : public QLayout {
  public:
    explicit CardColumn(QWidget* parent);
    ~CardColumn() override;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QSize sizeHint() const override;
    QSize minimumSize() const override { return sizeHint(); }
    Qt::Orientations expandingDirections() const override { return {}; }
    void setGeometry(const QRect& rect) override;
    QLayout* layout() override { return nullptr; }

    // The items' natural heights, all added up, at width.
    int total_height(int width) const;
    // The items' sizes are measured again on the next use.
    void remeasure();

  private:
    int measure(int index, int width) const;
    void measure_up_to(int width) const;

    QList<QLayoutItem*> items_;
    // Heights measured at measured_width_, for the first heights_.size() items, and their sum.
    mutable std::vector<int> heights_;
    mutable int measured_width_ = -1;
    mutable int total_ = 0;
    // The items placed in placed_rect_ so far.
    int placed_ = 0;
    int placed_bottom_ = 0;
    QRect placed_rect_;
};

}  // namespace orbek
