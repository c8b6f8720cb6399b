#include "tests/support/gui_test_main.h"
#include "ui/model_window.h"
#include "ui/qt_text.h"
#include "ui/seams.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <type_traits>

// A window keeps its definition: it cannot be built from a temporary one.
static_assert(std::is_constructible_v<ModelWindow, const WindowDef&>);
static_assert(!std::is_constructible_v<ModelWindow, WindowDef>);
static_assert(!std::is_constructible_v<ModelWindow, const WindowDef>);

namespace {

int clicks_of_compute = 0;
int clicks_of_clear = 0;
int ticks = 0;
int closings = 0;

// clang-format off
constexpr ControlDef CONTROLS[] = {
    {"数1",  Kind::Edit,   "",         10, 5,  80, 20, 0,            "第一个数", {.input = Input::Number}},
    {"数2",  Kind::Edit,   "",         10, 30, 80, 20, 1,            "结果",     {.input = Input::ReadOnly}},
    {"计算", Kind::Button, "计算(&J)", 100, 5, 80, 22, 2,            OWN_TEXT,   {.default_button = true}},
    {"清空", Kind::Button, "清空(&D)", 100, 30, 80, 22, 3,           OWN_TEXT},
    {"时钟", Kind::Timer,  "",         0,  0,  0,  0,  NO_TAB_ORDER, OWN_TEXT,   {.interval = 0}},
};
// clang-format on

constexpr auto NUMBER = control<Kind::Edit>(CONTROLS, "数1");
constexpr auto RESULT = control<Kind::Edit>(CONTROLS, "数2");
constexpr auto COMPUTE = control<Kind::Button>(CONTROLS, "计算");
constexpr auto CLEAR = control<Kind::Button>(CONTROLS, "清空");
constexpr auto CLOCK = control<Kind::Timer>(CONTROLS, "时钟");

// clang-format off
const WindowDef test_window{
    .name = "窗口_测试", .title = "测试", .width = 206, .height = 108, .framed = true,
    .controls = CONTROLS,
    .created = {},
    .clicks = {
        {COMPUTE, [](ModelWindow&) { ++clicks_of_compute; }},
        {CLEAR,   [](ModelWindow&) { ++clicks_of_clear; }},
    },
    .ticks = {
        {CLOCK, [](ModelWindow& w) { if (++ticks == 3) w.set_interval(CLOCK, 0); }},
    },
};
// clang-format on

} // namespace

class ModelWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        clicks_of_compute = clicks_of_clear = ticks = closings = 0;
        window_ = new ModelWindow(test_window);
        connect(window_, &ModelWindow::closed, [] { ++closings; });
        window_->show();
        QApplication::setActiveWindow(window_);
    }
    void cleanup() { delete window_; }

    void client_area_is_outer_size_less_frame() {
        QCOMPARE(window_->size(), QSize(200, 83));
        QCOMPARE(window_->control(COMPUTE)->geometry(), QRect(100, 5, 80, 22));
    }

    // Neither from the definition nor set while the timer runs, where a QTimer would fire on
    // every idle pass.
    void timer_with_interval_zero_never_ticks() {
        QTest::qWait(50);
        QCOMPARE(ticks, 0);
        window_->set_interval(CLOCK, 5);
        window_->set_interval(CLOCK, 0);
        QTest::qWait(50);
        QCOMPARE(ticks, 0);
    }

    void interval_zero_in_own_tick_stops_further_ticks() {
        window_->set_interval(CLOCK, 5);
        QTRY_COMPARE(ticks, 3);
        QTest::qWait(60);
        QCOMPARE(ticks, 3);
    }

    void enter_presses_the_default_button() {
        window_->control(NUMBER)->setFocus();
        QTest::keyClick(window_->control(NUMBER), Qt::Key_Return);
        QCOMPARE(clicks_of_compute, 1);
        QCOMPARE(clicks_of_clear, 0);
    }

    void keypad_enter_presses_the_default_button_too() {
        window_->control(NUMBER)->setFocus();
        QTest::keyClick(window_->control(NUMBER), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(clicks_of_compute, 1);
    }

    void enter_on_a_focused_button_presses_that_button() {
        window_->control(CLEAR)->setFocus();
        QTest::keyClick(window_->control(CLEAR), Qt::Key_Return);
        QCOMPARE(clicks_of_clear, 1);
        QCOMPARE(clicks_of_compute, 0);
    }

    void mnemonic_presses_its_button() {
        window_->control(NUMBER)->setFocus();
        QTest::keyClick(window_->control(NUMBER), Qt::Key_D, Qt::AltModifier);
        QCOMPARE(clicks_of_clear, 1);
        QTest::keyClick(window_->control(NUMBER), Qt::Key_J, Qt::AltModifier);
        QCOMPARE(clicks_of_compute, 1);
    }

    void number_entry_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("content");
        QTest::newRow("digits") << "12.5"
                                << "12.5";
        QTest::newRow("leading minus") << "-3"
                                       << "-3";
        QTest::newRow("minus only first") << "3-4"
                                          << "34";
        QTest::newRow("one point") << "1.2.3"
                                   << "1.23";
        QTest::newRow("letters rejected") << "a1b2"
                                          << "12";
        QTest::newRow("full-width digits") << "１２．５"
                                           << "12.5";
        QTest::newRow("full-width minus") << "－７"
                                          << "-7";
    }
    void number_entry() {
        QFETCH(QString, typed);
        QFETCH(QString, content);
        auto* field = qobject_cast<QLineEdit*>(window_->control(NUMBER));
        field->setFocus();
        for (QChar c : typed) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &press);
        }
        QCOMPARE(field->text(), content);
    }

    void input_method_commit_of_full_width_digits_becomes_ascii() {
        auto* field = qobject_cast<QLineEdit*>(window_->control(NUMBER));
        field->setFocus();
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("－１２．５"));
        QApplication::sendEvent(field, &commit);
        QCOMPARE(window_->text(NUMBER), std::string("-12.5"));
        commit.setCommitString(QStringLiteral("元"));
        QApplication::sendEvent(field, &commit);
        QCOMPARE(window_->text(NUMBER), std::string("-12.5"));
    }

    void read_only_box_takes_no_typing_but_handlers_write_it() {
        auto* field = qobject_cast<QLineEdit*>(window_->control(RESULT));
        QTest::keyClicks(field, "42");
        QCOMPARE(window_->text(RESULT), std::string());
        window_->set_text(RESULT, "无穷大");
        QCOMPARE(window_->text(RESULT), std::string("无穷大"));
    }

    void edit_boxes_have_no_length_limit() {
        const std::string long_text(100000, '7');
        window_->set_text(NUMBER, long_text);
        QCOMPARE(window_->text(NUMBER), long_text);
    }

    void tab_follows_the_tab_order() {
        window_->control(NUMBER)->setFocus();
        QTest::keyClick(window_->control(NUMBER), Qt::Key_Tab);
        QCOMPARE(window_->focusWidget(), window_->control(RESULT));
        QTest::keyClick(window_->focusWidget(), Qt::Key_Tab);
        QCOMPARE(window_->focusWidget(), window_->control(COMPUTE));
    }

    void hiding_raises_no_closing_but_the_user_close_does() {
        window_->hide();
        window_->show();
        QCOMPARE(closings, 0);
        window_->close();
        QCOMPARE(closings, 1);
    }

    void escape_closes_a_framed_window() {
        QTest::keyClick(window_, Qt::Key_Escape);
        QCOMPARE(closings, 1);
        QVERIFY(!window_->isVisible());
    }

    void opacity_uses_the_0_to_255_scale() {
        window_->set_opacity(0);
        QCOMPARE(window_->opacity(), 0);
        window_->set_opacity(128);
        QCOMPARE(window_->opacity(), 128);
        window_->set_opacity(300);
        QCOMPARE(window_->opacity(), 255);
    }

    void message_box_shows_plain_text() {
        QString shown_text;
        Qt::TextFormat shown_format = Qt::RichText;
        QMessageBox::Icon shown_icon = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            shown_text = box->text();
            shown_format = box->textFormat();
            shown_icon = box->icon();
            box->accept();
        });
        real_seams().message_box("<b>2</b>\r\n<a href=x>y</a>", Icon::Warning, "错误");
        QCOMPARE(shown_format, Qt::PlainText);
        QCOMPARE(shown_text, QStringLiteral("<b>2</b>\r\n<a href=x>y</a>"));
        QCOMPARE(shown_icon, QMessageBox::Warning);
    }

  private:
    ModelWindow* window_ = nullptr;
};

int main(int argc, char* argv[]) {
    return run_gui_test<ModelWindowTest>(argc, argv);
}

#include "model_window_test.moc"
