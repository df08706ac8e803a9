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

#include "common/fs_paths.h"
#include "gallery/thumbnails.h"
#include "jobs/advice.h"
#include "ladder_common.h"
#include "look/palettes.h"
#include "settings/settings.h"

class QMenu;
class QMenuBar;
class QWidget;

namespace orbek {

// One control of an edition's cookie settings and the columns of the Preferences grid it takes:
// 0 the captions, 1 the entries and lists, 2 their buttons; all three for a line of its own.
struct PrefCell {
    QWidget* widget = nullptr;
    int column = 0;
    int column_span = 1;
};
// The controls of one row of that grid.
using PrefRow = std::vector<PrefCell>;

// An edition's image library (gallery/thumbnails.h): whether it comes up, and its thumbnail
// scaler, none where thumbnails are subsampled.
struct ImageLibrary {
    bool (*init)() = nullptr;
    ImageScaler scaler = nullptr;
};

class Edition {
  public:
    virtual ~Edition() = default;

    // The name and version of the program's edition, as its engine part gives them
    // (editions/<ed>/engine/edition_info.cpp).
    QString name() const;     // "ORBEK NX"
    QString version() const;  // "1.74"
    QString title() const { return name() + QStringLiteral(" v") + version(); }
    virtual QStringList about_lines() const = 0;

    // The attempts of a download of link into out_dir, from the settings as they are now.
    // Throws InvalidLinkError for a link that cannot be cleaned.
    virtual AttemptLadder build_attempts(const Settings& settings, const QString& link,
                                         const QString& out_dir) const = 0;
    // The browser-cookie arguments of the list-formats command, or none.
    virtual std::vector<std::string> list_browser_cookie_args() const = 0;

    // The controls of the cookie settings at the top of the Preferences window, made as children
    // of parent and bound to the edition's settings: row by row, each control with the grid
    // columns it takes, in tab order. The window places each in its cell, with the space and
    // alignment of its own cells.
    //
    // Rows of cells rather than one widget of the edition's own: the window's grid lines up its
    // columns over all its rows, so that NX's "Browser:" and its list stand in the same columns as
    // "cookies.txt (fallback):" and its entry under them. One widget spanning the three columns
    // would lay its controls out on columns of its own, sized by its own content, and move them.
    virtual std::vector<PrefRow> make_cookie_settings(QWidget* parent) = 0;
    // The settings of those controls, as the settings file keeps them.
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
    bool init_imaging() { return images_.init(); }
    ImageScaler image_scaler() const { return images_.scaler; }

  protected:
    explicit Edition(ImageLibrary images) : images_(images) {}

    // The request of a download of link into out_dir with the settings every edition has, as
    // they are now; the edition adds its own cookie choice. Request: the DownloadRequest of the
    // edition's ladder (editions/<ed>/engine/ladder.h).
    template <class Request>
    static Request request_from(const Settings& settings, const QString& link,
                                const QString& out_dir) {
        Request r;
        r.url = link.toStdString();
        r.mode = settings.mode().get().toStdString();
        r.quality = settings.quality().get().toStdString();
        r.out_dir = out_dir.toStdString();
        r.cookies_txt = native_path(settings.cookies_txt().get().trimmed()).toStdString();
        r.force_ipv4 = settings.force_ipv4().get();
        r.strip_pl = settings.strip_playlist().get();
        r.force_mp4_container = settings.force_mp4().get();
        return r;
    }

  private:
    ImageLibrary images_;
};

// Defined by each program's edition.
std::unique_ptr<Edition> make_edition();

}  // namespace orbek
