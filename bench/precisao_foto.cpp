// How well the photo reader reads labelled photos, and how fast, on one core:
//   precisao_foto PASTA [--lista arquivos.txt] [--parte ajuste|teste|todas]
//                 [--deixa-fora --redes PASTA_REDES] [--ajustes PASTA_AJUSTES] [--enquadramentos]
//                 [--altura PIXELS]
//                 [--desenha PASTA_SAIDA] [--detalhes] [--corpos ARQUIVO.tsv]
// PASTA holds rotulos.tsv and the photos it lists (as ../shared/fotos). Each photo is decoded
// as the program decodes it (the reader's own `abre`: Qt, turned as its EXIF data says) and read
// through the reader's door, as the program reads it. Printed: the photos read, the band-level
// accuracy over the bands each label states, the value right in first place and within the first
// three (compared in ohms, since most labels give only the value), each also by source, by
// photo and by resistor (each value of a source once), with the mean over the sources, the
// calibration of the first reading's confidence in three bins, the colour confusion table over
// the stated bands, and the time per photo: median and worst, and for the 1920×1080 photos the
// read time beside the decode time, the floor any reader pays.
//
// --deixa-fora gives the figures to quote: for each source in turn, the colour model is fitted
// (bench/AjusteModelo.h) on the photos of the other sources only, and the source is read with
// it, and with the band network trained on the same sources (--redes: the folder where
// treino/combina_redes.py wrote one without each source and each pair of sources); what
// it measures is how the reader does on a camera, a light and a table it has never seen. Without
// it, the photos are read with the model the reader ships, which was fitted on all of them: those
// figures are no accuracy. --parte picks a part of the split that FotosRotuladas.h describes
// (within each source, every third value held out). --ajustes keeps the fitted models in a folder
// and reuses them (AjusteModelo.h, GuardaAjustesEm): after a change to the confidence alone, the
// leave-out takes minutes.
//
// --enquadramentos reads, instead of the photos, framings the set lacks, made from them in a
// temporary folder (never in the tree): the body's tight crop along its axis, the same turned
// upright, and the photo turned by 30° and cropped round the body with a margin, from where
// the reader finds the body in the full photo. --desenha writes each photo with the bodies and
// bands found drawn on it. --altura reads each photo scaled down, as a camera would give it,
// until its shorter side has that many pixels: what the live camera's format is chosen by.
// --corpos writes, for each photo, the first body found (the ends of its axis and its thickness,
// in the decoded photo's pixels) with its first reading's value and confidence and the band
// network's value, or none: where the band network's training (treino/treina_faixas.py) takes
// its strips.
#include "bench/AjusteModelo.h"
#include "bench/FotosRotuladas.h"
#include "contratos/LeitorFoto.h"
#include "core/CodigoFaixas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QRect>
#include <QTemporaryDir>
#include <QTransform>

#include <opencv2/core.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

using namespace bandoro;
using namespace bandoro::bench;

namespace {

using Relogio = std::chrono::steady_clock;

double Milissegundos(Relogio::duration duracao)
{
    return std::chrono::duration<double, std::milli>(duracao).count();
}

struct Resultado {
    const FotoRotulada *foto = nullptr;
    bool achou = false;
    std::optional<Recusa> recusa;
    bool primeiroCerto = false;
    bool entreTres = false;
    double confianca = 0;
    SinaisDoCorpo sinais;
    std::vector<TIndiceCor> lidas; // the first reading's colours
    double decodificacao = 0;
    double leitura = 0;
    QSize tamanho;
};

std::optional<ValorExato> ValorDe(const std::vector<TIndiceCor> &cores)
{
    try {
        return LeCores(cores).valor;
    } catch (const ErroCodigo &) {
        return std::nullopt;
    }
}

QString NomesDasCores(const std::vector<TIndiceCor> &cores)
{
    QStringList nomes;
    for (TIndiceCor cor : cores)
        nomes << QString::fromUtf8(NomeDoIndice(cor).data(), qsizetype(NomeDoIndice(cor).size()));
    return nomes.join(QLatin1Char(' '));
}

void Desenha(QImage imagem, const std::vector<ResistorLido> &lidos, const QString &saida)
{
    imagem = imagem.convertToFormat(QImage::Format_RGB32);
    QPainter pintor(&imagem);
    const double traco = std::max(2.0, imagem.width() / 400.0);
    for (const ResistorLido &lido : lidos) {
        QPolygonF contorno;
        for (const PontoFoto &ponto : lido.contorno)
            contorno << QPointF(ponto.x, ponto.y);
        pintor.setPen(QPen(Qt::green, traco));
        pintor.drawPolygon(contorno);
        pintor.setPen(QPen(Qt::magenta, traco));
        for (const PontoFoto &centro : lido.centros)
            pintor.drawEllipse(QPointF(centro.x, centro.y), traco * 2, traco * 2);
        pintor.setPen(QPen(Qt::red, traco));
        pintor.drawEllipse(QPointF(lido.inicio.x, lido.inicio.y), traco * 3, traco * 3);
        if (!lido.candidatos.empty()) {
            QFont fonte = pintor.font();
            fonte.setPixelSize(int(traco * 8));
            pintor.setFont(fonte);
            pintor.drawText(
                QPointF(contorno.boundingRect().left(), contorno.boundingRect().top() - traco),
                QStringLiteral("%1 %2%")
                    .arg(NomesDasCores(lido.candidatos[0].cores))
                    .arg(qRound(lido.candidatos[0].confianca * 100)));
        }
    }
    pintor.end();
    imagem.save(saida);
}

// The framings made from one photo: none where the reader finds no body in it.
std::vector<std::pair<QString, QImage>> Enquadramentos(const QImage &imagem,
                                                       const ResistorLido &lido)
{
    const QPointF inicio(lido.inicio.x, lido.inicio.y), fim(lido.fim.x, lido.fim.y);
    const QLineF eixo(inicio, fim);
    QPolygonF contorno;
    for (const PontoFoto &ponto : lido.contorno)
        contorno << QPointF(ponto.x, ponto.y);
    // The body's thickness: the rectangle's shorter side.
    const double grossura = std::min(QLineF(contorno[0], contorno[1]).length(),
                                     QLineF(contorno[1], contorno[2]).length());
    const QPointF centro = contorno.boundingRect().center();

    // The body laid level: the image turned about its centre by the axis' angle.
    QTransform nivelado;
    nivelado.translate(centro.x(), centro.y())
        .rotate(eixo.angle())
        .translate(-centro.x(), -centro.y());
    const QImage girada = imagem.transformed(nivelado, Qt::SmoothTransformation);
    const QTransform real = QImage::trueMatrix(nivelado, imagem.width(), imagem.height());
    const QPointF centroGirado = real.map(centro);
    const QRectF justo(centroGirado.x() - eixo.length() / 2, centroGirado.y() - grossura / 2,
                       eixo.length(), grossura);
    const QImage recorte = girada.copy(justo.toRect());

    // Turned by 30° more, about the body's centre, and cropped with a margin of the body's
    // thickness: the background fills the corners, as in a photo taken at that angle.
    QTransform trinta;
    trinta.translate(centro.x(), centro.y()).rotate(30).translate(-centro.x(), -centro.y());
    const QImage girada30 = imagem.transformed(trinta, Qt::SmoothTransformation);
    const QRectF comMargem = QImage::trueMatrix(trinta, imagem.width(), imagem.height())
                                 .map(contorno)
                                 .boundingRect()
                                 .adjusted(-grossura, -grossura, grossura, grossura);

    return {
        {QStringLiteral("recorte-justo"), recorte},
        {QStringLiteral("recorte-justo-de-pe"), recorte.transformed(QTransform().rotate(90))},
        {QStringLiteral("margem-girada-30"), girada30.copy(comMargem.toRect())},
    };
}

QString NomeDaRecusa(MotivoRecusa motivo)
{
    switch (motivo) {
    case MotivoRecusa::Desfocada:
        return QStringLiteral("desfocada");
    case MotivoRecusa::Pequena:
        return QStringLiteral("pequena");
    case MotivoRecusa::Escura:
        return QStringLiteral("escura");
    }
    return {};
}

double Mediana(std::vector<double> valores)
{
    if (valores.empty())
        return 0;
    std::sort(valores.begin(), valores.end());
    return valores[valores.size() / 2];
}

double Porcento(int parte, int todo)
{
    return todo > 0 ? 100.0 * parte / todo : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacao(argc, argv);
    cv::setNumThreads(1);

    QStringList argumentos = QCoreApplication::arguments().mid(1);
    QString pasta, lista, saida, arquivoCorpos, redes;
    Parte parte = Parte::Todas;
    bool enquadramentos = false, detalhes = false, deixaFora = false;
    int altura = 0;
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        const QString &argumento = argumentos[i];
        if (argumento == QLatin1String("--lista") && i + 1 < argumentos.size()) {
            lista = argumentos[++i];
        } else if (argumento == QLatin1String("--parte") && i + 1 < argumentos.size()) {
            if (!LeParte(argumentos[++i], parte)) {
                std::fprintf(stderr, "--parte: ajuste, teste ou todas\n");
                return 2;
            }
        } else if (argumento == QLatin1String("--desenha") && i + 1 < argumentos.size()) {
            saida = argumentos[++i];
        } else if (argumento == QLatin1String("--altura") && i + 1 < argumentos.size()) {
            altura = argumentos[++i].toInt();
        } else if (argumento == QLatin1String("--enquadramentos")) {
            enquadramentos = true;
        } else if (argumento == QLatin1String("--corpos") && i + 1 < argumentos.size()) {
            arquivoCorpos = argumentos[++i];
        } else if (argumento == QLatin1String("--detalhes")) {
            detalhes = true;
        } else if (argumento == QLatin1String("--deixa-fora")) {
            deixaFora = true;
        } else if (argumento == QLatin1String("--ajustes") && i + 1 < argumentos.size()) {
            GuardaAjustesEm(argumentos[++i]);
        } else if (argumento == QLatin1String("--redes") && i + 1 < argumentos.size()) {
            redes = argumentos[++i];
        } else if (pasta.isEmpty() && !argumento.startsWith(QLatin1String("--"))) {
            pasta = argumento;
        } else {
            pasta.clear();
            break;
        }
    }
    if (pasta.isEmpty() || deixaFora == redes.isEmpty()) {
        std::fprintf(stderr, "uso: precisao_foto PASTA [--lista arquivos.txt] "
                             "[--parte ajuste|teste|todas] [--deixa-fora --redes PASTA] "
                             "[--ajustes PASTA] "
                             "[--enquadramentos] [--altura PIXELS] [--desenha PASTA_SAIDA] "
                             "[--detalhes] [--corpos ARQUIVO.tsv]\n");
        return 2;
    }
    QString erro;
    std::vector<FotoRotulada> fotos = LeRotulos(pasta, parte, lista, erro);
    if (!erro.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(erro));
        return 1;
    }
    if (!saida.isEmpty())
        QDir().mkpath(saida);

    std::string motivo;
    const LeitorFoto *leitor = CarregaLeitorFoto(motivo);
    if (leitor == nullptr) {
        std::fprintf(stderr, "%s\n", motivo.c_str());
        return 1;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> corpos(nullptr, std::fclose);
    if (!arquivoCorpos.isEmpty()) {
        corpos.reset(std::fopen(QFile::encodeName(arquivoCorpos).constData(), "w"));
        if (!corpos) {
            std::fprintf(stderr, "%s: não consigo gravar\n", qPrintable(arquivoCorpos));
            return 1;
        }
        std::fprintf(
            corpos.get(),
            "arquivo\tinicio_x\tinicio_y\tfim_x\tfim_y\tgrossura\tlido\tconfianca\trede\n");
    }
    QTemporaryDir temporaria;
    std::vector<Resultado> resultados;
    int semLeitura = 0;
    const auto le = [&](const FotoRotulada &foto, const QString &caminho) {
        Resultado resultado;
        resultado.foto = &foto;
        const auto comeco = Relogio::now();
        QString erro;
        QImage imagem = leitor->abre(caminho, erro);
        if (altura > 0 && std::min(imagem.width(), imagem.height()) > altura)
            imagem = imagem.width() < imagem.height()
                         ? imagem.scaledToWidth(altura, Qt::SmoothTransformation)
                         : imagem.scaledToHeight(altura, Qt::SmoothTransformation);
        const auto decodificada = Relogio::now();
        if (imagem.isNull()) {
            ++semLeitura;
            return std::vector<ResistorLido>{};
        }
        const FotoLida foto_lida = leitor->le(imagem, QRect(), 3, nullptr);
        const std::vector<ResistorLido> &lidos = foto_lida.resistores;
        const auto lida = Relogio::now();
        resultado.recusa = foto_lida.recusa;
        resultado.decodificacao = Milissegundos(decodificada - comeco);
        resultado.leitura = Milissegundos(lida - decodificada);
        resultado.tamanho = imagem.size();
        if (!lidos.empty()) {
            const ResistorLido &lido = lidos.front();
            resultado.achou = true;
            resultado.lidas = lido.candidatos.front().cores;
            resultado.confianca = lido.candidatos.front().confianca;
            resultado.sinais = lido.sinais;
            for (size_t i = 0; i < lido.candidatos.size(); ++i) {
                if (ValorDe(lido.candidatos[i].cores) == foto.ohms) {
                    resultado.primeiroCerto = resultado.primeiroCerto || i == 0;
                    resultado.entreTres = true;
                }
            }
        }
        if (detalhes) {
            std::printf(
                "%-45s %-32s %-40s %3.0f%% %6.1f ms %s grossura %.0f nitidez %.2f luz %.2f "
                "irregularidade %.1f\n",
                qPrintable(QFileInfo(caminho).fileName()), qPrintable(NomesDasCores(foto.faixas)),
                qPrintable(resultado.achou    ? NomesDasCores(resultado.lidas)
                           : resultado.recusa ? QStringLiteral("(recusada: %1)")
                                                    .arg(NomeDaRecusa(resultado.recusa->motivo))
                                              : QStringLiteral("(nada)")),
                resultado.confianca * 100, Milissegundos(lida - decodificada),
                resultado.primeiroCerto ? "certo" : (resultado.entreTres ? "entre 3" : "errado"),
                resultado.sinais.grossura, resultado.sinais.nitidez, resultado.sinais.luz,
                resultado.sinais.irregularidade);
        }
        if (corpos) {
            std::fprintf(
                corpos.get(), "%s",
                qPrintable(QDir(pasta).relativeFilePath(QFileInfo(caminho).absoluteFilePath())));
            if (!lidos.empty()) {
                const ResistorLido &corpo = lidos.front();
                // The outline's shorter side: the body's thickness.
                double grossura = 1e300;
                for (size_t i = 0; i < corpo.contorno.size(); ++i) {
                    const PontoFoto &a = corpo.contorno[i];
                    const PontoFoto &b = corpo.contorno[(i + 1) % corpo.contorno.size()];
                    grossura = std::min(grossura, std::hypot(a.x - b.x, a.y - b.y));
                }
                std::fprintf(corpos.get(), "\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t", corpo.inicio.x,
                             corpo.inicio.y, corpo.fim.x, corpo.fim.y, grossura);
                const auto escreve = [&corpos](std::optional<ValorExato> valor) {
                    if (!valor)
                        return;
                    const ValorExato normalizado = Normalizado(*valor);
                    std::fprintf(corpos.get(), "%lldE%d", (long long)normalizado.significando,
                                 normalizado.expoente);
                };
                escreve(ValorDe(resultado.lidas));
                std::fprintf(corpos.get(), "\t%.4f\t", resultado.confianca);
                escreve(ValorDaRede(corpo.sinais));
            }
            std::fprintf(corpos.get(), "\n");
        }
        if (!saida.isEmpty())
            Desenha(imagem, lidos,
                    QDir(saida).filePath(QFileInfo(caminho).completeBaseName() +
                                         QStringLiteral(".jpg")));
        resultados.push_back(resultado);
        return lidos;
    };

    // The first read pays OpenCV's one-time set-up (about 0.2 s): a blank image takes it, so
    // that the times below are those of each photo.
    QImage branca(640, 480, QImage::Format_RGB888);
    branca.fill(Qt::white);
    leitor->le(branca, QRect(), 3, nullptr);

    // With --deixa-fora, the photos of the other sources, to fit on: every photo of theirs,
    // whatever the part read.
    std::vector<FotoRotulada> todas;
    if (deixaFora) {
        todas = LeRotulos(pasta, Parte::Todas, QString(), erro);
        UsaRedesDe(redes, FontesDe(todas));
        std::stable_sort(
            fotos.begin(), fotos.end(),
            [](const FotoRotulada &a, const FotoRotulada &b) { return a.fonte < b.fonte; });
        std::printf("Cada fonte lida com o modelo ajustado só nas outras fontes:\n");
    }
    QString fonteDoModelo;
    for (const FotoRotulada &foto : fotos) {
        if (deixaFora && foto.fonte != fonteDoModelo) {
            fonteDoModelo = foto.fonte;
            std::vector<FotoRotulada> outras;
            std::copy_if(todas.begin(), todas.end(), std::back_inserter(outras),
                         [&foto](const FotoRotulada &outra) { return outra.fonte != foto.fonte; });
            // The cut and the confidence, too, are fitted on the other sources only, each of them
            // read by a model that saw neither it nor the source read here; the colours after,
            // since fitting them sets the band network of the same sources.
            const AjusteDaLeitura leitura = AjustaLeitura(*leitor, outras);
            ModeloAjustado ajustado = AjustaModelo(*leitor, outras);
            leitura.aplicaEm(ajustado.modelo);
            const CalibracaoConfianca &calibracao = ajustado.modelo.calibracao;
            leitor->usaModelo(ajustado.modelo);
            std::printf("  sem %-40s ajustado em %zu fotos (%d com as faixas contadas certo; "
                        "limiar de faixa %g; corte sem a ponta %g; a rede decide com %g, ou "
                        "com as faixas abaixo de %g)\n",
                        qPrintable(foto.fonte), outras.size(), ajustado.fotosUsadas,
                        ajustado.modelo.limiarFaixa, ajustado.modelo.pesoSemPonta,
                        calibracao.parteQueDecide, calibracao.parteQueCede);
            std::fflush(stdout);
        }
        if (!enquadramentos) {
            le(foto, foto.caminho);
            continue;
        }
        QString erro;
        const QImage imagem = leitor->abre(foto.caminho, erro);
        const std::vector<ResistorLido> lidos = leitor->le(imagem, QRect(), 1, nullptr).resistores;
        if (lidos.empty()) {
            ++semLeitura;
            continue;
        }
        for (const auto &[nome, enquadrada] : Enquadramentos(imagem, lidos.front())) {
            const QString caminho =
                temporaria.filePath(QFileInfo(foto.caminho).completeBaseName() + QLatin1Char('-') +
                                    nome + QStringLiteral(".png"));
            enquadrada.save(caminho);
            le(foto, caminho);
        }
    }

    // Accuracy.
    int achados = 0, primeiro = 0, tres = 0, faixasCertas = 0, faixasRotuladas = 0;
    constexpr int Nenhuma = CoresNaFoto; // the column of bands not read
    std::array<std::array<int, CoresNaFoto + 1>, CoresNaFoto> confusao{};
    // By photo and, as every figure, by resistor: each photo weighing 1 over its resistor's
    // photos in its source.
    struct Faixa {
        int de, ate; // in whole percent, as shown
        int quantas = 0, certas = 0;
        double soma = 0;
        double peso = 0, pesoCertas = 0, somaPesada = 0;
        void Soma(bool certa, double confianca, double pesoDaFoto)
        {
            ++quantas;
            certas += certa;
            soma += confianca;
            peso += pesoDaFoto;
            pesoCertas += pesoDaFoto * certa;
            somaPesada += pesoDaFoto * confianca;
        }
    };
    std::map<std::pair<QString, ValorExato>, int> fotosDoResistor;
    for (const Resultado &resultado : resultados)
        ++fotosDoResistor[{resultado.foto->fonte, resultado.foto->ohms}];
    std::array<Faixa, 10> calibracao;
    for (std::size_t i = 0; i < calibracao.size(); ++i)
        calibracao[i] = {10 * int(i), 10 * int(i) + 10};
    Faixa seguras{80, 100};
    std::map<QString, int> recusas;
    std::vector<double> tempos, leituras1080, decodificacoes1080;
    for (const Resultado &resultado : resultados) {
        achados += resultado.achou;
        primeiro += resultado.primeiroCerto;
        tres += resultado.entreTres;
        for (size_t i = 0; i < resultado.foto->faixas.size(); ++i) {
            const TIndiceCor rotulada = resultado.foto->faixas[i];
            const int lida = i < resultado.lidas.size() ? resultado.lidas[i] : Nenhuma;
            ++confusao[rotulada][size_t(lida)];
            faixasCertas += lida == rotulada;
            ++faixasRotuladas;
        }
        if (resultado.achou) {
            // The confidence as shown, rounded to a whole percent: 79.6 % shows as 80 %.
            const int mostrada = int(std::lround(resultado.confianca * 100));
            const double peso =
                1.0 / fotosDoResistor[{resultado.foto->fonte, resultado.foto->ohms}];
            calibracao[std::size_t(std::min(mostrada / 10, 9))].Soma(resultado.primeiroCerto,
                                                                     resultado.confianca, peso);
            if (mostrada >= seguras.de)
                seguras.Soma(resultado.primeiroCerto, resultado.confianca, peso);
        }
        if (resultado.recusa)
            ++recusas[NomeDaRecusa(resultado.recusa->motivo)];
        tempos.push_back(resultado.leitura);
        if (resultado.tamanho == QSize(1920, 1080)) {
            leituras1080.push_back(resultado.leitura);
            decodificacoes1080.push_back(resultado.decodificacao);
        }
    }
    const int total = int(resultados.size());

    const char *nomeParte = parte == Parte::Teste    ? "teste"
                            : parte == Parte::Ajuste ? "ajuste"
                                                     : "todas";
    std::printf("Parte: %s; %s%s\n", nomeParte,
                deixaFora ? "cada fonte lida com um modelo que nunca a viu"
                          : "lidas com o modelo do leitor, ajustado nelas: não é uma precisão",
                enquadramentos ? "; enquadramentos feitos das fotos" : "");
    // Without framings, semLeitura counts the photos that did not decode; with them, the
    // photos whose body was not found, from which no framing could be made.
    if (enquadramentos)
        std::printf("Fotos lidas: %d (com resistor achado e lido: %d; sem leitura: %d); fotos "
                    "sem corpo achado, de que não se fizeram enquadramentos: %d\n",
                    total, achados, total - achados, semLeitura);
    else
        std::printf("Fotos lidas: %d (com resistor achado e lido: %d; sem leitura: %d, das quais "
                    "%d sem imagem)\n",
                    total, achados, total - achados, semLeitura);
    std::printf("Faixas certas (sobre as faixas que os rótulos dão): %d de %d = %.1f %%\n",
                faixasCertas, faixasRotuladas, Porcento(faixasCertas, faixasRotuladas));
    std::printf("Valor certo em primeiro lugar: %d de %d = %.1f %%\n", primeiro, total,
                Porcento(primeiro, total));
    std::printf("Valor certo entre os três primeiros: %d de %d = %.1f %%\n", tres, total,
                Porcento(tres, total));
    // By source: one source's frames must not hide another's failures (a scene of
    // MatthiasDR96 is 10 to 30 near-identical frames). Beside the photos, by resistor: each
    // value of a source counts once, its photos (a scene's frames, one part's two photos)
    // averaged, and the source's figure is the mean over its resistors; the mean over the
    // sources weighs each source the same.
    struct Acertos {
        int fotos = 0;
        int primeiro = 0;
        int tres = 0;
    };
    std::map<QString, std::map<ValorExato, Acertos>> porResistor;
    for (const Resultado &resultado : resultados) {
        Acertos &resistor = porResistor[resultado.foto->fonte][resultado.foto->ohms];
        ++resistor.fotos;
        resistor.primeiro += resultado.primeiroCerto;
        resistor.tres += resultado.entreTres;
    }
    std::printf("Por fonte (por foto; por resistor, cada um uma vez):\n");
    double mediaFotos[2] = {}, mediaResistores[2] = {};
    for (const auto &[fonte, resistores] : porResistor) {
        Acertos fotos;
        double primeiro = 0, tres = 0;
        for (const auto &[ohms, acertos] : resistores) {
            fotos.fotos += acertos.fotos;
            fotos.primeiro += acertos.primeiro;
            fotos.tres += acertos.tres;
            primeiro += Porcento(acertos.primeiro, acertos.fotos) / double(resistores.size());
            tres += Porcento(acertos.tres, acertos.fotos) / double(resistores.size());
        }
        std::printf("  %-32s %3d fotos: primeiro %5.1f %%, entre três %5.1f %%; %3zu resistores: "
                    "primeiro %5.1f %%, entre três %5.1f %%\n",
                    qPrintable(fonte), fotos.fotos, Porcento(fotos.primeiro, fotos.fotos),
                    Porcento(fotos.tres, fotos.fotos), resistores.size(), primeiro, tres);
        mediaFotos[0] += Porcento(fotos.primeiro, fotos.fotos) / double(porResistor.size());
        mediaFotos[1] += Porcento(fotos.tres, fotos.fotos) / double(porResistor.size());
        mediaResistores[0] += primeiro / double(porResistor.size());
        mediaResistores[1] += tres / double(porResistor.size());
    }
    std::printf("  média das %zu fontes             por foto: primeiro %5.1f %%, entre três "
                "%5.1f %%; por resistor: primeiro %5.1f %%, entre três %5.1f %%\n",
                porResistor.size(), mediaFotos[0], mediaFotos[1], mediaResistores[0],
                mediaResistores[1]);
    std::printf("Calibração da confiança da primeira leitura, como mostrada (por foto; por "
                "resistor, cada um pesando uma vez no total das suas fotos):\n");
    std::printf("  faixa       fotos  certas  %%certas  confiança média | resistores  %%certas  "
                "confiança média\n");
    const auto imprime = [](const Faixa &faixa) {
        if (faixa.quantas == 0)
            return;
        std::printf("  %3d–%3d %%  %5d  %6d  %6.1f %%  %6.1f %%         | %10.1f  %6.1f %%  "
                    "%6.1f %%\n",
                    faixa.de, faixa.ate, faixa.quantas, faixa.certas,
                    Porcento(faixa.certas, faixa.quantas), 100 * faixa.soma / faixa.quantas,
                    faixa.peso, 100 * faixa.pesoCertas / faixa.peso,
                    100 * faixa.somaPesada / faixa.peso);
    };
    for (const Faixa &faixa : calibracao)
        imprime(faixa);
    std::printf("  mostradas com 80 %% ou mais:\n");
    imprime(seguras);
    std::printf("Recusadas, por motivo:");
    for (const auto &[motivo, quantas] : recusas)
        std::printf(" %s %d;", qPrintable(motivo), quantas);
    std::printf(recusas.empty() ? " nenhuma\n" : "\n");
    std::printf("Confusão das cores (linhas: rótulo; colunas: lida; — = faixa não lida):\n");
    std::printf("%10s", "");
    for (int cor = 0; cor < CoresNaFoto; ++cor)
        std::printf(" %4.4s", NomeDoIndice(cor).data());
    std::printf(" %4s\n", "—");
    for (int rotulada = 0; rotulada < CoresNaFoto; ++rotulada) {
        int linha = 0;
        for (int n : confusao[size_t(rotulada)])
            linha += n;
        if (linha == 0)
            continue;
        std::printf("%10s", NomeDoIndice(rotulada).data());
        for (int n : confusao[size_t(rotulada)])
            std::printf(" %4d", n);
        std::printf("\n");
    }
    std::printf(
        "Tempo de leitura por foto (um núcleo, sem decodificar): mediana %.1f ms, pior %.1f ms\n",
        Mediana(tempos), tempos.empty() ? 0.0 : *std::max_element(tempos.begin(), tempos.end()));
    if (!leituras1080.empty()) {
        const double leitura = Mediana(leituras1080), decodificacao = Mediana(decodificacoes1080);
        std::printf(
            "Fotos de 1920×1080 (%zu): leitura %.1f ms, decodificação %.1f ms, razão %.2f\n",
            leituras1080.size(), leitura, decodificacao, leitura / decodificacao);
    }
    return 0;
}
