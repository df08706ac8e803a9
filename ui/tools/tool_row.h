#pragma once
// One tool's lines in the tools window: its name, where it was found and its version, its newest
// release, the button that gets it, and while it is being fetched a bar with the bytes, speed and
// time left; under them what became of the last attempt. Every text is also the accessible name
// of its widget, and each says whose it is in its accessible description.
#include <QObject>
#include <QString>

#include "fetch/fetch_progress.h"

class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace orbek {

class ToolRow : public QObject {
    Q_OBJECT
  public:
    // Adds the row's widgets to grid from grid row first (four rows); key names its widgets
    // ("tools_<key>_found", "tools_<key>_action", ...); name is the tool as the user reads it.
    ToolRow(QWidget* parent, QGridLayout* grid, int first, const QString& key, const QString& name);

    static constexpr int GRID_ROWS = 4;

    void set_found(const QString& text);
    void set_release(const QString& text);
    // The button: its text ("Get", "Update", "Use the system's") and whether it may be pressed.
    void set_action(const QString& text, bool enabled);
    QString action() const;
    void set_words(const QString& words);
    // The tool's name in the language now in effect ("ffmpeg and ffprobe").
    void set_name(const QString& name);
    QString words() const;
    void show_progress(const fetch::FetchProgress& progress);
    void hide_progress();

  Q_SIGNALS:
    void actionPressed();

  private:
    void set_text(QLabel* label, const QString& text);
    void describe();

    QString name_;
    QLabel* title_;
    QLabel* found_;
    QLabel* release_;
    QPushButton* action_;
    QProgressBar* bar_;
    QLabel* details_;
    QLabel* words_;
};

}  // namespace orbek
