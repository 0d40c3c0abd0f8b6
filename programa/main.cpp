// The program: answers its command line with the core alone, or loads the windows' library
// and runs the windows. Only what the command line needs is linked in, so that an answer
// costs about what a bare Qt Core program costs to start, without the display libraries.
// Built a second time for Windows' console (BANDORO_CONSOLE, bandoro.com), which starts the
// window program, bandoro.exe, for the windows instead.
#include "contratos/BibliotecaJanelas.h"
#include "contratos/LeitorFoto.h"
#include "linhacomando/LinhaComando.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <string>

namespace {

#ifdef _WIN32
// Where the installer puts the programs and every library.
std::filesystem::path PastaDoPrograma()
{
    wchar_t programa[MAX_PATH];
    const DWORD tamanho = GetModuleFileNameW(nullptr, programa, MAX_PATH);
    return std::filesystem::path(std::wstring(programa, tamanho)).parent_path();
}

void *AbreBiblioteca(const char *arquivo)
{
    return LoadLibraryW((PastaDoPrograma() / arquivo).c_str());
}

void *FuncaoDe(void *biblioteca, const char *nome, const char *arquivo, std::string &erro)
{
    void *funcao =
        biblioteca
            ? reinterpret_cast<void *>(GetProcAddress(static_cast<HMODULE>(biblioteca), nome))
            : nullptr;
    if (!funcao)
        erro = "erro " + std::to_string(GetLastError()) + " ao carregar " + arquivo;
    return funcao;
}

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
    const std::filesystem::path janelas = PastaDoPrograma() / BANDORO_PROGRAMA_JANELAS;
    std::wstring comando = L'"' + janelas.wstring() + L'"' + argumentos;
    STARTUPINFOW inicio{};
    inicio.cb = sizeof inicio;
    PROCESS_INFORMATION processo{};
    if (!CreateProcessW(janelas.c_str(), comando.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS,
                        nullptr, nullptr, &inicio, &processo)) {
        std::fprintf(stderr, "bandoro: erro %lu ao iniciar %s\n", GetLastError(),
                     BANDORO_PROGRAMA_JANELAS);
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
#else
// Beside the program when built, in its private folder when installed: looked for from the
// program's own place, as a run path is not followed when the sanitizers stand between the
// program and the loader.
void *AbreBiblioteca(const char *arquivo)
{
    std::error_code falha;
    const std::filesystem::path pasta =
        std::filesystem::read_symlink("/proc/self/exe", falha).parent_path();
    for (const char *subpasta : {".", BANDORO_PASTA_PRIVADA}) {
        const std::string caminho = (pasta / subpasta / arquivo).string();
        if (void *biblioteca = dlopen(caminho.c_str(), RTLD_NOW | RTLD_GLOBAL))
            return biblioteca;
    }
    return nullptr;
}

void *FuncaoDe(void *biblioteca, const char *nome, const char *arquivo, std::string &erro)
{
    void *funcao = biblioteca ? dlsym(biblioteca, nome) : nullptr;
    if (!funcao) {
        const char *motivo = dlerror();
        erro = motivo ? motivo : std::string(arquivo) + " não foi encontrada";
    }
    return funcao;
}
#endif

// A function of the windows' library, loaded the first time one is asked for; nullptr with
// the loader's reason in `erro` when it cannot be had.
void *FuncaoDasJanelas(const char *nome, std::string &erro)
{
    static void *const janelas = AbreBiblioteca(BANDORO_ARQUIVO_JANELAS);
    return FuncaoDe(janelas, nome, BANDORO_ARQUIVO_JANELAS, erro);
}

const bandoro::PinturaSemTela *CarregaPintura(std::string &erro)
{
    using Pintura = decltype(&bandoro_pintura_sem_tela);
    const auto pintura =
        reinterpret_cast<Pintura>(FuncaoDasJanelas("bandoro_pintura_sem_tela", erro));
    return pintura ? pintura() : nullptr;
}

const bandoro::LeitorFoto *CarregaLeitorFoto(std::string &erro)
{
    using Leitor = decltype(&bandoro_leitor_foto);
    const auto leitor = reinterpret_cast<Leitor>(FuncaoDe(
        AbreBiblioteca(BANDORO_ARQUIVO_FOTO), "bandoro_leitor_foto", BANDORO_ARQUIVO_FOTO, erro));
    return leitor ? leitor() : nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    if (bandoro::PedeLinhaComando(argc, argv)) {
#if defined(_WIN32) && !defined(BANDORO_CONSOLE)
        UsaConsoleDoPai();
#endif
        return bandoro::ExecutaLinhaComando(argc, argv, {CarregaPintura, CarregaLeitorFoto});
    }
#ifdef BANDORO_CONSOLE
    return IniciaJanelas();
#else
    std::string erro;
    using Executa = decltype(&bandoro_executa_janelas);
    const auto executa =
        reinterpret_cast<Executa>(FuncaoDasJanelas("bandoro_executa_janelas", erro));
    if (!executa) {
        std::fprintf(stderr, "bandoro: as janelas não puderam ser carregadas: %s\n", erro.c_str());
        return 1;
    }
    return executa(argc, argv);
#endif
}
