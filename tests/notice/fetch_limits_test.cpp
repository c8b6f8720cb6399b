#include "net/limited_get.h"
#include "notice/fetch.h"
#include "tests/support/gui_test_main.h"
#include "tests/support/raw_http_server.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSslSocket>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace {

using End = RawHttpServer::End;

QByteArray fetch(const QString& url) {
    return fetch_body(url.toStdString());
}

struct Watched {
    QByteArray body;
    qsizetype most_held = 0; // the most the fetch held whenever the event loop looked
};

Watched fetch_watching(const QString& url) {
    Watched watched;
    LimitedGet get{QUrl(url), SMALL_ANSWER_LIMITS};
    QTimer look;
    QObject::connect(&look, &QTimer::timeout,
                     [&] { watched.most_held = std::max(watched.most_held, get.bytes_held()); });
    look.start(1);
    QEventLoop loop;
    QObject::connect(&get, &LimitedGet::finished, &loop, &QEventLoop::quit);
    loop.exec();
    watched.body = get.body();
    return watched;
}

QByteArray ok_head(qsizetype length) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(length) + "\r\n\r\n";
}

const QByteArray LARGEST_BODY = '9' + QByteArray(SMALL_ANSWER_LIMITS.max_body_bytes - 1, ' ');
const QByteArray TOO_LARGE_BODY = LARGEST_BODY + ' ';
// A 200 head announcing one byte, of exactly the largest size a head may have.
const QByteArray HEAD_OF_THE_LIMIT = [] {
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nX-Filler: ";
    const QByteArray end = "\r\n\r\n";
    return head + QByteArray(SMALL_ANSWER_LIMITS.max_head_bytes - head.size() - end.size(), 'f') +
           end;
}();

// Well inside the time limit: what ends before it did not wait for it.
constexpr qint64 FAR_BEFORE_THE_LIMIT_MS = SMALL_ANSWER_LIMITS.time_limit_ms - 1000;
// The limit plus room for a loaded machine.
constexpr qint64 LIMIT_WITH_SLACK_MS = SMALL_ANSWER_LIMITS.time_limit_ms + 8000;
// A fraction of a flooding server's supply, more than the system's buffers of a connection on
// the loopback hold: a client that went on reading would take all of it within the limit.
constexpr qint64 MOST_A_CLIENT_MAY_TAKE = RawHttpServer::FLOOD_LIMIT / 16;

// For one test every address but the loopback goes through `proxy`, an HTTP proxy; then the
// system's settings again, as the program has them.
class ThroughProxy {
  public:
    explicit ThroughProxy(const RawHttpServer& proxy) {
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"),
                          static_cast<quint16>(QUrl(proxy.url({})).port())));
    }
    ~ThroughProxy() {
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
        QNetworkProxyFactory::setUseSystemConfiguration(true);
    }
    ThroughProxy(const ThroughProxy&) = delete;
    ThroughProxy& operator=(const ThroughProxy&) = delete;
};

} // namespace

class FetchLimitsTest : public QObject {
    Q_OBJECT

  private slots:
    // The first TLS socket loads the TLS backend, which under Wine on a busy machine has taken
    // seconds: loaded before any fetch is timed.
    void initTestCase() { QVERIFY(QSslSocket::supportsSsl()); }

    void answers_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("body");

        QTest::newRow("200 with a length") << ok_head(3) + "2.9" << QByteArray("2.9");
        QTest::newRow("raw bytes kept")
            << ok_head(4) + QByteArray("3\0\xd0\xc2", 4) << QByteArray("3\0\xd0\xc2", 4);
        QTest::newRow("exactly 64 KiB")
            << ok_head(LARGEST_BODY.size()) + LARGEST_BODY << LARGEST_BODY;
        QTest::newRow("64 KiB and one byte, no length")
            << "HTTP/1.0 200 OK\r\n\r\n" + TOO_LARGE_BODY << QByteArray();
        QTest::newRow("64 KiB and one byte announced")
            << ok_head(TOO_LARGE_BODY.size()) + TOO_LARGE_BODY << QByteArray();
        QTest::newRow("head of exactly 16 KiB") << HEAD_OF_THE_LIMIT + "8" << QByteArray("8");
        QTest::newRow("head of 16 KiB and one byte")
            << HEAD_OF_THE_LIMIT.left(50) + ' ' + HEAD_OF_THE_LIMIT.mid(50) + "8" << QByteArray();
        QTest::newRow("302 not followed")
            << QByteArray("HTTP/1.1 302 Found\r\nLocation: /elsewhere.txt\r\n"
                          "Content-Length: 1\r\n\r\n9")
            << QByteArray();
        QTest::newRow("301 not followed")
            << QByteArray("HTTP/1.1 301 Moved Permanently\r\nLocation: http://127.0.0.1:1/\r\n"
                          "Content-Length: 0\r\n\r\n")
            << QByteArray();
    }

    void answers() {
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, body);
        RawHttpServer server(answer);
        QCOMPARE(fetch(server.url("/wintrel/ipc.txt")), body);
        // One request, and no redirect followed.
        QCOMPARE(server.requests(), QStringList{"GET /wintrel/ipc.txt"});
    }

    void other_schemes_are_not_fetched_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("local file") << QStringLiteral("file:///etc/hostname");
        QTest::newRow("data") << QStringLiteral("data:text/plain,9");
        QTest::newRow("empty") << QString();
        QTest::newRow("no scheme") << QStringLiteral("127.0.0.1/wintrel/ipc.txt");
    }

    void other_schemes_are_not_fetched() {
        QFETCH(QString, address);
        QCOMPARE(fetch(address), QByteArray());
    }

    void a_server_that_never_answers_is_given_up_at_the_limit() {
        RawHttpServer server({}, End::KeepOpen);
        bool events_ran = false;
        QTimer::singleShot(100, [&events_ran] { events_ran = true; });
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(fetch(server.url("/wintrel/ipc.txt")), QByteArray());
        const qint64 waited = clock.elapsed();
        QVERIFY2(waited >= SMALL_ANSWER_LIMITS.time_limit_ms && waited < LIMIT_WITH_SLACK_MS,
                 QByteArray::number(waited));
        QVERIFY(events_ran); // windows go on painting during the wait
        QTRY_COMPARE(server.open_connections(), 0);
    }

    // A transfer timer that only measures silence would wait for all 100 bytes.
    void a_trickling_answer_is_cut_at_the_limit() {
        RawHttpServer server(ok_head(100) + "9", End::Close, QByteArray(99, ' '), 200);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(fetch(server.url("/wintrel/zmbr/V.txt")), QByteArray());
        const qint64 waited = clock.elapsed();
        QVERIFY2(waited >= SMALL_ANSWER_LIMITS.time_limit_ms && waited < LIMIT_WITH_SLACK_MS,
                 QByteArray::number(waited));
    }

    void a_hostile_head_holds_nothing_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("filler");    // repeated without end
        QTest::addColumn<int>("drip_interval_ms"); // the answer one byte at a time when set

        QTest::newRow("endless header lines")
            << QByteArray("HTTP/1.1 200 OK\r\n") << QByteArray("X-Filler: 9\r\n") << 0;
        QTest::newRow("header line of megabytes")
            << QByteArray("HTTP/1.1 200 OK\r\nX-Filler: ") << QByteArray("9") << 0;
        QTest::newRow("status line without end")
            << QByteArray("HTTP/1.1 200 ") << QByteArray("9") << 0;
        QTest::newRow("endless interim answers")
            << QByteArray() << QByteArray("HTTP/1.1 100 Continue\r\n\r\n") << 0;
        QTest::newRow("a byte a second") << ok_head(1) + "9" << QByteArray() << 1000;
    }

    // A flood is refused as soon as the head outgrows its limit; a drip is cut at the time
    // limit. Meanwhile the fetch holds no more than the limit of a head, and the client stops
    // taking bytes long before the server runs out of them.
    void a_hostile_head_holds_nothing() {
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, filler);
        QFETCH(int, drip_interval_ms);
        std::unique_ptr<RawHttpServer> server;
        if (drip_interval_ms > 0) {
            server =
                std::make_unique<RawHttpServer>(QByteArray(), End::Close, answer, drip_interval_ms);
        } else {
            server = std::make_unique<RawHttpServer>(answer, End::KeepOpen);
            server->flood_with(filler);
        }
        QElapsedTimer clock;
        clock.start();
        const Watched fetched = fetch_watching(server->url("/wintrel/ipc.txt"));
        const qint64 waited = clock.elapsed();
        QCOMPARE(fetched.body, QByteArray());
        if (drip_interval_ms > 0)
            QVERIFY2(waited >= SMALL_ANSWER_LIMITS.time_limit_ms && waited < LIMIT_WITH_SLACK_MS,
                     QByteArray::number(waited));
        else
            QVERIFY2(waited < FAR_BEFORE_THE_LIMIT_MS, QByteArray::number(waited));
        QVERIFY2(fetched.most_held <= SMALL_ANSWER_LIMITS.max_head_bytes,
                 QByteArray::number(fetched.most_held));
        QVERIFY2(server->bytes_taken() < MOST_A_CLIENT_MAY_TAKE,
                 QByteArray::number(server->bytes_taken()));
        QTRY_COMPARE(server->open_connections(), 0);
    }

    void a_proxy_wanting_other_credentials_fails_at_once_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("challenge"); // the proxy's Proxy-Authenticate
        QTest::addColumn<QString>("request");

        const QString http = QStringLiteral("http://notice.invalid/wintrel/ipc.txt");
        const QString https = QStringLiteral("https://notice.invalid/wintrel/ipc.txt");
        const QString get = QStringLiteral("GET http://notice.invalid/wintrel/ipc.txt");
        const QString tunnel = QStringLiteral("CONNECT notice.invalid:443");
        const QByteArray digest = R"(Digest realm="zembri", nonce="5a", qop="auth")";
        QTest::newRow("Negotiate, http") << http << QByteArray("Negotiate") << get;
        QTest::newRow("NTLM, http") << http << QByteArray("NTLM") << get;
        QTest::newRow("Digest, http") << http << digest << get;
        QTest::newRow("Basic without a user, http")
            << http << QByteArray("Basic realm=\"z\"") << get;
        QTest::newRow("Negotiate, https tunnel") << https << QByteArray("Negotiate") << tunnel;
        QTest::newRow("NTLM, https tunnel") << https << QByteArray("NTLM") << tunnel;
        QTest::newRow("Digest, https tunnel") << https << digest << tunnel;
    }

    // A 407 ends the fetch silently like any failure, without waiting for the time limit and
    // without a second try, though the proxy keeps the connection open.
    void a_proxy_wanting_other_credentials_fails_at_once() {
        QFETCH(QString, address);
        QFETCH(QByteArray, challenge);
        QFETCH(QString, request);
        RawHttpServer proxy("HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: " +
                                challenge + "\r\nContent-Length: 0\r\n\r\n",
                            End::KeepOpen);
        const ThroughProxy through(proxy);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(fetch(address), QByteArray());
        QVERIFY2(clock.elapsed() < FAR_BEFORE_THE_LIMIT_MS, QByteArray::number(clock.elapsed()));
        QCOMPARE(proxy.requests(), QStringList{request});
        QTRY_COMPARE(proxy.open_connections(), 0);
    }

    void an_oversized_body_is_abandoned_as_soon_as_it_exceeds() {
        RawHttpServer server("HTTP/1.1 200 OK\r\n\r\n" + TOO_LARGE_BODY + "more to come",
                             End::KeepOpen);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(fetch(server.url("/wintrel/ipc.txt")), QByteArray());
        QVERIFY2(clock.elapsed() < FAR_BEFORE_THE_LIMIT_MS, QByteArray::number(clock.elapsed()));
        QTRY_COMPARE(server.open_connections(), 0);
    }
};

int main(int argc, char* argv[]) {
    return run_gui_test<FetchLimitsTest>(argc, argv);
}

#include "fetch_limits_test.moc"
