#include "tests/support/gui_test_main.h"
#include "tests/support/named_control.h"
#include "ui/message_box.h"
#include "ui/model_window.h"
#include "ui/program.h"
#include "windows/fraction_window.h"
#include "windows/series_window.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <memory>

namespace {

// What a user reads on screen: the caption without its mnemonic marker and shortcut.
QString shown(const QString& text) {
    return text.section(u'\t', 0, 0).remove(u'&');
}

QStringList message_box_buttons() {
    QStringList captions;
    QTimer::singleShot(0, [&captions] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton* button : box->buttons())
            captions << shown(button->text());
        box->accept();
    });
    message_box("内容", Icon::Information, "标题");
    return captions;
}

QStringList edit_menu_entries() {
    ModelWindow* window = program::load_window(fraction_window_def());
    auto* edit = qobject_cast<QLineEdit*>(named_control(*window, "母1"));
    if (!edit)
        return {};
    edit->setText(QStringLiteral("12"));
    edit->selectAll();
    const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    QStringList entries;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            entries << shown(action->text());
    return entries;
}

// About 2 * 10^9 terms: the dialog stays until cancelled.
QStringList progress_dialog_buttons() {
    ModelWindow* window = program::load_window(series_window_def());
    window->set_text(*named_control(*window, "起始数"), "0.5");
    window->set_text(*named_control(*window, "结束数"), "0.7");
    window->set_text(*named_control(*window, "每次增加数"), "0.0000000001");
    qobject_cast<QAbstractButton*>(named_control(*window, "连加"))->click();
    auto* cancel = window->findChild<QPushButton*>(QStringLiteral("取消计算"));
    if (!cancel)
        return {};
    const QStringList captions{shown(cancel->text())};
    cancel->click();
    // A computation left running fails the case: the dialog did not cancel it.
    if (!QTest::qWaitFor([] { return program::background_work_running() == 0; }, 10'000))
        return {};
    return captions;
}

using Reader = QStringList (*)();

} // namespace

Q_DECLARE_METATYPE(Reader)

class QtTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { program::reset(); }
    void cleanup() { program::reset(); }

    void qt_own_texts_are_chinese_data() {
        QTest::addColumn<Reader>("read");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("message box") << Reader(message_box_buttons) << QStringList{"确定"};
        QTest::newRow("edit box menu")
            << Reader(edit_menu_entries)
            << QStringList{"撤消(U)", "重做(R)", "剪切(T)", "复制(C)", "粘贴(P)", "删除", "全选"};
        QTest::newRow("progress dialog") << Reader(progress_dialog_buttons) << QStringList{"取消"};
    }

    void qt_own_texts_are_chinese() {
        QFETCH(Reader, read);
        QFETCH(QStringList, expected);
        QCOMPARE(read(), expected);
    }
};

int main(int argc, char* argv[]) {
    return run_gui_test<QtTextsTest>(argc, argv);
}

#include "qt_texts_test.moc"
