#pragma once

#include <QByteArray>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <map>
#include <string>
#include <vector>

// A small HTTP server on 127.0.0.1 standing in for the maker's web space. It answers GET
// requests from a table of paths and records every request it receives.
class NoticeServer : public QObject {
    Q_OBJECT
  public:
    explicit NoticeServer(QObject* parent = nullptr);
    bool listen(); // on a free port of 127.0.0.1
    quint16 port() const { return server_.serverPort(); }

    void serve(const std::string& path, int status, QByteArray body);
    void stall(const std::string& path);

    // "GET /path" for each request, oldest first.
    const std::vector<std::string>& requests() const { return requests_; }

  private:
    struct Route {
        int status = 200;
        QByteArray body;
        bool stall = false;
    };

    void accept_connections();
    void read_request(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const std::string& method, const std::string& path);

    QTcpServer server_;
    std::map<std::string, Route> routes_;
    std::vector<std::string> requests_;
};
