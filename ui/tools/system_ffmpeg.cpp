#include "tools/system_ffmpeg.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "fetch/staging.h"

namespace orbek {

namespace {

#ifndef Q_OS_WIN
QString program_in(const QString& folder, const QString& name) {
    const QFileInfo file(QDir(folder).filePath(name));
    return file.isFile() && file.isExecutable() ? file.filePath() : QString();
}
#endif

// A link to target in folder under a name no other file has, then moved over name.
bool put_link(const QString& target, const QString& folder, const QString& name, QString* error) {
    const QString temporary = QDir(folder).filePath(
        QStringLiteral("~orbek-%1.link")
            .arg(QRandomGenerator::global()->generate64(), 16, 16, QChar(u'0')));
    if (!QFile::link(target, temporary)) {
        *error = QCoreApplication::translate("orbek::ToolsDialog", "the link %1 could not be made")
                     .arg(QDir::toNativeSeparators(QDir(folder).filePath(name)));
        return false;
    }
    if (!fetch::replace_file(temporary, QDir(folder).filePath(name), error)) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

}  // namespace

QStringList path_folders() {
    return QString::fromLocal8Bit(qgetenv("PATH")).split(QDir::listSeparator(), Qt::SkipEmptyParts);
}

SystemFfmpeg find_system_ffmpeg(const QStringList& folders) {
#ifdef Q_OS_WIN
    Q_UNUSED(folders);
    return {};
#else
    for (const QString& folder : folders) {
        SystemFfmpeg found{program_in(folder, QStringLiteral("ffmpeg")),
                           program_in(folder, QStringLiteral("ffprobe"))};
        if (!found.ffmpeg.isEmpty() && !found.ffprobe.isEmpty()) return found;
    }
    return {};
#endif
}

bool link_system_ffmpeg(const SystemFfmpeg& system, const QString& folder, QString* error) {
    if (!QDir().mkpath(folder)) {
        *error = QCoreApplication::translate("orbek::ToolsDialog",
                                             "the tools folder %1 could not be made")
                     .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    return put_link(system.ffmpeg, folder, QStringLiteral("ffmpeg.exe"), error) &&
           put_link(system.ffmpeg, folder, QStringLiteral("ffmpeg"), error) &&
           put_link(system.ffprobe, folder, QStringLiteral("ffprobe"), error);
}

}  // namespace orbek
