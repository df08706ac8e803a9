#pragma once
// The Preferences window: the edition's cookie settings, the cookies file, and the switches that
// shape every download. Not modal; its controls are bound to the settings both ways.
#include <QDialog>

#include "settings/settings.h"

class QCheckBox;
class QGridLayout;

namespace orbek {

class Edition;
class ToolCheck;

// A check box of the Preferences window, made as a child of parent: its text shown as written
// ("&" included) and its accessible name, bound to setting. The editions make theirs with it too.
QCheckBox* pref_check(QWidget* parent, const QString& text, const char* object_name,
                      Setting<bool>& setting);

class PreferencesDialog : public QDialog {
    Q_OBJECT
  public:
    // tools: the tool check whose findings the Tools section shows; none leaves the section out.
    PreferencesDialog(Settings& settings, Edition& edition, ToolCheck* tools = nullptr,
                      QWidget* parent = nullptr);

    // Pick…: the chosen file, in the platform's notation, becomes the cookies file.
    void pick_cookies();

  Q_SIGNALS:
    void updateRequested();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // The pages and Close, made again in the new language when it changes.
    void build();
    int add_remember_rows(QGridLayout* grid, int row);
    int add_tools_section(QGridLayout* grid, int row, ToolCheck* tools);
    int add_language_row(QGridLayout* grid, int row);

    Settings& settings_;
    Edition& edition_;
    ToolCheck* tools_;
    QWidget* content_ = nullptr;
    bool rebuild_pending_ = false;
};

}  // namespace orbek
