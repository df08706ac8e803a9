#pragma once
// Recent Downloads: striped, selectable cards in a view that scrolls vertically only, with its
// own scrollbar rule (shown exactly while the content is more than 2 pixels taller than the view)
// and wheel rule (a tenth of the visible height a notch, only while the content is scrollable).
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "gallery/thumbnails.h"
#include "look/palettes.h"

class QFrame;
class QLabel;
class QScrollArea;
class QScrollBar;

namespace orbek {

class CardColumn;

class Gallery : public QWidget {
    Q_OBJECT
  public:
    // scaler: the image library's, used when it came up; thumbnails are subsampled otherwise.
    explicit Gallery(ImageScaler scaler, QWidget* parent = nullptr);

    // A card at the bottom: the thumbnail (or "[no thumb]"), the file name, Open and Show in
    // Folder. It takes the colours in force.
    void add_card(const QString& media_path, const std::optional<QString>& thumb_path);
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
    // After add_card, with its arguments.
    void cardAdded(const QString& media_path, const std::optional<QString>& thumb_path);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Card {
        QWidget* frame;
        QLabel* image;
        QWidget* right;
        QLabel* title;
        QWidget* buttons;
    };

    void colour_card(int index);
    void tag(QWidget* widget, int index, const char* part, bool selects);
    QLabel* make_image(QWidget* frame, int index, const QString& media_path,
                       const std::optional<QString>& thumb_path);
    QWidget* make_buttons(QWidget* parent, int index, const QString& media_path,
                          const QString& file_name);
    void fit_inner();
    void sync_scrollbar();
    void scroll_units(int n);

    ImageScaler scaler_;
    Palette pal_;
    bool dark_ = false;
    QScrollArea* view_;
    QWidget* inner_;  // the hosted frame: as wide as the view, as tall as its content
    CardColumn* inner_layout_;
    QScrollBar* scrollbar_;
    std::vector<Card> cards_;
    std::optional<int> selected_;
    bool scrollbar_visible_ = false;
    bool content_scrollable_ = false;
};

}  // namespace orbek
