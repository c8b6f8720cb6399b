; The Windows installer. scripts/package-windows defines PRODUCT (its name), VERSION, VERSION4
; (VERSION in four parts), PUBLISHER, APP_ID, HOMEPAGE (the product page), STAGE (the portable
; folder), ICON, FILES and UNFILES (generated lists of what STAGE holds), OUTFILE and, when the
; release is signed, SIGN (a command that signs the file it is given in place).
; Command line: /S silent, /AllUsers or /CurrentUser, /Desktop for a desktop shortcut when silent.
; A 64-bit installer for a 64-bit program: it also runs where only 64-bit Wine is installed.
Target amd64-unicode
SetCompressor /SOLID lzma
; The same files make the same installer: no file times of the build machine inside.
SetDateSave off
; With a signing command (SIGN), the uninstaller is written here rather than at install time, so
; that it is signed too; the installer is signed last.
!ifdef SIGN
    !uninstfinalize '"${SIGN}" "%1"'
    !finalize '"${SIGN}" "%1"'
!endif

; EXE (the program file's name) and UNINSTALL_KEY, written by the build into its resources folder,
; two folders above STAGE (build-windows/package/NAME).
!include "${STAGE}/../../resources/installer-facts.nsh"
; The program holds this mutex while it runs (app/running_marker_windows.cpp), in the Global
; namespace so that a copy running in another session is seen too.
!define RUNNING_MUTEX "Global\${APP_ID}.running"
; Exit codes of a silent run that changed nothing: the program runs; Windows is older than Qt
; needs; a copy installed for another user alone is in the way of an all-users install.
!define EXIT_PROGRAM_RUNNING 3
!define EXIT_WINDOWS_TOO_OLD 4
!define EXIT_OTHER_USERS_COPY 5
; Qt 6.8 runs on Windows 10 1809 and later.
!define MIN_WINDOWS_BUILD 17763

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
; The mode page starts at the mode of the installed copy.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_PAGE_CUSTOMFUNCTION_LEAVE InstallModeLeave
; MultiUser.nsh has these in English only.
!define MULTIUSER_INIT_TEXT_ADMINREQUIRED "安装或卸载 ${PRODUCT} 需要管理员权限。"
!define MULTIUSER_INIT_TEXT_POWERREQUIRED "安装或卸载 ${PRODUCT} 至少需要 Power Users 权限。"
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "您的帐户没有足够的权限为本机所有用户安装 $(^Name)。"
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include Sections.nsh
!include WinVer.nsh

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION4}"
VIAddVersionKey /LANG=2052 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=2052 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=2052 "FileDescription" "${PRODUCT} 安装程序"
VIAddVersionKey /LANG=2052 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "LegalCopyright" "${PUBLISHER}"

; Sharp at 125-200 %, beside the program.
ManifestDPIAware true
ManifestDPIAwareness "PerMonitorV2,System"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION RunAsSignedInUser

!insertmacro MUI_PAGE_WELCOME
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

; Files of a running program cannot be replaced or removed: ask the person to close it, or, when
; silent, leave everything as it is and end with EXIT_PROGRAM_RUNNING.
!macro WAIT_UNTIL_PROGRAM_CLOSED TEXT
    ${Do}
        ; SYNCHRONIZE; a copy of another user's denies it (ERROR_ACCESS_DENIED), which still
        ; means it runs.
        System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0 ?e'
        Pop $1
        ${If} $0 = 0
        ${AndIf} $1 <> 5
            ${Break}
        ${EndIf}
        System::Call 'kernel32::CloseHandle(p r0)'
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${TEXT}" /SD IDCANCEL IDRETRY retry
        SetErrorLevel ${EXIT_PROGRAM_RUNNING}
        Quit
        retry:
    ${Loop}
!macroend

; An installed copy, in either mode, is removed first, in place, so files the new version no
; longer has go too and one uninstall entry is left.
!macro REMOVE_INSTALLED_COPY HIVE MODE
    ReadRegStr $R0 ${HIVE} "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $R0 != ""
    ${AndIf} ${FileExists} "$R0\uninstall.exe"
        ClearErrors
        ExecWait '"$R0\uninstall.exe" /S /${MODE} _?=$R0' $R1
        ${If} ${Errors}
        ${OrIf} $R1 <> 0
            MessageBox MB_OK|MB_ICONSTOP "无法卸载已安装的 ${PRODUCT}（$R0）。安装已停止。" /SD IDOK
            Abort
        ${EndIf}
        Delete "$R0\uninstall.exe"
        RMDir "$R0"
    ${EndIf}
    ; Also an entry whose uninstaller is gone.
    DeleteRegKey ${HIVE} "${UNINSTALL_KEY}"
!macroend

Section "${PRODUCT}（必需）" SectionProgram
    SectionIn RO
    ${If} $MultiUser.InstallMode == "AllUsers"
        !insertmacro REMOVE_INSTALLED_COPY HKCU CurrentUser
    ${Else}
        !insertmacro REMOVE_INSTALLED_COPY HKLM AllUsers
    ${EndIf}
    !insertmacro REMOVE_INSTALLED_COPY SHCTX $MultiUser.InstallMode
    SetOutPath "$INSTDIR"
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateDirectory "$SMPROGRAMS\${PRODUCT}"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk" "$INSTDIR\${EXE}"

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "HelpLink" "${HOMEPAGE}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section /o "桌面快捷方式" SectionDesktop
    CreateShortcut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\${EXE}"
SectionEnd

; Through the desktop shell, so that the program runs as the signed-in user, not with the
; installer's elevation.
Function RunAsSignedInUser
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\${EXE}"'
FunctionEnd

; What stops an install in the chosen mode, in $R9 ("" for nothing): a copy another user
; installed for themselves, which only they can remove, or, without administrator rights, an
; all-users copy. Only the hives of users who are signed in are loaded and can be seen.
Function FindCopyInTheWay
    StrCpy $R9 ""
    ${If} $MultiUser.InstallMode == "AllUsers"
        ReadRegStr $R1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
        StrCpy $R2 0
        ${Do}
            EnumRegKey $R3 HKU "" $R2
            ${If} $R3 == ""
                ${Break}
            ${EndIf}
            ReadRegStr $R4 HKU "$R3\${UNINSTALL_KEY}" "InstallLocation"
            ${If} $R4 != ""
            ${AndIf} $R4 != $R1
                StrCpy $R9 "另一位用户已为自己安装了 ${PRODUCT}（$R4）。请该用户先卸载它，再为所有用户安装。"
                ${Break}
            ${EndIf}
            IntOp $R2 $R2 + 1
        ${Loop}
    ${Else}
        ReadRegStr $R4 HKLM "${UNINSTALL_KEY}" "InstallLocation"
        ${If} $R4 != ""
        ${AndIf} $MultiUser.Privileges != "Admin"
        ${AndIf} $MultiUser.Privileges != "Power"
            StrCpy $R9 "${PRODUCT} 已为本机所有用户安装（$R4）。请以管理员身份运行安装程序来更新它。"
        ${EndIf}
    ${EndIf}
FunctionEnd

; The mode page: another mode can still be chosen.
Function InstallModeLeave
    Call FindCopyInTheWay
    ${If} $R9 != ""
        MessageBox MB_OK|MB_ICONSTOP "$R9"
        Abort
    ${EndIf}
FunctionEnd

Function RefuseCopyInTheWay
    Call FindCopyInTheWay
    ${If} $R9 != ""
        MessageBox MB_OK|MB_ICONSTOP "$R9" /SD IDOK
        SetErrorLevel ${EXIT_OTHER_USERS_COPY}
        Quit
    ${EndIf}
FunctionEnd

; After the sections, whose names these refer to.
Function .onInit
    ; Before anything is written: on an older Windows the program would not start.
    ${IfNot} ${AtLeastWin10}
    ${OrIfNot} ${AtLeastBuild} ${MIN_WINDOWS_BUILD}
        MessageBox MB_OK|MB_ICONSTOP "${PRODUCT} 需要 Windows 10 1809 或更新的版本。" /SD IDOK
        SetErrorLevel ${EXIT_WINDOWS_TOO_OLD}
        Quit
    ${EndIf}
    !insertmacro MULTIUSER_INIT
    !insertmacro WAIT_UNTIL_PROGRAM_CLOSED "${PRODUCT} 正在运行。请先关闭它，再点“重试”继续安装。"
    ; Without the mode page (silent, or no administrator rights) the mode is settled here.
    ${If} ${Silent}
        Call RefuseCopyInTheWay
    ${ElseIf} $MultiUser.Privileges != "Admin"
    ${AndIf} $MultiUser.Privileges != "Power"
        Call RefuseCopyInTheWay
    ${EndIf}
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/Desktop" $R1
    ${IfNot} ${Errors}
        !insertmacro SelectSection ${SectionDesktop}
    ${EndIf}
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
    !insertmacro WAIT_UNTIL_PROGRAM_CLOSED "${PRODUCT} 正在运行。请先关闭它，再点“重试”继续卸载。"
FunctionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionProgram} "程序文件和开始菜单中的快捷方式。"
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionDesktop} "在桌面上放一个快捷方式。"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; Removes exactly what the installer wrote, so a folder the user chose keeps anything else in it.
Section "Uninstall"
    !include "${UNFILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"

    Delete "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk"
    RMDir "$SMPROGRAMS\${PRODUCT}"
    Delete "$DESKTOP\${PRODUCT}.lnk"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
