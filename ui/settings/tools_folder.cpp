#include "settings/tools_folder.h"

#include <QDir>
#include <QStandardPaths>

#include "common/fs_paths.h"
#include "settings/settings_store.h"

namespace orbek {

QString tools_folder_path(const QString& program_dir, const QString& data_folder) {
    // A settings file beside the program, and none asked of the user's folder: portable use.
    if (!settings_file_path(program_dir, QString()).isEmpty()) return program_dir;
    if (data_folder.isEmpty()) return {};
    return native_path(QDir::cleanPath(data_folder + QStringLiteral("/ORBEK/tools")));
}

QString user_data_folder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

}  // namespace orbek
