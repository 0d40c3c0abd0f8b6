/*
 * Turns a tab-separated label table into photo records for fitting and measuring. Each usable row
 * gives a path, a source, an exact value and the bands its label implies. Once all rows are in,
 * the values of each source are ranked to mark the test photos, and only then are the photos
 * outside the requested part or list dropped. That order keeps a photo's side independent of what
 * the caller asks for.
 */
#include "bench/FotosRotuladas.h"

#include "core/CodigoFaixas.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <map>
#include <set>

namespace bandoro::bench {
namespace {

// The bands a label states: its own colour names, or those of its value. A count and a
// tolerance in the file name ("4B-4K7-T5") state every band; otherwise the value is taken
// as a four-band code without its tolerance band.
std::vector<TIndiceCor> FaixasDoRotulo(const QString &nomes, const QString &arquivo,
                                       ValorExato ohms, const QString &tolerancia)
{
    std::vector<TIndiceCor> faixas;
    // A name that CorDoNome does not know is skipped and the others are kept; with none known, the
    // bands come from the value below.
    for (const QString &nome : nomes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (const std::optional<TIndiceCor> cor = CorDoNome(nome.toStdString()))
            faixas.push_back(*cor);
    }
    if (!faixas.empty())
        return faixas;
    const QRegularExpressionMatch contagem =
        QRegularExpression(QStringLiteral("-(\\d)B-")).match(arquivo);
    try {
        if (contagem.hasMatch() && !tolerancia.isEmpty()) {
            const Leitura leitura = CoresDoValor(ohms, contagem.captured(1).toInt(),
                                                 LeResistencia(tolerancia.toStdString()));
            return leitura.cores;
        }
        // 4700 ohms is 47 x 10^2, so yellow, violet, red stay once the last band, the tolerance,
        // is popped. The fit accepts a reading with one band more than the label for this reason.
        Leitura leitura = CoresDoValor(ohms, 4);
        leitura.cores.pop_back();
        return leitura.cores;
    } catch (const ErroCodigo &) {
        // A value with no such code leaves the photo without bands but still in the list, as its
        // value can be compared with a reading.
        return {};
    }
}

} // namespace

// On an unknown text `parte` keeps the value it had.
bool LeParte(const QString &texto, Parte &parte)
{
    if (texto == QLatin1String("teste"))
        parte = Parte::Teste;
    else if (texto == QLatin1String("ajuste"))
        parte = Parte::Ajuste;
    else if (texto == QLatin1String("todas"))
        parte = Parte::Todas;
    else
        return false;
    return true;
}

std::vector<FotoRotulada> LeRotulos(const QString &pasta, Parte parte, const QString &lista,
                                    QString &erro)
{
    // Bare file names, so the folders written in the list do not matter.
    QSet<QString> listados;
    if (!lista.isEmpty()) {
        QFile arquivo(lista);
        if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text)) {
            erro = QStringLiteral("não consigo ler %1").arg(lista);
            return {};
        }
        QTextStream linhas(&arquivo);
        while (!linhas.atEnd()) {
            const QString linha = linhas.readLine().trimmed();
            if (!linha.isEmpty())
                listados.insert(QFileInfo(linha).fileName());
        }
    }

    QFile rotulos(QDir(pasta).filePath(QStringLiteral("rotulos.tsv")));
    if (!rotulos.open(QIODevice::ReadOnly | QIODevice::Text)) {
        erro = QStringLiteral("não consigo ler %1").arg(rotulos.fileName());
        return {};
    }
    QTextStream linhas(&rotulos);
    const QStringList cabecalho = linhas.readLine().split(QLatin1Char('\t'));
    const auto coluna = [&](const char *nome) { return cabecalho.indexOf(QLatin1String(nome)); };
    const int cArquivo = coluna("arquivo"), cOhms = coluna("ohms"), cFaixas = coluna("faixas"),
              cTolerancia = coluna("tolerancia"), cFonte = coluna("fonte");
    // Checked before any row is read, because these positions index the fields directly.
    if (cArquivo < 0 || cOhms < 0 || cFaixas < 0 || cTolerancia < 0 || cFonte < 0) {
        erro = QStringLiteral("%1 não tem as colunas arquivo, ohms, faixas, tolerancia e fonte")
                   .arg(rotulos.fileName());
        return {};
    }

    std::vector<FotoRotulada> fotos;
    std::map<QString, std::set<ValorExato>> valoresDaFonte;
    while (!linhas.atEnd()) {
        const QStringList campos = linhas.readLine().split(QLatin1Char('\t'));
        // A blank line splits into one field and is dropped here.
        if (campos.size() < cabecalho.size())
            continue;
        FotoRotulada foto;
        foto.caminho = QDir(pasta).filePath(campos[cArquivo]);
        foto.fonte = campos[cFonte];
        try {
            foto.ohms = LeResistencia(campos[cOhms].toStdString());
        } catch (const ErroCodigo &) {
            // Dropped before its value is recorded, so an unreadable row does not shift the ranks.
            continue;
        }
        foto.faixas =
            FaixasDoRotulo(campos[cFaixas], campos[cArquivo], foto.ohms, campos[cTolerancia]);
        valoresDaFonte[foto.fonte].insert(foto.ohms);
        fotos.push_back(foto);
    }

    // A second pass, since a rank needs every value of the source. Ranks count from 0: of 100,
    // 220, 470 and 1k, only 470 has rank 2 and is held out. A source with fewer than three values
    // holds out none, and a new value can move larger ones across the split.
    for (FotoRotulada &foto : fotos) {
        const std::set<ValorExato> &valores = valoresDaFonte[foto.fonte];
        const auto ordem = std::distance(valores.begin(), valores.find(foto.ohms));
        foto.teste = ordem % 3 == 2;
    }
    std::erase_if(fotos, [&](const FotoRotulada &foto) {
        const bool naParte = parte == Parte::Todas || (parte == Parte::Teste) == foto.teste;
        return !naParte ||
               (!listados.isEmpty() && !listados.contains(QFileInfo(foto.caminho).fileName()));
    });
    // Empty with `erro` untouched when the labels were read but no photo was kept.
    return fotos;
}

// Sorted and without repeats, so the same sources give AjustaModelo the same cache key and file
// name whatever the photos' order.
std::set<QString> FontesDe(const std::vector<FotoRotulada> &fotos)
{
    std::set<QString> fontes;
    for (const FotoRotulada &foto : fotos)
        fontes.insert(foto.fonte);
    return fontes;
}

} // namespace bandoro::bench
