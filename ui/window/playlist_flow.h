#pragma once
// Where a playlist link begins: it is listed, and the user chooses what to download from it,
// instead of handing the link to the download as it is.
#include <QObject>
#include <QPointer>
#include <QString>
#include <string>
#include <vector>

#include "playlist/playlist_dialog.h"
#include "playlist/queued_link.h"

class QWidget;

namespace orbek {

class Edition;
class Settings;

// The flat listing of link: yt-dlp, the cookies of List Formats, the listing's options and "--"
// before the link, which keeps its playlist parameters whatever the stripping setting says.
std::vector<std::string> playlist_listing_command(const QString& link, const Edition& edition,
                                                  const Settings& settings);

class PlaylistFlow : public QObject {
    Q_OBJECT
  public:
    PlaylistFlow(Settings& settings, const Edition& edition, QWidget* window, QueueLinks queue);

    // True when link is the playlist's to handle: a playlist link, or with playlist stripping
    // off a video link in a playlist for which the user chose the playlist (or closed the box
    // that asked); the listing and its dialog are then open. False for every other link, which
    // goes on to the download as before.
    bool take(const QString& link);

    // Lists link as a playlist and opens the choice dialog, whatever its kind (a feed, another
    // site's page); an open dialog gives way to the new one.
    void list(const QString& link);

    // The choice dialog while it is open.
    PlaylistDialog* dialog() const { return dialog_; }

  private:
    Settings& settings_;
    const Edition& edition_;
    QWidget* window_;
    QueueLinks queue_;
    QPointer<PlaylistDialog> dialog_;
};

}  // namespace orbek
