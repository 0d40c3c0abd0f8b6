// The preview's toolbar: zoom, pages, the printer and files, each button with its keys and a
// tooltip naming them. The view under it (a PDF view, or Qt's print preview on Windows)
// answers the commands and tells the toolbar the zoom and the page to show.
#pragma once

#include <QHash>
#include <QToolBar>

class QAction;
class QLabel;

namespace bandoro {

class BarraVisualizacao : public QToolBar {
    Q_OBJECT
    Q_DISABLE_COPY(BarraVisualizacao)

public:
    enum class Comando {
        PaginaInteira,
        Largura,
        TamanhoReal,
        Ampliar,
        Reduzir,
        Primeira,
        Anterior,
        Proxima,
        Ultima,
        Configurar,
        Imprimir,
        Salvar,
        Abrir,
        Fechar,
    };

    explicit BarraVisualizacao(QWidget *pai);

    // `fator` 1 is the page at its printed size.
    void MostraZoom(double fator);
    // `pagina` counts from 0; the page buttons go only where there is a page.
    void MostraPagina(int pagina, int total);

Q_SIGNALS:
    void Pedido(bandoro::BarraVisualizacao::Comando comando);

private:
    QLabel *lbZoom_ = nullptr;
    QLabel *lbPagina_ = nullptr;
    QHash<Comando, QAction *> acoes_;
};

} // namespace bandoro
