// The program: answers its command line with the core alone, or loads the windows' library
// and runs the windows. Only what the command line needs is linked in, so that an answer
// costs about what a bare Qt Core program costs to start, without the display libraries.
#include "BibliotecaJanelas.h"
#include "LinhaComando.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// A function of the windows' library, loaded the first time one is asked for; nullptr with
// the loader's reason in `erro` when it cannot be had.
void *FuncaoDasJanelas(const char *nome, std::string &erro)
{
    // Beside the program when built, in its private folder when installed: looked for from
    // the program's own place, as a run path is not followed when the sanitizers stand
    // between the program and the loader.
    static void *const janelas = [] {
        std::error_code falha;
        const std::filesystem::path pasta =
            std::filesystem::read_symlink("/proc/self/exe", falha).parent_path();
        for (const char *subpasta : {".", BANDORO_PASTA_PRIVADA}) {
            const std::string caminho = (pasta / subpasta / BANDORO_ARQUIVO_JANELAS).string();
            if (void *biblioteca = dlopen(caminho.c_str(), RTLD_NOW | RTLD_GLOBAL))
                return biblioteca;
        }
        return static_cast<void *>(nullptr);
    }();
    void *funcao = janelas ? dlsym(janelas, nome) : nullptr;
    if (!funcao) {
        const char *motivo = dlerror();
        erro = motivo ? motivo : "a biblioteca das janelas não foi encontrada";
    }
    return funcao;
}

const bandoro::PinturaSemTela *CarregaPintura(std::string &erro)
{
    using Pintura = decltype(&bandoro_pintura_sem_tela);
    const auto pintura =
        reinterpret_cast<Pintura>(FuncaoDasJanelas("bandoro_pintura_sem_tela", erro));
    return pintura ? pintura() : nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    if (bandoro::PedeLinhaComando(argc, argv))
        return bandoro::ExecutaLinhaComando(argc, argv, CarregaPintura);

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
