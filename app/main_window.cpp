#include "app/main_window.h"

#include "app/model_window.h"
#include "app/platform.h"
#include "app/product_config.h"
#include "app/program.h"
#include "app/visual_style.h"
#include "notice/second_check.h"
#include "resources/resource_paths.h"

#include <QPixmap>
#include <QPointer>

namespace {

constexpr int FADE_STEPS = 255;
constexpr int SECOND_CHECK_DELAY_MS = 1000;
constexpr QColor SHAPE_KEY{0, 255, 0};

void on_created(ModelWindow& w) {
    apply_visual_style();
    w.set_title(PRODUCT_TITLE);
    w.set_text("透明标签_标题", PRODUCT_TITLE);
    w.set_text("透明标签_欢迎", WELCOME_TEXT);
    const QPixmap skin(SKIN_PICTURE);
    w.set_background(skin);
    w.set_shape(skin, SHAPE_KEY);
    w.set_opacity(0);
    w.show();
    program::process_pending_events();
}

void on_fade_tick(ModelWindow& w) {
    w.set_interval("时钟1", 0);
    const QPointer<ModelWindow> alive(&w);
    for (int opacity = 1; opacity <= FADE_STEPS; ++opacity) {
        w.set_opacity(opacity);
        program::process_pending_events();
        // An exit clicked between two steps ends the fade with the window.
        if (!alive || program::ended())
            return;
    }
    w.set_interval("时钟2", SECOND_CHECK_DELAY_MS);
}

void on_exit(ModelWindow&) {
    program::end_program(0);
}

void on_about(ModelWindow&) {
    message_box(about_text(), Icon::Information, "关于程序");
}

Handler open_window(const char* name) {
    return [name](ModelWindow& main) {
        if (program::load_window(name))
            main.hide();
    };
}

const PictureSet MINIMISE_PICTURES{MINIMISE_NORMAL, MINIMISE_HOT, MINIMISE_PRESSED};
const PictureSet EXIT_PICTURES{CLOSE_NORMAL, CLOSE_HOT, CLOSE_PRESSED};

// clang-format off
const WindowDef definition{
    .name = "窗口_主", .title = "", .width = 292, .height = 268, .framed = false,
    .controls = {
        // name                kind                    text              left top  w    h    tab
        {"透明标签1",          Kind::TransparentLabel, "",               0,   24,  296, 248, NO_TAB_ORDER},
        {"透明标签_标题",      Kind::TransparentLabel, "",               27,  8,   140, 12,  NO_TAB_ORDER, {.align = Align::Left, .disabled = true}},
        {"图形按钮_最小化",    Kind::PictureButton,    "",               226, 7,   28,  15,  NO_TAB_ORDER, {.pictures = MINIMISE_PICTURES}},
        {"图形按钮_退出",      Kind::PictureButton,    "",               255, 7,   28,  15,  NO_TAB_ORDER, {.pictures = EXIT_PICTURES}},
        {"透明标签_欢迎",      Kind::TransparentLabel, "欢　迎",         10,  33,  272, 12,  NO_TAB_ORDER},
        {"按钮_分数四则运算",  Kind::Button,           "分数四则运算",   24,  56,  92,  25,  NO_TAB_ORDER},
        {"按钮_平常四则运算",  Kind::Button,           "平常四则运算",   175, 56,  92,  25,  NO_TAB_ORDER},
        {"按钮_乘方",          Kind::Button,           "乘  方",         24,  90,  92,  25,  NO_TAB_ORDER},
        {"按钮_开方",          Kind::Button,           "开  方",         175, 90,  92,  25,  NO_TAB_ORDER},
        {"按钮_连加",          Kind::Button,           "连  加",         24,  124, 92,  25,  NO_TAB_ORDER},
        {"按钮_比赛得分",      Kind::Button,           "比赛得分",       175, 124, 92,  25,  NO_TAB_ORDER},
        {"按钮_正余弦",        Kind::Button,           "正/余弦",        24,  158, 92,  25,  NO_TAB_ORDER},
        {"按钮_正余切",        Kind::Button,           "正/余切",        175, 158, 92,  25,  NO_TAB_ORDER},
        {"按钮_反对数",        Kind::Button,           "反/对数",        24,  192, 92,  25,  NO_TAB_ORDER},
        {"按钮_圆",            Kind::Button,           "圆",             175, 192, 92,  25,  NO_TAB_ORDER},
        {"按钮_关于",          Kind::Button,           "关　于",         24,  229, 92,  25,  NO_TAB_ORDER},
        {"按钮_退出",          Kind::Button,           "退　出",         175, 229, 92,  25,  NO_TAB_ORDER},
        {"标签1",              Kind::Label,            "",               145, 56,  1,   192, NO_TAB_ORDER, {.vertical_gradient = true}},
        {"时钟1",              Kind::Timer,            "",               0,   0,   0,   0,   NO_TAB_ORDER, {.interval = 500}},
        {"时钟2",              Kind::Timer,            "",               0,   0,   0,   0,   NO_TAB_ORDER, {.interval = 0}},
        {"超文本浏览框1",      Kind::Html,             "",               80,  84,  100, 100, NO_TAB_ORDER, {.hidden = true}},
    },
    .created = on_created,
    .closing = {},
    .clicks = {
        {"图形按钮_最小化",   [](ModelWindow& w) { w.minimise(); }},
        {"图形按钮_退出",     on_exit},
        {"按钮_退出",         on_exit},
        {"按钮_关于",         on_about},
        {"按钮_分数四则运算", open_window("窗口_分数四则运算")},
        {"按钮_平常四则运算", open_window("窗口_平常四则运算")},
        {"按钮_乘方",         open_window("窗口_乘方")},
        {"按钮_开方",         open_window("窗口_开方")},
        {"按钮_连加",         open_window("窗口_连加")},
        {"按钮_比赛得分",     open_window("窗口_比赛得分")},
        {"按钮_正余弦",       open_window("窗口_正余弦")},
        {"按钮_正余切",       open_window("窗口_正余切")},
        {"按钮_反对数",       open_window("窗口_反对数")},
        {"按钮_圆",           open_window("窗口_圆")},
    },
    .ticks = {
        {"时钟1", on_fade_tick},
        {"时钟2", on_second_check_tick},
    },
};
// clang-format on

} // namespace

const WindowDef& main_window_def() {
    return definition;
}

std::string about_text() {
    return std::string("开　发：Zembri工作室\r\n") + "QQ　号：" + ZEMBRI_MAKER_QQ + "\r\n" +
           "邮　箱：" + ZEMBRI_MAKER_EMAIL + "\r\n" + "本版本于2007年05月17日发布\r\n" + "\r\n" +
           "如您有任何意见或建议，请联系我们。";
}
