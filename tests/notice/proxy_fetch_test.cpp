/*
 * Checks how fetch_body goes through an HTTP proxy named in the environment, with a small local
 * server in the proxy's place. Each test starts that server, points http_proxy at it through a
 * ProxyEnvironment and then fetches from a host under .invalid, a name reserved never to resolve,
 * so a body can only have come by way of the proxy. What the proxy recorded is then compared with
 * the expected request line and headers. The environment belongs to the whole process, so the
 * guard object must outlive the fetch and puts the old values back afterwards.
 */
#include "notice/fetch.h"
#include "tests/support/gui_test_main.h"
#include "tests/support/raw_http_server.h"

#include <QElapsedTimer>
#include <QTest>
#include <QUrl>
#include <array>
#include <optional>
#include <vector>

namespace {

using End = RawHttpServer::End;

// Both spellings are cleared, since a value left in either could decide the route. The no_proxy
// pair is included because it could exempt the test host.
constexpr std::array<const char*, 8> PROXY_VARIABLES{"http_proxy",  "HTTP_PROXY", "https_proxy",
                                                     "HTTPS_PROXY", "all_proxy",  "ALL_PROXY",
                                                     "no_proxy",    "NO_PROXY"};

// The proxy settings Qt reads from the environment, for one test: every http and https address
// goes through the proxy at `http_proxy`, and all is as before once the test is over.
class ProxyEnvironment {
  public:
    explicit ProxyEnvironment(const QByteArray& http_proxy) {
        for (const char* name : PROXY_VARIABLES) {
            // qgetenv gives an empty array both for an unset variable and for an empty one. The
            // optional keeps the two apart, so that a variable set to nothing comes back as such
            // and an unset one stays unset.
            kept_.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                            : std::nullopt);
            qunsetenv(name);
        }
        // This has to follow the loop, which clears http_proxy as well.
        qputenv("http_proxy", http_proxy);
    }
    ~ProxyEnvironment() {
        for (size_t i = 0; i < PROXY_VARIABLES.size(); ++i) {
            if (kept_.at(i))
                qputenv(PROXY_VARIABLES.at(i), *kept_.at(i));
            else
                qunsetenv(PROXY_VARIABLES.at(i));
        }
    }
    // A copy would restore the environment a second time, perhaps in the middle of another test.
    ProxyEnvironment(const ProxyEnvironment&) = delete;
    ProxyEnvironment& operator=(const ProxyEnvironment&) = delete;

  private:
    std::vector<std::optional<QByteArray>> kept_; // in the order of PROXY_VARIABLES
};

QByteArray proxy_setting(const RawHttpServer& proxy, const QByteArray& user_info = {}) {
    const QUrl address(proxy.url({}));
    return "http://" + user_info + "127.0.0.1:" + QByteArray::number(address.port());
}

// The limit plus room for a loaded machine.
constexpr qint64 LIMIT_WITH_SLACK_MS = SMALL_ANSWER_LIMITS.time_limit_ms + 8000;

} // namespace

class ProxyFetchTest : public QObject {
    Q_OBJECT

  private slots:
    void asks_an_http_proxy_as_browsers_do_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("user_info"); // of the proxy setting
        QTest::addColumn<QString>("request");
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<QByteArray>("authorization"); // none when empty
        QTest::addColumn<QByteArray>("body");

        // A proxy is sent the full URL in the request line, while Host holds the name alone,
        // because port 80 is the default for http.
        QTest::newRow("http, URL in full")
            << QStringLiteral("http://notice.invalid/wintrel/ipc.txt") << QByteArray()
            << QStringLiteral("GET http://notice.invalid/wintrel/ipc.txt")
            << QByteArray("notice.invalid") << QByteArray() << QByteArray("2.9");
        // A port other than the default has to appear both in the request line and in Host.
        QTest::newRow("http, port and query kept")
            << QStringLiteral("http://notice.invalid:8080/wintrel/ipc.txt?v=3") << QByteArray()
            << QStringLiteral("GET http://notice.invalid:8080/wintrel/ipc.txt?v=3")
            << QByteArray("notice.invalid:8080") << QByteArray() << QByteArray("2.9");
        // The "@" inside the password is written %40, as a bare one would end the user part too
        // early. It must be decoded before the pair is put into Base64.
        QTest::newRow("http, proxy with a user")
            << QStringLiteral("http://notice.invalid/wintrel/ipc.txt") << QByteArray("zem:p%40ss@")
            << QStringLiteral("GET http://notice.invalid/wintrel/ipc.txt")
            << QByteArray("notice.invalid") << QByteArray("Basic emVtOnBAc3M=") // zem:p@ss
            << QByteArray("2.9");
        // The proxy's plain answer is no TLS handshake.
        QTest::newRow("https, tunnelled")
            << QStringLiteral("https://notice.invalid/wintrel/ipc.txt") << QByteArray()
            << QStringLiteral("CONNECT notice.invalid:443") << QByteArray("notice.invalid")
            << QByteArray() << QByteArray();
    }

    void asks_an_http_proxy_as_browsers_do() {
        QFETCH(QString, address);
        QFETCH(QByteArray, user_info);
        QFETCH(QString, request);
        QFETCH(QByteArray, host);
        QFETCH(QByteArray, authorization);
        QFETCH(QByteArray, body);
        RawHttpServer proxy("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n2.9");
        // It needs a name: an unnamed temporary would be destroyed at the end of this line, and
        // the fetch would run without the proxy.
        const ProxyEnvironment environment(proxy_setting(proxy, user_info));
        QCOMPARE(fetch_body(address.toStdString()), body);
        QCOMPARE(proxy.requests(), QStringList{request});
        // value(0) gives an empty array if nothing was recorded, so the checks below fail with a
        // message instead of reading past the end.
        const QByteArray head = proxy.request_heads().value(0);
        // The line breaks on both sides pin the whole header, so "notice.invalid" does not pass
        // for "notice.invalid:8080".
        QVERIFY2(head.contains("\r\nHost: " + host + "\r\n"), head);
        if (authorization.isEmpty())
            QVERIFY2(!head.contains("Proxy-Authorization"), head);
        else
            QVERIFY2(head.contains("\r\nProxy-Authorization: " + authorization + "\r\n"), head);
    }

    void a_proxy_that_never_answers_is_given_up_at_the_limit() {
        // With no answer to send and the connection kept open, the proxy takes the request and
        // leaves the client waiting.
        RawHttpServer proxy({}, End::KeepOpen);
        const ProxyEnvironment environment(proxy_setting(proxy));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(fetch_body("http://notice.invalid/wintrel/ipc.txt"), QByteArray());
        const qint64 waited = clock.elapsed();
        // Ending before the limit would mean that some other failure stopped the fetch.
        QVERIFY2(waited >= SMALL_ANSWER_LIMITS.time_limit_ms && waited < LIMIT_WITH_SLACK_MS,
                 QByteArray::number(waited));
        // The request did arrive, so the time went on waiting for an answer and not on connecting.
        QCOMPARE(proxy.requests(), QStringList{"GET http://notice.invalid/wintrel/ipc.txt"});
        // The client has to drop the connection when it gives up; the server sees that once events
        // run.
        QTRY_COMPARE(proxy.open_connections(), 0);
    }
};

int main(int argc, char* argv[]) {
    return run_gui_test<ProxyFetchTest>(argc, argv);
}

#include "proxy_fetch_test.moc"
