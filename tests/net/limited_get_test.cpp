/*
 * Runs real fetches against a local raw server to check that each fetch obeys the limits passed to
 * it. The first test varies the head and body limits around small fixed answers, and a broken
 * limit shows as an empty body. The second runs two fetches at once against a silent server and
 * checks that only the shorter time limit has ended its fetch.
 */
#include "net/limited_get.h"
#include "tests/support/raw_http_server.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using End = RawHttpServer::End;

// Far above every time limit below: a fetch that has not ended by then never will.
constexpr int LONGEST_WAIT_MS = 60'000;

const QByteArray HEAD_OF_FOUR = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n";
const QByteArray HEAD_OF_FIVE = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n";

} // namespace

// The limits are the caller's: the same answer passes one caller's and fails another's.
class LimitedGetTest : public QObject {
    Q_OBJECT

  private slots:
    void keeps_to_the_limits_it_is_given_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<qsizetype>("max_head_bytes");
        QTest::addColumn<qsizetype>("max_body_bytes");
        QTest::addColumn<QByteArray>("body");

        // 17 + 19 + 2 = 38 bytes. It serves the rows with HEAD_OF_FIVE as well, since both lengths
        // have one digit.
        const qsizetype head = HEAD_OF_FOUR.size();
        QTest::newRow("body at its limit")
            << HEAD_OF_FOUR + "2.95" << head << qsizetype(4) << QByteArray("2.95");
        QTest::newRow("body over its limit")
            << HEAD_OF_FIVE + "2.951" << head << qsizetype(4) << QByteArray();
        // No length is announced, so the excess shows only as the fifth byte arrives.
        QTest::newRow("body without a length over its limit")
            << QByteArray("HTTP/1.0 200 OK\r\n\r\n2.951") << head << qsizetype(4) << QByteArray();
        QTest::newRow("same body, larger limit")
            << HEAD_OF_FIVE + "2.951" << head << qsizetype(5) << QByteArray("2.951");
        // One byte short, 37 for a head of 38, while the body of 4 would fit: the head limit alone
        // fails this row.
        QTest::newRow("head over its limit")
            << HEAD_OF_FOUR + "2.95" << head - 1 << qsizetype(4) << QByteArray();
    }

    void keeps_to_the_limits_it_is_given() {
        QFETCH(QByteArray, answer);
        QFETCH(qsizetype, max_head_bytes);
        QFETCH(qsizetype, max_body_bytes);
        QFETCH(QByteArray, body);
        RawHttpServer server(answer);
        // Half the wait below, so that a stuck fetch reaches its own limit at 30 s, before the spy
        // stops waiting at 60 s.
        LimitedGet get(QUrl(server.url("/")), {.time_limit_ms = LONGEST_WAIT_MS / 2,
                                               .max_head_bytes = max_head_bytes,
                                               .max_body_bytes = max_body_bytes});
        // No events may run between the start of the fetch and wait(), which counts only a signal
        // emitted while it waits.
        QSignalSpy finished(&get, &LimitedGet::finished);
        QVERIFY(finished.wait(LONGEST_WAIT_MS));
        QCOMPARE(get.body(), body);
        // Exactly one request, in the failing rows too: a refused answer is not asked for again.
        QCOMPARE(server.requests(), QStringList{"GET /"});
    }

    // Two fetches from a server that never answers: the one with the shorter limit ends first.
    void gives_up_at_its_own_time_limit() {
        RawHttpServer server({}, End::KeepOpen);
        const FetchLimits short_limit{
            .time_limit_ms = 200, .max_head_bytes = 64, .max_body_bytes = 64};
        const FetchLimits long_limit{
            .time_limit_ms = LONGEST_WAIT_MS, .max_head_bytes = 64, .max_body_bytes = 64};
        LimitedGet patient(QUrl(server.url("/patient")), long_limit);
        LimitedGet impatient(QUrl(server.url("/impatient")), short_limit);
        QSignalSpy finished(&impatient, &LimitedGet::finished);
        QVERIFY(finished.wait(LONGEST_WAIT_MS));
        QCOMPARE(impatient.body(), QByteArray());
        // The long limit equals the longest wait, so after about 200 ms this fetch must still be
        // running.
        QVERIFY(!patient.done());
        // Retried because the server learns of the closed connection through the event loop; the
        // one left is the patient fetch's.
        QTRY_COMPARE(server.open_connections(), 1);
    }
};

QTEST_GUILESS_MAIN(LimitedGetTest)

#include "limited_get_test.moc"
