// What the command line prints. Its texts are UTF-8; a Windows console shows text in its own
// code page (850 in Brazil, not UTF-8), so there the text goes to the console as wide
// characters, and to a file or a pipe as the same UTF-8 bytes as everywhere else.
#pragma once

#include <cstdio>
#include <string_view>

namespace bandoro {

// Writes `texto` (UTF-8) on `saida` (stdout or stderr) and flushes it; false when it could
// not be written whole.
bool Escreve(std::FILE *saida, std::string_view texto);

} // namespace bandoro
