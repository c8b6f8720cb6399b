#include "tests/support/gui_test_main.h"
#include "tests/support/named_control.h"
#include "ui/message_box.h"
#include "ui/model_window.h"
#include "ui/program.h"
#include "windows/fraction_window.h"
#include "windows/scores_window.h"
#include "windows/series_window.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <string_view>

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

// The entries of the open context menu, which is then closed.
QStringList read_and_close_menu() {
    QStringList entries;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return entries;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            entries << shown(action->text());
    menu->close();
    return entries;
}

// The entries of the context menu that a right click on `widget` opens. Some widgets run their
// menu in a loop of its own, read from inside it; others leave it open after the click.
QStringList context_menu_entries(QWidget* widget) {
    QStringList entries;
    QTimer inside_menu_loop;
    inside_menu_loop.setSingleShot(true);
    QObject::connect(&inside_menu_loop, &QTimer::timeout,
                     [&entries] { entries = read_and_close_menu(); });
    inside_menu_loop.start(0);
    const QPoint middle = widget->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, middle, widget->mapToGlobal(middle));
    QApplication::sendEvent(widget, &click);
    inside_menu_loop.stop();
    if (entries.isEmpty())
        entries = read_and_close_menu();
    return entries;
}

QWidget* shown_control(const WindowDef& def, std::string_view name) {
    ModelWindow* window = program::load_window(def);
    window->show();
    return named_control(*window, name);
}

QStringList edit_menu_entries() {
    auto* edit = qobject_cast<QLineEdit*>(shown_control(fraction_window_def(), "母1"));
    if (!edit)
        return {};
    edit->setFocus();
    QTest::keyClicks(edit, "12");
    return context_menu_entries(edit);
}

QStringList result_menu_entries() {
    auto* result = qobject_cast<QLineEdit*>(shown_control(fraction_window_def(), "整数"));
    if (!result)
        return {};
    return context_menu_entries(result);
}

QStringList sheet_menu_entries() {
    auto* sheet = qobject_cast<QPlainTextEdit*>(shown_control(scores_window_def(), "得分情况"));
    if (!sheet)
        return {};
    return context_menu_entries(sheet->viewport());
}

QStringList sheet_scroll_bar_menu_entries() {
    auto* sheet = qobject_cast<QPlainTextEdit*>(shown_control(scores_window_def(), "得分情况"));
    if (!sheet)
        return {};
    return context_menu_entries(sheet->verticalScrollBar());
}

// On a display Qt takes its theme from the desktop, and GNOME's gives the button a mnemonic.
QString message_box_button() {
    const bool gnome = QGuiApplication::platformName() == u"xcb" &&
                       qEnvironmentVariable("XDG_CURRENT_DESKTOP")
                           .split(u':')
                           .contains(QStringLiteral("GNOME"), Qt::CaseInsensitive);
    return gnome ? QStringLiteral("确定(O)") : QStringLiteral("确定");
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
        QTest::newRow("message box")
            << Reader(message_box_buttons) << QStringList{message_box_button()};
        QTest::newRow("edit box menu")
            << Reader(edit_menu_entries)
            << QStringList{"撤消(U)", "重做(R)", "剪切(T)", "复制(C)", "粘贴(P)", "删除", "全选"};
        QTest::newRow("result box menu")
            << Reader(result_menu_entries) << QStringList{"复制(C)", "全选"};
        QTest::newRow("sheet of marks menu")
            << Reader(sheet_menu_entries) << QStringList{"复制(C)", "全选"};
        QTest::newRow("sheet of marks scroll bar menu")
            << Reader(sheet_scroll_bar_menu_entries)
            << QStringList{"滚动至此", "顶端",     "底部",    "向上翻页",
                           "向下翻页", "向上滚动", "向下滚动"};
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
