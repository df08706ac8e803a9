// Where edition KS differs in the window: Firefox cookies or none, a card's "Show in Folder" that
// opens the containing folder, a "Saved" box after each download, and its About text.
#include "app.h"
#include "dialogs.h"
#include "opening.h"

namespace orbek {

std::vector<std::string> App::_list_browser_cookie_args() const {
    if (!use_firefox.get()) return {};
    return {"--cookies-from-browser", "firefox"};
}

DownloadRequest App::_download_request(const QString& link, const QString& out_dir) const {
    DownloadRequest r;
    r.url = link.toStdString();
    r.mode = mode.get().toStdString();
    r.quality = quality.get().toStdString();
    r.out_dir = out_dir.toStdString();
    r.use_firefox_cookies = use_firefox.get();
    r.cookies_txt = cookies_txt.get().trimmed().toStdString();
    r.force_ipv4 = force_ipv4.get();
    r.strip_pl = strip_playlist.get();
    r.force_mp4_container = force_mp4.get();
    return r;
}

void App::_show_in_folder_action(const QString& media_path) {
    safe_open_path(this, QString::fromStdString(split_path(media_path.toStdString()).folder));
}

void App::_after_card_added(const QString& final_path) {
    dialogs::information(this, QStringLiteral("Saved"), QStringLiteral("Saved as:\n") + final_path);
}

QStringList App::_about_lines() const {
    return {
        QStringLiteral("High-quality YouTube downloader UI for yt-dlp."),
        QStringLiteral(
            "Zebra rows, selectable rows, dark gray theme, auto-hide scroll, paste-to-download."),
        QStringLiteral("Use only with content you have rights to."),
    };
}

}  // namespace orbek
