#include "ks_edition.h"

#include <QCheckBox>
#include <QGridLayout>

#include "common/dialogs.h"
#include "common/fs_paths.h"
#include "common/opening.h"
#include "common/widgets.h"
#include "ladder.h"
#include "look/menus.h"
#include "path_rules.h"
#include "tool_locations.h"

namespace orbek {

QString KsEdition::name() const {
    return QString::fromUtf8(APP_NAME.data(), APP_NAME.size());
}

QString KsEdition::version() const {
    return QString::fromUtf8(VERSION.data(), VERSION.size());
}

QStringList KsEdition::about_lines() const {
    return {
        QStringLiteral("High-quality YouTube downloader UI for yt-dlp."),
        QStringLiteral(
            "Zebra rows, selectable rows, dark gray theme, auto-hide scroll, paste-to-download."),
        QStringLiteral("Use only with content you have rights to."),
    };
}

AttemptLadder KsEdition::build_attempts(const Settings& settings, const QString& link,
                                        const QString& out_dir) const {
    DownloadRequest r;
    r.url = link.toStdString();
    r.mode = settings.mode().get().toStdString();
    r.quality = settings.quality().get().toStdString();
    r.out_dir = out_dir.toStdString();
    r.use_firefox_cookies = use_firefox_.get();
    r.cookies_txt = native_path(settings.cookies_txt().get().trimmed()).toStdString();
    r.force_ipv4 = settings.force_ipv4().get();
    r.strip_pl = settings.strip_playlist().get();
    r.force_mp4_container = settings.force_mp4().get();
    return orbek::build_attempts(r);
}

std::vector<std::string> KsEdition::list_browser_cookie_args() const {
    if (!use_firefox_.get()) return {};
    return {"--cookies-from-browser", "firefox"};
}

void KsEdition::add_cookie_rows(QWidget* window, QGridLayout* grid, int& row) {
    auto* use = new QCheckBox(QStringLiteral("Use Firefox cookies automatically"), window);
    use->setObjectName(QStringLiteral("prefs_use_firefox"));
    use->setAccessibleName(use->text());
    bind(use, use_firefox_);
    add_pref_cell(grid, use, row++, 0, 3);
}

std::vector<SavedSetting> KsEdition::saved_settings() {
    return {{QStringLiteral("use_firefox_cookies"), &use_firefox_, {}}};
}

QString KsEdition::sign_in_advice() const {
    return QStringLiteral(
        "Sign in to YouTube in Firefox and tick “Use Firefox cookies automatically” in Settings › "
        "Preferences…, or give a cookies.txt file there.");
}

QString KsEdition::cookie_store_advice() const {
    return QStringLiteral(
        "Untick “Use Firefox cookies automatically” in Settings › Preferences…, or open Firefox "
        "once so that it makes its cookie store.");
}

void KsEdition::show_in_folder(QWidget* parent, const QString& media_path) const {
    safe_open_path(parent, qstr(split_path(media_path.toStdString()).folder));
}

void KsEdition::after_card_added(QWidget* parent, const QString& final_path) const {
    dialogs::information(parent, QStringLiteral("Saved"),
                         QStringLiteral("Saved as:\n") + final_path);
}

void KsEdition::color_menus(const QList<QWidget*>& menus, const Palette& pal) const {
    color_each_menu(menus, pal);
}

bool KsEdition::init_imaging() {
    return orbek::init_imaging();
}

ImageScaler KsEdition::image_scaler() const {
    return nullptr;
}

std::unique_ptr<Edition> make_edition() {
    return std::make_unique<KsEdition>();
}

}  // namespace orbek
