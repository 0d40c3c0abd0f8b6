// The program: answers its command line with the core alone, or loads the windows' library
// and runs the windows. Only what the command line needs is linked in, so that an answer
// costs about what a bare Qt Core program costs to start, without the display libraries.
#include "LinhaComando.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char *argv[])
{
    if (bandoro::PedeLinhaComando(argc, argv))
        return bandoro::ExecutaLinhaComando(argc, argv);

    // Beside the program when built, in its private folder when installed: looked for from
    // the program's own place, as a run path is not followed when the sanitizers stand
    // between the program and the loader.
    std::error_code erro;
    const std::filesystem::path pasta =
        std::filesystem::read_symlink("/proc/self/exe", erro).parent_path();
    void *janelas = nullptr;
    for (const char *subpasta : {".", BANDORO_PASTA_PRIVADA}) {
        const std::string caminho = (pasta / subpasta / BANDORO_ARQUIVO_JANELAS).string();
        if ((janelas = dlopen(caminho.c_str(), RTLD_NOW | RTLD_GLOBAL)))
            break;
    }
    using Executa = int (*)(int, char **);
    const auto executa =
        janelas ? reinterpret_cast<Executa>(dlsym(janelas, "bandoro_executa_janelas")) : nullptr;
    if (!executa) {
        std::fprintf(stderr, "bandoro: as janelas não puderam ser carregadas: %s\n", dlerror());
        return 1;
    }
    return executa(argc, argv);
}
