#pragma once
// Settings: a value holder with change notification, bound to the controls that show it. The
// setting is the single source of truth; controls only mirror it.
#include <QObject>
#include <QString>
#include <QStringList>
#include <utility>
#include <variant>
#include <vector>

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
    // Whether the choices, the window's place and the Recent Downloads are kept in the settings
    // file (SettingsStore); off: the file is neither read nor written.
    Setting<bool>& remember() { return remember_; }
    // Getting the tools: yt-dlp's release channel ("stable" or "nightly"); whether the program
    // looks for newer releases of the tools at start (off: it asks nothing of the network); the
    // day it last looked ("2025-12-08", empty before the first time).
    Setting<QString>& yt_dlp_channel() { return yt_dlp_channel_; }
    Setting<bool>& check_tool_releases() { return check_tool_releases_; }
    Setting<QString>& tool_releases_checked() { return tool_releases_checked_; }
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
    const Setting<bool>& remember() const { return remember_; }
    const Setting<QString>& yt_dlp_channel() const { return yt_dlp_channel_; }
    const Setting<bool>& check_tool_releases() const { return check_tool_releases_; }
    const Setting<QString>& tool_releases_checked() const { return tool_releases_checked_; }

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
    Setting<bool> remember_{false};
    Setting<QString> yt_dlp_channel_{QStringLiteral("stable")};
    Setting<bool> check_tool_releases_{false};
    Setting<QString> tool_releases_checked_;
};

// Two-way bindings. The control takes the setting's value now and follows it from then on; the
// user's edits go into the setting. A binding ends with the control.
void bind(QLineEdit* entry, Setting<QString>& setting);
void bind(QCheckBox* check, Setting<bool>& setting);
void bind(QComboBox* list, Setting<QString>& setting);  // read-only list: the current item's text
void bind(QRadioButton* radio, Setting<QString>& setting, const QString& value);

}  // namespace orbek
