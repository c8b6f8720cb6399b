#include "ui/limited_get.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

constexpr int HTTP_OK = 200;

QNetworkRequest plain_request(const QUrl& url) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    // The same HTTP/1.1 request whichever the scheme.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    return request;
}

} // namespace

LimitedGet::LimitedGet(QNetworkAccessManager& network, const QUrl& url, QObject* parent)
    : QObject(parent) {
    deadline_.setSingleShot(true);
    deadline_.setTimerType(Qt::PreciseTimer);
    connect(&deadline_, &QTimer::timeout, this, &LimitedGet::fail);
    // HTTP, plain or over TLS with Qt's own certificate checks, where any TLS error fails the
    // reply; no local files, no other schemes. The failure is reported from the event loop, once
    // the caller has connected to it.
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) {
        deadline_.start(0);
        return;
    }
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    reply_ = network.get(plain_request(url));
    connect(reply_, &QNetworkReply::metaDataChanged, this, &LimitedGet::check_head);
    connect(reply_, &QIODevice::readyRead, this, &LimitedGet::take_data);
    connect(reply_, &QNetworkReply::finished, this, &LimitedGet::end);
    // setTransferTimeout only measures silence; this limit covers the whole fetch.
    deadline_.start(TIME_LIMIT_MS);
}

LimitedGet::~LimitedGet() {
    if (!reply_)
        return;
    reply_->disconnect(this);
    if (reply_->isRunning())
        reply_->abort();
    // This may run inside one of the reply's own signals.
    reply_->deleteLater();
}

void LimitedGet::check_head() {
    if (done_)
        return;
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > MAX_BODY_BYTES)
        fail();
}

void LimitedGet::take_data() {
    if (done_)
        return;
    body_ += reply_->read(MAX_BODY_BYTES + 1 - body_.size());
    if (body_.size() > MAX_BODY_BYTES)
        fail();
}

void LimitedGet::end() {
    if (done_)
        return;
    take_data();
    if (done_)
        return;
    // A 404 page's body reads like any other: only the status tells them apart. An error page is
    // read to its end rather than aborted, as an abort would report a second error for it.
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply_->error() != QNetworkReply::NoError || status != HTTP_OK)
        failed_ = true;
    done_ = true;
    deadline_.stop();
    emit finished();
}

void LimitedGet::fail() {
    if (done_)
        return;
    failed_ = true;
    done_ = true;
    deadline_.stop();
    body_.clear();
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
    }
    emit finished();
}
