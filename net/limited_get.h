#pragma once

#include "net/fetch_limits.h"
#include "net/http_response_reader.h"

#include <QByteArray>
#include <QObject>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <optional>

// One HTTP or HTTPS GET held to its caller's limits: no redirect followed, only a 200 answer
// counts, and the head, the body and the time stay within the limits. Anything else fails, and a
// failure has an empty body. Over TLS the server's certificate and name are checked the way Qt
// does by default, and any TLS error fails. The application's proxy setting is used: a plain http
// URL is asked of an HTTP proxy in full, an https one through a tunnel the proxy opens. A proxy
// that wants credentials other than a configured user's, as Basic, fails the fetch at once.
class LimitedGet : public QObject {
    Q_OBJECT
  public:
    // What one read from the connection takes at most.
    static constexpr qsizetype READ_BYTES = qsizetype{16} * 1024;

    LimitedGet(const QUrl& url, const FetchLimits& limits, QObject* parent = nullptr);
    ~LimitedGet() override; // abandons a fetch in progress

    bool done() const { return done_; }
    // The complete body of a successful fetch; empty while running and after a failure.
    QByteArray body() const { return done_ ? reader_.body() : QByteArray(); }
    // The answer's bytes held so far, not counting one read in progress.
    qsizetype bytes_held() const { return reader_.bytes_held(); }

  signals:
    // Emitted once, on success or failure. The receiver may delete this object, later.
    void finished();

  private:
    void send_request();
    void take_bytes();
    void take_tunnel_answer(HttpResponseReader::State state);
    void take_end_of_stream();
    void socket_error(QAbstractSocket::SocketError error);
    void settle(HttpResponseReader::State state);
    void close_connection();
    void fail();

    QByteArray request_;
    std::unique_ptr<QTcpSocket> socket_; // a TLS socket for https
    QTimer deadline_;
    HttpResponseReader reader_;
    std::optional<HttpResponseReader> tunnel_; // the proxy's answer, until the tunnel is open
    QByteArray tunnel_request_;
    bool done_ = false;
};
