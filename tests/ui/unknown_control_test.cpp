#include "tests/support/row_name.h"
#include "ui/model_window.h"
#include "ui/window_def.h"

#include <QApplication>
#include <functional>
#include <gtest/gtest.h>
#include <type_traits>
#include <vector>

// A handler names a control by a handle from its window's table: a name the table lacks, or a
// control of a kind the operation does not take, does not compile. What is left for run time, a
// handle of another window's table, a label drawn as a divider asked for a text, or a window
// built with two controls of one name, ends the program with a message naming the window and the
// control: in a child process per case.

namespace {

// clang-format off
constexpr ControlDef CONTROLS[] = {
    {"数1",     Kind::Edit,      "",     10,  5,  80, 20,  NO_TAB_ORDER, "数", {.input = Input::Number}},
    {"计算",    Kind::Button,    "计算", 100, 5,  80, 22,  NO_TAB_ORDER, OWN_TEXT},
    {"外形框1", Kind::LineShape, "",     10,  40, 80, 2,   NO_TAB_ORDER, DECORATION},
    {"标签1",   Kind::Label,     "",     190, 5,  1,  100, NO_TAB_ORDER, DECORATION, {.vertical_gradient = true}},
    {"时钟",    Kind::Timer,     "",     0,   0,  0,  0,   NO_TAB_ORDER, OWN_TEXT},
};
// Another window's controls, none of them in the table above.
constexpr ControlDef OTHER_CONTROLS[] = {
    {"数9",           Kind::Edit,   "",     10,  5,  80,  20,  NO_TAB_ORDER, "数"},
    {"计算9",         Kind::Button, "计算", 100, 5,  80,  22,  NO_TAB_ORDER, OWN_TEXT},
    {"时钟9",         Kind::Timer,  "",     0,   0,  0,   0,   NO_TAB_ORDER, OWN_TEXT},
    {"超文本浏览框1", Kind::Html,   "",     80,  84, 100, 100, NO_TAB_ORDER, DECORATION},
};
// clang-format on

constexpr auto NUMBER = control<Kind::Edit>(CONTROLS, "数1");
constexpr auto COMPUTE = control<Kind::Button>(CONTROLS, "计算");
constexpr auto DIVIDER = control<Kind::Label>(CONTROLS, "标签1");
constexpr auto CLOCK = control<Kind::Timer>(CONTROLS, "时钟");
constexpr auto OTHER_NUMBER = control<Kind::Edit>(OTHER_CONTROLS, "数9");
constexpr auto OTHER_BUTTON = control<Kind::Button>(OTHER_CONTROLS, "计算9");
constexpr auto OTHER_CLOCK = control<Kind::Timer>(OTHER_CONTROLS, "时钟9");
constexpr auto OTHER_VIEW = control<Kind::Html>(OTHER_CONTROLS, "超文本浏览框1");

// --- what does not compile -------------------------------------------------------------------

struct KnownName {
    static constexpr const char* text = "数1";
};
struct UnknownName {
    static constexpr const char* text = "数9";
};

// Whether a handle of kind K to the control of that name can be made from the table.
template <Kind K, class Name>
concept made_from_the_table = requires {
    typename std::bool_constant<(control<K>(CONTROLS, Name::text), true)>;
};

static_assert(made_from_the_table<Kind::Edit, KnownName>);
static_assert(!made_from_the_table<Kind::Edit, UnknownName>);
static_assert(!made_from_the_table<Kind::Button, KnownName>);
// A handle comes from a table only.
static_assert(!std::is_constructible_v<Control<Kind::Edit>, const char*>);

// What each operation and binding takes a control of kind K for.
struct Takes {
    bool control, text, set_text, append_text, set_focus, set_interval, set_address, click, tick;
    bool operator==(const Takes&) const = default;
};

template <Kind K>
constexpr Takes TAKES{.control = requires(const ModelWindow& w, Control<K> c){w.control(c);
} // namespace
, .text = requires(const ModelWindow& w, Control<K> c) {
    w.text(c);
}
, .set_text = requires(ModelWindow & w, Control<K> c) {
    w.set_text(c, "");
}
, .append_text = requires(ModelWindow & w, Control<K> c) {
    w.append_text(c, "");
}
, .set_focus = requires(ModelWindow & w, Control<K> c) {
    w.set_focus(c);
}
, .set_interval = requires(ModelWindow & w, Control<K> c) {
    w.set_interval(c, 0);
}
, .set_address = requires(ModelWindow & w, Control<K> c) {
    w.set_address(c, "");
}
, .click = requires(Control<K> c) {
    Click{c, {}};
}
, .tick = requires(Control<K> c) {
    Tick{c, {}};
}
,
}
;

// clang-format off
//                                                   control text   set_text append focus  interval address click  tick
static_assert(TAKES<Kind::Button>           == Takes{true,   true,  true,    false, true,  false,   false,  true,  false});
static_assert(TAKES<Kind::Edit>             == Takes{true,   true,  true,    true,  true,  false,   false,  false, false});
static_assert(TAKES<Kind::Combo>            == Takes{true,   true,  false,   false, true,  false,   false,  false, false});
static_assert(TAKES<Kind::Label>            == Takes{true,   true,  true,    false, false, false,   false,  false, false});
static_assert(TAKES<Kind::TransparentLabel> == Takes{true,   true,  true,    false, false, false,   false,  false, false});
static_assert(TAKES<Kind::LineShape>        == Takes{true,   false, false,   false, false, false,   false,  false, false});
static_assert(TAKES<Kind::PictureButton>    == Takes{true,   true,  true,    false, false, false,   false,  true,  false});
static_assert(TAKES<Kind::Timer>            == Takes{false,  false, false,   false, false, true,    false,  false, true});
static_assert(TAKES<Kind::Html>             == Takes{true,   false, false,   false, false, false,   true,   false, false});
// clang-format on

// --- what ends the program -------------------------------------------------------------------

WindowDef test_window(std::span<const ControlDef> controls, std::vector<Click> clicks,
                      std::vector<Tick> ticks) {
    // clang-format off
    return {
        .name = "窗口_测试", .title = "测试", .width = 206, .height = 108, .framed = true,
        .controls = controls,
        .created = {},
        .clicks = std::move(clicks),
        .ticks = std::move(ticks),
    };
    // clang-format on
}

void nothing(ModelWindow&) {}

// Builds the window with these bindings and asks it for what the action asks.
void build_and_ask(std::vector<Click> clicks, std::vector<Tick> ticks,
                   const std::function<void(ModelWindow&)>& ask) {
    const WindowDef def = test_window(CONTROLS, std::move(clicks), std::move(ticks));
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
    std::vector<ControlDef> controls(std::begin(CONTROLS), std::end(CONTROLS));
    controls.push_back(row);
    const WindowDef def = test_window(controls, {}, {});
    ModelWindow window(def);
}

struct Misuse {
    const char* name;
    // Called only inside the death test; running it while the table is set up would end the test
    // program itself.
    std::function<void()> act;
    const char* message; // a regular expression
};

const Misuse MISUSES[] = {
    {"text", [] { ask([](ModelWindow& w) { w.text(OTHER_NUMBER); }); },
     "窗口_测试 has no control named 数9"},
    {"text_of_a_divider", [] { ask([](ModelWindow& w) { w.text(DIVIDER); }); },
     "窗口_测试 has no control with a text named 标签1"},
    {"set_text", [] { ask([](ModelWindow& w) { w.set_text(OTHER_NUMBER, "1"); }); },
     "窗口_测试 has no control named 数9"},
    {"set_text_of_a_divider", [] { ask([](ModelWindow& w) { w.set_text(DIVIDER, "1"); }); },
     "窗口_测试 has no control with a text named 标签1"},
    {"append_text", [] { ask([](ModelWindow& w) { w.append_text(OTHER_NUMBER, "1"); }); },
     "窗口_测试 has no control named 数9"},
    {"set_focus", [] { ask([](ModelWindow& w) { w.set_focus(OTHER_NUMBER); }); },
     "窗口_测试 has no control named 数9"},
    {"control", [] { ask([](ModelWindow& w) { w.control(OTHER_NUMBER); }); },
     "窗口_测试 has no control named 数9"},
    {"set_interval", [] { ask([](ModelWindow& w) { w.set_interval(OTHER_CLOCK, 5); }); },
     "窗口_测试 has no timer named 时钟9"},
    {"set_address", [] { ask([](ModelWindow& w) { w.set_address(OTHER_VIEW, "http://x/"); }); },
     "窗口_测试 has no page view named 超文本浏览框1"},
    {"click_binding",
     [] {
         build_and_ask({{OTHER_BUTTON, nothing}}, {}, nothing);
     },
     "窗口_测试 has no button named 计算9"},
    {"tick_binding",
     [] {
         build_and_ask({}, {{OTHER_CLOCK, nothing}}, nothing);
     },
     "窗口_测试 has no timer named 时钟9"},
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
        w.set_text(NUMBER, "12");
        w.append_text(NUMBER, "3");
        EXPECT_EQ(w.text(NUMBER), "123");
        EXPECT_EQ(w.text(COMPUTE), "计算");
        w.set_focus(NUMBER);
        w.set_interval(CLOCK, 0);
        EXPECT_EQ(w.find_control("数9"), nullptr);
        EXPECT_EQ(w.find_control("时钟"), nullptr);
        EXPECT_EQ(w.find_control("数1"), w.control(NUMBER));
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
