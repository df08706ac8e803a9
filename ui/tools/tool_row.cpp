#include "tools/tool_row.h"

#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "common/widgets.h"

/* TRANSLATOR orbek::ToolRow

   Glossary: download (a video or its audio fetched to a file; the noun and the verb); the
   Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of
   videos); cookies (a browser's); hint (the line under the status: what went wrong, what to do);
   tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got);
   Preferences (the window of Settings › Preferences…, not the Settings menu). Program names
   (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.
*/

namespace orbek {

namespace {

// Wide enough for a path or a sentence on a line or two; what is longer wraps.
constexpr int TEXT_CHARS = 64;

QLabel* text_label(QWidget* parent, const QString& object_name, const QString& description) {
    auto* label = new QLabel(parent);
    label->setMinimumWidth(label->fontMetrics().averageCharWidth() * TEXT_CHARS);
    label->setObjectName(object_name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setAccessibleDescription(description);
    return label;
}

}  // namespace

ToolRow::ToolRow(QWidget* parent, QGridLayout* grid, int first, const QString& key,
                 const QString& name)
    : QObject(parent), name_(name) {
    const QString prefix = QStringLiteral("tools_") + key + u'_';
    auto* title = new QLabel(name, parent);
    title_ = title;
    title->setObjectName(prefix + QStringLiteral("name"));
    title->setAccessibleName(name);

    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    found_ = text_label(parent, prefix + QStringLiteral("found"), {});
    release_ = text_label(parent, prefix + QStringLiteral("release"), {});
    action_ = new QPushButton(parent);
    action_->setObjectName(prefix + QStringLiteral("action"));
    action_->setAutoDefault(false);
    connect(action_, &QPushButton::clicked, this, &ToolRow::actionPressed);
    bar_ = new QProgressBar(parent);
    bar_->setObjectName(prefix + QStringLiteral("bar"));
    bar_->setRange(0, 1000);
    bar_->setTextVisible(false);

    bar_->hide();
    details_ = text_label(parent, prefix + QStringLiteral("details"), {});
    details_->setWordWrap(false);
    details_->setMinimumWidth(0);  // the bar takes the room
    details_->hide();
    words_ = text_label(parent, prefix + QStringLiteral("words"), {});
    // The window's, which passes the change of language on to its widgets.
    retranslated(parent, [this] { describe(); });
    words_->hide();

    grid->addWidget(title, first, 0, Qt::AlignTop);
    grid->addWidget(found_, first, 1);
    grid->addWidget(action_, first, 2, Qt::AlignTop);
    grid->addWidget(release_, first + 1, 1);
    auto* progress = new QHBoxLayout;
    progress->setContentsMargins(0, 0, 0, 0);
    progress->setSpacing(8);
    progress->addWidget(bar_, 1);
    progress->addWidget(details_);
    grid->addLayout(progress, first + 2, 1, 1, 2);
    grid->addWidget(words_, first + 3, 1, 1, 2);
}

void ToolRow::set_name(const QString& name) {
    name_ = name;
    title_->setText(name);
    title_->setAccessibleName(name);
    describe();
}

void ToolRow::describe() {
    title_->setAccessibleDescription(tr("Tool"));
    found_->setAccessibleDescription(tr("%1: found").arg(name_));
    release_->setAccessibleDescription(tr("%1: newest release").arg(name_));
    bar_->setAccessibleName(tr("%1: download progress").arg(name_));
    details_->setAccessibleDescription(tr("%1: download details").arg(name_));
    words_->setAccessibleDescription(tr("%1: result").arg(name_));
}

void ToolRow::set_text(QLabel* label, const QString& text) {
    label->setText(text);
    label->setAccessibleName(text);
    label->setVisible(!text.isEmpty());
}

void ToolRow::set_found(const QString& text) {
    set_text(found_, text);
}

void ToolRow::set_release(const QString& text) {
    set_text(release_, text);
}

void ToolRow::set_action(const QString& text, bool enabled) {
    action_->setText(text);
    // Read alone, "Get" would not say what it gets.
    action_->setAccessibleName(tr("%1 %2", "the button's text, the tool's name").arg(text, name_));
    action_->setEnabled(enabled);
}

QString ToolRow::action() const {
    return action_->text();
}

void ToolRow::set_words(const QString& words) {
    set_text(words_, words);
}

QString ToolRow::words() const {
    return words_->text();
}

void ToolRow::show_progress(const fetch::FetchProgress& progress) {
    if (progress.total > 0) {
        bar_->setRange(0, 1000);
        bar_->setValue(int(std::clamp<qint64>(progress.received * 1000 / progress.total, 0, 1000)));
    } else {
        bar_->setRange(0, 0);  // busy: the size is not known
    }
    const QString details = fetch::describe_fetch_progress(progress);
    bar_->setAccessibleDescription(details);
    bar_->show();
    set_text(details_, details);
}

void ToolRow::hide_progress() {
    bar_->hide();
    bar_->setValue(0);
    set_text(details_, {});
}

}  // namespace orbek
