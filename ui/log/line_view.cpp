#include "log/line_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QStyleOptionSlider>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <optional>

/* TRANSLATOR orbek::LineView

   Glossary: download (a video or its audio fetched to a file; the noun and the verb); the
   Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of
   videos); cookies (a browser's); hint (the line under the status: what went wrong, what to do);
   tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got);
   Preferences (the window of Settings › Preferences…, not the Settings menu). Program names
   (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.
*/

namespace orbek {

namespace {

// Space around the text, as a plain text editor leaves it: left and right of every line, above
// the first one, and below the last one when the view shows the end.
constexpr int MARGIN = 4;
constexpr int AUTOSCROLL_MS = 50;

// What a screen reader reads: the view's role, state and text.
// A scroll bar that repaints only when what it shows changes: lines arriving at the end of a
// long log move its range and value many times a second, mostly by less than a pixel of the
// handle.
class QuietScrollBar : public QScrollBar {
  public:
    using QScrollBar::QScrollBar;

    // A new range and then a new value, judged together: between the two the bar may look
    // different from either end.
    struct Hold {
        explicit Hold(QScrollBar* bar) : bar_(dynamic_cast<QuietScrollBar*>(bar)) {
            if (bar_) bar_->held_ = true;
        }
        ~Hold() {
            if (bar_) bar_->release();
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

      private:
        QuietScrollBar* bar_;
    };

  protected:
    void sliderChange(SliderChange change) override {
        if (change == SliderRangeChange || change == SliderValueChange) {
            if (held_) {
                changed_ = true;
                return;
            }
            if (painted_ && *painted_ == look()) return;
        }
        QScrollBar::sliderChange(change);
    }
    void paintEvent(QPaintEvent* event) override {
        painted_ = look();
        QScrollBar::paintEvent(event);
    }
    void changeEvent(QEvent* event) override {
        painted_.reset();  // a new style, palette or state: the next change paints
        QScrollBar::changeEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override {
        painted_.reset();
        QScrollBar::resizeEvent(event);
    }

  private:
    // The handle's place and whether it is at either end (the arrows' look follows that).
    struct Look {
        QRect handle;
        bool at_min = false;
        bool at_max = false;
        bool operator==(const Look&) const = default;
    };
    Look look() const {
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        return {
            style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, this),
            value() == minimum(), value() == maximum()};
    }
    void release() {
        held_ = false;
        if (!changed_) return;
        changed_ = false;
        if (!painted_ || *painted_ != look()) update();
    }

    std::optional<Look> painted_;
    bool held_ = false;
    bool changed_ = false;
};

class LineViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit LineViewAccessible(LineView* view)
        : QAccessibleWidget(view, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return view()->text();
        return QAccessibleWidget::text(t);
    }

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !view()->has_selection()) return;
        *start = clamp(view()->selection_start());
        *end = clamp(view()->selection_end());
    }
    int selectionCount() const override { return view()->has_selection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) view()->set_selection(view()->selection_end(), view()->selection_end());
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) view()->set_selection(bounded(start), bounded(end));
    }
    int cursorPosition() const override { return clamp(view()->selection_end()); }
    void setCursorPosition(int position) override {
        view()->set_selection(bounded(position), bounded(position));
    }
    QString text(int start, int end) const override {
        return view()->text_between(bounded(start), bounded(end));
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
        // The line without its line feed: no need to hand the whole log over.
        auto [from, to] = view()->line_span(bounded(offset));
        *start = clamp(from);
        *end = clamp(to);
        return view()->text_between(from, to);
    }
    int characterCount() const override { return clamp(view()->length()); }
    QRect characterRect(int offset) const override {
        const QRect r = view()->offset_rect(bounded(offset));
        if (r.isEmpty()) return {};
        return QRect(view()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = view()->viewport()->mapFromGlobal(point);
        if (!view()->viewport()->rect().contains(local)) return -1;
        return clamp(view()->offset_at(local));
    }
    void scrollToSubstring(int start, int) override { view()->scroll_to_offset(bounded(start)); }
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

  private:
    LineView* view() const { return static_cast<LineView*>(widget()); }
    static int clamp(qsizetype v) {
        return static_cast<int>(std::min<qsizetype>(v, std::numeric_limits<int>::max()));
    }
    qsizetype bounded(int v) const { return std::clamp<qsizetype>(v, 0, view()->length()); }
};

QAccessibleInterface* make_accessible(const QString& key, QObject* object) {
    if (key == QLatin1String(LineView::staticMetaObject.className()))
        if (auto* view = qobject_cast<LineView*>(object)) return new LineViewAccessible(view);
    return nullptr;
}

}  // namespace

LineView::LineView(const QStringList& lines, QWidget* parent)
    : QAbstractScrollArea(parent), lines_(lines) {
    static const bool factory = [] {
        QAccessible::installFactory(&make_accessible);
        return true;
    }();
    Q_UNUSED(factory);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBar(new QuietScrollBar(Qt::Vertical, this));
    viewport()->setCursor(Qt::IBeamCursor);
    verticalScrollBar()->setSingleStep(1);
    update_range();
}

LineView::~LineView() = default;

void LineView::show_lines(qsizetype count) {
    count = std::min(count, lines_.size());
    if (count < count_) {
        // The list only grows; a shorter count starts over.
        count_ = 0;
        starts_.assign(1, 0);
        layouts_.clear();
        anchor_ = position_ = 0;
    }
    const qsizetype before = count_, old_length = length();
    starts_.reserve(static_cast<size_t>(count) + 1);
    for (qsizetype i = count_; i < count; ++i)
        starts_.push_back(starts_.back() + lines_[i].size() + 1);
    count_ = count;
    // The empty block after the last line moved down: its layout belongs to a line now.
    layouts_.erase(before);
    follow_end();
    if (count_ != before) {
        if (QAccessible::isActive()) {
            QAccessibleTextInsertEvent inserted(this, static_cast<int>(old_length),
                                                text_between(old_length, length()));
            QAccessible::updateAccessibility(&inserted);
        }
        Q_EMIT countChanged(count_);
    }
}

void LineView::reset(qsizetype count) {
    const bool had_selection = has_selection();
    anchor_ = position_ = 0;
    dragging_ = false;
    autoscroll_.stop();
    show_lines(count);
    if (had_selection) notify_selection();
    viewport()->update();
}

QString LineView::text() const {
    return text_between(0, length());
}

QString LineView::block_text(qsizetype block) const {
    return block < count_ ? lines_[block] : QString();
}

qsizetype LineView::block_of(qsizetype offset) const {
    const auto it = std::upper_bound(starts_.begin(), starts_.end() - 1, offset);
    return std::max<qsizetype>(0, (it - starts_.begin()) - 1);
}

QString LineView::text_between(qsizetype from, qsizetype to) const {
    from = std::clamp<qsizetype>(from, 0, length());
    to = std::clamp<qsizetype>(to, 0, length());
    if (from >= to) return {};
    QString out;
    out.reserve(to - from);
    for (qsizetype b = block_of(from); b < count_ && starts_[b] < to; ++b) {
        const QString& line = lines_[b];
        const qsizetype start = starts_[b];
        const qsizetype a = std::max(from, start) - start;
        const qsizetype e = std::min(to, start + line.size()) - start;
        if (e > a) out += QStringView(line).mid(a, e - a);
        if (to > start + line.size() && from <= start + line.size()) out += u'\n';
    }
    return out;
}

std::pair<qsizetype, qsizetype> LineView::line_span(qsizetype offset) const {
    const qsizetype b = block_of(offset);
    return {starts_[b], starts_[b] + block_text(b).size()};
}

// ---- layout --------------------------------------------------------------------------------

const QTextLayout& LineView::layout_of(qsizetype block) const {
    auto& slot = layouts_[block];
    if (slot) return *slot;
    slot = std::make_unique<QTextLayout>(block_text(block), font(), viewport());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(layoutDirection());
    slot->setTextOption(option);
    slot->setCacheEnabled(true);
    const qreal width = std::max(1, viewport()->width() - 2 * MARGIN);
    qreal y = 0;
    slot->beginLayout();
    for (QTextLine line = slot->createLine(); line.isValid(); line = slot->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(MARGIN, y));
        y += line.height();
        if (line.leading() < 0) y += std::ceil(line.leading());
    }
    slot->endLayout();
    return *slot;
}

qreal LineView::block_height(const QTextLayout& layout) {
    const int n = layout.lineCount();
    if (n == 0) return 0;
    const QTextLine last = layout.lineAt(n - 1);
    qreal h = last.y() + last.height();
    if (last.leading() < 0) h += std::ceil(last.leading());
    return h;
}

std::vector<LineView::Row> LineView::rows() const {
    std::vector<Row> out;
    const qreal bottom = viewport()->height();
    qreal y = top_.block == 0 ? MARGIN : 0;
    for (qsizetype b = top_.block; b <= count_ && y < bottom; ++b) {
        const QTextLayout& layout = layout_of(b);
        if (b == top_.block && top_.line > 0 && top_.line < layout.lineCount())
            y -= layout.lineAt(top_.line).y();
        out.push_back({b, y, &layout});
        y += block_height(layout);
    }
    return out;
}

void LineView::drop_layouts_off_screen(const std::vector<Row>& on_screen) const {
    // The layouts just painted are kept for the next frames; a few pages' worth of others
    // (the end measured while scrolled up, for one) may stay.
    if (layouts_.size() <= 3 * on_screen.size() + 16) return;
    std::unordered_map<qsizetype, std::unique_ptr<QTextLayout>> kept;
    for (const Row& row : on_screen) kept[row.block] = std::move(layouts_[row.block]);
    layouts_ = std::move(kept);
}

qsizetype LineView::last_visible_line() const {
    const std::vector<Row> r = rows();
    return r.empty() ? top_.block : r.back().block;
}

void LineView::update_range() {
    range_dirty_ = false;
    if (viewport()->width() != layout_width_) {
        layouts_.clear();
        layout_width_ = viewport()->width();
    }
    // The top of the view when it shows the end: the last lines that fit whole, as many as fit.
    const qreal visible = viewport()->height() - MARGIN - 1;
    qreal y = 0;
    Place end{0, 0};
    for (qsizetype b = count_; b >= 0; --b) {
        const QTextLayout& layout = layout_of(b);
        const qreal h = block_height(layout);
        if (y + h > visible) {
            const int n = layout.lineCount();
            int line = 0;
            qreal rest = y + h;
            while (rest > visible && line < n) rest -= layout.lineAt(line++).height();
            if (line < n)
                end = {b, line};
            else if (b < count_)
                end = {b + 1, 0};
            else
                end = {b, std::max(0, n - 1)};  // not even the last line fits
            break;
        }
        y += h;
    }
    end_top_ = end;
    const int page =
        std::max(1, static_cast<int>(visible / std::max(1, fontMetrics().lineSpacing())));
    const QuietScrollBar::Hold hold(verticalScrollBar());
    syncing_ = true;
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(
        0, static_cast<int>(std::min<qsizetype>(end.block, std::numeric_limits<int>::max())));
    bar->setPageStep(page);
    syncing_ = false;
    if (at_end_ || top_.block > end_top_.block ||
        (top_.block == end_top_.block && top_.line > end_top_.line))
        set_top(end_top_, true);
    else
        set_top(top_, false);
}

void LineView::set_top(Place top, bool at_end) {
    const bool moved = !(top == top_);
    top_ = top;
    at_end_ = at_end;
    syncing_ = true;
    verticalScrollBar()->setValue(static_cast<int>(top_.block));
    syncing_ = false;
    if (moved) viewport()->update();
}

void LineView::follow_end() {
    at_end_ = true;
    // Out of sight, the end is measured when the view shows again.
    const QWindow* shown_in = window()->windowHandle();
    if (!isVisible() || !shown_in || !shown_in->isExposed()) {
        range_dirty_ = true;
        return;
    }
    update_range();
    viewport()->update();
}

void LineView::scrollContentsBy(int, int) {
    if (syncing_) return;
    const int value = verticalScrollBar()->value();
    if (value >= end_top_.block)
        set_top(end_top_, true);
    else
        set_top({value, 0}, false);
    if (dragging_) extend_to(drag_point_);
}

void LineView::scroll_to_offset(qsizetype offset) {
    const qsizetype block = block_of(std::clamp<qsizetype>(offset, 0, length()));
    QScrollBar* bar = verticalScrollBar();
    if (block < top_.block || (block == top_.block && top_.line > 0)) {
        bar->setValue(static_cast<int>(block));
        return;
    }
    // Below the top: down a line at a time until the block shows whole, or is the top one.
    for (;;) {
        const std::vector<Row> on_screen = rows();
        const auto it = std::find_if(on_screen.begin(), on_screen.end(),
                                     [&](const Row& r) { return r.block == block; });
        if (it != on_screen.end() &&
            (it == on_screen.begin() || it->y + block_height(*it->layout) <= viewport()->height()))
            return;
        const int before = bar->value();
        bar->setValue(before + 1);
        if (bar->value() == before) return;
    }
}

void LineView::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    if (range_dirty_) update_range();
}

void LineView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    update_range();
}

void LineView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange) {
        layouts_.clear();
        layout_width_ = -1;
        update_range();
        viewport()->update();
    }
}

// ---- painting ------------------------------------------------------------------------------

void LineView::paintEvent(QPaintEvent* event) {
    if (range_dirty_) update_range();
    QPainter painter(viewport());
    const QRectF clip(event->rect());
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    QTextCharFormat selected;
    selected.setBackground(palette().brush(group, QPalette::Highlight));
    selected.setForeground(palette().brush(group, QPalette::HighlightedText));
    painter.setPen(palette().color(QPalette::Text));
    const std::vector<Row> on_screen = rows();
    const qsizetype sel_from = selection_start(), sel_to = selection_end();
    for (const Row& row : on_screen) {
        const qreal height = block_height(*row.layout);
        if (row.y + height < clip.top() || row.y > clip.bottom()) continue;
        QList<QTextLayout::FormatRange> ranges;
        const qsizetype start = starts_[row.block];
        // A selection that goes on past the line takes its line feed along.
        const qsizetype span = block_text(row.block).size() + (row.block < count_ ? 1 : 0);
        if (sel_from < start + span && sel_to > start && sel_to > sel_from) {
            const qsizetype a = std::max(sel_from, start) - start;
            const qsizetype e = std::min(sel_to, start + span) - start;
            ranges.append({static_cast<int>(a), static_cast<int>(e - a), selected});
        }
        row.layout->draw(&painter, QPointF(0, row.y), ranges, clip);
    }
    drop_layouts_off_screen(on_screen);
}

QRect LineView::offset_rect(qsizetype offset) const {
    const qsizetype block = block_of(std::clamp<qsizetype>(offset, 0, length()));
    for (const Row& row : rows()) {
        if (row.block != block) continue;
        const int col = static_cast<int>(offset - starts_[block]);
        const QTextLine line = row.layout->lineForTextPosition(col);
        if (!line.isValid()) return {};
        const qreal x = line.cursorToX(col);
        const qreal next =
            col < line.textStart() + line.textLength() ? line.cursorToX(col + 1) : x + 1;
        const QRectF r(x, row.y + line.y(), std::max<qreal>(1, next - x), line.height());
        return r.toAlignedRect().intersected(viewport()->rect());
    }
    return {};
}

qsizetype LineView::offset_at(QPoint point) const {
    const std::vector<Row> on_screen = rows();
    if (on_screen.empty()) return 0;
    const Row* row = &on_screen.front();
    for (const Row& r : on_screen)
        if (point.y() >= r.y) row = &r;
    const QTextLayout& layout = *row->layout;
    QTextLine line = layout.lineAt(0);
    for (int i = 0; i < layout.lineCount(); ++i)
        if (point.y() >= row->y + layout.lineAt(i).y()) line = layout.lineAt(i);
    return starts_[row->block] + line.xToCursor(point.x());
}

// ---- selection -----------------------------------------------------------------------------

void LineView::set_selection(qsizetype anchor, qsizetype position) {
    anchor = std::clamp<qsizetype>(anchor, 0, length());
    position = std::clamp<qsizetype>(position, 0, length());
    if (anchor == anchor_ && position == position_) return;
    anchor_ = anchor;
    position_ = position;
    notify_selection();
    viewport()->update();
}

void LineView::notify_selection() {
    if (!QAccessible::isActive()) return;
    QAccessibleTextSelectionEvent event(this, static_cast<int>(selection_start()),
                                        static_cast<int>(selection_end()));
    event.setCursorPosition(static_cast<int>(position_));
    QAccessible::updateAccessibility(&event);
}

void LineView::copy() const {
    if (has_selection()) QGuiApplication::clipboard()->setText(selected_text());
}

// The word (or the space between words) that holds an offset.
static std::pair<qsizetype, qsizetype> word_span(const QString& line, qsizetype col) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, line);
    finder.setPosition(col);
    qsizetype start = finder.isAtBoundary() ? col : finder.toPreviousBoundary();
    finder.setPosition(col);
    qsizetype end = finder.toNextBoundary();
    if (start < 0) start = 0;
    if (end < 0) end = line.size();
    return {start, end};
}

void LineView::extend_to(QPoint point) {
    const qsizetype at = offset_at(point);
    switch (unit_) {
        case Unit::Character:
            set_selection(anchor_, at);
            break;
        case Unit::Word:
        case Unit::Line: {
            // The selection keeps the whole unit it began with and grows by whole units.
            const qsizetype block = block_of(at);
            const qsizetype col = at - starts_[block];
            auto [from, to] = unit_ == Unit::Word
                                  ? word_span(block_text(block), col)
                                  : std::pair<qsizetype, qsizetype>(0, block_text(block).size());
            const qsizetype first = std::min(anchor_, unit_anchor_end_);
            const qsizetype last = std::max(anchor_, unit_anchor_end_);
            if (starts_[block] + from < first)
                set_selection(last, starts_[block] + from);
            else
                set_selection(first, std::max(last, starts_[block] + to));
            break;
        }
    }
}

void LineView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    const qsizetype at = offset_at(point);
    const bool triple =
        triple_click_.isActive() && (point - triple_click_point_).manhattanLength() <
                                        QGuiApplication::styleHints()->startDragDistance();
    triple_click_.stop();
    if (triple) {
        const auto [from, to] = line_span(at);
        unit_ = Unit::Line;
        unit_anchor_end_ = to;
        set_selection(from, to);
    } else if (event->modifiers() & Qt::ShiftModifier) {
        unit_ = Unit::Character;
        set_selection(anchor_, at);
    } else {
        unit_ = Unit::Character;
        set_selection(at, at);
    }
    dragging_ = true;
    drag_point_ = point;
    event->accept();
}

void LineView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    const qsizetype at = offset_at(point);
    const qsizetype block = block_of(at);
    const auto [from, to] = word_span(block_text(block), at - starts_[block]);
    unit_ = Unit::Word;
    unit_anchor_end_ = starts_[block] + to;
    set_selection(starts_[block] + from, starts_[block] + to);
    dragging_ = true;
    drag_point_ = point;
    triple_click_point_ = point;
    triple_click_.start(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this);
    event->accept();
}

void LineView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    drag_point_ = event->position().toPoint();
    const bool outside = drag_point_.y() < 0 || drag_point_.y() >= viewport()->height();
    if (outside && !autoscroll_.isActive())
        autoscroll_.start(AUTOSCROLL_MS, this);
    else if (!outside)
        autoscroll_.stop();
    extend_to(drag_point_);
    event->accept();
}

void LineView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !dragging_) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    dragging_ = false;
    autoscroll_.stop();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (has_selection() && clipboard->supportsSelection())
        clipboard->setText(selected_text(), QClipboard::Selection);
    event->accept();
}

void LineView::timerEvent(QTimerEvent* event) {
    if (event->timerId() == triple_click_.timerId()) {
        triple_click_.stop();
    } else if (event->timerId() == autoscroll_.timerId()) {
        if (!dragging_) {
            autoscroll_.stop();
            return;
        }
        QScrollBar* bar = verticalScrollBar();
        if (drag_point_.y() < 0)
            bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        else if (drag_point_.y() >= viewport()->height())
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        extend_to(drag_point_);
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

void LineView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copy_action = menu.addAction(tr("&Copy"), this, &LineView::copy);
    copy_action->setShortcut(QKeySequence::Copy);
    copy_action->setEnabled(has_selection());
    menu.addSeparator();
    QAction* all = menu.addAction(tr("Select All"), this, &LineView::select_all);
    all->setShortcut(QKeySequence::SelectAll);
    all->setEnabled(length() > 0);
    menu.exec(event->globalPos());
}

// ---- keys and focus ------------------------------------------------------------------------

void LineView::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) {
        copy();
        event->accept();
        return;
    }
    if (event == QKeySequence::SelectAll) {
        select_all();
        event->accept();
        return;
    }
    QScrollBar* bar = verticalScrollBar();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = mods == Qt::NoModifier || mods == Qt::ControlModifier;
    switch (event->key()) {
        case Qt::Key_Home:
            if (!plain) break;
            bar->triggerAction(QAbstractSlider::SliderToMinimum);
            event->accept();
            return;
        case Qt::Key_End:
            if (!plain) break;
            bar->triggerAction(QAbstractSlider::SliderToMaximum);
            event->accept();
            return;
        case Qt::Key_Space:
            bar->triggerAction(mods & Qt::ShiftModifier ? QAbstractSlider::SliderPageStepSub
                                                        : QAbstractSlider::SliderPageStepAdd);
            event->accept();
            return;
        default:
            break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void LineView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    if (has_selection()) viewport()->update();
}

void LineView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    if (has_selection()) viewport()->update();
}

}  // namespace orbek
