// The version check against Python's http.server, an HTTP implementation independent of ours,
// serving the notice files and the product page from a folder.

#include "app/application_setup.h"
#include "app/startup.h"
#include "notice/program_notice_host.h"
#include "notice/update_check.h"
#include "notice/update_decision.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/gui_test_main.h"
#include "ui/html_view.h"
#include "ui/program.h"
#include "ui/program_context.h"
#include "ui/seams.h"
#include "windows/main_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Missing parent folders are made first, since opening a file for writing does not create them.
// The file is closed on return, which puts the bytes on disk before the server is asked for them.
void write_file(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

std::string announcement(const std::string& text) {
    return std::string(UPDATE_PREFIX) + text;
}

} // namespace

// One Python server and one folder serve all the tests, while the fixture is set up and torn down
// around each. The request log runs on from test to test, so a test that repeats an earlier
// request has to clear it first.
class NoticeHttpServerTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    QProcess server_;
    QByteArray log_; // the server's request log
    std::string base_;
    GuiFixture fixture_;
    ProgramNoticeHost notice_;
    std::vector<bool> main_window_open_; // whether the main window existed as each box opened

    // The quotes and the protocol after the path make the match exact: "GET /wintrel/zmbr/" is not
    // found in the line for /wintrel/zmbr/V.txt. A request answered with another status, such as
    // 404, does not count.
    bool logged(const QByteArray& request_line) const {
        return log_.contains("\"" + request_line + " HTTP/1.1\" 200");
    }

  private slots:
    void initTestCase() {
        // Qt Test has put its own message handler in place by now: wrap that one.
        drop_offscreen_warnings();
        QVERIFY(folder_.isValid());
        write_file(folder_.filePath("wintrel/ipc.txt"), "2");
        // The six bytes after the blank are three Chinese characters in GBK. The line break stays
        // in the file because the announcement is expected to keep it.
        write_file(folder_.filePath("wintrel/zmbr/V.txt"), "3 \xd0\xc2\xb0\xe6\xb1\xbe\r\n");
        write_file(folder_.filePath("wintrel/zmbr/index.html"),
                   "<html><body><script>document.write(9)</script>Zembri</body></html>");
        write_file(folder_.filePath("wintrel/next/index.html"), "9");

        const QString python = QStandardPaths::findExecutable("python3");
        QVERIFY2(!python.isEmpty(), "python3 is needed (scripts/install-deps installs it)");
        // Port 0: the server picks a free port and names it on its first line.
        server_.start(python, {"-u", "-m", "http.server", "--bind", "127.0.0.1", "0", "--directory",
                               folder_.path()});
        QVERIFY(server_.waitForStarted());
        const QRegularExpression port_line(R"(port (\d+))");
        // The banner may arrive in pieces, so each try below adds what has come and searches the
        // whole again. Python's -u option keeps the line from waiting in a buffer, as it otherwise
        // would when writing to a pipe.
        QByteArray banner;
        QTRY_VERIFY_WITH_TIMEOUT(
            (banner += server_.readAllStandardOutput(), port_line.match(banner).hasMatch()), 10000);
        const QString port = port_line.match(banner).captured(1);
        base_ = "http://127.0.0.1:" + port.toStdString();

        // A bare connection, with no request sent, shows that the port accepts clients before the
        // first test relies on it.
        QTcpSocket probe;
        probe.connectToHost("127.0.0.1", port.toUShort());
        QVERIFY(probe.waitForConnected(5000));
        // http.server writes its request log to stderr. The lines are gathered as events are
        // processed, so they can come after the answer itself; tests therefore look for them with
        // QTRY_VERIFY.
        connect(&server_, &QProcess::readyReadStandardError, this,
                [this] { log_ += server_.readAllStandardError(); });
    }

    // The server would run for ever, so it is killed, then waited for so that the QProcess is not
    // destroyed while its process still runs.
    void cleanupTestCase() {
        server_.kill();
        server_.waitForFinished();
    }

    void init() {
        fixture_.set_up();
        fixture_.expect_messages();
        main_window_open_.clear();
        // One entry is added for each message, so main_window_open_[i] belongs to
        // fixture_.messages[i].
        fixture_.on_message = [this] { main_window_open_.push_back(main_window() != nullptr); };
        NoticeSeams& notice = program_context().part<NoticeSeams>();
        notice.connection_query = [] { return true; };
        notice.base = base_;
    }

    void cleanup() { fixture_.tear_down(); }

    void first_notice_announces_version_2() {
        // The check has finished when the call returns, so the messages can be compared at once
        // without running the event loop.
        check_for_update(notice_, FIRST_NOTICE_PATH, BUILT_IN_VERSION);
        QCOMPARE(fixture_.messages.size(), 1u);
        QCOMPARE(fixture_.messages[0].text, announcement("2"));
        QCOMPARE(fixture_.messages[0].icon, Icon::Information);
        QCOMPARE(fixture_.messages[0].title, std::string(UPDATE_TITLE));
    }

    void second_notice_is_read_as_gbk() {
        check_for_update(notice_, SECOND_NOTICE_PATH, BUILT_IN_VERSION);
        QCOMPARE(fixture_.messages.size(), 1u);
        QCOMPARE(fixture_.messages[0].text, announcement("3 新版本\r\n"));
    }

    void a_newer_built_in_version_hears_nothing() {
        // The file says 3 and the version passed is 3 too. Only a greater number is announced, so
        // equality is enough for silence.
        check_for_update(notice_, SECOND_NOTICE_PATH, 3);
        QVERIFY(fixture_.messages.empty());
    }

    void a_missing_file_is_silent() {
        check_for_update(notice_, "/wintrel/none.txt", BUILT_IN_VERSION);
        QVERIFY(fixture_.messages.empty());
        // Silence alone would also fit a request that was never sent; the 404 in the log shows
        // that the server was asked.
        QTRY_VERIFY(log_.contains("\"GET /wintrel/none.txt HTTP/1.1\" 404"));
    }

    // Python answers a folder's name without its slash with a redirect to the folder, whose
    // page would announce version 9.
    void a_redirect_is_not_followed() {
        check_for_update(notice_, "/wintrel/next", BUILT_IN_VERSION);
        QVERIFY(fixture_.messages.empty());
        QTRY_VERIFY(log_.contains("\"GET /wintrel/next HTTP/1.1\" 301"));
        QVERIFY(!logged("GET /wintrel/next/"));
    }

    void the_view_visits_the_product_page() {
        HtmlView view;
        view.set_address(QString::fromStdString(base_ + std::string(PRODUCT_PAGE_PATH)));
        QTRY_VERIFY(logged("GET /wintrel/zmbr/"));
        QTRY_VERIFY(!view.loading());
    }

    void start_up_checks_twice_and_visits_the_page_after_the_fade() {
        // Earlier tests asked for the same files, and their log lines would satisfy the checks
        // below.
        log_.clear();
        start_up();
        // The first check runs inside start_up, before there is a main window. The second comes
        // later from the event loop, so its message gets up to ten seconds and must find the
        // window open.
        QCOMPARE(fixture_.messages.size(), 1u);
        QCOMPARE(fixture_.messages[0].text, announcement("2"));
        QVERIFY(!main_window_open_[0]);
        QTRY_VERIFY(logged("GET /wintrel/ipc.txt"));
        QTRY_COMPARE_WITH_TIMEOUT(fixture_.messages.size(), 2u, 10000);
        QCOMPARE(fixture_.messages[1].text, announcement("3 新版本\r\n"));
        QVERIFY(main_window_open_[1]);
        QTRY_VERIFY(logged("GET /wintrel/zmbr/V.txt"));
        QTRY_VERIFY(logged("GET /wintrel/zmbr/"));
    }
};

int main(int argc, char* argv[]) {
    return run_gui_test<NoticeHttpServerTest>(argc, argv);
}

#include "notice_http_server_test.moc"
