/*
 * Lets a test publish invented releases on a local server and see what the code under test asks of
 * it. A Python script does the serving, the certificates and the archives; the C++ side talks to
 * it through files in a work folder, its arguments and the lines it prints. The usual path is
 * start(), use(), then publish(), which fills the server's site folder, and afterwards
 * wait_for_line() or requests() to see what arrived. On Windows the script runs outside the
 * process, so commands travel as job files and the printed lines are read from a file.
 */
#include "release_server.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>
#include <optional>

#ifdef _WIN32
#include <windows.h>
// after windows.h, whose types it uses
#include <wincrypt.h>

#include <QSslCertificate>
#endif

namespace orbek::test {

using fetch::Member;
using fetch::Packing;
using fetch::Platform;
using fetch::SumsFormat;
using fetch::ToolSource;

namespace {

// Both paths come from macros that must expand to plain string literals.
const QString SCRIPT = QStringLiteral(ORBEK_RELEASE_SERVER);
const QString FAKE_TOOLS = QStringLiteral(ORBEK_FETCH_FAKE_TOOLS_DIR);
constexpr int WAIT_MS = 60000;  // a generous bound on anything the server does

#ifdef _WIN32
// Under Wine the server and this script's other commands run on the Unix side, in the folder of
// "release_server.py host", which started this test: the port and that folder come from it.
struct Host {
    int port = 0;
    QString work;  // as this program names it: Z: is the root of the Unix file system
};

// The variable holds a port and an absolute Unix folder: "8443 /tmp/w" gives port 8443 and work
// "Z:/tmp/w". A folder with a space in it would make three parts and so count as no host.
std::optional<Host> host() {
    const QStringList parts =
        QString::fromLocal8Bit(qgetenv("ORBEK_RELEASE_HOST")).split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != 2 || !parts[1].startsWith(u'/')) return std::nullopt;
    return Host{parts[0].toInt(), QStringLiteral("Z:") + parts[1]};
}

// A job for the host: this script's arguments, answered by <n>.done.
bool run_python(const QStringList& args, QString* output = nullptr) {
    const std::optional<Host> h = host();
    if (!h) {
        if (output)
            *output = QStringLiteral(
                "no release host: run this test through "
                "\"release_server.py host\"");
        return false;
    }
    // The counter keeps job names apart within one process: the first call writes
    // jobs/000001.json, the second jobs/000002.json.
    static int count = 0;
    const QString job = h->work + QStringLiteral("/jobs/%1").arg(++count, 6, 10, QChar(u'0'));
    // The job is written in full under another name and then renamed, so a .json file that appears
    // in the folder is already complete.
    if (!write_file(job + QStringLiteral(".new"),
                    QJsonDocument(QJsonArray::fromStringList(args)).toJson()) ||
        !QFile::rename(job + QStringLiteral(".new"), job + QStringLiteral(".json")))
        return false;
    const QString done = job + QStringLiteral(".done");
    QDeadlineTimer deadline(WAIT_MS);
    while (!QFile::exists(done) && !deadline.hasExpired()) QThread::msleep(20);
    // After a timeout there is no file to read, so the answer is an empty object; its missing
    // status does not equal 0 and the call reports failure with an empty output.
    const QJsonObject answer = QJsonDocument::fromJson(read_file(done)).object();
    QFile::remove(done);
    if (output) *output = answer.value(QStringLiteral("output")).toString();
    return answer.value(QStringLiteral("status")) == 0;
}

// A path of this program as the Unix side names it, through Wine's own call.
QString unix_path(const QString& path) {
    using ToUnix = char*(CDECL*)(LPCWSTR);
    // Looked up at run time because only Wine exports this function. Where it is absent the path
    // is returned unchanged.
    const auto to_unix = reinterpret_cast<ToUnix>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!to_unix) return path;
    char* name = to_unix(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()));
    if (!name) return path;
    const QString unix_name = QString::fromUtf8(name);
    // The name was allocated on the process heap by Wine and is the caller's to free, which must
    // wait until the text has been copied into unix_name.
    HeapFree(GetProcessHeap(), 0, name);
    return unix_name;
}

// Schannel under Wine does not take an authority given with a request: the Wine prefix's own
// store of root authorities (the test prefix's, for the current user) holds it while the test
// runs. The store is closed after the change, which is when Wine writes it to the registry,
// where the check of a connection reads it.
HCERTSTORE user_roots() {
    return CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER, L"Root");
}

// Returns the encoded certificate that was added, which untrust() later needs to find its registry
// key. An empty result means that nothing was added.
QByteArray trust(const QString& pem_file) {
    const QList<QSslCertificate> ca = QSslCertificate::fromPath(pem_file);
    if (ca.isEmpty()) return {};
    const QByteArray der = ca.first().toDer();
    HCERTSTORE store = user_roots();
    if (!store) return {};
    // Replacing an existing entry lets this succeed even when an earlier run left the same
    // authority in the store.
    const bool added = CertAddEncodedCertificateToStore(
        store, X509_ASN_ENCODING, reinterpret_cast<const BYTE*>(der.constData()), DWORD(der.size()),
        CERT_STORE_ADD_REPLACE_EXISTING, nullptr);
    CertCloseStore(store, 0);
    return added ? der : QByteArray();
}

// Its key in the registry goes: Wine's store forgets a deleted certificate but leaves the key,
// where the next run would find the authority still trusted.
void untrust(const QByteArray& der) {
    if (der.isEmpty()) return;
    // The system store names each certificate's key by the SHA-1 of its encoded form in upper-case
    // hex, so the key can be rebuilt from the bytes alone.
    const QString key =
        QStringLiteral("Software\\Microsoft\\SystemCertificates\\Root\\Certificates\\") +
        QString::fromLatin1(
            QCryptographicHash::hash(der, QCryptographicHash::Sha1).toHex().toUpper());
    const LSTATUS status = RegDeleteKeyW(HKEY_CURRENT_USER, reinterpret_cast<LPCWSTR>(key.utf16()));
    if (status != ERROR_SUCCESS)
        qWarning("the test authority stays trusted (error %ld)", long(status));
}
#else
bool run_python(const QStringList& args, QString* output = nullptr) {
    QProcess p;
    // Error output is merged in so that a Python traceback reaches the caller's message.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("python3"), QStringList{SCRIPT} + args);
    if (!p.waitForFinished(WAIT_MS)) return false;
    if (output) *output = QString::fromLocal8Bit(p.readAll());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString unix_path(const QString& path) {
    return path;
}
#endif

QByteArray fake_tool(const QString& name) {
    return read_file(FAKE_TOOLS + u'/' + name);
}

// Builds the checksum file for an asset. Wrong gives a well-formed hash of other bytes, so only
// the comparison can fail; NotListed gives the right hash under the asset's name plus ".old", so
// only the lookup can.
QString sums_text(const ToolSource& row, const QByteArray& asset, Variation::Sums kind) {
    QByteArray hex = sha256_hex(asset);
    if (kind == Variation::Sums::Wrong) hex = sha256_hex(asset + "x");
    const QString asset_name =
        kind == Variation::Sums::NotListed ? row.asset + QStringLiteral(".old") : row.asset;
    // This is the list layout of PowerShell's Get-FileHash: CRLF line ends, an upper-case hash and
    // a full path in place of the bare name. Both arguments go into one arg() call, so a percent
    // sign in the name is not taken for a placeholder.
    if (row.sums_format == SumsFormat::PerAsset && row.platform == Platform::Windows)
        return QStringLiteral(
                   "\r\nAlgorithm : SHA256\r\nHash      : %1\r\nPath      : "
                   "D:\\a\\release\\%2\r\n\r\n\r\n")
            .arg(QString::fromLatin1(hex.toUpper()), asset_name);
    QString text = QStringLiteral("%1  %2\n").arg(QString::fromLatin1(hex), asset_name);
    // Another file's line comes first, so a reader that takes the first hash instead of matching
    // the name gets the wrong one.
    if (row.sums_format == SumsFormat::Listing)
        text =
            QStringLiteral("%1  other-file.zip\n").arg(QString::fromLatin1(sha256_hex("o"))) + text;
    return text;
}

}  // namespace

// A file that is missing or cannot be opened gives the same empty result as an empty file.
QByteArray read_file(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the parent folders too, so callers may name paths in folders that do not exist yet.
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
    // Only whole lines are taken; a part of a line stays in the process's buffer until its newline
    // arrives.
    QObject::connect(&proc_, &QProcess::readyReadStandardOutput, [this] {
        while (proc_.canReadLine()) lines_ << QString::fromUtf8(proc_.readLine()).trimmed();
    });
}

ReleaseServer::~ReleaseServer() {
#ifdef _WIN32
    untrust(trusted_);
#endif
    // The wait after the kill lets the child end before proc_ is destroyed. If no process was
    // started, both calls do nothing.
    proc_.kill();
    proc_.waitForFinished(WAIT_MS);
}

// Returns an empty string on success and otherwise a message for the test to show.
QString ReleaseServer::start() {
#ifdef _WIN32
    const std::optional<Host> h = host();
    if (!h)
        return QStringLiteral("no release host: run this test through \"release_server.py host\"");
    // The host's folder replaces the one given to the constructor, since the server already
    // running there serves from it. A non-empty lines_file_ is also what switches read_lines() and
    // wait_for_line() from the process to the file.
    root_ = h->work + QStringLiteral("/site");
    certs_ = h->work + QStringLiteral("/certs");
    faults_ = h->work + QStringLiteral("/faults.json");
    lines_file_ = h->work + QStringLiteral("/lines");
    port_ = h->port;
    set_faults({});
    trusted_ = trust(authority());
    if (trusted_.isEmpty()) return QStringLiteral("the authority could not be trusted");
    return {};
#endif
    QDir().mkpath(root_);
    QDir().mkpath(certs_);
    set_faults({});
    QString out;
    // The certificates have to exist before the server starts, because their paths are among its
    // arguments.
    if (!run_python({QStringLiteral("certs"), certs_}, &out)) return out;
    // Errors go to the test's own error output, which keeps them out of the lines parsed here.
    proc_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proc_.start(QStringLiteral("python3"),
                {SCRIPT, QStringLiteral("serve"), root_, faults_,
                 certs_ + QStringLiteral("/server.pem"), certs_ + QStringLiteral("/server.key")});
    if (!wait_for_line(QStringLiteral("PORT "))) return QStringLiteral("the server did not start");
    // Relies on the port being the first line printed: "PORT 40123" without its first five
    // characters gives 40123.
    port_ = lines_.first().mid(5).toInt();
    return {};
}

void ReleaseServer::use() const {
    // A proxy set in the environment would otherwise catch requests meant for the local server.
    // The changes apply to the whole process and are not undone here.
    for (const char* name :
         {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
    qputenv("ORBEK_TOOLS_SERVER", base().toUtf8());
    qputenv("ORBEK_TOOLS_CA", QFile::encodeName(authority()));
}

void ReleaseServer::set_faults(const QJsonObject& faults) {
    write_file(faults_ + QStringLiteral(".new"), QJsonDocument(faults).toJson());
    // QFile::rename does not overwrite, so the old file has to go before the new one can take its
    // name.
    QFile::remove(faults_);
    QFile::rename(faults_ + QStringLiteral(".new"), faults_);
}

void ReleaseServer::read_lines() {
    if (!lines_file_.isEmpty()) {
        // The whole file is read again each time, so lines_ is replaced and not appended to.
        // Indexes such as forgotten_ stay valid as long as the file only grows.
        lines_ = QString::fromUtf8(read_file(lines_file_)).split(u'\n', Qt::SkipEmptyParts);
        return;
    }
    // The loop body is empty because each successful wait emits readyReadStandardOutput, and the
    // constructor's handler then moves the lines into lines_.
    while (proc_.waitForReadyRead(0)) {
    }
}

bool ReleaseServer::wait_for_line(const QString& start) {
    QDeadlineTimer deadline(WAIT_MS);
    while (!deadline.hasExpired()) {
        read_lines();
        for (qsizetype i = forgotten_; i < lines_.size(); ++i)
            if (lines_[i].startsWith(start)) return true;
        // Checked after the scan, so a line printed just before the server ended is still found. A
        // dead server ends the wait at once instead of after the full minute.
        if (lines_file_.isEmpty() && proc_.state() == QProcess::NotRunning) return false;
        // Keeps this thread's event loop turning, so that work the test has running on it can go
        // on and cause the awaited line.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (lines_file_.isEmpty())
            proc_.waitForReadyRead(20);
        else
            QThread::msleep(20);
    }
    return false;
}

QStringList ReleaseServer::requests() {
    // What has come so far: the server prints a request's line before it answers.
    read_lines();
    QStringList got;
    for (qsizetype i = forgotten_; i < lines_.size(); ++i)
        if (lines_[i].startsWith(QStringLiteral("GET "))) got << lines_[i].mid(4);
    return got;
}

void ReleaseServer::forget_lines() {
    read_lines();
    // Moves a mark instead of clearing lines_, since reading the file again would bring cleared
    // lines back.
    forgotten_ = lines_.size();
}

// Describes the entries in a JSON spec and has the script pack them. An entry's name goes only
// into the spec while its data sits in a numbered file, so a name such as "../x" never becomes a
// path on disk here.
QByteArray make_archive(Packing packing, const QList<Entry>& entries, const QString& scratch) {
    QJsonArray spec;
    int n = 0;
    for (const Entry& e : entries) {
        QJsonObject o{{QStringLiteral("name"), e.name}};
        if (!e.link_kind.isEmpty()) {
            // For a link the kind itself is the JSON key and the target its value; no data file is
            // written and n does not advance.
            o.insert(e.link_kind, e.link_target);
        } else {
            const QString file = scratch + QStringLiteral("/entry%1").arg(n++);
            write_file(file, e.data);
            o.insert(QStringLiteral("file"), unix_path(file));
        }
        spec.append(o);
    }
    write_file(scratch + QStringLiteral("/spec.json"), QJsonDocument(spec).toJson());
    const QString out = scratch + QStringLiteral("/archive");
    // Without this a failed run would return the archive of the previous call; now it returns
    // empty bytes.
    QFile::remove(out);
    QString output;
    if (!run_python({QStringLiteral("archive"),
                     packing == Packing::Zip ? QStringLiteral("zip") : QStringLiteral("tarxz"),
                     unix_path(out), unix_path(scratch + QStringLiteral("/spec.json"))},
                    &output))
        qWarning("archive: %s", qPrintable(output));
    return read_file(out);
}

// An empty member stands for a tool shipped as a single plain file. Its padding adds 10 bytes
// 102400 times, 1024000 in all, and the tag does not enter its bytes.
QByteArray program_bytes(const QString& member, const QString& tag) {
    if (member.isEmpty()) {
        QByteArray bytes = fake_tool(QStringLiteral("yt-dlp.exe"));
        bytes += QByteArray("# padding\n").repeated(100 * 1024);
        return bytes;
    }
#ifdef _WIN32
    const QString deno = QStringLiteral("deno.exe");
#else
    const QString deno = QStringLiteral("deno");
#endif
    const QString tool =
        member.startsWith(QLatin1String("deno")) ? deno : QStringLiteral("ffmpeg.exe");
    // The trailing line makes the bytes differ by member and tag although they share one fake
    // tool: member "bin/a" and tag "v2" append "# bin/av2".
    return fake_tool(tool) + "# " + member.toUtf8() + tag.toUtf8() + '\n';
}

// Writes the asset, its checksum file and the release description into the server's site, and
// returns the paths and the bytes expected under each installed name. The description links to
// /download paths, while the files are stored under /objects.
Published publish(const ReleaseServer& server, const ToolSource& row, const QString& tag,
                  const Variation& variation, const QString& scratch) {
    Published p;
    // Takes the third and fourth fields, counting the empty one before the leading slash:
    // "/repos/owner/name/releases/latest" gives "owner/name".
    p.repo = row.release_path.section(u'/', 2, 3);
    if (row.packing == Packing::Plain) {
        p.asset = program_bytes({}, tag);
        for (const QString& name : row.members[0].installed_as) p.installs[name] = p.asset;
    } else {
        QString top = row.asset;
        // Cuts ".zip" (4 characters) or ".tar.xz" (7) from the asset's name to get the archive's
        // top folder, so "tool-1.zip" gives "tool-1".
        top.chop(row.packing == Packing::Zip ? 4 : 7);
        // The variation's entries come first, so they precede the real members in the archive's
        // spec.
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
    // A decoy ahead of the real asset: it is listed, but no file is written for it.
    list(QStringLiteral("something-else.tar.gz"), 10);
    list(row.asset, p.asset.size());
    // When omitted, the checksum file is neither written nor listed, though its two paths in the
    // result are still filled in.
    if (variation.sums != Variation::Sums::Omitted) {
        const QByteArray sums = sums_text(row, p.asset, variation.sums).toUtf8();
        write_file(server.root() + p.sums_object, sums);
        list(row.sums, sums.size());
    }
    const QJsonObject release{{QStringLiteral("tag_name"), tag},
                              {QStringLiteral("name"), QStringLiteral("Release ") + tag},
                              {QStringLiteral("published_at"), variation.published_at},
                              {QStringLiteral("assets"), assets}};
    // The path depends on the row and not on the tag, so publishing the row again replaces the
    // description, while files of an earlier tag stay in their own folder.
    write_file(server.root() + row.release_path, QJsonDocument(release).toJson());
    return p;
}

}  // namespace orbek::test
