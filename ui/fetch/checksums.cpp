#include "fetch/checksums.h"

#include <QList>
#include <algorithm>

namespace orbek::fetch {

namespace {

constexpr qsizetype SHA256_HEX = 64;

// 32 bytes from 64 hex digits; nothing for anything else.
std::optional<QByteArray> from_hex(QByteArrayView hex) {
    if (hex.size() != SHA256_HEX) return std::nullopt;
    for (char c : hex)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return std::nullopt;
    return QByteArray::fromHex(hex.toByteArray());
}

QList<QByteArrayView> lines_of(QByteArrayView text) {
    if (text.startsWith("\xEF\xBB\xBF")) text = text.sliced(3);
    QList<QByteArrayView> lines;
    while (!text.isEmpty()) {
        qsizetype end = text.indexOf('\n');
        if (end < 0) end = text.size();
        QByteArrayView line = text.first(end);
        if (line.endsWith('\r')) line.chop(1);
        lines.append(line);
        text = text.sliced(std::min(end + 1, text.size()));
    }
    return lines;
}

// "<hex>  <name>" or "<hex> *<name>": the sum when the line names asset.
std::optional<QByteArray> from_listing_line(QByteArrayView line, const QByteArray& asset) {
    if (line.size() < SHA256_HEX + 2 || line[SHA256_HEX] != ' ') return std::nullopt;
    const QByteArrayView mark = line.sliced(SHA256_HEX + 1, 1);
    if (mark != " " && mark != "*") return std::nullopt;
    if (line.sliced(SHA256_HEX + 2) != asset) return std::nullopt;
    return from_hex(line.first(SHA256_HEX));
}

// Every line of the text that gives asset's sum must give the same one.
std::optional<QByteArray> from_listing(const QList<QByteArrayView>& lines,
                                       const QByteArray& asset) {
    std::optional<QByteArray> found;
    for (QByteArrayView line : lines) {
        const std::optional<QByteArray> sum = from_listing_line(line, asset);
        if (!sum) continue;
        if (found && *found != *sum) return std::nullopt;
        found = sum;
    }
    return found;
}

// "Algorithm : SHA256" and "Hash : <hex>", each once, in PowerShell's Format-List.
std::optional<QByteArray> from_format_list(const QList<QByteArrayView>& lines) {
    std::optional<QByteArray> hash;
    bool sha256 = false;
    for (QByteArrayView line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0) continue;
        const QByteArrayView key = line.first(colon).trimmed();
        const QByteArrayView value = line.sliced(colon + 1).trimmed();
        if (key == "Algorithm") {
            if (sha256) return std::nullopt;
            sha256 = value == "SHA256";
            if (!sha256) return std::nullopt;
        } else if (key == "Hash") {
            if (hash) return std::nullopt;
            hash = from_hex(value);
            if (!hash) return std::nullopt;
        }
    }
    if (!sha256) return std::nullopt;
    return hash;
}

}  // namespace

std::optional<QByteArray> sha256_for(QByteArrayView text, SumsFormat format, const QString& asset) {
    const QByteArray name = asset.toUtf8();
    if (name.isEmpty()) return std::nullopt;
    const QList<QByteArrayView> lines = lines_of(text);
    if (format == SumsFormat::Listing) return from_listing(lines, name);
    if (std::optional<QByteArray> sum = from_listing(lines, name)) return sum;
    return from_format_list(lines);
}

}  // namespace orbek::fetch
