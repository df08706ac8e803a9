#include "local_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <vector>

namespace orbek::e2e {

// Lives on the server's thread; every member but the guarded ones is touched only there.
class ServerCore : public QObject {
  public:
    explicit ServerCore(QString root) : root_(std::move(root)) {}

    quint16 start() {
        server_ = new QTcpServer(this);
        QObject::connect(server_, &QTcpServer::newConnection, this, [this] { accept(); });
        if (!server_->listen(QHostAddress(QHostAddress::LocalHost), 0)) return 0;
        return server_->serverPort();
    }

    void stop() {
        if (server_) server_->close();
        for (const Held& h : held_)
            if (h.socket) h.socket->abort();
        held_.clear();
        for (QTcpSocket* s : findChildren<QTcpSocket*>()) {
            s->abort();
            delete s;
        }
        delete server_;
        server_ = nullptr;
    }

    void release_all() {
        std::vector<Held> waiting;
        waiting.swap(held_);
        for (const Held& h : waiting)
            if (h.socket) send(h.socket, h.response);
    }

    std::mutex lock;  // guards holds and requests
    QSet<QString> holds;
    QStringList requests;

  private:
    struct Held {
        QPointer<QTcpSocket> socket;
        QByteArray response;
    };

    void accept() {
        while (QTcpSocket* s = server_->nextPendingConnection()) {
            s->setParent(this);
            QObject::connect(s, &QTcpSocket::disconnected, this, [this, s] {
                buffers_.remove(s);
                s->deleteLater();
            });
            QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { read(s); });
        }
    }

    void read(QTcpSocket* s) {
        QByteArray& buf = buffers_[s];
        buf += s->readAll();
        const qsizetype end = buf.indexOf("\r\n\r\n");
        if (end < 0) {
            if (buf.size() > 64 * 1024) s->abort();
            return;
        }
        const QList<QByteArray> first = buf.left(buf.indexOf("\r\n")).split(' ');
        buffers_.remove(s);
        QObject::disconnect(s, &QTcpSocket::readyRead, this, nullptr);
        if (first.size() != 3) {
            send(s, status_only("400 Bad Request"));
            return;
        }
        const QByteArray method = first[0];
        QString path = QUrl::fromPercentEncoding(first[1].split('?').first());
        if (path.startsWith(u'/')) path.remove(0, 1);
        bool held = false;
        {
            std::lock_guard guard(lock);
            requests.append(path);
            held = holds.contains(path);
        }
        QByteArray response;
        if (method != "GET" && method != "HEAD") {
            response = status_only("405 Method Not Allowed");
        } else {
            response = file_response(path, method == "HEAD");
        }
        if (held)
            held_.push_back({s, response});
        else
            send(s, response);
    }

    QByteArray file_response(const QString& path, bool head_only) const {
        const QString clean = QDir::cleanPath(path);
        if (clean.isEmpty() || clean.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(clean))
            return status_only("404 Not Found");
        QFile f(root_ + u'/' + clean);
        if (!QFileInfo(f).isFile() || !f.open(QIODevice::ReadOnly))
            return status_only("404 Not Found");
        const QByteArray body = f.readAll();
        QByteArray out = "HTTP/1.1 200 OK\r\nContent-Type: " + content_type(clean) +
                         "\r\nContent-Length: " + QByteArray::number(body.size()) +
                         "\r\nConnection: close\r\n\r\n";
        if (!head_only) out += body;
        return out;
    }

    static QByteArray content_type(const QString& path) {
        if (path.endsWith(QLatin1String(".html"))) return "text/html; charset=utf-8";
        if (path.endsWith(QLatin1String(".m3u8"))) return "application/vnd.apple.mpegurl";
        if (path.endsWith(QLatin1String(".ts"))) return "video/mp2t";
        if (path.endsWith(QLatin1String(".jpg"))) return "image/jpeg";
        return "application/octet-stream";
    }

    static QByteArray status_only(const QByteArray& status) {
        return "HTTP/1.1 " + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }

    static void send(QTcpSocket* s, const QByteArray& response) {
        s->write(response);
        s->disconnectFromHost();  // after the pending data is written
    }

    QString root_;
    QTcpServer* server_ = nullptr;
    QHash<QTcpSocket*, QByteArray> buffers_;
    std::vector<Held> held_;
};

LocalServer::LocalServer(const QString& root) {
    core_ = new ServerCore(root);
    core_->moveToThread(&thread_);
    thread_.start();
    QMetaObject::invokeMethod(
        core_, [this] { port_ = core_->start(); }, Qt::BlockingQueuedConnection);
}

LocalServer::~LocalServer() {
    QMetaObject::invokeMethod(
        core_, [this] { core_->stop(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    delete core_;  // childless now, and its thread has ended
}

QString LocalServer::url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(port_).arg(path);
}

void LocalServer::hold(const QStringList& paths) {
    std::lock_guard guard(core_->lock);
    core_->holds = QSet<QString>(paths.begin(), paths.end());
}

void LocalServer::release() {
    {
        std::lock_guard guard(core_->lock);
        core_->holds.clear();
    }
    QMetaObject::invokeMethod(
        core_, [this] { core_->release_all(); }, Qt::BlockingQueuedConnection);
}

QStringList LocalServer::requests() const {
    std::lock_guard guard(core_->lock);
    return core_->requests;
}

}  // namespace orbek::e2e
