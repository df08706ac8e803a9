#pragma once
// The tests' stand-in for GitHub's releases: release_server.py serving over HTTPS on 127.0.0.1
// with a certificate authority made for the run, and the releases the tests publish on it, laid
// out as the release API and its downloads are. The fetch tests and the window's tests share it.
// Under Wine the test runs inside "release_server.py host", which serves and makes archives on
// the Unix side for it (tests/CMakeLists.txt).
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <map>

#include "fetch/tool_sources.h"

namespace orbek::test {

class ReleaseServer {
  public:
    // Serves the folder site/ under work; its certificates go to work/certs.
    explicit ReleaseServer(const QString& work);
    ~ReleaseServer();
    ReleaseServer(const ReleaseServer&) = delete;
    ReleaseServer& operator=(const ReleaseServer&) = delete;

    // Makes the authority and starts the server: empty, or what went wrong.
    QString start();
    // Points this process's fetches at the server (ORBEK_TOOLS_SERVER, ORBEK_TOOLS_CA), with no
    // proxy of the environment between.
    void use() const;

    QString base() const { return QStringLiteral("https://127.0.0.1:%1").arg(port_); }
    QString root() const { return root_; }
    QString authority() const { return certs_ + QStringLiteral("/ca.pem"); }

    // {path: {"status": n} | {"redirect": address} | {"cut_after": n} | {"stall_after": n}}
    void set_faults(const QJsonObject& faults);
    // Whether a line starting with start has come, waiting for it as long as a minute.
    bool wait_for_line(const QString& start);
    // The paths asked for, in order, since the start or the last forget_lines().
    QStringList requests();
    void forget_lines();

  private:
    // The lines so far: from the server's output, or under Wine from the host's file of them.
    void read_lines();

    QString root_, certs_, faults_;
    QString lines_file_;  // under Wine (release_server.py host)
    QProcess proc_;
    QStringList lines_;
    qsizetype forgotten_ = 0;  // lines before this one are forgotten
    int port_ = 0;
#ifdef _WIN32
    QByteArray trusted_;  // the authority put into the Wine prefix's root store
#endif
};

// One entry of an archive: a file's bytes, or a link ("symlink"/"hardlink") to a target.
struct Entry {
    QString name;
    QByteArray data;
    QString link_kind;
    QString link_target;
};

// An archive built by Python's own zipfile and tarfile, the names exactly as given.
QByteArray make_archive(fetch::Packing packing, const QList<Entry>& entries,
                        const QString& scratch);

QByteArray read_file(const QString& path);
bool write_file(const QString& path, const QByteArray& data);
QByteArray sha256_hex(const QByteArray& data);

// What a fetched program is made of: the stand-in of its tool (tests/fixtures/fake_tools, which
// runs), marked with member and tag; yt-dlp's (member empty) padded to a size worth cutting in
// half.
QByteArray program_bytes(const QString& member, const QString& tag);

// How a published release differs from a good one.
struct Variation {
    enum class Sums { Good, Wrong, NotListed, Omitted };
    Sums sums = Sums::Good;
    QList<Entry> extra_entries;  // put in the archive before its programs
    QString published_at = QStringLiteral("2025-06-30T12:34:56Z");
};

// A release of a tool as the table's row describes it, published on the server.
struct Published {
    QString repo;      // "yt-dlp/yt-dlp"
    QString object;    // the path the file is served from
    QString download;  // the path its browser_download_url names
    QString sums_download;
    QString sums_object;
    QByteArray asset;
    std::map<QString, QByteArray> installs;  // what the tools folder then holds
};

Published publish(const ReleaseServer& server, const fetch::ToolSource& row, const QString& tag,
                  const Variation& variation, const QString& scratch);

}  // namespace orbek::test
