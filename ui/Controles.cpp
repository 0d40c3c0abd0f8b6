#include "Controles.h"

#include "ControleSobeDesce.h"
#include "CorQt.h"
#include "FilaX11.h"
#include "FonteSymbol.h"
#include "Forma.h"
#include "ListaEscolha.h"
#include "RotuloValor.h"

#include <QFontDatabase>
#include <QFrame>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QStyle>

#include <cmath>

namespace bandoro {

namespace {

constexpr int LadoGlifo = 16;

QIcon IconeDeGlifo(const char *recurso)
{
    // Made once per glyph: Qt caches each icon's drawn pixmaps under that icon's own key,
    // so a fresh icon at every window opening would leave a new set behind each time.
    static QHash<QString, QIcon> icones;
    const QString caminho = QString::fromLatin1(recurso);
    if (const auto feito = icones.constFind(caminho); feito != icones.constEnd())
        return *feito;
    // Each glyph file holds the normal image and, beside it, the disabled one. The @2x file
    // has the same pictures drawn at double size, which Qt picks on screens of a device
    // pixel ratio of 2 or more.
    QIcon icone;
    const std::pair<QString, int> tamanhos[] = {
        {caminho, LadoGlifo},
        {QString(caminho).replace(QLatin1String(".xpm"), QLatin1String("@2x.xpm")), 2 * LadoGlifo},
    };
    for (const auto &[arquivo, lado] : tamanhos) {
        const QPixmap par(arquivo);
        icone.addPixmap(par.copy(0, 0, lado, lado), QIcon::Normal);
        icone.addPixmap(par.copy(lado, 0, lado, lado), QIcon::Disabled);
    }
    return icones.insert(caminho, icone).value();
}

QWidget *CriaControle(QWidget *pai, const DescricaoControle &d, double escala)
{
    const QPoint ancora = d.geometria.topLeft();
    switch (d.tipo) {
    case TipoControle::Desenho:
        CriaDesenhoResistor(pai, ancora, d.listras, escala);
        return nullptr;
    case TipoControle::EmendasDesenho:
        SobrepoeEmendas(pai, ancora, escala);
        return nullptr;
    case TipoControle::Rotulo:
    case TipoControle::RotuloLink: {
        auto *rotulo = new QLabel(QString::fromUtf8(d.texto), pai);
        rotulo->setTextFormat(Qt::PlainText);
        if (d.tipo == TipoControle::RotuloLink)
            rotulo->setForegroundRole(QPalette::Link);
        return rotulo;
    }
    case TipoControle::RotuloValor:
        return new RotuloValor(pai);
    case TipoControle::Painel: {
        auto *painel = new QFrame(pai);
        painel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return painel;
    }
    case TipoControle::Amostra: {
        auto *amostra = new Forma(pai);
        amostra->DefinePreenchimento(CorQt(d.preenchimento));
        return amostra;
    }
    case TipoControle::SobeDesce: {
        auto *sobeDesce = new ControleSobeDesce(pai);
        sobeDesce->DefineMaximo(d.maximo);
        return sobeDesce;
    }
    case TipoControle::Botao: {
        auto *botao = new QPushButton(QString::fromUtf8(d.texto), pai);
        botao->setAutoDefault(false);
        if (d.glifo)
            botao->setIcon(IconeDeGlifo(d.glifo));
        return botao;
    }
    case TipoControle::Lista:
        return new ListaEscolha(pai);
    }
    Q_UNREACHABLE();
}

} // namespace

QRect Escala(const QRect &r, double escala)
{
    if (escala == 1)
        return r;
    return QRect(int(std::lround(r.x() * escala)), int(std::lround(r.y() * escala)),
                 int(std::lround(r.width() * escala)), int(std::lround(r.height() * escala)));
}

QFont FonteEmPixels(const Fonte &fonte, const QFont &base, double escala)
{
    QFont qfonte = base;
    if (fonte.familia) {
        // A bitmap face only comes in its few pixel sizes and turns ragged on a scaled
        // screen; there the metric-compatible scalable face draws it.
        const QString familia = QString::fromLatin1(fonte.familia);
        const QScreen *tela = QGuiApplication::primaryScreen();
        const bool telaEscalada = tela && tela->devicePixelRatio() != 1;
        qfonte.setFamilies({telaEscalada && !QFontDatabase::isSmoothlyScalable(familia)
                                ? QStringLiteral("Arial")
                                : familia});
    }
    if (fonte.pixels > 0)
        qfonte.setPixelSize(std::max(1, int(std::lround(fonte.pixels * escala))));
    qfonte.setBold(fonte.negrito);
    return qfonte;
}

void MostraTexto(QLabel *rotulo, const QString &texto)
{
    rotulo->setText(texto);
    rotulo->adjustSize();
}

void ConstroiControles(QWidget *janela, std::span<const DescricaoControle> controles, double escala)
{
    for (const DescricaoControle &d : controles) {
        QWidget *pai = d.pai ? janela->findChild<QWidget *>(QString::fromLatin1(d.pai)) : janela;
        Q_ASSERT(pai);
        QWidget *controle = CriaControle(pai, d, escala);
        if (!controle)
            continue;

        controle->setObjectName(QString::fromLatin1(d.nome));
        QFont fonte = d.fonte.familia || d.fonte.pixels
                          ? FonteEmPixels(d.fonte, pai->font(), escala)
                          : pai->font();
        if (d.tipo == TipoControle::RotuloLink)
            fonte.setUnderline(true);
        if (d.tipo == TipoControle::RotuloValor)
            fonte = FonteParaSimbolos(fonte);
        controle->setFont(fonte);
        controle->setGeometry(Escala(d.geometria, escala));
        if (d.dica)
            controle->setToolTip(QString::fromUtf8(d.dica));
        if (d.nomeAcessivel)
            controle->setAccessibleName(QString::fromUtf8(d.nomeAcessivel));
        if (d.fundoOpaco)
            controle->setAutoFillBackground(true);
        if (d.cursorMao)
            controle->setCursor(Qt::PointingHandCursor);

        if (auto *valor = qobject_cast<RotuloValor *>(controle))
            valor->DefineValor(QString::fromUtf8(d.texto));
        else if (d.tipo == TipoControle::Rotulo || d.tipo == TipoControle::RotuloLink)
            controle->adjustSize();
        controle->show();
    }
}

void DefineOrdemTabulacao(QWidget *janela, std::initializer_list<const char *> nomes)
{
    QWidget *anterior = nullptr;
    for (const char *nome : nomes) {
        auto *atual = janela->findChild<QWidget *>(QString::fromLatin1(nome));
        Q_ASSERT(atual);
        if (anterior)
            QWidget::setTabOrder(anterior, atual);
        anterior = atual;
    }
}

void PreparaFormulario(QWidget *janela, const QString &titulo, QSize tamanho, double escala)
{
    janela->setWindowTitle(titulo);
    AcertaFilaX11AoFechar(janela);
    janela->setFont(FonteEmPixels({"MS Sans Serif", 11, true}, janela->font(), escala));
    tamanho = Escala(QRect(QPoint(), tamanho), escala).size();
    janela->setFixedSize(tamanho);
    const QScreen *tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    if (tela) {
        QRect quadro(QPoint(), tamanho);
        quadro.moveCenter(tela->availableGeometry().center());
        janela->move(quadro.topLeft());
    }
}

} // namespace bandoro
