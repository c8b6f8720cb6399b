#include "ui/seams.h"

#include "ui/qt_text.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

void show_message_box(const std::string& text, Icon icon, const std::string& title) {
    QMessageBox box(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::Information,
                    qs(title), qs(text), QMessageBox::Ok);
    // Texts may quote what a server sent: never let them be read as markup.
    box.setTextFormat(Qt::PlainText);
    // Screen readers announce the box as an alert and read this with its title.
    box.setAccessibleDescription(qs(text));
    box.exec();
}

} // namespace

Seams real_seams() {
    return Seams{
        .message_box = show_message_box,
        .end_process = [](int code) { QCoreApplication::exit(code); },
    };
}
