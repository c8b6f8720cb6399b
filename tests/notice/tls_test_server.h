#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

// tls_test_server.py run for one test: a TLS server on 127.0.0.1 independent of Qt's TLS, holding
// `certificate_file` with the shared key of make-test-certificates, that answers every request
// with `answer` as it stands and then closes the connection.
class TlsTestServer {
  public:
    TlsTestServer(const QString& certificate_file, const QByteArray& answer);
    ~TlsTestServer();
    TlsTestServer(const TlsTestServer&) = delete;
    TlsTestServer& operator=(const TlsTestServer&) = delete;

    QString url(const QString& path) const;
    QStringList requests(); // "GET /path" each, as far as reported yet
    int connections();      // accepted in all, handshakes failed included, as far as reported yet
    // Stops the server once it has counted every connection made so far, so that the counts
    // are final.
    void finish();

  private:
    void read_reports();

    QTcpServer report_listener_;
    QTcpSocket* reports_ = nullptr; // the server's reports, and where it is told to end
    QByteArray unread_;
    QString port_;
    QStringList requests_;
    int connections_ = 0;
    bool ended_ = false;
};
