#include "tls_test_server.h"

#include <QDeadlineTimer>
#include <QStandardPaths>

namespace {

constexpr int START_LIMIT_MS = 20000;

// Under Wine a Windows program cannot search the Linux PATH: the build names the interpreter.
QString python() {
    const QString named = qEnvironmentVariable("ZEMBRI_TEST_PYTHON");
    return named.isEmpty() ? QStandardPaths::findExecutable("python3") : named;
}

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
    // Its complaints about failed handshakes help when a test fails.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(interpreter, {"-u", required_variable("ZEMBRI_TLS_TEST_SERVER"),
                                 certificates + '/' + certificate_file, certificates + "/key.pem",
                                 QString::fromLatin1(answer)});
    const QDeadlineTimer deadline(START_LIMIT_MS);
    while (port_.isEmpty() && process_.waitForReadyRead(int(deadline.remainingTime())))
        read_reports();
    if (port_.isEmpty())
        qFatal("%s did not start: %s", qPrintable(interpreter), qPrintable(process_.errorString()));
}

TlsTestServer::~TlsTestServer() {
    if (!ended_)
        finish();
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished();
    }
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
    process_.write("end\n");
    process_.closeWriteChannel();
    const QDeadlineTimer deadline(START_LIMIT_MS);
    while (!ended_ && process_.waitForReadyRead(int(deadline.remainingTime())))
        read_reports();
    read_reports();
    process_.waitForFinished(int(deadline.remainingTime()));
}

void TlsTestServer::read_reports() {
    unread_ += process_.readAllStandardOutput();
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
