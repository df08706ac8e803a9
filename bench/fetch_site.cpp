#include "fetch_site.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <algorithm>
#include <vector>

#include "bench_app.h"
#include "fetch/tool_sources.h"

namespace orbek::bench {

namespace {

constexpr int WAIT_MS = 120000;
constexpr qint64 MIB = 1024 * 1024;

void write_file(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
        fail("cannot write " + path.toStdString());
}

}  // namespace

ToolServer::ToolServer(const QString& script, const QString& dir)
    : root(dir + QStringLiteral("/site")) {
    const QString certs = dir + QStringLiteral("/certs");
    QDir().mkpath(certs);
    QDir().mkpath(root);
    write_file(dir + QStringLiteral("/faults.json"), "{}");
    QProcess make;
    make.setProcessChannelMode(QProcess::ForwardedChannels);
    make.start(QStringLiteral("python3"), {script, QStringLiteral("certs"), certs});
    if (!make.waitForFinished(WAIT_MS) || make.exitCode() != 0)
        fail("the certificates could not be made");
    authority = certs + QStringLiteral("/ca.pem");
    proc_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proc_.start(QStringLiteral("python3"),
                {script, QStringLiteral("serve"), root, dir + QStringLiteral("/faults.json"),
                 certs + QStringLiteral("/server.pem"), certs + QStringLiteral("/server.key")});
    if (!proc_.waitForReadyRead(WAIT_MS)) fail("the release server did not start");
    const QByteArray line = proc_.readLine().trimmed();
    if (!line.startsWith("PORT ")) fail("the release server said " + line.toStdString());
    base = QStringLiteral("https://127.0.0.1:") + QString::fromLatin1(line.mid(5));
}

ToolServer::~ToolServer() {
    proc_.closeWriteChannel();
    if (!proc_.waitForFinished(5000)) proc_.kill();
    proc_.waitForFinished(5000);
}

Published publish(const ToolServer& server, qint64 bytes) {
    const fetch::ToolSource& row =
        fetch::tool_source(fetch::Tool::YtDlp, fetch::current_platform());
    const QString folder = QStringLiteral("/yt-dlp/yt-dlp/bench/");
    QFile tool(server.root + QStringLiteral("/objects") + folder + row.asset);
    QDir().mkpath(QFileInfo(tool).path());
    if (!tool.open(QIODevice::WriteOnly | QIODevice::Truncate)) fail("cannot write the tool");
    // Written a mebibyte at a time: nothing of it stays in this program's memory.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    std::vector<quint32> block(MIB / sizeof(quint32));
    for (qint64 written = 0; written < bytes; written += MIB) {
        QRandomGenerator::global()->fillRange(block.data(), block.size());
        const QByteArrayView piece(reinterpret_cast<const char*>(block.data()),
                                   std::min(MIB, bytes - written));
        hash.addData(piece);
        if (tool.write(piece.data(), piece.size()) != piece.size()) fail("cannot write the tool");
    }
    tool.close();
    const QByteArray sha256 = hash.result();
    const QByteArray sums = sha256.toHex() + "  " + row.asset.toUtf8() + '\n';
    write_file(server.root + QStringLiteral("/objects") + folder + row.sums, sums);
    const QString download = server.base + QStringLiteral("/download") + folder;
    auto asset = [&](const QString& name, qint64 size) {
        return QJsonObject{{QStringLiteral("name"), name},
                           {QStringLiteral("size"), size},
                           {QStringLiteral("browser_download_url"), download + name}};
    };
    const QJsonObject release{
        {QStringLiteral("tag_name"), QStringLiteral("bench")},
        {QStringLiteral("name"), QStringLiteral("Bench")},
        {QStringLiteral("published_at"), QStringLiteral("2025-06-30T12:34:56Z")},
        {QStringLiteral("assets"),
         QJsonArray{asset(row.asset, bytes), asset(row.sums, sums.size())}}};
    write_file(server.root + row.release_path, QJsonDocument(release).toJson());
    return {download + row.asset, sha256};
}

}  // namespace orbek::bench
