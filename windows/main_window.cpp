#include "windows/main_window.h"

#include "notice/program_notice_host.h"
#include "notice/update_check.h"
#include "resources/product_config.h"
#include "resources/resource_paths.h"
#include "resources/skin_layout.h"
#include "ui/message_box.h"
#include "ui/model_window.h"
#include "ui/program.h"
#include "ui/scaled_picture.h"
#include "windows/calculator_buttons.h"
#include "windows/calculators.h"
#include "windows/window_drag.h"

#include <QPointer>
#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr int FADE_STEPS = 255;
constexpr int SECOND_CHECK_DELAY_MS = 1000;
constexpr QColor SHAPE_KEY{KEY_COLOUR.red, KEY_COLOUR.green, KEY_COLOUR.blue};

constexpr PictureSet MINIMISE_PICTURES{MINIMISE_NORMAL, MINIMISE_HOT, MINIMISE_PRESSED,
                                       PICTURE_SCALES, scaled_path};
constexpr PictureSet EXIT_PICTURES{CLOSE_NORMAL, CLOSE_HOT, CLOSE_PRESSED, PICTURE_SCALES,
                                   scaled_path};

// The rows above the calculators' buttons, and those below them.
// clang-format off
constexpr ControlDef TOP_CONTROLS[] = {
    // name             kind                    text      left                top             w                 h                  tab           spoken
    {"透明标签1",       Kind::TransparentLabel, "",       0,                  24,             296,              248,               NO_TAB_ORDER, DECORATION},
    {"透明标签_标题",   Kind::TransparentLabel, "",       TITLE_TEXT_LEFT,    TITLE_TEXT_TOP, TITLE_TEXT_WIDTH, TITLE_TEXT_HEIGHT, NO_TAB_ORDER, OWN_TEXT, {.align = Align::Left, .disabled = true}},
    {"图形按钮_最小化", Kind::PictureButton,    "",       MINIMISE_TILE_LEFT, TILES_TOP,      TILE_WIDTH,       TILE_HEIGHT,       NO_TAB_ORDER, "最小化", {.pictures = MINIMISE_PICTURES}},
    {"图形按钮_退出",   Kind::PictureButton,    "",       CLOSE_TILE_LEFT,    TILES_TOP,      TILE_WIDTH,       TILE_HEIGHT,       NO_TAB_ORDER, "退出",   {.pictures = EXIT_PICTURES}},
    {"透明标签_欢迎",   Kind::TransparentLabel, "欢　迎", 10,                 33,             272,              12,                NO_TAB_ORDER, OWN_TEXT},
};
constexpr ControlDef BOTTOM_CONTROLS[] = {
    // name           kind          text      left top  w                  h                   tab           spoken
    {"按钮_关于",     Kind::Button, "关　于", 24,  229, MAIN_BUTTON_WIDTH, MAIN_BUTTON_HEIGHT, NO_TAB_ORDER, OWN_TEXT},
    {"按钮_退出",     Kind::Button, "退　出", 175, 229, MAIN_BUTTON_WIDTH, MAIN_BUTTON_HEIGHT, NO_TAB_ORDER, OWN_TEXT},
    {"标签1",         Kind::Label,  "",       145, 56,  1,                 192,                NO_TAB_ORDER, DECORATION, {.vertical_gradient = true}},
    {"时钟1",         Kind::Timer,  "",       0,   0,   0,                 0,                  NO_TAB_ORDER, OWN_TEXT,   {.interval = 500}},
    {"时钟2",         Kind::Timer,  "",       0,   0,   0,                 0,                  NO_TAB_ORDER, OWN_TEXT,   {.interval = 0}},
    {"超文本浏览框1", Kind::Html,   "",       80,  84,  100,               100,                NO_TAB_ORDER, DECORATION, {.hidden = true}},
};
// clang-format on

// The calculators' buttons come between the welcome text and the about button, as they are read.
constexpr auto CONTROLS = [] {
    std::array<ControlDef,
               std::size(TOP_CONTROLS) + std::size(CALCULATOR_BUTTONS) + std::size(BOTTOM_CONTROLS)>
        rows{};
    auto row = std::copy(std::begin(TOP_CONTROLS), std::end(TOP_CONTROLS), rows.begin());
    // clang-format off
    for (const CalculatorButton& b : CALCULATOR_BUTTONS)
        *row++ = {b.name, Kind::Button, b.caption, b.left, b.top, MAIN_BUTTON_WIDTH, MAIN_BUTTON_HEIGHT, NO_TAB_ORDER, OWN_TEXT};
    // clang-format on
    std::copy(std::begin(BOTTOM_CONTROLS), std::end(BOTTOM_CONTROLS), row);
    return rows;
}();

// The controls the handlers use.
constexpr auto TITLE_LABEL = control<Kind::TransparentLabel>(CONTROLS, "透明标签_标题");
constexpr auto WELCOME_LABEL = control<Kind::TransparentLabel>(CONTROLS, "透明标签_欢迎");
constexpr auto MINIMISE_PICTURE_BUTTON = control<Kind::PictureButton>(CONTROLS, "图形按钮_最小化");
constexpr auto EXIT_PICTURE_BUTTON = control<Kind::PictureButton>(CONTROLS, "图形按钮_退出");
constexpr auto ABOUT_BUTTON = control<Kind::Button>(CONTROLS, "按钮_关于");
constexpr auto EXIT_BUTTON = control<Kind::Button>(CONTROLS, "按钮_退出");
constexpr auto FADE_TIMER = control<Kind::Timer>(CONTROLS, "时钟1");
constexpr auto SECOND_CHECK_TIMER = control<Kind::Timer>(CONTROLS, "时钟2");
constexpr auto PAGE_VIEW = control<Kind::Html>(CONTROLS, "超文本浏览框1");

// The calculators' buttons, in the order calculators() lists them.
template <std::size_t... I>
consteval std::array<Control<Kind::Button>, sizeof...(I)>
calculator_buttons(std::index_sequence<I...>) {
    return {control<Kind::Button>(CONTROLS, CALCULATOR_BUTTONS[I].name)...};
}
constexpr auto CALCULATOR_BUTTON_CONTROLS =
    calculator_buttons(std::make_index_sequence<std::size(CALCULATOR_BUTTONS)>());

constexpr const char* WELCOME_TEXT = "欢迎使用 " ZEMBRI_PRODUCT_NAME "，请选择要进行的运算";

void on_created(ModelWindow& w) {
    w.set_title(ZEMBRI_PRODUCT_TITLE);
    w.set_text(TITLE_LABEL, ZEMBRI_PRODUCT_TITLE);
    w.set_text(WELCOME_LABEL, WELCOME_TEXT);
    const ScaledPicture skin =
        scaled_picture(SKIN_PICTURE, PICTURE_SCALES, scaled_path, SHAPE_KEY.rgb());
    w.set_background(skin);
    w.set_shape(skin, SHAPE_KEY);
    w.set_opacity(0);
    new WindowDrag(w); // owned by the window
    w.show();
    program::process_pending_events();
}

void on_fade_tick(ModelWindow& w) {
    w.set_interval(FADE_TIMER, 0);
    const QPointer<ModelWindow> alive(&w);
    for (int opacity = 1; opacity <= FADE_STEPS; ++opacity) {
        w.set_opacity(opacity);
        program::process_pending_events();
        // An exit clicked between two steps ends the fade with the window.
        if (!alive || program::ended())
            return;
    }
    w.set_interval(SECOND_CHECK_TIMER, SECOND_CHECK_DELAY_MS);
}

// Once per run: the second version check, then the visit of the product page in the hidden view.
void on_second_check_tick(ModelWindow& w) {
    w.set_interval(SECOND_CHECK_TIMER, 0);
    const QPointer<ModelWindow> alive(&w);
    ProgramNoticeHost notice;
    check_for_update(notice, SECOND_NOTICE_PATH, BUILT_IN_VERSION);
    // The message box lets other events run; the program may have ended meanwhile.
    if (!alive)
        return;
    w.set_address(PAGE_VIEW, "");
    w.set_address(PAGE_VIEW, notice.address(PRODUCT_PAGE_PATH));
}

void exit_program(ModelWindow&) {
    program::end_program(0);
}

void on_about(ModelWindow&) {
    message_box(ZEMBRI_ABOUT_TEXT, Icon::Information, "关于程序");
}

// A calculator takes the main window's place until the user closes it.
Handler open_window(const WindowDef& (*definition)()) {
    return [definition](ModelWindow& main) {
        ModelWindow* opened = program::load_window(definition());
        main.hide();
        if (opened)
            QObject::connect(opened, &ModelWindow::closed, &main, &QWidget::show);
    };
}

std::vector<Click> clicks() {
    std::vector<Click> bindings{
        {MINIMISE_PICTURE_BUTTON, [](ModelWindow& w) { w.minimise(); }},
        {EXIT_PICTURE_BUTTON, exit_program},
        {EXIT_BUTTON, exit_program},
        {ABOUT_BUTTON, on_about},
    };
    for (std::size_t i = 0; i < calculators().size(); ++i)
        bindings.push_back(
            {CALCULATOR_BUTTON_CONTROLS.at(i), open_window(calculators()[i].window)});
    return bindings;
}

} // namespace

const WindowDef& main_window_def() {
    // clang-format off
    static const WindowDef definition{
        .name = MAIN_WINDOW_NAME.data(), .title = "", .width = SKIN_WIDTH, .height = SKIN_HEIGHT, .framed = false,
        .controls = CONTROLS,
        .created = on_created,
        .clicks = clicks(),
        .ticks = {
            {FADE_TIMER, on_fade_tick},
            {SECOND_CHECK_TIMER, on_second_check_tick},
        },
    };
    // clang-format on
    return definition;
}

ModelWindow* main_window() {
    return program::find_window(MAIN_WINDOW_NAME);
}
