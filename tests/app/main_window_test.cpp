#include "app/startup.h"
#include "app/window_catalogue.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/gui_test_main.h"
#include "tests/support/named_control.h"
#include "tests/support/skin_pixels.h"
#include "ui/message_box.h"
#include "ui/model_window.h"
#include "ui/program.h"
#include "ui/program_context.h"
#include "ui/window_def.h"
#include "windows/calculators.h"
#include "windows/main_window.h"
#include "windows/scores_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <functional>

namespace {

void click(const char* control) {
    auto* button = qobject_cast<QAbstractButton*>(named_control(*main_window(), control));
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

// Runs the action once run_program() has entered its event loop. A plain timer may fire inside the
// main window's creation, which processes events and can outlast it on a loaded machine.
void once_the_event_loop_runs(std::function<void()> action) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, action = std::move(action)] {
        if (QThread::currentThread()->loopLevel() == 0)
            return;
        poll->stop();
        poll->deleteLater();
        action();
    });
    poll->start(50);
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { fixture_.set_up(); }
    void cleanup() { fixture_.tear_down(); }

    void event_loop_returns_when_the_main_window_is_destroyed() {
        once_the_event_loop_runs([] { delete main_window(); });
        QCOMPARE(run_program(), 0);
        QVERIFY(!score_sheet()); // the clean-up released the sheet
    }

    void exit_button_ends_with_code_0_and_runs_the_cleanup() {
        once_the_event_loop_runs([] { click("按钮_退出"); });
        QCOMPARE(run_program(), 0);
        QVERIFY(!score_sheet());
        QVERIFY(program::ended());
    }

    void message_box_closed_while_every_window_is_hidden_does_not_end_the_program() {
        bool dismissed = false;
        bool still_running = false;
        once_the_event_loop_runs([&] {
            main_window()->hide();
            dismiss_message_box_soon(dismissed);
            program_context().seams().message_box = real_seams().message_box;
            message_box("hello", Icon::Information, "title");
            QTimer::singleShot(100, [&] {
                still_running = true;
                delete main_window();
            });
        });
        QCOMPARE(run_program(), 0);
        QVERIFY(dismissed);
        QVERIFY(still_running);
    }

    void the_skin_cuts_rounded_corners() {
        start_up();
        const QRegion shape = main_window()->mask();
        QCOMPARE(shape.boundingRect(), QRect(0, 0, SKIN_WIDTH, SKIN_HEIGHT));
        const std::set<std::pair<int, int>> cut = expected_key_pixels();
        for (int y = 0; y < SKIN_HEIGHT; ++y)
            for (int x = 0; x < SKIN_WIDTH; ++x)
                QVERIFY2(shape.contains(QPoint(x, y)) != cut.contains({x, y}),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }

    void the_full_window_caption_lies_beneath_every_other_control() {
        start_up();
        // Sibling widgets are listed bottom of the stack first.
        QStringList stack;
        for (QObject* child : main_window()->children())
            if (child->isWidgetType())
                stack << child->objectName();
        QCOMPARE(stack.value(0), QStringLiteral("透明标签1"));
        QVERIFY(stack.indexOf(QStringLiteral("透明标签_欢迎")) <
                stack.indexOf(QStringLiteral("按钮_分数四则运算")));
    }

    void windows_open_centred_on_the_screen() {
        start_up();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        ModelWindow* main = main_window();
        QCOMPARE(main->frameGeometry().center(), screen.center());
        // A calculator window is placed by its outer size, frame included.
        ModelWindow* root = load_window_named("窗口_开方");
        QVERIFY(root);
        QCOMPARE(root->pos(),
                 screen.topLeft() + QPoint((screen.width() - 284) / 2, (screen.height() - 81) / 2));
    }

    void a_press_anywhere_drags_the_borderless_window() {
        start_up();
        ModelWindow* main = main_window();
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

    void navigation_opens_a_fresh_window_and_hides_the_main_one_until_it_closes_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        for (const Calculator& calculator : calculators())
            QTest::newRow(calculator.button.name) << QString::fromUtf8(calculator.button.name)
                                                  << QString::fromUtf8(calculator.window().name);
    }
    void navigation_opens_a_fresh_window_and_hides_the_main_one_until_it_closes() {
        QFETCH(QString, button);
        QFETCH(QString, window);
        start_up();
        click(button.toUtf8().constData());
        ModelWindow* opened = program::find_window(window.toStdString());
        QVERIFY(opened);
        QVERIFY(opened->isVisible());
        QVERIFY(!main_window()->isVisible());
        opened->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!program::find_window(window.toStdString()));
        QVERIFY(main_window()->isVisible());
    }

    void tab_reaches_every_button_of_the_main_window() {
        ModelWindow* main = load_window_named("窗口_主");
        QVERIFY(main);
        // The picture buttons are not tab stops: the exit button does what the close picture does.
        QSet<QString> buttons;
        for (QPushButton* button : main->findChildren<QPushButton*>())
            buttons << button->objectName();
        QVERIFY(buttons.contains(QStringLiteral("按钮_退出")));
        QVERIFY(buttons.contains(QStringLiteral("按钮_圆")));

        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QSet<QString> reached;
        for (qsizetype i = 0; i <= buttons.size(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            reached << focus->objectName();
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(reached, buttons);
    }

  private:
    GuiFixture fixture_;
};

int main(int argc, char* argv[]) {
    return run_gui_test<MainWindowTest>(argc, argv);
}

#include "main_window_test.moc"
