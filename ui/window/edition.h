#pragma once
// What differs between the programs. Each program hands its Edition to the window at start; the
// shared front end asks it, and links nothing of the other program.
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gallery/thumbnails.h"
#include "jobs/advice.h"
#include "ladder_common.h"
#include "look/palettes.h"
#include "settings/settings.h"

class QGridLayout;
class QMenu;
class QMenuBar;
class QWidget;

namespace orbek {

class Edition {
  public:
    virtual ~Edition() = default;

    virtual QString name() const = 0;     // "ORBEK NX"
    virtual QString version() const = 0;  // "1.74"
    QString title() const { return name() + QStringLiteral(" v") + version(); }
    virtual QStringList about_lines() const = 0;

    // The attempts of a download of link into out_dir, from the settings as they are now.
    // Throws InvalidLinkError for a link that cannot be cleaned.
    virtual AttemptLadder build_attempts(const Settings& settings, const QString& link,
                                         const QString& out_dir) const = 0;
    // The browser-cookie arguments of the list-formats command, or none.
    virtual std::vector<std::string> list_browser_cookie_args() const = 0;
    // The cookie rows at the top of the Preferences window; row counts the grid rows used.
    virtual void add_cookie_rows(QWidget* window, QGridLayout* grid, int& row) = 0;
    // The settings of those rows, as the settings file keeps them.
    virtual std::vector<SavedSetting> saved_settings() = 0;

    // What to do when YouTube wants a sign-in, and when the browser's cookies cannot be read:
    // the edition's own cookie settings.
    virtual QString sign_in_advice() const = 0;
    virtual QString cookie_store_advice() const = 0;
    CookieAdvice cookie_advice() const { return {sign_in_advice(), cookie_store_advice()}; }

    // A card's "Show in Folder".
    virtual void show_in_folder(QWidget* parent, const QString& media_path) const = 0;
    // After the result presentation has added a card for final_path.
    virtual void after_card_added(QWidget* parent, const QString& final_path) const = 0;
    // The theme's menu step: the menu bar and its menus, in this order.
    virtual void color_menus(const QList<QWidget*>& menus, const Palette& pal) const = 0;

    // Whether the image library came up (once, at start), and its thumbnail scaler; none where
    // the edition has no library (thumbnails are then subsampled).
    virtual bool init_imaging() = 0;
    virtual ImageScaler image_scaler() const = 0;
};

// Defined by each program's edition.
std::unique_ptr<Edition> make_edition();

}  // namespace orbek
