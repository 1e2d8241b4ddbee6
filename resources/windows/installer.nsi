; The ZuLeKo installer, built by makensis from the build of zuleko.exe:
;   makensis -INPUTCHARSET UTF8 -DVERSION=<x.y> -DPROGRAM=<zuleko.exe>
;            -DREADME=<zuleko.README.txt> -DOUTFILE=<setup.exe> installer.nsi
; It installs for the current user alone, without administrator rights:
; zuleko.exe, its README and its uninstaller in a folder of their own; four
; shortcuts in the user's Send To menu ("ZuLeKo"; "ZuLeKo - со вложенными
; папками", which passes /subdirs /dirnames for a whole collection; "ZuLeKo -
; по словарю", which passes /smart; and "ZuLeKo - вернуть старые имена",
; which adds /nocap so that an undo file gives back the names exactly as they
; were); a Start-menu folder "ZuLeKo" with the help (the program with /help),
; the README and the uninstaller; and an entry in Apps & features. Run with a
; window, it asks first: its welcome page names everything it will put where,
; one line for each shortcut, and cancelling there writes nothing; its last
; page tells how to use each shortcut. /S installs, and uninstalls, without a
; window.
; -DICON=<zuleko.ico> gives the installer and the uninstaller the program's
; icon, and -DWELCOME_BITMAP=<164x314 .bmp> -DHEADER_BITMAP=<150x57 .bmp>
; their pictures, where the build could make them. Given
; -DDICTIONARY=<path>/zuleko.ru_RU, it also installs the Russian dictionary
; that /smart reads (<path>.dic, <path>.aff and <path>.copyright.txt) beside
; the program.
;
; The program's folder holds nothing but these files: "zuleko /prog"
; renames the files beside the program, and every name that holds "zuleko."
; is left out of its listing, the uninstaller's as well.

!ifdef VERSION & PROGRAM & README & OUTFILE
!else
  !error "VERSION, PROGRAM, README and OUTFILE must be defined"
!endif

; zuleko.exe is a 64-bit program, and so is its installer.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ZuLeKo"
!define UNINSTALLER "zuleko.uninstall.exe"
!define SHORTCUT "$SENDTO\ZuLeKo.lnk"
!define TREE_SHORTCUT "$SENDTO\ZuLeKo - со вложенными папками.lnk"
!define GIVE_BACK_SHORTCUT "$SENDTO\ZuLeKo - вернуть старые имена.lnk"
!define SMART_SHORTCUT "$SENDTO\ZuLeKo - по словарю.lnk"
!define START_MENU "$SMPROGRAMS\ZuLeKo"
!define HELP_LINK "${START_MENU}\Справка ZuLeKo.lnk"
!define README_LINK "${START_MENU}\Описание ZuLeKo.lnk"
!define UNINSTALL_LINK "${START_MENU}\Удалить ZuLeKo.lnk"

Name "ZuLeKo ${VERSION}"
; At the foot of every page, the installer's and the uninstaller's.
BrandingText "ZuLeKo ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\ZuLeKo"
ShowInstDetails nevershow
ShowUninstDetails nevershow

!include "MUI2.nsh"
!ifdef ICON
  !define MUI_ICON "${ICON}"
  !define MUI_UNICON "${ICON}"
!endif
!ifdef WELCOME_BITMAP
  !define MUI_WELCOMEFINISHPAGE_BITMAP "${WELCOME_BITMAP}"
!endif
!ifdef HEADER_BITMAP
  !define MUI_HEADERIMAGE
  !define MUI_HEADERIMAGE_RIGHT
  !define MUI_HEADERIMAGE_BITMAP "${HEADER_BITMAP}"
!endif
; Each shortcut on a line of its own, the same on both pages, each line short
; enough not to wrap on the page.
!define SHORTCUT_LINES "«ZuLeKo» - переименовать выделенное$\r$\n«ZuLeKo - со вложенными папками» - с подпапками$\r$\n«ZuLeKo - по словарю» - имена, как их пишут люди$\r$\n«ZuLeKo - вернуть старые имена» - для файла отмены"
!define MUI_WELCOMEPAGE_TITLE "Установка ZuLeKo ${VERSION}"
!define MUI_WELCOMEPAGE_TEXT "ZuLeKo переименовывает файлы из транслита в кириллицу: vesna-zima.mp3 становится Весна-Зима.mp3.$\r$\n$\r$\nТолько для вас, без прав администратора:$\r$\n• zuleko.exe в папку $INSTDIR$\r$\n• в меню «Отправить» Проводника:$\r$\n${SHORTCUT_LINES}$\r$\n• «Пуск» › «ZuLeKo»: справка, описание, удаление$\r$\n• «Приложения и возможности»: запись для удаления$\r$\n$\r$\nПока вы не нажали «Установить», ничего не записано."
!define MUI_FINISHPAGE_TEXT "ZuLeKo установлена. Выделите файлы или папки в Проводнике, щёлкните правой кнопкой мыши, выберите «Отправить» и:$\r$\n${SHORTCUT_LINES}$\r$\n$\r$\nФайл отмены, «Старые имена.txt», записывает каждый запуск рядом с переименованными файлами.$\r$\n$\r$\nСправка, описание и удаление - в меню «Пуск», в папке «ZuLeKo»."
; Next on the welcome page is the install itself.
!define MUI_PAGE_CUSTOMFUNCTION_SHOW WelcomeShow
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductName" "ZuLeKo"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileDescription" "ZuLeKo ${VERSION} setup"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "LegalCopyright" "The ZuLeKo developers"

; The welcome page's Next button installs at once: its label says so.
Function WelcomeShow
  GetDlgItem $0 $HWNDPARENT 1
  SendMessage $0 ${WM_SETTEXT} 0 "STR:Установить"
FunctionEnd

Section
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "/oname=zuleko.exe" "${PROGRAM}"
  File "/oname=zuleko.README.txt" "${README}"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\zuleko.exe"
  CreateShortcut "${TREE_SHORTCUT}" "$INSTDIR\zuleko.exe" "/subdirs /dirnames"
  CreateShortcut "${GIVE_BACK_SHORTCUT}" "$INSTDIR\zuleko.exe" "/nocap"
  CreateShortcut "${SMART_SHORTCUT}" "$INSTDIR\zuleko.exe" "/smart"
  CreateDirectory "${START_MENU}"
  CreateShortcut "${HELP_LINK}" "$INSTDIR\zuleko.exe" "/help"
  CreateShortcut "${README_LINK}" "$INSTDIR\zuleko.README.txt"
  CreateShortcut "${UNINSTALL_LINK}" "$INSTDIR\${UNINSTALLER}"
!ifdef DICTIONARY
  File "/oname=zuleko.ru_RU.dic" "${DICTIONARY}.dic"
  File "/oname=zuleko.ru_RU.aff" "${DICTIONARY}.aff"
  File "/oname=zuleko.ru_RU.copyright.txt" "${DICTIONARY}.copyright.txt"
!endif

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "ZuLeKo"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The ZuLeKo developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zuleko.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "${SHORTCUT}"
  Delete "${TREE_SHORTCUT}"
  Delete "${GIVE_BACK_SHORTCUT}"
  Delete "${SMART_SHORTCUT}"
  Delete "${HELP_LINK}"
  Delete "${README_LINK}"
  Delete "${UNINSTALL_LINK}"
  ; Only when empty, as the program's folder.
  RMDir "${START_MENU}"
  Delete "$INSTDIR\zuleko.exe"
  Delete "$INSTDIR\zuleko.README.txt"
  Delete "$INSTDIR\zuleko.ru_RU.dic"
  Delete "$INSTDIR\zuleko.ru_RU.aff"
  Delete "$INSTDIR\zuleko.ru_RU.copyright.txt"
  Delete "$INSTDIR\${UNINSTALLER}"
  ; Only when empty: files the user put there stay, and so does the folder.
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
