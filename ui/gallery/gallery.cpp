#include "gallery/gallery.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "common/fs_paths.h"
#include "common/memory.h"
#include "common/opening.h"
#include "common/widgets.h"
#include "gallery/card_column.h"
#include "gallery/recent_downloads.h"
#include "gallery/thumbnail_cache.h"
#include "gallery/thumbnail_prefetch.h"
#include "look/theme.h"
#include "path_rules.h"
#include "tool_locations.h"

/* TRANSLATOR orbek::Gallery

   Glossary: download (a video or its audio fetched to a file; the noun and the verb); the
   Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of
   videos); cookies (a browser's); hint (the line under the status: what went wrong, what to do);
   tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got);
   Preferences (the window of Settings › Preferences…, not the Settings menu). Program names
   (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.
*/

namespace orbek {

namespace {

// Widgets whose primary click selects a card carry its index; a thumbnail that opens its media
// file on a click carries the path too.
constexpr const char* CARD_INDEX = "orbek_card_index";
constexpr const char* OPENS_MEDIA = "orbek_opens_media";

constexpr int VIEW_HEIGHT = 300;
constexpr int SCROLL_SLACK = 2;
constexpr int CARD_GAP = 4;  // above and below each separator
// The time restored cards may take in one turn of the event loop.
constexpr qint64 CARDS_PER_TURN_MS = 8;
// A restore's cards are made after the window's first frame, which they would only delay (their
// pictures are decoded meanwhile); a window not painted by then gets them anyway.
constexpr int FIRST_FRAME_WAIT_MS = 250;
constexpr int TRIM_AFTER_WRITES_MS = 100;
// Cards within this many view heights above or below the view keep their pictures; the others
// let them go while the thumbnails' cache holds them, and have them back before they come into
// view (a read of a few kilobytes).
constexpr int PICTURES_KEPT_VIEWS = 1;

class GalleryView : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override { return {2 * THUMB_W, VIEW_HEIGHT}; }
};

// Only the roles set here become the widget's own; everything else still follows the look.
void paint(QWidget* widget, const QColor& background, const QColor& text = {}) {
    QPalette palette;
    palette.setColor(QPalette::Window, background);
    if (text.isValid()) palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

bool own_colour(const QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
    return palette.isBrushSet(QPalette::Active, role) &&
           palette.color(QPalette::Active, role) == colour;
}

// Whether paint() with these colours would change nothing: building and resolving a palette for
// every widget of every card at each re-colouring costs more than the comparison.
void paint_unless_shown(QWidget* widget, const QColor& background, const QColor& text = {}) {
    const QPalette& palette = widget->palette();
    if (widget->autoFillBackground() && own_colour(palette, QPalette::Window, background) &&
        (!text.isValid() || own_colour(palette, QPalette::WindowText, text)))
        return;
    paint(widget, background, text);
}

QString card_name(int index, const char* part) {
    return QStringLiteral("card_%1_%2").arg(index).arg(QLatin1String(part));
}

}  // namespace

Gallery::Gallery(const RecentDownloads& model, ImageScaler scaler, QWidget* parent)
    : QWidget(parent),
      model_(model),
      scaler_(scaler),
      restore_timer_(new QTimer(this)),
      prefetch_(new ThumbnailPrefetch(scaler, this)),
      pal_(light_palette()) {
    setObjectName(QStringLiteral("gallery_frame"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 4, 10, 10);
    column->setSpacing(0);
    auto* heading = new QLabel;
    column->addWidget(heading, 0, Qt::AlignLeft);
    column->itemAt(0)->widget()->setObjectName(QStringLiteral("gallery_label"));

    view_ = new GalleryView;
    view_->setObjectName(QStringLiteral("gallery_view"));
    view_->setFrameShape(QFrame::NoFrame);
    view_->setWidgetResizable(false);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    view_->viewport()->setAutoFillBackground(true);

    inner_ = new QWidget;
    inner_->setObjectName(QStringLiteral("gallery_inner"));
    inner_layout_ = new CardColumn(inner_);
    view_->setWidget(inner_);
    inner_->setAutoFillBackground(true);
    // Growing at the bottom repaints only what the growth uncovers, not the cards on view.
    inner_->setAttribute(Qt::WA_StaticContents);
    // Until the theme first runs, the light look's own colours.
    paint(view_->viewport(), QColor(pal_.canvas));
    paint(inner_, QColor(pal_.row_base));

    scrollbar_ = new QScrollBar(Qt::Vertical, this);
    scrollbar_->setObjectName(QStringLiteral("gallery_scroll"));
    apply_custom_style(scrollbar_, SCROLL_STYLE, pal_, dark_);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(view_, 1);
    row->addWidget(scrollbar_);
    scrollbar_->setVisible(false);
    column->addLayout(row, 1);

    // The separate scrollbar mirrors the view's own (hidden) one, both ways.
    QScrollBar* view_bar = view_->verticalScrollBar();
    connect(scrollbar_, &QScrollBar::valueChanged, view_bar, &QScrollBar::setValue);
    connect(view_bar, &QScrollBar::valueChanged, this, [this] {
        sync_scrollbar();
        hold_pictures_near_view();
    });
    connect(view_bar, &QScrollBar::rangeChanged, this, [this] { sync_scrollbar(); });

    // Qt hands the wheel to the widget under the pointer; filters on the viewport and on every
    // card widget therefore see exactly the turns made over the gallery.
    view_->viewport()->installEventFilter(this);
    inner_->installEventFilter(this);
    scrollbar_->installEventFilter(this);
    fit_inner();

    retranslated(this, [this, heading] {
        heading->setText(tr("Recent Downloads:"));
        view_->setAccessibleName(tr("Recent Downloads"));
        scrollbar_->setAccessibleName(tr("Recent Downloads scroll bar"));
        retranslate_cards();
    });

    restore_timer_->setInterval(0);
    connect(restore_timer_, &QTimer::timeout, this, &Gallery::add_cards_for_a_turn);
    // A restored row's picture is decoded ahead on other threads; its card waits for it.
    connect(prefetch_, &ThumbnailPrefetch::decoded, this, [this](int row) {
        if (row == count() && count() < model_.count()) resume_restore();
    });
    // A first restore's pictures reach the cache after the cards are made: then a card far from
    // the view may let its picture go.
    // What the pictures let go and the writes used goes back to the system once they are over.
    auto* trim = new QTimer(this);
    trim->setSingleShot(true);
    trim->setInterval(TRIM_AFTER_WRITES_MS);
    connect(trim, &QTimer::timeout, this, [] { give_back_freed_memory(); });
    connect(prefetch_, &ThumbnailPrefetch::kept, this, [this, trim](int row, const QString& file) {
        trim->start();
        if (row >= count()) return;  // its card finds the file when it is made
        Card& card = cards_[static_cast<std::size_t>(row)];
        if (!card.cache_file.isEmpty() || !card.thumb_path || card.image->pixmap().isNull() ||
            cached_thumb_file(*card.thumb_path, scaler_) != file)
            return;
        card.cache_file = file;
        held_.insert(row);
        hold_picture(row);
    });
    connect(&model_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                if (model_.restoring()) {
                    for (int row = first; row <= last; ++row)
                        prefetch_->request(row, model_.at(row).thumb);
                    return resume_restore();
                }
                // A new download: the restored cards still waiting come first, so that its card is
                // the last, as in the model.
                restore_timer_->stop();
                while (count() < model_.count()) add_card();
                // A session that restored nothing lets the cache go of the cards no longer
                // remembered at its first download, not at its start.
                if (!cache_pruned_) keep_only_these_cards_pictures();
            });
    if (model_.count() > 0) {
        for (int row = 0; row < model_.count(); ++row)
            prefetch_->request(row, model_.at(row).thumb);
        resume_restore();
    }
    // A window that is not shown has no first frame to wait for.
    QTimer::singleShot(FIRST_FRAME_WAIT_MS, this, [this] {
        if (painted_) return;
        painted_ = true;
        if (count() < model_.count()) resume_restore();
    });
}

void Gallery::add_cards_for_a_turn() {
    QElapsedTimer turn;
    turn.start();
    while (count() < model_.count() && !prefetch_->pending(count())) {
        add_card();
        if (turn.elapsed() >= CARDS_PER_TURN_MS) break;
    }
    if (count() >= model_.count()) {
        restore_timer_->stop();
        // Each restored card's picture was decoded at full size and let go again.
        give_back_freed_memory();
        keep_only_these_cards_pictures();
    } else if (prefetch_->pending(count())) {
        restore_timer_->stop();  // until its picture is there
    }
}

void Gallery::tag(QWidget* widget, int index, const char* part, bool selects) {
    widget->setObjectName(card_name(index, part));
    if (selects) widget->setProperty(CARD_INDEX, index);
    widget->installEventFilter(this);
}

// The thumbnail, which opens the file, or "[no thumb]" in its place: decoded ahead for a restored
// row, here for a new one (or a restored one whose card is wanted before its picture came).
QLabel* Gallery::make_image(QWidget* frame, int index, const QString& media_path,
                            const std::optional<QString>& thumb_path, QString* cache_file) {
    auto* image = new QLabel(frame);
    tag(image, index, "image", true);
    std::optional<QPixmap> thumb;
    std::optional<QImage> pixels;
    if (prefetch_->take(index, pixels)) {
        if (pixels) thumb = QPixmap::fromImage(*pixels);
        if (thumb && thumb->isNull()) thumb.reset();
    } else if (thumb_path) {
        thumb = make_thumb_image(thumb_path, scaler_);
    }
    if (thumb) {
        if (thumb_path) {
            const QString file = cached_thumb_file(*thumb_path, scaler_);
            if (QFileInfo::exists(file)) *cache_file = file;
        }
        // A card that joins the column far below the view starts without its picture when the
        // cache has it.
        if (cache_file->isEmpty() || inner_->height() <= near_view().second)
            image->setPixmap(*thumb);
        // The card keeps its height while the picture is let go.
        image->setMinimumHeight(thumb->height());
        image->setCursor(Qt::PointingHandCursor);
        image->setProperty(OPENS_MEDIA, media_path);
        image->setAccessibleName(tr("Thumbnail"));
        image->setToolTip(tr("Open"));
    } else {
        image->setTextFormat(Qt::PlainText);
        image->setText(tr("[no thumb]"));
        image->setAccessibleName(image->text());
    }
    // As wide as the thumbnail box, so that every card's title starts at the same place.
    image->setMinimumWidth(THUMB_W);
    image->setAlignment(Qt::AlignCenter);
    return image;
}

// The cards' own words in the language now in effect.
void Gallery::retranslate_cards() {
    const auto part = [](const QObject* o, const char* name) {
        return o->objectName().endsWith(u'_' + QLatin1String(name));
    };
    for (QLabel* image : inner_->findChildren<QLabel*>()) {
        if (!part(image, "image")) continue;
        if (image->property(OPENS_MEDIA).isValid()) {
            image->setAccessibleName(tr("Thumbnail"));
            image->setToolTip(tr("Open"));
        } else {
            image->setText(tr("[no thumb]"));
            image->setAccessibleName(image->text());
        }
    }
    for (QPushButton* b : inner_->findChildren<QPushButton*>()) {
        if (part(b, "open"))
            b->setText(tr("Open"));
        else if (part(b, "show"))
            b->setText(tr("Show in Folder"));
        else
            continue;
        b->setAccessibleName(b->text());
    }
}

// Open and Show in Folder, in a row of their own.
QWidget* Gallery::make_buttons(QWidget* parent, int index, const QString& media_path,
                               const QString& file_name) {
    auto* buttons = new QWidget(parent);
    tag(buttons, index, "buttons", true);
    auto* button_row = new QHBoxLayout(buttons);
    button_row->setContentsMargins(0, 0, 0, 0);
    button_row->setSpacing(0);
    auto* open = new QPushButton(tr("Open"), buttons);
    auto* reveal = new QPushButton(tr("Show in Folder"), buttons);
    for (QPushButton* b : {open, reveal}) {
        b->setAccessibleName(b->text());
        b->setAccessibleDescription(file_name);
    }
    tag(open, index, "open", false);
    tag(reveal, index, "show", false);
    button_row->addWidget(open);
    button_row->addSpacing(6);
    button_row->addWidget(reveal);
    button_row->addSpacing(6);
    connect(open, &QPushButton::clicked, this,
            [this, media_path] { safe_open_path(this, media_path); });
    connect(reveal, &QPushButton::clicked, this,
            [this, media_path] { Q_EMIT showInFolderRequested(media_path); });
    return buttons;
}

void Gallery::add_card() {
    const int index = count();
    if (index >= model_.count()) return;
    const QString& media_path = model_.at(index).media;
    const std::optional<QString>& thumb_path = model_.at(index).thumb;
    const QString file_name = qstr(split_path(media_path.toStdString()).name);

    auto* sep = new QFrame(inner_);
    sep->setFrameShape(QFrame::HLine);
    tag(sep, index, "sep", false);
    apply_custom_style(sep, SEP_STYLE, pal_, dark_);

    auto* frame = new QFrame(inner_);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setAccessibleName(file_name);
    tag(frame, index, "frame", true);
    auto* card = new QHBoxLayout(frame);
    card->setContentsMargins(8, 6, 0, 6);
    card->setSpacing(12);
    QString cache_file;
    QLabel* image = make_image(frame, index, media_path, thumb_path, &cache_file);
    card->addWidget(image, 0, Qt::AlignVCenter);

    auto* right = new QWidget(frame);
    tag(right, index, "right", true);
    auto* right_column = new QVBoxLayout(right);
    right_column->setContentsMargins(0, 0, 0, 0);
    right_column->setSpacing(0);
    card->addWidget(right, 1);

    auto* title = new QLabel(right);
    tag(title, index, "title", true);
    title->setTextFormat(Qt::PlainText);
    title->setText(file_name);
    title->setAccessibleName(file_name);
    title->setToolTip(media_path);
    // A long name is cut at the card's edge instead of widening the gallery.
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    right_column->addWidget(title);
    right_column->addSpacing(4);
    QWidget* buttons = make_buttons(right, index, media_path, file_name);
    right_column->addWidget(buttons, 0, Qt::AlignLeft);
    right_column->addStretch(1);

    // Shown before they join the column, which measures each item once (a hidden one has no
    // height), and shown below the content, where they cover no card on view. Only the new card
    // is measured, coloured and placed.
    for (QWidget* w : {static_cast<QWidget*>(sep), static_cast<QWidget*>(frame)}) {
        w->move(0, inner_->height());
        w->show();
    }
    inner_layout_->addItem(new QSpacerItem(0, CARD_GAP, QSizePolicy::Minimum, QSizePolicy::Fixed));
    inner_layout_->addWidget(sep);
    inner_layout_->addItem(new QSpacerItem(0, CARD_GAP, QSizePolicy::Minimum, QSizePolicy::Fixed));
    inner_layout_->addWidget(frame);

    cards_.push_back({frame, image, right, title, buttons, thumb_path, cache_file});
    if (!cache_file.isEmpty() && !image->pixmap().isNull()) held_.insert(index);
    colour_card(index);
    fit_inner();
    inner_layout_->activate();
    update_scrollbar_visibility();
    hold_picture(index);
}

void Gallery::keep_only_these_cards_pictures() {
    cache_pruned_ = true;
    QStringList keep;
    for (const Card& card : cards_)
        if (card.thumb_path)
            keep.push_back(QFileInfo(cached_thumb_file(*card.thumb_path, scaler_)).fileName());
    remove_other_cached_thumbs(thumb_cache_folder(), keep);
}

void Gallery::resume_restore() {
    if (painted_) restore_timer_->start();
}

std::pair<int, int> Gallery::near_view() const {
    const int top = view_->verticalScrollBar()->value();
    const int height = std::max(view_->viewport()->height(), VIEW_HEIGHT);
    return {top - PICTURES_KEPT_VIEWS * height, top + height + PICTURES_KEPT_VIEWS * height};
}

// Only the cards holding a picture they may let go, and those near the view, are looked at: the
// cards lie in the model's order from the top down.
void Gallery::hold_pictures_near_view() {
    const auto [from, to] = near_view();
    const auto first = std::partition_point(cards_.begin(), cards_.end(), [from](const Card& c) {
        return c.frame->geometry().bottom() < from;
    });
    const auto last = std::partition_point(
        first, cards_.end(), [to](const Card& c) { return c.frame->geometry().top() <= to; });
    const int a = static_cast<int>(first - cards_.begin());
    const int b = static_cast<int>(last - cards_.begin());
    for (auto it = held_.begin(); it != held_.end();) {
        const int index = *it++;
        if (index < a || index >= b) hold_picture(index);
    }
    for (int index = a; index < b; ++index) hold_picture(index);
}

void Gallery::hold_picture(int index) {
    Card& card = cards_[static_cast<std::size_t>(index)];
    if (card.cache_file.isEmpty()) return;
    const auto [from, to] = near_view();
    const QRect place = card.frame->geometry();
    const bool near = place.bottom() >= from && place.top() <= to;
    const bool shown = held_.count(index) != 0;
    if (!near && shown) {
        card.image->setPixmap(QPixmap());
        held_.erase(index);
    } else if (near && !shown) {
        std::optional<QPixmap> picture;
        if (std::optional<QImage> kept = read_cached_thumb(card.cache_file))
            picture = QPixmap::fromImage(*kept);
        else
            picture = make_thumb_image(card.thumb_path, scaler_);  // and writes it again
        if (picture && !picture->isNull()) {
            card.image->setPixmap(*picture);
            held_.insert(index);
        } else {
            // Neither the cache nor the source gives it now: the card stays as it is.
            card.cache_file.clear();
        }
    }
}

void Gallery::select(int index) {
    const std::optional<int> before = selected_;
    selected_ = index;
    if (before && *before != index) colour_card(*before);
    colour_card(index);
}

void Gallery::paint_backgrounds(const Palette& pal) {
    set_roles(view_->viewport(), {QPalette::Window, QPalette::Base}, pal.canvas);
    set_roles(inner_, {QPalette::Window}, pal.row_base);
}

void Gallery::set_colours(const Palette& pal, bool dark) {
    pal_ = pal;
    dark_ = dark;
    for (int i = 0; i < count(); ++i) colour_card(i);
    // A new look may bring another style, and with it other card heights.
    inner_layout_->remeasure();
    fit_inner();
}

void Gallery::colour_card(int index) {
    if (index < 0 || index >= count()) return;
    const Card& card = cards_[static_cast<std::size_t>(index)];
    const QColor colour(selected_ == index ? pal_.row_sel
                        : index % 2        ? pal_.row_alt
                                           : pal_.row_base);
    const QColor fg(pal_.fg);
    paint_unless_shown(card.frame, colour);
    // "[no thumb]" follows the look in force, so it stays readable after a switch.
    paint_unless_shown(card.image, colour, fg);
    paint_unless_shown(card.right, colour);
    paint_unless_shown(card.title, colour, fg);
    // The button row keeps the plain window colour, not the stripe.
    paint_unless_shown(card.buttons, QColor(pal_.bg));
}

void Gallery::update_scrollbar_visibility() {
    const int content = inner_->height();
    const int view = view_->viewport()->height();
    content_scrollable_ = content > view + SCROLL_SLACK;
    if (content_scrollable_ == scrollbar_visible_) return;
    scrollbar_visible_ = content_scrollable_;
    // Placed from the event loop: this runs inside resize handlers, and showing a widget there
    // re-enters the layout pass that is under way and leaves the scrollbar with a stale
    // geometry.
    QMetaObject::invokeMethod(
        scrollbar_, [this] { scrollbar_->setVisible(scrollbar_visible_); }, Qt::QueuedConnection);
}

void Gallery::fit_inner() {
    const int width = view_->viewport()->width();
    inner_->resize(width, inner_layout_->total_height(width));
}

// The separate scrollbar follows the part of the content that the view shows.
void Gallery::sync_scrollbar() {
    const QScrollBar* bar = view_->verticalScrollBar();
    const int total = bar->maximum() + bar->pageStep();
    const int page = bar->pageStep();
    scrollbar_->setRange(0, std::max(0, total - page));
    scrollbar_->setPageStep(page);
    scrollbar_->setSingleStep(std::max(1, view_->viewport()->height() / 10));
    scrollbar_->setValue(bar->value());
}

// n units down (negative: up); a unit is a tenth of the visible height. The bar stops at the ends.
void Gallery::scroll_units(int n) {
    QScrollBar* bar = view_->verticalScrollBar();
    const int view = view_->viewport()->height();
    bar->setValue(static_cast<int>(bar->value() + n * 0.1 * view));
}

bool Gallery::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    QWidget* viewport = view_->viewport();

    switch (event->type()) {
        case QEvent::Paint:
            if (widget == viewport && !painted_) {
                painted_ = true;
                // Behind the frame being painted.
                if (count() < model_.count())
                    QTimer::singleShot(0, this, [this] { resume_restore(); });
            }
            return false;
        case QEvent::Resize:
            if (widget == viewport) {
                fit_inner();
                sync_scrollbar();
                update_scrollbar_visibility();
                hold_pictures_near_view();
            } else if (widget == inner_) {
                sync_scrollbar();
                update_scrollbar_visibility();
            }
            return false;
        case QEvent::LayoutRequest:
            // Content changed size after the fact (fonts, styles): follow it.
            if (widget == inner_) fit_inner();
            return false;
        case QEvent::Wheel:
            // The separate scrollbar lies outside the view; over it the wheel does nothing.
            if (widget == scrollbar_) return true;
            if (widget != viewport && !viewport->isAncestorOf(widget)) return false;
            if (content_scrollable_)
                scroll_units(-(static_cast<QWheelEvent*>(event)->angleDelta().y() / 120));
            return true;
        case QEvent::MouseButtonPress: {
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
            const QVariant index = widget->property(CARD_INDEX);
            if (!index.isValid()) return false;
            const QVariant media = widget->property(OPENS_MEDIA);
            if (media.isValid()) safe_open_path(this, media.toString());
            select(index.toInt());
            return true;
        }
        default:
            return false;
    }
}

}  // namespace orbek
