// The program: answers its command line with the core alone, or loads the windows' library
// and runs the windows. Only what the command line needs is linked in, so that an answer
// costs about what a bare Qt Core program costs to start, without the display libraries.
#include "contratos/BibliotecaJanelas.h"
#include "contratos/LeitorFoto.h"
#include "linhacomando/LinhaComando.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

#ifdef _WIN32
// Beside the program, where the installer puts every library.
void *AbreBiblioteca(const char *arquivo)
{
    wchar_t programa[MAX_PATH];
    const DWORD tamanho = GetModuleFileNameW(nullptr, programa, MAX_PATH);
    const std::filesystem::path caminho =
        std::filesystem::path(std::wstring(programa, tamanho)).parent_path() / arquivo;
    return LoadLibraryW(caminho.c_str());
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

// A window program has no console of its own: a command line typed in cmd.exe answers in the
// console it was typed in.
void UsaConsoleDoPai()
{
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
}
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
#ifdef _WIN32
        UsaConsoleDoPai();
#endif
        return bandoro::ExecutaLinhaComando(argc, argv, {CarregaPintura, CarregaLeitorFoto});
    }

    std::string erro;
    using Executa = decltype(&bandoro_executa_janelas);
    const auto executa =
        reinterpret_cast<Executa>(FuncaoDasJanelas("bandoro_executa_janelas", erro));
    if (!executa) {
        std::fprintf(stderr, "bandoro: as janelas não puderam ser carregadas: %s\n", erro.c_str());
        return 1;
    }
    return executa(argc, argv);
}
