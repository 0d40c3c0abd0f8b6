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
    const char *nomeAcessivel; // stripes: named after their band and colour instead
    Forma::Tipo tipo;
    QRect geometria; // relative to the anchor
    int listra;      // 1..4 for a stripe, 0 otherwise
    QColor preenchimento;
    bool contorno;
};

// Back to front. The fourth stripe stands apart: 18 pixels after the third, against 6.
// clang-format off
const PecaDesenho Pecas[] = {
    {"shRPE", "Resistor: ponta esquerda", Forma::Tipo::RetanguloArredondado, {0, 0, 41, 65}, 0, Teal, true},
    {"shRPD", "Resistor: ponta direita", Forma::Tipo::RetanguloArredondado, {128, 0, 41, 65}, 0, Teal, true},
    {"shRPC", "Resistor: corpo", Forma::Tipo::Retangulo, {40, 12, 89, 41}, 0, Teal, true},
    {"shRCor1", nullptr, Forma::Tipo::Retangulo, {46, 13, 12, 40}, 1, {}, false},
    {"shRCor2", nullptr, Forma::Tipo::Retangulo, {64, 13, 12, 40}, 2, {}, false},
    {"shRCor3", nullptr, Forma::Tipo::Retangulo, {82, 13, 12, 40}, 3, {}, false},
    {"shRCor4", nullptr, Forma::Tipo::Retangulo, {112, 13, 12, 40}, 4, {}, false},
    {"shCRHD", "Resistor: terminal direito", Forma::Tipo::Retangulo, {168, 30, 24, 4}, 0, Qt::black, true},
    {"shCRHE", "Resistor: terminal esquerdo", Forma::Tipo::Retangulo, {-23, 30, 24, 4}, 0, Qt::black, true},
    {"shCRVD", "Resistor: dobra do terminal direito", Forma::Tipo::Retangulo, {188, 31, 4, 57}, 0, Qt::black, true},
    {"shCRVE", "Resistor: dobra do terminal esquerdo", Forma::Tipo::Retangulo, {-23, 31, 4, 57}, 0, Qt::black, true},
};
const PecaDesenho Emendas[] = {
    {"shBRE", "Resistor: emenda esquerda", Forma::Tipo::Retangulo, {34, 13, 9, 40}, 0, Teal, false},
    {"shBRD", "Resistor: emenda direita", Forma::Tipo::Retangulo, {127, 13, 9, 40}, 0, Teal, false},
};
// clang-format on

const char *const PapeisBanda[] = {"1ª banda", "2ª banda", "3ª banda (multiplicador)",
                                   "4ª banda (tolerância)"};

QString NomeDaListra(const QString &papel, TIndiceCor indice)
{
    return QStringLiteral("Resistor, %1: %2").arg(papel, QString::fromUtf8(NomeDoIndice(indice)));
}

Forma *CriaPeca(QWidget *pai, QPoint ancora, const PecaDesenho &peca, QColor preenchimento,
                double escala)
{
    auto *forma = new Forma(pai);
    forma->setObjectName(peca.nome);
    if (peca.nomeAcessivel)
        forma->setAccessibleName(QString::fromUtf8(peca.nomeAcessivel));
    forma->DefineTipo(peca.tipo);
    forma->DefinePreenchimento(preenchimento);
    forma->DefineContorno(peca.contorno ? std::optional<QColor>(Qt::black) : std::nullopt);
    forma->setGeometry(Escala(peca.geometria.translated(ancora), escala));
    forma->show();
    return forma;
}

} // namespace

std::array<Forma *, 4> CriaDesenhoResistor(QWidget *pai, QPoint ancora,
                                           const ListrasResistor &listras, double escala)
{
    std::array<Forma *, 4> criadas{};
    for (const PecaDesenho &peca : Pecas) {
        if (!peca.listra) {
            CriaPeca(pai, ancora, peca, peca.preenchimento, escala);
            continue;
        }
        const TIndiceCor indice = listras[peca.listra - 1];
        Forma *listra = CriaPeca(pai, ancora, peca, CorQt(CorDoIndice(indice)), escala);
        listra->setAccessibleName(NomeDaListra(PapelDaBanda(peca.listra), indice));
        criadas[peca.listra - 1] = listra;
    }
    return criadas;
}

void SobrepoeEmendas(QWidget *pai, QPoint ancora, double escala)
{
    for (const PecaDesenho &peca : Emendas)
        CriaPeca(pai, ancora, peca, peca.preenchimento, escala);
}

QString PapelDaBanda(int banda)
{
    return QString::fromUtf8(PapeisBanda[banda - 1]);
}

void MostraBanda(const ExibicaoBanda &banda, TIndiceCor indice,
                 const std::function<void()> &recalcula)
{
    const QColor cor = CorQt(CorDoIndice(indice));
    const QString nome = QString::fromUtf8(NomeDoIndice(indice));
    banda.amostra->DefinePreenchimento(cor);
    banda.amostra->setAccessibleName(QStringLiteral("%1: %2").arg(banda.papel, nome));
    MostraTexto(banda.nome, nome);
    banda.listra->DefinePreenchimento(cor);
    banda.listra->setAccessibleName(NomeDaListra(banda.papel, indice));

    const QPointer<QWidget> janela = banda.amostra->window();
    QCoreApplication::processEvents();
    if (!janela)
        return;
    recalcula();
    QCoreApplication::processEvents();
}

} // namespace bandoro
