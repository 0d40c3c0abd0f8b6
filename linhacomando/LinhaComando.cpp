/*
 * Turns the program's arguments into one answer on standard output, or one message on standard
 * error, and an exit status. PedeLinhaComando scans the raw argv to tell whether a console request
 * was made; ExecutaLinhaComando parses it, loads the library that labels or photos need, and
 * prints what Responde returns. Responde first refuses options that do not go together, then runs
 * the one request left. The small readers below it turn an option's text into a value or throw,
 * and the exceptions end in the single catch of ExecutaLinhaComando. For labels, the application
 * object has to be swapped before Responde runs.
 */
#include "linhacomando/LinhaComando.h"

#include "config/Versao.h"
#include "contratos/BibliotecaJanelas.h"
#include "contratos/LeitorFoto.h"
#include "core/CodigoFaixas.h"
#include "core/CodigoSMD.h"
#include "core/Etiquetas.h"
#include "core/TextoResultado.h"
#include "linhacomando/Saida.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstring>
#include <memory>

namespace bandoro {

namespace {

// Returned for bad usage, for a failed load or request, and when the answer could not be written;
// success is 0.
constexpr int StatusErro = 2;

// What the user got wrong, for standard error.
class ErroUso : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Utf8(const QString &texto)
{
    return texto.toStdString();
}

// The quotes show the user exactly where the typed text begins and ends, so an empty argument
// appears as "" in the message.
std::string Citado(const QString &texto)
{
    return '"' + Utf8(texto) + '"';
}

// "1%", "±0,05%", "0,05 %" or "1": a percentage.
ValorExato LeTolerancia(QString texto)
{
    // The removals below edit `texto` in place, so the message needs this copy to quote what was
    // typed.
    const QString original = texto;
    // Removes every occurrence, wherever it stands: "±0,05 %" becomes "0,05". The sign and the
    // unit are therefore optional.
    texto.remove(u'±').remove(u'%').remove(u' ');
    try {
        return LeExato(Utf8(texto));
    } catch (const std::exception &) {
        // Replaces the number reader's own complaint with one that names the tolerance and shows
        // how to write it.
        throw ErroUso(Citado(original) + " não é uma tolerância: escreva-a como 1% ou 0,05%");
    }
}

// "100" or "100ppm": parts per million per kelvin.
ValorExato LeCoeficiente(QString texto)
{
    const QString original = texto;
    // The longer unit has to go first: removing "ppm" from "100 ppm/K" would leave "/K" behind. In
    // this order it becomes "100 " and then "100".
    texto.remove(QStringLiteral("ppm/K")).remove(QStringLiteral("ppm")).remove(u' ');
    try {
        return LeExato(Utf8(texto));
    } catch (const std::exception &) {
        throw ErroUso(Citado(original) + " não é um coeficiente de temperatura: escreva-o em " +
                      "ppm/K, como 100");
    }
}

int LeFaixas(const QString &texto)
{
    // Compares text, not numbers, so only the plain digit passes: "04" and "+4" are refused. One
    // band is refused too, although --cor reads it.
    for (int faixas : {3, 4, 5, 6})
        if (texto == QString::number(faixas))
            return faixas;
    throw ErroUso(Citado(texto) + " não é um número de faixas: use 3, 4, 5 ou 6");
}

// Takes the positional arguments in the order typed, which is the order of the bands, and stops at
// the first name that is not a colour. The number of bands is not checked here; LeCores receives
// as many as were given.
Leitura LeituraDasCores(const QStringList &nomes)
{
    if (nomes.isEmpty())
        throw ErroUso("--cor pede as cores das faixas, da primeira à última");
    std::vector<TIndiceCor> cores;
    for (const QString &nome : nomes) {
        const std::optional<TIndiceCor> cor = CorDoNome(Utf8(nome));
        if (!cor)
            throw ErroUso(Citado(nome) + " não é uma cor do código");
        cores.push_back(*cor);
    }
    return LeCores(cores);
}

// The single definition of the program's own options: the parser registers them from Todas(), and
// the same members are then used to query it. The De...() groups also tell Responde which request
// an option belongs to, so a new complement must join its group, both to be registered and to be
// refused with other requests.
struct Opcoes {
    QCommandLineOption cor{QStringLiteral("cor"),
                           QStringLiteral("Lê as cores dadas (1, 3, 4, 5 ou 6), da primeira faixa "
                                          "à última.")};
    QCommandLineOption valor{QStringLiteral("valor"),
                             QStringLiteral("Dá as cores do valor: 4700, 4.700, 4,7k, 4k7, 0R47, "
                                            "2M2, 1G."),
                             QStringLiteral("valor")};
    QCommandLineOption faixas{QStringLiteral("faixas"),
                              QStringLiteral("Com --valor: número de faixas, 3, 4, 5 ou 6 "
                                             "(padrão: 4)."),
                              QStringLiteral("n")};
    QCommandLineOption tolerancia{QStringLiteral("tolerancia"),
                                  QStringLiteral("Com --valor: tolerância (padrão: 20% com 3 "
                                                 "faixas, 5% com 4, 1% com 5 e 6)."),
                                  QStringLiteral("tolerância")};
    QCommandLineOption coeficiente{QStringLiteral("tcr"),
                                   QStringLiteral("Com --valor e 6 faixas: coeficiente de "
                                                  "temperatura em ppm/K (padrão: 100)."),
                                   QStringLiteral("ppm/K")};
    QCommandLineOption smd{QStringLiteral("smd"),
                           QStringLiteral("Lê o código de um resistor SMD: 472, 4702, 4R7, R47, "
                                          "01C."),
                           QStringLiteral("código")};
    QCommandLineOption etiquetas{QStringLiteral("etiquetas"),
                                 QStringLiteral("Grava em PDF etiquetas para as gavetas dos "
                                                "resistores: os valores de --serie ou de "
                                                "--valores.")};
    QCommandLineOption serie{QStringLiteral("serie"),
                             QStringLiteral("Com --etiquetas: a série E6, E12, E24, E48, E96 ou "
                                            "E192."),
                             QStringLiteral("série")};
    QCommandLineOption de{QStringLiteral("de"),
                          QStringLiteral("Com --serie: o menor valor (padrão: 10)."),
                          QStringLiteral("valor")};
    QCommandLineOption ate{QStringLiteral("ate"),
                           QStringLiteral("Com --serie: o maior valor (padrão: 1M)."),
                           QStringLiteral("valor")};
    QCommandLineOption valores{QStringLiteral("valores"),
                               QStringLiteral("Com --etiquetas: a lista de valores, como "
                                              "\"10, 220, 4k7, 1M\"."),
                               QStringLiteral("lista")};
    QCommandLineOption folha{QStringLiteral("folha"),
                             QStringLiteral("Com --etiquetas: pimaco-a4256 (A4, padrão), "
                                            "pimaco-6180 (Carta) ou a4 (papel comum)."),
                             QStringLiteral("folha")};
    QCommandLineOption inicio{QStringLiteral("inicio"),
                              QStringLiteral("Com --etiquetas: a primeira etiqueta livre da "
                                             "folha, contada da esquerda para a direita e de "
                                             "cima para baixo (padrão: 1)."),
                              QStringLiteral("n")};
    QCommandLineOption saida{QStringLiteral("saida"),
                             QStringLiteral("Com --etiquetas: o arquivo PDF a gravar."),
                             QStringLiteral("arquivo")};
    QCommandLineOption foto{QStringLiteral("foto"),
                            QStringLiteral("Lê as faixas de um resistor numa foto (JPEG, PNG, "
                                           "...)."),
                            QStringLiteral("arquivo")};
    QCommandLineOption candidatos{QStringLiteral("candidatos"),
                                  QStringLiteral("Com --foto: quantas leituras dar, a melhor "
                                                 "primeiro (padrão: 1, até 10)."),
                                  QStringLiteral("n")};
    // The groups hold copies of the options. That is enough, because the parser looks an option up
    // by its name.
    QList<QCommandLineOption> DeValor() const { return {faixas, tolerancia, coeficiente}; }
    QList<QCommandLineOption> DeFoto() const { return {candidatos}; }
    QList<QCommandLineOption> DeEtiquetas() const
    {
        return {serie, de, ate, valores, folha, inicio, saida};
    }
    // The help lists the options in this order, each request followed by its complements.
    QList<QCommandLineOption> Todas() const
    {
        return QList<QCommandLineOption>{cor, valor} + DeValor() +
               QList<QCommandLineOption>{smd, etiquetas} + DeEtiquetas() +
               QList<QCommandLineOption>{foto} + DeFoto();
    }
};

// Gives the form the user types, built from the first name, for messages such as "--faixas vale só
// com --valor".
std::string NomeDaOpcao(const QCommandLineOption &opcao)
{
    return "--" + Utf8(opcao.names().constFirst());
}

// Establishes only that the text is an integer. It sets no range, so the number goes on to
// PlanejaEtiquetas as typed.
int LeInicio(const QString &texto)
{
    bool numero = false;
    const int inicio = texto.toInt(&numero);
    if (!numero)
        throw ErroUso(Citado(texto) + " não é o número de uma etiqueta: a primeira da folha é 1");
    return inicio;
}

// Writes the labels and says how many, and where.
std::string GravaEtiquetas(const QCommandLineParser &parser, const Opcoes &opcoes,
                           const PinturaSemTela &pintura)
{
    const bool porSerie = parser.isSet(opcoes.serie);
    // Equal flags mean that both or neither were given. With both, `porSerie` is true and the
    // first message is used; with neither, it is false and the second asks for the values.
    if (porSerie == parser.isSet(opcoes.valores))
        throw ErroUso(porSerie ? "use só uma de --serie e --valores"
                               : "--etiquetas pede os valores: --serie com a série ou "
                                 "--valores com a lista");
    // A list given by --valores has no limits to apply, so --de and --ate are refused instead of
    // being silently ignored.
    for (const QCommandLineOption &opcao : {opcoes.de, opcoes.ate})
        if (!porSerie && parser.isSet(opcao))
            throw ErroUso(NomeDaOpcao(opcao) + " vale só com --serie");
    if (!parser.isSet(opcoes.saida))
        throw ErroUso("--etiquetas pede o arquivo a gravar: --saida etiquetas.pdf");

    // The defaults are written as text and go through the same reader as the user's values, so
    // "1M" means the same in both places.
    const auto valorDe = [&parser](const QCommandLineOption &opcao, const char *padrao) {
        return LeResistencia(parser.isSet(opcao) ? Utf8(parser.value(opcao)) : padrao);
    };
    const std::vector<ValorExato> valores =
        porSerie ? ValoresDaSerie(Utf8(parser.value(opcoes.serie)), valorDe(opcoes.de, "10"),
                                  valorDe(opcoes.ate, "1M"))
                 : LeListaDeValores(Utf8(parser.value(opcoes.valores)));
    // The default is whichever sheet FolhasEtiquetas() puts first, so the help text of --folha has
    // to name that one.
    const FolhaEtiquetas &folha = parser.isSet(opcoes.folha)
                                      ? FolhaDoId(Utf8(parser.value(opcoes.folha)))
                                      : FolhasEtiquetas().front();
    const int inicio = parser.isSet(opcoes.inicio) ? LeInicio(parser.value(opcoes.inicio)) : 1;
    // A series settles the number of bands for its labels. A free list has no series to take it
    // from, so the plan gets an empty optional.
    const PlanoEtiquetas plano = PlanejaEtiquetas(
        valores,
        porSerie ? std::optional(FaixasDaSerie(Utf8(parser.value(opcoes.serie)))) : std::nullopt,
        folha, inicio);

    const QString caminho = parser.value(opcoes.saida);
    QString erro;
    // The painter reports failure by returning false and leaves its reason in `erro`; throwing
    // here keeps the success line below from being printed.
    if (!pintura.gravaEtiquetas(plano, caminho, erro))
        throw ErroUso("não foi possível gravar " + Citado(caminho) + ": " + Utf8(erro));
    return TextoContagem(plano) + " gravadas em " + Utf8(caminho);
}

// The help text of --candidatos states this limit in words, so the two must change together.
constexpr int MaximoCandidatos = 10;

int LeCandidatos(const QString &texto)
{
    bool numero = false;
    const int quantos = texto.toInt(&numero);
    // Refuses "3x", which is not a number, as well as "0" and "11", which lie outside the range.
    if (!numero || quantos < 1 || quantos > MaximoCandidatos)
        throw ErroUso(Citado(texto) + " não é um número de leituras: use de 1 a " +
                      std::to_string(MaximoCandidatos));
    return quantos;
}

// The photo's readings, best first, each as the result line and its confidence.
std::string LeFoto(const QCommandLineParser &parser, const Opcoes &opcoes, const LeitorFoto &leitor)
{
    // Read before the photo, so a bad number is reported without waiting for the image to be
    // analysed.
    const int quantos =
        parser.isSet(opcoes.candidatos) ? LeCandidatos(parser.value(opcoes.candidatos)) : 1;
    const QString caminho = parser.value(opcoes.foto);
    QString erro;
    const FotoLida lida = leitor.leArquivo(caminho, quantos, erro);
    // Failure is told by the text in `erro`, not by the result, so it must be tested before `lida`
    // is used. The refusal comes next and the empty list last, which gives the user the most
    // specific reason there is.
    if (!erro.isEmpty())
        throw ErroUso(Utf8(erro));
    // A photo that cannot be read says why, as the window does, instead of a guess.
    if (lida.recusa)
        throw ErroUso(TextoRecusa(*lida.recusa));
    const std::vector<ResistorLido> &resistores = lida.resistores;
    if (resistores.empty())
        throw ErroUso("não encontrei um resistor com faixas em " +
                      Citado(QDir::toNativeSeparators(caminho)));
    // The largest resistor, which comes first, is the one photographed.
    std::string linhas;
    // Uses only the first resistor; front() is valid because the empty list has already thrown.
    for (const CandidatoFoto &candidato : resistores.front().candidatos) {
        // Separates the lines without ending the last one: ExecutaLinhaComando adds the final line
        // break.
        if (!linhas.empty())
            linhas += '\n';
        // The confidence is a fraction shown as a whole percentage: 0.874 gives 87.4 and prints
        // "87 %". Each reading is rounded by itself.
        linhas += TextoResultado(LeCores(candidato.cores)) + " — confiança " +
                  std::to_string(std::lround(candidato.confianca * 100)) + " %";
    }
    return linhas;
}

// The reading asked for by --cor, --valor or --smd.
Leitura Le(const QCommandLineParser &parser, const Opcoes &opcoes)
{
    // The order of these tests does not matter, because Responde has already made sure that
    // exactly one request was given.
    if (parser.isSet(opcoes.smd))
        return CoresDoCodigoSMD(Utf8(parser.value(opcoes.smd)));
    if (parser.isSet(opcoes.cor))
        return LeituraDasCores(parser.positionalArguments());

    // Reached only with --valor, since photos and labels were taken by Responde and the other two
    // requests have returned above.
    const ValorExato valor = LeResistencia(Utf8(parser.value(opcoes.valor)));
    const int faixas = parser.isSet(opcoes.faixas) ? LeFaixas(parser.value(opcoes.faixas)) : 4;
    // Left empty when the option is absent, so that CoresDoValor can tell "not given" from a
    // value; the default announced in the help depends on the number of bands.
    std::optional<ValorExato> tolerancia;
    if (parser.isSet(opcoes.tolerancia))
        tolerancia = LeTolerancia(parser.value(opcoes.tolerancia));
    std::optional<ValorExato> coeficiente;
    if (parser.isSet(opcoes.coeficiente))
        coeficiente = LeCoeficiente(parser.value(opcoes.coeficiente));
    return CoresDoValor(valor, faixas, tolerancia, coeficiente);
}

// The line to print.
std::string Responde(const QCommandLineParser &parser, const Opcoes &opcoes,
                     const PinturaSemTela *pintura, const LeitorFoto *leitor)
{
    const bool porCor = parser.isSet(opcoes.cor);
    const bool porValor = parser.isSet(opcoes.valor);
    const bool porCodigo = parser.isSet(opcoes.smd);
    const bool porEtiquetas = parser.isSet(opcoes.etiquetas);
    const bool porFoto = parser.isSet(opcoes.foto);
    // Counts the requests: none and several are both errors, and the count picks the message.
    const int pedidos =
        int(porCor) + int(porValor) + int(porCodigo) + int(porEtiquetas) + int(porFoto);
    if (pedidos != 1)
        throw ErroUso(pedidos ? "use só uma de --cor, --valor, --smd, --foto e --etiquetas"
                              : "diga o que ler: --cor com as cores, --valor com o valor, "
                                "--smd com o código ou --foto com a foto; ou --etiquetas");
    // The options that go with one request only.
    const std::pair<const QCommandLineOption *, QList<QCommandLineOption>> complementos[] = {
        {&opcoes.foto, opcoes.DeFoto()},
        {&opcoes.valor, opcoes.DeValor()},
        {&opcoes.etiquetas, opcoes.DeEtiquetas()},
    };
    // For each request that was not made, refuses the options that belong to it. With "--cor
    // --faixas 5", --valor is not set but --faixas is, so the message is "--faixas vale só com
    // --valor".
    for (const auto &[pedido, suas] : complementos)
        if (!parser.isSet(*pedido))
            for (const QCommandLineOption &opcao : suas)
                if (parser.isSet(opcao))
                    throw ErroUso(NomeDaOpcao(opcao) + " vale só com " + NomeDaOpcao(*pedido));
    // Only --cor takes loose words. In "--valor 4700 preto", "preto" is reported rather than
    // dropped.
    if (!porCor && !parser.positionalArguments().isEmpty())
        throw ErroUso("argumento a mais: " + Citado(parser.positionalArguments().constFirst()));
    // The pointer is not null here: ExecutaLinhaComando loads the painter whenever --etiquetas is
    // set, and throws if it cannot. The photo reader below relies on the same rule for --foto.
    if (porEtiquetas)
        return GravaEtiquetas(parser, opcoes, *pintura);
    if (porFoto)
        return LeFoto(parser, opcoes, *leitor);
    return TextoResultado(Le(parser, opcoes));
}

// The parser's own complaint, in our words: an unknown option, or one whose value is missing.
std::string ErroDoParser(const QCommandLineParser &parser, const QStringList &argumentos)
{
    // The parser gives names without their dashes, so they are put back: one for a single letter,
    // two for a longer name.
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString nome = parser.unknownOptionNames().constFirst();
        return "opção desconhecida: " + std::string(nome.size() == 1 ? "-" : "--") + Utf8(nome) +
               " (veja --help)";
    }
    // An option takes the argument after it as its value, so one left without a value is the last
    // argument: "--valor" alone gives "--valor pede um valor".
    return Utf8(argumentos.constLast()) + " pede um valor";
}

} // namespace

// Looks at the raw arguments, so it can be called before any application object exists. It does
// not validate: an unknown "--xyz" also returns true, and the parser then reports it.
bool PedeLinhaComando(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const char *argumento = argv[i];
        // The windows' own option: which window to open after the main one.
        constexpr std::string_view janela = BANDORO_OPCAO_JANELA;
        // Tested before the general "--" check below, so that opening a window is not mistaken for
        // a console request.
        if (argumento == janela) {
            // Skips the window's name, which is a separate argument in this form. If the name is
            // missing, the index passes the end and the loop stops.
            ++i;
            continue;
        }
        // Here the name is joined by "=", so there is no further argument to skip.
        if (std::string_view(argumento).starts_with(std::string(janela) + '='))
            continue;
        // Other single-dash arguments, such as Qt's "-platform", do not count as console requests,
        // and neither do loose words.
        if (std::strncmp(argumento, "--", 2) == 0 || std::strcmp(argumento, "-h") == 0 ||
            std::strcmp(argumento, "-v") == 0 || std::strcmp(argumento, "-?") == 0)
            return true;
    }
    return false;
}

int ExecutaLinhaComando(int argc, char *argv[])
{
    // Qt keeps a reference to `argc`, not a copy. The parameter outlives `aplicacao`, as Qt
    // requires, and serves the replacement application too.
    std::unique_ptr<QCoreApplication> aplicacao = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral(BANDORO_NOME));
    QCoreApplication::setApplicationVersion(QStringLiteral(BANDORO_VERSAO));
    // Qt's own words in the help (usage, options) are Portuguese too, where installed.
    QTranslator traducaoQt;
    // If no translation is found, the load fails and Qt's part of the help stays in its built-in
    // language; nothing else depends on it.
    if (traducaoQt.load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&traducaoQt);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Lê o código de cores de resistores de 1, 3, 4, 5 e 6 faixas e os "
                       "códigos SMD, e grava etiquetas para as gavetas.\n"
                       "Sem opções, abre as janelas do Bandoro."));
    // Makes "-valor 4700" mean the same as "--valor 4700". By default Qt would read it as a run of
    // one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption ajuda = parser.addHelpOption();
    const QCommandLineOption versao = parser.addVersionOption();
    const Opcoes opcoes;
    parser.addOptions(opcoes.Todas());
    parser.addPositionalArgument(QStringLiteral("cores"),
                                 QStringLiteral("Com --cor: os nomes das cores, como amarelo "
                                                "violeta preto marrom marrom."),
                                 QStringLiteral("[cores...]"));

    const QStringList argumentos = QCoreApplication::arguments();
    try {
        // Uses parse() rather than process(), which would print its own errors and leave the
        // program. Help and version therefore have to be handled by hand below.
        if (!parser.parse(argumentos))
            throw ErroUso(ErroDoParser(parser, argumentos));
        // Comes before the requests are checked, so --help answers even beside options that would
        // be refused.
        if (parser.isSet(ajuda))
            return Escreve(stdout, Utf8(parser.helpText())) ? 0 : StatusErro;
        if (parser.isSet(versao))
            return Escreve(stdout, BANDORO_NOME_E_VERSAO "\n") ? 0 : StatusErro;

        // Labels are painted, which takes a GUI application (offscreen) from the windows'
        // library in place of this one; a photo is read by the photo reader, loaded for it.
        const PinturaSemTela *pintura = nullptr;
        const LeitorFoto *leitor = nullptr;
        std::string erro;
        // Loaded only when needed, so the other requests work without the library.
        if (parser.isSet(opcoes.etiquetas)) {
            if (!(pintura = CarregaPinturaSemTela(erro)))
                throw std::runtime_error("as etiquetas não podem ser desenhadas: " + erro);
            // Qt allows one application object at a time, so the old one must be destroyed before
            // the new one is created; a single reset() with the new pointer would create it first.
            // The parser already holds its results and is not affected.
            aplicacao.reset();
            aplicacao.reset(pintura->criaAplicacao(argc, argv));
        }
        if (parser.isSet(opcoes.foto) && !(leitor = CarregaLeitorFoto(erro)))
            throw std::runtime_error("as fotos não podem ser lidas: " + erro);
        // An answer that could not be written counts as a failure, so a script does not take a
        // lost result for success.
        return Escreve(stdout, Responde(parser, opcoes, pintura, leitor) + '\n') ? 0 : StatusErro;
    } catch (const std::exception &erro) {
        // Catches usage errors and those thrown by the libraries alike. They go to standard error,
        // which leaves standard output for answers alone.
        Escreve(stderr, std::string("bandoro: ") + erro.what() + '\n');
        return StatusErro;
    }
}

} // namespace bandoro
