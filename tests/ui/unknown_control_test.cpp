/*
 * Runs a table of wrong requests against a small four-control window and expects each to kill the
 * process with a given message. A row holds a function that builds the window and misuses it, so
 * nothing happens until the death test calls it. Requests reach the window through helpers that
 * vary one thing at a time: the call made, the bindings, or one added row. A last test makes
 * similar calls with right names, so that a window refusing everything would not pass. The entry
 * point sets the death test style before any test runs.
 */
#include "tests/support/row_name.h"
#include "ui/model_window.h"
#include "ui/window_def.h"

#include <QApplication>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// A window asked for a control it does not have, or for one of another kind, or built with two
// controls of one name, ends the program with a message naming the window and the control: in a
// child process per case.

namespace {

// Holds one row of each kind the cases need: an edit box with text, a button, a decorative line
// and a timer. The bindings are left to the caller, because a wrong one must be refused while the
// window is being built.
WindowDef test_window(std::vector<Binding> clicks, std::vector<Binding> ticks) {
    // clang-format off
    return {
        .name = "窗口_测试", .title = "测试", .width = 206, .height = 108, .framed = true,
        .controls = {
            {"数1",     Kind::Edit,      "",     10,  5,  80, 20, NO_TAB_ORDER, "数", {.input = Input::Number}},
            {"计算",    Kind::Button,    "计算", 100, 5,  80, 22, NO_TAB_ORDER, OWN_TEXT},
            {"外形框1", Kind::LineShape, "",     10,  40, 80, 2,  NO_TAB_ORDER, DECORATION},
            {"时钟",    Kind::Timer,     "",     0,   0,  0,  0,  NO_TAB_ORDER, OWN_TEXT},
        },
        .created = {},
        .clicks = std::move(clicks),
        .ticks = std::move(ticks),
    };
    // clang-format on
}

void nothing(ModelWindow&) {}

// Builds the window with these bindings and asks it for what the action asks.
void build_and_ask(std::vector<Binding> clicks, std::vector<Binding> ticks,
                   const std::function<void(ModelWindow&)>& ask) {
    // Declared before the window, so that it is destroyed after it.
    const WindowDef def = test_window(std::move(clicks), std::move(ticks));
    ModelWindow window(def);
    ask(window);
}

// Leaves both binding lists empty, so the window builds without complaint and a death can come
// only from the action.
void ask(const std::function<void(ModelWindow&)>& what) {
    build_and_ask({}, {}, what);
}

// Builds the window with one more row.
void build_with(const ControlDef& row) {
    WindowDef def = test_window({}, {});
    // Goes behind the four standard rows, so a repeated name is met as the second of its pair.
    def.controls.push_back(row);
    ModelWindow window(def);
}

struct Misuse {
    const char* name;
    // Called only inside the death test; running it while the table is set up would end the test
    // program itself.
    std::function<void()> act;
    const char* message; // a regular expression
};

// The messages tell two refusals apart. Asking for the text of the timer gives "no control named",
// as for an unknown name, while the line is known but gives "no control with a text named".
const Misuse MISUSES[] = {
    {"text", [] { ask([](ModelWindow& w) { w.text("数9"); }); },
     "窗口_测试 has no control named 数9"},
    {"text_of_a_timer", [] { ask([](ModelWindow& w) { w.text("时钟"); }); },
     "窗口_测试 has no control named 时钟"},
    {"text_of_a_line", [] { ask([](ModelWindow& w) { w.text("外形框1"); }); },
     "窗口_测试 has no control with a text named 外形框1"},
    {"set_text", [] { ask([](ModelWindow& w) { w.set_text("数9", "1"); }); },
     "窗口_测试 has no control named 数9"},
    {"set_text_of_a_line", [] { ask([](ModelWindow& w) { w.set_text("外形框1", "1"); }); },
     "窗口_测试 has no control with a text named 外形框1"},
    {"append_text", [] { ask([](ModelWindow& w) { w.append_text("数9", "1"); }); },
     "窗口_测试 has no control named 数9"},
    {"set_focus", [] { ask([](ModelWindow& w) { w.set_focus("数9"); }); },
     "窗口_测试 has no control named 数9"},
    {"control", [] { ask([](ModelWindow& w) { w.control("数9"); }); },
     "窗口_测试 has no control named 数9"},
    {"set_interval", [] { ask([](ModelWindow& w) { w.set_interval("时钟9", 5); }); },
     "窗口_测试 has no timer named 时钟9"},
    {"set_interval_of_an_edit_box", [] { ask([](ModelWindow& w) { w.set_interval("数1", 5); }); },
     "窗口_测试 has no timer named 数1"},
    {"set_address", [] { ask([](ModelWindow& w) { w.set_address("数1", "http://x/"); }); },
     "窗口_测试 has no page view named 数1"},
    {"click_binding",
     [] {
         // The action does nothing, so the death has to come from building the window.
         build_and_ask({{"计算9", nothing}}, {}, nothing);
     },
     "窗口_测试 has no button named 计算9"},
    {"click_binding_to_an_edit_box",
     [] {
         build_and_ask({{"数1", nothing}}, {}, nothing);
     },
     "窗口_测试 has no button named 数1"},
    {"tick_binding",
     [] {
         build_and_ask({}, {{"时钟9", nothing}}, nothing);
     },
     "窗口_测试 has no timer named 时钟9"},
    {"tick_binding_to_a_button",
     [] {
         build_and_ask({}, {{"计算", nothing}}, nothing);
     },
     "窗口_测试 has no timer named 计算"},
    {"second_edit_box_of_a_name",
     [] {
         build_with({"数1", Kind::Edit, "", 10, 60, 80, 20, NO_TAB_ORDER, "数"});
     },
     "窗口_测试 has two controls named 数1"},
    {"second_timer_of_a_name",
     [] {
         build_with({"时钟", Kind::Timer, "", 0, 0, 0, 0, NO_TAB_ORDER, OWN_TEXT});
     },
     "窗口_测试 has two controls named 时钟"},
    {"button_named_as_a_timer",
     [] {
         // Names are unique across kinds, not just within one: a button may not share the name of
         // a timer, nor a line that of an edit box.
         build_with({"时钟", Kind::Button, "钟", 10, 60, 80, 22, NO_TAB_ORDER, OWN_TEXT});
     },
     "窗口_测试 has two controls named 时钟"},
    {"line_named_as_an_edit_box",
     [] {
         build_with({"数1", Kind::LineShape, "", 10, 60, 80, 2, NO_TAB_ORDER, DECORATION});
     },
     "窗口_测试 has two controls named 数1"},
};

class UnknownControl : public testing::TestWithParam<Misuse> {};

TEST_P(UnknownControl, EndsTheProgramNamingIt) {
    // Passes only if the child process dies and its error output matches the message.
    EXPECT_DEATH(GetParam().act(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Misuses, UnknownControl, testing::ValuesIn(MISUSES), ROW_NAME);

TEST(KnownControls, AreAnsweredWithoutComplaint) {
    ask([](ModelWindow& w) {
        w.set_text("数1", "12");
        w.append_text("数1", "3");
        EXPECT_EQ(w.text("数1"), "123");
        EXPECT_EQ(w.text("计算"), "计算");
        w.set_focus("数1");
        w.set_interval("时钟", 0);
        // The lookup that may fail answers null instead of ending the program, and a timer counts
        // as not found.
        EXPECT_EQ(w.find_control("数9"), nullptr);
        EXPECT_EQ(w.find_control("时钟"), nullptr);
        EXPECT_EQ(w.find_control("数1"), w.control("数1"));
    });
}

} // namespace

int main(int argc, char* argv[]) {
    // Takes the test flags out of the arguments before they are read below and handed on to Qt.
    testing::InitGoogleTest(&argc, argv);
    // The build lists the tests with no display to show a window on.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // Qt runs threads of its own: each child process starts afresh instead of forking.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Needed before any widget is built. A child process runs this function again from the top, so
    // it gets an application of its own.
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
