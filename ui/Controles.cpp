#include "ui/Controles.h"

#include "report/CorQt.h"
#include "report/FonteSymbol.h"
#include "ui/BotaoSemEscala.h"
#include "ui/ControleSobeDesce.h"
#include "ui/Forma.h"
#include "ui/ListaEscolha.h"
#include "ui/RotuloValor.h"

#include <QFrame>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
    // has the same pictures drawn at double size. Both are given as plain pixel sizes, so
    // that Qt picks by the device pixels a button asks for: 32 for a 16-pixel glyph on a
    // screen of ratio 2, but 16 where a window keeps its device pixels.
    QIcon icone;
    const std::pair<QString, int> tamanhos[] = {
        {caminho, LadoGlifo},
        {QString(caminho).replace(QLatin1String(".xpm"), QLatin1String("@2x.xpm")), 2 * LadoGlifo},
    };
    for (const auto &[arquivo, lado] : tamanhos) {
        QPixmap par(arquivo);
        par.setDevicePixelRatio(1);
        icone.addPixmap(par.copy(0, 0, lado, lado), QIcon::Normal);
        icone.addPixmap(par.copy(lado, 0, lado, lado), QIcon::Disabled);
    }
    return icones.insert(caminho, icone).value();
}

QWidget *CriaControle(QWidget *pai, const DescricaoControle &d, double escala)
{
    switch (d.tipo) {
    case TipoControle::Desenho:
    case TipoControle::EmendasDesenho:
        break; // not one control: ConstroiControles draws them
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
        // Where the window keeps its device pixels, so do its buttons (see BotaoSemEscala).
        const QString texto = QString::fromUtf8(d.texto);
        auto *botao = escala == 1 ? new QPushButton(texto, pai)
                                  : new BotaoSemEscala(texto, FonteDesenhada(d.fonte, pai->font()),
                                                       d.geometria.size(), pai);
        botao->setAutoDefault(false);
        if (d.glifo) {
            botao->setIcon(IconeDeGlifo(d.glifo));
            // In a window that keeps its device pixels the glyph keeps them too: the 16 x 16
            // art, one image pixel per screen pixel.
            botao->setIconSize(Escala(QRect(0, 0, LadoGlifo, LadoGlifo), escala).size());
        }
        return botao;
    }
    case TipoControle::Lista:
        return new ListaEscolha(pai);
    case TipoControle::Campo:
        return new QLineEdit(pai);
    }
    return nullptr;
}

// The parent an entry names, made by an earlier entry; the window itself when it names none.
QWidget *PaiDe(QWidget *janela, const DescricaoControle &d)
{
    if (!d.pai.le)
        return janela;
    QWidget *pai = d.pai.le(janela);
    Q_ASSERT_X(pai, "ConstroiControles", "a parent panel made after its children");
    return pai ? pai : janela;
}

} // namespace

void ConstroiControles(QWidget *janela, std::span<const DescricaoControle> controles, double escala)
{
    for (const DescricaoControle &d : controles) {
        QWidget *pai = PaiDe(janela, d);
        const QPoint ancora = d.geometria.topLeft();
        const QString dica = d.dica ? QString::fromUtf8(d.dica) : QString();
        if (d.tipo == TipoControle::Desenho) {
            const auto listras =
                CriaDesenhoResistor(pai, ancora, d.listras, escala, d.faixas, dica);
            if (d.membro.recebe)
                for (std::size_t k = 0; k < std::size_t(d.faixas); ++k)
                    d.membro.recebe(janela, listras[k], k);
            continue;
        }
        if (d.tipo == TipoControle::EmendasDesenho) {
            SobrepoeEmendas(pai, ancora, escala, dica);
            continue;
        }

        QWidget *controle = CriaControle(pai, d, escala);
        controle->setObjectName(QString::fromLatin1(d.nome));
        if (d.membro.recebe)
            d.membro.recebe(janela, controle, 0);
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
            controle->setToolTip(dica);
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

void DefineOrdemTabulacao(const QList<QWidget *> &controles)
{
    QWidget *anterior = nullptr;
    for (QWidget *atual : controles) {
        if (anterior)
            QWidget::setTabOrder(anterior, atual);
        anterior = atual;
    }
}

} // namespace bandoro
