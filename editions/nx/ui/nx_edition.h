#pragma once
// Edition NX: browser cookies from the browser of the user's choice, a card's "Show in Folder"
// that reveals the file, menus coloured application-wide, and thumbnails scaled by an image
// library.
#include "settings/settings.h"
#include "window/edition.h"

namespace orbek {

class NxEdition final : public Edition {
  public:
    NxEdition();

    QStringList about_lines() const override;

    AttemptLadder build_attempts(const Settings& settings, const QString& link,
                                 const QString& out_dir) const override;
    std::vector<std::string> list_browser_cookie_args() const override;
    std::vector<PrefRow> make_cookie_settings(QWidget* parent) override;
    std::vector<SavedSetting> saved_settings() override;

    QString sign_in_advice() const override;
    QString cookie_store_advice() const override;
    void show_in_folder(QWidget* parent, const QString& media_path) const override;
    void after_card_added(QWidget* parent, const QString& final_path) const override;
    void color_menus(const QList<QWidget*>& menus, const Palette& pal) const override;

    Setting<bool>& use_browser() { return use_browser_; }
    Setting<QString>& browser() { return browser_; }

  private:
    Setting<bool> use_browser_{true};
    Setting<QString> browser_{QStringLiteral("firefox")};
};

}  // namespace orbek
