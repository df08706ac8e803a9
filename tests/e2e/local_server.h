#pragma once
// A small HTTP server on 127.0.0.1, on a port the system picks, serving the files of one folder.
// It runs on a thread of its own so that it answers whatever the test's thread is doing. Any
// file may be held: its response waits until release() or until the server stops, which keeps a
// real download in progress for as long as a test needs.
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>
#include <mutex>

namespace orbek::e2e {

class ServerCore;

class LocalServer {
  public:
    explicit LocalServer(const QString& root);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    bool listening() const { return port_ != 0; }
    quint16 port() const { return port_; }
    // "http://127.0.0.1:<port>/" followed by path.
    QString url(const QString& path) const;

    // Requests for these paths (relative to the root, e.g. "clip/v1.ts") wait until release().
    void hold(const QStringList& paths);
    void release();
    // Every request path served or held so far, in order of arrival.
    QStringList requests() const;

  private:
    QThread thread_;
    ServerCore* core_ = nullptr;
    quint16 port_ = 0;
};

}  // namespace orbek::e2e
