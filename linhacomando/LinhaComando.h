// Bandoro as a command: `bandoro --cor amarelo violeta preto marrom marrom` and
// `bandoro --valor 4k7 [--faixas N] [--tolerancia T] [--tcr C]` and `bandoro --smd 472` print
// the result line the windows copy, and nothing else runs: no display, no widgets, no fonts.
// `bandoro --etiquetas (--serie E12 [--de 10] [--ate 1M] | --valores LISTA) [--folha F]
// [--inicio N] --saida ARQUIVO.pdf` writes drawer labels, painted without a display.
// `bandoro --foto FOTO.jpg [--candidatos N]` reads a photo's bands with the photo reader.
#pragma once

namespace bandoro {

// Whether the arguments ask for the command rather than the windows: any word that starts
// with "--" but the windows' own --janela, or -h, -v or -?. Qt's own window options (-platform,
// -style) start with one dash.
bool PedeLinhaComando(int argc, char *argv[]);

// Answers on standard output with status 0, or on standard error with status 2. The labels'
// painting and the photo reader are loaded only for the requests that need them.
int ExecutaLinhaComando(int argc, char *argv[]);

} // namespace bandoro
