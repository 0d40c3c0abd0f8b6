// Resident memory that each working window and the preview leave behind: after a warm-up
// of 50, each is opened, shown and closed in three blocks of 1,000, and the growth of the
// process's resident set (with free heap pages given back first) is printed for each
// block: a growth that shrinks block by block is a cache filling up, a steady one a leak.
// Beside it, the growth of the heap bytes in use: where the resident set grows and these
// do not, the heap is fragmenting, not holding on to anything. Runs on the platform
// QT_QPA_PLATFORM names (offscreen when unset). An argument names the one window to measure,
// for a heap profiler's run.
#include "FontesWine.h"
#include "JanelaVisualizacao.h"
#include "UIDCores.h"
#include "UIDValor.h"
#include "UTabelaCores.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <malloc.h>
#include <unistd.h>

namespace {

constexpr int Aquecimento = 50;
constexpr int Aberturas = 1000;
constexpr int Blocos = 3;

// Resident memory once the heap has given its free pages back: what stays is in use.
long ResidenteKb()
{
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> campos = statm.readAll().split(' ');
    return campos.value(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024);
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

template <class Janela> void Mede(const char *nome, const QString &so)
{
    if (!so.isEmpty() && so != QLatin1String(nome))
        return;
    AbreEFecha<Janela>(Aquecimento);
    std::printf("%-16s", nome);
    for (int bloco = 0; bloco < Blocos; ++bloco) {
        const long residenteAntes = ResidenteKb();
        const long heapAntes = HeapEmUsoKb();
        AbreEFecha<Janela>(Aberturas);
        std::printf(" %+6ld (heap %+6ld)", ResidenteKb() - residenteAntes,
                    HeapEmUsoKb() - heapAntes);
    }
    std::printf("  KB per %d openings, block by block\n", Aberturas);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    bandoro::RegistraFontesWine();
    std::printf("resident memory growth on %s\n", qPrintable(QGuiApplication::platformName()));
    const QString so = QCoreApplication::arguments().value(1);
    Mede<bandoro::TfrIDCores>("TfrIDCores", so);
    Mede<bandoro::TfrIDValor>("TfrIDValor", so);
    Mede<bandoro::TfrTabelaCores>("TfrTabelaCores", so);
    Mede<bandoro::JanelaVisualizacao>("preview", so);
    return 0;
}
