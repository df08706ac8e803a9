#include "settings/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace orbek {

const QStringList& quality_choices() {
    static const QStringList choices{QStringLiteral("Best"), QStringLiteral("4K (2160p)"),
                                     QStringLiteral("1080p")};
    return choices;
}

std::vector<SavedSetting> Settings::saved() {
    return {
        {QStringLiteral("mode"), &mode_, {QStringLiteral("video"), QStringLiteral("audio")}},
        {QStringLiteral("quality"), &quality_, quality_choices()},
        {QStringLiteral("output_folder"), &out_dir_, {}},
        {QStringLiteral("cookies_txt"), &cookies_txt_, {}},
        {QStringLiteral("strip_playlist"), &strip_playlist_, {}},
        {QStringLiteral("force_ipv4"), &force_ipv4_, {}},
        {QStringLiteral("force_mp4"), &force_mp4_, {}},
        {QStringLiteral("dark_theme"), &dark_mode_, {}},
        {QStringLiteral("log_shown"), &log_shown_, {}},
        {QStringLiteral("notifications"), &notifications_, {}},
        {QStringLiteral("yt_dlp_channel"),
         &yt_dlp_channel_,
         {QStringLiteral("stable"), QStringLiteral("nightly")}},
        {QStringLiteral("check_tool_releases"), &check_tool_releases_, {}},
        {QStringLiteral("tool_releases_checked"), &tool_releases_checked_, {}},
    };
}

void bind(QLineEdit* entry, Setting<QString>& setting) {
    entry->setText(setting.get());
    QObject::connect(&setting, &SettingBase::changed, entry, [entry, &setting] {
        if (entry->text() != setting.get()) entry->setText(setting.get());
    });
    QObject::connect(entry, &QLineEdit::textChanged, &setting,
                     [&setting](const QString& text) { setting.set(text); });
}

void bind(QCheckBox* check, Setting<bool>& setting) {
    check->setChecked(setting.get());
    QObject::connect(&setting, &SettingBase::changed, check,
                     [check, &setting] { check->setChecked(setting.get()); });
    QObject::connect(check, &QCheckBox::toggled, &setting,
                     [&setting](bool on) { setting.set(on); });
}

void bind(QComboBox* list, Setting<QString>& setting) {
    list->setCurrentIndex(list->findText(setting.get()));
    QObject::connect(&setting, &SettingBase::changed, list,
                     [list, &setting] { list->setCurrentIndex(list->findText(setting.get())); });
    QObject::connect(list, &QComboBox::currentTextChanged, &setting,
                     [&setting](const QString& text) { setting.set(text); });
}

void bind(QRadioButton* radio, Setting<QString>& setting, const QString& value) {
    radio->setChecked(setting.get() == value);
    QObject::connect(&setting, &SettingBase::changed, radio,
                     [radio, &setting, value] { radio->setChecked(setting.get() == value); });
    QObject::connect(radio, &QRadioButton::toggled, &setting, [&setting, value](bool on) {
        if (on) setting.set(value);
    });
}

}  // namespace orbek
