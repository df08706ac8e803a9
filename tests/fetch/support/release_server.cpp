#include "release_server.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace orbek::test {

using fetch::Member;
using fetch::Packing;
using fetch::Platform;
using fetch::SumsFormat;
using fetch::ToolSource;

namespace {

const QString SCRIPT = QStringLiteral(ORBEK_RELEASE_SERVER);
const QString FAKE_TOOLS = QStringLiteral(ORBEK_FETCH_FAKE_TOOLS_DIR);
constexpr int WAIT_MS = 60000;  // a generous bound on anything the server does

bool run_python(const QStringList& args, QString* output = nullptr) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("python3"), QStringList{SCRIPT} + args);
    if (!p.waitForFinished(WAIT_MS)) return false;
    if (output) *output = QString::fromLocal8Bit(p.readAll());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QByteArray fake_tool(const QString& name) {
    return read_file(FAKE_TOOLS + u'/' + name);
}

QString sums_text(const ToolSource& row, const QByteArray& asset, Variation::Sums kind) {
    QByteArray hex = sha256_hex(asset);
    if (kind == Variation::Sums::Wrong) hex = sha256_hex(asset + "x");
    const QString asset_name =
        kind == Variation::Sums::NotListed ? row.asset + QStringLiteral(".old") : row.asset;
    if (row.sums_format == SumsFormat::PerAsset && row.platform == Platform::Windows)
        return QStringLiteral(
                   "\r\nAlgorithm : SHA256\r\nHash      : %1\r\nPath      : "
                   "D:\\a\\release\\%2\r\n\r\n\r\n")
            .arg(QString::fromLatin1(hex.toUpper()), asset_name);
    QString text = QStringLiteral("%1  %2\n").arg(QString::fromLatin1(hex), asset_name);
    if (row.sums_format == SumsFormat::Listing)
        text =
            QStringLiteral("%1  other-file.zip\n").arg(QString::fromLatin1(sha256_hex("o"))) + text;
    return text;
}

}  // namespace

QByteArray read_file(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool write_file(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size()) {
        qWarning("could not write %s", qPrintable(path));
        return false;
    }
    return true;
}

QByteArray sha256_hex(const QByteArray& data) {
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

ReleaseServer::ReleaseServer(const QString& work)
    : root_(work + QStringLiteral("/site")),
      certs_(work + QStringLiteral("/certs")),
      faults_(work + QStringLiteral("/faults.json")) {
    QObject::connect(&proc_, &QProcess::readyReadStandardOutput, [this] {
        while (proc_.canReadLine()) lines_ << QString::fromUtf8(proc_.readLine()).trimmed();
    });
}

ReleaseServer::~ReleaseServer() {
    proc_.kill();
    proc_.waitForFinished(WAIT_MS);
}

QString ReleaseServer::start() {
    QDir().mkpath(root_);
    QDir().mkpath(certs_);
    set_faults({});
    QString out;
    if (!run_python({QStringLiteral("certs"), certs_}, &out)) return out;
    proc_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proc_.start(QStringLiteral("python3"),
                {SCRIPT, QStringLiteral("serve"), root_, faults_,
                 certs_ + QStringLiteral("/server.pem"), certs_ + QStringLiteral("/server.key")});
    if (!wait_for_line(QStringLiteral("PORT "))) return QStringLiteral("the server did not start");
    port_ = lines_.first().mid(5).toInt();
    return {};
}

void ReleaseServer::use() const {
    for (const char* name :
         {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
    qputenv("ORBEK_TOOLS_SERVER", base().toUtf8());
    qputenv("ORBEK_TOOLS_CA", QFile::encodeName(authority()));
}

void ReleaseServer::set_faults(const QJsonObject& faults) {
    write_file(faults_ + QStringLiteral(".new"), QJsonDocument(faults).toJson());
    QFile::remove(faults_);
    QFile::rename(faults_ + QStringLiteral(".new"), faults_);
}

bool ReleaseServer::wait_for_line(const QString& start) {
    QDeadlineTimer deadline(WAIT_MS);
    while (!deadline.hasExpired()) {
        for (const QString& line : lines_)
            if (line.startsWith(start)) return true;
        if (proc_.state() == QProcess::NotRunning) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        proc_.waitForReadyRead(20);
    }
    return false;
}

QStringList ReleaseServer::requests() {
    // What has come so far: the server prints a request's line before it answers.
    while (proc_.waitForReadyRead(0)) {
    }
    QStringList got;
    for (const QString& line : lines_)
        if (line.startsWith(QStringLiteral("GET "))) got << line.mid(4);
    return got;
}

void ReleaseServer::forget_lines() {
    lines_.erase(lines_.begin() + 1, lines_.end());
}

QByteArray make_archive(Packing packing, const QList<Entry>& entries, const QString& scratch) {
    QJsonArray spec;
    int n = 0;
    for (const Entry& e : entries) {
        QJsonObject o{{QStringLiteral("name"), e.name}};
        if (!e.link_kind.isEmpty()) {
            o.insert(e.link_kind, e.link_target);
        } else {
            const QString file = scratch + QStringLiteral("/entry%1").arg(n++);
            write_file(file, e.data);
            o.insert(QStringLiteral("file"), file);
        }
        spec.append(o);
    }
    write_file(scratch + QStringLiteral("/spec.json"), QJsonDocument(spec).toJson());
    const QString out = scratch + QStringLiteral("/archive");
    QFile::remove(out);
    QString output;
    if (!run_python({QStringLiteral("archive"),
                     packing == Packing::Zip ? QStringLiteral("zip") : QStringLiteral("tarxz"), out,
                     scratch + QStringLiteral("/spec.json")},
                    &output))
        qWarning("archive: %s", qPrintable(output));
    return read_file(out);
}

QByteArray program_bytes(const QString& member, const QString& tag) {
    if (member.isEmpty()) {
        QByteArray bytes = fake_tool(QStringLiteral("yt-dlp.exe"));
        bytes += QByteArray("# padding\n").repeated(100 * 1024);
        return bytes;
    }
    const QString tool = member.startsWith(QLatin1String("deno")) ? QStringLiteral("deno")
                                                                  : QStringLiteral("ffmpeg.exe");
    return fake_tool(tool) + "# " + member.toUtf8() + tag.toUtf8() + '\n';
}

Published publish(const ReleaseServer& server, const ToolSource& row, const QString& tag,
                  const Variation& variation, const QString& scratch) {
    Published p;
    p.repo = row.release_path.section(u'/', 2, 3);
    if (row.packing == Packing::Plain) {
        p.asset = program_bytes({}, tag);
        for (const QString& name : row.members[0].installed_as) p.installs[name] = p.asset;
    } else {
        QString top = row.asset;
        top.chop(row.packing == Packing::Zip ? 4 : 7);
        QList<Entry> entries = variation.extra_entries;
        for (const Member& m : row.members) {
            const QByteArray bytes = program_bytes(m.path, tag);
            entries << Entry{m.under_top_folder ? top + u'/' + m.path : m.path, bytes, {}, {}};
            for (const QString& name : m.installed_as) p.installs[name] = bytes;
        }
        // A file the install does not take.
        entries << Entry{top + QStringLiteral("/LICENSE.txt"), "license\n", {}, {}};
        p.asset = make_archive(row.packing, entries, scratch);
    }
    const QString folder = QStringLiteral("/%1/%2/").arg(p.repo, tag);
    p.object = QStringLiteral("/objects") + folder + row.asset;
    p.download = QStringLiteral("/download") + folder + row.asset;
    p.sums_download = QStringLiteral("/download") + folder + row.sums;
    p.sums_object = QStringLiteral("/objects") + folder + row.sums;
    write_file(server.root() + p.object, p.asset);
    QJsonArray assets;
    auto list = [&](const QString& name, qint64 size) {
        assets.append(QJsonObject{{QStringLiteral("name"), name},
                                  {QStringLiteral("size"), size},
                                  {QStringLiteral("browser_download_url"),
                                   server.base() + QStringLiteral("/download") + folder + name}});
    };
    list(QStringLiteral("something-else.tar.gz"), 10);
    list(row.asset, p.asset.size());
    if (variation.sums != Variation::Sums::Omitted) {
        const QByteArray sums = sums_text(row, p.asset, variation.sums).toUtf8();
        write_file(server.root() + p.sums_object, sums);
        list(row.sums, sums.size());
    }
    const QJsonObject release{{QStringLiteral("tag_name"), tag},
                              {QStringLiteral("name"), QStringLiteral("Release ") + tag},
                              {QStringLiteral("published_at"), variation.published_at},
                              {QStringLiteral("assets"), assets}};
    write_file(server.root() + row.release_path, QJsonDocument(release).toJson());
    return p;
}

}  // namespace orbek::test
