// Where edition NX differs in the window: browser cookies of the user's choice, a card's
// "Show in Folder" that reveals the file, no box after a download, and its About text.
#include "app.h"
#include "opening.h"

namespace orbek {

std::vector<std::string> App::_list_browser_cookie_args() const {
    if (!use_browser.get()) return {};
    return {"--cookies-from-browser", browser.get().toStdString()};
}

DownloadRequest App::_download_request(const QString& link, const QString& out_dir) const {
    DownloadRequest r;
    r.url = link.toStdString();
    r.mode = mode.get().toStdString();
    r.quality = quality.get().toStdString();
    r.out_dir = out_dir.toStdString();
    r.use_browser_cookies = use_browser.get();
    r.browser_name = browser.get().toStdString();
    r.cookies_txt = cookies_txt.get().trimmed().toStdString();
    r.force_ipv4 = force_ipv4.get();
    r.strip_pl = strip_playlist.get();
    r.force_mp4_container = force_mp4.get();
    return r;
}

void App::_show_in_folder_action(const QString& media_path) { show_in_folder(this, media_path); }

void App::_after_card_added(const QString&) {}

QStringList App::_about_lines() const {
    return {
        QStringLiteral("High-quality YouTube downloader UI for yt-dlp."),
        QStringLiteral(
            "Dark gray theme (menus too), auto-hide scroll, zebra/selection rows, Paste buttons."),
        QStringLiteral("Note: OS title bar color is controlled by Windows/macOS, not Tk."),
        QStringLiteral("Use only with content you have rights to."),
    };
}

}  // namespace orbek
