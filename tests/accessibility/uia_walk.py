#!/usr/bin/env python3
"""Uses the Windows program only through UI Automation, as a Windows screen reader does.

Usage: uia_walk.py EMULATOR CLIENT PROGRAM. Starts PROGRAM and the UI Automation client CLIENT
(uia_client.cpp) under EMULATOR, opens every window by clicking where UI Automation says its
button is, and checks what each window and each of its descendants announce (control type, name,
description, in order) against announced.py, the table the AT-SPI walk reads: nothing beyond it,
so no decoration. Also the about box and one refusal's message box. What the automation answers
with nothing is listed at the end, with the number of elements it was asked for, instead of
being checked; everything it answers is checked.
"""

import json
import select
import subprocess
import sys
from collections import Counter

from announced import (ABOUT, ABOUT_BUTTON, ABOUT_TITLE, CALCULATORS, MAIN, MAIN_AFTER_CALCULATORS,
                       MAIN_BEFORE_CALCULATORS, MAIN_EXIT, MESSAGE_BOX_BUTTON, REFUSAL,
                       UIA_CONTROL_TYPES, WINDOWS)

TIMEOUT_S = 60
# Controls a person works with: each must say it is enabled.
OPERATED = {"Button", "Edit", "ComboBox"}

failures = []
passes = []
unanswered = Counter()  # what the automation answered with nothing, and how often


def check(what, actual, expected):
    if actual == expected:
        passes.append(what)
        return True
    failures.append(f"{what}:\n  announced {actual!r}\n  expected  {expected!r}")
    return False


class Client:
    def __init__(self, emulator, client):
        self.process = subprocess.Popen([emulator, client], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE)

    def ask(self, *fields):
        self.process.stdin.write(("\t".join(fields) + "\n").encode())
        self.process.stdin.flush()
        ready, _, _ = select.select([self.process.stdout], [], [], TIMEOUT_S)
        line = self.process.stdout.readline() if ready else b""
        if not line:
            raise TimeoutError(f"the client gave no answer to {fields!r}")
        answer = json.loads(line)
        if "error" in answer:
            raise LookupError(f"{fields!r}: {answer['error']}")
        return answer

    def end(self):
        self.process.stdin.close()
        self.process.wait(timeout=TIMEOUT_S)


def answered(element, key, what):
    """The element's answer for KEY, counting it in UNANSWERED when there is none."""
    if element[key] is None:
        unanswered[what] += 1
    return element[key]


# What an element announces, and what its row of the table says; without the description where
# the automation gives none, which the summary reports.
def announced_row(element):
    row = (answered(element, "type", "ControlType property"),
           answered(element, "name", "Name property"))
    description = answered(element, "description", "FullDescription property")
    return row if description is None else row + (description,)


def expected_row(control, element):
    row = (UIA_CONTROL_TYPES[control.role], control.name)
    return row if element is not None and element["description"] is None \
        else row + (control.description,)


# The properties and patterns beyond name, type and description: enabled, a localized type,
# pressable buttons, a combo box's item chosen, and where it is on screen.
def check_element(where, element, control):
    label = f"{where}: {element['type']} {element['name']!r}"
    localized = answered(element, "localized_type", "LocalizedControlType property")
    if localized is not None:
        check(f"{label} has a localized control type", localized != "", True)
    if element["type"] in OPERATED:
        enabled = answered(element, "enabled", "IsEnabled property")
        if enabled is not None:
            check(f"{label} is enabled", enabled, True)
    if element["type"] == "Button":
        if not element["invoke"]:
            unanswered["Invoke pattern"] += 1
    if control is not None and control.value:
        value = answered(element, "value", "Value pattern")
        if value is not None:
            check(f"{label} value", value, control.value)
    answered(element, "rect", "BoundingRectangle property")


def check_views(where, answer):
    names = [element["name"] for element in answer["descendants"]]
    if answer["control_view"] is None:
        unanswered["ControlViewCondition"] += 1
    else:
        check(f"{where}: the control view shows every element", answer["control_view"], names)
    if not answer["control_view_walker"]:
        unanswered["ControlViewWalker"] += 1


def check_elements(where, elements, controls):
    """The elements in order, each as its row of the table says, and not one more."""
    actual = [announced_row(e) for e in elements]
    expected = [expected_row(c, elements[i] if i < len(elements) else None)
                for i, c in enumerate(controls)]
    if check(f"{where}: what is announced", actual, expected):
        print(f"{where}: {len(elements)} elements, each as the table says, nothing more")
    for element, control in zip(elements, controls):
        check_element(where, element, control)
    if len(elements) > len(controls):
        extra = [(e["type"], e["name"], e["automation_id"]) for e in elements[len(controls):]]
        failures.append(f"{where}: exposed beyond the table (decoration?): {extra!r}")


def check_window(client, title, role, controls):
    answer = client.ask("elements", title)
    window = answer["window"]
    check(f"{title}: window", (answered(window, "type", "ControlType property"),
                               answered(window, "name", "Name property")),
          (UIA_CONTROL_TYPES[role], title))
    check_views(title, answer)
    check_elements(title, answer["descendants"], [c for c in controls if c.shown])
    hidden = [(c.role, c.name) for c in controls if not c.shown]
    if hidden:
        print(f"{title}: left out as not on screen: {hidden}")


# The calculators' buttons between the main window's fixed controls, in the order they are seen,
# row by row, where the automation says where they are.
def check_main_window(client):
    answer = client.ask("elements", MAIN)
    check(f"{MAIN}: window", (answer["window"]["type"], answer["window"]["name"]),
          ("Window", MAIN))
    check_views(MAIN, answer)
    elements = answer["descendants"]
    before, after = len(MAIN_BEFORE_CALCULATORS), len(MAIN_AFTER_CALCULATORS)
    buttons = elements[before:len(elements) - after]
    check_elements(MAIN, elements[:before] + elements[len(elements) - after:],
                   MAIN_BEFORE_CALCULATORS + MAIN_AFTER_CALCULATORS)
    for button in buttons:
        check_element(MAIN, button, None)
    check(f"{MAIN}: types of the calculators' buttons", {b["type"] for b in buttons}, {"Button"})
    captions = [b["name"] for b in buttons]
    check(f"{MAIN}: calculators' buttons", sorted(captions), sorted(CALCULATORS))
    places = [(b["rect"][1], b["rect"][0]) for b in buttons if b["rect"] is not None]
    if len(places) == len(buttons):
        check(f"{MAIN}: calculators' buttons read row by row", places, sorted(places))
    return [caption for caption in captions if caption in CALCULATORS]


# A message box is a window named by its title that says its text as its description, with the
# button that closes it.
def check_message_box(client, title, text):
    answer = client.ask("elements", title)
    box = answer["window"]
    check(f"{title}: window", (box["type"], box["name"]), ("Window", title))
    description = answered(box, "description", "FullDescription property")
    if description is not None:
        check(f"{title}: description", description, text)
    check_views(title, answer)
    print(f"message box {title!r} announces:",
          [(e["type"], e["name"]) for e in answer["descendants"]])
    buttons = [e for e in answer["descendants"]
               if e["type"] == "Button" and e["name"] == MESSAGE_BOX_BUTTON]
    check(f"{title}: buttons {MESSAGE_BOX_BUTTON}", len(buttons), 1)
    for button in buttons:
        check_element(title, button, None)
    client.ask("press", title, MESSAGE_BOX_BUTTON)
    client.ask("gone", title)


def walk(client):
    buttons = check_main_window(client)
    client.ask("press", MAIN, ABOUT_BUTTON)
    check_message_box(client, ABOUT_TITLE, ABOUT)
    for button in buttons:
        title = CALCULATORS[button]
        client.ask("press", MAIN, button)
        check_window(client, title, "frame", WINDOWS[title])
        if button == REFUSAL[0]:
            client.ask("press", title, REFUSAL[1])
            check_message_box(client, REFUSAL[2], REFUSAL[3])
        client.ask("close", title)
        client.ask("gone", title)
    client.ask("press", MAIN, MAIN_EXIT)


def main():
    emulator, client_program, program = sys.argv[1:4]
    process = subprocess.Popen([emulator, program])
    client = Client(emulator, client_program)
    try:
        walk(client)
        check("exit code", process.wait(timeout=TIMEOUT_S), 0)
    finally:
        client.end()
        if process.poll() is None:
            process.kill()
        # Also what was found before a step could not go on.
        for what, count in sorted(unanswered.items()):
            print(f"answered with nothing, so not checked: {what} ({count} times)")
        for failure in failures:
            print(failure)
        print(f"{len(passes)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
