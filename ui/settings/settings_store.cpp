#include "settings/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "gallery/recent_downloads.h"

namespace orbek {

namespace {

// The file's layout:
//   [General]  remember=true|false
//   [settings] one key per saved setting
//   [window]   geometry=@ByteArray(...)
//   [recent]   1\media=..., 1\thumb=..., size=n   (newest first)
//   [<list>]   1\row={"key":"...",...}, size=n    (each kept list, in its order)
const QString REMEMBER = QStringLiteral("remember");
const QString SETTINGS_GROUP = QStringLiteral("settings");
const QString GEOMETRY = QStringLiteral("window/geometry");
const QString RECENT = QStringLiteral("recent");
const QString MEDIA = QStringLiteral("media");
const QString THUMB = QStringLiteral("thumb");
// A kept list's row: its map as one JSON object, so that a list of thousands stays a few
// thousand keys, quick to read at start.
const QString ROW = QStringLiteral("row");

// Far above what the file holds (200 downloads of two paths each, and a Downloads list of
// thousands, each with its command lines); a larger file is not ours.
constexpr qint64 MAX_FILE_BYTES = 64 * 1024 * 1024;
// Changes that follow one another closely (typing, dragging the window) are written together.
constexpr int WRITE_DELAY_MS = 250;

std::optional<bool> as_bool(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool) return value.toBool();
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}

// A text value; an unquoted value with a comma reads as a list and is not taken.
std::optional<QString> as_text(const QVariant& value) {
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return value.toString();
}

// Whether the file can be read as settings at all: a file of text (UTF-8, no NUL) of a sane size
// that QSettings reads without a format error.
bool readable_settings_file(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > MAX_FILE_BYTES) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return !utf8.hasError() && !text.contains(QChar(0));
}

// Whether the file can be written and replaced through a temporary file beside it, tried rather
// than read from the permission bits (which miss the access lists of Windows): the file opened for
// writing without a change, a temporary file made and removed in its folder.
bool can_be_replaced(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return false;
    file.close();
    QTemporaryFile probe(QFileInfo(path).absolutePath() + QStringLiteral("/orbek-XXXXXX.tmp"));
    return probe.open();
}

}  // namespace

QString settings_file_path(const QString& program_dir, const QString& config_folder) {
    const QString name = QLatin1String(SETTINGS_FILE_NAME);
    if (!program_dir.isEmpty()) {
        const QString beside = QDir(program_dir).filePath(name);
        if (QFileInfo(beside).isFile() && can_be_replaced(beside)) return beside;
    }
    if (config_folder.isEmpty()) return {};
    return QDir(config_folder).filePath(name);
}

QString user_config_folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

SettingsStore::SettingsStore(QString path, Settings& settings, std::vector<SavedSetting> saved,
                             RecentDownloads& recent, QWidget* window)
    : path_(std::move(path)),
      settings_(settings),
      saved_(std::move(saved)),
      recent_(recent),
      window_(window),
      timer_(new QTimer(this)) {
    timer_->setSingleShot(true);
    timer_->setInterval(WRITE_DELAY_MS);
    connect(timer_, &QTimer::timeout, this, [this] { write_all(true); });

    for (const SavedSetting& entry : saved_)
        std::visit(
            [this](auto* setting) {
                defaults_.push_back(QVariant::fromValue(setting->get()));
                connect(setting, &SettingBase::changed, this, &SettingsStore::schedule);
            },
            entry.setting);
    connect(&settings_.remember(), &SettingBase::changed, this, &SettingsStore::remember_changed);
    // A new download is written; the restore's own rows are not (it writes nothing).
    connect(&recent_, &QAbstractItemModel::rowsInserted, this, &SettingsStore::schedule);
    window_->installEventFilter(this);
    // The program ends without destructors once its event loop ends; what waits is written
    // before.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &SettingsStore::flush);
}

SettingsStore::~SettingsStore() {
    flush();
}

void SettingsStore::restore() {
    if (path_.isEmpty() || !QFileInfo::exists(path_)) return;
    std::optional<bool> remember;
    if (readable_settings_file(path_)) {
        QSettings file(path_, QSettings::IniFormat);
        if (file.status() == QSettings::NoError) {
            const QVariant value = file.value(REMEMBER);
            remember = value.isValid() ? as_bool(value) : std::optional<bool>(false);
        }
    }
    if (!remember) {
        damaged_ = true;
        Q_EMIT logLine(QStringLiteral("The settings file could not be read, so the defaults are "
                                      "used: %1")
                           .arg(QDir::toNativeSeparators(path_)));
        return;
    }
    if (!*remember) return;

    restoring_ = true;
    QStringList unusable;
    QSettings file(path_, QSettings::IniFormat);
    file.beginGroup(SETTINGS_GROUP);
    for (const SavedSetting& entry : saved_) {
        const QVariant value = file.value(entry.key);
        if (!value.isValid()) continue;  // not written yet: the default stays
        found_.insert(entry.key);
        bool used = false;
        if (auto* const* flag = std::get_if<Setting<bool>*>(&entry.setting)) {
            if (const std::optional<bool> on = as_bool(value)) {
                (*flag)->set(*on);
                used = true;
            }
        } else if (const std::optional<QString> text = as_text(value)) {
            if (entry.choices.isEmpty() || entry.choices.contains(*text)) {
                std::get<Setting<QString>*>(entry.setting)->set(*text);
                used = true;
            }
        }
        if (!used) unusable.append(entry.key);
    }
    file.endGroup();

    const QVariant geometry = file.value(GEOMETRY);
    if (geometry.isValid() && (geometry.typeId() != QMetaType::QByteArray ||
                               !window_->restoreGeometry(geometry.toByteArray())))
        unusable.append(GEOMETRY);

    std::vector<RecentDownloads::Entry> cards;
    const int listed = file.beginReadArray(RECENT);
    bool recent_ok = true;
    // The file lists the newest first; the gallery shows the oldest at the top.
    for (int i = std::min(listed, MAX_RECENT) - 1; i >= 0; --i) {
        file.setArrayIndex(i);
        const std::optional<QString> media = as_text(file.value(MEDIA));
        const QVariant thumb_value = file.value(THUMB);
        const std::optional<QString> thumb =
            thumb_value.isValid() ? as_text(thumb_value) : std::optional<QString>(QString());
        if (!media || !thumb) {
            recent_ok = false;
            continue;
        }
        // A file that is gone has no card; a thumbnail that is gone shows "[no thumb]".
        if (media->isEmpty() || !QFileInfo(*media).isFile()) continue;
        cards.push_back({*media, thumb->isEmpty() ? std::nullopt : std::optional<QString>(*thumb)});
    }
    file.endArray();
    if (!recent_ok) unusable.append(RECENT);
    recent_.restore(std::move(cards));

    for (const KeptList& list : kept_) {
        std::vector<QVariantMap> rows;
        const int size = file.beginReadArray(list.group);
        rows.reserve(std::size_t(std::max(size, 0)));
        for (int i = 0; i < size; ++i) {
            file.setArrayIndex(i);
            // One that is not a JSON object is an empty row, which the list does not take.
            const QVariant text = file.value(ROW);
            rows.push_back(
                text.typeId() == QMetaType::QString
                    ? QJsonDocument::fromJson(text.toString().toUtf8()).object().toVariantMap()
                    : QVariantMap());
        }
        file.endArray();
        if (!list.restore(rows)) unusable.append(list.group);
    }

    settings_.remember() = true;
    restoring_ = false;
    if (!unusable.isEmpty())
        Q_EMIT logLine(
            QStringLiteral("The settings file has values that cannot be used (%1); "
                           "their defaults are used: %2")
                .arg(unusable.join(QLatin1String(", ")), QDir::toNativeSeparators(path_)));
}

void SettingsStore::flush() {
    if (!timer_->isActive()) return;
    timer_->stop();
    write_all(true);
}

bool SettingsStore::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::WindowStateChange:
                schedule();
                break;
            default:
                break;
        }
    }
    return false;
}

void SettingsStore::schedule() {
    if (writing()) timer_->start();
}

void SettingsStore::remember_changed() {
    if (restoring_) return;
    if (settings_.remember()) {
        timer_->stop();
        write_all(true);
        if (!write_failed_)
            Q_EMIT logLine(QStringLiteral("Settings and downloads are remembered in %1")
                               .arg(QDir::toNativeSeparators(path_)));
        return;
    }
    // Off: what waited to be written goes with the mark; otherwise the mark alone, so that the
    // next start reads nothing more. The rest of the file stays as it is.
    if (timer_->isActive()) {
        timer_->stop();
        write_all(false);
        return;
    }
    if (!QFileInfo::exists(path_)) return;
    QSettings file(path_, QSettings::IniFormat);
    file.setValue(REMEMBER, false);
    file.sync();
    report_write(file.status() != QSettings::AccessError);
}

void SettingsStore::write_all(bool remember) {
    if (path_.isEmpty()) return report_write(false);
    QSettings file(path_, QSettings::IniFormat);
    // A file that could not be read at start is replaced as a whole.
    if (damaged_) file.clear();
    file.setValue(REMEMBER, remember);
    file.beginGroup(SETTINGS_GROUP);
    for (std::size_t i = 0; i < saved_.size(); ++i)
        std::visit(
            [&](auto* setting) {
                const QVariant value = QVariant::fromValue(setting->get());
                if (value == defaults_[i])
                    file.remove(saved_[i].key);
                else
                    file.setValue(saved_[i].key, value);
            },
            saved_[i].setting);
    file.endGroup();
    file.setValue(GEOMETRY, window_->saveGeometry());
    // The newest MAX_RECENT, newest first.
    file.remove(RECENT);
    const int kept = std::min(recent_.count(), MAX_RECENT);
    file.beginWriteArray(RECENT, kept);
    for (int i = 0; i < kept; ++i) {
        const RecentDownloads::Entry& entry = recent_.at(recent_.count() - 1 - i);
        file.setArrayIndex(i);
        file.setValue(MEDIA, entry.media);
        if (entry.thumb) file.setValue(THUMB, *entry.thumb);
    }
    file.endArray();
    for (const KeptList& list : kept_) {
        const std::vector<QVariantMap> rows = list.rows();
        file.remove(list.group);
        file.beginWriteArray(list.group, int(rows.size()));
        for (int i = 0; i < int(rows.size()); ++i) {
            file.setArrayIndex(i);
            file.setValue(ROW, QString::fromUtf8(
                                   QJsonDocument(QJsonObject::fromVariantMap(rows[std::size_t(i)]))
                                       .toJson(QJsonDocument::Compact)));
        }
        file.endArray();
    }
    // QSettings replaces the file through a temporary file beside it: an end in the middle of
    // a write leaves the old file whole.
    file.sync();
    const bool ok = file.status() != QSettings::AccessError;
    if (ok) damaged_ = false;
    report_write(ok);
}

void SettingsStore::report_write(bool ok) {
    if (!ok && !write_failed_)
        Q_EMIT logLine(path_.isEmpty()
                           ? QStringLiteral("The settings could not be saved: no configuration "
                                            "folder was found")
                           : QStringLiteral("The settings could not be saved to %1")
                                 .arg(QDir::toNativeSeparators(path_)));
    write_failed_ = !ok;
}

}  // namespace orbek
