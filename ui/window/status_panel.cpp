#include "window/status_panel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionProgressBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/widgets.h"
#include "jobs/job_controller.h"
#include "jobs/progress_details.h"

/* TRANSLATOR orbek::StatusPanel

   Glossary: download (a video or its audio fetched to a file; the noun and the verb); the
   Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of
   videos); cookies (a browser's); hint (the line under the status: what went wrong, what to do);
   tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got);
   Preferences (the window of Settings › Preferences…, not the Settings menu). Program names
   (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.
*/

namespace orbek {

void StatusPanel::follow(const JobController& jobs) {
    connect(&jobs, &JobController::statusChanged, this,
            [this](const QString& text, double percent) { set_status(text, percent); });
    connect(&jobs, &JobController::progressDetails, this,
            [this](const ProgressDetails& d) { set_details(describe_progress(d)); });
}

namespace {

bool draws_with_fusion(const QStyle* style) {
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) style = proxy->baseStyle();
    return style && style->inherits("QFusionStyle");
}

// What of the bar a new value changes. The Fusion style draws the chunk from the value alone and
// never animates a bar that has a value, so only the columns between the chunk's old and new end
// change, with a few on either side for the end's shading and rounding. Other styles (one runs a
// light along the chunk), a full bar (drawn with round ends) and a bar with text change whole.
QRect changed_part(const QProgressBar& bar, int before, int after) {
    const QRect all = bar.rect();
    if (!draws_with_fusion(bar.style()) || bar.orientation() != Qt::Horizontal ||
        bar.isTextVisible() || before == bar.maximum() || after == bar.maximum() ||
        bar.minimum() >= bar.maximum())
        return all;
    constexpr int EDGE = 8;
    const bool from_right = (bar.layoutDirection() == Qt::RightToLeft) != bar.invertedAppearance();
    auto end_of = [&](int value) {
        const qint64 filled =
            (qint64(std::clamp(value, bar.minimum(), bar.maximum())) - bar.minimum()) *
            all.width() / (qint64(bar.maximum()) - bar.minimum());
        return from_right ? all.right() - static_cast<int>(filled)
                          : all.left() + static_cast<int>(filled);
    };
    const int a = end_of(before), b = end_of(after);
    return QRect(QPoint(std::min(a, b) - EDGE, all.top()),
                 QPoint(std::max(a, b) + EDGE, all.bottom()))
        .intersected(all);
}

// The bar, painting a narrow part the way the screen would show it but far cheaper. A partial
// repaint of the Fusion bar still has it rasterise its groove and chunk across the whole bar (and
// hand those long spans to Qt's thread pool) before the clip keeps a few columns. Here such a part
// is drawn by the style into a picture just that wide and copied in. Away from the bar's rounded
// ends every pixel is painted opaquely by the groove or the chunk, so what lies beneath does not
// show, and the copy is the same as the bar drawn in place (a whole repaint draws in place).
class ProgressBar : public QProgressBar {
  public:
    using QProgressBar::QProgressBar;

  protected:
    void paintEvent(QPaintEvent* event) override {
        // Beyond the rounding and smoothing of the ends.
        constexpr int END = 4;
        const QRect part = event->rect();
        const qreal ratio = devicePixelRatioF();
        if (event->region().rectCount() != 1 || part.top() > 0 || part.bottom() < height() - 1 ||
            part.left() < END || part.right() > width() - 1 - END ||
            ratio != static_cast<int>(ratio) || !draws_with_fusion(style()) ||
            orientation() != Qt::Horizontal || isTextVisible() ||
            palette().color(QPalette::Base).alpha() != 255 ||
            palette().color(QPalette::Window).alpha() != 255) {
            QProgressBar::paintEvent(event);
            return;
        }
        const QSize pixels = part.size() * static_cast<int>(ratio);
        if (part_.size() != pixels) part_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        part_.setDevicePixelRatio(ratio);
        part_.fill(palette().color(QPalette::Window));
        {
            QPainter painter(&part_);
            painter.translate(-part.topLeft());
            QStyleOptionProgressBar option;
            initStyleOption(&option);
            style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, this);
        }
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(part.topLeft(), part_);
    }

  private:
    QImage part_;
};

}  // namespace

StatusPanel::StatusPanel(QWidget* parent)
    : QWidget(parent),
      label_(new QLabel(tr("Idle"))),
      hint_(new QLabel),
      get_tools_(new QPushButton),
      bar_(new ProgressBar),
      details_(new QLabel),
      waiting_(new QLabel),
      frames_(new FrameGate([this] { show_state(); }, this)),
      text_(tr("Idle")),
      idle_text_(text_) {
    setObjectName(QStringLiteral("status_panel"));
    label_->setObjectName(QStringLiteral("status_label"));
    bar_->setObjectName(QStringLiteral("progress_bar"));
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 8, 10, 4);
    column->setSpacing(4);
    // As wide as the panel, whatever its text: a new text then moves no widget, and costs only
    // its own repaint.
    label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // How many downloads wait behind the running one, right of the status; hidden while none.
    waiting_->setObjectName(QStringLiteral("queue_label"));
    waiting_->setTextFormat(Qt::PlainText);
    waiting_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    waiting_->hide();
    auto* status_row = new QHBoxLayout;
    status_row->setContentsMargins(0, 0, 0, 0);
    status_row->setSpacing(8);
    status_row->addWidget(label_, 1);
    status_row->addWidget(waiting_);
    column->addLayout(status_row);
    // A screen reader reads a label's words as its name: the status, the hint and the details
    // have no fixed name, only a description of what they are.
    hint_->setObjectName(QStringLiteral("hint_label"));
    hint_->setTextFormat(Qt::PlainText);
    hint_->setWordWrap(true);
    hint_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    hint_->hide();
    // The hint's own offer, right of its words: the window that gets the tools.
    get_tools_->setObjectName(QStringLiteral("btn_get_tools"));

    get_tools_->setFocusPolicy(Qt::StrongFocus);
    get_tools_->setAutoDefault(false);
    get_tools_->hide();
    connect(get_tools_, &QPushButton::clicked, this, &StatusPanel::getToolsRequested);
    auto* hint_row = new QHBoxLayout;
    hint_row->setContentsMargins(0, 0, 0, 0);
    hint_row->setSpacing(8);
    hint_row->addWidget(hint_, 1);
    hint_row->addWidget(get_tools_, 0, Qt::AlignTop);
    column->addLayout(hint_row);
    // The details sit right of the bar, hidden while empty: the row is then the bar alone.
    details_->setObjectName(QStringLiteral("progress_details"));

    details_->setTextFormat(Qt::PlainText);
    details_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The row keeps the bar's height: showing the details moves nothing below the panel.
    details_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    details_->hide();
    auto* bar_row = new QHBoxLayout;
    bar_row->setContentsMargins(0, 0, 0, 0);
    bar_row->setSpacing(8);
    bar_row->addWidget(bar_, 1);
    bar_row->addWidget(details_);
    column->addLayout(bar_row);
    retranslated(this, [this] {
        bar_->setAccessibleName(tr("Progress"));
        label_->setAccessibleDescription(tr("Status"));
        hint_->setAccessibleDescription(tr("Hint"));
        details_->setAccessibleDescription(tr("Download details"));
        get_tools_->setText(tr("Get the tools…"));
        get_tools_->setAccessibleName(get_tools_->text());
        get_tools_->setAccessibleDescription(
            tr("Opens the window that downloads yt-dlp, ffmpeg and deno"));
        set_waiting(waiting_count_);
        // The state at rest in the new words; a job's last status stays until the next one.
        const QString idle = tr("Idle");
        if (text_ == idle_text_ && text_ != idle) set_status(idle, std::nullopt);
        idle_text_ = idle;
        if (!details_->isHidden()) fit_details();
    });
}

void StatusPanel::set_details(const QString& details) {
    details_text_ = details;
    follow();
}

void StatusPanel::set_waiting(int count) {
    waiting_count_ = count;
    const QString text = count > 0 ? tr("%n waiting", nullptr, count) : QString();
    waiting_->setText(text);
    waiting_->setAccessibleName(text);
    waiting_->setVisible(count > 0);
}

QString StatusPanel::waiting() const {
    return waiting_->text();
}

void StatusPanel::set_hint(const QString& hint, bool offer_tools) {
    hint_->setText(hint);
    hint_->setVisible(!hint.isEmpty());
    get_tools_->setVisible(offer_tools && tools_offer_enabled_ && !hint.isEmpty());
}

bool StatusPanel::offers_tools() const {
    return !get_tools_->isHidden();
}

QString StatusPanel::hint() const {
    return hint_->text();
}

void StatusPanel::set_status(const std::optional<QString>& text,
                             const std::optional<QVariant>& percent) {
    const QString text_before = text_;
    if (text) text_ = *text;
    if (percent) {
        bool ok = false;
        double value = percent->toDouble(&ok);
        if (!ok || std::isnan(value)) value = 0;
        value_ = std::clamp(value, 0.0, 100.0);
    }
    if (text_ != text_before) Q_EMIT textChanged(text_);
    follow();
}

void StatusPanel::follow() {
    if (label_->text() == text_ && bar_->value() == static_cast<int>(std::lround(value_)) &&
        details_->text() == details_text_) {
        frames_->drop();  // a change undone within the frame leaves nothing to paint
        return;
    }
    // Progress must show while the worker streams, not when the queue next runs dry; but not
    // more often than the screen can show it.
    frames_->request();
}

void StatusPanel::fit_details() {
    // Wide enough for the longest wording, so that new figures never move the bar; as high as
    // the bar. A label of fixed size can change its text without laying out the window again.
    details_->setFixedSize(details_->fontMetrics().horizontalAdvance(
                               //: Never shown: the widest the details can be, in the
                               //: words of "%1 left".
                               tr("~8888.8 MiB · 8888.8 KiB/s · 88:88:88 left")),
                           bar_->sizeHint().height());
}

void StatusPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) &&
        !details_->isHidden())
        fit_details();
}

void StatusPanel::show_state() {
    // Everything that changed is marked first and then painted in one pass with one flush to the
    // screen: a repaint paints all that is marked in the window, not only its own widget.
    QWidget* changed = nullptr;
    QRect changed_rect;  // what of `changed` to repaint
    const int value = static_cast<int>(std::lround(value_));
    if (bar_->value() != value) {
        const QRect part = changed_part(*bar_, bar_->value(), value);
        // The bar's setValue would repaint it at once and whole; here only the part that
        // changed is marked, and waits for the pass. (setUpdatesEnabled(true) would mark it
        // whole: the attribute is all it sets on a widget without children.)
        const bool held = bar_->testAttribute(Qt::WA_UpdatesDisabled);  // by its window, say
        bar_->setAttribute(Qt::WA_UpdatesDisabled, true);
        bar_->setValue(value);
        bar_->setAttribute(Qt::WA_UpdatesDisabled, held);
        bar_->update(part);
        changed = bar_;
        changed_rect = part;
    }
    if (details_->text() != details_text_) {
        if (details_text_.isEmpty()) {
            details_->hide();
            details_->clear();
        } else {
            if (details_->isHidden()) {
                fit_details();
                details_->show();
                layout()->activate();  // its place now, not at the next turn of the event loop
            }
            details_->setText(details_text_);
            changed = details_;
            changed_rect = details_->rect();
        }
    }
    if (label_->text() != text_) {
        label_->setText(text_);
        changed = label_;
        changed_rect = label_->rect();
    }
    if (changed) changed->repaint(changed_rect);
}

}  // namespace orbek
