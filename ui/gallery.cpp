// The Recent Downloads gallery: striped, selectable cards in a view that scrolls vertically only,
// with its own scrollbar rule and wheel handling, and the presentation of a finished download.
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <exception>
#include <functional>

#include "app.h"
#include "fs_paths.h"
#include "opening.h"
#include "thumbnails.h"

namespace orbek {

namespace {

// Widgets whose primary click selects a card carry its index; a thumbnail that opens its media
// file on a click carries the path too.
constexpr const char* CARD_INDEX = "orbek_card_index";
constexpr const char* OPENS_MEDIA = "orbek_opens_media";

constexpr int CANVAS_HEIGHT = 300;
constexpr int SCROLL_SLACK = 2;

class GalleryCanvas : public QScrollArea {
  public:
    explicit GalleryCanvas(QWidget* parent = nullptr) : QScrollArea(parent) {}
    QSize sizeHint() const override { return {2 * THUMB_W, CANVAS_HEIGHT}; }
    std::function<void()> on_resized;

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        if (on_resized) on_resized();
    }
};

// Only the roles set here become the widget's own; everything else still follows the look.
void paint(QWidget* widget, const QColor& background, const QColor& text = {}) {
    QPalette palette;
    palette.setColor(QPalette::Window, background);
    if (text.isValid()) palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void paint(QWidget* widget, const QString& background, const QString& text = {}) {
    paint(widget, QColor(background), text.isEmpty() ? QColor() : QColor(text));
}

bool own_colour(const QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
    return palette.isBrushSet(QPalette::Active, role) &&
           palette.color(QPalette::Active, role) == colour;
}

// Whether paint() with these colours would change nothing. Re-colouring runs over every card at
// each new card; building and resolving a palette for each of their widgets made adding a card
// cost more the more cards there were.
bool shows(const QWidget* widget, const QColor& background, const QColor& text = {}) {
    const QPalette& palette = widget->palette();
    return widget->autoFillBackground() && own_colour(palette, QPalette::Window, background) &&
           (!text.isValid() || own_colour(palette, QPalette::WindowText, text));
}

void paint_unless_shown(QWidget* widget, const QColor& background, const QColor& text = {}) {
    if (!shows(widget, background, text)) paint(widget, background, text);
}

// The right part holds the title, a gap and the button row, in this order (add_download_card).
QWidget* button_row(const GalleryRow& row) {
    QLayoutItem* item = row.right->layout() ? row.right->layout()->itemAt(2) : nullptr;
    return item ? item->widget() : nullptr;
}

QString card_name(int index, const char* part) {
    return QStringLiteral("card_%1_%2").arg(index).arg(QLatin1String(part));
}

int natural_height(QLayout* layout, int width) {
    if (layout->hasHeightForWidth()) return layout->totalHeightForWidth(width);
    return layout->totalSizeHint().height();
}

// The hosted frame is exactly as wide as the view and as tall as its content.
void fit_inner(App& app) {
    const int width = app.gallery_canvas->viewport()->width();
    app.gallery_inner->resize(width, natural_height(app.gallery_inner_layout, width));
}

// The view-change callback: the visible part of the scroll region, as fractions.
void notify_view(App& app) {
    const QScrollBar* bar = app.gallery_canvas->verticalScrollBar();
    const double total = bar->maximum() + bar->pageStep();
    if (total <= 0) {
        app._on_canvas_scroll(0.0, 1.0);
        return;
    }
    app._on_canvas_scroll(bar->value() / total,
                          std::min(1.0, (bar->value() + bar->pageStep()) / total));
}

// n units down (negative: up); a unit is a tenth of the visible height. The bar stops at the ends.
void scroll_units(App& app, int n) {
    QScrollBar* bar = app.gallery_canvas->verticalScrollBar();
    const int view = app.gallery_canvas->viewport()->height();
    bar->setValue(static_cast<int>(bar->value() + n * 0.1 * view));
}

}  // namespace

void App::_build_gallery() {
    auto* column = qobject_cast<QVBoxLayout*>(gallery_frame->layout());
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* canvas = new GalleryCanvas;
    gallery_canvas = canvas;
    gallery_canvas->setObjectName(QStringLiteral("gallery_canvas"));
    gallery_canvas->setAccessibleName(QStringLiteral("Recent Downloads"));
    gallery_canvas->setFrameShape(QFrame::NoFrame);
    gallery_canvas->setWidgetResizable(false);
    gallery_canvas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gallery_canvas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gallery_canvas->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    gallery_canvas->viewport()->setAutoFillBackground(true);

    gallery_inner = new QWidget;
    gallery_inner->setObjectName(QStringLiteral("gallery_inner"));
    gallery_inner_layout = new QVBoxLayout(gallery_inner);
    gallery_inner_layout->setContentsMargins(0, 0, 0, 0);
    gallery_inner_layout->setSpacing(0);
    gallery_canvas->setWidget(gallery_inner);
    gallery_inner->setAutoFillBackground(true);

    // Until the theme first runs, the look's own colours.
    const Palette pal = _palette();
    paint(gallery_canvas->viewport(), pal.canvas);
    paint(gallery_inner, pal.row_base);

    gallery_scroll = new QScrollBar(Qt::Vertical, gallery_frame);
    gallery_scroll->setObjectName(QStringLiteral("gallery_scroll"));
    gallery_scroll->setAccessibleName(QStringLiteral("Recent Downloads scroll bar"));
    _apply_custom_style(gallery_scroll, scroll_style);

    row->addWidget(gallery_canvas, 1);
    row->addWidget(gallery_scroll);
    gallery_scroll->setVisible(false);
    column->addLayout(row, 1);

    QScrollBar* view_bar = gallery_canvas->verticalScrollBar();
    connect(gallery_scroll, &QScrollBar::valueChanged, view_bar, &QScrollBar::setValue);
    connect(view_bar, &QScrollBar::valueChanged, this, [this] { notify_view(*this); });
    connect(view_bar, &QScrollBar::rangeChanged, this, [this] { notify_view(*this); });
    canvas->on_resized = [this] { notify_view(*this); };

    gallery_canvas->viewport()->installEventFilter(this);
    gallery_inner->installEventFilter(this);
    gallery_scroll->installEventFilter(this);
    fit_inner(*this);
    _bind_mousewheel_scoped(gallery_canvas);
}

void App::_bind_mousewheel_scoped(QWidget* canvas) {
    // Qt hands the wheel to the widget under the pointer; a filter on the view (and on every
    // card widget, see add_download_card) therefore sees exactly the turns made over the gallery.
    auto* area = qobject_cast<QAbstractScrollArea*>(canvas);
    (area ? area->viewport() : canvas)->installEventFilter(this);
}

void App::add_download_card(const QString& media_path, const std::optional<QString>& thumb_path) {
    const Palette pal = _palette();
    const int index = static_cast<int>(_rows.size());
    const QString stripe = index % 2 ? pal.row_alt : pal.row_base;
    const QString file_name = qstr(split_path(media_path.toStdString()).name);

    auto tag = [this, index](QWidget* widget, const char* part, bool selects) {
        widget->setObjectName(card_name(index, part));
        if (selects) widget->setProperty(CARD_INDEX, index);
        widget->installEventFilter(this);
    };

    auto* sep = new QFrame(gallery_inner);
    sep->setFrameShape(QFrame::HLine);
    tag(sep, "sep", false);
    _apply_custom_style(sep, sep_style);

    auto* frame = new QFrame(gallery_inner);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setAccessibleName(file_name);
    tag(frame, "frame", true);
    auto* card = new QHBoxLayout(frame);
    card->setContentsMargins(8, 6, 0, 6);
    card->setSpacing(12);

    auto* img_label = new QLabel(frame);
    tag(img_label, "image", true);
    std::optional<QPixmap> thumb = thumb_path ? make_thumb_image(thumb_path) : std::nullopt;
    if (thumb) {
        img_label->setPixmap(*thumb);
        _thumb_images.push_back(*thumb);
        img_label->setCursor(Qt::PointingHandCursor);
        img_label->setProperty(OPENS_MEDIA, media_path);
        img_label->setAccessibleName(QStringLiteral("Thumbnail"));
        img_label->setToolTip(QStringLiteral("Open"));
    } else {
        img_label->setTextFormat(Qt::PlainText);
        img_label->setText(QStringLiteral("[no thumb]"));
        img_label->setAccessibleName(QStringLiteral("[no thumb]"));
    }
    // As wide as the thumbnail box, so that every card's title starts at the same place.
    img_label->setMinimumWidth(THUMB_W);
    img_label->setAlignment(Qt::AlignCenter);
    card->addWidget(img_label, 0, Qt::AlignVCenter);

    auto* right = new QWidget(frame);
    tag(right, "right", true);
    auto* right_column = new QVBoxLayout(right);
    right_column->setContentsMargins(0, 0, 0, 0);
    right_column->setSpacing(0);
    card->addWidget(right, 1);

    auto* title = new QLabel(right);
    tag(title, "title", true);
    title->setTextFormat(Qt::PlainText);
    title->setText(file_name);
    title->setAccessibleName(file_name);
    title->setToolTip(media_path);
    // A long name is cut at the card's edge instead of widening the gallery.
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    right_column->addWidget(title);
    right_column->addSpacing(4);

    auto* buttons = new QWidget(right);
    tag(buttons, "buttons", true);
    auto* button_row = new QHBoxLayout(buttons);
    button_row->setContentsMargins(0, 0, 0, 0);
    button_row->setSpacing(0);
    auto* open = new QPushButton(QStringLiteral("Open"), buttons);
    auto* reveal = new QPushButton(QStringLiteral("Show in Folder"), buttons);
    for (QPushButton* b : {open, reveal}) {
        b->setAccessibleName(b->text());
        b->setAccessibleDescription(file_name);
    }
    tag(open, "open", false);
    tag(reveal, "show", false);
    button_row->addWidget(open);
    button_row->addSpacing(6);
    button_row->addWidget(reveal);
    button_row->addSpacing(6);
    right_column->addWidget(buttons, 0, Qt::AlignLeft);
    right_column->addStretch(1);

    connect(open, &QPushButton::clicked, this,
            [this, media_path] { safe_open_path(this, media_path); });
    connect(reveal, &QPushButton::clicked, this,
            [this, media_path] { _show_in_folder_action(media_path); });

    gallery_inner_layout->addSpacing(4);
    gallery_inner_layout->addWidget(sep);
    gallery_inner_layout->addSpacing(4);
    gallery_inner_layout->addWidget(frame);
    // Shown now, so that the height below already counts the new card. The cards are placed
    // once the hosted frame has its new height: placed in the old one, every card would be
    // squeezed and then put back, at a cost that grows with the number of cards.
    gallery_inner_layout->setEnabled(false);
    sep->show();
    frame->show();
    gallery_inner_layout->setEnabled(true);

    _rows.push_back({frame, img_label, right, title, sep});
    _refresh_row_styles();
    fit_inner(*this);
    gallery_inner_layout->activate();
    _update_scrollbar_visibility();
}

void App::_select_row(int index) {
    _selected_row = index;
    _refresh_row_styles();
}

App::RowColours App::_palette_rows() const {
    const Palette pal = _palette();
    return {pal.row_base, pal.row_alt, pal.row_sel, pal.fg, pal.sep};
}

void App::_refresh_row_styles() {
    const RowColours colours = _palette_rows();
    const QColor row_sel(colours.row_sel), row_alt(colours.row_alt), row_base(colours.row_base);
    const QColor fg(colours.fg), bg(_palette().bg);
    QString sep_sheet;  // the separator style as it stands now, once applied
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        const GalleryRow& row = _rows[i];
        const int index = static_cast<int>(i);
        const QColor& colour = _selected_row == index ? row_sel : index % 2 ? row_alt : row_base;
        paint_unless_shown(row.frame, colour);
        // "[no thumb]" follows the look in force, so it stays readable after a switch.
        paint_unless_shown(row.img_label, colour, fg);
        paint_unless_shown(row.right, colour);
        paint_unless_shown(row.title, colour, fg);
        // The button row keeps the plain window colour, not the stripe.
        if (QWidget* buttons = button_row(row)) paint_unless_shown(buttons, bg);
        // Every separator carries the same style: a separator that already has it as the first
        // one now has it is left alone.
        if (!sep_sheet.isNull() && row.sep->styleSheet() == sep_sheet) continue;
        try {
            _apply_custom_style(row.sep, sep_style);
            if (sep_sheet.isNull()) sep_sheet = row.sep->styleSheet();
        } catch (const std::exception&) {
            // Cosmetic: the card's other colours are already set.
        }
    }
}

void App::_update_scrollbar_visibility() {
    const int content = gallery_inner ? gallery_inner->height() : 0;
    const int view = gallery_canvas->viewport()->height();
    _content_scrollable = content > view + SCROLL_SLACK;
    if (_content_scrollable == _scrollbar_visible) return;
    _scrollbar_visible = _content_scrollable;
    // Placed from the event loop: this runs inside resize handlers, and showing a widget there
    // re-enters the layout pass that is under way and leaves the scrollbar with a stale
    // geometry.
    QMetaObject::invokeMethod(
        gallery_scroll, [this] { gallery_scroll->setVisible(_scrollbar_visible); },
        Qt::QueuedConnection);
}

void App::_on_gallery_configure() {
    notify_view(*this);
    _update_scrollbar_visibility();
}

void App::_on_gallery_canvas_configure(int width) {
    gallery_inner->resize(width, natural_height(gallery_inner_layout, width));
    _update_scrollbar_visibility();
}

void App::_on_canvas_scroll(double first, double last) {
    const QScrollBar* bar = gallery_canvas->verticalScrollBar();
    const int total = bar->maximum() + bar->pageStep();
    const int top = qRound(first * total);
    const int page = qRound((last - first) * total);
    gallery_scroll->setRange(0, std::max(0, total - page));
    gallery_scroll->setPageStep(page);
    gallery_scroll->setSingleStep(std::max(1, gallery_canvas->viewport()->height() / 10));
    gallery_scroll->setValue(top);
}

bool App::_gallery_event(QObject* watched, QEvent* event) {
    if (!gallery_canvas || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    QWidget* viewport = gallery_canvas->viewport();

    switch (event->type()) {
        case QEvent::Resize:
            if (widget == viewport)
                _on_gallery_canvas_configure(static_cast<QResizeEvent*>(event)->size().width());
            else if (widget == gallery_inner)
                _on_gallery_configure();
            return false;
        case QEvent::LayoutRequest:
            // Content changed size after the fact (fonts, styles): follow it.
            if (widget == gallery_inner) fit_inner(*this);
            return false;
        case QEvent::Wheel:
            // The separate scrollbar lies outside the view; over it the wheel does nothing.
            if (widget == gallery_scroll) return true;
            if (widget != viewport && !viewport->isAncestorOf(widget)) return false;
            if (_content_scrollable)
                scroll_units(*this, -(static_cast<QWheelEvent*>(event)->angleDelta().y() / 120));
            return true;
        case QEvent::MouseButtonPress: {
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
            const QVariant index = widget->property(CARD_INDEX);
            if (!index.isValid()) return false;
            const QVariant media = widget->property(OPENS_MEDIA);
            if (media.isValid()) safe_open_path(this, media.toString());
            _select_row(index.toInt());
            return true;
        }
        default:
            return false;
    }
}

void App::_present_result(const QString& out_dir) {
    auto utf8 = [](const std::optional<QString>& text) -> std::optional<std::string> {
        if (!text) return std::nullopt;
        return text->toStdString();
    };
    const ResolvedFile resolved =
        resolve_final_file(utf8(_final_output_path), out_dir.toStdString(), utf8(_candidate_path));
    if (resolved.failed() || !resolved.path || resolved.path->empty()) return;

    const QString final_path = qstr(*resolved.path);
    const std::optional<std::string> thumb = find_thumbnail_for(*resolved.path);
    add_download_card(final_path, thumb ? std::optional<QString>(qstr(*thumb)) : std::nullopt);
    _after_card_added(final_path);
}

}  // namespace orbek
