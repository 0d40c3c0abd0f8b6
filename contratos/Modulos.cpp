/*
 * Finds a module's file, loads it and looks up one function in it. FuncaoDoModulo drives the
 * steps: CaminhoDoModulo searches the folders, Abre loads the file, Funcao finds the symbol. A
 * step that fails leaves its reason in `erro` and the later ones do not run. Programa, Abre and
 * Funcao exist once for Windows and once for the other systems, so the rest needs no platform
 * branches.
 */
#include "contratos/Modulos.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace bandoro {

namespace {

// Our texts are UTF-8 on every system, Windows' paths included.
std::string Texto(const std::filesystem::path &caminho)
{
    // u8string gives char8_t, which does not convert to std::string, hence the copy unit by unit.
    const std::u8string texto = caminho.u8string();
    return {texto.begin(), texto.end()};
}

#ifdef _WIN32
std::filesystem::path Programa()
{
    std::wstring caminho(MAX_PATH, L'\0');
    caminho.resize(GetModuleFileNameW(nullptr, caminho.data(), DWORD(caminho.size())));
    return caminho;
}

void *Abre(const std::filesystem::path &caminho, std::string &erro)
{
    if (HMODULE biblioteca = LoadLibraryW(caminho.c_str()))
        return biblioteca;
    erro = "erro " + std::to_string(GetLastError()) + " ao carregar " + Texto(caminho);
    return nullptr;
}

void *Funcao(void *biblioteca, const char *nome, std::string &erro)
{
    if (auto funcao = GetProcAddress(static_cast<HMODULE>(biblioteca), nome))
        return reinterpret_cast<void *>(funcao);
    erro = "erro " + std::to_string(GetLastError()) + " ao procurar " + nome;
    return nullptr;
}
#else
std::filesystem::path Programa()
{
    std::error_code falha;
    // With an error_code, a link that cannot be read gives an empty path instead of an exception.
    return std::filesystem::read_symlink("/proc/self/exe", falha);
}

std::string ErroDoCarregador()
{
    // dlerror may return null, from which no std::string can be built, and reading the message
    // also clears it, so it is read once into `motivo`.
    const char *motivo = dlerror();
    return motivo ? motivo : "";
}

void *Abre(const std::filesystem::path &caminho, std::string &erro)
{
    // Global, so that the modules the library loads in turn find its symbols.
    if (void *biblioteca = dlopen(caminho.c_str(), RTLD_NOW | RTLD_GLOBAL))
        return biblioteca;
    erro = ErroDoCarregador();
    return nullptr;
}

void *Funcao(void *biblioteca, const char *nome, std::string &erro)
{
    if (void *funcao = dlsym(biblioteca, nome))
        return funcao;
    erro = ErroDoCarregador();
    return nullptr;
}
#endif

} // namespace

const char *ArquivoDoModulo(Modulo modulo)
{
    // No default case, so that compilers can warn when a new Modulo is not handled here.
    switch (modulo) {
    case Modulo::Janelas:
        return BANDORO_ARQUIVO_JANELAS;
    case Modulo::LeitorFoto:
        return BANDORO_ARQUIVO_FOTO;
    case Modulo::Camera:
        return BANDORO_ARQUIVO_CAMERA;
    case Modulo::Visualizacao:
        return BANDORO_ARQUIVO_VISUALIZACAO;
    }
    return "";
}

std::vector<std::filesystem::path> PastasDosModulos()
{
    const std::filesystem::path pasta = Programa().parent_path();
    return {pasta, (pasta / BANDORO_PASTA_PRIVADA).lexically_normal()};
}

std::filesystem::path
CaminhoDoModulo(Modulo modulo, const std::vector<std::filesystem::path> &pastas, std::string &erro)
{
    const char *arquivo = ArquivoDoModulo(modulo);
    std::string onde;
    for (const std::filesystem::path &pasta : pastas) {
        // A folder that cannot be examined counts as not having the file, and the search goes on.
        std::error_code falha;
        if (std::filesystem::exists(pasta / arquivo, falha))
            return pasta / arquivo;
        // Builds the list for the message: folders /a and /b give "/a nem em /b".
        onde += (onde.empty() ? "" : " nem em ") + Texto(pasta);
    }
    erro = std::string(arquivo) + " não foi encontrado em " + onde + ".";
    return {};
}

void *FuncaoDoModulo(Modulo modulo, const char *nome, std::string &erro)
{
    const std::filesystem::path caminho = CaminhoDoModulo(modulo, PastasDosModulos(), erro);
    if (caminho.empty())
        return nullptr;
    // Opening a library again gives the one already loaded, and nothing here closes it, so
    // functions handed out earlier stay valid.
    void *biblioteca = Abre(caminho, erro);
    return biblioteca ? Funcao(biblioteca, nome, erro) : nullptr;
}

} // namespace bandoro
