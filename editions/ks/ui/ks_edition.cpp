#include "ks_edition.h"

#include <QCoreApplication>

#include <QCheckBox>

#include "common/dialogs.h"
#include "common/fs_paths.h"
#include "common/opening.h"
#include "ladder.h"
#include "look/menus.h"
#include "path_rules.h"
#include "window/preferences_dialog.h"

/* TRANSLATOR orbek::KsEdition

   Glossary: download (a video or its audio fetched to a file; the noun and the verb); the
   Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of
   videos); cookies (a browser's); hint (the line under the status: what went wrong, what to do);
   tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got);
   Preferences (the window of Settings › Preferences…, not the Settings menu). Program names
   (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.
*/

namespace orbek {

// No image library: thumbnails are subsampled.
KsEdition::KsEdition() : Edition({&orbek::init_imaging, nullptr}) {}

QStringList KsEdition::about_lines() const {
    return {
        QCoreApplication::translate("orbek::KsEdition",
                                    "High-quality YouTube downloader UI for yt-dlp."),
        QCoreApplication::translate(
            "orbek::KsEdition",
            "Zebra rows, selectable rows, dark gray theme, auto-hide scroll, paste-to-download."),
        QCoreApplication::translate("orbek::KsEdition",
                                    "Use only with content you have rights to."),
    };
}

AttemptLadder KsEdition::build_attempts(const Settings& settings, const QString& link,
                                        const QString& out_dir) const {
    auto r = request_from<DownloadRequest>(settings, link, out_dir);
    r.use_firefox_cookies = use_firefox_.get();
    return orbek::build_attempts(r);
}

std::vector<std::string> KsEdition::list_browser_cookie_args() const {
    if (!use_firefox_.get()) return {};
    return {"--cookies-from-browser", "firefox"};
}

std::vector<PrefRow> KsEdition::make_cookie_settings(QWidget* parent) {
    return {PrefRow{{pref_check(parent,
                                QCoreApplication::translate("orbek::KsEdition",
                                                            "Use Firefox cookies automatically"),
                                "prefs_use_firefox", use_firefox_),
                     0, 3}}};
}

std::vector<SavedSetting> KsEdition::saved_settings() {
    return {{QStringLiteral("use_firefox_cookies"), &use_firefox_, {}}};
}

QString KsEdition::sign_in_advice() const {
    return QCoreApplication::translate(
        "orbek::KsEdition",
        "Sign in to YouTube in Firefox and tick “Use Firefox cookies automatically” in Settings › "
        "Preferences…, or give a cookies.txt file there.");
}

QString KsEdition::cookie_store_advice() const {
    return QCoreApplication::translate(
        "orbek::KsEdition",
        "Untick “Use Firefox cookies automatically” in Settings › Preferences…, or open Firefox "
        "once so that it makes its cookie store.");
}

void KsEdition::show_in_folder(QWidget* parent, const QString& media_path) const {
    safe_open_path(parent, qstr(split_path(media_path.toStdString()).folder));
}

void KsEdition::after_card_added(QWidget* parent, const QString& final_path) const {
    dialogs::information(
        parent, QCoreApplication::translate("orbek::KsEdition", "Saved"),
        QCoreApplication::translate("orbek::KsEdition", "Saved as:\n") + final_path);
}

void KsEdition::color_menus(const QList<QWidget*>& menus, const Palette& pal) const {
    color_each_menu(menus, pal);
}

std::unique_ptr<Edition> make_edition() {
    return std::make_unique<KsEdition>();
}

}  // namespace orbek
