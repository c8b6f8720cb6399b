#include "app/model_window.h"
#include "app/platform.h"
#include "app/program.h"
#include "app/startup.h"
#include "tests/support/gui_test_main.h"
#include "windows/score_list.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

void click(const char* control) {
    auto* button = qobject_cast<QAbstractButton*>(program::main_window()->control(control));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// Dismisses the next modal message box as the user would.
void dismiss_message_box_soon(bool& dismissed) {
    QTimer::singleShot(0, [&dismissed] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->accept();
            dismissed = true;
        }
    });
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        seams() = real_seams();
        seams().connected = [] { return false; }; // these tests never wait for a network
    }
    void cleanup() { program::reset(); }

    void event_loop_returns_when_the_main_window_is_destroyed() {
        QTimer::singleShot(50, [] { delete program::main_window(); });
        QCOMPARE(run_program(), 0);
        QVERIFY(得分表 == nullptr); // the clean-up released the list
    }

    void exit_button_ends_with_code_0_and_runs_the_cleanup() {
        QTimer::singleShot(50, [] { click("按钮_退出"); });
        QCOMPARE(run_program(), 0);
        QVERIFY(得分表 == nullptr);
        QVERIFY(program::ended());
    }

    void message_box_closed_while_every_window_is_hidden_does_not_end_the_program() {
        bool dismissed = false;
        bool still_running = false;
        QTimer::singleShot(50, [&] {
            program::main_window()->hide();
            dismiss_message_box_soon(dismissed);
            message_box("hello", Icon::Information, "title");
            QTimer::singleShot(100, [&] {
                still_running = true;
                delete program::main_window();
            });
        });
        QCOMPARE(run_program(), 0);
        QVERIFY(dismissed);
        QVERIFY(still_running);
    }

    void a_press_anywhere_drags_the_borderless_window() {
        start_up();
        ModelWindow* main = program::main_window();
        const QPoint before = main->pos();
        const QPoint press(150, 40);
        QTest::mousePress(main, Qt::LeftButton, {}, press);
        QMouseEvent move(QEvent::MouseMove, QPointF(press + QPoint(30, 20)),
                         QPointF(main->mapToGlobal(press + QPoint(30, 20))), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(main, &move);
        QTest::mouseRelease(main, Qt::LeftButton, {}, press + QPoint(30, 20));
        QCOMPARE(main->pos(), before + QPoint(30, 20));
    }

    void navigation_to_an_unknown_window_keeps_the_main_window() {
        start_up();
        QTest::qWait(10);
        // Every button either opens its window and hides the main one, or does nothing.
        for (const char* button :
             {"按钮_分数四则运算", "按钮_平常四则运算", "按钮_乘方", "按钮_开方", "按钮_连加",
              "按钮_比赛得分", "按钮_正余弦", "按钮_正余切", "按钮_反对数", "按钮_圆"}) {
            const auto before = program::live_windows().size();
            click(button);
            const bool opened = program::live_windows().size() == before + 1;
            QCOMPARE(program::main_window()->isVisible(), !opened);
            if (opened) {
                program::live_windows().back()->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QVERIFY(program::main_window()->isVisible());
            }
        }
    }
};

int main(int argc, char* argv[]) {
    return run_gui_test<MainWindowTest>(argc, argv);
}

#include "main_window_test.moc"
