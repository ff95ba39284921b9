; The suite's Windows installer: the program folder that `cmake --install` lays out, for all users
; (Program Files; the default for an administrator) or for the current user (the user's own
; Programs folder; /CurrentUser on the command line), a Start menu entry for each program, and an
; uninstaller listed in "Apps". /S installs and uninstalls silently.
; It speaks Russian on a Russian Windows and English elsewhere.
; makensis -DVERSION=1.0 -DSTAGE=<installed folder> -DICON=<hubrel's .ico> -DOUTPUT=<setup.exe>
;     -DPROGRAMS=<programs.nsh> -DINSTALLED=<installed-files.nsh> installer.nsi
; where programs.nsh holds a line `!insertmacro ${PROGRAM} "ludvar-1.1.exe" "ludvar"` for each
; program, and installed-files.nsh an `!insertmacro ${FILE} "platforms\qwindows.dll"` for each
; file of the folder, then an `!insertmacro ${FOLDER} "platforms"` for each folder, deepest first.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!define PRODUCT "Veltrane"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Veltrane"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh

Name "${PRODUCT}"
OutFile "${OUTPUT}"
BrandingText "${PRODUCT} ${VERSION}"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The first language is the one for a Windows in neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

; The Start menu entry of each program, by its command's name.
!macro Shortcut EXECUTABLE NAME
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\${NAME}.lnk" "$INSTDIR\${EXECUTABLE}"
!macroend
!macro RemoveShortcut EXECUTABLE NAME
    Delete "$SMPROGRAMS\${PRODUCT}\${NAME}.lnk"
!macroend

; The settings files beside the programs are the user's own in a folder of their own; in Program
; Files they are only the starting settings, and each user's own lie in their profile.
!macro RemoveInstalled PATH
    !if "${PATH}" == "config.ini"
        StrCmp $MultiUser.InstallMode AllUsers 0 +2
    !else if "${PATH}" == "global.ini"
        StrCmp $MultiUser.InstallMode AllUsers 0 +2
    !endif
    Delete "$INSTDIR\${PATH}"
!macroend
!macro RemoveInstalledFolder PATH
    RMDir "$INSTDIR\${PATH}"
!macroend

Function .onInit
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateDirectory "$SMPROGRAMS\${PRODUCT}"
    !define PROGRAM Shortcut
    !include "${PROGRAMS}"
    !undef PROGRAM

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\hubrel.exe"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Takes away what the installer laid down and the launcher's start at logon; the settings a user
; changed stay, beside the programs (then with their folder) or in the user's own folder.
Section "Uninstall"
    !define FILE RemoveInstalled
    !define FOLDER RemoveInstalledFolder
    !include "${INSTALLED}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"

    !define PROGRAM RemoveShortcut
    !include "${PROGRAMS}"
    RMDir "$SMPROGRAMS\${PRODUCT}"

    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    DeleteRegValue HKCU "${RUN_KEY}" "${PRODUCT}"
SectionEnd
