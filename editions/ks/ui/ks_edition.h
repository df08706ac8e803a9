#pragma once
// Edition KS: Firefox cookies or none, a card's "Show in Folder" that opens the containing
// folder, a "Saved" box after each download, only the window's own menus coloured, and
// thumbnails subsampled by Qt alone.
#include "settings/settings.h"
#include "window/edition.h"

namespace orbek {

class KsEdition final : public Edition {
  public:
    KsEdition();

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

    Setting<bool>& use_firefox() { return use_firefox_; }

  private:
    Setting<bool> use_firefox_{true};
};

}  // namespace orbek
