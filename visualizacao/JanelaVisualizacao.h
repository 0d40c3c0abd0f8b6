// The print preview of a report (the colour chart, the drawer labels). It keeps the prepared
// report as PDF: it shows it with zoom and page navigation, prints it, saves it, and can
// load a saved one in its place.
#pragma once

#include "visualizacao/VisualizacaoRelatorio.h"

#include <QByteArray>

class QPdfDocument;
class QPdfView;

namespace bandoro {

class JanelaVisualizacao : public VisualizacaoRelatorio {
    Q_OBJECT
    Q_DISABLE_COPY(JanelaVisualizacao)

public:
    explicit JanelaVisualizacao(Relatorio conteudo, QWidget *pai = nullptr);
    // The colour chart, laid out now: the footer shows this moment.
    explicit JanelaVisualizacao(QWidget *pai = nullptr);
    ~JanelaVisualizacao() override;

    bool SalvaRelatorio(const QString &caminho) override;
    bool AbreRelatorio(const QString &caminho) override;

    const QByteArray &RelatorioPreparado() const { return relatorio_; }
    double ZoomEfetivo() const override;
    int NumeroPaginas() const override;
    int PaginaAtual() const override;

protected:
    void resizeEvent(QResizeEvent *evento) override;
    void AjustaPagina() override;
    void AjustaLargura() override;
    void Zoom(double fator) override;
    void MostraPagina(int pagina) override;
    void DesenhaNaImpressora(QPainter &pintor, int primeira, int ultima) override;

private:
    bool MostraRelatorio(const QByteArray &pdf);

    QByteArray relatorio_;
    bool relatorioProprio_ = true; // false once a saved report was loaded in its place
    QPdfDocument *documento_ = nullptr;
    QPdfView *vista_ = nullptr;
};

} // namespace bandoro
