// Bandoro as a command: `bandoro --cor amarelo violeta preto marrom marrom` and
// `bandoro --valor 4k7 [--faixas N] [--tolerancia T] [--tcr C]` and `bandoro --smd 472` print
// the result line the windows copy, and nothing else runs: no display, no widgets, no fonts.
#pragma once

namespace bandoro {

// Whether the arguments ask for the command rather than the windows: any word that starts
// with "--", or -h, -v or -?. Qt's own window options (-platform, -style) start with one dash.
bool PedeLinhaComando(int argc, char *argv[]);

// Answers on standard output with status 0, or on standard error with status 2.
int ExecutaLinhaComando(int argc, char *argv[]);

} // namespace bandoro
