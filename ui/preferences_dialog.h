#pragma once
// The Preferences window: the edition's cookie rows, the cookies file, and the switches that
// shape every download. Not modal; its controls are bound to the settings both ways.
#include <QDialog>

namespace orbek {

class Edition;
class Settings;

class PreferencesDialog : public QDialog {
    Q_OBJECT
  public:
    PreferencesDialog(Settings& settings, Edition& edition, QWidget* parent = nullptr);

    // Pick…: the chosen file, in the platform's notation, becomes the cookies file.
    void pick_cookies();

  private:
    Settings& settings_;
};

}  // namespace orbek
