#include "fetch/release_info.h"

#include <QCoreApplication>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace orbek::fetch {

std::optional<ReleaseInfo> read_release(QByteArrayView json, const ToolSource& source,
                                        QString* error) {
    const QJsonDocument doc = QJsonDocument::fromJson(json.toByteArray());
    const QJsonObject release = doc.object();
    if (!doc.isObject() || !release.value(QStringLiteral("tag_name")).isString() ||
        !release.value(QStringLiteral("assets")).isArray()) {
        *error = QCoreApplication::translate("orbek::ToolFetcher",
                                             "the release information could not be read");
        return std::nullopt;
    }
    ReleaseInfo info;
    info.tag = release.value(QStringLiteral("tag_name")).toString();
    info.name = release.value(QStringLiteral("name")).toString();
    info.published = QDateTime::fromString(release.value(QStringLiteral("published_at")).toString(),
                                           Qt::ISODate);
    bool found = false;
    for (const QJsonValue& value : release.value(QStringLiteral("assets")).toArray()) {
        const QJsonObject asset = value.toObject();
        const QString name = asset.value(QStringLiteral("name")).toString();
        const QUrl url(asset.value(QStringLiteral("browser_download_url")).toString(),
                       QUrl::StrictMode);
        if (name == source.asset) {
            found = true;
            info.asset_url = url;
            const QJsonValue size = asset.value(QStringLiteral("size"));
            if (size.isDouble() && size.toDouble() >= 0) info.size = qint64(size.toDouble());
        } else if (name == source.sums) {
            info.sums_url = url;
        }
    }
    if (!found || !info.asset_url.isValid()) {
        *error = QCoreApplication::translate("orbek::ToolFetcher", "the release %1 has no file %2")
                     .arg(info.tag, source.asset);
        return std::nullopt;
    }
    return info;
}

}  // namespace orbek::fetch
