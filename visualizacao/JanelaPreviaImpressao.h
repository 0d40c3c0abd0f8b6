// The print preview where Qt's PDF module is not at hand (the Windows build): the report's
// pages as the one renderer paints them for a printer, shown by Qt's own print preview under
// the same toolbar and keys as the PDF view. Salvar writes the report as PDF; Abrir hands a
// saved report to the system's PDF viewer, since this view shows only what it paints.
#pragma once

#include "visualizacao/VisualizacaoRelatorio.h"

#include <memory>

class QPrintPreviewWidget;

namespace bandoro {

class JanelaPreviaImpressao : public VisualizacaoRelatorio {
    Q_OBJECT
    Q_DISABLE_COPY(JanelaPreviaImpressao)

public:
    explicit JanelaPreviaImpressao(Relatorio conteudo, QWidget *pai = nullptr);
    // The colour chart, laid out now: the footer shows this moment.
    explicit JanelaPreviaImpressao(QWidget *pai = nullptr);
    ~JanelaPreviaImpressao() override;

    bool SalvaRelatorio(const QString &caminho) override;
    bool AbreRelatorio(const QString &caminho) override;

    double ZoomEfetivo() const override;
    int NumeroPaginas() const override;
    int PaginaAtual() const override;

protected:
    void AjustaPagina() override;
    void AjustaLargura() override;
    void Zoom(double fator) override;
    void MostraPagina(int pagina) override;
    void DesenhaNaImpressora(QPainter &pintor, int primeira, int ultima) override;

private:
    // Lays the pages out for the view: a PDF printer, so that the pages show with no
    // printer installed.
    std::unique_ptr<QPrinter> paginas_;
    QPrintPreviewWidget *vista_ = nullptr;
};

} // namespace bandoro
