/*
 * Runs the label code through tables of cases: values of a series between two limits, lists typed
 * by hand, refusals with their exact messages, the texts of one label and the places of labels on
 * sheets. Qt Test calls each slot once per row of the `_data` slot that shares its name, and the
 * columns are fetched by name and type, so both halves of a pair must change together. Resistances
 * go in as text through `Valor` and most come back as text through `Texto` or `FormataExato`, so
 * parsing and formatting take part in these results too.
 */
#include "core/Etiquetas.h"

#include <QtTest>

using namespace bandoro;

class TesteEtiquetas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void valoresDaSerie_data();
    void valoresDaSerie();
    void listaDeValores_data();
    void listaDeValores();
    void recusas_data();
    void recusas();
    void conteudo_data();
    void conteudo();
    void posicoesNaFolha_data();
    void posicoesNaFolha();
    void folhasCabemNoPapel();
};

namespace {

// Keeps order and repeats, and gives an empty string for no values, so one string comparison
// checks a whole list: 10, 220 and 4700 become "10 220 4.700".
QString Texto(const std::vector<ValorExato> &valores)
{
    QStringList textos;
    for (ValorExato v : valores)
        textos << QString::fromStdString(FormataExato(v));
    return textos.join(u' ');
}

ValorExato Valor(const char *texto)
{
    return LeResistencia(texto);
}

} // namespace

// `quantos` 0 marks a range that must be refused; `primeiros` holds just the start of the list.
void TesteEtiquetas::valoresDaSerie_data()
{
    QTest::addColumn<QString>("serie");
    QTest::addColumn<QString>("de");
    QTest::addColumn<QString>("ate");
    QTest::addColumn<int>("quantos");
    QTest::addColumn<QString>("primeiros");
    QTest::addColumn<QString>("ultimo");

    // Six decades of 96 values make 576, and the upper limit, which opens the next decade, is the
    // 577th.
    QTest::newRow("E96-1-a-1M") << "E96"
                                << "1"
                                << "1M" << 577 << "1 1,02 1,05"
                                << "1.000.000";
    // Five decades of 12 values, plus 1M itself: 61.
    QTest::newRow("E12-10-a-1M") << "E12"
                                 << "10"
                                 << "1M" << 61 << "10 12 15"
                                 << "1.000.000";
    QTest::newRow("E6-limites-incluidos") << "E6"
                                          << "2,2"
                                          << "6,8" << 4 << "2,2 3,3 4,7"
                                          << "6,8";
    // Neither limit belongs to E24, so the result starts at the next value up, 4.700, and stops at
    // the last one below, 5.100.
    QTest::newRow("E24-entre-valores") << "E24"
                                       << "4k5"
                                       << "5k5" << 2 << "4.700 5.100"
                                       << "5.100";
    // 4k70 and 4k75 are neighbours in E192, so nothing lies between these limits.
    QTest::newRow("E192-nenhum") << "E192"
                                 << "4k71"
                                 << "4k74" << 0 << ""
                                 << "";
    QTest::newRow("E48-abaixo-de-1") << "E48"
                                     << "0,1"
                                     << "0,11" << 3 << "0,1 0,105 0,11"
                                     << "0,11";
    // Equal limits are a valid range, not an inverted one.
    QTest::newRow("E6-um-so-valor") << "E6"
                                    << "10"
                                    << "10" << 1 << "10"
                                    << "10";
}

void TesteEtiquetas::valoresDaSerie()
{
    QFETCH(QString, serie);
    QFETCH(QString, de);
    QFETCH(QString, ate);
    QFETCH(int, quantos);
    QFETCH(QString, primeiros);
    QFETCH(QString, ultimo);
    // A range without values throws instead of giving an empty vector. Returning here also keeps
    // these rows away from `valores.back()` below.
    if (quantos == 0) {
        QVERIFY_THROWS_EXCEPTION(
            ErroCodigo,
            ValoresDaSerie(serie.toStdString(), Valor(qPrintable(de)), Valor(qPrintable(ate))));
        return;
    }
    const std::vector<ValorExato> valores =
        ValoresDaSerie(serie.toStdString(), Valor(qPrintable(de)), Valor(qPrintable(ate)));
    // Must come before `back()`: a failed QCOMPARE leaves the slot, so an unexpectedly empty
    // vector is not dereferenced.
    QCOMPARE(int(valores.size()), quantos);
    QVERIFY(Texto(valores).startsWith(primeiros));
    QCOMPARE(QString::fromStdString(FormataExato(valores.back())), ultimo);
    // The prefix and the last value say nothing of the middle of the list; the order, with the
    // count, covers it.
    QVERIFY(std::ranges::is_sorted(valores));
}

// The comma has two roles in these rows: followed by a space it separates values, between digits
// it is the decimal mark.
void TesteEtiquetas::listaDeValores_data()
{
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QString>("valores");

    QTest::newRow("virgula-e-espaco") << "10, 220, 4k7, 1M"
                                      << "10 220 4.700 1.000.000";
    QTest::newRow("virgula-decimal") << "4,7k, 0,47"
                                     << "4.700 0,47";
    // The dot is read both ways as well: 0.47 is a fraction, while 4.700 is four thousand seven
    // hundred.
    QTest::newRow("ponto-decimal") << "1.5k, 0.47; 4.700"
                                   << "1.500 0,47 4.700";
    QTest::newRow("ponto-e-virgula-sem-espaco") << "10;220;4K7"
                                                << "10 220 4.700";
    // Runs of separators, blank lines and a trailing comma add no empty entries.
    QTest::newRow("linhas-e-espacos-sobrando") << "  10\n\n 22R ,  4k7,\t"
                                               << "10 22 4.700";
    // Repeats must survive, since each entry of the list becomes a label of its own.
    QTest::newRow("repetidos-ficam") << "10 10"
                                     << "10 10";
}

void TesteEtiquetas::listaDeValores()
{
    QFETCH(QString, lista);
    QFETCH(QString, valores);
    QCOMPARE(Texto(LeListaDeValores(lista.toStdString())), valores);
}

// `caso` is an index into the array `casos` in `recusas()`, so a new row needs its call at the
// same position there.
void TesteEtiquetas::recusas_data()
{
    QTest::addColumn<int>("caso");
    QTest::addColumn<QString>("motivo");

    QTest::newRow("serie") << 0 << "\"E13\" não é uma série: use E6, E12, E24, E48, E96 ou E192";
    QTest::newRow("invertido")
        << 1 << "o intervalo vai de 1 MΩ a 10 Ω: o primeiro valor deve ser o menor";
    QTest::newRow("vazio") << 2 << "a série E12 não tem valores de 13 Ω a 14 Ω";
    QTest::newRow("zero") << 3 << "o intervalo deve começar acima de 0 Ω";
    QTest::newRow("valor-ilegivel") << 4 << "\"4x7\" não é um valor de resistência";
    QTest::newRow("lista-vazia") << 5 << "a lista de valores está vazia";
    // 1,234k has four significant digits; the 10 before it in the list fits, yet the whole plan is
    // refused.
    QTest::newRow("nao-cabe") << 6 << "1,234 kΩ não cabe em 5 faixas: elas dão três algarismos";
    QTest::newRow("inicio-alem") << 7 << "a primeira etiqueta livre vai de 1 a 33 nesta folha";
    QTest::newRow("inicio-zero") << 8 << "a primeira etiqueta livre vai de 1 a 33 nesta folha";
    QTest::newRow("folha") << 9
                           << "\"carta\" não é uma folha de etiquetas: use pimaco-a4256, "
                              "pimaco-6180 ou a4";
}

void TesteEtiquetas::recusas()
{
    QFETCH(int, caso);
    QFETCH(QString, motivo);
    // The two messages about the first free label say "1 a 33", so the first sheet of the list
    // must be one that holds 33.
    const FolhaEtiquetas &folha = FolhasEtiquetas()[0];
    const std::vector<ValorExato> dez{Valor("10")};
    // std::function gives the lambdas, each of its own type, one type to be stored under. Those
    // that capture by reference use `folha` and `dez`, which outlive the calls.
    const std::function<void()> casos[] = {
        [] { ValoresDaSerie("E13", Valor("10"), Valor("1M")); },
        [] { ValoresDaSerie("E12", Valor("1M"), Valor("10")); },
        [] { ValoresDaSerie("E12", Valor("13"), Valor("14")); },
        [] { ValoresDaSerie("E12", Valor("0"), Valor("14")); },
        [] { LeListaDeValores("10, 4x7"); },
        [] { LeListaDeValores(" , ;"); },
        [&] { PlanejaEtiquetas(LeListaDeValores("10, 1,234k"), {}, folha, 1); },
        [&] { PlanejaEtiquetas(dez, {}, folha, 34); },
        [&] { PlanejaEtiquetas(dez, {}, folha, 0); },
        [] { FolhaDoId("carta"); },
    };
    try {
        casos[caso]();
        // Reached only when the call did not throw. An exception of another type is not caught
        // below and fails the test too.
        QFAIL("accepted");
    } catch (const ErroCodigo &erro) {
        QCOMPARE(QString::fromUtf8(erro.what()), motivo);
    }
}

void TesteEtiquetas::conteudo_data()
{
    QTest::addColumn<QString>("valor");
    QTest::addColumn<int>("faixas"); // 0: the value's own
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("letras");
    QTest::addColumn<QString>("cores");
    QTest::addColumn<QString>("tolerancia");
    QTest::addColumn<QString>("marcacoes");

    // clang-format off
    QTest::newRow("E24-quatro-faixas") << "4k7" << 0 << "4,7 kΩ" << "4K7" << "Amarelo, Violeta, Vermelho, Dourado" << "±5 %" << "472 · 4701";
    // 475 × 10: three digits, the multiplier brown, then brown again for ±1 %. No three-digit
    // marking is listed, as two significant digits cannot hold 475.
    QTest::newRow("E96-cinco-faixas") << "4k75" << 0 << "4,75 kΩ" << "4K75" << "Amarelo, Violeta, Verde, Marrom, Marrom" << "±1 %" << "4751 · 66B";
    // Five bands asked for a value that four could show: 100 × 10² instead of 10 × 10³, and ±1 %
    // instead of ±5 %.
    QTest::newRow("E24-e-E96-da-serie-E96") << "10k" << 5 << "10 kΩ" << "10K" << "Marrom, Preto, Preto, Vermelho, Marrom" << "±1 %" << "103 · 1002 · 01C";
    // The two golds differ in meaning: the third band multiplies by 0,1 (47 × 0,1), the fourth is
    // the ±5 % tolerance.
    QTest::newRow("abaixo-de-10") << "4R7" << 0 << "4,7 Ω" << "4R7" << "Amarelo, Violeta, Dourado, Dourado" << "±5 %" << "4R7 · 4R70";
    // Four bands are asked but five come back, as 100 × 10⁷, with the five-band tolerance.
    QTest::newRow("giga-alem-de-quatro-faixas") << "1G" << 4 << "1 GΩ" << "1G" << "Marrom, Preto, Preto, Violeta, Marrom" << "±1 %" << "108 · 1007";
    QTest::newRow("mega") << "1M" << 0 << "1 MΩ" << "1M" << "Marrom, Preto, Verde, Dourado" << "±5 %" << "105 · 1004 · 01E";
    // clang-format on
}

void TesteEtiquetas::conteudo()
{
    QFETCH(QString, valor);
    QFETCH(int, faixas);
    const ValorExato v = Valor(qPrintable(valor));
    const Etiqueta etiqueta = EtiquetaDoValor(v, faixas ? faixas : FaixasDoValor(v));
    QTEST(QString::fromStdString(etiqueta.valor), "texto");
    QTEST(QString::fromStdString(etiqueta.letras), "letras");
    QTEST(QString::fromStdString(etiqueta.cores), "cores");
    QTEST(QString::fromStdString(etiqueta.tolerancia), "tolerancia");
    QTEST(QString::fromStdString(etiqueta.marcacoes), "marcacoes");
    // The reading kept in the label must give back the exact value, whatever the printed texts
    // show.
    QCOMPARE(etiqueta.leitura.valor, v);
}

void TesteEtiquetas::posicoesNaFolha_data()
{
    QTest::addColumn<QString>("folha");
    QTest::addColumn<int>("valores");
    QTest::addColumn<int>("primeiraLivre");
    QTest::addColumn<int>("folhas");
    QTest::addColumn<QString>("contagem");

    QTest::newRow("uma") << "pimaco-a4256" << 1 << 1 << 1 << "1 etiqueta em 1 folha";
    QTest::newRow("folha-cheia") << "pimaco-a4256" << 33 << 1 << 1 << "33 etiquetas em 1 folha";
    QTest::newRow("uma-a-mais") << "pimaco-6180" << 31 << 1 << 2 << "31 etiquetas em 2 folhas";
    // Six places are used, so the first sheet takes 27 labels, the second 33 and the third the
    // last one.
    QTest::newRow("comeca-no-meio") << "pimaco-a4256" << 61 << 7 << 3 << "61 etiquetas em 3 folhas";
    // Only place 30 is free on the first sheet, so the second label opens another.
    QTest::newRow("ultima-livre") << "a4" << 2 << 30 << 2 << "2 etiquetas em 2 folhas";
    QTest::newRow("milhar") << "a4" << 1200 << 1 << 40 << "1.200 etiquetas em 40 folhas";
}

void TesteEtiquetas::posicoesNaFolha()
{
    QFETCH(QString, folha);
    QFETCH(int, valores);
    QFETCH(int, primeiraLivre);
    const FolhaEtiquetas &f = FolhaDoId(folha.toStdString());
    // Equal values on purpose: only the positions differ from label to label.
    const std::vector<ValorExato> lista(std::size_t(valores), Valor("10"));
    const PlanoEtiquetas plano = PlanejaEtiquetas(lista, 4, f, primeiraLivre);
    QTEST(plano.folhas, "folhas");
    QTEST(QString::fromStdString(TextoContagem(plano)), "contagem");
    // Label n (from 0 on the first sheet, counting the used ones) sits at row n / columns,
    // column n % columns of sheet n / labels per sheet.
    for (int i = 0; i < valores; ++i) {
        // With 33 labels per sheet and the first free at 7, label i = 27 gets n = 33: sheet 1, row
        // 0, column 0.
        const int n = primeiraLivre - 1 + i;
        const Etiqueta &e = plano.etiquetas[std::size_t(i)];
        QCOMPARE(e.folha, n / f.PorFolha());
        QCOMPARE(e.xMm, f.margemEsquerdaMm + (n % f.colunas) * f.passoHorizontalMm);
        QCOMPARE(e.yMm, f.margemSuperiorMm + (n % f.PorFolha() / f.colunas) * f.passoVerticalMm);
    }
}

void TesteEtiquetas::folhasCabemNoPapel()
{
    for (const FolhaEtiquetas &f : FolhasEtiquetas()) {
        // A step runs from one label's left edge to the next one's, so the last label ends after
        // `colunas` - 1 steps plus its own width.
        const double direita =
            f.margemEsquerdaMm + (f.colunas - 1) * f.passoHorizontalMm + f.larguraMm;
        const double base = f.margemSuperiorMm + (f.linhas - 1) * f.passoVerticalMm + f.alturaMm;
        // Centred on the paper, as the makers cut them, to their data's tenth of a millimetre.
        QVERIFY2(qAbs(f.larguraPapelMm - direita - f.margemEsquerdaMm) < 0.15, f.id.data());
        QVERIFY2(qAbs(f.alturaPapelMm - base - f.margemSuperiorMm) < 0.15, f.id.data());
        // A step shorter than the label would make neighbours overlap.
        QVERIFY(f.passoHorizontalMm >= f.larguraMm && f.passoVerticalMm >= f.alturaMm);
    }
}

QTEST_APPLESS_MAIN(TesteEtiquetas)
#include "tst_etiquetas.moc"
