#pragma once
// A read-only view of a list of lines that only grows, as a terminal shows its output: it lays
// out and paints the lines on screen and nothing else, so neither a new line nor a repaint costs
// more as the list grows. It looks and behaves like a read-only plain text editor that holds the
// lines joined by line feeds, with one line feed after the last: the lines wrap at the view's
// width, the scroll bar moves by lines, the mouse selects (double-click a word, triple-click a
// line, Shift+click extends), Ctrl+C copies, Ctrl+A selects all, PageUp/PageDown/Home/End and the
// arrows scroll, and screen readers reach the text.
#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QPoint>
#include <QStringList>
#include <memory>
#include <unordered_map>
#include <vector>

class QTextLayout;

namespace orbek {

class LineView : public QAbstractScrollArea {
    Q_OBJECT
  public:
    // Shows a prefix of `lines`, which must outlive the view and may only grow.
    explicit LineView(const QStringList& lines, QWidget* parent = nullptr);
    ~LineView() override;

    // The view now holds the first `count` lines, and shows the end.
    void show_lines(qsizetype count);
    // The same, as a fresh start: no selection.
    void reset(qsizetype count);
    qsizetype count() const { return count_; }

    // What the view holds: its lines joined by line feeds, with one after the last.
    QString text() const;
    qsizetype length() const { return starts_.back(); }
    // The text between two offsets into text().
    QString text_between(qsizetype from, qsizetype to) const;
    // The line that holds an offset into text(): its first offset and the one after its end.
    std::pair<qsizetype, qsizetype> line_span(qsizetype offset) const;

    bool has_selection() const { return anchor_ != position_; }
    qsizetype selection_start() const { return std::min(anchor_, position_); }
    qsizetype selection_end() const { return std::max(anchor_, position_); }
    QString selected_text() const { return text_between(selection_start(), selection_end()); }
    // anchor == position clears the selection and leaves the position there.
    void set_selection(qsizetype anchor, qsizetype position);
    void select_all() { set_selection(0, length()); }
    void copy() const;

    // Where an offset is drawn, in the viewport's coordinates; empty when it is not on screen.
    QRect offset_rect(qsizetype offset) const;
    // The offset nearest a point of the viewport.
    qsizetype offset_at(QPoint point) const;
    // Scrolls the least that puts the line of an offset on screen.
    void scroll_to_offset(qsizetype offset);
    // The first and last line on screen (the last is count() for the empty line after the end).
    qsizetype first_visible_line() const { return top_.block; }
    qsizetype last_visible_line() const;
    bool at_end() const { return at_end_; }

  Q_SIGNALS:
    // The view took lines: it now holds `count`.
    void countChanged(qsizetype count);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // A place in the view: a block (a line, or the empty one after the last) and a line of its
    // layout when it wraps.
    struct Place {
        qsizetype block = 0;
        int line = 0;
        bool operator==(const Place&) const = default;
    };
    struct Row {
        qsizetype block;
        qreal y;  // top of the block in the viewport
        const QTextLayout* layout;
    };

    QString block_text(qsizetype block) const;
    const QTextLayout& layout_of(qsizetype block) const;
    static qreal block_height(const QTextLayout& layout);
    std::vector<Row> rows() const;
    void drop_layouts_off_screen(const std::vector<Row>& on_screen) const;
    qsizetype block_of(qsizetype offset) const;
    void update_range();
    void set_top(Place top, bool at_end);
    void follow_end();
    void extend_to(QPoint point);
    void notify_selection();

    const QStringList& lines_;
    qsizetype count_ = 0;
    // Where each block starts in text(); one more entry, the length, at the end.
    std::vector<qsizetype> starts_{0};
    Place top_;
    Place end_top_;  // the top of the view when it shows the end
    bool at_end_ = true;
    bool syncing_ = false;      // the view moves the scroll bar itself
    bool range_dirty_ = false;  // lines came while out of sight: the end is not measured yet
    qsizetype anchor_ = 0, position_ = 0;
    enum class Unit { Character, Word, Line } unit_ = Unit::Character;
    qsizetype unit_anchor_end_ = 0;  // the end of the word or line the selection began with
    bool dragging_ = false;
    QPoint drag_point_;
    QBasicTimer autoscroll_;
    QBasicTimer triple_click_;
    QPoint triple_click_point_;
    int layout_width_ = -1;
    // The layouts of the blocks last on screen (or just measured), made once each.
    mutable std::unordered_map<qsizetype, std::unique_ptr<QTextLayout>> layouts_;
};

}  // namespace orbek
