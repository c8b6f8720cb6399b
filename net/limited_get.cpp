#include "net/limited_get.h"

#include <QLocale>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSslSocket>
#include <optional>

namespace {

constexpr quint16 HTTP_PORT = 80;
constexpr quint16 HTTPS_PORT = 443;

// The proxy the URL goes through, as the application's setting has it: an HTTP proxy, a SOCKS
// one, or none.
QNetworkProxy proxy_for(const QUrl& url) {
    const QList<QNetworkProxy> proxies =
        QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url));
    return proxies.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : proxies.first();
}

// Whether the request goes to an HTTP proxy, handled here. A plain http URL is given to it in
// full, as browsers do, rather than asked for a tunnel: many refuse tunnels to any port but 443.
// A caching proxy takes plain http only.
bool through_http_proxy(const QNetworkProxy& proxy, bool tls) {
    return proxy.type() == QNetworkProxy::HttpProxy ||
           (!tls && proxy.type() == QNetworkProxy::HttpCachingProxy);
}

// A user name on the proxy is sent as Basic credentials, at once; a proxy that asks for
// anything else gets no second request.
QByteArray proxy_authorization(const QNetworkProxy& http_proxy) {
    if (http_proxy.user().isEmpty())
        return {};
    const QString credentials = http_proxy.user() + ':' + http_proxy.password();
    return "Proxy-Authorization: Basic " + credentials.toUtf8().toBase64() + "\r\n";
}

// The request as Qt's own HTTP client words it, but for the plain bytes only and one answer per
// connection.
QByteArray request_for(const QUrl& url, const std::optional<QNetworkProxy>& http_proxy) {
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    const QByteArray host =
        url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toLatin1();
    if (http_proxy)
        target = "http://" + host + target;
    const QStringList languages = QLocale::system().uiLanguages();
    const QByteArray language = languages.isEmpty() ? "*" : languages.first().toLatin1() + ",*";
    QByteArray request = "GET " + target + " HTTP/1.1\r\nHost: " + host +
                         "\r\nUser-Agent: Mozilla/5.0\r\nAccept-Language: " + language +
                         "\r\nAccept-Encoding: identity\r\nConnection: close\r\n";
    if (http_proxy)
        request += proxy_authorization(*http_proxy);
    return request + "\r\n";
}

// The request for a tunnel through an HTTP proxy to the URL's host, worded as Qt words it.
QByteArray tunnel_request_for(const QUrl& url, const QNetworkProxy& http_proxy) {
    const QByteArray host = QUrl::toAce(url.host());
    const QByteArray port = QByteArray::number(url.port(HTTPS_PORT));
    return "CONNECT " + host + ':' + port +
           " HTTP/1.1\r\nProxy-Connection: keep-alive\r\nHost: " + host +
           "\r\nUser-Agent: Mozilla/5.0\r\n" + proxy_authorization(http_proxy) + "\r\n";
}

} // namespace

LimitedGet::LimitedGet(const QUrl& url, const FetchLimits& limits, QObject* parent)
    : QObject(parent), reader_(limits.max_head_bytes, limits.max_body_bytes) {
    deadline_.setSingleShot(true);
    deadline_.setTimerType(Qt::PreciseTimer);
    connect(&deadline_, &QTimer::timeout, this, &LimitedGet::fail);
    // HTTP, plain or over TLS; no local files, no other schemes. The failure is reported from the
    // event loop, once the caller has connected to it.
    const bool tls = url.scheme() == QLatin1String("https");
    if ((!tls && url.scheme() != QLatin1String("http")) || url.host().isEmpty()) {
        deadline_.start(0);
        return;
    }
    const QNetworkProxy proxy = proxy_for(url);
    const std::optional<QNetworkProxy> http_proxy =
        through_http_proxy(proxy, tls) ? std::optional(proxy) : std::nullopt;
    // Over TLS the request goes through a tunnel, as browsers do: asked for here, not by Qt's
    // socket, which answers a proxy's NTLM or Negotiate challenge by itself, again and again.
    request_ = request_for(url, tls ? std::nullopt : http_proxy);
    QSslSocket* tls_socket = nullptr;
    if (tls) {
        tls_socket = new QSslSocket;
        socket_.reset(tls_socket);
        connect(tls_socket, &QSslSocket::encrypted, this, &LimitedGet::send_request);
        if (http_proxy) {
            tunnel_.emplace(limits.max_head_bytes, 0, HttpResponseReader::Request::Connect);
            tunnel_request_ = tunnel_request_for(url, *http_proxy);
            tls_socket->setPeerVerifyName(url.host());
            connect(tls_socket, &QSslSocket::connected, this,
                    [this] { socket_->write(tunnel_request_); });
        }
    } else {
        socket_ = std::make_unique<QTcpSocket>();
        connect(socket_.get(), &QTcpSocket::connected, this, &LimitedGet::send_request);
    }
    // What waits unread in the socket stays within one read.
    socket_->setReadBufferSize(READ_BYTES);
    connect(socket_.get(), &QTcpSocket::readyRead, this, &LimitedGet::take_bytes);
    connect(socket_.get(), &QTcpSocket::disconnected, this, &LimitedGet::take_end_of_stream);
    connect(socket_.get(), &QTcpSocket::errorOccurred, this, &LimitedGet::socket_error);
    if (http_proxy) {
        socket_->setProxy(QNetworkProxy::NoProxy);
        socket_->connectToHost(http_proxy->hostName(), http_proxy->port());
    } else if (tls_socket) {
        tls_socket->setProxy(proxy);
        tls_socket->connectToHostEncrypted(url.host(), static_cast<quint16>(url.port(HTTPS_PORT)));
    } else {
        socket_->setProxy(proxy);
        socket_->connectToHost(url.host(), static_cast<quint16>(url.port(HTTP_PORT)));
    }
    // One limit for the whole fetch, from the name lookup to the body's last byte.
    deadline_.start(limits.time_limit_ms);
}

LimitedGet::~LimitedGet() {
    // The socket's own end must not call back into a half-destroyed fetch.
    close_connection();
}

void LimitedGet::send_request() {
    socket_->write(request_);
}

void LimitedGet::take_bytes() {
    while (!done_ && tunnel_ && socket_->bytesAvailable() > 0)
        take_tunnel_answer(tunnel_->feed(socket_->read(READ_BYTES)));
    while (!done_ && !tunnel_ && socket_->bytesAvailable() > 0)
        settle(reader_.feed(socket_->read(READ_BYTES)));
}

void LimitedGet::take_tunnel_answer(HttpResponseReader::State state) {
    if (state == HttpResponseReader::State::Reading)
        return;
    if (state == HttpResponseReader::State::Failed) {
        fail();
        return;
    }
    tunnel_.reset();
    static_cast<QSslSocket*>(socket_.get())->startClientEncryption();
}

void LimitedGet::take_end_of_stream() {
    take_bytes();
    if (!done_)
        settle(reader_.end_of_stream());
}

void LimitedGet::socket_error(QAbstractSocket::SocketError error) {
    // The server's close ends a body without a length; every other error, TLS ones included,
    // ends the fetch.
    if (error == QAbstractSocket::RemoteHostClosedError)
        take_end_of_stream();
    else
        fail();
}

void LimitedGet::settle(HttpResponseReader::State state) {
    if (state == HttpResponseReader::State::Reading)
        return;
    if (state == HttpResponseReader::State::Failed) {
        fail();
        return;
    }
    done_ = true;
    deadline_.stop();
    close_connection();
    emit finished();
}

void LimitedGet::close_connection() {
    if (!socket_)
        return;
    socket_->disconnect(this);
    socket_->abort();
}

void LimitedGet::fail() {
    if (done_)
        return;
    done_ = true;
    deadline_.stop();
    close_connection();
    emit finished();
}
