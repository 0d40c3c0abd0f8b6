#include "linhacomando/Saida.h"

#ifdef _WIN32
#include <io.h>
#include <string>
#include <windows.h>
#endif

namespace bandoro {

#ifdef _WIN32
namespace {

// The console behind `saida`, or nullptr when it goes to a file or a pipe (or nowhere, as a
// window program's streams do before they are given a console).
HANDLE Console(std::FILE *saida)
{
    const int descritor = _fileno(saida);
    if (descritor < 0)
        return nullptr;
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descritor));
    DWORD modo;
    if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &modo))
        return nullptr;
    return handle;
}

} // namespace
#endif

bool Escreve(std::FILE *saida, std::string_view texto)
{
#ifdef _WIN32
    // A console takes bytes in its own code page (850 or 1252 in Brazil), so UTF-8 bytes
    // would show «Î©» for «Ω»; in wide characters it shows every one. Files and pipes still
    // get UTF-8, below, as on Linux, so what is saved or piped does not depend on the
    // console's code page.
    if (const HANDLE console = Console(saida)) {
        // What the CRT already holds goes first, so that the order of the lines is kept.
        if (std::fflush(saida) != 0)
            return false;
        if (texto.empty())
            return true;
        const int tamanho = MultiByteToWideChar(CP_UTF8, 0, texto.data(),
                                                static_cast<int>(texto.size()), nullptr, 0);
        if (tamanho <= 0)
            return false;
        std::wstring largo(static_cast<std::size_t>(tamanho), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, texto.data(), static_cast<int>(texto.size()), largo.data(),
                            tamanho);
        // The CRT's text mode wrote each LF as CR LF; the console gets the same lines as from
        // any other console program, whatever mode its owner left it in.
        std::wstring linhas;
        linhas.reserve(largo.size() + largo.size() / 16);
        for (const wchar_t c : largo) {
            if (c == L'\n')
                linhas += L'\r';
            linhas += c;
        }
        // WriteConsoleW may write less than it was given; what is left goes again.
        const wchar_t *resto = linhas.data();
        DWORD falta = static_cast<DWORD>(linhas.size());
        while (falta > 0) {
            DWORD escritos = 0;
            if (!WriteConsoleW(console, resto, falta, &escritos, nullptr) || escritos == 0)
                return false;
            resto += escritos;
            falta -= escritos;
        }
        return true;
    }
#endif
    return std::fwrite(texto.data(), 1, texto.size(), saida) == texto.size() &&
           std::fflush(saida) == 0;
}

} // namespace bandoro
