#!/usr/bin/env python3
"""Every link, picture and repository path a document names exists: doc_paths.py ROOT DOC...

Links are relative to the document's folder; paths in code spans to the repository's root.
"""
import glob
import os
import re
import sys
from urllib.parse import unquote

LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)\)")
CODE = re.compile(r"`([^`\n]+)`")
# A relative path with a folder: no scheme, no placeholder, no options.
REPO_PATH = re.compile(r"^[A-Za-z0-9_.*-]+/[A-Za-z0-9_.*/-]*$")


def targets(text, folder):
    for match in LINK.finditer(text):
        target = match.group(1)
        if "://" not in target and not target.startswith(("#", "mailto:")):
            yield os.path.normpath(os.path.join(folder, unquote(target.split("#")[0])))
    for match in CODE.finditer(text):
        if REPO_PATH.match(match.group(1)):
            yield match.group(1)


def main():
    root = sys.argv[1]
    missing = []
    for doc in sys.argv[2:]:
        with open(os.path.join(root, doc), encoding="utf-8") as f:
            text = f.read()
        for target in targets(text, os.path.dirname(doc)):
            if not glob.glob(os.path.join(root, target)):
                missing.append(target)
                print(f"{doc} names {target}, which does not exist", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
