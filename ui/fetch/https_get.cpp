#include "fetch/https_get.h"

#include <QCoreApplication>

#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>

#include "fetch/background_hash.h"
#include "fetch/sha256.h"
#include "fetch/tool_sources.h"

namespace orbek::fetch {

namespace {

constexpr qint64 BLOCK = 64 * 1024;

bool is_redirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

QString seconds(int ms) {
    return QCoreApplication::translate("orbek::ToolFetcher", "%1 seconds").arg((ms + 999) / 1000);
}

// A failed connection, as the user can act on it.
QString network_error(QNetworkReply::NetworkError error, const QString& host,
                      const QString& detail) {
    switch (error) {
        case QNetworkReply::ConnectionRefusedError:
            return QCoreApplication::translate("orbek::ToolFetcher",
                                               "the server %1 refused the connection")
                .arg(host);
        case QNetworkReply::HostNotFoundError:
            return QCoreApplication::translate("orbek::ToolFetcher",
                                               "the server %1 could not be found")
                .arg(host);
        case QNetworkReply::RemoteHostClosedError:
            return QCoreApplication::translate("orbek::ToolFetcher",
                                               "the server %1 closed the connection")
                .arg(host);
        case QNetworkReply::TimeoutError:
            return QCoreApplication::translate("orbek::ToolFetcher",
                                               "the connection to %1 timed out")
                .arg(host);
        case QNetworkReply::SslHandshakeFailedError:
            return QCoreApplication::translate("orbek::ToolFetcher",
                                               "the secure connection to %1 could not be made (%2)")
                .arg(host, detail);
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyConnectionClosedError:
        case QNetworkReply::ProxyNotFoundError:
        case QNetworkReply::ProxyTimeoutError:
        case QNetworkReply::ProxyAuthenticationRequiredError:
            return QCoreApplication::translate("orbek::ToolFetcher",
                                               "the proxy could not be used (%1)")
                .arg(detail);
        default:
            return QCoreApplication::translate("orbek::ToolFetcher",
                                               "the connection to %1 failed (%2)")
                .arg(host, detail);
    }
}

}  // namespace

HttpsGet::HttpsGet(QNetworkAccessManager* manager, const QUrl& url, QFile* into,
                   const Limits& limits, const QByteArray& accept, QObject* parent)
    : QObject(parent),
      manager_(manager),
      url_(url),
      into_(into),
      limits_(limits),
      accept_(accept),
      buffer_(BLOCK, Qt::Uninitialized) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &HttpsGet::on_time_limit);
}

HttpsGet::~HttpsGet() {
    drop_reply();
}

void HttpsGet::start() {
    send(url_);
}

void HttpsGet::cancel() {
    done_ = true;
    timer_.stop();
    drop_reply();
    hash_.reset();
    // A finished() already on its way reaches no one.
    disconnect(this, &HttpsGet::finished, nullptr, nullptr);
    disconnect(this, &HttpsGet::progress, nullptr, nullptr);
}

QString HttpsGet::host() const {
    return reply_ ? reply_->url().host() : url_.host();
}

void HttpsGet::send(const QUrl& url) {
    if (url.scheme() != QStringLiteral("https") || url.host().isEmpty()) {
        fail(Failure::Answer,
             QCoreApplication::translate(
                 "orbek::ToolFetcher",
                 "the address %1 is not a secure (https://) one, so it was refused")
                 .arg(url.toDisplayString()));
        return;
    }
    QNetworkRequest request(url);
    // Each redirect is looked at here before it is followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    // HTTP/1.1: Qt's HTTP/2 goes on receiving up to its flow-control window, far larger than
    // the read buffer, so a download could pile up in memory while the disk lags behind.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("ORBEK"));
    if (!accept_.isEmpty()) request.setRawHeader(QByteArrayLiteral("Accept"), accept_);
    const QString ca_file = extra_authorities_file(url);
    const QList<QSslCertificate> extra =
        ca_file.isEmpty() ? QList<QSslCertificate>()
                          : QSslCertificate::fromPath(ca_file, QSsl::Pem,
                                                      QSslCertificate::PatternSyntax::FixedString);
    if (!extra.isEmpty()) {
        QSslConfiguration tls = request.sslConfiguration();
        tls.addCaCertificates(extra);
        request.setSslConfiguration(tls);
    }
    answered_ = false;
    reply_finished_ = false;
    total_ = -1;
    reply_ = manager_->get(request);
    // A full buffer holds the connection back: the body never piles up in memory.
    reply_->setReadBufferSize(BLOCK);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &HttpsGet::on_headers);
    connect(reply_, &QNetworkReply::readyRead, this, &HttpsGet::on_data);
    connect(reply_, &QNetworkReply::finished, this, &HttpsGet::on_reply_finished);
    timer_.start(limits_.answer_ms);
}

void HttpsGet::on_headers() {
    if (done_ || answered_) return;
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) return;
    answered_ = true;
    result_.status = status.toInt();
    timer_.start(limits_.stall_ms);
    if (result_.status < 200 || result_.status >= 300) return;
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid()) total_ = length.toLongLong();
    if (limits_.max_bytes >= 0 && total_ > limits_.max_bytes)
        fail(Failure::Answer,
             QCoreApplication::translate("orbek::ToolFetcher",
                                         "the answer from %1 is larger than expected")
                 .arg(host()));
}

void HttpsGet::on_data() {
    if (done_) return;
    on_headers();
    if (done_) return;
    timer_.start(answered_ ? limits_.stall_ms : limits_.answer_ms);
    const bool body = result_.status >= 200 && result_.status < 300;
    const qint64 before = result_.bytes;
    for (;;) {
        // A block the hash queue had no room for goes first; while it is still refused the rest
        // stays in the reply, whose full buffer holds the connection back.
        if (!held_.isEmpty()) {
            if (!hash_->add(held_)) break;
            held_.clear();
        }
        if (!body) {  // a redirect's or an error's page: read and dropped
            if (reply_->read(buffer_.data(), BLOCK) > 0) continue;
            break;
        }
        QByteArray block(BLOCK, Qt::Uninitialized);
        const qint64 got = reply_->read(block.data(), BLOCK);
        if (got <= 0) break;
        block.truncate(got);
        result_.bytes += got;
        if (limits_.max_bytes >= 0 && result_.bytes > limits_.max_bytes) {
            fail(Failure::Answer,
                 QCoreApplication::translate("orbek::ToolFetcher",
                                             "the answer from %1 is larger than expected")
                     .arg(host()));
            return;
        }
        if (!into_) {
            result_.body.append(block);
        } else if (into_->write(block) != got) {
            fail(Failure::Writing,
                 QCoreApplication::translate("orbek::ToolFetcher",
                                             "it could not be written to %1 (%2)")
                     .arg(QFileInfo(into_->fileName()).path(), into_->errorString()));
            return;
        }
        if (!hash_) {
            hash_ = std::make_unique<BackgroundHash>(limits_.hash_queue);
            connect(hash_.get(), &BackgroundHash::roomFreed, this, &HttpsGet::on_data);
        }
        held_ = std::move(block);
    }
    if (body && result_.bytes != before) Q_EMIT progress(result_.bytes, total_);
    if (reply_finished_ && held_.isEmpty() && reply_->bytesAvailable() <= 0) conclude();
}

void HttpsGet::on_reply_finished() {
    if (done_) return;
    reply_finished_ = true;
    // What is left in the reply is read first; the end is taken once all of it is.
    on_data();
}

void HttpsGet::conclude() {
    timer_.stop();
    if (!answered_) {
        fail(Failure::Connection, network_error(reply_->error(), host(), reply_->errorString()));
        return;
    }
    const int status = result_.status;
    if (is_redirect(status)) {
        follow_redirect();
        return;
    }
    if (status < 200 || status >= 300) {
        const QString reason =
            reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        fail(Failure::Answer,
             QCoreApplication::translate("orbek::ToolFetcher", "the server %1 answered %2%3")
                 .arg(host())
                 .arg(status)
                 .arg(reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason)));
        return;
    }
    const bool short_body = total_ >= 0 && result_.bytes != total_;
    if (reply_->error() != QNetworkReply::NoError || short_body) {
        fail(Failure::Connection,
             QCoreApplication::translate("orbek::ToolFetcher",
                                         "the connection was cut after %1 of %2 bytes")
                 .arg(result_.bytes)
                 .arg(total_ >= 0 ? QString::number(total_)
                                  : QCoreApplication::translate("orbek::ToolFetcher",
                                                                "an unknown number")));
        return;
    }
    if (into_ && !into_->flush()) {
        fail(Failure::Writing,
             QCoreApplication::translate("orbek::ToolFetcher", "it could not be written to %1 (%2)")
                 .arg(QFileInfo(into_->fileName()).path(), into_->errorString()));
        return;
    }
    // Everything is read and written; only the sum of the last blocks is still to come.
    done_ = true;
    drop_reply();
    if (!hash_) {
        succeed(Sha256::of({}));
        return;
    }
    connect(hash_.get(), &BackgroundHash::done, this, &HttpsGet::succeed);
    hash_->finish();
}

void HttpsGet::follow_redirect() {
    const QUrl from = reply_->url();
    const QByteArray location = reply_->rawHeader(QByteArrayLiteral("Location"));
    drop_reply();
    if (location.isEmpty()) {
        fail(Failure::Answer,
             QCoreApplication::translate("orbek::ToolFetcher",
                                         "the server %1 redirected without saying where")
                 .arg(from.host()));
        return;
    }
    const QUrl to = from.resolved(QUrl::fromEncoded(location));
    if (++redirects_ > limits_.max_redirects) {
        fail(Failure::Answer,
             QCoreApplication::translate("orbek::ToolFetcher",
                                         "the server %1 redirected more than %2 times")
                 .arg(from.host())
                 .arg(limits_.max_redirects));
        return;
    }
    if (to.scheme() != QStringLiteral("https")) {
        fail(Failure::Answer, QCoreApplication::translate(
                                  "orbek::ToolFetcher",
                                  "the server %1 redirected to an address that is not secure (%2), "
                                  "which was refused")
                                  .arg(from.host(), to.toDisplayString()));
        return;
    }
    send(to);
}

void HttpsGet::on_time_limit() {
    if (done_) return;
    if (!answered_)
        fail(Failure::Connection,
             QStringLiteral("%1 did not answer within %2").arg(host(), seconds(limits_.answer_ms)));
    else
        fail(Failure::Connection, QCoreApplication::translate("orbek::ToolFetcher",
                                                              "nothing more arrived from %1 for %2")
                                      .arg(host(), seconds(limits_.stall_ms)));
}

void HttpsGet::fail(Failure failure, const QString& error) {
    if (done_) return;
    done_ = true;
    timer_.stop();
    drop_reply();
    hash_.reset();
    result_.ok = false;
    result_.failure = failure;
    result_.error = error;
    QMetaObject::invokeMethod(this, &HttpsGet::finished, Qt::QueuedConnection);
}

void HttpsGet::succeed(const QByteArray& sha256) {
    result_.ok = true;
    result_.sha256 = sha256;
    QMetaObject::invokeMethod(this, &HttpsGet::finished, Qt::QueuedConnection);
}

void HttpsGet::drop_reply() {
    if (!reply_) return;
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

}  // namespace orbek::fetch
