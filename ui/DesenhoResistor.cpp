#include "DesenhoResistor.h"

#include "Controles.h"
#include "CorQt.h"
#include "Forma.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

#include <optional>

namespace bandoro {

namespace {

const QColor Teal(0, 128, 128);

struct PecaDesenho {
    const char *nome;
    Forma::Tipo tipo;
    QRect geometria; // relative to the anchor
    int listra;      // 1..4 for a stripe, 0 otherwise
    QColor preenchimento;
    bool contorno;
};

// Back to front. The fourth stripe stands apart: 18 pixels after the third, against 6.
// clang-format off
const PecaDesenho Pecas[] = {
    {"shRPE", Forma::Tipo::RetanguloArredondado, {0, 0, 41, 65}, 0, Teal, true},
    {"shRPD", Forma::Tipo::RetanguloArredondado, {128, 0, 41, 65}, 0, Teal, true},
    {"shRPC", Forma::Tipo::Retangulo, {40, 12, 89, 41}, 0, Teal, true},
    {"shRCor1", Forma::Tipo::Retangulo, {46, 13, 12, 40}, 1, {}, false},
    {"shRCor2", Forma::Tipo::Retangulo, {64, 13, 12, 40}, 2, {}, false},
    {"shRCor3", Forma::Tipo::Retangulo, {82, 13, 12, 40}, 3, {}, false},
    {"shRCor4", Forma::Tipo::Retangulo, {112, 13, 12, 40}, 4, {}, false},
    {"shCRHD", Forma::Tipo::Retangulo, {168, 30, 24, 4}, 0, Qt::black, true},
    {"shCRHE", Forma::Tipo::Retangulo, {-23, 30, 24, 4}, 0, Qt::black, true},
    {"shCRVD", Forma::Tipo::Retangulo, {188, 31, 4, 57}, 0, Qt::black, true},
    {"shCRVE", Forma::Tipo::Retangulo, {-23, 31, 4, 57}, 0, Qt::black, true},
};
// clang-format on
const PecaDesenho Emendas[] = {
    {"shBRE", Forma::Tipo::Retangulo, {34, 13, 9, 40}, 0, Teal, false},
    {"shBRD", Forma::Tipo::Retangulo, {127, 13, 9, 40}, 0, Teal, false},
};

void CriaPeca(QWidget *pai, QPoint ancora, const PecaDesenho &peca, QColor preenchimento,
              double escala)
{
    auto *forma = new Forma(pai);
    forma->setObjectName(peca.nome);
    forma->setAccessibleName(peca.nome);
    forma->DefineTipo(peca.tipo);
    forma->DefinePreenchimento(preenchimento);
    forma->DefineContorno(peca.contorno ? std::optional<QColor>(Qt::black) : std::nullopt);
    forma->setGeometry(Escala(peca.geometria.translated(ancora), escala));
    forma->show();
}

} // namespace

void CriaDesenhoResistor(QWidget *pai, QPoint ancora, const ListrasResistor &listras, double escala)
{
    for (const PecaDesenho &peca : Pecas) {
        const QColor cor =
            peca.listra ? CorQt(CorDoIndice(listras[peca.listra - 1])) : peca.preenchimento;
        CriaPeca(pai, ancora, peca, cor, escala);
    }
}

void SobrepoeEmendas(QWidget *pai, QPoint ancora, double escala)
{
    for (const PecaDesenho &peca : Emendas)
        CriaPeca(pai, ancora, peca, peca.preenchimento, escala);
}

ExibicaoBanda ExibicaoBanda::Encontra(QWidget *janela, int banda)
{
    return {janela->findChild<Forma *>(QStringLiteral("shCor%1").arg(banda)),
            janela->findChild<QLabel *>(QStringLiteral("lbCor%1").arg(banda)),
            janela->findChild<Forma *>(QStringLiteral("shRCor%1").arg(banda))};
}

void MostraBanda(const ExibicaoBanda &banda, TIndiceCor indice,
                 const std::function<void()> &recalcula)
{
    const QColor cor = CorQt(CorDoIndice(indice));
    banda.amostra->DefinePreenchimento(cor);
    MostraTexto(banda.nome, QString::fromUtf8(NomeDoIndice(indice)));
    banda.listra->DefinePreenchimento(cor);

    const QPointer<QWidget> janela = banda.amostra->window();
    QCoreApplication::processEvents();
    if (!janela)
        return;
    recalcula();
    QCoreApplication::processEvents();
}

} // namespace bandoro
