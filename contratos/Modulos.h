// The parts the program loads only when they are first needed, so that starting it loads
// none of them: the windows' library (the command line starts without it), the photo reader
// (OpenCV), the camera (Qt Multimedia) and the print preview (Qt's PDF module). Each lives
// beside the program in a build tree and in the program's private folder once installed; the
// program, the command line and the windows look for them here, in the same folders, and
// each module's contract is a header of this folder. Plain C++, so that the program can load
// the windows before it has any Qt.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bandoro {

enum class Modulo {
    Janelas,      // contratos/BibliotecaJanelas.h
    LeitorFoto,   // contratos/LeitorFoto.h
    Camera,       // contratos/Camera.h, a Qt plugin
    Visualizacao, // contratos/Visualizacao.h, a Qt plugin
};

// The module's file name, as the build makes it on this system.
const char *ArquivoDoModulo(Modulo modulo);

// The folders a module is looked for in, in order: the program's own, then its private folder,
// found from the program's own place (a run path is not followed when the sanitizers stand
// between the program and the loader, and Windows has none).
std::vector<std::filesystem::path> PastasDosModulos();

// The module's file in the first of `pastas` that has it; an empty path, and why in `erro`
// (in Portuguese), when none has.
std::filesystem::path
CaminhoDoModulo(Modulo modulo, const std::vector<std::filesystem::path> &pastas, std::string &erro);

// The function `nome` of a library module, the module loaded the first time and kept until
// the program ends (a reading may still run on another thread at exit); nullptr, and why in
// `erro`, when it cannot be had.
void *FuncaoDoModulo(Modulo modulo, const char *nome, std::string &erro);

} // namespace bandoro
