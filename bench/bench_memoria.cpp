// Resident memory that each working window and the preview leave behind, and that switching
// a calculator window's band count leaves: after a warm-up of 50, each is opened, shown and
// closed (or switched round 4, 5, 6, 3) in three blocks of 1,000, and the growth of the
// process's resident set (with free heap pages given back first) is printed for each
// block: a growth that shrinks block by block is a cache filling up, a steady one a leak.
// Beside it, the part of that growth in anonymous memory (the resident set also counts
// pages of mapped files, such as library code first run and fonts first read, and shared
// memory), and the growth of the heap bytes in use: where the anonymous memory grows and
// these do not, the heap is fragmenting or a library allocates outside it. Runs on the platform
// QT_QPA_PLATFORM names (offscreen when unset). An argument names the one window to measure,
// for a heap profiler's run.
#include "report/FontesWine.h"
#ifdef BANDORO_COM_X11
#include "plataforma/FilaX11.h"
#endif
#include "ui/UIDCores.h"
#include "ui/UIDValor.h"
#include "ui/UTabelaCores.h"
#include "visualizacao/JanelaVisualizacao.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <malloc.h>

namespace {

constexpr int Aquecimento = 50;
constexpr int Aberturas = 1000;
constexpr int Blocos = 3;

struct Residente {
    long totalKb = 0;   // VmRSS
    long anonimoKb = 0; // RssAnon: without pages of files (code, fonts) and shared memory
};

// Resident memory once the heap has given its free pages back: what stays is in use.
Residente MedeResidente()
{
    malloc_trim(0);
    Residente medida;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return medida;
    for (const QByteArray &linha : status.readAll().split('\n')) {
        const QList<QByteArray> campos = linha.simplified().split(' ');
        if (campos.value(0) == "VmRSS:")
            medida.totalKb = campos.value(1).toLong();
        else if (campos.value(0) == "RssAnon:")
            medida.anonimoKb = campos.value(1).toLong();
    }
    return medida;
}

long HeapEmUsoKb()
{
    return long(mallinfo2().uordblks / 1024);
}

template <class Janela> void AbreEFecha(int vezes)
{
    for (int vez = 0; vez < vezes; ++vez) {
        Janela janela;
        janela.show();
        QCoreApplication::processEvents();
        janela.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Opens a window and switches it round 4, 5, 6, 3 `vezes` times.
template <class Janela> void TrocaFaixas(int vezes)
{
    Janela janela;
    janela.show();
    constexpr int Ciclo[] = {5, 6, 3, 4};
    for (int vez = 0; vez < vezes; ++vez) {
        janela.MudaFaixas(Ciclo[vez % std::size(Ciclo)]);
        QCoreApplication::processEvents();
    }
    janela.close();
    QCoreApplication::processEvents();
}

void Mede(const char *nome, const QString &so, const char *oque, void (*faz)(int))
{
    if (!so.isEmpty() && so != QLatin1String(nome))
        return;
    faz(Aquecimento);
    std::printf("%-18s", nome);
    for (int bloco = 0; bloco < Blocos; ++bloco) {
        const Residente antes = MedeResidente();
        const long heapAntes = HeapEmUsoKb();
        faz(Aberturas);
        const Residente depois = MedeResidente();
        std::printf(" %+5ld (anon %+5ld heap %+5ld)", depois.totalKb - antes.totalKb,
                    depois.anonimoKb - antes.anonimoKb, HeapEmUsoKb() - heapAntes);
    }
    std::printf("  KB per %d %s, block by block\n", Aberturas, oque);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
#ifdef BANDORO_COM_X11
    bandoro::AcertaFilaX11AoFecharJanelas(); // as the program does
#endif
    bandoro::RegistraFontesWine();
    std::printf("resident memory growth on %s\n", qPrintable(QGuiApplication::platformName()));
    const QString so = QCoreApplication::arguments().value(1);
    Mede("TfrIDCores", so, "openings", AbreEFecha<bandoro::TfrIDCores>);
    Mede("TfrIDValor", so, "openings", AbreEFecha<bandoro::TfrIDValor>);
    Mede("TfrTabelaCores", so, "openings", AbreEFecha<bandoro::TfrTabelaCores>);
    Mede("preview", so, "openings", AbreEFecha<bandoro::JanelaVisualizacao>);
    Mede("TfrIDCores-faixas", so, "switches", TrocaFaixas<bandoro::TfrIDCores>);
    Mede("TfrIDValor-faixas", so, "switches", TrocaFaixas<bandoro::TfrIDValor>);
    return 0;
}
