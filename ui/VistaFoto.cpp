#include "ui/VistaFoto.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <functional>

#include <algorithm>
#include <cmath>

namespace bandoro {

namespace {

// A drag shorter than this is a click.
constexpr int ArrastoMinimo = 8;
// How far from the body the name boxes stand, in pixels of the widget.
constexpr double AfastamentoCaixas = 22;

QPolygonF Contorno(const ResistorLido &resistor, const std::function<QPointF(PontoFoto)> &mapa)
{
    QPolygonF contorno;
    for (const PontoFoto &canto : resistor.contorno)
        contorno << mapa(canto);
    return contorno;
}

} // namespace

VistaFoto::VistaFoto(QWidget *pai) : QWidget(pai)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
}

void VistaFoto::DefineImagem(const QImage &imagem)
{
    imagem_ = imagem;
    resistores_.clear();
    atual_ = -1;
    nomes_.clear();
    escalada_ = {};
    PosicionaCaixas();
    update();
}

void VistaFoto::MostraQuadro(const QImage &quadro)
{
    imagem_ = quadro;
    escalada_ = {};
    PosicionaCaixas();
    update();
}

void VistaFoto::DefineResistores(const std::vector<ResistorLido> &resistores, int atual,
                                 const QStringList &nomesDasFaixas)
{
    resistores_ = resistores;
    atual_ = atual;
    nomes_ = nomesDasFaixas;
    selecionada_ = std::clamp(selecionada_, 0, std::max(0, int(nomes_.size()) - 1));
    PosicionaCaixas();
    update();
}

QSize VistaFoto::sizeHint() const
{
    return {640, 400};
}

QSize VistaFoto::minimumSizeHint() const
{
    return {240, 160};
}

QRectF VistaFoto::AreaDaFoto() const
{
    if (imagem_.isNull())
        return {};
    QSizeF tamanho = imagem_.size();
    tamanho.scale(size(), Qt::KeepAspectRatio);
    return {QPointF((width() - tamanho.width()) / 2, (height() - tamanho.height()) / 2), tamanho};
}

QPointF VistaFoto::NaVista(PontoFoto ponto) const
{
    const QRectF area = AreaDaFoto();
    const double escala = imagem_.isNull() ? 1 : area.width() / imagem_.width();
    return area.topLeft() + QPointF(ponto.x, ponto.y) * escala;
}

QRect VistaFoto::CaixaDaFaixa(int faixa) const
{
    if (faixa < 0 || faixa >= int(caixas_.size()))
        return {};
    return caixas_[std::size_t(faixa)].first.toAlignedRect();
}

void VistaFoto::PosicionaCaixas()
{
    caixas_.clear();
    if (atual_ < 0 || atual_ >= int(resistores_.size()))
        return;
    const ResistorLido &resistor = resistores_[std::size_t(atual_)];
    const QPointF inicio = NaVista(resistor.inicio);
    const QPointF fim = NaVista(resistor.fim);
    QPointF eixo = fim - inicio;
    const double comprimento = std::hypot(eixo.x(), eixo.y());
    if (comprimento < 1)
        return;
    eixo /= comprimento;
    // Across the body, pointing up the screen, and the body's half-width along it.
    QPointF normal(eixo.y(), -eixo.x());
    if (normal.y() > 0)
        normal = -normal;
    double meiaLargura = 0;
    for (const PontoFoto &canto : resistor.contorno) {
        const QPointF d = NaVista(canto) - inicio;
        meiaLargura = std::max(meiaLargura, std::abs(d.x() * normal.x() + d.y() * normal.y()));
    }

    const QFontMetricsF metricas(font());
    for (std::size_t i = 0; i < resistor.centros.size(); ++i) {
        const QPointF centro = NaVista(resistor.centros[i]);
        const QString nome = i < std::size_t(nomes_.size()) ? nomes_[int(i)] : QString();
        const QSizeF tamanho = metricas.size(Qt::TextSingleLine, nome) + QSizeF(10, 6);
        // Alternately above and below the body, so that neighbouring names do not overlap.
        const double lado = i % 2 == 0 ? 1 : -1;
        const double distancia = meiaLargura + AfastamentoCaixas +
                                 std::abs(normal.y()) * tamanho.height() / 2 +
                                 std::abs(normal.x()) * tamanho.width() / 2;
        QPointF ponto = centro + normal * lado * distancia;
        QRectF caixa(ponto - QPointF(tamanho.width() / 2, tamanho.height() / 2), tamanho);
        // Kept inside the widget.
        caixa.moveLeft(std::clamp(caixa.left(), 0.0, std::max(0.0, width() - caixa.width())));
        caixa.moveTop(std::clamp(caixa.top(), 0.0, std::max(0.0, height() - caixa.height())));
        caixas_.emplace_back(caixa, centro);
    }
}

void VistaFoto::paintEvent(QPaintEvent *)
{
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform);
    pintor.fillRect(rect(), palette().color(QPalette::Dark));
    if (imagem_.isNull())
        return;
    const QRectF area = AreaDaFoto();
    const qreal razao = devicePixelRatioF();
    const QSize emPixels = (area.size() * razao).toSize();
    if (escalada_.size() != emPixels) {
        escalada_ = QPixmap::fromImage(
            imagem_.scaled(emPixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        escalada_.setDevicePixelRatio(razao);
    }
    pintor.drawPixmap(area.topLeft(), escalada_);

    const auto mapa = [this](PontoFoto p) { return NaVista(p); };
    for (std::size_t r = 0; r < resistores_.size(); ++r) {
        const bool atual = int(r) == atual_;
        // Dark under light, so that the outline shows on a light or a dark background.
        const QPolygonF contorno = Contorno(resistores_[r], mapa);
        pintor.setBrush(Qt::NoBrush);
        pintor.setPen(QPen(Qt::black, atual ? 4 : 3));
        pintor.drawPolygon(contorno);
        pintor.setPen(QPen(atual ? QColor(Qt::yellow) : QColor(Qt::white), atual ? 2 : 1,
                           atual ? Qt::SolidLine : Qt::DashLine));
        pintor.drawPolygon(contorno);
    }

    for (std::size_t i = 0; i < caixas_.size(); ++i) {
        const auto &[caixa, centro] = caixas_[i];
        const QPointF borda(std::clamp(centro.x(), caixa.left(), caixa.right()),
                            std::clamp(centro.y(), caixa.top(), caixa.bottom()));
        pintor.setPen(QPen(Qt::black, 3));
        pintor.drawLine(borda, centro);
        pintor.setPen(QPen(Qt::white, 1));
        pintor.drawLine(borda, centro);
        pintor.setPen(QPen(Qt::black, 1));
        pintor.setBrush(Qt::black);
        pintor.drawEllipse(centro, 3, 3);
        pintor.setBrush(Qt::white);
        // The band the keyboard is on, when the photo has the keyboard.
        pintor.setPen(QPen(Qt::black, hasFocus() && int(i) == selecionada_ ? 3 : 1));
        pintor.drawRoundedRect(caixa, 3, 3);
        pintor.drawText(caixa, Qt::AlignCenter,
                        i < std::size_t(nomes_.size()) ? nomes_[int(i)] : QString());
    }

    if (!arrasto_.isNull()) {
        pintor.setBrush(Qt::NoBrush);
        pintor.setPen(QPen(Qt::black, 3));
        pintor.drawRect(arrasto_);
        pintor.setPen(QPen(Qt::white, 1, Qt::DashLine));
        pintor.drawRect(arrasto_);
    }
}

void VistaFoto::resizeEvent(QResizeEvent *)
{
    PosicionaCaixas();
}

int VistaFoto::FaixaEm(QPoint ponto) const
{
    for (std::size_t i = 0; i < caixas_.size(); ++i) {
        const auto &[caixa, centro] = caixas_[i];
        const QPointF d = QPointF(ponto) - centro;
        if (caixa.contains(ponto) || std::hypot(d.x(), d.y()) <= 8)
            return int(i);
    }
    return -1;
}

int VistaFoto::ResistorEm(QPoint ponto) const
{
    const auto mapa = [this](PontoFoto p) { return NaVista(p); };
    for (std::size_t r = 0; r < resistores_.size(); ++r)
        if (Contorno(resistores_[r], mapa).containsPoint(ponto, Qt::OddEvenFill))
            return int(r);
    return -1;
}

void VistaFoto::mousePressEvent(QMouseEvent *evento)
{
    if (evento->button() == Qt::LeftButton && !imagem_.isNull())
        inicioArrasto_ = evento->position().toPoint();
}

void VistaFoto::mouseMoveEvent(QMouseEvent *evento)
{
    if (!inicioArrasto_)
        return;
    const QRect arrasto = QRect(*inicioArrasto_, evento->position().toPoint()).normalized();
    if (arrasto.width() < ArrastoMinimo && arrasto.height() < ArrastoMinimo)
        return;
    arrasto_ = arrasto;
    update();
}

void VistaFoto::mouseReleaseEvent(QMouseEvent *evento)
{
    if (!inicioArrasto_ || evento->button() != Qt::LeftButton)
        return;
    const QPoint ponto = evento->position().toPoint();
    inicioArrasto_.reset();
    if (!arrasto_.isNull()) {
        const QRectF area = AreaDaFoto();
        const double escala = imagem_.width() / area.width();
        const QRectF naImagem((arrasto_.topLeft() - area.topLeft()) * escala,
                              QSizeF(arrasto_.size()) * escala);
        arrasto_ = {};
        update();
        const QRect dentro = naImagem.toAlignedRect() & imagem_.rect();
        if (!dentro.isEmpty())
            Q_EMIT RegiaoDesenhada(dentro);
        return;
    }
    if (const int faixa = FaixaEm(ponto); faixa >= 0)
        Q_EMIT FaixaClicada(faixa, mapToGlobal(ponto));
    else if (const int resistor = ResistorEm(ponto); resistor >= 0 && resistor != atual_)
        Q_EMIT ResistorClicado(resistor);
}

void VistaFoto::keyPressEvent(QKeyEvent *evento)
{
    const int faixas = int(caixas_.size());
    if (faixas == 0)
        return QWidget::keyPressEvent(evento);
    switch (evento->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        selecionada_ = (selecionada_ + faixas - 1) % faixas;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        selecionada_ = (selecionada_ + 1) % faixas;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Menu:
        Q_EMIT FaixaClicada(selecionada_, mapToGlobal(CaixaDaFaixa(selecionada_).bottomLeft()));
        return;
    default:
        return QWidget::keyPressEvent(evento);
    }
    setAccessibleName(QStringLiteral("Foto, faixa %1 de %2: %3")
                          .arg(selecionada_ + 1)
                          .arg(faixas)
                          .arg(nomes_.value(selecionada_)));
    QAccessibleEvent nome(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nome);
    update();
}

} // namespace bandoro
