#pragma once
// Reading a release's checksum file: the SHA-256 it gives for one named file.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

#include "fetch/tool_sources.h"

namespace orbek::fetch {

// The SHA-256 (32 bytes) that text, a checksum file in the given format, gives for the file
// named asset; nothing when it does not list that file, gives it two different sums, or is not
// such a file at all. Hex digits may be in either case, lines may end in CRLF, and a UTF-8 byte
// order mark at the start is passed over.
//
// Listing: lines "<64 hex>  <name>" (or " *<name>", sha256sum's binary mode); only the line of
// that exact name counts.
// PerAsset: the file published for asset alone, either such a line (naming asset) or
// PowerShell's Format-List of Get-FileHash: "Algorithm : SHA256" and "Hash : <64 hex>"; its
// "Path" line names the file on the machine that built the release and is not read.
std::optional<QByteArray> sha256_for(QByteArrayView text, SumsFormat format, const QString& asset);

}  // namespace orbek::fetch
