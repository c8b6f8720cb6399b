// The version check over TLS against servers on 127.0.0.1 holding certificates made for this run
// (tests/notice/make-test-certificates). Only this process trusts their authority. The servers
// are Python's, a TLS implementation independent of the one under test.

#include "notice/fetch.h"
#include "notice/program_notice_host.h"
#include "notice/update_check.h"
#include "notice/update_decision.h"
#include "tests/support/gui_test_main.h"
#include "tests/support/raw_http_server.h"
#include "tls_test_server.h"
#include "ui/html_view.h"
#include "ui/program.h"
#include "ui/program_context.h"
#include "ui/seams.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTest>

namespace {

// The limit plus room for a loaded machine.
constexpr qint64 LIMIT_WITH_SLACK_MS = SMALL_ANSWER_LIMITS.time_limit_ms + 8000;

// The one-byte body 2 has to be above BUILT_IN_VERSION. Otherwise the trusted row would show
// nothing and could not be told from the refused ones.
const QByteArray NOTICE_ANSWER = "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n2";

// An unreadable file ends the whole program through qFatal, so callers never get an empty result
// because of a missing folder or an unset variable.
QByteArray read_certificate_file(const QString& name) {
    QFile file(qEnvironmentVariable("ZEMBRI_TEST_CERTIFICATES") + '/' + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s; set ZEMBRI_TEST_CERTIFICATES to the folder "
               "make-test-certificates filled",
               qPrintable(file.fileName()));
    return file.readAll();
}

} // namespace

// Trust is set up once for the whole process in initTestCase, while the program state and the
// recorded messages start afresh for each test and each data row.
class HttpsFetchTest : public QObject {
    Q_OBJECT

    std::vector<std::string> messages_;

  private slots:
    // Qt Test calls this once before the first test. The authority goes into the process-wide
    // default configuration, so it has to be there before a test opens its first TLS connection.
    void initTestCase() {
        QVERIFY2(QSslSocket::supportsSsl(), qPrintable(QSslSocket::activeBackend()));
        const QSslCertificate authority(read_certificate_file("ca.pem"));
        // Bytes that hold no certificate give a null object without an error. Caught here, that
        // does not turn up later as a puzzling handshake failure in the valid row.
        QVERIFY(!authority.isNull());
        // The default is handed out as a copy, so the addition counts only after it is set back
        // below. Adding keeps the authorities already in the list.
        QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
        trusting.addCaCertificate(authority);
        QSslConfiguration::setDefaultConfiguration(trusting);
    }

    // The seams are filled after the reset, so that they belong to the state the test runs with.
    void init() {
        messages_.clear();
        program::reset();
        // Messages are recorded instead of opening a box, which would wait for a click. Only the
        // text is kept; icon and title are dropped.
        program_context().seams().message_box = [this](const std::string& text, Icon,
                                                       const std::string&) {
            messages_.push_back(text);
        };
        // Always online, so that the outcome does not hang on the network of the machine running
        // the test.
        program_context().part<NoticeSeams>().connection_query = [] { return true; };
    }

    void cleanup() { program::reset(); }

    void certificates_data() {
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<bool>("trusted");
        QTest::newRow("valid") << QStringLiteral("valid.pem") << true;
        QTest::newRow("self-signed") << QStringLiteral("self-signed.pem") << false;
        QTest::newRow("expired") << QStringLiteral("expired.pem") << false;
        QTest::newRow("other host") << QStringLiteral("wrong-host.pem") << false;
    }

    // Only a certificate the trust store vouches for, for this host, lets the notice through;
    // any other ends the check at the handshake, before a request is sent.
    void certificates() {
        QFETCH(QString, certificate);
        QFETCH(bool, trusted);
        TlsTestServer server(certificate, NOTICE_ANSWER);
        program_context().part<NoticeSeams>().base = server.url({}).toStdString();
        QElapsedTimer clock;
        clock.start();
        ProgramNoticeHost notice;
        check_for_update(notice, FIRST_NOTICE_PATH, BUILT_IN_VERSION);
        QVERIFY2(clock.elapsed() < LIMIT_WITH_SLACK_MS, QByteArray::number(clock.elapsed()));
        // The server must have ended before its counts are compared, or a late second connection
        // could go unseen.
        server.finish();
        const std::vector<std::string> shown =
            trusted ? std::vector<std::string>{std::string(UPDATE_PREFIX) + "2"}
                    : std::vector<std::string>{};
        QCOMPARE(messages_, shown);
        QCOMPARE(server.requests(), trusted ? QStringList{"GET /wintrel/ipc.txt"} : QStringList{});
        QCOMPARE(server.connections(), 1); // no second try, over TLS or in the clear
    }

    void the_view_loads_the_product_page_over_tls() {
        TlsTestServer server("valid.pem",
                             "HTTP/1.1 200 OK\r\nContent-Length: 13\r\n\r\n<p>Zembri</p>");
        HtmlView view;
        view.set_address(server.url("/wintrel/zmbr/"));
        // The page loads through the event loop, so the check is repeated while events run; each
        // try takes in the reports that have come since.
        QTRY_COMPARE(server.requests(), QStringList{"GET /wintrel/zmbr/"});
        QTRY_VERIFY(!view.loading());
    }

    void a_handshake_that_never_comes_is_given_up_at_the_limit() {
        RawHttpServer silent({},
                             RawHttpServer::End::KeepOpen); // takes the connection, says nothing
        // The plain server gives an http address. With the scheme swapped the client connects to
        // the same port, starts TLS there and waits for a reply that never comes.
        QString address = silent.url("/wintrel/ipc.txt");
        address.replace(QStringLiteral("http://"), QStringLiteral("https://"));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(fetch_body(address.toStdString()), QByteArray());
        const qint64 waited = clock.elapsed();
        // The lower bound shows that the time limit ended the wait and not an early error; the
        // upper bound shows that it did end it.
        QVERIFY2(waited >= SMALL_ANSWER_LIMITS.time_limit_ms && waited < LIMIT_WITH_SLACK_MS,
                 QByteArray::number(waited));
        QVERIFY(silent.requests().isEmpty());
        // Giving up must also close the socket. The server notices that only while events run,
        // hence the repeated check.
        QTRY_COMPARE(silent.open_connections(), 0);
    }
};

int main(int argc, char* argv[]) {
    return run_gui_test<HttpsFetchTest>(argc, argv);
}

#include "https_fetch_test.moc"
