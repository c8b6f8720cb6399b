#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// A test HTTP server on 127.0.0.1 that answers every request with the same raw bytes, written
// as they stand, so that a test controls every byte of the answer and when it ends.
class RawHttpServer : public QObject {
    Q_OBJECT
  public:
    enum class End { Close, KeepOpen };

    // After `answer`, each byte of `trickle` follows `trickle_interval_ms` after the one before.
    explicit RawHttpServer(QByteArray answer, End end = End::Close, QByteArray trickle = {},
                           int trickle_interval_ms = 0);

    // After `answer`, `filler` again and again as fast as the client takes it, up to FLOOD_LIMIT
    // bytes in all.
    void flood_with(const QByteArray& filler);
    static constexpr qint64 FLOOD_LIMIT = qint64(1) << 30;

    QString url(const QString& path) const;
    QStringList requests() const { return requests_; }                 // "GET /path" each
    QList<QByteArray> request_heads() const { return request_heads_; } // up to the blank line
    int open_connections();
    // The bytes handed on to the client so far, what waits in the system's buffers included.
    qint64 bytes_taken() const { return bytes_taken_; }

  private:
    void accept();
    void read_request(QTcpSocket* socket);
    void send_next_trickle_byte(QTcpSocket* socket, qsizetype index);
    void flood(QTcpSocket* socket);

    QTcpServer server_;
    QByteArray answer_;
    End end_;
    QByteArray trickle_;
    int trickle_interval_ms_ = 0;
    QByteArray filler_;
    qint64 bytes_flooded_ = 0;
    qint64 bytes_taken_ = 0;
    QStringList requests_;
    QList<QByteArray> request_heads_;
    QList<QPointer<QTcpSocket>> sockets_;
};
