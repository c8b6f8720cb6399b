#include "notice/connection.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <cstdint>
#include <optional>

namespace {

// NetworkManager's own values of its overall state (NMState).
constexpr std::uint32_t NM_STATE_DISCONNECTED = 20;
constexpr std::uint32_t NM_STATE_DISCONNECTING = 30;
// NetworkManager answers at once when it runs; a hung one must not hold the start-up.
constexpr int ANSWER_LIMIT_MS = 2000;

// NetworkManager's overall state, when it runs and answers on the system bus.
std::optional<std::uint32_t> network_manager_state() {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return std::nullopt;
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.NetworkManager"),
        QStringLiteral("/org/freedesktop/NetworkManager"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.freedesktop.NetworkManager") << QStringLiteral("State");
    const QDBusMessage reply = bus.call(get, QDBus::Block, ANSWER_LIMIT_MS);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    const QVariant state = qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant();
    if (state.metaType() != QMetaType::fromType<uint>())
        return std::nullopt;
    return state.toUInt();
}

} // namespace

// Asked of NetworkManager directly, as Qt's network information would ask it: that loads every
// backend Qt has, and with them GIO's libraries, for one answer before the main window.
bool machine_is_connected() {
    const std::optional<std::uint32_t> state = network_manager_state();
    // Only a plain "offline" skips the check: a network reported as local or site-only may still
    // reach the web through the system proxy.
    return !state || (*state != NM_STATE_DISCONNECTED && *state != NM_STATE_DISCONNECTING);
}
