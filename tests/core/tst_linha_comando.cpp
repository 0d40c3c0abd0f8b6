// The program's command line, run as a user runs it: no display, so that the answer can be
// seen not to need one (Qt aborts if a window system is asked for without a server).
#include "config/Versao.h"

#include <QProcess>
#include <QtTest>

// Runs the built program in a child process once per data row and checks its exit status, standard
// output and standard error. Each slot ending in _data fills the table that Qt Test reads before
// calling the slot of the same name, and every run goes through Executa. The rows share one
// contract: status 0 puts the answer on standard output and leaves standard error empty, while a
// refusal gives status 2, a message starting with "bandoro: " on standard error and nothing on
// standard output.
class TesteLinhaComando : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void respostas_data();
    void respostas();
    void ajudaEVersao();
    void etiquetas_data();
    void etiquetas();
    void fotos_data();
    void fotos();

private:
    // What one run left behind, both streams already decoded from UTF-8. A status of -1 marks a
    // run that timed out, crashed or did not start; no row expects it, so such a run fails at the
    // first comparison.
    struct Saida {
        QString saida;
        QString erro;
        int status;
    };
    static Saida Executa(const QStringList &argumentos);
};

// Arguments go to the process as a list, with no shell between, so quotes, accents and spaces
// inside one argument arrive unchanged. The call blocks until the program ends.
TesteLinhaComando::Saida TesteLinhaComando::Executa(const QStringList &argumentos)
{
    QProcess programa;
    // Starts from the caller's environment so that library and search paths survive, then takes
    // away both display variables. Forcing xcb overrides a platform such as offscreen set by
    // whoever runs the tests, which would let a needless GUI start go unnoticed.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.remove(QStringLiteral("DISPLAY"));
    ambiente.remove(QStringLiteral("WAYLAND_DISPLAY"));
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    programa.setProcessEnvironment(ambiente);
    programa.start(QStringLiteral(BANDORO_PROGRAMA), argumentos);
    // waitForFinished is false when the program could not start or is still running after 30
    // seconds. A crash counts as finished, so exitStatus has to be checked too, and the exit code
    // means something only after a normal exit.
    if (!programa.waitForFinished(30000) || programa.exitStatus() != QProcess::NormalExit)
        return {{}, QStringLiteral("did not end normally"), -1};
    return {QString::fromUtf8(programa.readAllStandardOutput()),
            QString::fromUtf8(programa.readAllStandardError()), programa.exitCode()};
}

// Expected texts use the Brazilian format: a dot groups thousands and a comma marks decimals. In
// the first row, 4, 7, 0 times 10 give 4.700 Ω, and 1% of that is 47, hence 4.653 to 4.747. The
// arguments are later split at each space, so no single argument here can contain one.
void TesteLinhaComando::respostas_data()
{
    QTest::addColumn<QString>("argumentos");
    QTest::addColumn<QString>("linha"); // standard output, or the message on standard error
    QTest::addColumn<int>("status");

    // clang-format off
    QTest::newRow("cores-5-faixas") << "--cor amarelo violeta preto marrom marrom"
        << "4.700 Ω ±1% (4.653 Ω ~ 4.747 Ω) — Amarelo, Violeta, Preto, Marrom, Marrom — 4K7" << 0;
    // Both the upper case and the stray accent in "Violéta" must be ignored when matching, while
    // the answer prints the proper names.
    QTest::newRow("cores-sem-caixa-nem-acento") << "--cor AMARELO Violéta verde marrom marrom"
        << "4.750 Ω ±1% (4.702,5 Ω ~ 4.797,5 Ω) — Amarelo, Violeta, Verde, Marrom, Marrom — 4K75" << 0;
    QTest::newRow("zero-ohm") << "--cor preto" << "0 Ω — Preto — 0R" << 0;
    // Without --faixas the value is coded in 4 bands with ±5%: 47 times 100, give or take 235.
    QTest::newRow("valor-4-faixas-padrao") << "--valor 4k7"
        << "4.700 Ω ±5% (4.465 Ω ~ 4.935 Ω) — Amarelo, Violeta, Vermelho, Dourado — 4K7" << 0;
    // A dot followed by three digits and no letter groups thousands, so this is 4700 and not 4,7.
    // Three bands have no tolerance band, which means ±20%: 940 either way.
    QTest::newRow("valor-agrupado-3-faixas") << "--valor 4.700 --faixas 3"
        << "4.700 Ω ±20% (3.760 Ω ~ 5.640 Ω) — Amarelo, Violeta, Vermelho — 4K7" << 0;
    // Here the dot can only be a decimal point, as one digit follows it. Compare "4.700k" below,
    // which could be either and is refused.
    QTest::newRow("valor-ponto-decimal") << "--valor 1.5k"
        << "1.500 Ω ±5% (1.425 Ω ~ 1.575 Ω) — Marrom, Verde, Vermelho, Dourado — 1K5" << 0;
    QTest::newRow("valor-ponto-decimal-sem-letra") << "--valor 0.47"
        << "0,47 Ω ±5% (0,4465 Ω ~ 0,4935 Ω) — Amarelo, Violeta, Prata, Dourado — 0R47" << 0;
    // Six bands default to ±1% and 100 ppm/K. The third digit makes room for 4,75k as 475 times
    // 10, which 4 bands refuse further down.
    QTest::newRow("valor-6-faixas-padrao") << "--valor 4,75k --faixas 6"
        << "4.750 Ω ±1% (4.702,5 Ω ~ 4.797,5 Ω) — Amarelo, Violeta, Verde, Marrom, Marrom, "
           "Marrom — 4K75 — 100 ppm/K" << 0;
    // A value below 1 Ω with three digits needs a multiplier of a thousandth: 470 times 0,001. The
    // range must keep its small digits, since 0,05% of 0,47 is only 0,000235.
    QTest::newRow("tolerancia-e-tcr") << "--valor 0R47 --faixas 6 --tolerancia 0,05% --tcr 15"
        << "0,47 Ω ±0,05% (0,469765 Ω ~ 0,470235 Ω) — Amarelo, Violeta, Preto, Rosa, Laranja, "
           "Laranja — 0R47 — 15 ppm/K" << 0;
    // Near the top of the scale: 100 times ten million, with every group of thousands printed.
    QTest::newRow("mega-e-giga") << "--valor 1G --faixas 5"
        << "1.000.000.000 Ω ±1% (990.000.000 Ω ~ 1.010.000.000 Ω) — Marrom, Preto, Preto, Violeta, "
           "Marrom — 1G" << 0;
    QTest::newRow("smd-tres-digitos") << "--smd 472"
        << "4.700 Ω ±5% (4.465 Ω ~ 4.935 Ω) — Amarelo, Violeta, Vermelho, Dourado — 4K7" << 0;
    // In EIA-96, 01 stands for 100 and C for times 100, giving 10.000 Ω. The letter is accepted in
    // lower case, and the answer is shown as a 5-band, ±1% resistor.
    QTest::newRow("smd-eia96") << "--smd 01c"
        << "10.000 Ω ±1% (9.900 Ω ~ 10.100 Ω) — Marrom, Preto, Preto, Vermelho, Marrom — 10K" << 0;
    QTest::newRow("smd-zero-um-algarismo") << "--smd 0" << "0 Ω — Preto — 0R" << 0;
    QTest::newRow("smd-recusado") << "--smd 97A" << "bandoro: \"97A\": o código EIA-96 vai de 01 a 96" << 2;
    QTest::newRow("smd-e-cor") << "--smd 472 --cor preto" << "bandoro: use só uma de --cor, --valor, --smd, --foto e --etiquetas" << 2;
    QTest::newRow("cor-desconhecida") << "--cor amarelo roxo preto" << "bandoro: \"roxo\" não é uma cor do código" << 2;
    // With 4 bands the third one is the multiplier, so white, valid as a digit, is refused in that
    // place.
    QTest::newRow("branco-multiplicador-em-4") << "--cor marrom preto branco dourado"
        << "bandoro: Branco não é multiplicador" << 2;
    QTest::newRow("duas-cores") << "--cor marrom preto"
        << "bandoro: 2 cores não formam um resistor: são 1, 3, 4, 5 ou 6 faixas" << 2;
    QTest::newRow("m-minusculo") << "--valor 4m7"
        << "bandoro: \"4m7\": \"m\" minúsculo pode ser mili ou mega; escreva M para mega" << 2;
    QTest::newRow("ponto-ambiguo") << "--valor 4.700k"
        << "bandoro: \"4.700k\": escreva 4,7k para 4.700 Ω ou 4M7 para 4.700.000 Ω" << 2;
    QTest::newRow("nao-cabe") << "--valor 4k75" << "bandoro: 4,75 kΩ não cabe em 4 faixas: elas dão dois algarismos" << 2;
    QTest::newRow("faixas-invalidas") << "--valor 4k7 --faixas 7"
        << "bandoro: \"7\" não é um número de faixas: use 3, 4, 5 ou 6" << 2;
    // 3% is rejected against the band count asked for, so the tolerance has to be checked after
    // --faixas is known.
    QTest::newRow("tolerancia-de-outro-codigo") << "--valor 4k7 --faixas 5 --tolerancia 3%"
        << "bandoro: 3% não é tolerância do código de 5 faixas" << 2;
    QTest::newRow("tcr-sem-6-faixas") << "--valor 4k7 --tcr 100"
        << "bandoro: 4 faixas não têm coeficiente de temperatura" << 2;
    // An option must match in full: "--cores" is not taken for "--cor" with something added.
    QTest::newRow("opcao-desconhecida") << "--cores preto" << "bandoro: opção desconhecida: --cores (veja --help)" << 2;
    QTest::newRow("valor-ausente") << "--valor" << "bandoro: --valor pede um valor" << 2;
    QTest::newRow("nem-cor-nem-valor") << "--faixas 5"
        << "bandoro: diga o que ler: --cor com as cores, --valor com o valor, --smd com o código ou --foto com a foto; ou --etiquetas" << 2;
    QTest::newRow("cor-e-valor") << "--cor preto --valor 0" << "bandoro: use só uma de --cor, --valor, --smd, --foto e --etiquetas" << 2;
    QTest::newRow("faixas-com-cor") << "--cor preto --faixas 3" << "bandoro: --faixas vale só com --valor" << 2;
    // clang-format on
}

void TesteLinhaComando::respostas()
{
    QFETCH(QString, argumentos);
    QFETCH(QString, linha);
    QFETCH(int, status);
    // Splitting at spaces turns a row's text into the argument list, which is why "--cor" and its
    // colours arrive as separate arguments.
    const Saida saida = Executa(argumentos.split(u' '));
    QCOMPARE(saida.status, status);
    // The comparison is exact, final newline included, so an extra line or a missing newline
    // fails. The other stream must then be empty, which catches stray warnings.
    QCOMPARE(status == 0 ? saida.saida : saida.erro, linha + u'\n');
    QCOMPARE(status == 0 ? saida.erro : saida.saida, QString());
}

void TesteLinhaComando::ajudaEVersao()
{
    const Saida ajuda = Executa({QStringLiteral("--help")});
    QCOMPARE(ajuda.status, 0);
    // Only key fragments are looked for, so the help can be reworded without touching this test,
    // but an option listed here cannot vanish from it. The literals hold accents and are therefore
    // decoded as UTF-8.
    for (const char *trecho :
         {"Uso:", "Opções:", "--valor <valor>", "--faixas <n>", "--cor", "--tcr", "--smd <código>",
          "--etiquetas", "--serie <série>", "--valores <lista>", "--saida <arquivo>"})
        QVERIFY2(ajuda.saida.contains(QString::fromUtf8(trecho)), trecho);

    const Saida versao = Executa({QStringLiteral("--version")});
    QCOMPARE(versao.status, 0);
    QCOMPARE(versao.saida, QStringLiteral(BANDORO_NOME_E_VERSAO "\n"));
}

// In these rows %1 stands for the PDF's path and %2 for the temporary folder, both known only when
// the row runs. Refusals leave the paper empty and the pages at 0, because etiquetas returns
// before looking at either.
void TesteLinhaComando::etiquetas_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("linha"); // on standard output with status 0, else on standard error
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("papel"); // the PDF's MediaBox, in points
    QTest::addColumn<int>("paginas");

    // A4 and US Letter in points of 1/72 inch; Letter, for example, is 8.5 × 72 = 612 wide. The
    // text must match the six decimals written in the PDF.
    const QString a4 = QStringLiteral("0 0 595.000000 842.000000");
    const QString carta = QStringLiteral("0 0 612.000000 792.000000");
    // clang-format off
    QTest::newRow("serie") << QStringList{"--serie", "E12", "--de", "10", "--ate", "1M"}
        << "61 etiquetas em 2 folhas gravadas em %1" << 0 << a4 << 2;
    // Five decades of 96 values plus the closing 1M make 481 labels. Sixteen sheets of 30 would
    // hold 480, so the last label needs a seventeenth.
    QTest::newRow("serie-padrao-10-a-1M-carta") << QStringList{"--serie", "e96", "--folha", "pimaco-6180"}
        << "481 etiquetas em 17 folhas gravadas em %1" << 0 << carta << 17;
    // The A4 sheet has 33 places, so starting at 33 leaves room for one label and pushes the other
    // two onto a second sheet.
    QTest::newRow("lista-a-partir-da-33") << QStringList{"--valores", "10, 220, 4k7", "--inicio", "33"}
        << "3 etiquetas em 2 folhas gravadas em %1" << 0 << a4 << 2;
    QTest::newRow("serie-invalida") << QStringList{"--serie", "E13"}
        << "bandoro: \"E13\" não é uma série: use E6, E12, E24, E48, E96 ou E192" << 2 << "" << 0;
    QTest::newRow("intervalo-invertido") << QStringList{"--serie", "E12", "--de", "1M", "--ate", "10"}
        << "bandoro: o intervalo vai de 1 MΩ a 10 Ω: o primeiro valor deve ser o menor" << 2 << "" << 0;
    // Both limits are valid and in order, but E6 goes from 10 straight to 15, so nothing lies
    // between 11 and 14.
    QTest::newRow("intervalo-vazio") << QStringList{"--serie", "E6", "--de", "11", "--ate", "14"}
        << "bandoro: a série E6 não tem valores de 11 Ω a 14 Ω" << 2 << "" << 0;
    // One unreadable entry refuses the whole list; the valid 10 before it is not printed on its
    // own.
    QTest::newRow("valor-ilegivel") << QStringList{"--valores", "10, 4x7"}
        << "bandoro: \"4x7\" não é um valor de resistência" << 2 << "" << 0;
    QTest::newRow("folha-desconhecida") << QStringList{"--valores", "10", "--folha", "a5"}
        << "bandoro: \"a5\" não é uma folha de etiquetas: use pimaco-a4256, pimaco-6180 ou a4" << 2 << "" << 0;
    QTest::newRow("inicio-fora-da-folha") << QStringList{"--valores", "10", "--inicio", "34"}
        << "bandoro: a primeira etiqueta livre vai de 1 a 33 nesta folha" << 2 << "" << 0;
    QTest::newRow("serie-e-lista") << QStringList{"--valores", "10", "--serie", "E6"}
        << "bandoro: use só uma de --serie e --valores" << 2 << "" << 0;
    QTest::newRow("de-com-lista") << QStringList{"--valores", "10", "--de", "1"}
        << "bandoro: --de vale só com --serie" << 2 << "" << 0;
    // The expected text stops at the colon because the reason after it comes from outside the row;
    // etiquetas compares only the start.
    QTest::newRow("pasta-inexistente") << QStringList{"--valores", "10", "--saida", "%2/nao/existe.pdf"}
        << "bandoro: não foi possível gravar \"%2/nao/existe.pdf\": " << 2 << "" << 0;
    // clang-format on
}

// Labels are written without a display; a refusal writes no file at all.
void TesteLinhaComando::etiquetas()
{
    QFETCH(QStringList, argumentos);
    QFETCH(QString, linha);
    QFETCH(int, status);
    QFETCH(QString, papel);
    QFETCH(int, paginas);
    // A fresh folder for each row, deleted when the function returns, so the checks on its
    // contents see only what this run wrote.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("etiquetas.pdf"));
    argumentos.prepend(QStringLiteral("--etiquetas"));
    // A row that brings its own --saida keeps it; the others write to the path that is checked
    // below. This comes before the %2 replacement, which then covers the whole list.
    if (!argumentos.contains(QLatin1String("--saida")))
        argumentos << QStringLiteral("--saida") << arquivo;
    argumentos.replaceInStrings(QStringLiteral("%2"), pasta.path());
    linha.replace(QStringLiteral("%1"), arquivo).replace(QStringLiteral("%2"), pasta.path());

    const Saida saida = Executa(argumentos);
    QCOMPARE(saida.status, status);
    if (status != 0) {
        QVERIFY2(saida.erro.startsWith(linha), qPrintable(saida.erro));
        QVERIFY(saida.saida.isEmpty());
        // The listing includes anything the program created, so a half-written or temporary file
        // left by a refusal fails here too.
        QCOMPARE(QDir(pasta.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
        return;
    }
    QCOMPARE(saida.saida, linha + u'\n');
    QCOMPARE(saida.erro, QString());
    QFile pdf(arquivo);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    // The newline in the pattern matters: without it "/Type /Pages", the page tree's node, would
    // be counted as a page as well.
    QCOMPARE(bytes.count("/Type /Page\n"), paginas);
    QVERIFY(bytes.contains("/MediaBox [" + papel.toLatin1() + "]"));
    // Nothing else was left in the folder: the temporary file became the PDF.
    QCOMPARE(QDir(pasta.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{"etiquetas.pdf"});
}

// A photo is read without a display; whatever the file, a refusal says why on standard error
// and prints nothing else.
void TesteLinhaComando::fotos_data()
{
    // The column "linhas" is an upper limit for readings, not an exact count, and is 0 for
    // refusals, where it is not used.
    QTest::addColumn<QString>("argumentos"); // %1: the test images' folder
    QTest::addColumn<QString>("linha");      // the first line printed, or the message's start
    QTest::addColumn<int>("linhas");
    QTest::addColumn<int>("status");

    // Stops just before the percentage, so a change in the computed confidence does not break
    // these rows. The same reading is expected from every encoding of the picture.
    const QString leitura = QStringLiteral(
        "4.700 Ω ±5% (4.465 Ω ~ 4.935 Ω) — Amarelo, Violeta, Vermelho, Dourado — 4K7 — confiança ");
    // clang-format off
    QTest::newRow("png") << "--foto %1/sintetico-4k7.png" << leitura << 1 << 0;
    QTest::newRow("jpeg") << "--foto %1/sintetico-4k7.jpg" << leitura << 1 << 0;
    QTest::newRow("jpeg-cmyk") << "--foto %1/sintetico-4k7-cmyk.jpg" << leitura << 1 << 0;
    QTest::newRow("png-16-bits") << "--foto %1/sintetico-4k7-16bits.png" << leitura << 1 << 0;
    QTest::newRow("gif-animado-primeiro-quadro") << "--foto %1/sintetico-4k7-animado.gif" << leitura << 1 << 0;
    QTest::newRow("tres-candidatos") << "--foto %1/sintetico-4k7.png --candidatos 3" << leitura << 3 << 0;
    QTest::newRow("inexistente") << "--foto %1/nao-existe.jpg"
        << "bandoro: o arquivo \"%1/nao-existe.jpg\" não existe" << 0 << 2;
    QTest::newRow("vazio") << "--foto %1/vazio.jpg" << "bandoro: o arquivo \"%1/vazio.jpg\" está vazio" << 0 << 2;
    // The extension says JPEG but the content is text, so the content has to decide.
    QTest::newRow("texto-com-nome-de-jpeg") << "--foto %1/texto.jpg"
        << "bandoro: \"%1/texto.jpg\" não é uma imagem que eu saiba ler" << 0 << 2;
    QTest::newRow("jpeg-truncado") << "--foto %1/truncado.jpg"
        << "bandoro: \"%1/truncado.jpg\" está incompleto ou danificado" << 0 << 2;
    // 30000 × 30000 is 900 million pixels, 18 times the limit.
    QTest::newRow("30000x30000") << "--foto %1/enorme.png"
        << "bandoro: \"%1/enorme.png\" tem 30000 × 30000 pixels; o limite é 50 milhões de pixels" << 0 << 2;
    QTest::newRow("pagina-em-branco") << "--foto %1/branco.png"
        << "bandoro: não encontrei um resistor com faixas em \"%1/branco.png\"" << 0 << 2;
    QTest::newRow("outra-coisa") << "--foto %1/nuvens.jpg"
        << "bandoro: não encontrei um resistor com faixas em \"%1/nuvens.jpg\"" << 0 << 2;
    QTest::newRow("desfocada") << "--foto %1/sintetico-4k7-desfocado.jpg"
        << "bandoro: A foto está desfocada: " << 0 << 2;
    QTest::newRow("escura") << "--foto %1/sintetico-4k7-escuro.png"
        << "bandoro: Luz fraca demais: " << 0 << 2;
    // Drawn 13.9 pixels thick; the body's rectangle, as found, 15.
    QTest::newRow("pequena") << "--foto %1/sintetico-4k7-pequeno.png"
        << "bandoro: O resistor está pequeno demais na foto (15 pixels de espessura); aproxime a câmera" << 0 << 2;
    // One past the accepted maximum of 10, with a photo that reads well, so the count alone causes
    // the refusal.
    QTest::newRow("candidatos-demais") << "--foto %1/sintetico-4k7.png --candidatos 11"
        << "bandoro: \"11\" não é um número de leituras: use de 1 a 10" << 0 << 2;
    QTest::newRow("candidatos-sem-foto") << "--cor preto --candidatos 2"
        << "bandoro: --candidatos vale só com --foto" << 0 << 2;
    QTest::newRow("foto-e-cor") << "--foto %1/sintetico-4k7.png --cor preto"
        << "bandoro: use só uma de --cor, --valor, --smd, --foto e --etiquetas" << 0 << 2;
    // clang-format on
}

void TesteLinhaComando::fotos()
{
    QFETCH(QString, argumentos);
    QFETCH(QString, linha);
    QFETCH(int, linhas);
    QFETCH(int, status);
    const QString pasta = QStringLiteral(BANDORO_FOTOS);
    linha.replace(QStringLiteral("%1"), pasta);
    // Splitting comes before %1 is replaced: a test folder with a space in its path would
    // otherwise break into several arguments.
    QStringList lista = argumentos.split(u' ');
    lista.replaceInStrings(QStringLiteral("%1"), pasta);

    const Saida saida = Executa(lista);
    QCOMPARE(saida.status, status);
    if (status != 0) {
        QVERIFY2(saida.erro.startsWith(linha), qPrintable(saida.erro));
        QVERIFY(saida.erro.endsWith(u'\n'));
        // Together with the check on the ending, this holds the refusal to one line, so image
        // library warnings on standard error would fail the row.
        QCOMPARE(saida.erro.count(u'\n'), 1);
        QCOMPARE(saida.saida, QString());
        return;
    }
    QCOMPARE(saida.erro, QString());
    const QStringList impressas = saida.saida.split(u'\n', Qt::SkipEmptyParts);
    // Fewer readings than asked for are accepted, but at least one must be printed.
    QVERIFY2(!impressas.isEmpty() && impressas.size() <= linhas, qPrintable(saida.saida));
    QVERIFY2(impressas.constFirst().startsWith(linha), qPrintable(saida.saida));
    // Each line is a reading with its confidence, best first.
    int anterior = 100;
    // Anchored at the end of the line, so the confidence must be the last thing printed, as a
    // whole number.
    static const QRegularExpression confianca(QStringLiteral(" — confiança (\\d+) %$"));
    for (const QString &impressa : impressas) {
        const QRegularExpressionMatch achado = confianca.match(impressa);
        QVERIFY2(achado.hasMatch(), qPrintable(impressa));
        const int porcento = achado.captured(1).toInt();
        // Equal percentages are allowed, since rounding can make different confidences look the
        // same. As the previous value starts at 100, the first line is also held to 100 at most.
        QVERIFY(porcento <= anterior);
        anterior = porcento;
    }
}

// Creates a QCoreApplication, so the test itself runs without a display too.
QTEST_GUILESS_MAIN(TesteLinhaComando)
#include "tst_linha_comando.moc"
