/*
 * Builds the preview's toolbar from one table: a row gives a command, its texts, icon and keys,
 * and what stands after its button, and the constructor turns the rows into actions in their
 * order. A triggered action only emits Pedido with its command; whoever is connected carries it
 * out. In the other direction, MostraZoom and MostraPagina write into the two labels and switch
 * the page buttons on or off. They count on the constructor having found a row for each label and
 * for the four page commands.
 */
#include "visualizacao/BarraVisualizacao.h"

#include <QAction>
#include <QLabel>

namespace bandoro {

namespace {

using Comando = BarraVisualizacao::Comando;

// What follows a button on the bar.
enum class Seguinte { Nada, Separador, RotuloZoom, RotuloPagina };

// One row of the table. texto and dica are read as UTF-8, so accents are fine there; nome and
// icone go through QLatin1String and must stay plain ASCII. A row without seguinte has nothing
// after its button.
struct DescricaoAcao {
    Comando comando;
    const char *texto; // the caption, which may be a sign such as "|<"
    const char *dica;  // what it does: the tooltip and what screen readers say
    const char *nome;
    const char *icone; // from the desktop's theme
    QList<QKeySequence> teclas;
    Seguinte seguinte = Seguinte::Nada;
};

// Built when asked for: the standard keys are the platform's, known once the application is.
QList<DescricaoAcao> Acoes()
{
    // Gives the list of keys the platform binds to a command, which may be empty; the first is the
    // one the tooltip names.
    const auto padrao = [](QKeySequence::StandardKey tecla) {
        return QKeySequence::keyBindings(tecla);
    };
    // Moving a row moves its button, and the label or separator it carries moves along: the zoom
    // label stands after Reduzir, the page label between Anterior and Proxima.
    return {
        {Comando::PaginaInteira,
         "Página &inteira",
         "Página inteira",
         "acaoPaginaInteira",
         "zoom-fit-best",
         {}},
        {Comando::Largura, "&Largura", "Largura da página", "acaoLargura", "zoom-fit-width", {}},
        {Comando::TamanhoReal,
         "100%",
         "Tamanho real",
         "acaoTamanhoReal",
         "zoom-original",
         {QKeySequence(Qt::CTRL | Qt::Key_0)}},
        {Comando::Ampliar, "+", "Ampliar", "acaoAmpliar", "zoom-in", padrao(QKeySequence::ZoomIn)},
        {Comando::Reduzir, "-", "Reduzir", "acaoReduzir", "zoom-out", padrao(QKeySequence::ZoomOut),
         Seguinte::RotuloZoom},
        {Comando::Primeira,
         "|<",
         "Primeira página",
         "acaoPrimeira",
         "go-first",
         {QKeySequence(Qt::Key_Home)}},
        {Comando::Anterior,
         "<",
         "Página anterior",
         "acaoAnterior",
         "go-previous",
         {QKeySequence(Qt::Key_PageUp)},
         Seguinte::RotuloPagina},
        {Comando::Proxima,
         ">",
         "Próxima página",
         "acaoProxima",
         "go-next",
         {QKeySequence(Qt::Key_PageDown)}},
        {Comando::Ultima,
         ">|",
         "Última página",
         "acaoUltima",
         "go-last",
         {QKeySequence(Qt::Key_End)},
         Seguinte::Separador},
        {Comando::Configurar,
         "&Configurar...",
         "Configurar a impressora",
         "acaoConfigurar",
         "document-page-setup",
         {}},
        {Comando::Imprimir, "&Imprimir...", "Imprimir", "acaoImprimir", "document-print",
         padrao(QKeySequence::Print)},
        {Comando::Salvar, "&Salvar...", "Salvar em PDF", "acaoSalvar", "document-save-as",
         padrao(QKeySequence::Save)},
        {Comando::Abrir, "&Abrir...", "Abrir um relatório salvo", "acaoAbrir", "document-open",
         padrao(QKeySequence::Open), Seguinte::Separador},
        {Comando::Fechar,
         "&Fechar",
         "Fechar",
         "acaoFechar",
         "window-close",
         {QKeySequence(Qt::Key_Escape)}},
    };
}

} // namespace

BarraVisualizacao::BarraVisualizacao(QWidget *pai) : QToolBar(pai)
{
    setObjectName(QStringLiteral("barraVisualizacao"));
    setAccessibleName(QStringLiteral("Ferramentas da visualização"));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    for (const DescricaoAcao &descricao : Acoes()) {
        const QString dica = QString::fromUtf8(descricao.dica);
        QAction *acao = addAction(QIcon::fromTheme(QLatin1String(descricao.icone)),
                                  QString::fromUtf8(descricao.texto));
        acao->setObjectName(QLatin1String(descricao.nome));
        acao->setShortcuts(descricao.teclas);
        // The keys work wherever the focus is in the window, not just on the bar.
        acao->setShortcutContext(Qt::WindowShortcut);
        // "Tamanho real" with Ctrl+0 becomes "Tamanho real (Ctrl+0)"; a command without keys shows
        // its description alone, since constFirst needs a list that is not empty.
        acao->setToolTip(
            descricao.teclas.isEmpty()
                ? dica
                : QStringLiteral("%1 (%2)").arg(
                      dica, descricao.teclas.constFirst().toString(QKeySequence::NativeText)));
        // addAction has already made the button, so it is found here. A caption such as "|<" says
        // little when read aloud, hence the description as its name.
        widgetForAction(acao)->setAccessibleName(dica);
        // The command is copied into the lambda: descricao refers to a list that is gone after the
        // loop.
        connect(acao, &QAction::triggered, this,
                [this, comando = descricao.comando] { Q_EMIT Pedido(comando); });

        // Kept so that MostraPagina can find the page actions by command.
        acoes_.insert(descricao.comando, acao);
        switch (descricao.seguinte) {
        case Seguinte::Nada:
            break;
        case Seguinte::Separador:
            addSeparator();
            break;
        case Seguinte::RotuloZoom:
            lbZoom_ = new QLabel(this);
            lbZoom_->setObjectName(QStringLiteral("lbZoom"));
            lbZoom_->setAccessibleDescription(QStringLiteral("Zoom"));
            addWidget(lbZoom_);
            addSeparator();
            break;
        case Seguinte::RotuloPagina:
            lbPagina_ = new QLabel(this);
            lbPagina_->setObjectName(QStringLiteral("lbPagina"));
            addWidget(lbPagina_);
            break;
        }
    }
}

void BarraVisualizacao::MostraZoom(double fator)
{
    lbZoom_->setText(QStringLiteral(" %1% ").arg(qRound(fator * 100)));
}

void BarraVisualizacao::MostraPagina(int pagina, int total)
{
    // Pages count from 0 in the code and from 1 on the label: page 0 of 3 reads "Página 1 de 3",
    // with the two back buttons off and the two forward ones on.
    lbPagina_->setText(QStringLiteral(" Página %1 de %2 ").arg(pagina + 1).arg(total));
    for (Comando comando : {Comando::Primeira, Comando::Anterior})
        acoes_.value(comando)->setEnabled(pagina > 0);
    // Page 2 of 3 is the last, as 2 + 1 < 3 is false. With no pages, 0 of 0, all four buttons are
    // off.
    for (Comando comando : {Comando::Proxima, Comando::Ultima})
        acoes_.value(comando)->setEnabled(pagina + 1 < total);
}

} // namespace bandoro
