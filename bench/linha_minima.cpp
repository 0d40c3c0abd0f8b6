// The floor for the command line: a bare Qt Core program that prints one line.
// bench/linha_comando.sh compares Bandoro's answers with it.
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication aplicacao(argc, argv);
    std::puts("4.700 Ω ±5% (4.465 Ω ~ 4.935 Ω) — Amarelo, Violeta, Vermelho, Dourado — 4K7");
    return 0;
}
