/*
 * Accepts loopback connections, gathers each socket's bytes until a blank line ends the request
 * head, then writes the fixed answer. After that the connection floods, trickles, closes or stays
 * open, a flood taking precedence over a trickle. All of it runs from socket signals and timers,
 * so a test must keep its event loop turning. What a connection has sent, and whether it was
 * answered, is kept in properties on its socket, while the flood's byte count is shared by all
 * connections.
 */
#include "tests/support/raw_http_server.h"

#include <QHostAddress>

namespace {

// What the flood keeps queued in the server's socket: enough to keep the line busy.
constexpr qint64 FLOOD_QUEUE = 64 * 1024;

} // namespace

RawHttpServer::RawHttpServer(QByteArray answer, End end, QByteArray trickle,
                             int trickle_interval_ms)
    : answer_(std::move(answer)), end_(end), trickle_(std::move(trickle)),
      trickle_interval_ms_(trickle_interval_ms) {
    connect(&server_, &QTcpServer::newConnection, this, &RawHttpServer::accept);
    // Port 0 lets the system choose a free port, which url() reads back, so servers alive at the
    // same time do not collide.
    if (!server_.listen(QHostAddress::LocalHost, 0))
        qFatal("the test server cannot listen on 127.0.0.1");
}

QString RawHttpServer::url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
}

int RawHttpServer::open_connections() {
    int open = 0;
    for (const auto& socket : sockets_) {
        // A client's reset may go unreported to a socket that waits to write (seen under Wine)
        // until it writes again.
        if (socket && socket->bytesToWrite() > 0)
            socket->flush();
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            ++open;
    }
    return open;
}

void RawHttpServer::accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        sockets_.append(socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read_request(socket); });
        // Bytes leaving the socket make room in its queue, so each such signal tops the flood up
        // again.
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket](qint64 written) {
            bytes_taken_ += written;
            if (!filler_.isEmpty())
                flood(socket);
        });
    }
}

void RawHttpServer::read_request(QTcpSocket* socket) {
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    // A head may arrive in several pieces, and is answered once complete. A socket gets one
    // answer: later bytes are stored but start nothing.
    if (socket->property("answered").toBool() || !head.contains("\r\n\r\n"))
        return;
    socket->setProperty("answered", true);
    const QList<QByteArray> request_line = head.left(head.indexOf("\r\n")).split(' ');
    // value() gives an empty string for a missing part, so a malformed request line is still
    // recorded.
    requests_.append(QString::fromLatin1(request_line.value(0) + ' ' + request_line.value(1)));
    request_heads_.append(head.left(head.indexOf("\r\n\r\n") + 4));
    socket->write(answer_);
    if (!filler_.isEmpty())
        flood(socket);
    else if (!trickle_.isEmpty())
        send_next_trickle_byte(socket, 0);
    else if (end_ == End::Close)
        socket->disconnectFromHost();
}

void RawHttpServer::send_next_trickle_byte(QTcpSocket* socket, qsizetype index) {
    // The socket is the timer's context, so a pending byte is dropped if the socket is destroyed
    // first.
    QTimer::singleShot(trickle_interval_ms_, socket, [this, socket, index] {
        if (socket->state() != QAbstractSocket::ConnectedState)
            return;
        socket->write(trickle_.mid(index, 1));
        if (index + 1 < trickle_.size())
            send_next_trickle_byte(socket, index + 1);
        else if (end_ == End::Close)
            socket->disconnectFromHost();
    });
}

void RawHttpServer::flood_with(const QByteArray& filler) {
    // Whole fillers in writes of a useful size.
    filler_.clear();
    // The loop ends by growth, so the filler must hold at least one byte. Ten bytes are repeated
    // 1639 times, to 16390.
    while (filler_.size() < 16 * 1024)
        filler_ += filler;
}

void RawHttpServer::flood(QTcpSocket* socket) {
    while (socket->state() == QAbstractSocket::ConnectedState &&
           socket->bytesToWrite() < FLOOD_QUEUE && bytes_flooded_ < FLOOD_LIMIT) {
        socket->write(filler_);
        bytes_flooded_ += filler_.size();
    }
}
