// The program: answers its command line with the core alone, or loads the windows' library
// and runs the windows. Only what the command line needs is linked in, so that an answer
// costs about what a bare Qt Core program costs to start, without the display libraries.
// Built a second time for Windows' console (BANDORO_CONSOLE, bandoro.com), which starts the
// window program, bandoro.exe, for the windows instead.
#include "contratos/BibliotecaJanelas.h"
#include "linhacomando/LinhaComando.h"
#include "linhacomando/Saida.h"

#ifdef _WIN32
#include <windows.h>

#include <cwchar>
#endif

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

#ifdef _WIN32
#ifdef BANDORO_CONSOLE
// The windows are the window program's: started with this program's arguments, without this
// console, and not waited for, as cmd.exe does not wait for a window program either.
int IniciaJanelas()
{
    // The arguments as typed, after this program's own name (quoted, or up to the first
    // blank, as Windows reads it), so that they reach the window program untouched.
    const wchar_t *argumentos = GetCommandLineW();
    if (*argumentos == L'"') {
        argumentos = std::wcschr(argumentos + 1, L'"');
        argumentos = argumentos ? argumentos + 1 : L"";
    } else {
        argumentos += std::wcscspn(argumentos, L" \t");
    }
    const std::filesystem::path janelas =
        bandoro::PastasDosModulos().front() / BANDORO_PROGRAMA_JANELAS;
    std::wstring comando = L'"' + janelas.wstring() + L'"' + argumentos;
    STARTUPINFOW inicio{};
    inicio.cb = sizeof inicio;
    PROCESS_INFORMATION processo{};
    if (!CreateProcessW(janelas.c_str(), comando.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS,
                        nullptr, nullptr, &inicio, &processo)) {
        bandoro::Escreve(stderr, "bandoro: erro " + std::to_string(GetLastError()) +
                                     " ao iniciar " BANDORO_PROGRAMA_JANELAS "\n");
        return 1;
    }
    CloseHandle(processo.hThread);
    CloseHandle(processo.hProcess);
    return 0;
}
#else
// A window program has no console of its own: a command line typed in cmd.exe answers in the
// console it was typed in.
void UsaConsoleDoPai()
{
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
}
#endif
#endif

} // namespace

int main(int argc, char *argv[])
{
    if (bandoro::PedeLinhaComando(argc, argv)) {
#if defined(_WIN32) && !defined(BANDORO_CONSOLE)
        UsaConsoleDoPai();
#endif
        return bandoro::ExecutaLinhaComando(argc, argv);
    }
#ifdef BANDORO_CONSOLE
    return IniciaJanelas();
#else
    std::string erro;
    const auto executa = bandoro::CarregaJanelas(erro);
    if (!executa) {
        bandoro::Escreve(stderr, "bandoro: as janelas não puderam ser carregadas: " + erro + '\n');
        return 1;
    }
    return executa(argc, argv);
#endif
}
