/*
 * Builds the Downloads page of the Preferences window as five titled boxes and one line that
 * reports a problem. The controls are bound to entries of the shared Settings object, which holds
 * the state, so the page has no apply or save step of its own. A change travels from a control to
 * its setting, whose changed signal runs the callbacks registered with on_change; these enable or
 * disable dependent controls and rewrite the problem line. The small helpers at the top make the
 * recurring pieces, and the make_ methods arrange them in grids and columns.
 */
#include "window/downloads_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "common/widgets.h"
#include "settings/settings.h"
#include "window/preferences_dialog.h"

/* TRANSLATOR orbek::DownloadsPage

   Glossary: download (a video or its audio fetched to a file; the noun and the verb); the
   Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of
   videos); cookies (a browser's); hint (the line under the status: what went wrong, what to do);
   tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got);
   Preferences (the window of Settings › Preferences…, not the Settings menu). Program names
   (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.
*/

namespace orbek {

namespace {

// A box of the page: its title names the group for the screen reader too.
QGroupBox* group(QWidget* parent, const QString& title, const char* object_name) {
    auto* box = named(new QGroupBox(title, parent), object_name);
    box->setAccessibleName(title);
    return box;
}

// A row of radio buttons, one for each (text, value, object name), bound to setting; the row
// is a group of its own, so its buttons exclude only one another.
QWidget* choice_row(QWidget* parent, Setting<QString>& setting,
                    std::initializer_list<std::array<const char*, 3>> choices) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Owned by the row, so it goes when the row does. A button group is exclusive by default:
    // ticking one button clears the others.
    auto* buttons = new QButtonGroup(row);
    for (const auto& [text, value, object_name] : choices) {
        // The text is translated here, at run time, so callers wrap it in QT_TRANSLATE_NOOP for
        // the translation tools to find it. A text with no translation, such as "MP3", comes back
        // from tr unchanged.
        auto* radio = named(new QRadioButton(DownloadsPage::tr(text), row), object_name);
        radio->setAccessibleName(radio->text());
        buttons->addButton(radio);
        bind(radio, setting, QLatin1String(value));
        layout->addWidget(radio);
    }
    layout->addStretch(1);
    return row;
}

// A text field bound to setting, its width given in characters rather than pixels. The placeholder
// shows while the field is empty and is not written to the setting.
QLineEdit* entry(QWidget* parent, const char* object_name, Setting<QString>& setting,
                 const QString& placeholder, int chars) {
    auto* line = named(new QLineEdit(parent), object_name);
    line->setPlaceholderText(placeholder);
    set_width_in_chars(line, chars);
    bind(line, setting);
    return line;
}

// A note under a choice: plain text, wrapped, in the window's text colour.
QLabel* note(QWidget* parent, const QString& text, const char* object_name) {
    auto* label = named(new QLabel(text, parent), object_name);
    // Left to itself a QLabel guesses the format and would render text that looks like markup.
    // That matters for the problem line, whose wording is partly put together at run time.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAccessibleName(text);
    return label;
}

// Runs follow now and whenever one of the settings changes.
template <class... S>
void on_change(QObject* context, const std::function<void()>& follow, S&... settings) {
    (QObject::connect(&settings, &SettingBase::changed, context, follow), ...);
    // The signals report later changes alone; without this first call the controls would not match
    // the stored settings when the page opens. Whatever follow uses must therefore exist before
    // on_change is called.
    follow();
}

// SponsorBlock's categories as the page names them, in SPONSOR_CATEGORIES' order.
constexpr std::array<const char*, 8> CATEGORY_TEXTS{
    QT_TRANSLATE_NOOP("orbek::DownloadsPage", "Sponsor"),
    QT_TRANSLATE_NOOP("orbek::DownloadsPage", "Intro"),
    QT_TRANSLATE_NOOP("orbek::DownloadsPage", "Outro"),
    QT_TRANSLATE_NOOP("orbek::DownloadsPage", "Self-promotion"),
    QT_TRANSLATE_NOOP("orbek::DownloadsPage", "Interaction"),
    QT_TRANSLATE_NOOP("orbek::DownloadsPage", "Preview"),
    QT_TRANSLATE_NOOP("orbek::DownloadsPage", "Filler"),
    QT_TRANSLATE_NOOP("orbek::DownloadsPage", "Music: off-topic")};

}  // namespace

// Keeps a reference to settings, as do the callbacks, so settings must outlive the page. The order
// matters at the end: problem_ has to be made before on_change, which calls follow_choices at
// once.
DownloadsPage::DownloadsPage(Settings& settings, QWidget* parent)
    : QWidget(parent), settings_(settings) {
    setObjectName(QStringLiteral("prefs_downloads"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 6);
    layout->setSpacing(8);
    layout->addWidget(make_subtitles());
    layout->addWidget(make_sponsorblock());
    layout->addWidget(make_audio());
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(make_in_file(), 1);
    row->addWidget(make_speed(), 1);
    layout->addLayout(row);
    problem_ = note(this, {}, "prefs_downloads_problem");
    // font() gives the label's current font, so the copy changes in weight alone and keeps family
    // and size.
    QFont bold = problem_->font();
    bold.setBold(true);
    problem_->setFont(bold);
    layout->addWidget(problem_);
    // Takes the spare height, so the boxes stay together at the top when the window is taller than
    // they need.
    layout->addStretch(1);

    // These are the settings whose changes bring the problem line up to date. If
    // download_options_problem comes to depend on another one, it must be added here, or the line
    // stays stale until one of these changes.
    on_change(
        this, [this] { follow_choices(); }, settings_.subtitles(), settings_.subtitle_languages(),
        settings_.sponsorblock(), settings_.sponsor_categories(), settings_.audio_format(),
        settings_.audio_quality(), settings_.limit_rate(), settings_.rate_limit());
}

QWidget* DownloadsPage::make_subtitles() {
    auto* box = group(this, tr("Subtitles"), "prefs_subtitles");
    auto* grid = new QGridLayout(box);
    grid->addWidget(
        choice_row(box, settings_.subtitles(),
                   {{QT_TRANSLATE_NOOP("orbek::DownloadsPage", "Off"), "off", "prefs_subs_off"},
                    {QT_TRANSLATE_NOOP("orbek::DownloadsPage", "Beside the file"), "beside",
                     "prefs_subs_beside"},
                    {QT_TRANSLATE_NOOP("orbek::DownloadsPage", "Embedded in the file"), "embedded",
                     "prefs_subs_embedded"}}),
        0, 0, 1, 3);
    auto* languages =
        entry(box, "prefs_sub_langs", settings_.subtitle_languages(), tr("en,de or all"), 16);
    grid->addWidget(caption(tr("Languages:"), languages), 1, 0);
    grid->addWidget(languages, 1, 1);
    auto* auto_subs = pref_check(box, tr("Auto-generated ones too"), "prefs_auto_subs",
                                 settings_.auto_subtitles());
    grid->addWidget(auto_subs, 1, 2);
    grid->addWidget(note(box,
                         tr("Embedded in an MP4 they become plain mov_text subtitles "
                            "(their styling is lost); MKV and WebM keep them as they "
                            "are. Audio-only downloads get them beside the file. "
                            "Live chat is never fetched."),
                         "prefs_subs_note"),
                    2, 0, 1, 3);
    // The last column takes the spare width, which keeps the caption and its entry side by side at
    // the left.
    grid->setColumnStretch(2, 1);
    on_change(
        box,
        [this, languages, auto_subs] {
            // "beside" and "embedded" both give true. Turning subtitles off greys the two controls
            // but leaves their settings as they were, so they return unchanged.
            const bool on = settings_.subtitles().get() != QLatin1String("off");
            languages->setEnabled(on);
            auto_subs->setEnabled(on);
        },
        settings_.subtitles());
    return box;
}

// The categories live in one setting as a comma-separated string, which bind cannot spread over
// several check boxes here, so this method carries it both ways itself: show reads the string into
// the boxes, and a click writes it back.
QWidget* DownloadsPage::make_sponsorblock() {
    auto* box = group(this, tr("SponsorBlock"), "prefs_sponsorblock");
    auto* grid = new QGridLayout(box);
    grid->addWidget(
        choice_row(box, settings_.sponsorblock(),
                   {{QT_TRANSLATE_NOOP("orbek::DownloadsPage", "Off"), "off", "prefs_sponsor_off"},
                    {QT_TRANSLATE_NOOP("orbek::DownloadsPage", "Mark the segments as chapters"),
                     "mark", "prefs_sponsor_mark"},
                    {QT_TRANSLATE_NOOP("orbek::DownloadsPage", "Remove the segments"), "remove",
                     "prefs_sponsor_remove"}}),
        0, 0, 1, 4);

    // One box per category, bound to the comma-separated list of the setting.
    Setting<QString>& categories = settings_.sponsor_categories();
    // The check boxes belong to box; the lambdas below copy this vector of pointers, so they keep
    // working after the method returns.
    std::vector<QCheckBox*> boxes;
    // The index is used for both arrays, so CATEGORY_TEXTS needs a text at the same place for each
    // entry of SPONSOR_CATEGORIES.
    for (std::size_t i = 0; i < SPONSOR_CATEGORIES.size(); ++i) {
        const QString name = QString::fromStdString(SPONSOR_CATEGORIES[i]);
        auto* category = new QCheckBox(tr(CATEGORY_TEXTS[i]), box);
        category->setObjectName(QStringLiteral("prefs_sponsor_") + name);
        category->setAccessibleName(category->text());
        // The untranslated name travels with the box, so reading and writing the setting does not
        // depend on the language shown.
        category->setProperty("category", name);
        // Four to a row, below the choice in row 0: index 5 lands in row 1 + 5 / 4 = 2, column 5 %
        // 4 = 1. Eight categories fill rows 1 and 2; a ninth would fall into row 3, which the
        // precise-cuts box takes, so the rows below would have to move.
        grid->addWidget(category, 1 + int(i) / 4, int(i) % 4);
        boxes.push_back(category);
    }
    auto show = [boxes, &categories] {
        // Names are compared exactly, without trimming, so the list must have no spaces around its
        // commas.
        const QStringList named = categories.get().split(u',');
        for (QCheckBox* category : boxes)
            category->setChecked(named.contains(category->property("category").toString()));
    };
    // Clicks only: the boxes set from the setting must not write a half-set list back.
    for (QCheckBox* category : boxes)
        connect(category, &QCheckBox::clicked, this, [boxes, &categories] {
            // The list is rebuilt from all the boxes in their fixed order, whatever the order of
            // the clicks. With the first and third ticked it is those two names with one comma
            // between; with none ticked it is empty. Running show afterwards is harmless to this
            // handler, because setChecked emits toggled but not clicked.
            QStringList named;
            for (QCheckBox* c : boxes)
                if (c->isChecked()) named << c->property("category").toString();
            categories = named.join(u',');
        });
    on_change(box, show, categories);

    auto* precise = pref_check(box, tr("Precise cuts (re-encode at each cut)"),
                               "prefs_precise_cuts", settings_.precise_cuts());
    grid->addWidget(precise, 3, 0, 1, 4);
    grid->addWidget(note(box,
                         tr("Removing needs ffmpeg and takes longer: the file is cut "
                            "once it is downloaded. Without precise cuts each cut "
                            "falls on the nearest key frame."),
                         "prefs_sponsor_note"),
                    4, 0, 1, 4);
    on_change(
        box,
        [this, boxes, precise] {
            // Three cases: "off" disables the categories and precise cuts, "mark" enables the
            // categories alone, and "remove" enables both, since precise cuts matter only where
            // something is cut out.
            const QString& how = settings_.sponsorblock().get();
            for (QCheckBox* category : boxes) category->setEnabled(how != QLatin1String("off"));
            precise->setEnabled(how == QLatin1String("remove"));
        },
        settings_.sponsorblock());
    return box;
}

QWidget* DownloadsPage::make_audio() {
    auto* box = group(this, tr("Audio only"), "prefs_audio");
    auto* grid = new QGridLayout(box);
    auto* formats = choice_row(box, settings_.audio_format(),
                               {{"M4A", "m4a", "prefs_audio_m4a"},
                                {"MP3", "mp3", "prefs_audio_mp3"},
                                {"Opus", "opus", "prefs_audio_opus"},
                                {"FLAC", "flac", "prefs_audio_flac"}});
    auto* format_caption = new QLabel(tr("Format:"), box);
    format_caption->setAccessibleName(format_caption->text());
    grid->addWidget(format_caption, 0, 0);
    grid->addWidget(formats, 0, 1, 1, 2);
    auto* quality =
        entry(box, "prefs_audio_quality", settings_.audio_quality(), QStringLiteral("0"), 6);
    grid->addWidget(caption(tr("Quality:"), quality), 1, 0);
    grid->addWidget(quality, 1, 1);
    auto* hint =
        note(box, tr("0 (best) to 10, or a bit rate such as 192K"), "prefs_audio_quality_note");
    // The hint is a separate label, so its text is also given to the field as a description,
    // letting a screen reader tell the accepted values there.
    quality->setAccessibleDescription(hint->text());
    grid->addWidget(hint, 1, 2);
    grid->setColumnStretch(2, 1);
    on_change(
        box,
        [this, quality, hint] {
            // FLAC is lossless: a quality means nothing to it.
            const bool lossy = settings_.audio_format().get() != QLatin1String("flac");
            // With "flac" the field and its hint are greyed together; the typed quality stays in
            // the setting for when a lossy format is chosen again.
            quality->setEnabled(lossy);
            hint->setEnabled(lossy);
        },
        settings_.audio_format());
    return box;
}

// Three independent check boxes: none affects another, so no on_change is needed here.
QWidget* DownloadsPage::make_in_file() {
    auto* box = group(this, tr("In the file"), "prefs_in_file");
    auto* column = new QVBoxLayout(box);
    column->addWidget(
        pref_check(box, tr("Chapters"), "prefs_embed_chapters", settings_.embed_chapters()));
    column->addWidget(pref_check(box, tr("Tags (title, artist, date, description)"),
                                 "prefs_embed_metadata", settings_.embed_metadata()));
    column->addWidget(pref_check(box, tr("The thumbnail as cover"), "prefs_embed_cover",
                                 settings_.embed_cover()));
    // This box shares a row with Speed and may be stretched to its height; the extra space goes
    // below the check boxes.
    column->addStretch(1);
    return box;
}

// Whether there is a limit and what it is are two settings, so unticking the box keeps the typed
// rate.
QWidget* DownloadsPage::make_speed() {
    auto* box = group(this, tr("Speed"), "prefs_speed");
    auto* grid = new QGridLayout(box);
    grid->addWidget(pref_check(box, tr("Limit to"), "prefs_limit_rate", settings_.limit_rate()), 0,
                    0);
    auto* rate = entry(box, "prefs_rate_limit", settings_.rate_limit(), tr("such as 4.2M"), 8);
    // The visible label beside this field is the check box's text, so the field needs a name of
    // its own for a screen reader.
    rate->setAccessibleName(tr("Speed limit"));
    grid->addWidget(rate, 0, 1);
    auto* unit = note(box, tr("bytes per second (K, M or G)"), "prefs_rate_note");
    rate->setAccessibleDescription(unit->text());
    grid->addWidget(unit, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    // Row 2 holds nothing and soaks up extra height, keeping the two rows above together.
    grid->setRowStretch(2, 1);
    on_change(
        box, [this, rate] { rate->setEnabled(settings_.limit_rate()); }, settings_.limit_rate());
    return box;
}

// Sets the problem line alone; greying controls is left to the on_change callbacks of the boxes.
// Nothing is blocked or corrected here: the setting keeps what was typed.
void DownloadsPage::follow_choices() {
    const std::optional<QString> problem = download_options_problem(settings_);
    // The optional is read only when it holds a problem, whose wording replaces %1; otherwise the
    // text is empty.
    const QString text = problem ? tr("Cannot be used as it stands: %1.").arg(*problem) : QString();
    problem_->setText(text);
    // note() set the accessible name once, from an empty text, so it has to be renewed with each
    // new text.
    problem_->setAccessibleName(text);
    // A hidden widget takes no room in the layout, so no gap is left when there is nothing to
    // report.
    problem_->setVisible(problem.has_value());
}

}  // namespace orbek
