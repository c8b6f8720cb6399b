/*
 * Answers HTTP requests from a table of paths and logs what was asked. A new connection is wired
 * to read_request, which gathers bytes until the request head is complete, logs the method and
 * path and passes them to answer. A connection carries one request: it is closed after the
 * response, or left open without one for a stalled path. The work is driven by Qt signals, so the
 * thread's event loop has to run for a request to be answered.
 */
#include "tools/scenario/notice_server.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace {

// A head that has passed this many bytes without its closing blank line gets its connection
// aborted.
constexpr qsizetype MAX_REQUEST_HEAD = 16 * 1024;

const char* reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

NoticeServer::NoticeServer(QObject* parent) : QObject(parent) {
    connect(&server_, &QTcpServer::newConnection, this, &NoticeServer::accept_connections);
}

bool NoticeServer::listen() {
    return server_.listen(QHostAddress::LocalHost, 0);
}

// A later call for the same path, here or in stall, replaces the earlier route.
void NoticeServer::serve(const std::string& path, int status, QByteArray body) {
    routes_[path] = Route{status, std::move(body), false};
}

void NoticeServer::stall(const std::string& path) {
    routes_[path] = Route{0, {}, true};
}

void NoticeServer::accept_connections() {
    // One signal can stand for several waiting connections, so they are taken until none is left.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read_request(socket); });
    }
}

void NoticeServer::read_request(QTcpSocket* socket) {
    // The flag and the partial head are kept as properties of the socket and go when it is
    // deleted. Bytes arriving after the head are ignored.
    if (socket->property("answered").toBool())
        return;
    // A head can come in pieces: "GET /a HT" is kept and joined to the rest on the next signal.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        if (head.size() > MAX_REQUEST_HEAD)
            socket->abort();
        else
            socket->setProperty("head", head);
        return;
    }
    socket->setProperty("answered", true);
    // value() below gives an empty item when the line has too few parts, so a malformed request is
    // still logged.
    const QList<QByteArray> request_line = head.left(head.indexOf("\r\n")).split(' ');
    const std::string method = request_line.value(0).toStdString();
    const std::string path = request_line.value(1).toStdString();
    requests_.push_back(method + " " + path);
    answer(socket, method, path);
}

void NoticeServer::answer(QTcpSocket* socket, const std::string& method, const std::string& path) {
    Route route{404,
                "<html><head><title>404 Not Found</title></head><body><h1>Not Found</h1>"
                "<p>The requested URL was not found on this server.</p></body></html>",
                false};
    if (auto it = routes_.find(path); it != routes_.end() && method == "GET")
        route = it->second;
    if (route.stall)
        return; // the connection stays open, unanswered, until the server goes
    QByteArray response = "HTTP/1.1 " + QByteArray::number(route.status) + ' ' +
                          reason(route.status) + "\r\nContent-Type: text/plain\r\n" +
                          "Content-Length: " + QByteArray::number(route.body.size()) +
                          "\r\nConnection: close\r\n\r\n" + route.body;
    socket->write(response);
    // Bytes still waiting to be written go out before the connection closes; abort would drop
    // them.
    socket->disconnectFromHost();
}
