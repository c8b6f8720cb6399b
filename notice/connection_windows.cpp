#include "notice/connection.h"

#include <QNetworkInformation>

bool machine_is_connected() {
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend())
        return true;
    auto* info = QNetworkInformation::instance();
    if (!info->supports(QNetworkInformation::Feature::Reachability))
        return true;
    // Only a plain "offline" skips the check: a network reported as local or site-only may still
    // reach the web through the system proxy.
    return info->reachability() != QNetworkInformation::Reachability::Disconnected;
}
