#!/usr/bin/env python3
"""The metainfo's screenshots are committed pictures: screenshots_exist.py METAINFO DIR"""
import os
import sys
import xml.etree.ElementTree as ET
from urllib.parse import unquote, urlparse


def main():
    metainfo, directory = sys.argv[1], sys.argv[2]
    images = [e.text.strip() for e in ET.parse(metainfo).getroot().iter("image")]
    if not images:
        print("the metainfo has no screenshot", file=sys.stderr)
        return 1
    missing = [url for url in images
               if not os.path.isfile(os.path.join(directory, unquote(os.path.basename(urlparse(url).path))))]
    for url in missing:
        print(f"screenshot {url} is not a file of {directory}", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
