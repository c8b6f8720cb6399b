#include "notice/fetch.h"

#include "net/limited_get.h"
#include "ui/qt_text.h"

#include <QEventLoop>

QByteArray fetch_body(std::string_view address) {
    LimitedGet get(QUrl(qs(address)), SMALL_ANSWER_LIMITS);
    QEventLoop loop;
    QObject::connect(&get, &LimitedGet::finished, &loop, &QEventLoop::quit);
    // The time limit ends the wait; user input waits until it is over.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return get.body();
}
