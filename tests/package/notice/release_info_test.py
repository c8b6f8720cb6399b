#!/usr/bin/python3
"""packaging/windows/release-info on a small fixture: a Qt prefix with one DLL, Debian source
packages of which one file may be missing, and a repository of one commit. A release stops on a
missing source file or an uncommitted change, naming it; a development build warns and says so
in REBUILD.txt and the notice; the notice's Source: lines name only the archive's files, and
tests/package/notice/check-sources fails on a line that names another.

Usage: release_info_test.py REPOSITORY
"""
import contextlib
import hashlib
import importlib.machinery
import importlib.util
import io
import json
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile
import unittest

REPOSITORY = None
QT_SOURCE = "6.8.2+dfsg-9"
MINGW_SOURCE = "12.0.0-5"
# One patch of ours, as packaging/windows/qt-patches holds them.
PATCH = """Description: A change of ours
Last-Update: 2027-01-04
---
--- a/src/corelib/a.cpp
+++ b/src/corelib/a.cpp
@@ -1 +1 @@
-old
+new
"""
# The last entry's trailer is the time windows-qt builds Qt with: 2025-03-01 11:00:00 UTC.
CHANGELOG = """qt6-base (6.8.2+dfsg-9) unstable; urgency=medium

  * A fix.

 -- A Maintainer <maintainer@example.org>  Sat, 01 Mar 2025 12:00:00 +0100

qt6-base (6.8.2+dfsg-8) unstable; urgency=medium

  * An older fix.

 -- A Maintainer <maintainer@example.org>  Mon, 03 Feb 2025 09:00:00 +0000
"""


def load_release_info():
    path = os.path.join(REPOSITORY, "packaging", "windows", "release-info")
    loader = importlib.machinery.SourceFileLoader("release_info", path)
    spec = importlib.util.spec_from_loader("release_info", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


def tarball(path, files):
    with tarfile.open(path, "w:xz") as tar:
        for name, text in files.items():
            data = text.encode()
            info = tarfile.TarInfo(name)
            info.size = len(data)
            tar.addfile(info, io.BytesIO(data))


def source_package(folder, name, version, upstream, files):
    """Writes a .dsc naming files, and those files, into folder."""
    listed = ""
    for f, data in files.items():
        with open(os.path.join(folder, f), "wb") as out:
            out.write(data)
        listed += f" {hashlib.sha256(data).hexdigest()} {len(data)} {f}\n"
    with open(os.path.join(folder, f"{name}_{version}.dsc"), "w", encoding="utf-8") as out:
        out.write(f"Format: 3.0 (quilt)\nSource: {name}\nVersion: {version}\n"
                  f"Checksums-Sha256:\n{listed}")


def git(repo, *args):
    env = dict(os.environ, GIT_AUTHOR_DATE="@1700000000 +0000",
               GIT_COMMITTER_DATE="@1700000000 +0000", GIT_AUTHOR_NAME="t",
               GIT_AUTHOR_EMAIL="t@example.org", GIT_COMMITTER_NAME="t",
               GIT_COMMITTER_EMAIL="t@example.org")
    return subprocess.run(["git", "-C", repo, *args], check=True, capture_output=True,
                          env=env).stdout


class Fixture:
    def __init__(self, root, release):
        self.root = root
        prefix = os.path.join(root, "qt")
        share = os.path.join(prefix, "share")
        for folder in ("bin", "share/source", "share/attributions/src/3rdparty/zlib"):
            os.makedirs(os.path.join(prefix, folder))
        with open(os.path.join(prefix, "bin", "Qt6Core.dll"), "wb") as f:
            f.write(b"MZ core")
        with open(os.path.join(share, "qt-build-record.json"), "w", encoding="utf-8") as f:
            json.dump({"dlls": {"bin/Qt6Core.dll": ["src/3rdparty/zlib/adler32.c"]}}, f)
        with open(os.path.join(share, "attributions", "src", "3rdparty", "zlib",
                               "qt_attribution.json"), "w", encoding="utf-8") as f:
            json.dump({"Id": "zlib", "Name": "zlib", "Version": "1.3.1", "LicenseId": "Zlib",
                       "License": "zlib License"}, f)
        debian = os.path.join(root, "qt6-base.debian.tar.xz")
        tarball(debian, {"debian/changelog": CHANGELOG})
        with open(debian, "rb") as f:
            debian_data = f.read()
        source_package(os.path.join(share, "source"), "qt6-base", QT_SOURCE, "6.8.2+dfsg", {
            "qt6-base_6.8.2+dfsg.orig.tar.xz": b"upstream source",
            f"qt6-base_{QT_SOURCE}.debian.tar.xz": debian_data})

        self.downloads = os.path.join(root, "downloads")
        os.makedirs(self.downloads)
        source_package(self.downloads, "mingw-w64", MINGW_SOURCE, "12.0.0", {
            "mingw-w64_12.0.0.orig.tar.bz2": b"run-time",
            f"mingw-w64_{MINGW_SOURCE}.debian.tar.xz": b"packaging"})

        # The repository: the script whose options REBUILD.txt states, in one commit.
        self.repo = os.path.join(root, "repo")
        for name in ("windows-qt", "enter-windows-root", "fetch-debian-source"):
            os.makedirs(os.path.join(self.repo, "scripts", "lib"), exist_ok=True)
            shutil.copy2(os.path.join(REPOSITORY, "scripts", "lib", name),
                         os.path.join(self.repo, "scripts", "lib", name))
        patches = os.path.join(self.repo, "packaging", "windows", "qt-patches")
        os.makedirs(patches)
        with open(os.path.join(patches, "a-change.patch"), "w", encoding="utf-8") as f:
            f.write(PATCH)
        git(self.repo, "init", "-q")
        git(self.repo, "add", ".")
        git(self.repo, "commit", "-q", "-m", "fixture")

        self.manifest = os.path.join(root, "bundle.json")
        with open(self.manifest, "w", encoding="utf-8") as f:
            json.dump({
                "product_name": "Zembri计算", "version": "1.0", "program_file": "zembri-calc.exe",
                "maker": "Maker", "release": release,
                "strip_dll": ["/usr/bin/x86_64-w64-mingw32-strip", "--strip-unneeded"],
                "repository": self.repo,
                "notice_template": os.path.join(REPOSITORY, "packaging", "windows",
                                                "THIRD-PARTY-NOTICES.txt.in"),
                "static_runtime": [["crt", "/usr/x86_64-w64-mingw32/lib/libmingwex.a"]],
                "qt_prefix": prefix, "qt_version": "6.8.2",
                "qt_files": {"Qt6Core.dll": os.path.join(prefix, "bin", "Qt6Core.dll")},
                "other_files": {}}, f)
        self.folder = os.path.join(root, "bundle")
        os.makedirs(self.folder)
        self.archive = os.path.join(root, "zembri-calc-1.0-source.tar.xz")

    def remove_download(self, name):
        os.remove(os.path.join(self.downloads, name))


class ReleaseInfoTest(unittest.TestCase):
    def setUp(self):
        self.ri = load_release_info()
        self.tmp = tempfile.mkdtemp(prefix="release-info-test.")
        # The Debian facts of the fixture's statically linked run-time; nothing is fetched.
        copyright_ = os.path.join(self.tmp, "mingw-w64-copyright")
        with open(copyright_, "w", encoding="utf-8") as f:
            f.write("Files: *\nLicense: ZPL-2.1\n")
        self.ri.static_runtime = lambda release: [{
            "part": "crt", "description": "MinGW-w64's C run-time",
            "packages": ["mingw-w64-x86-64-dev"], "version": MINGW_SOURCE, "source": "mingw-w64",
            "source_version": MINGW_SOURCE, "built_using": [], "upstream": "12.0.0",
            "licence": "ZPL-2.1", "copyright": copyright_}]
        self.ri.fetch_sources = lambda release, downloads: None
        os.environ["ZEMBRI_IN_WINDOWS_ROOT"] = "1"
        os.environ["SOURCE_DATE_EPOCH"] = "1700000000"

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def fixture(self, release):
        return Fixture(os.path.join(self.tmp, "release" if release else "development"), release)

    def run_release_info(self, fixture, *steps):
        """Runs the steps (bundle, source) as package-windows does; returns what was printed
        on stderr, or the message it stopped with."""
        release = self.ri.Release(fixture.manifest)
        err = io.StringIO()
        with contextlib.redirect_stderr(err):
            for step in steps:
                if step == "bundle":
                    self.ri.write_bundle(release, fixture.folder, fixture.downloads)
                else:
                    self.ri.write_source(release, fixture.archive, fixture.downloads)
        return err.getvalue()

    def notice(self, fixture):
        with open(os.path.join(fixture.folder, "THIRD-PARTY-NOTICES.txt"), encoding="utf-8") as f:
            return f.read()

    def member(self, fixture, name):
        with tarfile.open(fixture.archive) as tar:
            return tar.extractfile(f"zembri-calc-1.0-source/{name}").read()

    def check_sources(self, notice, archive):
        return subprocess.run([os.path.join(REPOSITORY, "tests", "package", "notice",
                                            "check-sources"), notice, archive],
                              capture_output=True, text=True)

    def test_a_missing_source_file_stops_a_release_and_warns_a_development_build(self):
        lacking = "mingw-w64_12.0.0.orig.tar.bz2"
        for release in (True, False):
            with self.subTest(release=release):
                fixture = self.fixture(release)
                fixture.remove_download(lacking)
                for step in ("bundle", "source"):
                    if release:
                        with self.assertRaises(SystemExit) as stop:
                            self.run_release_info(fixture, step)
                        self.assertIn(f"mingw-w64 {MINGW_SOURCE}: {lacking}",
                                      str(stop.exception.code))
                        self.assertFalse(os.path.exists(fixture.archive))
                    else:
                        warned = self.run_release_info(fixture, step)
                        if step == "source":
                            self.assertIn(f"WARNING: the source archive lacks {lacking} of "
                                          f"mingw-w64", warned)
                if not release:
                    rebuild = self.member(fixture, "REBUILD.txt").decode()
                    self.assertIn("NOT IN THIS ARCHIVE", rebuild)
                    self.assertIn(f"    {lacking}  SHA-256 ", rebuild)
                    notice = self.notice(fixture)
                    self.assertIn(f"Not in the archive (the package archive did not serve it; "
                                  f"Debian's snapshot archive keeps it): {lacking}", notice)
                    self.assertNotIn(f"/{lacking}", notice)
                    checked = self.check_sources(os.path.join(fixture.folder,
                                                              "THIRD-PARTY-NOTICES.txt"),
                                                 fixture.archive)
                    self.assertEqual(checked.returncode, 0, checked.stdout)

    def test_an_uncommitted_change_stops_a_release(self):
        for release in (True, False):
            with self.subTest(release=release):
                fixture = self.fixture(release)
                with open(os.path.join(fixture.repo, "scripts", "lib", "windows-qt"), "a",
                          encoding="utf-8") as f:
                    f.write("# changed\n")
                if release:
                    with self.assertRaises(SystemExit) as stop:
                        self.run_release_info(fixture, "source")
                    self.assertIn("scripts/lib/windows-qt", str(stop.exception.code))
                else:
                    warned = self.run_release_info(fixture, "source")
                    self.assertIn("scripts/lib/windows-qt has uncommitted changes", warned)
                    self.assertIn("uncommitted changes to:\n    scripts/lib/windows-qt",
                                  self.member(fixture, "REBUILD.txt").decode())

    def test_the_archive_holds_every_source_and_the_steps_that_ran(self):
        fixture = self.fixture(True)
        self.assertEqual(self.run_release_info(fixture, "bundle", "source"), "")
        with tarfile.open(fixture.archive) as tar:
            members = sorted(tar.getnames())
        self.assertEqual(members, sorted(f"zembri-calc-1.0-source/{n}" for n in [
            "REBUILD.txt", "build-packages.txt", "zembri-calc-1.0.tar",
            f"qt6-base/qt6-base_{QT_SOURCE}.dsc", "qt6-base/qt6-base_6.8.2+dfsg.orig.tar.xz",
            f"qt6-base/qt6-base_{QT_SOURCE}.debian.tar.xz",
            f"debian/mingw-w64_{MINGW_SOURCE}.dsc", "debian/mingw-w64_12.0.0.orig.tar.bz2",
            f"debian/mingw-w64_{MINGW_SOURCE}.debian.tar.xz"]))
        # The program's source is the commit's, as git archive writes it again.
        self.assertEqual(self.member(fixture, "zembri-calc-1.0.tar"),
                         git(fixture.repo, "-c", "tar.umask=0022", "archive", "--format=tar",
                             "--prefix=zembri-calc-1.0/", "HEAD"))
        rebuild = self.member(fixture, "REBUILD.txt").decode()
        options = subprocess.run([os.path.join(fixture.repo, "scripts", "lib", "windows-qt"),
                                  "--options"], check=True, capture_output=True,
                                 text=True).stdout.split()
        self.assertIn("-DFEATURE_style_stylesheet=OFF", options)
        for option in options:
            self.assertIn(f"        {option}", rebuild)
        self.assertIn("export SOURCE_DATE_EPOCH=1740826800  # SRC/debian/changelog's date, "
                      "2025-03-01T11:00:00+00:00", rebuild)
        self.assertIn("    SOURCE_DATE_EPOCH=1700000000 x86_64-w64-mingw32-strip --strip-unneeded FILE",
                      rebuild)
        self.assertIn("    Qt6Core.dll  <- QT/bin/Qt6Core.dll", rebuild)
        self.assertNotIn("NOT IN THIS ARCHIVE", rebuild)
        notice = self.notice(fixture)
        self.assertIn("  Source: zembri-calc-1.0-source/zembri-calc-1.0.tar\n", notice)
        self.assertIn("stripped them\n  (x86_64-w64-mingw32-strip --strip-unneeded)", notice)
        self.assertIn("  - zlib 1.3.1: Zlib\n", notice)
        self.assertIn("Licence: LGPL-3.0-only OR GPL-2.0-only OR GPL-3.0-only", notice)
        self.assertIn("  - 2027-01-04, src/corelib/a.cpp: A change of ours\n", notice)
        self.assertIn("    Licence: ZPL-2.1 (licenses/mingw-w64/copyright.txt)\n", notice)
        self.assertNotIn("@", notice.replace("maintainer@", ""))
        path = os.path.join(fixture.folder, "THIRD-PARTY-NOTICES.txt")
        checked = self.check_sources(path, fixture.archive)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)

        # A planted fault: a Source: line names a file the archive lacks, and a part has none.
        faults = [("debian/mingw-w64_12.0.0.orig.tar.bz2", "debian/mingw-w64_12.0.0.orig.tar.gz",
                   "zembri-calc-1.0-source/debian/mingw-w64_12.0.0.orig.tar.gz is not in "
                   "the source archive"),
                  ("  Source: zembri-calc-1.0-source/zembri-calc-1.0.tar\n", "",
                   "the part 'zembri-calc.exe' has no Source: line"),
                  ("  Source: zembri-calc-1.0-source/zembri-calc-1.0.tar\n", "  Source:\n",
                   "'Source:' names no file")]
        for old, new, message in faults:
            with self.subTest(fault=new):
                self.assertIn(old, notice)
                planted = os.path.join(self.tmp, "planted.txt")
                with open(planted, "w", encoding="utf-8") as f:
                    f.write(notice.replace(old, new, 1))
                checked = self.check_sources(planted, fixture.archive)
                self.assertEqual(checked.returncode, 1)
                self.assertIn(message, checked.stdout)
                self.assertRegex(checked.stdout, r"planted\.txt: line \d+: ")

    def test_changelog_time_is_the_last_entrys(self):
        cases = [("Sat, 01 Mar 2025 12:00:00 +0100", 1740826800),
                 ("Mon, 03 Feb 2025 09:00:00 +0000", 1738573200),
                 ("Tue, 31 Dec 2024 23:30:00 -0130", 1735693200)]
        for date, expected in cases:
            with self.subTest(date=date):
                path = os.path.join(self.tmp, "x.debian.tar.xz")
                tarball(path, {"debian/changelog": CHANGELOG.replace(
                    "Sat, 01 Mar 2025 12:00:00 +0100", date, 1)})
                self.assertEqual(self.ri.changelog_time(path), expected)
                if shutil.which("dpkg-parsechangelog"):
                    with tarfile.open(path) as tar:
                        changelog = os.path.join(self.tmp, "changelog")
                        with open(changelog, "wb") as f:
                            f.write(tar.extractfile("debian/changelog").read())
                    stated = subprocess.run(["dpkg-parsechangelog", "-l", changelog,
                                             "-STimestamp"], check=True, capture_output=True,
                                            text=True).stdout.strip()
                    self.assertEqual(int(stated), expected)


if __name__ == "__main__":
    REPOSITORY = os.path.abspath(sys.argv.pop(1))
    unittest.main()
