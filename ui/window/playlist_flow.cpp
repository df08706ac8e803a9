#include "window/playlist_flow.h"

#include <filesystem>
#include <system_error>

#include "common/dialogs.h"
#include "common/fs_paths.h"
#include "jobs/advice.h"
#include "link_cleaning.h"
#include "playlist/playlist_dialog.h"
#include "playlist_links.h"
#include "playlist_listing.h"
#include "settings/settings.h"
#include "tool_locations.h"
#include "window/edition.h"
#include "window/job_requests.h"

/* TRANSLATOR orbek::PlaylistFlow

   Glossary: download (a video or its audio fetched to a file; the noun and the verb); the
   Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of
   videos); cookies (a browser's); hint (the line under the status: what went wrong, what to do);
   tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got);
   Preferences (the window of Settings › Preferences…, not the Settings menu). Program names
   (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.
*/

namespace orbek {

std::vector<std::string> playlist_listing_command(const QString& link, const Edition& edition,
                                                  const Settings& settings) {
    std::vector<std::string> cmd{YT_DLP_PATH};
    const std::vector<std::string> cookies = list_cookie_args(edition, settings);
    cmd.insert(cmd.end(), cookies.begin(), cookies.end());
    const std::vector<std::string> listing =
        listing_arguments(clean_link(link.toStdString(), false));
    cmd.insert(cmd.end(), listing.begin(), listing.end());
    return cmd;
}

PlaylistFlow::PlaylistFlow(Settings& settings, const Edition& edition, QWidget* window,
                           QueueLinks queue)
    : QObject(window),
      settings_(settings),
      edition_(edition),
      window_(window),
      queue_(std::move(queue)) {}

bool PlaylistFlow::take(const QString& link) {
    const std::string text = link.toStdString();
    switch (link_kind(text)) {
        case LinkKind::Video:
            return false;
        case LinkKind::WatchWithList: {
            // Stripped, the link is the video's alone, as it always was.
            if (settings_.strip_playlist().get()) return false;
            const int answer =
                dialogs::ask(window_, tr("Video or Playlist"),
                             tr("This link names a video and the playlist it is in.\n"
                                "Download only this video, or choose from the playlist?"),
                             {tr("This &Video"), tr("The &Playlist")});
            if (answer == 0) return false;
            if (answer == 1) list(link);
            return true;
        }
        case LinkKind::Playlist:
            list(link);
            return true;
    }
    return false;
}

void PlaylistFlow::list(const QString& link) {
    refresh_tool_locations();
    std::error_code ec;
    if (!std::filesystem::exists(to_fs_path(qstr(YT_DLP_PATH)), ec)) {
        dialogs::error(window_, tr("Error"), tr("yt-dlp.exe not found:\n") + qstr(YT_DLP_PATH));
        return;
    }
    if (dialog_) dialog_->reject();
    const CookieAdvice advice = edition_.cookie_advice();
    auto* dialog = new PlaylistDialog(window_, queue_, [advice](const FailureReason& reason) {
        const QString hint = failure_hint(reason, advice, std::nullopt, {});
        return hint.isEmpty() ? QString::fromStdString(reason.reason) : hint;
    });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog_ = dialog;
    dialog->start(playlist_listing_command(link, edition_, settings_));
    dialog->open();
}

}  // namespace orbek
