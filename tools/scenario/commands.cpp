#include "tools/scenario/commands.h"

#include "app/startup.h"
#include "app/window_catalogue.h"
#include "tools/scenario/gbk_bytes.h"
#include "tools/scenario/notice_server.h"
#include "ui/model_window.h"
#include "ui/program.h"
#include "ui/qt_text.h"
#include "windows/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <charconv>
#include <functional>
#include <map>

namespace {

using Words = std::vector<std::string>;

[[noreturn]] void fail(const std::string& message) {
    throw ScenarioFailure(message);
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else
            out += c;
    }
    return out + "\"";
}

int to_int(const std::string& word) {
    int value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        fail("not a whole number: " + quoted(word));
    return value;
}

bool yes_no(const std::string& word) {
    if (word == "yes")
        return true;
    if (word == "no")
        return false;
    fail("expected yes or no, found " + quoted(word));
}

constexpr int BACKGROUND_WORK_POLL_MS = 5;
constexpr int BACKGROUND_WORK_DEADLINE_MS = 120'000;

// Runs what the last action set off, waits for the computations it started in the background,
// and destroys what it closed.
void settle() {
    QCoreApplication::processEvents();
    const QDeadlineTimer deadline(BACKGROUND_WORK_DEADLINE_MS);
    while (program::background_work_running() > 0) {
        if (deadline.hasExpired())
            fail("a background computation still runs after " +
                 std::to_string(BACKGROUND_WORK_DEADLINE_MS / 1000) + " s");
        QTest::qWait(BACKGROUND_WORK_POLL_MS);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

ModelWindow* window_named(const std::string& name) {
    if (!find_window_def(name))
        fail("unknown window " + name);
    return program::find_window(name);
}

ModelWindow* open_window_named(const std::string& name) {
    ModelWindow* window = window_named(name);
    if (!window)
        fail("window " + name + " is not open");
    return window;
}

// The calculator window that is open, or the main window when none is.
ModelWindow* current_window() {
    ModelWindow* current = nullptr;
    for (ModelWindow* window : program::live_windows())
        if (window->name() != MAIN_WINDOW_NAME || !current)
            current = window;
    if (!current)
        fail("no window is open");
    return current;
}

struct NamedControl {
    ModelWindow* window;
    QWidget* widget;
    std::string name;
};

NamedControl find_control(const std::string& reference) {
    const auto slash = reference.find('/');
    ModelWindow* window = slash == std::string::npos
                              ? current_window()
                              : open_window_named(reference.substr(0, slash));
    const std::string name = slash == std::string::npos ? reference : reference.substr(slash + 1);
    QWidget* widget = window->find_control(name);
    if (!widget)
        fail("unknown control " + name + " in " + std::string(window->name()));
    return {window, widget, name};
}

template <class Widget> Widget* control_of_kind(const NamedControl& c, const char* kind) {
    auto* widget = qobject_cast<Widget*>(c.widget);
    if (!widget)
        fail(c.name + " is not " + kind);
    return widget;
}

void require_usable(const NamedControl& c) {
    if (!c.window->isVisible() || !c.widget->isVisible())
        fail(c.name + " is not visible");
    if (!c.widget->isEnabled())
        fail(c.name + " is disabled");
}

// Qt's own notion of the active window, set whatever the window system allows: a scenario's keys
// must reach the window it names. Qt 6.5 deprecates this for activateWindow(), which only asks.
void activate(ModelWindow* window) {
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(window);
    QT_WARNING_POP
}

void send_text_key(QWidget* target, QChar character) {
    const int key = character.unicode() < 128 ? character.toUpper().unicode() : 0;
    const QString text(character);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

void require_args(const Words& w, std::size_t count, const char* usage) {
    if (w.size() != count + 1)
        fail(std::string("usage: ") + usage);
}

void require_setup(const ScenarioState& state, const std::string& command) {
    if (state.started)
        fail(command + " must come before start");
}

QByteArray gbk(const std::string& text) {
    const std::optional<QByteArray> bytes = gbk_bytes(qs(text));
    if (!bytes)
        fail("no GBK form for " + quoted(text));
    return *bytes;
}

QByteArray from_hex(const std::string& hex) {
    const QByteArray bytes = QByteArray::fromHex(QByteArray::fromStdString(hex));
    if (hex.size() % 2 != 0 || bytes.size() * 2 != static_cast<qsizetype>(hex.size()))
        fail("not hex bytes: " + quoted(hex));
    return bytes;
}

// --- setup ---------------------------------------------------------------------------------

void cmd_online(ScenarioState& s, const Words& w) {
    require_args(w, 0, "online");
    require_setup(s, "online");
    s.online = true;
}

void cmd_serve(ScenarioState& s, const Words& w) {
    require_args(w, 2, "serve <path> <text>");
    require_setup(s, "serve");
    s.server.serve(w[1], 200, gbk(w[2]));
}

void cmd_serve_hex(ScenarioState& s, const Words& w) {
    require_args(w, 2, "serve-hex <path> <hex bytes>");
    require_setup(s, "serve-hex");
    s.server.serve(w[1], 200, from_hex(w[2]));
}

void cmd_serve_status(ScenarioState& s, const Words& w) {
    require_args(w, 3, "serve-status <path> <code> <text>");
    require_setup(s, "serve-status");
    s.server.serve(w[1], to_int(w[2]), gbk(w[3]));
}

void cmd_serve_stall(ScenarioState& s, const Words& w) {
    require_args(w, 1, "serve-stall <path>");
    require_setup(s, "serve-stall");
    s.server.stall(w[1]);
}

// --- actions -------------------------------------------------------------------------------

void cmd_start(ScenarioState& s, const Words& w) {
    require_args(w, 0, "start");
    if (s.started)
        fail("the program has already started");
    s.started = true;
    start_up();
    settle();
}

void cmd_wait(ScenarioState&, const Words& w) {
    require_args(w, 1, "wait <ms>");
    QTest::qWait(to_int(w[1]));
    settle();
}

void cmd_click(ScenarioState&, const Words& w) {
    require_args(w, 1, "click <control>");
    const NamedControl c = find_control(w[1]);
    auto* button = control_of_kind<QAbstractButton>(c, "a button");
    require_usable(c);
    activate(c.window);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    settle();
}

void cmd_type(ScenarioState&, const Words& w) {
    require_args(w, 2, "type <field> <text>");
    const NamedControl c = find_control(w[1]);
    auto* field = control_of_kind<QLineEdit>(c, "an edit box");
    require_usable(c);
    activate(c.window);
    field->setFocus(Qt::OtherFocusReason);
    for (QChar character : qs(w[2]))
        send_text_key(field, character);
    settle();
}

void cmd_set(ScenarioState&, const Words& w) {
    require_args(w, 2, "set <field> <text>");
    const NamedControl c = find_control(w[1]);
    if (!qobject_cast<QLineEdit*>(c.widget) && !qobject_cast<QPlainTextEdit*>(c.widget))
        fail(c.name + " is not an edit box");
    c.window->set_text(*c.widget, w[2]);
    settle();
}

void cmd_choose(ScenarioState&, const Words& w) {
    require_args(w, 2, "choose <combo> <item>");
    const NamedControl c = find_control(w[1]);
    auto* combo = control_of_kind<QComboBox>(c, "a combo box");
    require_usable(c);
    const int index = w[2].empty() ? -1 : combo->findText(qs(w[2]), Qt::MatchExactly);
    if (!w[2].empty() && index < 0)
        fail(c.name + " has no item " + quoted(w[2]));
    combo->setCurrentIndex(index);
    settle();
}

void cmd_key(ScenarioState&, const Words& w) {
    require_args(w, 1, "key <keys>");
    const QKeySequence sequence(qs(w[1]));
    if (sequence.isEmpty() || sequence[0].key() == Qt::Key_unknown)
        fail("not a key combination: " + quoted(w[1]));
    ModelWindow* window = current_window();
    if (!window->isVisible())
        fail(std::string(window->name()) + " is not visible");
    activate(window);
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    const QKeyCombination combination = sequence[0];
    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
    settle();
}

void cmd_close(ScenarioState&, const Words& w) {
    require_args(w, 0, "close");
    ModelWindow* window = current_window();
    if (window->name() == MAIN_WINDOW_NAME)
        fail("no calculator window is open");
    window->close();
    settle();
}

// --- checks --------------------------------------------------------------------------------

// Edit and combo boxes, labels and buttons are the controls with a text to compare.
bool has_text(const NamedControl& c) {
    for (const ControlDef& row : c.window->def().controls)
        if (row.name == c.name)
            return row.kind == Kind::Edit || row.kind == Kind::Combo || row.kind == Kind::Label ||
                   row.kind == Kind::TransparentLabel || row.kind == Kind::Button;
    return false;
}

void cmd_expect(ScenarioState&, const Words& w) {
    require_args(w, 2, "expect <control> <text>");
    const NamedControl c = find_control(w[1]);
    if (!has_text(c))
        fail(c.name + " is not an edit box, combo box, label or button");
    const std::string found = c.window->text(*c.widget);
    if (found != w[2])
        fail(c.name + ": expected " + quoted(w[2]) + ", found " + quoted(found));
}

void cmd_expect_focus(ScenarioState&, const Words& w) {
    require_args(w, 1, "expect-focus <control>");
    const NamedControl c = find_control(w[1]);
    QWidget* focused = c.window->focusWidget();
    if (focused != c.widget)
        fail("expected the focus on " + c.name + ", found it on " +
             (focused ? utf8(focused->objectName()) : std::string("nothing")));
}

void expect_flag(const std::string& what, bool expected, bool found) {
    if (expected != found)
        fail(what + ": expected " + (expected ? "yes" : "no") + ", found " +
             (found ? "yes" : "no"));
}

void cmd_expect_visible(ScenarioState&, const Words& w) {
    require_args(w, 2, "expect-visible <window> yes|no");
    const ModelWindow* window = window_named(w[1]);
    expect_flag(w[1] + " visible", yes_no(w[2]), window && window->isVisible());
}

void cmd_expect_open(ScenarioState&, const Words& w) {
    require_args(w, 2, "expect-open <window> yes|no");
    expect_flag(w[1] + " open", yes_no(w[2]), window_named(w[1]) != nullptr);
}

void cmd_expect_minimised(ScenarioState&, const Words& w) {
    require_args(w, 2, "expect-minimised <window> yes|no");
    expect_flag(w[1] + " minimised", yes_no(w[2]), open_window_named(w[1])->isMinimized());
}

void cmd_expect_title(ScenarioState&, const Words& w) {
    require_args(w, 2, "expect-title <window> <text>");
    const std::string found = utf8(open_window_named(w[1])->windowTitle());
    if (found != w[2])
        fail("title of " + w[1] + ": expected " + quoted(w[2]) + ", found " + quoted(found));
}

void cmd_expect_opacity(ScenarioState&, const Words& w) {
    require_args(w, 2, "expect-opacity <window> <0..255>");
    const int found = open_window_named(w[1])->opacity();
    if (found != to_int(w[2]))
        fail("opacity of " + w[1] + ": expected " + w[2] + ", found " + std::to_string(found));
}

std::string geometry_text(int left, int top, int width, int height) {
    return std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(width) + " " +
           std::to_string(height);
}

void cmd_expect_geometry(ScenarioState&, const Words& w) {
    require_args(w, 5, "expect-geometry <control> <left> <top> <width> <height>");
    const NamedControl c = find_control(w[1]);
    const QRect g = c.widget->geometry();
    const std::string expected =
        geometry_text(to_int(w[2]), to_int(w[3]), to_int(w[4]), to_int(w[5]));
    const std::string found = geometry_text(g.x(), g.y(), g.width(), g.height());
    if (found != expected)
        fail("geometry of " + c.name + ": expected " + expected + ", found " + found);
}

void cmd_expect_client_size(ScenarioState&, const Words& w) {
    require_args(w, 3, "expect-client-size <window> <width> <height>");
    const QSize size = open_window_named(w[1])->size();
    const std::string expected = w[2] + " " + w[3];
    const std::string found = std::to_string(size.width()) + " " + std::to_string(size.height());
    if (found != expected)
        fail("client size of " + w[1] + ": expected " + expected + ", found " + found);
}

const char* icon_word(Icon icon) {
    return icon == Icon::Warning ? "warning" : "info";
}

void cmd_expect_message(ScenarioState& s, const Words& w) {
    require_args(w, 3, "expect-message <info|warning> <title> <text>");
    if (w[1] != "info" && w[1] != "warning")
        fail("expected info or warning, found " + quoted(w[1]));
    if (s.messages.empty())
        fail("expected a message box " + quoted(w[3]) + ", none was shown");
    const RecordedMessage m = s.messages.front();
    s.messages.pop_front();
    if (w[1] != icon_word(m.icon) || w[2] != m.title || w[3] != m.text)
        fail("expected message " + w[1] + " " + quoted(w[2]) + " " + quoted(w[3]) + ", found " +
             icon_word(m.icon) + " " + quoted(m.title) + " " + quoted(m.text));
}

void cmd_expect_no_message(ScenarioState& s, const Words& w) {
    require_args(w, 0, "expect-no-message");
    check_all_messages_seen(s);
}

void cmd_expect_fetch(ScenarioState& s, const Words& w) {
    require_args(w, 1, "expect-fetch <path>");
    const auto& requests = s.server.requests();
    if (s.fetches_checked >= requests.size())
        fail("expected a fetch of " + w[1] + ", none was made");
    const std::string found = requests[s.fetches_checked++];
    if (found != "GET " + w[1])
        fail("expected GET " + w[1] + ", found " + found);
}

void cmd_expect_no_fetch(ScenarioState& s, const Words& w) {
    require_args(w, 0, "expect-no-fetch");
    const auto& requests = s.server.requests();
    if (s.fetches_checked < requests.size())
        fail("unexpected fetch: " + requests[s.fetches_checked]);
}

void cmd_expect_ended(ScenarioState& s, const Words& w) {
    require_args(w, 1, "expect-ended <code>");
    if (!s.exit_code)
        fail("expected the program to have ended with " + w[1] + ", it is running");
    if (*s.exit_code != to_int(w[1]))
        fail("expected exit code " + w[1] + ", found " + std::to_string(*s.exit_code));
}

void cmd_expect_running(ScenarioState& s, const Words& w) {
    require_args(w, 0, "expect-running");
    if (s.exit_code)
        fail("expected the program to run, it ended with " + std::to_string(*s.exit_code));
}

using Command = void (*)(ScenarioState&, const Words&);

const std::map<std::string, Command, std::less<>> commands{
    {"online", cmd_online},
    {"serve", cmd_serve},
    {"serve-hex", cmd_serve_hex},
    {"serve-status", cmd_serve_status},
    {"serve-stall", cmd_serve_stall},
    {"start", cmd_start},
    {"wait", cmd_wait},
    {"click", cmd_click},
    {"type", cmd_type},
    {"set", cmd_set},
    {"choose", cmd_choose},
    {"key", cmd_key},
    {"close", cmd_close},
    {"expect", cmd_expect},
    {"expect-focus", cmd_expect_focus},
    {"expect-visible", cmd_expect_visible},
    {"expect-open", cmd_expect_open},
    {"expect-minimised", cmd_expect_minimised},
    {"expect-title", cmd_expect_title},
    {"expect-opacity", cmd_expect_opacity},
    {"expect-geometry", cmd_expect_geometry},
    {"expect-client-size", cmd_expect_client_size},
    {"expect-message", cmd_expect_message},
    {"expect-no-message", cmd_expect_no_message},
    {"expect-fetch", cmd_expect_fetch},
    {"expect-no-fetch", cmd_expect_no_fetch},
    {"expect-ended", cmd_expect_ended},
    {"expect-running", cmd_expect_running},
};

} // namespace

void run_command(ScenarioState& state, const Words& words) {
    auto it = commands.find(words.front());
    if (it == commands.end())
        fail("unknown command " + words.front());
    it->second(state, words);
}

void check_all_messages_seen(const ScenarioState& state) {
    if (!state.messages.empty()) {
        const RecordedMessage& m = state.messages.front();
        fail("a message box was not checked: " + std::string(icon_word(m.icon)) + " " +
             quoted(m.title) + " " + quoted(m.text));
    }
}
