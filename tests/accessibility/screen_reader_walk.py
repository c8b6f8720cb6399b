#!/usr/bin/env python3
"""Uses the program PROGRAM only through the accessibility bus, as a screen reader does.

Checks what every window announces (role, name, description of each object, in order) and does
one computation in each calculator by accessibility actions and text edits alone, reading the
result back through the bus. Closes each calculator with Esc and ends with the exit button.
With --print, prints what every window announces instead of checking it.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def product_fact(name):
    """A value the build gave the program, passed on by the test (ZEMBRI_PRODUCT_TITLE, ...)."""
    if name not in os.environ:
        sys.exit(f"{name} is not set: run the walk through CTest")
    return os.environ[name]


PRODUCT = product_fact("ZEMBRI_PRODUCT_NAME")
MAIN = product_fact("ZEMBRI_PRODUCT_TITLE")
ABOUT = (f"开　发：{product_fact('ZEMBRI_MAKER_NAME')}\r\n"
         f"QQ　号：{product_fact('ZEMBRI_MAKER_QQ')}\r\n"
         f"邮　箱：{product_fact('ZEMBRI_MAKER_EMAIL')}\r\n"
         f"本版本于{product_fact('ZEMBRI_RELEASE_YEAR')}年{product_fact('ZEMBRI_RELEASE_MONTH')}月"
         f"{product_fact('ZEMBRI_RELEASE_DAY')}日发布\r\n\r\n"
         "如您有任何意见或建议，请联系我们。")
READ_ONLY = "只读"
TIMEOUT_S = 20


def window_title(calculator):
    return f"{PRODUCT} - {calculator}"


# The operator drop-down of both arithmetic windows, with its list.
OPERATOR_CHOICE = [
    ('combo box', '＋', '', ['运算符号']),
    ('list', '', ''),
    ('list item', '＋', ''),
    ('list item', '－', ''),
    ('list item', '×', ''),
    ('list item', '÷', ''),
]

# What the main window announces before and after the calculators' buttons.
MAIN_BEFORE_CALCULATORS = [
    ('label', MAIN, ''),
    ('label', f'欢迎使用 {PRODUCT}，请选择要进行的运算', ''),
    ('push button', '最小化', ''),
    ('push button', '退出', ''),
]
MAIN_AFTER_CALCULATORS = [
    ('push button', '关\u3000于', ''),
    ('push button', '退\u3000出', ''),
]

WINDOWS = {
    window_title('分数四则运算'): [
        ('label', '＝', ''),
        ('text', '第一个分数的分母', ''),
        ('text', '第一个分数的分子', ''),
        *OPERATOR_CHOICE,
        ('text', '第二个分数的分母', ''),
        ('text', '第二个分数的分子', ''),
        ('push button', '计算(O)', ''),
        ('push button', '清空(Q)', ''),
        ('text', '结果的整数部分', '只读'),
        ('text', '结果的分母', '只读'),
        ('text', '结果的分子', '只读'),
    ],
    window_title('平常四则运算'): [
        ('text', '第一个数', ''),
        *OPERATOR_CHOICE,
        ('text', '第二个数', ''),
        ('text', '计算结果', '只读'),
        ('push button', '计 算', ''),
        ('push button', '清 空', ''),
        ('label', '＝', ''),
    ],
    window_title('乘方'): [
        ('label', '被乘方数', ''),
        ('label', '乘方次数', ''),
        ('label', '乘方结果', ''),
        ('text', '被乘方数', ''),
        ('push button', '清空(D)', ''),
        ('text', '乘方次数', ''),
        ('push button', '计算(J)', ''),
        ('text', '乘方结果', '只读'),
    ],
    window_title('开方'): [
        ('label', '被开方数', ''),
        ('label', '开方结果', ''),
        ('text', '被开方数', ''),
        ('push button', '计\u3000算', ''),
        ('text', '开方结果', '只读'),
    ],
    window_title('连加'): [
        ('label', '起始数', ''),
        ('label', '结束数', ''),
        ('label', '每次增加数', ''),
        ('label', '连加的结果', ''),
        ('text', '起始数', ''),
        ('text', '结束数', ''),
        ('text', '每次增加数', ''),
        ('text', '连加的结果', '只读'),
        ('push button', '清空', ''),
        ('push button', '计算', ''),
    ],
    window_title('比赛得分'): [
        ('label', '去掉几个最高分和最低分', ''),
        ('label', '依次输入分数', ''),
        ('text', '去掉几个最高分和最低分', ''),
        ('text', '输入一个分数', ''),
        ('push button', '添 加', ''),
        ('push button', '确认并计算(A)', ''),
        ('text', '得分情况', '只读'),
        ('filler', '', ''),
        ('filler', '', ''),
        ('scroll bar', '', ''),
        ('filler', '', ''),
        ('scroll bar', '', ''),
    ],
    window_title('正/余弦'): [
        ('label', '度数', ''),
        ('label', '结果为', ''),
        ('label', '度数', ''),
        ('label', '结果为', ''),
        ('push button', '求正弦', ''),
        ('text', '正弦的角度（度）', ''),
        ('text', '正弦值', '只读'),
        ('push button', '求余弦', ''),
        ('text', '余弦的角度（度）', ''),
        ('text', '余弦值', '只读'),
    ],
    window_title('正/余切'): [
        ('label', '度数', ''),
        ('label', '结果为', ''),
        ('label', '度数', ''),
        ('label', '结果为', ''),
        ('push button', '求正切', ''),
        ('text', '正切的角度（度）', ''),
        ('text', '正切值', '只读'),
        ('push button', '求余切', ''),
        ('text', '余切的角度（度）', ''),
        ('text', '余切值', '只读'),
    ],
    window_title('反/对数'): [
        ('label', '数值', ''),
        ('label', '结果为', ''),
        ('label', '数值', ''),
        ('label', '结果为', ''),
        ('push button', '求对数', ''),
        ('text', '求对数的数', ''),
        ('text', '对数值', '只读'),
        ('push button', '反对数', ''),
        ('text', '求反对数的数', ''),
        ('text', '反对数值', '只读'),
    ],
    window_title('圆'): [
        ('label', '半径', ''),
        ('label', '面积为', ''),
        ('label', '周长为', ''),
        ('text', '半径', ''),
        ('push button', '计 算', ''),
        ('text', '面积', '只读'),
        ('text', '周长', '只读'),
    ],
}

# One computation in each calculator, by the caption of its button on the main window: window
# title, steps, results by field name. A step sets a text field, presses a button or waits until a
# text field holds a text (a press acts after a short delay). Results are awaited, so none may
# equal the empty text the field starts with.
CALCULATIONS = {
    "分数四则运算": (window_title("分数四则运算"),
        [("set", "第一个分数的分子", "3"), ("set", "第一个分数的分母", "4"),
         ("set", "第二个分数的分子", "1"), ("set", "第二个分数的分母", "6"), ("press", "计算(O)")],
        {"结果的整数部分": "0", "结果的分子": "11", "结果的分母": "12"}),
    "平常四则运算": (window_title("平常四则运算"),
        [("set", "第一个数", "7"), ("set", "第二个数", "10"), ("press", "计 算")],
        {"计算结果": "17"}),
    "乘  方": (window_title("乘方"),
        [("set", "被乘方数", "2"), ("set", "乘方次数", "10"), ("press", "计算(J)")],
        {"乘方结果": "1024"}),
    "开  方": (window_title("开方"),
        [("set", "被开方数", "16"), ("press", "计　算")],
        {"开方结果": "4"}),
    "连  加": (window_title("连加"),
        [("set", "起始数", "1"), ("set", "结束数", "100"), ("set", "每次增加数", "1"),
         ("press", "计算")],
        {"连加的结果": "5050"}),
    "比赛得分": (window_title("比赛得分"),
        [("set", "输入一个分数", "3"), ("press", "添 加"), ("wait", "输入一个分数", ""),
         ("set", "输入一个分数", "4"), ("press", "添 加"), ("wait", "输入一个分数", ""),
         ("press", "确认并计算(A)")],
        {"得分情况": "3　4　\n您刚才输入的2个分数排序后为：\n3　4　\n去掉个最高分和最低分后的分数为："
                     "\n3　4　\n该同志所得分数之和为：7\n该同志所得分数人均为：3.5\n"
                     "此信息将在添加下位同志分数时清空"}),
    "正/余弦": (window_title("正/余弦"),
        [("set", "正弦的角度（度）", "30"), ("press", "求正弦")],
        {"正弦值": "0.5"}),
    "正/余切": (window_title("正/余切"),
        [("set", "正切的角度（度）", "45"), ("press", "求正切")],
        {"正切值": "1"}),
    "反/对数": (window_title("反/对数"),
        [("set", "求反对数的数", "2"), ("press", "反对数")],
        {"反对数值": "7.389"}),
    "圆": (window_title("圆"),
        [("set", "半径", "1"), ("press", "计 算")],
        {"面积": "3.14", "周长": "6.28"}),
}

failures = []
changed_texts = set()  # names of the objects that reported a text change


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
        if app is not None and app.name == "zembri-calc":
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
# controls. Checks that they are read in the order they are seen, row by row, and that each has
# its computation here.
def calculator_buttons(main):
    announced_rows = announced(main)
    before, after = len(MAIN_BEFORE_CALCULATORS), len(MAIN_AFTER_CALCULATORS)
    buttons = announced_rows[before:len(announced_rows) - after]
    check("main window", announced_rows[:before] + announced_rows[len(announced_rows) - after:],
          MAIN_BEFORE_CALCULATORS + MAIN_AFTER_CALCULATORS)
    check("roles of the calculators' buttons", {row[0] for row in buttons}, {"push button"})
    captions = [row[1] for row in buttons]
    check("calculators' buttons", sorted(captions), sorted(CALCULATIONS))
    places = []
    for caption in captions:
        extents = named(main, "push button", caption).queryComponent().getExtents(
            pyatspi.DESKTOP_COORDS)
        places.append((extents.y, extents.x))
    check("calculators' buttons read row by row", places, sorted(places))
    return [caption for caption in captions if caption in CALCULATIONS]


def walk(printing):
    main = wait_for("the main window", lambda: top_level(MAIN))
    check_window(main, None, printing)
    buttons = calculator_buttons(main)
    check("main window role", main.getRoleName(), "frame")

    press(main, "关　于")
    about = wait_for("the about box", lambda: top_level("关于程序", "alert"))
    check_window(about, None, printing)
    check("about box", about.description, ABOUT)
    press(about, "确定")
    wait_for("the about box to close", lambda: not top_level("关于程序", "alert"))

    for button in buttons:
        title, steps, results = CALCULATIONS[button]
        press(main, button)
        window = wait_for(title, lambda: top_level(title))
        check_window(window, WINDOWS.get(title, []), printing)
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

    press(main, "退出")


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
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
