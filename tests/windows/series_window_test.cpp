#include "app/startup.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/gui_test_main.h"
#include "tests/support/named_control.h"
#include "ui/background_computation.h"
#include "ui/model_window.h"
#include "ui/program.h"
#include "ui/seams.h"
#include "windows/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTest>
#include <string>
#include <vector>

namespace {

// About 2 * 10^9 fractional terms: far longer than any test waits.
constexpr const char* ENDLESS[] = {"0.5", "0.7", "0.0000000001"};
// 71,428,572 fractional terms: long enough for the dialog, short enough to wait for.
constexpr const char* LONG[] = {"1.5", "2.5", "0.000000014"};
constexpr int LONG_WAIT_MS = 120'000;

void click(QWidget* window, const char* control) {
    auto* button =
        qobject_cast<QAbstractButton*>(named_control(*static_cast<ModelWindow*>(window), control));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void fill(ModelWindow* w, const char* const (&fields)[3]) {
    w->set_text(*named_control(*w, "起始数"), fields[0]);
    w->set_text(*named_control(*w, "结束数"), fields[1]);
    w->set_text(*named_control(*w, "每次增加数"), fields[2]);
}

std::string shown(const ModelWindow& w, const char* field) {
    return w.text(*named_control(w, field));
}

QProgressDialog* progress_dialog(QWidget* window) {
    return window->findChild<QProgressDialog*>(QStringLiteral("计算进度"));
}

} // namespace

class SeriesWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        fixture_.set_up();
        progress_shown_.clear();
        fixture_.on_message = [this] {
            progress_shown_.push_back(window_ && progress_dialog(window_) &&
                                      progress_dialog(window_)->isVisible());
        };
        start_up();
        click(main_window(), "按钮_连加");
        window_ = program::find_window("窗口_连加");
        QVERIFY(window_);
        QApplication::setActiveWindow(window_);
    }

    void cleanup() {
        fixture_.tear_down();
        QCOMPARE(program::background_work_running(), 0);
    }

    void short_sum_answers_at_once_without_a_dialog() {
        fill(window_, {"1", "100", "1"});
        click(window_, "连加");
        QCOMPARE(shown(*window_, "连加的结果"), "5050");
        QVERIFY(!progress_dialog(window_));
        QCOMPARE(program::background_work_running(), 0);
    }

    void long_sum_runs_behind_a_modal_progress_dialog_and_writes_its_result() {
        fill(window_, LONG);
        click(window_, "连加");
        QPointer<QProgressDialog> dialog = progress_dialog(window_);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->parentWidget(), window_.data());
        QCOMPARE(dialog->labelText(), QStringLiteral("正在计算…"));
        auto* cancel = dialog->findChild<QAbstractButton*>(QStringLiteral("取消计算"));
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), QStringLiteral("取消"));
        QCOMPARE(shown(*window_, "连加的结果"), "");
        QTRY_COMPARE_WITH_TIMEOUT(shown(*window_, "连加的结果"), "107142858", LONG_WAIT_MS);
        QTRY_VERIFY(!dialog);
        QCOMPARE(program::background_work_running(), 0);
        QVERIFY(fixture_.messages.empty());
    }

    void running_sum_leaving_the_range_part_way_is_refused_after_the_dialog_closes() {
        // 80,000,000 terms; the running sum passes 2^31 - 1 after some 92,000.
        fill(window_, {"0.5", "40000000", "0.5"});
        window_->set_text(*named_control(*window_, "连加的结果"), "7");
        fixture_.expect_messages();
        click(window_, "连加");
        QVERIFY(progress_dialog(window_));
        QTRY_COMPARE_WITH_TIMEOUT(fixture_.messages.size(), std::size_t{1}, LONG_WAIT_MS);
        QCOMPARE(fixture_.messages[0].text, "计算结果超出范围！");
        QCOMPARE(fixture_.messages[0].icon, Icon::Warning);
        QCOMPARE(fixture_.messages[0].title, "错误");
        QVERIFY(!progress_shown_[0]);
        QCOMPARE(shown(*window_, "连加的结果"), "7");
    }

    void cancelling_writes_nothing_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("cancel button") << 0;
        QTest::newRow("Esc in the dialog") << 1;
        QTest::newRow("dialog closed") << 2;
    }

    void cancelling_writes_nothing() {
        QFETCH(int, how);
        fill(window_, {"1", "100", "1"});
        click(window_, "连加");
        fill(window_, ENDLESS);
        click(window_, "连加");
        QPointer<QProgressDialog> dialog = progress_dialog(window_);
        QVERIFY(dialog);
        auto* bar = dialog->findChild<QProgressBar*>(QStringLiteral("进度条"));
        QVERIFY(bar);
        QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 0, LONG_WAIT_MS);

        if (how == 0)
            QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("取消计算")),
                              Qt::LeftButton);
        else if (how == 1)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();

        QVERIFY(!computing_in_background(*window_));
        QCOMPARE(program::background_work_running(), 0);
        QTRY_VERIFY(!dialog);
        QTest::qWait(200); // a result that slipped through would arrive by now
        QCOMPARE(shown(*window_, "连加的结果"), "5050");
        QVERIFY(fixture_.messages.empty());

        // The window takes input again.
        fill(window_, {"1", "10", "1"});
        click(window_, "连加");
        QCOMPARE(shown(*window_, "连加的结果"), "55");
    }

    void window_takes_no_input_while_computing() {
        fill(window_, ENDLESS);
        click(window_, "连加");
        QVERIFY(progress_dialog(window_));
        // Enter presses the default button, the clear button is clicked: neither may start a
        // second computation or touch the fields.
        named_control(*window_, "起始数")->setFocus();
        QTest::keyClick(named_control(*window_, "起始数"), Qt::Key_Return);
        click(window_, "按钮1");
        click(window_, "连加");
        QCOMPARE(program::background_work_running(), 1);
        QCOMPARE(window_->findChildren<QProgressDialog*>().size(), 1);
        QCOMPARE(shown(*window_, "起始数"), "0.5");
        QCOMPARE(shown(*window_, "连加的结果"), "");
        QVERIFY(fixture_.messages.empty());
    }

    void closing_the_window_mid_computation_stops_it_and_brings_the_main_window_back() {
        fill(window_, ENDLESS);
        click(window_, "连加");
        QVERIFY(progress_dialog(window_));
        QTest::qWait(100);
        window_->close();
        QCOMPARE(program::background_work_running(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window_);
        QVERIFY(main_window()->isVisible());
        QTest::qWait(200);
        QVERIFY(fixture_.messages.empty());

        click(main_window(), "按钮_连加");
        ModelWindow* reopened = program::find_window("窗口_连加");
        QVERIFY(reopened);
        QCOMPARE(shown(*reopened, "连加的结果"), "");
    }

    void destroying_the_window_mid_computation_stops_it() {
        fill(window_, ENDLESS);
        click(window_, "连加");
        QVERIFY(progress_dialog(window_));
        QTest::qWait(100);
        delete window_.data();
        QCOMPARE(program::background_work_running(), 0);
        QTest::qWait(200);
        QVERIFY(fixture_.messages.empty());
    }

  private:
    GuiFixture fixture_;
    QPointer<ModelWindow> window_;
    std::vector<bool> progress_shown_; // whether a progress dialog was on screen as each box opened
};

int main(int argc, char* argv[]) {
    return run_gui_test<SeriesWindowTest>(argc, argv);
}

#include "series_window_test.moc"
