#!/usr/bin/env python3
"""Every link, picture and repository path the README names exists: readme_paths.py ROOT"""
import glob
import os
import re
import sys
from urllib.parse import unquote

LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)\)")
CODE = re.compile(r"`([^`\n]+)`")
# A relative path with a folder: no scheme, no placeholder, no options.
REPO_PATH = re.compile(r"^[A-Za-z0-9_.*-]+/[A-Za-z0-9_.*/-]*$")


def targets(text):
    for match in LINK.finditer(text):
        target = match.group(1)
        if "://" not in target and not target.startswith(("#", "mailto:")):
            yield unquote(target.split("#")[0])
    for match in CODE.finditer(text):
        if REPO_PATH.match(match.group(1)):
            yield match.group(1)


def main():
    root = sys.argv[1]
    with open(os.path.join(root, "README.md"), encoding="utf-8") as readme:
        text = readme.read()
    missing = [t for t in targets(text) if not glob.glob(os.path.join(root, t))]
    for target in missing:
        print(f"README.md names {target}, which does not exist", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
