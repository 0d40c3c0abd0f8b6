/*
 * Builds a fixed-size dialog showing the resistor colour code as a grid of raised labels, one
 * panel per column with a title and one cell per colour. The constructor works out a scale from
 * the screen, prepares the form, builds the table, then the buttons, and last sets the tab order
 * and connections, which need those widgets to exist. The grid and the text form of the table are
 * both read from TitulosTabelaCores and LinhasTabelaCores, so a change to that data reaches both.
 */
#include "ui/UTabelaCores.h"

#include "config/Versao.h"
#include "report/CorQt.h"
#include "report/GraficoCores.h"
#include "report/TabelaCores.h"
#include "ui/Controles.h"
#include "ui/Copia.h"
#include "ui/Modulos.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace bandoro {

namespace {

constexpr QSize TamanhoJanela{602, 409};
// The width is six columns of 100 plus a bevel on each side, 602. The height leaves each column
// 274, or 272 inside its own bevels: the 32 of the title and twelve rows of 20. More columns or
// rows need a larger panel.
constexpr QRect PainelPrincipal{0, 0, 602, 276};
constexpr int LarguraColuna = 100;
constexpr int AlturaTitulo = 32;
constexpr int AlturaCelula = 20;
constexpr int Bisel = 1;
constexpr int BordaTexto = 2;

const Fonte Botoes{"MS Sans Serif", 11};

// Indexed by column alongside TitulosTabelaCores, so there must be at least as many names here as
// titles there.
const char *const NomesColunas[] = {
    "pnlColunaCor",   "pnlColunaRepresentacao", "pnlColunaAnel1",
    "pnlColunaAnel2", "pnlColunaAnel3",         "pnlColunaAnel4",
};

// The parent owns the label and deletes it. The geometry is relative to that parent, whose frame
// is drawn inside its own rectangle, which is why nested panels start at Bisel and not at 0.
QLabel *PainelElevado(QWidget *pai, const QString &nome, const QRect &geometria)
{
    auto *painel = new QLabel(pai);
    painel->setObjectName(nome);
    painel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    painel->setLineWidth(Bisel);
    painel->setGeometry(geometria);
    return painel;
}

} // namespace

// clang-format off
const DescricaoControle TfrTabelaCores::Controles[] = {
    {.tipo = TipoControle::Desenho, .geometria = {217, 288, 0, 0}},
    {.tipo = TipoControle::EmendasDesenho, .geometria = {217, 288, 0, 0}},
    {.tipo = TipoControle::Botao, .nome = "bnImprime", .membro = Em<&TfrTabelaCores::bnImprime_>,
     .geometria = {439, 380, 75, 25},
     .texto = "&Imprimir", .fonte = Botoes, .dica = "Imprime a Tabela de Cores",
     .glifo = ":/glifos/impressora.xpm"},
    {.tipo = TipoControle::Botao, .nome = "bnFechar", .membro = Em<&TfrTabelaCores::bnFechar_>,
     .geometria = {522, 380, 75, 25},
     .texto = "&Fechar", .fonte = Botoes, .dica = "Fecha esta janela",
     .glifo = ":/glifos/porta.xpm"},
};
// clang-format on

TfrTabelaCores::TfrTabelaCores(QWidget *pai) : QDialog(pai, Qt::MSWindowsFixedSizeDialogHint)
{
    const QScreen *tela = screen();
    // Undoes the screen's scaling: at a ratio of 2 the scale is 0.5, so a width of 602 becomes 301
    // logical units, which again cover 602 device pixels. Without a screen the sizes stay as
    // written.
    const double escala = tela ? 1 / tela->devicePixelRatio() : 1;

    PreparaFormulario(this, QStringLiteral(BANDORO_NOME_E_VERSAO " - Tabela de Cores"),
                      TamanhoJanela, escala);
    ConstroiTabela(escala);
    ConstroiControles(this, Controles, escala);
    // Must follow both construction calls, since the pointers are null until then.
    DefineOrdemTabulacao({bnImprime_, bnFechar_, pnlPrinciapl_});

    connect(bnImprime_, &QPushButton::clicked, this, &TfrTabelaCores::bnImprimeClick);
    connect(bnFechar_, &QPushButton::clicked, this, &QDialog::accept);
    OfereceCopia(this, {pnlPrinciapl_}, &TextoTabela);
}

QString TfrTabelaCores::TextoTabela()
{
    // Tab-separated, a row per colour under the titles, as spreadsheets take it; the colour
    // column gives its fill.
    QStringList linhas;
    QStringList titulos;
    for (const char *titulo : TitulosTabelaCores)
        titulos << QString::fromUtf8(titulo);
    linhas << titulos.join(QLatin1Char('\t'));
    for (const LinhaTabelaCores &linha : LinhasTabelaCores) {
        // The first two cells match the first two titles, and the rings follow in order, which
        // keeps the values under their headings. The fill is written as hexadecimal, such as
        // #FFFF00.
        QStringList celulas{QString::fromUtf8(linha.cor),
                            CorQt(linha.preenchimento).name().toUpper()};
        for (const char *anel : linha.aneis)
            celulas << QString::fromUtf8(anel);
        linhas << celulas.join(QLatin1Char('\t'));
    }
    return linhas.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void TfrTabelaCores::ConstroiTabela(double escala)
{
    pnlPrinciapl_ =
        PainelElevado(this, QStringLiteral("pnlPrinciapl"), Escala(PainelPrincipal, escala));
    // A QLabel takes no focus by default; this lets the keyboard reach the table, while a click
    // leaves the focus where it was.
    pnlPrinciapl_->setFocusPolicy(Qt::TabFocus);
    pnlPrinciapl_->setAccessibleName(QStringLiteral("Tabela de Cores"));
    const QFont fonteCelula = FonteEmPixels({"MS Sans Serif", 11}, font(), escala);
    const int alturaColuna = PainelPrincipal.height() - 2 * Bisel;
    const int larguraInterna = LarguraColuna - 2 * Bisel;

    for (int coluna = 0; coluna < int(TitulosTabelaCores.size()); ++coluna) {
        const QString textoTitulo = QString::fromUtf8(TitulosTabelaCores[coluna]);
        // Columns sit edge to edge inside the panel's bevel: column 2 starts at 1 + 2 * 100 = 201,
        // and the sixth ends at 601, just short of the right bevel.
        QLabel *painelColuna = PainelElevado(
            pnlPrinciapl_, QLatin1String(NomesColunas[coluna]),
            Escala({Bisel + coluna * LarguraColuna, Bisel, LarguraColuna, alturaColuna}, escala));
        painelColuna->setAccessibleName(QStringLiteral("Coluna %1").arg(textoTitulo));

        QLabel *titulo = PainelElevado(
            painelColuna, QStringLiteral("%1Titulo").arg(QLatin1String(NomesColunas[coluna])),
            Escala({Bisel, Bisel, larguraInterna, AlturaTitulo}, escala));
        titulo->setText(textoTitulo);
        titulo->setAlignment(Qt::AlignCenter);

        for (int linha = 0; linha < int(LinhasTabelaCores.size()); ++linha) {
            const LinhaTabelaCores &dados = LinhasTabelaCores[linha];
            // Rows start below the title: the row of index 3 is at 1 + 32 + 3 * 20 = 93. Object
            // names count rows from 1.
            QLabel *celula = PainelElevado(
                painelColuna,
                QStringLiteral("%1Linha%2").arg(QLatin1String(NomesColunas[coluna])).arg(linha + 1),
                Escala({Bisel, Bisel + AlturaTitulo + linha * AlturaCelula, larguraInterna,
                        AlturaCelula},
                       escala));
            celula->setFont(fonteCelula);
            celula->setAlignment(Qt::AlignCenter);
            // The indent is a whole number, so it is rounded to the nearest: 2 at scale 1, and 1
            // at scale 0.5.
            celula->setIndent(int(BordaTexto * escala + 0.5));
            // Screen readers name each cell by its row and column: «Amarelo, 3º Anel:
            // x 10.000»; the colour column is the row's own name.
            const QString nomeLinha = QString::fromUtf8(dados.cor);
            const auto nomeCelula = [&](const QString &conteudo) {
                return QStringLiteral("%1, %2: %3").arg(nomeLinha, textoTitulo, conteudo);
            };
            if (coluna == 0) {
                celula->setText(nomeLinha);
                celula->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            } else if (coluna == 1) {
                QPalette paleta = celula->palette();
                paleta.setColor(QPalette::Window, CorQt(dados.preenchimento));
                celula->setPalette(paleta);
                // Without this the label would not paint its own Window colour and the sample
                // would not show.
                celula->setAutoFillBackground(true);
                celula->setAccessibleName(nomeCelula(QStringLiteral("amostra da cor")));
            } else {
                // The first two columns are the name and the sample, so column 2 reads aneis[0]
                // and column 5 aneis[3].
                const int anel = coluna - 2;
                celula->setText(QString::fromUtf8(dados.aneis[anel]));
                // ColunaMultiplicador is compared with the ring index, not the table column. Only
                // texts beginning with x go to the right; other entries in that column stay
                // centred.
                if (anel == ColunaMultiplicador && celula->text().startsWith(QLatin1Char('x')))
                    celula->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // A lone dash is announced in words, as it would tell a listener little.
                celula->setAccessibleName(nomeCelula(celula->text() == QLatin1String("-")
                                                         ? QStringLiteral("não se aplica")
                                                         : celula->text()));
            }
        }
    }
}

void TfrTabelaCores::bnImprimeClick()
{
    // The time is read at each click, so the report gets the moment of the request and not that of
    // the window's opening.
    MostraVisualizacao(this, grafico::RelatorioGrafico(QDateTime::currentDateTime()));
}

} // namespace bandoro
