#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Static window definitions: every window is a table of controls, known at compile time, plus
// its event bindings.

class ModelWindow;
using Handler = std::function<void(ModelWindow&)>;

enum class Kind {
    Button,
    Edit,
    Combo,
    Label,
    TransparentLabel,
    LineShape,
    PictureButton,
    Timer,
    Html
};

enum class Input { None, ReadOnly, Number };

enum class Align { Left, Centre, Right };

struct Rgb {
    int r, g, b;
};

inline constexpr Rgb BLUE{0, 0, 255};
inline constexpr Rgb BLACK{0, 0, 0};

struct FontSpec {
    const char* face = nullptr; // nullptr: the window's default font
    int pixel_height = 0;
};

inline constexpr FontSpec SONG_12{"宋体", 12};
inline constexpr FontSpec SONG_35{"宋体", 35};

// A picture button's pictures as drawn for 100 %, and the other display scales (percent) they
// are drawn for with where each lies.
struct PictureSet {
    const char* normal = nullptr;
    const char* hot = nullptr;
    const char* pressed = nullptr;
    std::span<const int> scales = {};
    std::string (*scaled_path)(std::string_view path, int percent) = nullptr;
};

// Settings of a control beyond its geometry; rows use designated initialisers in this order.
struct Settings {
    Input input = Input::None;
    Align align = Align::Centre;
    Rgb text_colour = BLUE;
    FontSpec font = {};
    bool default_button = false;
    bool multi_line = false;
    std::optional<bool> tab_stop = {}; // unset: the kind's default
    std::span<const char* const> items = {};
    int chosen = -1;  // combo item chosen when the window opens
    int interval = 0; // timer, milliseconds; 0 is stopped
    PictureSet pictures = {};
    bool disabled = false;
    bool hidden = false;
    bool vertical_gradient = false; // label drawn as white-grey-white divider
    bool word_wrap = false;
};

inline constexpr int NO_TAB_ORDER = -1;

// What assistive technology announces for a control: its own name for what it is for, the text
// it shows, or nothing at all for pure decoration.
inline constexpr const char* OWN_TEXT = "";
inline constexpr const char* DECORATION = nullptr;

// The fields stand in the order a table row reads, not the order that packs tightest.
struct ControlDef { // NOLINT(clang-analyzer-optin.performance.Padding)
    const char* name;
    Kind kind;
    const char* text;
    int left, top, width, height;
    int tab_order;
    const char* spoken;
    Settings settings = {};
};

template <Kind K> class Control;
template <Kind K>
consteval Control<K> control(std::span<const ControlDef> table, std::string_view name);

// A control of a window's table as its handlers name it. Made only by looking its name up in the
// table at compile time, so a name the table lacks, or holds for another kind, does not compile.
template <Kind K> class Control {
  public:
    constexpr const char* name() const { return name_; }

  private:
    constexpr explicit Control(const char* name) : name_(name) {}
    friend consteval Control control<K>(std::span<const ControlDef> table, std::string_view name);

    const char* name_;
};

// Never defined: a lookup that reaches one is no constant expression, and the compiler's error
// names the reason.
[[noreturn]] void the_table_has_no_control_of_this_name();
[[noreturn]] void the_table_holds_this_name_for_another_kind();

template <Kind K>
consteval Control<K> control(std::span<const ControlDef> table, std::string_view name) {
    for (const ControlDef& row : table) {
        if (row.name != name)
            continue;
        if (row.kind != K)
            the_table_holds_this_name_for_another_kind();
        return Control<K>(row.name);
    }
    the_table_has_no_control_of_this_name();
}

// A control of any of these kinds: what an operation or a binding takes, so that a control of
// another kind does not compile.
template <Kind... Kinds> class OneOf {
  public:
    template <Kind K>
    requires((K == Kinds) || ...) constexpr OneOf(Control<K> control) : name_(control.name()) {}
    constexpr const char* name() const { return name_; }

  private:
    const char* name_;
};

template <Kind... Kinds> struct Binding {
    OneOf<Kinds...> control;
    Handler handler;
};
using Click = Binding<Kind::Button, Kind::PictureButton>;
using Tick = Binding<Kind::Timer>;

struct WindowDef {
    const char* name;
    const char* title;
    int width, height; // outer size, frame and title bar included
    bool framed;
    std::span<const ControlDef> controls;
    Handler created = {};
    std::vector<Click> clicks = {};
    std::vector<Tick> ticks = {};
};

// Layouts are drawn for a 3-pixel frame and a 19-pixel title bar.
inline constexpr int FRAME_EXTRA_WIDTH = 6;
inline constexpr int FRAME_EXTRA_HEIGHT = 25;
