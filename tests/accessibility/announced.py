"""What every window of the program announces to a screen reader, for every platform's walk.

Roles are AT-SPI's role names; UIA_CONTROL_TYPES says what UI Automation calls each. The
product's values come from the build, passed on by CTest (ZEMBRI_PRODUCT_TITLE, ...).
"""

import os
import re
import sys
from dataclasses import dataclass


def product_fact(name):
    if name not in os.environ:
        sys.exit(f"{name} is not set: run the walk through CTest")
    return os.environ[name]


PRODUCT = product_fact("ZEMBRI_PRODUCT_NAME")
MAIN = product_fact("ZEMBRI_PRODUCT_TITLE")
# Qt names the application after its program file.
PROGRAM = product_fact("ZEMBRI_PROGRAM")
# The build escapes it as a C string (\\, \", \r, \n), to keep it on one line.
ABOUT = re.sub(r"\\(.)", lambda m: {"r": "\r", "n": "\n"}.get(m[1], m[1]),
               product_fact("ZEMBRI_ABOUT_TEXT_ESCAPED"))
ABOUT_TITLE = "关于程序"
READ_ONLY = "只读"
# What closes a message box.
MESSAGE_BOX_BUTTON = "确定"

UIA_CONTROL_TYPES = {
    "frame": "Window",
    "alert": "Window",
    "push button": "Button",
    "text": "Edit",
    "label": "Text",
    "combo box": "ComboBox",
    "list": "List",
    "list item": "ListItem",
    "scroll bar": "ScrollBar",
    "filler": "Group",
}


@dataclass(frozen=True)
class Control:
    """One object a window announces. A combo box's name says what it is for and its value is
    the item chosen. Parts that are not on screen (a closed drop-down's list, a scroll bar with
    nothing to scroll) are still children on AT-SPI; UI Automation leaves them out."""
    role: str
    name: str
    description: str = ""
    value: str = ""
    shown: bool = True


def window_title(calculator):
    return f"{PRODUCT} - {calculator}"


# The operator drop-down of both arithmetic windows, with its list.
OPERATOR_CHOICE = [
    Control("combo box", "运算符号", value="＋"),
    Control("list", "", shown=False),
    *(Control("list item", sign, shown=False) for sign in ("＋", "－", "×", "÷")),
]

# What the main window announces before and after the calculators' buttons.
MAIN_BEFORE_CALCULATORS = [
    Control("label", MAIN),
    Control("label", f"欢迎使用 {PRODUCT}，请选择要进行的运算"),
    Control("push button", "最小化"),
    Control("push button", "退出"),
]
MAIN_AFTER_CALCULATORS = [
    Control("push button", "关\u3000于"),
    Control("push button", "退\u3000出"),
]
MAIN_EXIT = "退出"
ABOUT_BUTTON = "关\u3000于"

# The main window's buttons of the calculators and the title of the window each opens.
CALCULATORS = {
    "分数四则运算": window_title("分数四则运算"),
    "平常四则运算": window_title("平常四则运算"),
    "乘  方": window_title("乘方"),
    "开  方": window_title("开方"),
    "连  加": window_title("连加"),
    "比赛得分": window_title("比赛得分"),
    "正/余弦": window_title("正/余弦"),
    "正/余切": window_title("正/余切"),
    "反/对数": window_title("反/对数"),
    "圆": window_title("圆"),
}


def read_only(name):
    return Control("text", name, READ_ONLY)


WINDOWS = {
    window_title('分数四则运算'): [
        Control('label', '＝'),
        Control('text', '第一个分数的分母'),
        Control('text', '第一个分数的分子'),
        *OPERATOR_CHOICE,
        Control('text', '第二个分数的分母'),
        Control('text', '第二个分数的分子'),
        Control('push button', '计算(O)'),
        Control('push button', '清空(Q)'),
        read_only('结果的整数部分'),
        read_only('结果的分母'),
        read_only('结果的分子'),
    ],
    window_title('平常四则运算'): [
        Control('text', '第一个数'),
        *OPERATOR_CHOICE,
        Control('text', '第二个数'),
        read_only('计算结果'),
        Control('push button', '计 算'),
        Control('push button', '清 空'),
        Control('label', '＝'),
    ],
    window_title('乘方'): [
        Control('label', '被乘方数'),
        Control('label', '乘方次数'),
        Control('label', '乘方结果'),
        Control('text', '被乘方数'),
        Control('push button', '清空(D)'),
        Control('text', '乘方次数'),
        Control('push button', '计算(J)'),
        read_only('乘方结果'),
    ],
    window_title('开方'): [
        Control('label', '被开方数'),
        Control('label', '开方结果'),
        Control('text', '被开方数'),
        Control('push button', '计\u3000算'),
        read_only('开方结果'),
    ],
    window_title('连加'): [
        Control('label', '起始数'),
        Control('label', '结束数'),
        Control('label', '每次增加数'),
        Control('label', '连加的结果'),
        Control('text', '起始数'),
        Control('text', '结束数'),
        Control('text', '每次增加数'),
        read_only('连加的结果'),
        Control('push button', '清空'),
        Control('push button', '计算'),
    ],
    # The report's scroll area: its viewport, then a bar with its holder for each direction; the
    # report never needs the horizontal one.
    window_title('比赛得分'): [
        Control('label', '去掉几个最高分和最低分'),
        Control('label', '依次输入分数'),
        Control('text', '去掉几个最高分和最低分'),
        Control('text', '输入一个分数'),
        Control('push button', '添 加'),
        Control('push button', '确认并计算(A)'),
        read_only('得分情况'),
        Control('filler', ''),
        Control('filler', '', shown=False),
        Control('scroll bar', '', shown=False),
        Control('filler', ''),
        Control('scroll bar', ''),
    ],
    window_title('正/余弦'): [
        Control('label', '度数'),
        Control('label', '结果为'),
        Control('label', '度数'),
        Control('label', '结果为'),
        Control('push button', '求正弦'),
        Control('text', '正弦的角度（度）'),
        read_only('正弦值'),
        Control('push button', '求余弦'),
        Control('text', '余弦的角度（度）'),
        read_only('余弦值'),
    ],
    window_title('正/余切'): [
        Control('label', '度数'),
        Control('label', '结果为'),
        Control('label', '度数'),
        Control('label', '结果为'),
        Control('push button', '求正切'),
        Control('text', '正切的角度（度）'),
        read_only('正切值'),
        Control('push button', '求余切'),
        Control('text', '余切的角度（度）'),
        read_only('余切值'),
    ],
    window_title('反/对数'): [
        Control('label', '数值'),
        Control('label', '结果为'),
        Control('label', '数值'),
        Control('label', '结果为'),
        Control('push button', '求对数'),
        Control('text', '求对数的数'),
        read_only('对数值'),
        Control('push button', '反对数'),
        Control('text', '求反对数的数'),
        read_only('反对数值'),
    ],
    window_title('圆'): [
        Control('label', '半径'),
        Control('label', '面积为'),
        Control('label', '周长为'),
        Control('text', '半径'),
        Control('push button', '计 算'),
        read_only('面积'),
        read_only('周长'),
    ],
}

# A refusal each walk may provoke: in the calculator of that main-window button, the button
# pressed with every field empty, and the warning's title and text.
REFUSAL = ("乘  方", "计算(J)", "错误", "被乘方数不能为0！")
