#!/usr/bin/env python3
"""Uses the program PROGRAM only through the accessibility bus, as a screen reader does.

Checks what every window announces (role, name, description of each object, in order, as
announced.py expects for every platform) and the Chinese of Qt's own texts a screen reader reads,
the about box and one refusal's message box, and does
one computation in each calculator by accessibility actions and text edits alone, reading the
result back through the bus. Closes each calculator with Esc and ends with the exit button.
With --print, prints what every window announces instead of checking it.
"""

import subprocess
import sys
import time

import pyatspi
from announced import (ABOUT, ABOUT_BUTTON, ABOUT_TITLE, CALCULATORS, MAIN, MAIN_AFTER_CALCULATORS,
                       MAIN_BEFORE_CALCULATORS, MAIN_EXIT, MESSAGE_BOX_BUTTON, PROGRAM, READ_ONLY,
                       REFUSAL, WINDOWS)
from gi.repository import GLib


TIMEOUT_S = 20


# How AT-SPI reads a row of the table: a combo box by its item chosen, with what it is for as the
# name of its label.
def atspi_row(control):
    if control.role == "combo box":
        return (control.role, control.value, control.description, [control.name])
    return (control.role, control.name, control.description)


def atspi_rows(controls):
    return [atspi_row(control) for control in controls]


# One computation in each calculator, by the caption of its button on the main window: steps,
# results by field name. A step sets a text field, presses a button or waits until a
# text field holds a text (a press acts after a short delay). Results are awaited, so none may
# equal the empty text the field starts with.
CALCULATIONS = {
    "分数四则运算": (
        [("set", "第一个分数的分子", "3"), ("set", "第一个分数的分母", "4"),
         ("set", "第二个分数的分子", "1"), ("set", "第二个分数的分母", "6"), ("press", "计算(O)")],
        {"结果的整数部分": "0", "结果的分子": "11", "结果的分母": "12"}),
    "平常四则运算": (
        [("set", "第一个数", "7"), ("set", "第二个数", "10"), ("press", "计 算")],
        {"计算结果": "17"}),
    "乘  方": (
        [("set", "被乘方数", "2"), ("set", "乘方次数", "10"), ("press", "计算(J)")],
        {"乘方结果": "1024"}),
    "开  方": (
        [("set", "被开方数", "16"), ("press", "计　算")],
        {"开方结果": "4"}),
    "连  加": (
        [("set", "起始数", "1"), ("set", "结束数", "100"), ("set", "每次增加数", "1"),
         ("press", "计算")],
        {"连加的结果": "5050"}),
    "比赛得分": (
        [("set", "输入一个分数", "3"), ("press", "添 加"), ("wait", "输入一个分数", ""),
         ("set", "输入一个分数", "4"), ("press", "添 加"), ("wait", "输入一个分数", ""),
         ("press", "确认并计算(A)")],
        {"得分情况": "3　4　\n您刚才输入的2个分数排序后为：\n3　4　\n去掉个最高分和最低分后的分数为："
                     "\n3　4　\n该同志所得分数之和为：7\n该同志所得分数人均为：3.5\n"
                     "此信息将在添加下位同志分数时清空"}),
    "正/余弦": (
        [("set", "正弦的角度（度）", "30"), ("press", "求正弦")],
        {"正弦值": "0.5"}),
    "正/余切": (
        [("set", "正切的角度（度）", "45"), ("press", "求正切")],
        {"正切值": "1"}),
    "反/对数": (
        [("set", "求反对数的数", "2"), ("press", "反对数")],
        {"反对数值": "7.389"}),
    "圆": (
        [("set", "半径", "1"), ("press", "计 算")],
        {"面积": "3.14", "周长": "6.28"}),
}

# Besides names and descriptions a screen reader reads Qt's own texts, from the program's
# catalogue: each role's name, each action's description and the key names of key bindings.
ROLE_NAMES = {"frame": "框架", "alert": "通知邮件", "label": "标签", "text": "文本",
              "push button": "按下按钮", "combo box": "组合框", "list": "列表",
              "list item": "列表项目", "scroll bar": "滚动条", "filler": "填充", "panel": "面板",
              "image": "图形"}
ACTION_DESCRIPTIONS = {"Press": "触发操作", "SetFocus": "设置焦点", "Toggle": "切换状态",
                       "Increase": "提高数值", "Decrease": "降低数值"}
COMBO_BOX_ACTIONS = "打开组合框弹出选单"
# Down opens a combo box, Enter presses a default button; Alt and + stay as they are.
KEY_NAMES = ["下方向", "回车"]

failures = []
changed_texts = set()  # names of the objects that reported a text change
key_bindings = set()  # every action's key binding read


def record_text_change(event):
    changed_texts.add(event.source.name)


def pump_events():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe):
    deadline = time.monotonic() + TIMEOUT_S
    while time.monotonic() < deadline:
        pump_events()
        found = probe()
        if found:
            return found
        time.sleep(0.05)
    raise TimeoutError(f"gave up waiting for {what}")


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == PROGRAM:
            return app
    return None


def visible(obj):
    return obj.getState().contains(pyatspi.STATE_VISIBLE)


def top_level(title, role="frame"):
    app = application()
    if app is None:
        return None
    for window in app:
        try:
            if window is not None and window.name == title and window.getRoleName() == role \
                    and visible(window):
                return window
        except GLib.GError:
            continue  # a window closing goes from the bus while it is being asked
    return None


def descendants(obj):
    for child in obj:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def labelled_by(obj):
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return []


# A combo box is named by its current item; what it is for comes from its label.
def announced(window):
    rows = []
    for o in descendants(window):
        row = (o.getRoleName(), o.name, o.description)
        if o.getRoleName() == "combo box":
            row += (labelled_by(o),)
        rows.append(row)
    return rows


def named(window, role, name):
    matches = [o for o in descendants(window) if o.name == name and o.getRoleName() == role]
    if len(matches) != 1:
        raise LookupError(f"{len(matches)} objects named {name!r} in {window.name!r}")
    return matches[0]


def press(window, name):
    action = named(window, "push button", name).queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))


def text_of(obj):
    text = obj.queryText()
    return text.getText(0, text.characterCount)


def check(what, actual, expected):
    if actual != expected:
        failures.append(f"{what}:\n  announced {actual!r}\n  expected  {expected!r}")


def check_qt_texts(window):
    for o in [window, *descendants(window)]:
        role = o.getRoleName()
        check(f"{window.name}: the role name of {role} {o.name!r}", o.getLocalizedRoleName(),
              ROLE_NAMES.get(role))
        try:
            action = o.queryAction()
        except NotImplementedError:
            continue
        for i in range(action.nActions):
            name = action.getName(i)
            expected = COMBO_BOX_ACTIONS if role == "combo box" else ACTION_DESCRIPTIONS.get(name)
            check(f"{window.name}: {role} {o.name!r} action {name}", action.getDescription(i),
                  expected)
            key_bindings.add(action.getKeyBinding(i))


def check_window(window, expected, printing):
    if printing:
        print(f"== {window.getRoleName()} {window.name!r} {window.description!r}")
        for row in announced(window):
            print("  ", row)
    elif expected is not None:
        check(f"window {window.name}", announced(window), expected)


def close_with_escape(window):
    window.queryComponent().grabFocus()
    time.sleep(0.2)
    pyatspi.Registry.generateKeyboardEvent(9, None, pyatspi.KEY_PRESSRELEASE)  # Esc


# The captions of the calculators' buttons, as the main window announces them between its fixed
# controls. Checks that they are read in the order they are seen, row by row, and that they are
# the calculators'.
def calculator_buttons(main):
    announced_rows = announced(main)
    before, after = len(MAIN_BEFORE_CALCULATORS), len(MAIN_AFTER_CALCULATORS)
    buttons = announced_rows[before:len(announced_rows) - after]
    check("main window", announced_rows[:before] + announced_rows[len(announced_rows) - after:],
          atspi_rows(MAIN_BEFORE_CALCULATORS + MAIN_AFTER_CALCULATORS))
    check("roles of the calculators' buttons", {row[0] for row in buttons}, {"push button"})
    captions = [row[1] for row in buttons]
    check("calculators' buttons", sorted(captions), sorted(CALCULATORS))
    places = []
    for caption in captions:
        extents = named(main, "push button", caption).queryComponent().getExtents(
            pyatspi.DESKTOP_COORDS)
        places.append((extents.y, extents.x))
    check("calculators' buttons read row by row", places, sorted(places))
    return [caption for caption in captions if caption in CALCULATORS]


# A message box is an alert that says its text as its description; its button closes it.
def check_message_box(title, text, printing):
    box = wait_for(f"the message box {title}", lambda: top_level(title, "alert"))
    check_window(box, None, printing)
    check(f"message box {title}", box.description, text)
    check_qt_texts(box)
    press(box, MESSAGE_BOX_BUTTON)
    wait_for(f"the message box {title} to close", lambda: not top_level(title, "alert"))


def walk(printing):
    main = wait_for("the main window", lambda: top_level(MAIN))
    check_window(main, None, printing)
    check_qt_texts(main)
    buttons = calculator_buttons(main)
    check("main window role", main.getRoleName(), "frame")

    press(main, ABOUT_BUTTON)
    check_message_box(ABOUT_TITLE, ABOUT, printing)

    for button in buttons:
        title = CALCULATORS[button]
        steps, results = CALCULATIONS[button]
        press(main, button)
        window = wait_for(title, lambda: top_level(title))
        check_window(window, atspi_rows(WINDOWS.get(title, [])), printing)
        check_qt_texts(window)
        if button == REFUSAL[0]:
            press(window, REFUSAL[1])
            check_message_box(REFUSAL[2], REFUSAL[3], printing)
        changed_texts.clear()
        for step in steps:
            if step[0] == "set":
                named(window, "text", step[1]).queryEditableText().setTextContents(step[2])
            elif step[0] == "wait":
                field = named(window, "text", step[1])
                wait_for(f"{step[1]} = {step[2]!r}", lambda: text_of(field) == step[2])
            else:
                press(window, step[1])
        for field, expected in results.items():
            obj = named(window, "text", field)
            check(f"{title} {field} description", obj.description, READ_ONLY)
            try:
                wait_for(f"{field} = {expected!r}", lambda: text_of(obj) == expected)
            except TimeoutError:
                check(f"{title} {field}", text_of(obj), expected)
            check(f"{title} {field} told the screen reader", field in changed_texts, True)
        close_with_escape(window)
        wait_for(f"{title} to close", lambda: not top_level(title))
        main = wait_for("the main window again", lambda: top_level(MAIN))

    press(main, MAIN_EXIT)
    check("key names read", sorted(k for k in key_bindings if k and not k.startswith("Alt+")),
          KEY_NAMES)


def main():
    printing = "--print" in sys.argv
    program = [a for a in sys.argv[1:] if a != "--print"][0]
    pyatspi.Registry.registerEventListener(record_text_change, "object:text-changed")
    process = subprocess.Popen([program])
    try:
        walk(printing)
        code = process.wait(timeout=TIMEOUT_S)
        check("exit code", code, 0)
    finally:
        if process.poll() is None:
            process.kill()
        # Also what was found before a step could not go on.
        for failure in failures:
            print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
