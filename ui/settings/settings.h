#pragma once
// Settings: a value holder with change notification, bound to the controls that show it. The
// setting is the single source of truth; controls only mirror it.
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "download_options.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace orbek {

class SettingBase : public QObject {
    Q_OBJECT
  Q_SIGNALS:
    void changed();
};

template <class T>
class Setting : public SettingBase {
  public:
    explicit Setting(T initial = T{}) : value_(std::move(initial)) {}
    const T& get() const { return value_; }
    operator const T&() const { return value_; }
    void set(const T& v) {
        if (v == value_) return;
        value_ = v;
        Q_EMIT changed();
    }
    Setting& operator=(const T& v) {
        set(v);
        return *this;
    }

  private:
    T value_;
};

// A setting as the settings file keeps it: its key, the setting, and for a text the values it may
// take (none: any text).
struct SavedSetting {
    QString key;
    std::variant<Setting<bool>*, Setting<QString>*> setting;
    QStringList choices;
};

// The quality list's items, best first.
const QStringList& quality_choices();

// The user's choices that every edition has, with their defaults. The window's parts bind their
// controls to them; the edition reads them when it builds a download's attempts.
class Settings {
  public:
    Setting<QString>& mode() { return mode_; }
    Setting<QString>& quality() { return quality_; }
    Setting<QString>& out_dir() { return out_dir_; }
    Setting<QString>& cookies_txt() { return cookies_txt_; }
    Setting<bool>& strip_playlist() { return strip_playlist_; }
    Setting<bool>& force_ipv4() { return force_ipv4_; }
    Setting<bool>& force_mp4() { return force_mp4_; }
    Setting<bool>& dark_mode() { return dark_mode_; }
    // A desktop notification when a download ends while the program is in the background.
    Setting<bool>& notifications() { return notifications_; }
    Setting<bool>& log_shown() { return log_shown_; }
    // The language of the texts: "en" (the default), "system", or a code of languages().
    Setting<QString>& language() { return language_; }
    // Whether the choices, the window's place and the Recent Downloads are kept in the settings
    // file (SettingsStore); off: the file is neither read nor written.
    Setting<bool>& remember() { return remember_; }
    // Getting the tools: yt-dlp's release channel ("stable" or "nightly"); whether the program
    // looks for newer releases of the tools at start (off: it asks nothing of the network); the
    // day it last looked ("2025-12-08", empty before the first time).
    Setting<QString>& yt_dlp_channel() { return yt_dlp_channel_; }
    Setting<bool>& check_tool_releases() { return check_tool_releases_; }
    Setting<QString>& tool_releases_checked() { return tool_releases_checked_; }
    // Preferences › Downloads (download_options() turns them into the attempts' options): every
    // one at "as the ladder has it" by default.
    Setting<QString>& subtitles() { return subtitles_; }  // "off", "beside", "embedded"
    Setting<QString>& subtitle_languages() { return subtitle_languages_; }  // "en,de", "all"
    Setting<bool>& auto_subtitles() { return auto_subtitles_; }
    Setting<QString>& sponsorblock() { return sponsorblock_; }  // "off", "mark", "remove"
    Setting<QString>& sponsor_categories() { return sponsor_categories_; }  // "sponsor,intro"
    Setting<bool>& precise_cuts() { return precise_cuts_; }
    Setting<QString>& audio_format() { return audio_format_; }    // "m4a", "mp3", "opus", "flac"
    Setting<QString>& audio_quality() { return audio_quality_; }  // "0" to "10", "192K"
    Setting<bool>& embed_chapters() { return embed_chapters_; }
    Setting<bool>& embed_metadata() { return embed_metadata_; }
    Setting<bool>& embed_cover() { return embed_cover_; }
    Setting<bool>& limit_rate() { return limit_rate_; }
    Setting<QString>& rate_limit() { return rate_limit_; }  // "500K", "4.2M"
    const Setting<QString>& mode() const { return mode_; }
    const Setting<QString>& quality() const { return quality_; }
    const Setting<QString>& out_dir() const { return out_dir_; }
    const Setting<QString>& cookies_txt() const { return cookies_txt_; }
    const Setting<bool>& strip_playlist() const { return strip_playlist_; }
    const Setting<bool>& force_ipv4() const { return force_ipv4_; }
    const Setting<bool>& force_mp4() const { return force_mp4_; }
    const Setting<bool>& dark_mode() const { return dark_mode_; }
    const Setting<bool>& notifications() const { return notifications_; }
    const Setting<bool>& log_shown() const { return log_shown_; }
    const Setting<QString>& language() const { return language_; }
    const Setting<bool>& remember() const { return remember_; }
    const Setting<QString>& yt_dlp_channel() const { return yt_dlp_channel_; }
    const Setting<bool>& check_tool_releases() const { return check_tool_releases_; }
    const Setting<QString>& tool_releases_checked() const { return tool_releases_checked_; }
    const Setting<QString>& subtitles() const { return subtitles_; }
    const Setting<QString>& subtitle_languages() const { return subtitle_languages_; }
    const Setting<bool>& auto_subtitles() const { return auto_subtitles_; }
    const Setting<QString>& sponsorblock() const { return sponsorblock_; }
    const Setting<QString>& sponsor_categories() const { return sponsor_categories_; }
    const Setting<bool>& precise_cuts() const { return precise_cuts_; }
    const Setting<QString>& audio_format() const { return audio_format_; }
    const Setting<QString>& audio_quality() const { return audio_quality_; }
    const Setting<bool>& embed_chapters() const { return embed_chapters_; }
    const Setting<bool>& embed_metadata() const { return embed_metadata_; }
    const Setting<bool>& embed_cover() const { return embed_cover_; }
    const Setting<bool>& limit_rate() const { return limit_rate_; }
    const Setting<QString>& rate_limit() const { return rate_limit_; }

    // Every choice above that the settings file keeps (all but remember itself).
    std::vector<SavedSetting> saved();

  private:
    Setting<QString> mode_{QStringLiteral("video")};
    Setting<QString> quality_{QStringLiteral("1080p")};
    Setting<QString> out_dir_;
    Setting<QString> cookies_txt_;
    Setting<bool> strip_playlist_{true};
    Setting<bool> force_ipv4_{false};
    Setting<bool> force_mp4_{false};
    Setting<bool> dark_mode_{false};
    Setting<bool> notifications_{true};
    Setting<bool> log_shown_{false};
    Setting<QString> language_{QStringLiteral("en")};
    Setting<bool> remember_{false};
    Setting<QString> yt_dlp_channel_{QStringLiteral("stable")};
    Setting<bool> check_tool_releases_{false};
    Setting<QString> tool_releases_checked_;
    Setting<QString> subtitles_{QStringLiteral("off")};
    Setting<QString> subtitle_languages_{QStringLiteral("en")};
    Setting<bool> auto_subtitles_{false};
    Setting<QString> sponsorblock_{QStringLiteral("off")};
    Setting<QString> sponsor_categories_{QStringLiteral("sponsor")};
    Setting<bool> precise_cuts_{false};
    Setting<QString> audio_format_{QStringLiteral("m4a")};
    Setting<QString> audio_quality_{QStringLiteral("0")};
    Setting<bool> embed_chapters_{false};
    Setting<bool> embed_metadata_{false};
    Setting<bool> embed_cover_{false};
    Setting<bool> limit_rate_{false};
    Setting<QString> rate_limit_;
};

// The download options of the settings as they are now. Texts are taken as typed, blanks
// removed; options_problem() tells what cannot be used. SponsorBlock's categories are those of
// SPONSOR_CATEGORIES named in the setting, in that order.
DownloadOptions download_options(const Settings& settings);
// Why those options cannot be used as they stand (the first reason), or nothing.
std::optional<QString> download_options_problem(const Settings& settings);

// Two-way bindings. The control takes the setting's value now and follows it from then on; the
// user's edits go into the setting. A binding ends with the control.
void bind(QLineEdit* entry, Setting<QString>& setting);
void bind(QCheckBox* check, Setting<bool>& setting);
void bind(QComboBox* list, Setting<QString>& setting);  // read-only list: the current item's text
void bind(QRadioButton* radio, Setting<QString>& setting, const QString& value);

}  // namespace orbek
