#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;

// One HTTP or HTTPS GET held to the limits of the notice fetches: no redirect followed, only a 200
// answer counts, at most MAX_BODY_BYTES of body and TIME_LIMIT_MS in all. Anything else fails,
// and a failure has an empty body.
class LimitedGet : public QObject {
    Q_OBJECT
  public:
    static constexpr int TIME_LIMIT_MS = 5000;
    static constexpr qsizetype MAX_BODY_BYTES = 64 * 1024;

    LimitedGet(QNetworkAccessManager& network, const QUrl& url, QObject* parent = nullptr);
    ~LimitedGet() override; // abandons a fetch in progress

    bool done() const { return done_; }
    // The complete body of a successful fetch; empty while running and after a failure.
    QByteArray body() const { return done_ && !failed_ ? body_ : QByteArray(); }

  signals:
    // Emitted once, on success or failure. The receiver may delete this object, later.
    void finished();

  private:
    void check_head();
    void take_data();
    void end();
    void fail();

    QPointer<QNetworkReply> reply_; // owned by the manager, which may go first
    QTimer deadline_;
    QByteArray body_;
    bool failed_ = false;
    bool done_ = false;
};
