# shellcheck shell=bash
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# try_install_mode MODE: a silent install in MODE (AllUsers or CurrentUser) puts the program, its
# licences, a Start-menu shortcut and an uninstall entry in place; the program starts and holds its
# mutex in the Global namespace; while it runs, the installer and the uninstaller refuse and change
# nothing; installed again over itself (with a desktop shortcut) it is replaced in place; the
# uninstaller removes everything.
try_install_mode() {
    local mode="$1" hive="${hive_of[$1]}" dir="${install_dir[$1]}" start_menu="${start_menu_dir[$1]}"
    local key="${hive_of[$1]}\\$uninstall_subkey\\$uninstall_name" name
    wine "$setup" /S "/$mode"
    [ -f "$dir/$exe" ] || fail "program not installed in $dir"
    [ -f "$dir/platforms/qwindows.dll" ] || fail "platform plugin missing"
    [ -f "$dir/THIRD-PARTY-NOTICES.txt" ] || fail "the notice is not installed"
    [ -f "$dir/licenses/LGPL-3.0.txt" ] || fail "the licences are not installed"
    [ -f "$start_menu/$product/$product.lnk" ] || fail "no Start-menu shortcut"
    [ "$(desktop_shortcuts)" -eq 0 ] || fail "a desktop shortcut nobody asked for"
    wine reg query "$key" /v UninstallString >/dev/null 2>&1 || fail "not in Add/Remove Programs"
    for name in URLInfoAbout HelpLink; do
        [ "$(entry_value "$hive" "$name")" = "$homepage" ] ||
            fail "$name is '$(entry_value "$hive" "$name")', not $homepage"
    done
    [ "$(ls "$start_menu/$product")" = "$product.lnk" ] ||
        fail "the Start-menu folder holds more than the program: $(ls "$start_menu/$product")"
    dpi_aware "$dir/uninstall.exe" || fail "the uninstaller is not DPI-aware"

    wine "$dir/$exe" &
    local program=$!
    timeout 60 xdotool search --sync --onlyvisible --name "$product" >/dev/null ||
        fail "the installed program showed no window"
    sleep 2 # the fade-in
    import -window root "$work/$mode.png"
    # Seen from every session: in the Global namespace, which Wine keeps apart from the session's.
    mutex_exists "Global\\$app_id.running" || fail "no Global mutex while the program runs"
    ! mutex_exists "$app_id.running" || fail "the program's mutex is in the session's namespace"

    # While it runs, a silent installer or uninstaller ends with EXIT_PROGRAM_RUNNING and changes
    # nothing.
    local before status=0
    before="$(listing "$dir")"
    wine "$setup" /S "/$mode" || status=$?
    [ "$status" -eq 3 ] || fail "the installer over the running program ended with $status"
    # In place (_?=), so that its exit code is the one that counts: NSIS finds _?= only unquoted,
    # and Wine quotes a path with spaces, so the folder is named through a link without any.
    status=0
    ln -sfn "$dir" "$drive_c/zembri-installed"
    wine "$dir/uninstall.exe" /S "/$mode" '_?=C:\zembri-installed' || status=$?
    rm "$drive_c/zembri-installed"
    [ "$status" -eq 3 ] || fail "the uninstaller of the running program ended with $status"
    [ "$(listing "$dir")" = "$before" ] || fail "files changed while the program ran"
    wine taskkill /f /im "$exe" >/dev/null 2>&1 || true
    wait "$program" 2>/dev/null || true
    wineserver --wait

    # Installed again over itself, now with a desktop shortcut: replaced in place, one entry.
    wine "$setup" /S "/$mode" /Desktop
    [ -f "$dir/$exe" ] || fail "reinstall lost the program"
    [ "$(desktop_shortcuts)" -eq 1 ] || fail "/Desktop made no desktop shortcut"
    [ "$(uninstall_entries)" -eq 1 ] || fail "not exactly one uninstall entry after reinstalling"

    uninstall_mode "$mode"
    [ ! -e "$dir" ] || fail "uninstall left files behind: $(find "$dir")"
    [ ! -e "$start_menu/$product" ] || fail "Start-menu folder left behind"
    [ "$(desktop_shortcuts)" -eq 0 ] || fail "desktop shortcut left behind"
    ! wine reg query "$key" >/dev/null 2>&1 || fail "registry entry left behind"
    echo "installed, refused while running, reinstalled in place, started (screenshot $work/$mode.png) and removed"
}
