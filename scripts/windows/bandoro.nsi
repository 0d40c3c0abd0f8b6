; Bandoro's Windows installer, in Portuguese. scripts/package-windows passes VERSAO, SAIDA
; (build/windows) and ICONE (the program's icon, which bandoro.exe also carries), and writes
; instala.nsh and desinstala.nsh there: the program's files, so that the uninstaller removes
; exactly what was installed.
; 64-bit, as the program: it runs where the program runs, also on a 64-bit-only Wine.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!define NOME "Bandoro"
!define CHAVE_DESINSTALAR "Software\Microsoft\Windows\CurrentVersion\Uninstall\Bandoro"

Name "${NOME} ${VERSAO}"
OutFile "${SAIDA}/Bandoro-${VERSAO}-setup.exe"
InstallDir "$PROGRAMFILES64\${NOME}"
InstallDirRegKey HKLM "${CHAVE_DESINSTALAR}" "InstallLocation"
Icon "${ICONE}"
UninstallIcon "${ICONE}"
BrandingText "${NOME} ${VERSAO}"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "StrFunc.nsh"
!include "WinMessages.nsh"
!define MUI_ICON "${ICONE}"
!define MUI_UNICON "${ICONE}"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\bandoro.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "PortugueseBR"

${StrStr}
${UnStrRep}

Function .onInit
    SetRegView 64
FunctionEnd

Function un.onInit
    SetRegView 64
FunctionEnd

Section "Bandoro"
    SectionIn RO
    !include "${SAIDA}/instala.nsh"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\Desinstalar.exe"

    SetShellVarContext all
    CreateShortCut "$SMPROGRAMS\Bandoro.lnk" "$INSTDIR\bandoro.exe" "" "$INSTDIR\bandoro.exe" 0

    WriteRegStr HKLM "${CHAVE_DESINSTALAR}" "DisplayName" "${NOME}"
    WriteRegStr HKLM "${CHAVE_DESINSTALAR}" "DisplayVersion" "${VERSAO}"
    WriteRegStr HKLM "${CHAVE_DESINSTALAR}" "DisplayIcon" "$INSTDIR\bandoro.exe,0"
    WriteRegStr HKLM "${CHAVE_DESINSTALAR}" "Publisher" "${NOME}"
    WriteRegStr HKLM "${CHAVE_DESINSTALAR}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${CHAVE_DESINSTALAR}" "UninstallString" '"$INSTDIR\Desinstalar.exe"'
    WriteRegStr HKLM "${CHAVE_DESINSTALAR}" "QuietUninstallString" '"$INSTDIR\Desinstalar.exe" /S'
    WriteRegDWORD HKLM "${CHAVE_DESINSTALAR}" "NoModify" 1
    WriteRegDWORD HKLM "${CHAVE_DESINSTALAR}" "NoRepair" 1
SectionEnd

; Typed in cmd.exe, `bandoro` is found in any folder (bandoro.com, which answers commands and
; starts bandoro.exe for the windows): the folder is appended to the user's own PATH, once,
; and the uninstaller takes out what was added. NSIS holds at most NSIS_MAX_STRLEN characters
; in a variable: a PATH that may not fit is left as it is rather than written back cut short.
Section "Adicionar ao PATH do usuário (comando bandoro no Prompt)"
    ReadRegStr $0 HKCU "Environment" "Path"
    StrLen $1 "$0;$INSTDIR;"
    ${If} $1 >= ${NSIS_MAX_STRLEN}
        DetailPrint "O PATH do usuário é longo demais: não foi alterado."
        Return
    ${EndIf}
    ${StrStr} $1 ";$0;" ";$INSTDIR;"
    ${If} $1 != ""
        Return
    ${EndIf}
    ${If} $0 == ""
        WriteRegExpandStr HKCU "Environment" "Path" "$INSTDIR"
    ${Else}
        WriteRegExpandStr HKCU "Environment" "Path" "$0;$INSTDIR"
    ${EndIf}
    WriteRegDWORD HKLM "${CHAVE_DESINSTALAR}" "AcrescentouAoPath" 1
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
SectionEnd

Section "Uninstall"
    !include "${SAIDA}/desinstala.nsh"
    Delete "$INSTDIR\Desinstalar.exe"
    RMDir "$INSTDIR"

    ; The folder out of the user's PATH, wherever it is in it, the rest as it was: between
    ; semicolons added at both ends, and those two taken off again.
    ReadRegDWORD $0 HKLM "${CHAVE_DESINSTALAR}" "AcrescentouAoPath"
    ReadRegStr $1 HKCU "Environment" "Path"
    StrLen $2 ";$1;"
    ${If} $0 == 1
    ${AndIf} $2 < ${NSIS_MAX_STRLEN}
        ${UnStrRep} $1 ";$1;" ";$INSTDIR;" ";"
        StrCpy $1 $1 "" 1
        StrCpy $1 $1 -1
        ${If} $1 == ""
            DeleteRegValue HKCU "Environment" "Path"
        ${Else}
            WriteRegExpandStr HKCU "Environment" "Path" "$1"
        ${EndIf}
        SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
    ${EndIf}

    SetShellVarContext all
    Delete "$SMPROGRAMS\Bandoro.lnk"
    DeleteRegKey HKLM "${CHAVE_DESINSTALAR}"
SectionEnd
