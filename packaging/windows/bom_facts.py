"""What the bill of materials says that no file of the build says: how scanners name each part,
the SPDX licences of the Debian packages shipped, and the triage of each known CVE of the shipped
versions. packaging/windows/release-info reads it; tests/package/bom/check-bom checks against it.
"""

# Qt's attribution id of a part compiled into Qt -> (purl name, CPE vendor, CPE product). Only
# parts with a CPE product name in the NVD's dictionary, as Qt's own attributions name them
# (release-info stops when an attribution of a shipped part names another or one missing here).
PARTS = {
    "harfbuzz-ng": ("harfbuzz", "harfbuzz_project", "harfbuzz"),
    "libpng": ("libpng", "libpng", "libpng"),
    "zlib": ("zlib", "zlib", "zlib"),
    "pcre2": ("pcre2", "pcre", "pcre2"),
    "pcre2-sljit": ("pcre2-sljit", "pcre", "pcre2"),
    "doubleconversion": ("double-conversion", "google", "double-conversion"),
    "tinycbor": ("tinycbor", "tinycbor", "tinycbor"),
    "blake2": ("blake2", "blake2", "blake2"),
    "md4c": ("md4c", "md4c_project", "md4c"),
    "libjpeg": ("libjpeg-turbo", "libjpeg-turbo", "libjpeg-turbo"),
    "freetype": ("freetype", "freetype", "freetype"),
}
QT_CPE = ("qt", "qt")

# The Debian source packages whose files ship beside Qt, with the SPDX licence of what ships: for
# winpthreads the files of libwinpthread-1.dll in Debian's copyright file (MIT, "expat", and
# BSD-3-Clause; its public-domain files add no terms).
DEBIAN_LICENCES = {
    "gcc-mingw-w64": "GPL-3.0-or-later WITH GCC-exception-3.1",
    "mingw-w64": "MIT AND BSD-3-Clause",
}

# Why a feature is absent: scripts/lib/windows-qt turns these off.
_NO_XML = "QtXml is not built (-DFEATURE_xml=OFF in scripts/lib/windows-qt)"
_NO_MARKDOWN = ("Qt's Markdown reader is not built (textmarkdownreader is in the unused features of "
                "scripts/lib/windows-qt)")
_PLAIN_TEXT = ("every text from the network is shown as plain text (ui/seams.cpp sets "
               "Qt::PlainText), and the program reads no file, so nothing from outside reaches "
               "Qt's rich-text, URL or image code")
_OWN_PNGS = ("the program decodes only the PNG images compiled into it (Qt resources), never one "
             "from outside; Qt's PNG handler (src/gui/image/qpnghandler.cpp) uses libpng's "
             "low-level read and write calls only: no png_image_* (simplified API) and no "
             "png_set_quantize")

# Each CVE known for a shipped part at the version shipped, decided by reading the CVE's
# description, Qt's release notes (which list the qtbase CVEs of each release after 6.8.2) and
# Debian's changelog and patches, against the build's options and the program's code. part is a
# Qt attribution id or "qt6-base"; version the part's version the decision holds for
# (release-info stops when the bundle ships another). A CVE that a Debian patch resolves names it
# (release-info checks that the series has it, and that every CVE the series resolves is here).
VULNERABILITIES = [
    {"id": "CVE-2025-3512", "part": "qt6-base", "version": "6.8.2", "state": "resolved",
     "patch": "upstream_cve-2025-3512_fix_heap_buffer_overflow.diff",
     "detail": "Heap buffer overflow in QTextMarkdownImporter. " + _NO_MARKDOWN + " as well."},
    {"id": "CVE-2025-5455", "part": "qt6-base", "version": "6.8.2", "state": "resolved",
     "patch": "upstream_cve-2025-5455_fix_data_assertion_error.diff",
     "detail": "Out-of-bounds read in qDecodeDataUrl() (data: URLs); " + _PLAIN_TEXT + "."},
    {"id": "CVE-2025-5992", "part": "qt6-base", "version": "6.8.2", "state": "resolved",
     "patch": "upstream_cve-2025-5992_input_range_qcolortransformation.diff",
     "detail": "Out-of-range input to QColorTransferGenericFunction from an ICC profile."},
    {"id": "CVE-2025-4211", "part": "qt6-base", "version": "6.8.2", "state": "in_triage",
     "detail": "Windows only: listed as fixed in qtbase 6.8.4 and 6.9.1 by Qt's release notes, "
               "whose QFileSystemEngine change for Windows makes temporary paths of elevated "
               "processes use GetTempPath2. Debian's series has no patch for it (it builds for "
               "Linux only). The program writes no file, but that nothing of Qt it runs asks "
               "for a temporary path is not yet shown."},
    {"id": "CVE-2025-6338", "part": "qt6-base", "version": "6.8.2", "state": "in_triage",
     "detail": "Listed as fixed in qtbase 6.8.4 by Qt's release notes; Debian's series has no "
               "patch for it. It is in Qt Network's Schannel TLS backend, which this build ships "
               "for https notices (qschannelbackend.dll); whether it applies to the program's "
               "one GET is not yet decided."},
    {"id": "CVE-2023-34410", "part": "qt6-base", "version": "6.8.2", "state": "not_affected",
     "justification": "code_not_present",
     "detail": "Schannel certificate check that did not consider whether a chain's root is a "
               "configured CA: fixed upstream in the 6.2 and 6.5 releases, long before 6.8.0."},
    {"id": "CVE-2025-30348", "part": "qt6-base", "version": "6.8.2", "state": "not_affected",
     "justification": "code_not_present",
     "detail": "Quadratic entity decoding in QDom, in Qt before 6.8.0. " + _NO_XML + "."},
    {"id": "CVE-2023-25193", "part": "harfbuzz-ng", "version": "10.2.0",
     "state": "not_affected", "justification": "code_not_present",
     "detail": "O(n^2) growth in hb-ot-layout-gsubgpos.hh in HarfBuzz through 6.0.0, fixed in "
               "7.0.0; Qt bundles HarfBuzz 10.2.0."},
    {"id": "CVE-2024-56732", "part": "harfbuzz-ng", "version": "10.2.0",
     "state": "not_affected", "justification": "code_not_present",
     "detail": "Heap overflow in hb_cairo_glyphs_from_buffer (HarfBuzz 8.5.0 to 10.0.1): Qt "
               "compiles no hb-cairo, and its HarfBuzz is 10.2.0."},
    {"id": "CVE-2026-22693", "part": "harfbuzz-ng", "version": "10.2.0",
     "state": "not_affected", "justification": "code_not_reachable",
     "detail": "NULL dereference in SubtableUnicodesCache::create on a failed allocation, in "
               "HarfBuzz's font subsetter (hb-subset): compiled into Qt6Gui.dll, but no Qt code "
               "calls hb_subset_*."},
    {"id": "CVE-2025-64505", "part": "libpng", "version": "1.6.45", "state": "not_affected",
     "justification": "code_not_reachable",
     "detail": "Heap overflow in png_do_quantize via png_set_quantize: " + _OWN_PNGS + "."},
    {"id": "CVE-2025-64506", "part": "libpng", "version": "1.6.45", "state": "not_affected",
     "justification": "code_not_reachable",
     "detail": "Over-read in png_write_image_8bit of the simplified write API: " + _OWN_PNGS
               + "; the program writes no image."},
    {"id": "CVE-2025-64720", "part": "libpng", "version": "1.6.45", "state": "not_affected",
     "justification": "code_not_reachable",
     "detail": "Overflow in png_image_read_composite of the simplified read API: " + _OWN_PNGS
               + "."},
    {"id": "CVE-2025-65018", "part": "libpng", "version": "1.6.45", "state": "not_affected",
     "justification": "code_not_reachable",
     "detail": "Heap overflow in png_combine_row through png_image_finish_read of the simplified "
               "read API: " + _OWN_PNGS + "."},
    {"id": "CVE-2025-66293", "part": "libpng", "version": "1.6.45", "state": "not_affected",
     "justification": "code_not_reachable",
     "detail": "Out-of-bounds read in png_image_read_composite of the simplified read API: "
               + _OWN_PNGS + "."},
    {"id": "CVE-2026-22695", "part": "libpng", "version": "1.6.45", "state": "not_affected",
     "justification": "code_not_reachable",
     "detail": "Over-read in png_image_read_direct_scaled of the simplified read API: "
               + _OWN_PNGS + "."},
    {"id": "CVE-2026-22801", "part": "libpng", "version": "1.6.45", "state": "not_affected",
     "justification": "code_not_reachable",
     "detail": "Over-read in the simplified write API png_image_write_*: " + _OWN_PNGS
               + "; the program writes no image."},
    {"id": "CVE-2026-25646", "part": "libpng", "version": "1.6.45", "state": "not_affected",
     "justification": "code_not_reachable",
     "detail": "Out-of-bounds read in png_set_quantize: " + _OWN_PNGS + "."},
    {"id": "CVE-2023-45853", "part": "zlib", "version": "1.3.1", "state": "not_affected",
     "justification": "code_not_present",
     "detail": "Integer overflow in MiniZip's zipOpenNewFileInZip4_64 (zlib's contrib, through "
               "1.3): Qt's copy of zlib has no MiniZip."},
    {"id": "CVE-2025-58050", "part": "pcre2", "version": "10.44", "state": "not_affected",
     "justification": "code_not_present",
     "detail": "Over-read with (*scs:...) scan-substring patterns, a feature new in PCRE2 10.45; "
               "Qt bundles 10.44."},
]
