/*
 * Builds the resistor drawing from tables of pieces and later recolours one band of it.
 * CriaDesenhoResistor makes the pieces through CriaPeca in stacking order, each new sibling
 * landing on top, and picks the stripe rectangles by band count; SobrepoeEmendas adds the patches
 * in a separate call. MostraBanda works on shapes already made and processes events around the
 * recalculation, so its caller can be re-entered.
 */
#include "ui/DesenhoResistor.h"

#include "report/CorQt.h"
#include "ui/Forma.h"
#include "ui/Formulario.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

#include <optional>

namespace bandoro {

namespace {

const QColor Teal(0, 128, 128);

// One shape of the drawing, in unscaled pixels. A null nomeAcessivel leaves the name to the
// caller, as the stripes do; without contorno the shape gets no outline.
struct PecaDesenho {
    const char *nome;
    const char *nomeAcessivel;
    Forma::Tipo tipo;
    QRect geometria; // relative to the anchor
    QColor preenchimento;
    bool contorno;
};

// Back to front: the caps and body, then the stripes, then the leads.
// clang-format off
const PecaDesenho PecasAtras[] = {
    {"shRPE", "Resistor: ponta esquerda", Forma::Tipo::RetanguloArredondado, {0, 0, 41, 65}, Teal, true},
    {"shRPD", "Resistor: ponta direita", Forma::Tipo::RetanguloArredondado, {128, 0, 41, 65}, Teal, true},
    {"shRPC", "Resistor: corpo", Forma::Tipo::Retangulo, {40, 12, 89, 41}, Teal, true},
};
// The leads overlap the caps by one pixel: the right cap ends at 128 + 41 = 169 and its lead
// starts at 168. The left ones reach x = -23, so the anchor needs that much room on its left.
const PecaDesenho PecasFrente[] = {
    {"shCRHD", "Resistor: terminal direito", Forma::Tipo::Retangulo, {168, 30, 24, 4}, Qt::black, true},
    {"shCRHE", "Resistor: terminal esquerdo", Forma::Tipo::Retangulo, {-23, 30, 24, 4}, Qt::black, true},
    {"shCRVD", "Resistor: dobra do terminal direito", Forma::Tipo::Retangulo, {188, 31, 4, 57}, Qt::black, true},
    {"shCRVE", "Resistor: dobra do terminal esquerdo", Forma::Tipo::Retangulo, {-23, 31, 4, 57}, Qt::black, true},
};
// Each patch straddles a joint in the body's colour and without outline: x 34 to 42 covers the
// left overlap at 40, and 127 to 135 the right one at 128.
const PecaDesenho Emendas[] = {
    {"shBRE", "Resistor: emenda esquerda", Forma::Tipo::Retangulo, {34, 13, 9, 40}, Teal, false},
    {"shBRD", "Resistor: emenda direita", Forma::Tipo::Retangulo, {127, 13, 9, 40}, Teal, false},
};
// clang-format on

// The stripes for each count. The last stripe on the body, the tolerance band, stands apart
// so that the reading direction shows: 18 pixels after the third of four, against 6. Three
// bands leave its place empty; five squeeze the digits and multiplier; the sixth band, the
// temperature coefficient, sits on the right end cap, as IEC 60062 draws it.
const QRect Listras3[] = {{46, 13, 12, 40}, {64, 13, 12, 40}, {82, 13, 12, 40}};
const QRect Listras4[] = {{46, 13, 12, 40}, {64, 13, 12, 40}, {82, 13, 12, 40}, {112, 13, 12, 40}};
const QRect Listras5[] = {
    {46, 13, 10, 40}, {60, 13, 10, 40}, {74, 13, 10, 40}, {88, 13, 10, 40}, {110, 13, 10, 40}};
// Starting at y = 1 with a height of 63, the sixth stripe leaves the cap's top and bottom pixel
// rows, 0 and 64, free.
const QRect Listras6[] = {{46, 13, 10, 40}, {60, 13, 10, 40},  {74, 13, 10, 40},
                          {88, 13, 10, 40}, {110, 13, 10, 40}, {146, 1, 10, 63}};

// The size of the returned span decides how many stripes are made; a count without its own table
// gets the four-band one.
std::span<const QRect> ListrasDe(int faixas)
{
    switch (faixas) {
    case 3:
        return Listras3;
    case 5:
        return Listras5;
    case 6:
        return Listras6;
    default:
        return Listras4;
    }
}

QString NomeDaListra(const QString &papel, TIndiceCor indice)
{
    return QStringLiteral("Resistor, %1: %2").arg(papel, QString::fromUtf8(NomeDoIndice(indice)));
}

Forma *CriaPeca(QWidget *pai, QPoint ancora, const PecaDesenho &peca, QColor preenchimento,
                double escala, const QString &dica)
{
    auto *forma = new Forma(pai);
    forma->setObjectName(peca.nome);
    forma->setToolTip(dica);
    if (peca.nomeAcessivel)
        forma->setAccessibleName(QString::fromUtf8(peca.nomeAcessivel));
    forma->DefineTipo(peca.tipo);
    forma->DefinePreenchimento(preenchimento);
    forma->DefineContorno(peca.contorno ? std::optional<QColor>(Qt::black) : std::nullopt);
    // The anchor is added before scaling, so position and offset scale together.
    forma->setGeometry(Escala(peca.geometria.translated(ancora), escala));
    forma->show();
    return forma;
}

} // namespace

ListrasCriadas CriaDesenhoResistor(QWidget *pai, QPoint ancora, const ListrasResistor &listras,
                                   double escala, int faixas, const QString &dica)
{
    for (const PecaDesenho &peca : PecasAtras)
        CriaPeca(pai, ancora, peca, peca.preenchimento, escala, dica);

    // Zeroed, so entries beyond the stripes made stay null: with three bands, from index 3 on.
    ListrasCriadas criadas{};
    const std::span<const QRect> geometrias = ListrasDe(faixas);
    for (std::size_t i = 0; i < geometrias.size(); ++i) {
        const int banda = int(i) + 1;
        // Must outlive peca, which keeps only the raw pointer.
        const QByteArray nome = "shRCor" + QByteArray::number(banda);
        // listras has four colours only; the check keeps a fifth or sixth stripe from reading past
        // its end.
        const TIndiceCor indice = faixas == 4 ? listras[i] : Preto;
        const PecaDesenho peca{nome.constData(), nullptr, Forma::Tipo::Retangulo,
                               geometrias[i],    {},      false};
        criadas[i] = CriaPeca(pai, ancora, peca, CorQt(CorDoIndice(indice)), escala, dica);
        criadas[i]->setAccessibleName(NomeDaListra(PapelDaBanda(banda, faixas), indice));
    }

    for (const PecaDesenho &peca : PecasFrente)
        CriaPeca(pai, ancora, peca, peca.preenchimento, escala, dica);
    return criadas;
}

void SobrepoeEmendas(QWidget *pai, QPoint ancora, double escala, const QString &dica)
{
    for (const PecaDesenho &peca : Emendas)
        CriaPeca(pai, ancora, peca, peca.preenchimento, escala, dica);
}

QString PapelDaBanda(int banda, int faixas)
{
    // banda counts from 1 and must not exceed faixas, as it indexes the roles directly.
    const Papel papel = Papeis(faixas)[std::size_t(banda - 1)];
    const QString numero = QStringLiteral("%1ª banda").arg(banda);
    if (papel == Papel::Digito)
        return numero;
    const std::string_view nome = NomeDoPapel(papel);
    return QStringLiteral("%1 (%2)").arg(numero,
                                         QString::fromUtf8(nome.data(), qsizetype(nome.size())));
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

    // Taken before events run, since banda.amostra may be gone with the window afterwards.
    const QPointer<QWidget> janela = banda.amostra->window();
    QCoreApplication::processEvents();
    if (!janela)
        return;
    recalcula();
    QCoreApplication::processEvents();
}

} // namespace bandoro
