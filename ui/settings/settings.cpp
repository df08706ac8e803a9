#include "settings/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>

#include "settings/languages.h"

/* TRANSLATOR orbek::Settings

   Glossary: download (a video or its audio fetched to a file; the noun and the verb); the
   Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of
   videos); cookies (a browser's); hint (the line under the status: what went wrong, what to do);
   tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got);
   Preferences (the window of Settings › Preferences…, not the Settings menu). Program names
   (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.
*/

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
        {QStringLiteral("language"), &language_, language_choices()},
        {QStringLiteral("yt_dlp_channel"),
         &yt_dlp_channel_,
         {QStringLiteral("stable"), QStringLiteral("nightly")}},
        {QStringLiteral("check_tool_releases"), &check_tool_releases_, {}},
        {QStringLiteral("tool_releases_checked"), &tool_releases_checked_, {}},
        {QStringLiteral("subtitles"),
         &subtitles_,
         {QStringLiteral("off"), QStringLiteral("beside"), QStringLiteral("embedded")}},
        {QStringLiteral("subtitle_languages"), &subtitle_languages_, {}},
        {QStringLiteral("auto_subtitles"), &auto_subtitles_, {}},
        {QStringLiteral("sponsorblock"),
         &sponsorblock_,
         {QStringLiteral("off"), QStringLiteral("mark"), QStringLiteral("remove")}},
        {QStringLiteral("sponsor_categories"), &sponsor_categories_, {}},
        {QStringLiteral("precise_cuts"), &precise_cuts_, {}},
        {QStringLiteral("audio_format"),
         &audio_format_,
         {QStringLiteral("m4a"), QStringLiteral("mp3"), QStringLiteral("opus"),
          QStringLiteral("flac")}},
        {QStringLiteral("audio_quality"), &audio_quality_, {}},
        {QStringLiteral("embed_chapters"), &embed_chapters_, {}},
        {QStringLiteral("embed_metadata"), &embed_metadata_, {}},
        {QStringLiteral("embed_cover"), &embed_cover_, {}},
        {QStringLiteral("limit_rate"), &limit_rate_, {}},
        {QStringLiteral("rate_limit"), &rate_limit_, {}},
    };
}

namespace {
std::string without_blanks(const QString& text) {
    return text.simplified().remove(u' ').toStdString();
}
}  // namespace

DownloadOptions download_options(const Settings& s) {
    using O = DownloadOptions;
    O o;
    const QString& subs = s.subtitles().get();
    o.subtitles = subs == u"beside"     ? O::Subtitles::Beside
                  : subs == u"embedded" ? O::Subtitles::Embedded
                                        : O::Subtitles::Off;
    o.subtitle_languages = without_blanks(s.subtitle_languages());
    o.auto_subtitles = s.auto_subtitles();
    const QString& sponsor = s.sponsorblock().get();
    o.sponsorblock = sponsor == u"mark"     ? O::SponsorBlock::Mark
                     : sponsor == u"remove" ? O::SponsorBlock::Remove
                                            : O::SponsorBlock::Off;
    const QStringList named = s.sponsor_categories().get().split(u',');
    o.sponsor_categories.clear();
    for (const std::string& category : SPONSOR_CATEGORIES)
        if (named.contains(QString::fromStdString(category)))
            o.sponsor_categories.push_back(category);
    o.precise_cuts = s.precise_cuts();
    const QString& format = s.audio_format().get();
    o.audio_format = format == u"mp3"    ? O::AudioFormat::Mp3
                     : format == u"opus" ? O::AudioFormat::Opus
                     : format == u"flac" ? O::AudioFormat::Flac
                                         : O::AudioFormat::M4a;
    o.audio_quality = without_blanks(s.audio_quality());
    o.embed_chapters = s.embed_chapters();
    o.embed_metadata = s.embed_metadata();
    o.embed_cover = s.embed_cover();
    if (s.limit_rate()) o.rate_limit = without_blanks(s.rate_limit());
    return o;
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
    // An item's value is its data where it has one (a list whose texts are translated), else its
    // text.
    const auto index_of = [list](const QString& value) {
        const int by_data = list->findData(value);
        return by_data >= 0 ? by_data : list->findText(value);
    };
    list->setCurrentIndex(index_of(setting.get()));
    QObject::connect(&setting, &SettingBase::changed, list, [list, &setting, index_of] {
        list->setCurrentIndex(index_of(setting.get()));
    });
    QObject::connect(list, &QComboBox::currentIndexChanged, &setting, [list, &setting](int i) {
        if (i < 0) return;
        const QVariant data = list->itemData(i);
        setting.set(data.isValid() ? data.toString() : list->itemText(i));
    });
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

namespace orbek {

namespace {

// The engine's reasons in the window's words (the engine's are English), by its text.
const char* const OPTION_PROBLEMS[] = {
    QT_TRANSLATE_NOOP("orbek::Settings",
                      "Subtitle languages: give language codes separated by commas (such as "
                      "en,de), or all"),
    QT_TRANSLATE_NOOP("orbek::Settings", "SponsorBlock: choose at least one category"),
    QT_TRANSLATE_NOOP("orbek::Settings",
                      "Audio quality: give 0 (best) to 10, or a bit rate such as 192K"),
    QT_TRANSLATE_NOOP("orbek::Settings",
                      "Speed limit: give a rate in bytes per second, such as 500K or 4.2M"),
};

QString worded(const std::string& problem) {
    for (const char* text : OPTION_PROBLEMS)
        if (problem == text) return QCoreApplication::translate("orbek::Settings", text);
    const std::string unknown = "SponsorBlock: unknown category ";
    if (problem.starts_with(unknown))
        return QCoreApplication::translate("orbek::Settings", "SponsorBlock: unknown category %1")
            .arg(QString::fromStdString(problem.substr(unknown.size())));
    return QString::fromStdString(problem);
}

}  // namespace

std::optional<QString> download_options_problem(const Settings& settings) {
    if (settings.limit_rate() && settings.rate_limit().get().trimmed().isEmpty())
        return QCoreApplication::translate(
            "orbek::Settings",
            "Speed limit: give a rate in bytes per second, such as 500K or 4.2M");
    if (const auto problem = options_problem(download_options(settings))) return worded(*problem);
    return std::nullopt;
}

}  // namespace orbek
