# shellcheck shell=bash
# The checks that source this file use the names it sets.
# shellcheck disable=SC2034
# Sourced by every Windows check: stops the check at its first failing command, and names what
# the checks share (the release's files, the product's facts, the Windows folders and registry
# keys of an install) and the helpers that read them.
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "${BASH_SOURCE[0]}")/../../.."
root="$PWD"

# A failed expectation: says what was found, and ends the check.
fail() {
    echo "$*"
    exit 1
}

fact() { scripts/lib/product-fact build-windows "$1"; }
version="$(fact version)"
product="$(fact name)"
app_id="$(fact app_id)"
homepage="$(fact homepage)"
program="$(fact program)"
exe="$program.exe"
uninstall_name="$(fact windows_id)"
dist="$root/dist"
setup="$dist/$program-$version-setup.exe"
stage="$root/build-windows/package/$program-$version-win64"
work="$root/build-windows/checks/$(basename "$0").work"
rm -rf "$work"
mkdir -p "$work"

[ -z "${WINEPREFIX:-}" ] || {
    # The installed program needs nothing from the build: the build's search path is for the
    # build's own programs alone.
    build_dll_path=(WINEPATH="$WINEPATH" WINEQT_PLUGIN_PATH="$WINEQT_PLUGIN_PATH")
    unset WINEPATH WINEQT_PLUGIN_PATH
    drive_c="$WINEPREFIX/drive_c"
    user_dir="$drive_c/users/$(whoami)"
    declare -A install_dir=([AllUsers]="$drive_c/Program Files/$product"
                            [CurrentUser]="$user_dir/AppData/Local/Programs/$product")
    declare -A start_menu_dir=(
        [AllUsers]="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
        [CurrentUser]="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs")
    declare -A hive_of=([AllUsers]=HKLM [CurrentUser]=HKCU)
    # The checks install on Windows 10, whatever this Wine reports unless told.
    wine reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null 2>&1
}
uninstall_subkey='Software\Microsoft\Windows\CurrentVersion\Uninstall'

# A value of the product's uninstall entry in a hive, or nothing.
entry_value() {
    wine reg query "$1\\$uninstall_subkey\\$uninstall_name" /v "$2" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$2 *REG_[A-Z]* *//p"
}

# The product's uninstall entries in both hives.
uninstall_entries() {
    local hive count=0
    for hive in HKLM HKCU; do
        [ -z "$(entry_value "$hive" DisplayName)" ] || count=$((count + 1))
    done
    echo "$count"
}

# Per-monitor DPI-aware, falling back to the system's DPI, by the application manifest as NSIS
# stores it, uncompressed: sharp at every scale.
dpi_aware() {
    local manifest
    manifest="$(python3 -c 'import sys; d = open(sys.argv[1], "rb").read(); i = d.find(b"<assembly")
print(d[i:d.find(b"</assembly>", i)].decode())' "$1")"
    grep -q '<dpiAware[^>]*>true</dpiAware>' <<<"$manifest" &&
        grep -q '<dpiAwareness[^>]*>PerMonitorV2,System</dpiAwareness>' <<<"$manifest"
}

# What a folder holds, with sizes and times: equal listings mean nothing was touched.
listing() {
    (cd "$1" && find . -printf '%P %s %T@\n' | sort)
}

# The product's shortcuts on the desktops of the current user and of all users.
desktop_shortcuts() {
    find "$drive_c/users/$(whoami)/Desktop" "$drive_c/users/Public/Desktop" -name "$product.lnk" \
        2>/dev/null | wc -l
}

# Nothing of the product on the machine: no folder, Start-menu folder, shortcut or entry.
nothing_installed() {
    local mode
    for mode in AllUsers CurrentUser; do
        [ ! -e "${install_dir[$mode]}" ] || fail "$1: ${install_dir[$mode]} is there"
        [ ! -e "${start_menu_dir[$mode]}/$product" ] || fail "$1: the $mode Start-menu folder is there"
    done
    [ "$(desktop_shortcuts)" -eq 0 ] || fail "$1: a desktop shortcut is there"
    [ "$(uninstall_entries)" -eq 0 ] || fail "$1: an uninstall entry is there"
}

# A silent uninstall of the copy installed in a mode; the uninstaller copies itself to a
# temporary folder and returns at once.
uninstall_mode() {
    wine "${install_dir[$1]}/uninstall.exe" /S "/$1"
    wineserver --wait
}

# Name, parent and id of each Windows process. Older Wine writes wmic's table in UTF-16, Wine 10
# in the console's code page.
windows_processes() {
    wine wmic process get Name,ParentProcessId,ProcessId 2>/dev/null | python3 -c 'import sys
data = sys.stdin.buffer.read()
text = data.decode("utf-16", "replace") if b"\0" in data else data.decode("utf-8", "replace")
print(text.replace("\r", ""), end="")'
}

# Whether a mutex of that name exists.
mutex_exists() {
    if [ ! -f "$work/mutex-probe.exe" ]; then
        cp tests/windows-checks/lib/mutex-probe.nsi "$work/"
        (cd "$work" && makensis -V1 mutex-probe.nsi)
    fi
    wine "$work/mutex-probe.exe" "$1"
}
