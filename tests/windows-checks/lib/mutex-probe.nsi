; Exits with 0 when a mutex of the name given as its argument exists, also when its owner denies
; access to it (5).
Target amd64-unicode
Unicode true
RequestExecutionLevel user
SilentInstall silent
OutFile mutex-probe.exe
!include FileFunc.nsh
Section
    ${GetParameters} $R0
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w R0) p .r0 ?e'
    Pop $1
    StrCmp $0 0 0 found
    StrCmp $1 5 found
    SetErrorLevel 1
    Return
    found:
    SetErrorLevel 0
SectionEnd
