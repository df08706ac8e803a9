#include "tools/tools_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/fs_paths.h"
#include "common/widgets.h"
#include "jobs/job_controller.h"
#include "jobs/tool_check.h"
#include "settings/settings.h"
#include "tool_locations.h"
#include "tools/newer_releases.h"
#include "tools/tool_files.h"
#include "tools/tool_row.h"

/* TRANSLATOR orbek::ToolsDialog

   Glossary: download (a video or its audio fetched to a file; the noun and the verb); the
   Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of
   videos); cookies (a browser's); hint (the line under the status: what went wrong, what to do);
   tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got);
   Preferences (the window of Settings › Preferences…, not the Settings menu). Program names
   (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.
*/

namespace orbek {

using fetch::FetchResult;
using fetch::ReleaseInfo;
using fetch::Tool;

namespace {

constexpr std::array<Tool, 3> TOOLS{Tool::YtDlp, Tool::Ffmpeg, Tool::Deno};

std::size_t index_of(Tool tool) {
    return static_cast<std::size_t>(tool);
}

QString size_words(qint64 bytes) {
    return fetch::describe_fetch_progress({bytes, -1, std::nullopt, std::nullopt});
}

}  // namespace

struct ToolsDialog::Row {
    ToolRow* view = nullptr;
    std::optional<ReleaseInfo> release;
    QString look_up_failure;
    bool looking = false;
    fetch::Channel asked_channel = fetch::Channel::Stable;
};

ToolsDialog::ToolsDialog(Settings& settings, const JobController& jobs, ToolCheck& tools,
                         QWidget* parent)
    : QDialog(parent),
      settings_(settings),
      jobs_(jobs),
      tools_(tools),
      system_folders_(path_folders()) {
    setObjectName(QStringLiteral("tools_win"));
    setModal(false);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(10);
    where_ = new QLabel(this);
    where_->setObjectName(QStringLiteral("tools_where"));
    where_->setTextFormat(Qt::PlainText);
    where_->setWordWrap(true);
    where_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    column->addWidget(where_);
    column->addLayout(build_rows());
    column->addWidget(build_channel_choice());
    column->addLayout(build_buttons());
    // As large as its content: a row's words may take a line or more and then go again.
    column->setSizeConstraint(QLayout::SetFixedSize);
    follow_fetcher();
    // New versions and places as the tool check finds them.
    connect(&tools_, &ToolCheck::checked, this, [this] { show_rows(); });
    retranslated(this, [this] {
        setWindowTitle(tr("Tools"));
        where_->setAccessibleDescription(tr("Where the tools go"));
        for (Tool tool : TOOLS) row(tool).view->set_name(fetch::tool_name(tool));
        show_rows();
    });
}

QLayout* ToolsDialog::build_rows() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 1);
    const std::array<const char*, 3> keys{"yt_dlp", "ffmpeg", "deno"};
    int line = 0;
    for (Tool tool : TOOLS) {
        if (line > 0) {
            auto* rule = new QFrame(this);
            rule->setFrameShape(QFrame::HLine);
            rule->setFrameShadow(QFrame::Sunken);
            grid->addWidget(rule, line++, 0, 1, 3);
        }
        auto r = std::make_unique<Row>();
        r->view = new ToolRow(this, grid, line, QLatin1String(keys[index_of(tool)]),
                              fetch::tool_name(tool));
        line += ToolRow::GRID_ROWS;
        connect(r->view, &ToolRow::actionPressed, this, [this, tool] { install(tool); });
        rows_[index_of(tool)] = std::move(r);
    }
    return grid;
}

QLayout* ToolsDialog::build_buttons() {
    get_all_ = new QPushButton(this);
    get_all_->setObjectName(QStringLiteral("tools_get_all"));
    get_all_->setAutoDefault(false);
    connect(get_all_, &QPushButton::clicked, this, &ToolsDialog::get_all);
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("tools_cancel"));
    cancel_->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, &ToolsDialog::cancel);
    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("tools_close"));
    retranslated(this, [this, close] {
        get_all_->setText(tr("Get all"));
        get_all_->setAccessibleName(tr("Get all tools"));
        cancel_->setText(tr("Cancel"));
        cancel_->setAccessibleName(tr("Cancel getting the tools"));
        close->setText(tr("Close"));
        close->setAccessibleName(close->text());
    });
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(get_all_);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    buttons->addWidget(close);
    return buttons;
}

// What the fetcher finds and does shows in the tool's row.
void ToolsDialog::follow_fetcher() {
    fetcher_.set_in_use_check([this](Tool) {
        if (jobs_.state() != JobController::State::Idle || tools_.running())
            return tr("a job is running");
        return QString();
    });
    connect(&fetcher_, &fetch::ModuleFetcher::lookedUp, this,
            [this](Tool tool, const ReleaseInfo& info) { looked_up(tool, info, {}); });
    connect(&fetcher_, &fetch::ModuleFetcher::lookUpFailed, this,
            [this](Tool tool, const QString& words) { looked_up(tool, std::nullopt, words); });
    connect(&fetcher_, &fetch::ModuleFetcher::stepChanged, this,
            [this](Tool tool, fetch::FetchStep, const QString& words) {
                row(tool).view->set_words(words);
            });
    connect(&fetcher_, &fetch::ModuleFetcher::progress, this,
            [this](Tool tool, const fetch::FetchProgress& p) { row(tool).view->show_progress(p); });
    connect(&fetcher_, &fetch::ModuleFetcher::finished, this, &ToolsDialog::finished);
}

void ToolsDialog::looked_up(Tool tool, const std::optional<ReleaseInfo>& release,
                            const QString& failure) {
    Row& r = row(tool);
    // An answer for the channel chosen before: the look-up for the new one is under way.
    if (tool == Tool::YtDlp && r.asked_channel != fetch_channel(settings_)) return;
    r.looking = false;
    r.release = release;
    r.look_up_failure = failure;
    show_row(tool);
}

ToolsDialog::~ToolsDialog() = default;

fetch::Channel ToolsDialog::fetch_channel(const Settings& settings) {
    return settings.yt_dlp_channel().get() == QLatin1String("nightly") ? fetch::Channel::Nightly
                                                                       : fetch::Channel::Stable;
}

QWidget* ToolsDialog::build_channel_choice() {
    auto* box = new QWidget(this);
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    auto* caption = new QLabel(box);
    auto* stable = new QRadioButton(box);
    stable->setObjectName(QStringLiteral("tools_stable"));
    auto* nightly = new QRadioButton(box);
    nightly->setObjectName(QStringLiteral("tools_nightly"));
    retranslated(box, [caption, stable, nightly] {
        caption->setText(tr("yt-dlp's releases:"));
        caption->setAccessibleName(caption->text());
        stable->setText(tr("Stable"));
        stable->setAccessibleName(tr("Stable releases of yt-dlp"));
        nightly->setText(tr("Nightly (the newest fixes)"));
        nightly->setAccessibleName(tr("Nightly builds of yt-dlp, with the newest fixes"));
    });
    bind(stable, settings_.yt_dlp_channel(), QStringLiteral("stable"));
    bind(nightly, settings_.yt_dlp_channel(), QStringLiteral("nightly"));
    line->addWidget(caption);
    line->addWidget(stable);
    line->addWidget(nightly);
    line->addStretch(1);
    // Another channel has another newest release.
    connect(&settings_.yt_dlp_channel(), &SettingBase::changed, this, [this] {
        row(Tool::YtDlp).release.reset();
        row(Tool::YtDlp).looking = false;
        if (isVisible()) look_up(Tool::YtDlp);
    });
    return box;
}

ToolsDialog::Row& ToolsDialog::row(Tool tool) {
    return *rows_[index_of(tool)];
}

void ToolsDialog::set_system_folders(const QStringList& folders) {
    system_folders_ = folders;
    show_rows();
}

bool ToolsDialog::shadowed(Tool tool) {
    return place_of(tool) == ToolPlace::BesideProgram && !portable() &&
           !links_elsewhere(path_of(tool).toStdString(), PROGRAM_DIR);
}

bool ToolsDialog::offers_system_ffmpeg() const {
    return place_of(Tool::Ffmpeg) == ToolPlace::Missing && system_ffmpeg_.found() &&
           !TOOLS_DIR.empty();
}

void ToolsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    show_rows();
    // The user asked for the window: its newest releases are looked up now, not before.
    for (Tool tool : TOOLS)
        if (!row(tool).looking) look_up(tool);
}

void ToolsDialog::look_up(Tool tool) {
    Row& r = row(tool);
    r.looking = true;
    r.asked_channel = fetch_channel(settings_);
    fetcher_.set_channel(r.asked_channel);
    fetcher_.look_up(tool);
    show_row(tool);
}

void ToolsDialog::show_rows() {
    refresh_tool_locations();
    // Our own folders are no system's.
    QStringList elsewhere;
    for (const QString& folder : system_folders_) {
        const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
        if (clean != QDir::cleanPath(tools_folder()) && clean != QDir::cleanPath(qstr(PROGRAM_DIR)))
            elsewhere << folder;
    }
    system_ffmpeg_ = find_system_ffmpeg(elsewhere);
    if (TOOLS_DIR.empty())
        where_->setText(
            tr("There is no folder for tools: the user's data folder is not known. Put the tools "
               "beside the program."));
    else if (portable())
        where_->setText(
            tr("Tools are put beside the program: %1.").arg(native_path(tools_folder())));
    else
        where_->setText(tr("Tools are put into the tools folder: %1. A tool beside "
                           "the program (%2) is used before the tools folder's, "
                           "unless it is a link to the system's copy.")
                            .arg(native_path(tools_folder()), native_path(qstr(PROGRAM_DIR))));
    where_->setAccessibleName(where_->text());
    for (Tool tool : TOOLS) show_row(tool);
    show_buttons();
}

void ToolsDialog::show_row(Tool tool) {
    Row& r = row(tool);
    const QString path = native_path(path_of(tool));
    const ToolPlace place = place_of(tool);
    const std::optional<ToolReport>& report = tools_.last();
    InstalledTool installed;
    if (report) installed = installed_tool(*report, tool);
    const bool checked = installed.found && native_path(installed.path) == path;
    QString version = tr("Version unknown");
    if (checked && !installed.version.isEmpty())
        version = tr("Version %1").arg(installed.version);
    else if (tools_.running())
        version = tr("Checking the version…");

    QString found;
    if (place == ToolPlace::Missing) {
        found = tr("Not found.");
        if (tool == Tool::Ffmpeg && offers_system_ffmpeg())
            found += tr(" The system has one: %1.").arg(system_ffmpeg_.ffmpeg);
    } else if (place == ToolPlace::BesideProgram) {
        found = tr("%1 · beside the program: %2").arg(version, path);
        const QFileInfo file(path_of(tool));
        if (shadowed(tool))
            found += tr(" (used before the tools folder's)");
        else if (file.isSymLink())
            found += tr(" (a link to %1, used until the tools folder has its own)")
                         .arg(native_path(file.symLinkTarget()));
    } else {
        found = tr("%1 · in the tools folder: %2").arg(version, path);
        const QFileInfo file(path_of(tool));
        if (file.isSymLink()) found += tr(" (a link to %1)").arg(native_path(file.symLinkTarget()));
    }
    r.view->set_found(found);

    QString release;
    if (r.looking) {
        release = tr("Looking up the newest release…");
    } else if (r.release) {
        release = tr("Newest: %1").arg(release_label(tool, *r.release));
        if (r.release->size >= 0)
            release += tr(", %1 to download").arg(size_words(r.release->size));
        if (checked && !is_newer(tool, *r.release, installed) && tool != Tool::Ffmpeg &&
            release_label(tool, *r.release) == installed.version)
            release += tr(" (the one installed)");
    } else {
        release = r.look_up_failure;
    }
    r.view->set_release(release);

    QString action = QFileInfo::exists(in_tools_folder(tool)) ? tr("Update") : tr("Get");
    if (tool == Tool::Ffmpeg && offers_system_ffmpeg()) action = tr("Use the system's");
    r.view->set_action(action, !TOOLS_DIR.empty() && !busy());
}

void ToolsDialog::show_buttons() {
    get_all_->setEnabled(!TOOLS_DIR.empty() && !busy());
    cancel_->setEnabled(busy());
    for (Tool tool : TOOLS)
        row(tool).view->set_action(row(tool).view->action(), !TOOLS_DIR.empty() && !busy());
}

void ToolsDialog::install(Tool tool) {
    if (running_ == tool) return;
    for (Tool waiting : queue_)
        if (waiting == tool) return;
    queue_.push_back(tool);
    row(tool).view->set_words({});
    show_buttons();
    start_next();
}

void ToolsDialog::get_all() {
    const std::optional<ToolReport>& report = tools_.last();
    for (Tool tool : TOOLS) {
        Row& r = row(tool);
        if (shadowed(tool)) {
            r.view->set_words(
                tr("Left as it is: the one beside the program is used before the tools folder's."));
            continue;
        }
        if (place_of(tool) != ToolPlace::Missing) {
            // The system's ffmpeg, linked in by this window: its package manager keeps it.
            const QFileInfo file(path_of(tool));
            if (place_of(tool) == ToolPlace::ToolsFolder && file.isSymLink()) {
                r.view->set_words(
                    tr("Left as it is: a link to %1.").arg(native_path(file.symLinkTarget())));
                continue;
            }
            const InstalledTool installed =
                report ? installed_tool(*report, tool) : InstalledTool{};
            const bool known = !installed.version.isEmpty() || installed.file_time.isValid();
            if (r.release && known && !is_newer(tool, *r.release, installed)) {
                r.view->set_words(tr("Left as it is: no newer release."));
                continue;
            }
        }
        install(tool);
    }
}

void ToolsDialog::start_next() {
    if (running_ || queue_.empty()) return;
    // The tool check runs the tools for a moment: the install waits for it rather than refuse.
    if (tools_.running()) {
        row(queue_.front()).view->set_words(tr("Waiting for the tool check to end…"));
        if (!waiting_for_check_) {
            waiting_for_check_ = true;
            connect(
                &tools_, &ToolCheck::checked, this,
                [this] {
                    waiting_for_check_ = false;
                    start_next();
                },
                Qt::SingleShotConnection);
        }
        return;
    }
    const Tool tool = queue_.front();
    queue_.pop_front();
    if (tool == Tool::Ffmpeg && offers_system_ffmpeg()) {
        use_system_ffmpeg();
        return;
    }
    running_ = tool;
    fetcher_.set_channel(fetch_channel(settings_));
    row(tool).view->set_words({});
    show_buttons();
    fetcher_.install(tool, tools_folder());
}

void ToolsDialog::use_system_ffmpeg() {
    ToolRow& view = *row(Tool::Ffmpeg).view;
    if (jobs_.state() != JobController::State::Idle) {
        view.set_words(
            tr("Could not use the system's ffmpeg: a job is running. Nothing was changed. Try "
               "again once that is over."));
        ended_one(false);
        return;
    }
    QString error;
    const bool linked = link_system_ffmpeg(system_ffmpeg_, tools_folder(), &error);
    view.set_words(linked ? tr("The system's ffmpeg (%1) and ffprobe (%2) are used "
                               "now, through links in %3.")
                                .arg(system_ffmpeg_.ffmpeg, system_ffmpeg_.ffprobe,
                                     native_path(tools_folder()))
                          : tr("Could not use the system's ffmpeg: %1. Make sure the "
                               "folder can be written to and try again.")
                                .arg(error));
    ended_one(linked);
}

void ToolsDialog::finished(Tool tool, const FetchResult& result) {
    running_.reset();
    ToolRow& view = *row(tool).view;
    view.hide_progress();
    const bool installed = result.outcome == FetchResult::Outcome::Installed;
    QString words = result.words;
    if (installed && shadowed(tool))
        words += tr(" The one beside the program (%1) is still used first.")
                     .arg(native_path(path_of(tool)));
    view.set_words(words);
    ended_one(installed);
}

void ToolsDialog::ended_one(bool changed) {
    if (changed) {
        changed_ = true;
        Q_EMIT toolsChanged();
    }
    show_rows();
    if (!queue_.empty()) {
        start_next();
        return;
    }
    // The versions of what is there now, once nothing more is to be put in place.
    if (changed_) {
        changed_ = false;
        tools_.start();
        show_rows();
    }
}

void ToolsDialog::cancel() {
    // The first of those waiting says it waits for the tool check.
    if (!running_ && !queue_.empty())
        row(queue_.front()).view->set_words(tr("Canceled: nothing was changed."));
    queue_.clear();
    if (running_) fetcher_.cancel();  // finished() follows at once
    show_buttons();
}

void ToolsDialog::reject() {
    cancel();
    QDialog::reject();
}

}  // namespace orbek
