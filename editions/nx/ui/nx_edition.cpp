#include "nx_edition.h"

#include <QCoreApplication>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>

#include "common/opening.h"
#include "common/widgets.h"
#include "ladder.h"
#include "look/menus.h"
#include "window/preferences_dialog.h"

/* TRANSLATOR orbek::NxEdition

   Glossary: download (a video or its audio fetched to a file; the noun and the verb); the
   Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of
   videos); cookies (a browser's); hint (the line under the status: what went wrong, what to do);
   tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got);
   Preferences (the window of Settings › Preferences…, not the Settings menu). Program names
   (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.
*/

namespace orbek {

namespace {

// The browsers whose cookies can be used, as yt-dlp names them.
const QStringList& browsers() {
    static const QStringList names{QStringLiteral("firefox"), QStringLiteral("chrome"),
                                   QStringLiteral("edge"), QStringLiteral("safari")};
    return names;
}

// Gives every menu of the program the menu rules as it is polished, the context menus Qt makes
// on the fly included. Only menus carry the rules: a style sheet set on the application would
// route every widget's polish and painting through Qt's style-sheet style.
class MenuRules final : public QObject {
  public:
    static void apply(const QString& rules) {
        static QPointer<MenuRules> filter;
        if (!filter) {
            filter = new MenuRules(qApp);
            qApp->installEventFilter(filter);
        }
        filter->rules_ = rules;
        const QWidgetList widgets = QApplication::allWidgets();
        for (QWidget* widget : widgets)
            if (auto* menu = qobject_cast<QMenu*>(widget)) filter->give(menu);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish)
            if (auto* menu = qobject_cast<QMenu*>(watched)) give(menu);
        return false;
    }

  private:
    using QObject::QObject;
    void give(QMenu* menu) const {
        if (menu->styleSheet() != rules_) menu->setStyleSheet(rules_);
    }

    QString rules_;
};

}  // namespace

NxEdition::NxEdition() : Edition({&orbek::init_imaging, &decode_and_scale_with_image_library}) {}

QStringList NxEdition::about_lines() const {
    return {
        QCoreApplication::translate("orbek::NxEdition",
                                    "High-quality YouTube downloader UI for yt-dlp."),
        QCoreApplication::translate(
            "orbek::NxEdition",
            "Dark gray theme (menus too), auto-hide scroll, zebra/selection rows, Paste buttons."),
        QCoreApplication::translate(
            "orbek::NxEdition", "Note: OS title bar color is controlled by Windows/macOS, not Tk."),
        QCoreApplication::translate("orbek::NxEdition",
                                    "Use only with content you have rights to."),
    };
}

AttemptLadder NxEdition::build_attempts(const Settings& settings, const QString& link,
                                        const QString& out_dir) const {
    auto r = request_from<DownloadRequest>(settings, link, out_dir);
    r.use_browser_cookies = use_browser_.get();
    r.browser_name = browser_.get().toStdString();
    return orbek::build_attempts(r);
}

std::vector<std::string> NxEdition::list_browser_cookie_args() const {
    if (!use_browser_.get()) return {};
    return {"--cookies-from-browser", browser_.get().toStdString()};
}

std::vector<PrefRow> NxEdition::make_cookie_settings(QWidget* parent) {
    QCheckBox* use = pref_check(
        parent,
        QCoreApplication::translate("orbek::NxEdition", "Use browser cookies automatically"),
        "prefs_use_browser", use_browser_);

    const QString caption = QCoreApplication::translate("orbek::NxEdition", "Browser:");
    auto* label = new QLabel(caption, parent);
    auto* list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("prefs_browser"));
    list->addItems(browsers());
    list->setEditable(false);
    list->setMinimumContentsLength(16);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    bind(list, browser_);
    label->setBuddy(list);
    name_from_label(list, caption);
    // The list under the entry of the cookies file, its caption under that entry's caption.
    return {PrefRow{{use, 0, 3}}, PrefRow{{label, 0}, {list, 1}}};
}

std::vector<SavedSetting> NxEdition::saved_settings() {
    return {{QStringLiteral("use_browser_cookies"), &use_browser_, {}},
            {QStringLiteral("browser"), &browser_, browsers()}};
}

QString NxEdition::sign_in_advice() const {
    return QCoreApplication::translate(
        "orbek::NxEdition",
        "Sign in to YouTube in your browser and choose that browser under Settings › Preferences… "
        "(Use browser cookies automatically), or give a cookies.txt file there.");
}

QString NxEdition::cookie_store_advice() const {
    return QCoreApplication::translate(
        "orbek::NxEdition",
        "Untick “Use browser cookies automatically” in Settings › Preferences…, or choose the "
        "browser you use; a browser never opened has no cookies yet.");
}

void NxEdition::show_in_folder(QWidget* parent, const QString& media_path) const {
    orbek::show_in_folder(parent, media_path);
}

void NxEdition::after_card_added(QWidget*, const QString&) const {}

void NxEdition::color_menus(const QList<QWidget*>& menus, const Palette& pal) const {
    // The menu bar and its menus first: a sheet set on the bar afterwards would polish its
    // menus over again. Then every other menu, those made later (context menus too) included.
    color_each_menu(menus, pal);
    MenuRules::apply(menu_rules(pal));
}

std::unique_ptr<Edition> make_edition() {
    return std::make_unique<NxEdition>();
}

}  // namespace orbek
