/*
 * Sets up printers and PDF writers for a report, runs its page callback over a range, and saves
 * bytes to disk. GeraPdf shows the order: configure the device, begin the painter, then paint,
 * because resolution and layout must be settled before painting starts.
 */
#include "report/Relatorio.h"

#include "config/Versao.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace bandoro {

void ConfiguraImpressora(QPrinter &impressora, const Relatorio &relatorio)
{
    impressora.setResolution(ResolucaoDpi);
    impressora.setPageLayout(relatorio.pagina);
    impressora.setDocName(relatorio.titulo);
    impressora.setCreator(QStringLiteral(BANDORO_NOME_E_VERSAO));
    impressora.setCopyCount(1);
    impressora.setDuplex(QPrinter::DuplexNone);
    impressora.setPrintRange(QPrinter::AllPages);
    impressora.setPaperSource(QPrinter::Auto);
}

void ConfiguraPdf(QPdfWriter &pdf, const Relatorio &relatorio)
{
    pdf.setResolution(ResolucaoDpi);
    pdf.setPageLayout(relatorio.pagina);
    pdf.setTitle(relatorio.titulo);
    pdf.setCreator(QStringLiteral(BANDORO_NOME_E_VERSAO));
}

void DesenhaPaginas(QPainter &pintor, QPagedPaintDevice &dispositivo, const Relatorio &relatorio,
                    int primeira, int ultima)
{
    for (int pagina = primeira; pagina <= ultima; ++pagina) {
        // Beginning the painter already opens the first page, so a break is needed only between
        // pages.
        if (pagina > primeira)
            dispositivo.newPage();
        relatorio.desenhaPagina(pintor, dispositivo, pagina);
    }
}

QByteArray GeraPdf(const Relatorio &relatorio)
{
    QByteArray pdf;
    QBuffer saida(&pdf);
    saida.open(QIODevice::WriteOnly);
    {
        // Leaving this scope ends the painter, then the writer, so the PDF is complete in the
        // buffer before it is returned.
        QPdfWriter escritor(&saida);
        ConfiguraPdf(escritor, relatorio);
        QPainter pintor(&escritor);
        DesenhaPaginas(pintor, escritor, relatorio, 0, relatorio.paginas - 1);
    }
    return pdf;
}

bool GravaArquivo(const QByteArray &conteudo, const QString &caminho, QString &erro)
{
    QSaveFile arquivo(caminho);
    // A short write counts as a failure; without commit, QSaveFile discards its temporary file.
    if (arquivo.open(QIODevice::WriteOnly) && arquivo.write(conteudo) == conteudo.size() &&
        arquivo.commit())
        return true;
    erro = arquivo.errorString();
    return false;
}

} // namespace bandoro
