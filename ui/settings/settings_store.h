#pragma once
// The settings file: while Settings::remember() is on, the user's choices, the window's size and
// place and the Recent Downloads are kept in an INI file and restored at start. While it is off
// the file is neither read nor written (turning it off writes that alone and deletes nothing).
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <vector>

#include "settings/settings.h"

class QTimer;
class QWidget;

namespace orbek {

class RecentDownloads;

// The settings file's name, beside the program (portable use) or in the user's folder.
inline constexpr const char* SETTINGS_FILE_NAME = "orbek.ini";

// The settings file: orbek.ini in program_dir when it is a file there that can be written
// (the file and its folder, since it is replaced through a temporary file beside it), else
// orbek.ini in config_folder; none when there is neither (nothing is then read or written).
QString settings_file_path(const QString& program_dir, const QString& config_folder);
// This program's folder among the user's configuration folders.
QString user_config_folder();

class SettingsStore : public QObject {
    Q_OBJECT
  public:
    // The most recent downloads the file keeps.
    static constexpr int MAX_RECENT = 200;

    // saved: the settings the file keeps (the window's and the edition's), each holding its
    // default now; a setting at its default is not written, so that a default that depends on
    // the machine (the output folder in the home folder) is that of each start. window: whose
    // geometry is kept. recent: the Recent Downloads, restored into and kept from.
    SettingsStore(QString path, Settings& settings, std::vector<SavedSetting> saved,
                  RecentDownloads& recent, QWidget* window);
    ~SettingsStore() override;

    const QString& path() const { return path_; }

    // A list the file keeps in a group of its own (the Downloads list), each row a map of texts
    // (a JSON object in the file), written whole with the rest and restored at start; set before
    // restore().
    struct KeptList {
        QString group;
        std::function<std::vector<QVariantMap>()> rows;
        // The rows read back; false: some could not be used.
        std::function<bool(const std::vector<QVariantMap>&)> restore;
    };
    void keep(KeptList list) { kept_.push_back(std::move(list)); }
    // What a kept list holds has changed: written shortly after, as a setting is.
    void list_changed() { schedule(); }

    // At start, before the window is shown: when the file says to remember, the settings and the
    // window's geometry from it, and the Recent Downloads (those whose file is still there). A
    // file that cannot be read leaves the defaults and says so in one line (logLine).
    void restore();
    // Whether restore() found a value for the setting of this key in the file (none without a
    // file, or while the file says not to remember).
    bool restored(const QString& key) const { return found_.contains(key); }
    // Writes what waits to be written now.
    void flush();

  Q_SIGNALS:
    // A line for the log.
    void logLine(const QString& line);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool writing() const { return settings_.remember() && !restoring_; }
    void schedule();
    void remember_changed();
    // The whole state into the file, with remember as its mark.
    void write_all(bool remember);
    // Tells in the log when a write fails (once until one succeeds again).
    void report_write(bool ok);

    QString path_;
    Settings& settings_;
    std::vector<SavedSetting> saved_;
    std::vector<QVariant> defaults_;  // each saved setting's value before restore
    RecentDownloads& recent_;
    std::vector<KeptList> kept_;
    QWidget* window_;
    QTimer* timer_;
    bool restoring_ = false;
    QSet<QString> found_;
    bool damaged_ = false;       // the file could not be read at start
    bool write_failed_ = false;  // the last write failed (and was told)
};

}  // namespace orbek
