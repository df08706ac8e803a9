#pragma once
// Recent Downloads on screen: a card for each row of the model, striped and selectable, in a view
// that scrolls vertically only, with its own scrollbar rule (shown exactly while the content is
// more than 2 pixels taller than the view) and wheel rule (a tenth of the visible height a notch,
// only while the content is scrollable). A card is a few widgets of its own (a thumbnail, the
// name, Open and Show in Folder), made once when its row arrives.
#include <QString>
#include <QWidget>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "gallery/thumbnails.h"
#include "look/palettes.h"

class QFrame;
class QLabel;
class QScrollArea;
class QScrollBar;
class QTimer;

namespace orbek {

class CardColumn;
class RecentDownloads;
class ThumbnailPrefetch;

class Gallery : public QWidget {
    Q_OBJECT
  public:
    // model: the downloads to show; a new row gets its card at once, the rows of a restore from
    // the event loop, a few each turn as their pictures come from the threads that decode them
    // (200 thumbnails decoded here would hold back the window for seconds), and always in the
    // model's order. scaler: the image library's, used when it came
    // up; thumbnails are subsampled otherwise.
    Gallery(const RecentDownloads& model, ImageScaler scaler, QWidget* parent = nullptr);

    // The cards made so far.
    int count() const { return static_cast<int>(cards_.size()); }
    std::optional<int> selected() const { return selected_; }
    void select(int index);

    bool content_scrollable() const { return content_scrollable_; }
    bool scrollbar_shown() const { return scrollbar_visible_; }

    // The theme's steps for the gallery: the backgrounds of the view and of the hosted frame;
    // then, later, the cards' colours and the scrollbar rule.
    void paint_backgrounds(const Palette& pal);
    void set_colours(const Palette& pal, bool dark);
    void update_scrollbar_visibility();

  Q_SIGNALS:
    void showInFolderRequested(const QString& media_path);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Card {
        QWidget* frame;
        QLabel* image;
        QWidget* right;
        QLabel* title;
        QWidget* buttons;
        std::optional<QString> thumb_path;
        QString cache_file;  // where the cache holds the picture, when it does
    };

    // The card of the model's next row without one: the thumbnail (or "[no thumb]"), the file
    // name, Open and Show in Folder, at the bottom, in the colours in force.
    void add_card();
    void add_cards_for_a_turn();
    void colour_card(int index);
    void tag(QWidget* widget, int index, const char* part, bool selects);
    QLabel* make_image(QWidget* frame, int index, const QString& media_path,
                       const std::optional<QString>& thumb_path, QString* cache_file);
    // Cards near the view have their pictures, those far from it let them go.
    void hold_pictures_near_view();
    void hold_picture(int index);
    // The band of the content, top and bottom, whose cards keep their pictures.
    std::pair<int, int> near_view() const;
    // Makes the rest of a restore's cards, once the window's first frame is out.
    void resume_restore();
    // Once a restore's cards are made: the thumbnails' cache keeps their pictures only.
    void keep_only_these_cards_pictures();
    void retranslate_cards();
    QWidget* make_buttons(QWidget* parent, int index, const QString& media_path,
                          const QString& file_name);
    void fit_inner();
    void sync_scrollbar();
    void scroll_units(int n);

    const RecentDownloads& model_;
    ImageScaler scaler_;
    QTimer* restore_timer_;
    ThumbnailPrefetch* prefetch_;
    Palette pal_;
    bool dark_ = false;
    QScrollArea* view_;
    QWidget* inner_;  // the hosted frame: as wide as the view, as tall as its content
    CardColumn* inner_layout_;
    QScrollBar* scrollbar_;
    std::vector<Card> cards_;
    std::set<int> held_;    // cards showing a picture the cache holds, which they may let go
    bool painted_ = false;  // the view's first frame is out
    bool cache_pruned_ = false;
    std::optional<int> selected_;
    bool scrollbar_visible_ = false;
    bool content_scrollable_ = false;
};

}  // namespace orbek
