// The print preview of a report (the colour chart, the drawer labels). It keeps the prepared
// report as PDF: it shows it with zoom and page navigation, prints it, saves it, and can
// load a saved one in its place.
#pragma once

#include "Relatorio.h"

#include <QByteArray>
#include <QDialog>
#include <QPageSize>

#include <memory>

class QAction;
class QLabel;
class QPdfDocument;
class QPdfView;
class QPrinter;

namespace bandoro {

class JanelaVisualizacao : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY(JanelaVisualizacao)

public:
    explicit JanelaVisualizacao(Relatorio conteudo, QWidget *pai = nullptr);
    // The colour chart, laid out now: the footer shows this moment.
    explicit JanelaVisualizacao(QWidget *pai = nullptr);
    ~JanelaVisualizacao() override;

    // Each shows its own message on failure and returns false.
    bool SalvaRelatorio(const QString &caminho);
    bool AbreRelatorio(const QString &caminho);

    const QByteArray &RelatorioPreparado() const { return relatorio_; }
    // The scale the page is shown at (1 is its printed size), also when fitted to the view.
    double ZoomEfetivo() const;
    int NumeroPaginas() const;
    int PaginaAtual() const;

protected:
    void resizeEvent(QResizeEvent *evento) override;

private:
    void CriaBarraFerramentas();
    void AtualizaZoom();
    bool MostraRelatorio(const QByteArray &pdf);
    void IrParaPagina(int pagina);
    void AtualizaNavegacao();
    bool ExigeImpressora();
    void ConfiguraImpressao();
    void Imprime();
    void RestauraPapelEscolhido();
    void ImprimeRelatorio();
    void PedeArquivoParaSalvar();
    void PedeArquivoParaAbrir();

    Relatorio conteudo_;
    QByteArray relatorio_;
    bool relatorioProprio_ = true; // false once a saved report was loaded in its place
    std::unique_ptr<QPrinter> impressora_;
    QPageSize papelEscolhido_{QPageSize::A4}; // as the user last set it in the page set-up
    QPdfDocument *documento_ = nullptr;
    QPdfView *vista_ = nullptr;
    QLabel *lbPagina_ = nullptr;
    QLabel *lbZoom_ = nullptr;
    QAction *primeira_ = nullptr;
    QAction *anterior_ = nullptr;
    QAction *proxima_ = nullptr;
    QAction *ultima_ = nullptr;
};

} // namespace bandoro
