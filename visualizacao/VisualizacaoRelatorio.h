// What every print preview of a report does the same way, whichever view shows its pages:
// the toolbar and its keys, the page set-up, printing, and the file dialogs of Salvar and
// Abrir. A preview derives from it with its view of the pages (JanelaVisualizacao's PDF
// view, or Qt's print preview where Qt's PDF module is missing).
#pragma once

#include "report/Relatorio.h"
#include "visualizacao/BarraVisualizacao.h"

#include <QDialog>
#include <QPageSize>

#include <memory>

class QPainter;
class QPrinter;

namespace bandoro {

class VisualizacaoRelatorio : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY(VisualizacaoRelatorio)

public:
    ~VisualizacaoRelatorio() override;

    // Each shows its own message on failure and returns false.
    virtual bool SalvaRelatorio(const QString &caminho) = 0;
    virtual bool AbreRelatorio(const QString &caminho) = 0;

    // The scale the page is shown at (1 is its printed size), also when fitted to the view.
    virtual double ZoomEfetivo() const = 0;
    virtual int NumeroPaginas() const = 0;
    virtual int PaginaAtual() const = 0; // from 0

protected:
    VisualizacaoRelatorio(Relatorio conteudo, QWidget *pai);

    // Puts the view of the pages under the toolbar.
    void MostraVista(QWidget *vista);
    // The toolbar's zoom and page, as the view now has them.
    void AtualizaBarra();
    // Shows page `pagina` (from 0) if the report has it.
    void IrParaPagina(int pagina);
    // Saves `pdf` at `caminho`, or says why not.
    bool SalvaPdf(const QByteArray &pdf, const QString &caminho);

    const Relatorio &Conteudo() const { return conteudo_; }
    QPrinter &Impressora() const { return *impressora_; }

    virtual void AjustaPagina() = 0;
    virtual void AjustaLargura() = 0;
    virtual void Zoom(double fator) = 0;
    // `pagina` (from 0) is one of the report's.
    virtual void MostraPagina(int pagina) = 0;
    // Pages `primeira` to `ultima` (from 0) on a painter begun on the printer.
    virtual void DesenhaNaImpressora(QPainter &pintor, int primeira, int ultima) = 0;

private:
    void Executa(BarraVisualizacao::Comando comando);
    bool ExigeImpressora();
    void ConfiguraPagina();
    void Imprime();
    void RestauraPapelEscolhido();

    Relatorio conteudo_;
    std::unique_ptr<QPrinter> impressora_;
    QPageSize papelEscolhido_; // as the user last set it in the page set-up
    BarraVisualizacao *barra_ = nullptr;
};

} // namespace bandoro
