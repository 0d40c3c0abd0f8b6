// A seeded storm of random input on the whole program: clicks anywhere in the window on
// top, focus keys, arrows, Return, Escape, Space and accelerators, sent in bursts from a
// timer, so that bursts also land while MostraBanda lets events through. Afterwards each
// open calculator window must show what a fresh calculation from its controls gives.
// BANDORO_SEMENTE replays a seed; BANDORO_EVENTOS sets the number of events.
#include "RespondeModais.h"

#include "core/CalculadoraCores.h"
#include "core/CalculadoraValor.h"
#include "ui/ControleSobeDesce.h"
#include "ui/RotuloValor.h"
#include "ui/UIDCores.h"
#include "ui/UIDValor.h"
#include "ui/UPrincipal.h"

#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>

using namespace bandoro;

namespace {

constexpr int EventosPorRajada = 8;
constexpr auto PrazoSemProgresso = std::chrono::seconds(60);

const Qt::Key TeclasSoltas[] = {Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Up,
                                Qt::Key_Down,   Qt::Key_Left,    Qt::Key_Right,
                                Qt::Key_Return, Qt::Key_Escape,  Qt::Key_Space};
// The accelerators of every window and dialog: Cor, Valor, Sair, Fechar, Imprimir, Sim, Não.
const Qt::Key Aceleradores[] = {Qt::Key_C, Qt::Key_V, Qt::Key_R, Qt::Key_F,
                                Qt::Key_I, Qt::Key_S, Qt::Key_N};

// Ends a run that stops making progress, naming the seed to replay it.
class Vigia {
public:
    Vigia(unsigned semente) : semente_(semente), fio_([this] { Vigia_(); }) {}
    ~Vigia()
    {
        {
            std::lock_guard trava(mutex_);
            fim_ = true;
        }
        acorda_.notify_one();
        fio_.join();
    }
    void Progresso(int eventos) { eventos_ = eventos; }

private:
    void Vigia_()
    {
        std::unique_lock trava(mutex_);
        int visto = -1;
        while (!acorda_.wait_for(trava, PrazoSemProgresso, [this] { return fim_; })) {
            if (eventos_ == visto) {
                std::fprintf(stderr, "FAIL: the storm hung after %d events (seed %u)\n", visto,
                             semente_);
                std::abort();
            }
            visto = eventos_;
        }
    }

    unsigned semente_;
    std::atomic<int> eventos_{0};
    std::mutex mutex_;
    std::condition_variable acorda_;
    bool fim_ = false;
    std::thread fio_;
};

unsigned Semente()
{
    bool ok = false;
    const unsigned dada = qEnvironmentVariable("BANDORO_SEMENTE").toUInt(&ok);
    return ok ? dada : std::random_device{}();
}

int TotalEventos()
{
    bool ok = false;
    const int dado = qEnvironmentVariableIntValue("BANDORO_EVENTOS", &ok);
    return ok ? dado : 10000;
}

QWidget *JanelaNoTopo(QWidget *principal)
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return principal;
}

} // namespace

class TesteTempestade : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tempestadeDeEntradas();

private:
    void Rajada();
    void AbrePrincipal();
    void EnviaEvento();
    void ConfereCalculadoras();
    void FechaTudo();

    // How deep bursts may nest inside the event loops of earlier ones (each open dialog's,
    // MostraBanda's): deep enough for every dialog and for re-entering, shallow enough to
    // keep the stack bounded.
    static constexpr int ProfundidadeMaxima = 16;

    std::mt19937 sorteio_;
    std::unique_ptr<Vigia> vigia_;
    std::unique_ptr<TfrPrincipal> principal_;
    int enviados_ = 0;
    int total_ = 0;
    int profundidade_ = 0;
    bool conferido_ = false;
};

void TesteTempestade::AbrePrincipal()
{
    // Shows its start-up message before it returns; the storm answers it.
    principal_ = std::make_unique<TfrPrincipal>();
    principal_->DefineAbridorLinks([](const QUrl &) {});
    principal_->show();
}

void TesteTempestade::Rajada()
{
    if (enviados_ >= total_) {
        // Once every handler that the last bursts started has returned.
        QTimer::singleShot(200, this, [this] {
            ConfereCalculadoras();
            FechaTudo();
        });
        return;
    }
    // The next burst is due first, so that it also runs inside the event loops this one
    // opens: MostraBanda's, and those of the windows and dialogs it opens.
    QTimer::singleShot(0, this, &TesteTempestade::Rajada);
    if (profundidade_ >= ProfundidadeMaxima)
        return;
    ++profundidade_;
    if (principal_ && !principal_->isVisible() && !QApplication::activeModalWidget())
        AbrePrincipal(); // the exit question was answered "Sim"
    for (int i = 0; i < EventosPorRajada && enviados_ < total_; ++i) {
        EnviaEvento();
        vigia_->Progresso(++enviados_);
    }
    --profundidade_;
}

void TesteTempestade::EnviaEvento()
{
    QWidget *topo = JanelaNoTopo(principal_.get());
    if (!topo || !topo->isVisible())
        return;
    const int tipo = int(sorteio_() % 4);
    if (tipo == 0) {
        const QPoint ponto(int(sorteio_() % unsigned(std::max(1, topo->width()))),
                           int(sorteio_() % unsigned(std::max(1, topo->height()))));
        QWidget *alvo = topo->childAt(ponto);
        alvo = alvo ? alvo : topo;
        QTest::mouseClick(alvo, Qt::LeftButton, {}, alvo->mapFrom(topo, ponto));
        return;
    }
    QWidget *alvo = QApplication::focusWidget();
    alvo = alvo && alvo->window() == topo ? alvo : topo;
    if (tipo == 3)
        QTest::keyClick(alvo, Aceleradores[sorteio_() % std::size(Aceleradores)], Qt::AltModifier);
    else
        QTest::keyClick(alvo, TeclasSoltas[sorteio_() % std::size(TeclasSoltas)]);
}

void TesteTempestade::ConfereCalculadoras()
{
    conferido_ = true; // also when a comparison below fails and returns
    for (QWidget *janela : QApplication::topLevelWidgets()) {
        if (auto *cores = qobject_cast<TfrIDCores *>(janela); cores && cores->isVisible()) {
            CalculadoraCores nova;
            for (int banda = 1; banda <= CalculadoraCores::NumeroBandas; ++banda)
                nova.Passo(
                    banda,
                    cores->findChild<ControleSobeDesce *>(QStringLiteral("udCor%1").arg(banda))
                        ->Posicao());
            // A multiplier never stepped shows its opening " ", one stepped back to 0 nothing.
            for (int banda = 1; banda <= CalculadoraCores::NumeroBandas; ++banda)
                QCOMPARE(cores->findChild<QLabel *>(QStringLiteral("lbVal%1").arg(banda))
                             ->text()
                             .trimmed(),
                         QString::fromStdString(nova.TextoBanda(banda)).trimmed());
            QCOMPARE(cores->findChild<RotuloValor *>("lbFinal")->Valor(),
                     QString::fromStdString(nova.Valor()));
            QCOMPARE(cores->findChild<RotuloValor *>("lbValoresTolerados")->Valor(),
                     QString::fromStdString(nova.ValoresTolerados()));
            QCOMPARE(cores->findChild<QLabel *>("lbMargem")->text(),
                     QString::fromStdString(nova.Margem()));
            std::printf("storm: colours window left at %s\n", nova.Valor().c_str());
        }
        if (auto *valor = qobject_cast<TfrIDValor *>(janela); valor && valor->isVisible()) {
            CalculadoraValor nova;
            for (int lista = 1; lista <= CalculadoraValor::NumeroListas; ++lista)
                nova.Passo(lista,
                           valor->findChild<QComboBox *>(QStringLiteral("cbBanda%1").arg(lista))
                               ->currentIndex());
            QCOMPARE(valor->findChild<RotuloValor *>("lbValorCalculado")->Valor(),
                     QString::fromStdString(nova.ValorComTolerancia()));
            QCOMPARE(valor->findChild<RotuloValor *>("lbValoresTolerados")->Valor(),
                     QString::fromStdString(nova.ValoresTolerados()));
            QCOMPARE(valor->findChild<QComboBox *>("cbBanda3")->isEnabled(),
                     nova.Habilitada(CalculadoraValor::ListaMultiplicador));
            std::printf("storm: value window left at %s\n", nova.ValorComTolerancia().c_str());
        }
    }
}

void TesteTempestade::FechaTudo()
{
    // From the top down: each popup, dialog and working window ends its own loop in turn.
    QWidget *topo = QApplication::activePopupWidget();
    if (!topo)
        topo = QApplication::activeModalWidget();
    if (!topo)
        return;
    if (auto *dialogo = qobject_cast<QDialog *>(topo))
        dialogo->reject();
    else
        topo->close();
    QTimer::singleShot(10, this, &TesteTempestade::FechaTudo);
}

void TesteTempestade::tempestadeDeEntradas()
{
    const unsigned semente = Semente();
    total_ = TotalEventos();
    sorteio_.seed(semente);
    std::printf("storm: %d events, seed %u (replay with BANDORO_SEMENTE=%u)\n", total_, semente,
                semente);
    std::fflush(stdout);
    vigia_ = std::make_unique<Vigia>(semente);

    QTimer::singleShot(0, this, &TesteTempestade::Rajada);
    AbrePrincipal();
    QTRY_VERIFY_WITH_TIMEOUT(conferido_ && !QApplication::activeModalWidget(), 900000);
    principal_.reset();
    vigia_.reset();
    std::printf("storm: %d events sent, seed %u\n", enviados_, semente);
}

BANDORO_TESTE_GUI(TesteTempestade)
#include "tst_tempestade.moc"
