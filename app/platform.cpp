#include "app/platform.h"

#include "app/product_config.h"
#include "app/qt_text.h"
#include "notice/connection.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

void show_message_box(const std::string& text, Icon icon, const std::string& title) {
    QMessageBox box(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::Information,
                    qs(title), qs(text), QMessageBox::Ok);
    // Texts may quote what a server sent: never let them be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

Seams real_seams() {
    return Seams{
        .message_box = show_message_box,
        .end_process = [](int code) { QCoreApplication::exit(code); },
        .connected = machine_is_connected,
        .notice_base = std::string("http://") + ZEMBRI_NOTICE_HOST,
    };
}

Seams& seams() {
    static Seams current = real_seams();
    return current;
}

void message_box(std::string_view text, Icon icon, std::string_view title) {
    seams().message_box(std::string(text), icon, std::string(title));
}
