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
!define MUI_ICON "${ICONE}"
!define MUI_UNICON "${ICONE}"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\bandoro.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "PortugueseBR"

Function .onInit
    SetRegView 64
FunctionEnd

Function un.onInit
    SetRegView 64
FunctionEnd

Section "Bandoro"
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

Section "Uninstall"
    !include "${SAIDA}/desinstala.nsh"
    Delete "$INSTDIR\Desinstalar.exe"
    RMDir "$INSTDIR"

    SetShellVarContext all
    Delete "$SMPROGRAMS\Bandoro.lnk"
    DeleteRegKey HKLM "${CHAVE_DESINSTALAR}"
SectionEnd
