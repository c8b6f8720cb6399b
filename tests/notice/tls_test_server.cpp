/*
 * Runs a Python TLS server as a separate process and follows it through text lines sent back over
 * a local TCP connection. The constructor listens first, passes that port to the script and
 * returns only once the script has named the port it serves on. After that, requests() and
 * connections() take in whatever has arrived without waiting, while finish() tells the server to
 * end and waits for its last line. A setup that fails ends the test program.
 */
#include "tls_test_server.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>

namespace {

constexpr int WAIT_LIMIT_MS = 20000;

// Under Wine a Windows program cannot search the Linux PATH: the build names the interpreter.
QString python() {
    const QString named = qEnvironmentVariable("ZEMBRI_TEST_PYTHON");
    return named.isEmpty() ? QStandardPaths::findExecutable("python3") : named;
}

// A variable that is set but empty is treated like one that is missing.
QString required_variable(const char* name) {
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        qFatal("%s is not set; run the test through ctest", name);
    return value;
}

} // namespace

TlsTestServer::TlsTestServer(const QString& certificate_file, const QByteArray& answer) {
    const QString certificates = required_variable("ZEMBRI_TEST_CERTIFICATES");
    const QString interpreter = python();
    if (interpreter.isEmpty())
        qFatal("python3 is needed (scripts/install-deps installs it)");
    // Listening comes before the start, because the script gets this port as an argument and
    // connects back to it.
    if (!report_listener_.listen(QHostAddress::LocalHost, 0))
        qFatal("cannot listen on 127.0.0.1 for the TLS test server's reports");
    // Detached: under Wine a Windows program cannot follow a Linux process to its end. The server
    // ends with its report connection instead, and its complaints go to the test's stderr.
    QProcess server;
    server.setProgram(interpreter);
    server.setArguments({required_variable("ZEMBRI_TLS_TEST_SERVER"),
                         QString::number(report_listener_.serverPort()),
                         certificates + '/' + certificate_file, certificates + "/key.pem",
                         QString::fromLatin1(answer)});
    if (!server.startDetached())
        qFatal("cannot start %s: %s", qPrintable(interpreter), qPrintable(server.errorString()));
    // One deadline covers both the connection and the port report, so starting takes at most 20
    // seconds in all, not 20 for each wait.
    const QDeadlineTimer deadline(WAIT_LIMIT_MS);
    // The socket belongs to the listener, which deletes it, so the destructor does not have to.
    if (report_listener_.waitForNewConnection(int(deadline.remainingTime())))
        reports_ = report_listener_.nextPendingConnection();
    // A read may bring only part of the port line, hence the loop. It ends with the port, at the
    // deadline or when the connection closes.
    while (reports_ && port_.isEmpty() && reports_->waitForReadyRead(int(deadline.remainingTime())))
        read_reports();
    if (port_.isEmpty())
        qFatal("the TLS test server did not report its port");
}

TlsTestServer::~TlsTestServer() {
    // A test that has already called finish() must not send a second "end".
    if (!ended_)
        finish();
}

QString TlsTestServer::url(const QString& path) const {
    return QStringLiteral("https://127.0.0.1:%1%2").arg(port_, path);
}

QStringList TlsTestServer::requests() {
    read_reports();
    return requests_;
}

int TlsTestServer::connections() {
    read_reports();
    return connections_;
}

void TlsTestServer::finish() {
    reports_->write("end\n");
    const QDeadlineTimer deadline(WAIT_LIMIT_MS);
    // Waiting also sends the "end" written above. If no "ended" line comes, the loop stops at the
    // deadline or when the connection closes.
    while (!ended_ && reports_->waitForReadyRead(int(deadline.remainingTime())))
        read_reports();
}

// Only whole lines are used. After "port 40123\nconn" the port is 40123 and "conn" stays in
// unread_ until "ection\n" completes it and raises the count. Lines of any other form are ignored.
void TlsTestServer::read_reports() {
    unread_ += reports_->readAll();
    qsizetype end;
    while ((end = unread_.indexOf('\n')) >= 0) {
        const QString line = QString::fromLatin1(unread_.left(end)).trimmed();
        unread_.remove(0, end + 1);
        if (line.startsWith("port "))
            port_ = line.mid(5);
        else if (line == "connection")
            ++connections_;
        else if (line.startsWith("request "))
            requests_.append(line.mid(8));
        else if (line == "ended")
            ended_ = true;
    }
}
