// A report as the preview shows, prints and saves it: its paper, its pages, and the one
// function that paints any page on any paged device (the preview's PDF, a printer, a file).
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;

namespace bandoro {

inline constexpr int ResolucaoDpi = 600;

struct Relatorio {
    QString titulo;  // the preview's caption and the document's name
    QString arquivo; // the file name Salvar suggests
    QPageLayout pagina;
    int paginas = 1;
    // Paints page `pagina` (from 0) on the device's current page, placed by the device's own
    // page layout, which may differ from the report's when the user picked another paper.
    std::function<void(QPainter &, const QPagedPaintDevice &, int pagina)> desenhaPagina;
};

void ConfiguraImpressora(QPrinter &impressora, const Relatorio &relatorio);
void ConfiguraPdf(QPdfWriter &pdf, const Relatorio &relatorio);

// Pages `primeira` to `ultima`, each on a sheet of its own, on a painter already begun.
void DesenhaPaginas(QPainter &pintor, QPagedPaintDevice &dispositivo, const Relatorio &relatorio,
                    int primeira, int ultima);

// The whole report as a vector PDF.
QByteArray GeraPdf(const Relatorio &relatorio);

// The file appears only once it is complete: a failed write leaves nothing behind, and says
// why in `erro`.
bool GravaArquivo(const QByteArray &conteudo, const QString &caminho, QString &erro);

} // namespace bandoro
