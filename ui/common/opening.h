#pragma once
// Handing paths to the desktop: open with the default application, reveal in the file manager.
// Nothing waits for the started program; a failure to start it is shown in an error box.
#include <QString>
#include <QStringList>

class QWidget;

namespace orbek {

void safe_open_path(QWidget* parent, const QString& path);
void show_in_folder(QWidget* parent, const QString& path);

// The program and arguments each action starts on this platform (Windows opens through the
// shell instead and has no entry for safe_open_path).
QStringList open_command(const QString& path);
QStringList reveal_command(const QString& path);

// Test seam: when set, programs are not started; the argument vector goes to the hook, whose
// returned text is taken as the start failure ("" = started).
using LaunchHook = QString (*)(const QStringList& argv);
void set_launch_hook(LaunchHook hook);

}  // namespace orbek
