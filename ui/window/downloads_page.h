#pragma once
// Preferences › Downloads: subtitles, SponsorBlock, the audio-only format, what goes into the
// file and a speed limit. Its controls are bound to the settings both ways; every choice starts
// at "as the ladder has it", so a user who never opens the page downloads as before. A line at
// the bottom says, as it is typed, what cannot be used as it stands.
#include <QWidget>

class QLabel;

namespace orbek {

class Settings;

class DownloadsPage : public QWidget {
    Q_OBJECT
  public:
    explicit DownloadsPage(Settings& settings, QWidget* parent = nullptr);

  private:
    QWidget* make_subtitles();
    QWidget* make_sponsorblock();
    QWidget* make_audio();
    QWidget* make_in_file();
    QWidget* make_speed();
    // Which controls can be used with the choices as they are, and the problem line.
    void follow_choices();

    Settings& settings_;
    QLabel* problem_ = nullptr;
};

}  // namespace orbek
