#pragma once
// The tool fetch benchmark's server: the fetch tests' release server (release_server.py) on
// 127.0.0.1 with a certificate authority made for the run, and a release of yt-dlp published on
// it with a file of random bytes.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QtGlobal>

namespace orbek::bench {

// Started at once; it ends with its standard input, so with this program however it ends.
class ToolServer {
  public:
    ToolServer(const QString& script, const QString& dir);
    ~ToolServer();
    ToolServer(const ToolServer&) = delete;
    ToolServer& operator=(const ToolServer&) = delete;
    // Drops the request lines it has printed.
    void forget() { proc_.readAllStandardOutput(); }

    QString root, authority, base;

  private:
    QProcess proc_;
};

struct Published {
    QString url;  // the file's download address, redirected to where it is stored
    QByteArray sha256;
};

// Publishes a release of yt-dlp laid out as the release API and its downloads are: a file of
// `bytes` random bytes, its checksum file, and the release's description naming both.
Published publish(const ToolServer& server, qint64 bytes);

}  // namespace orbek::bench
