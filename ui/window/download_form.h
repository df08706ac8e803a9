#pragma once
// The rows where a download is described: the link, the mode, the quality and the output folder,
// with Paste Link, Paste & Download and Browse….
#include <QWidget>

#include "settings/settings.h"

class QLineEdit;
class QVBoxLayout;

namespace orbek {

class DownloadForm : public QWidget {
    Q_OBJECT
  public:
    DownloadForm(Settings& settings, QWidget* parent = nullptr);

    QString link() const { return link_.get(); }
    void set_link(const QString& link) { link_ = link; }
    // Ctrl+L: the link field takes the focus, its text selected.
    void focus_link();

    // The link of a request: the field's text trimmed, or else a clipboard text that begins with
    // "http", which then fills the field. Empty when there is neither.
    QString take_link();
    // The clipboard's text, trimmed, into the field; an empty clipboard changes nothing.
    void paste_link();
    // Browse…: the chosen folder, in the platform's notation, becomes the output folder.
    void pick_out();
    // Open Folder: the output folder (the default one when blank) in the file manager.
    void open_output_folder();

  Q_SIGNALS:
    // Paste & Download, after the paste.
    void downloadRequested();
    // Enter in the link field.
    void linkEntered();

  private:
    void add_link_rows(QVBoxLayout* column);
    void add_choice_rows(QVBoxLayout* column);
    void add_folder_row(QVBoxLayout* column);

    Settings& settings_;
    Setting<QString> link_;
    QLineEdit* url_entry_;
};

}  // namespace orbek
