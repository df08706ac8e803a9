; The installer of one edition, made by scripts/package-windows.sh:
;   makensis -DAPP_NAME="ORBEK NX" -DEDITION=nx -DVERSION=1.74 -DFILES=<files.nsh>
;            -DUNFILES=<unfiles.nsh> -DICON=<orbek.ico> -DOUT_FILE=<setup.exe> installer.nsi
; For all users (Program Files, needs administrator rights) or for the current user only
; (%LOCALAPPDATA%\Programs). Silent: /S, with /AllUsers or /CurrentUser; /D=<folder> last.
; A 64-bit installer for the 64-bit program (and so it runs where only 64-bit programs run).
Target amd64-unicode
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ORBEK-${EDITION}"
!define PROGRAM "orbek_${EDITION}.exe"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP_NAME}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "UninstallString"
!include MultiUser.nsh
!include MUI2.nsh

Name "${APP_NAME} ${VERSION}"
OutFile "${OUT_FILE}"
BrandingText "${APP_NAME} ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; "Run" on the last page starts the program through Explorer, so that it runs with the user's own
; rights, not with the administrator rights an installation for all users was given.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(FINISH_RUN)"
; The tools are not part of the installation: the program fetches them at its first start.
!define MUI_FINISHPAGE_TEXT_LARGE
!define MUI_FINISHPAGE_TEXT "$(FINISH_TEXT)"
!define MUI_FINISHPAGE_RUN_FUNCTION StartProgram

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "SimpChinese"
; The installer speaks the system's language where it has it (NSIS's own language files), and
; so do these texts of ours.
LangString FINISH_RUN ${LANG_ENGLISH} "Run ${APP_NAME}"
LangString FINISH_RUN ${LANG_GERMAN} "${APP_NAME} starten"
LangString FINISH_RUN ${LANG_FRENCH} "Lancer ${APP_NAME}"
LangString FINISH_RUN ${LANG_SPANISH} "Ejecutar ${APP_NAME}"
LangString FINISH_RUN ${LANG_PORTUGUESEBR} "Executar o ${APP_NAME}"
LangString FINISH_RUN ${LANG_RUSSIAN} "Запустить ${APP_NAME}"
LangString FINISH_RUN ${LANG_SIMPCHINESE} "运行 ${APP_NAME}"
LangString FINISH_TEXT ${LANG_ENGLISH} "${APP_NAME} has been installed.$\r$\n$\r$\nAt its first start it \
offers to get the tools it drives (yt-dlp, ffmpeg and deno): press $\"Get the tools...$\" in its \
window, or Settings > Tools.... They go into %LOCALAPPDATA%\ORBEK\tools, which both ORBEK \
programs share; tools you put beside the program are used first."
LangString FINISH_TEXT ${LANG_GERMAN} "${APP_NAME} wurde installiert. Beim ersten Start bietet es an, \
seine Werkzeuge (yt-dlp, ffmpeg und deno) zu holen: „Werkzeuge holen...“ im Fenster oder \
Einstellungen > Werkzeuge.... Sie kommen nach %LOCALAPPDATA%\ORBEK\tools, das beide \
ORBEK-Programme teilen; Werkzeuge neben dem Programm haben Vorrang."
LangString FINISH_TEXT ${LANG_FRENCH} "${APP_NAME} a été installé.$\r$\n$\r$\nAu premier démarrage, il \
propose d’obtenir ses outils (yt-dlp, ffmpeg et deno) : « Obtenir les outils... » ou \
Paramètres > Outils.... Ils vont dans %LOCALAPPDATA%\ORBEK\tools, commun aux deux programmes \
ORBEK ; ceux placés à côté du programme ont la priorité."
LangString FINISH_TEXT ${LANG_SPANISH} "${APP_NAME} se ha instalado. Al iniciarse por primera vez \
ofrece obtener sus herramientas (yt-dlp, ffmpeg y deno): «Obtener herramientas...» o \
Configuración > Herramientas.... Van a %LOCALAPPDATA%\ORBEK\tools, común a los dos programas \
ORBEK; las que estén junto al programa tienen prioridad."
LangString FINISH_TEXT ${LANG_PORTUGUESEBR} "O ${APP_NAME} foi instalado. Na primeira execução, ele \
oferece obter as ferramentas (yt-dlp, ffmpeg e deno): “Obter as ferramentas...” ou \
Configurações > Ferramentas.... Elas vão para %LOCALAPPDATA%\ORBEK\tools, comum aos dois \
programas ORBEK; as que estiverem ao lado do programa têm prioridade."
LangString FINISH_TEXT ${LANG_RUSSIAN} "Программа ${APP_NAME} установлена. При первом запуске она \
предложит получить инструменты (yt-dlp, ffmpeg и deno): «Получить инструменты...» или \
Настройки > Инструменты.... Они попадут в %LOCALAPPDATA%\ORBEK\tools, общую папку обеих \
программ ORBEK; инструменты рядом с программой имеют приоритет."
LangString FINISH_TEXT ${LANG_SIMPCHINESE} "${APP_NAME} 已安装。$\r$\n$\r$\n首次启动时，它会提示获取它所调用的\
工具（yt-dlp、ffmpeg 和 deno）：在其窗口中点击“获取工具...”，或选择 设置 > 工具...。这些工具会放在 \
%LOCALAPPDATA%\ORBEK\tools 中，由两个 ORBEK 程序共用；放在程序旁边的工具优先使用。"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${APP_NAME}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${APP_NAME} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "ORBEK"

Function StartProgram
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\${PROGRAM}"'
FunctionEnd

Function .onInit
  SetRegView 64
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Install"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${APP_NAME}.lnk" "$INSTDIR\${PROGRAM}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "ORBEK"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" \
    '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
    '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there goes: tools the user put beside the program (yt-dlp.exe,
; ffmpeg.exe, ...) stay, and so does the folder that holds them. The tools folder in
; %LOCALAPPDATA% is the other ORBEK program's too, and stays.
Section "Uninstall"
  Delete "$SMPROGRAMS\${APP_NAME}.lnk"
  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
