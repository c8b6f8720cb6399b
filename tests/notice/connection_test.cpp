#include "notice/connection.h"
#include "tests/support/gui_test_main.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <atomic>

namespace {

const QString NM_SERVICE = QStringLiteral("org.freedesktop.NetworkManager");
const QString NM_PATH = QStringLiteral("/org/freedesktop/NetworkManager");
const QString FAKE_CONNECTION = QStringLiteral("the test's NetworkManager");

} // namespace

// NetworkManager's overall state as it shows it on the system bus. It lives in a thread of its
// own, since the query blocks the thread that asks.
class FakeNetworkManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager")
    Q_PROPERTY(uint State READ state)

  public:
    uint state() const { return state_; }
    void set_state(uint state) { state_ = state; }

  private:
    std::atomic<uint> state_ = 0;
};

// A private bus stands in for the system bus, and the test's own NetworkManager answers on it.
class ConnectionTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
        QVERIFY2(!daemon.isEmpty(), "dbus-daemon is needed (scripts/install-deps installs dbus)");
        bus_.start(daemon, {"--session", "--nofork", "--print-address=1"});
        QVERIFY(bus_.waitForStarted());
        QByteArray address;
        QTRY_VERIFY_WITH_TIMEOUT((address += bus_.readAllStandardOutput(), address.contains('\n')),
                                 10000);
        address = address.trimmed();
        // Read when the system bus is first asked for, which nothing has done yet.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", address);
        nm_->moveToThread(&nm_thread_);
        connect(&nm_thread_, &QThread::finished, nm_, &QObject::deleteLater);
        nm_thread_.start();
        QDBusConnection nm =
            QDBusConnection::connectToBus(QString::fromUtf8(address), FAKE_CONNECTION);
        QVERIFY(nm.isConnected());
        QVERIFY(nm.registerObject(NM_PATH, nm_, QDBusConnection::ExportAllProperties));
    }

    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus(FAKE_CONNECTION);
        nm_thread_.quit();
        nm_thread_.wait();
        bus_.kill();
        bus_.waitForFinished();
    }

    void without_network_manager_the_check_goes_ahead() { QVERIFY(machine_is_connected()); }

    void only_offline_stops_the_check_data() {
        QTest::addColumn<uint>("state");
        QTest::addColumn<bool>("connected");
        QTest::newRow("unknown") << 0u << true;
        QTest::newRow("asleep") << 10u << true;
        QTest::newRow("disconnected") << 20u << false;
        QTest::newRow("disconnecting") << 30u << false;
        QTest::newRow("connecting") << 40u << true;
        QTest::newRow("local network only") << 50u << true;
        QTest::newRow("site only") << 60u << true;
        QTest::newRow("online") << 70u << true;
    }

    void only_offline_stops_the_check() {
        QFETCH(uint, state);
        QFETCH(bool, connected);
        QDBusConnection nm(FAKE_CONNECTION);
        if (!nm.interface()->isServiceRegistered(NM_SERVICE))
            QVERIFY(nm.registerService(NM_SERVICE));
        nm_->set_state(state);
        QCOMPARE(machine_is_connected(), connected);
    }

  private:
    QProcess bus_;
    QThread nm_thread_;
    FakeNetworkManager* nm_ = new FakeNetworkManager; // deleted in its thread, as that ends
};

int main(int argc, char* argv[]) {
    return run_gui_test<ConnectionTest>(argc, argv);
}

#include "connection_test.moc"
