#pragma once
// One GET over HTTPS, safe by construction: https:// addresses only, redirects followed by hand
// (only to https://, at most a few), a time limit on the answer and on a body that stalls, the
// body streamed in small blocks (into a file, or kept in memory up to a limit) and its SHA-256
// computed as it arrives, on a thread of its own. What went wrong is said in words.
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <memory>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;

namespace orbek::fetch {

class BackgroundHash;

class HttpsGet : public QObject {
    Q_OBJECT
  public:
    struct Limits {
        int answer_ms = 30000;  // from each request to its answer's headers
        int stall_ms = 30000;   // between two pieces of the body
        int max_redirects = 10;
        qint64 max_bytes = -1;  // a larger body is refused; -1: no limit
        qsizetype hash_queue = 1024 * 1024;  // how much of the body may wait for its hash
    };
    // What kind of thing went wrong: the connection (none made, cut, stalled, not secure), the
    // server's answer (an error status, a refused redirect, too large), or writing the file.
    enum class Failure { None, Connection, Answer, Writing };
    struct Result {
        bool ok = false;
        Failure failure = Failure::None;
        QString error;      // why not, a clause in words ("the server answered 404 (Not Found)")
        int status = 0;     // the last answer's HTTP status; 0 when none came
        QByteArray body;    // kept in memory when no file was given
        QByteArray sha256;  // of the whole body
        qint64 bytes = 0;
    };

    // into: the open file the body goes to, or null to keep it in memory. accept: the Accept
    // header, or empty.
    HttpsGet(QNetworkAccessManager* manager, const QUrl& url, QFile* into, const Limits& limits,
             const QByteArray& accept = {}, QObject* parent = nullptr);
    ~HttpsGet() override;

    // Sends the request; finished() follows once, from the event loop.
    void start();
    // Stops at once; finished() does not follow.
    void cancel();
    const Result& result() const { return result_; }

  Q_SIGNALS:
    // The body's bytes so far and its announced size (-1 when the server gave none).
    void progress(qint64 received, qint64 total);
    void finished();

  private:
    void send(const QUrl& url);
    void on_headers();
    void on_data();
    void on_reply_finished();
    void conclude();
    void on_time_limit();
    void follow_redirect();
    void fail(Failure failure, const QString& error);
    void succeed(const QByteArray& sha256);
    void drop_reply();
    QString host() const;

    QNetworkAccessManager* manager_;
    QUrl url_;
    QPointer<QFile> into_;
    Limits limits_;
    QByteArray accept_;
    QPointer<QNetworkReply> reply_;
    QTimer timer_;
    std::unique_ptr<BackgroundHash> hash_;  // of the body, made with its first block
    QByteArray held_;  // a block read but not yet taken by the full hash queue
    QByteArray buffer_;
    Result result_;
    qint64 total_ = -1;
    int redirects_ = 0;
    bool answered_ = false;
    bool reply_finished_ = false;
    bool done_ = false;
};

}  // namespace orbek::fetch
