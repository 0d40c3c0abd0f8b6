#include "ui/VistaFoto.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

namespace bandoro {

namespace {

// A drag shorter than this is a click.
constexpr int ArrastoMinimo = 8;
// How far from the body the name boxes stand, in pixels of the widget.
constexpr double AfastamentoCaixas = 22;
// The room kept between two name boxes, between their rows and to the widget's edge.
constexpr double FolgaCaixas = 4;
constexpr double Infinito = std::numeric_limits<double>::infinity();

QPolygonF Contorno(const ResistorLido &resistor, const std::function<QPointF(PontoFoto)> &mapa)
{
    QPolygonF contorno;
    for (const PontoFoto &canto : resistor.contorno)
        contorno << mapa(canto);
    return contorno;
}

// The values of s for which one coordinate of `origem + passo * s` stays within [minimo,
// maximo]; the first above the second when there are none.
std::pair<double, double> Trecho(double origem, double passo, double minimo, double maximo)
{
    if (std::abs(passo) < 1e-9)
        return origem >= minimo && origem <= maximo ? std::pair(-Infinito, Infinito)
                                                    : std::pair(Infinito, -Infinito);
    const double a = (minimo - origem) / passo;
    const double b = (maximo - origem) / passo;
    return {std::min(a, b), std::max(a, b)};
}

// How far along the axis (`eixo`, of length 1) the centre of a box of size `b` must be from
// that of a box of size `a`, on a line along the axis, for the two not to meet: apart either
// across the screen or up it, whichever comes first. The boxes are all one line high, so
// boxes apart from their neighbours on the line are apart from all the others too.
double Vao(QSizeF a, QSizeF b, QPointF eixo)
{
    const auto porLado = [](double lados, double passo) {
        return std::abs(passo) < 1e-9 ? Infinito : (lados / 2 + FolgaCaixas) / std::abs(passo);
    };
    return std::min(porLado(a.width() + b.width(), eixo.x()),
                    porLado(a.height() + b.height(), eixo.y()));
}

// A box on a row along the body: where it would stand (across from its band), the stretch of
// the row it may stand on, and how far the next box must be from it at least.
struct Vaga {
    double alvo;
    double minimo;
    double maximo;
    double vao = 0;
};

// Where boxes stand along their row, in the order given: each as near where it would stand as
// the others and its stretch allow, in least squares; empty when they do not fit. Measured
// from the boxes packed tight, keeping them in order and apart is keeping the measures in
// order, which pooling adjacent violators does: boxes that would swap stand together where
// their wishes average out, within the stretch they all share.
std::optional<std::vector<double>> Espalha(const std::vector<Vaga> &vagas)
{
    struct Grupo {
        std::size_t fim;
        double soma;
        double quantos;
        double minimo;
        double maximo;
        double posicao = 0;
    };
    std::vector<double> recuos(vagas.size());
    for (std::size_t i = 1; i < vagas.size(); ++i)
        recuos[i] = recuos[i - 1] + vagas[i - 1].vao;
    std::vector<Grupo> grupos;
    for (std::size_t i = 0; i < vagas.size(); ++i) {
        Grupo grupo{i + 1, vagas[i].alvo - recuos[i], 1, vagas[i].minimo - recuos[i],
                    vagas[i].maximo - recuos[i]};
        for (;;) {
            if (grupo.minimo > grupo.maximo)
                return std::nullopt;
            grupo.posicao = std::clamp(grupo.soma / grupo.quantos, grupo.minimo, grupo.maximo);
            if (grupos.empty() || grupos.back().posicao <= grupo.posicao)
                break;
            const Grupo &antes = grupos.back();
            grupo = {grupo.fim, antes.soma + grupo.soma, antes.quantos + grupo.quantos,
                     std::max(antes.minimo, grupo.minimo), std::min(antes.maximo, grupo.maximo)};
            grupos.pop_back();
        }
        grupos.push_back(grupo);
    }
    std::vector<double> posicoes(vagas.size());
    std::size_t i = 0;
    for (const Grupo &grupo : grupos)
        for (; i < grupo.fim; ++i)
            posicoes[i] = grupo.posicao + recuos[i];
    return posicoes;
}

// Where no row along the body holds the names inside the widget (a small view, a body across
// it, a close-up that fills it): each name, in the bands' order, at the free place nearest its
// band, tried on a grid over the widget, apart from the names placed and off every band; off
// the body too while there is such a place. Where there is no free place at all, the name
// still goes inside the widget, over whatever is there: a name out of sight can be neither
// read nor clicked.
std::vector<QRectF> Soltas(const QRectF &area, const std::vector<QSizeF> &tamanhos,
                           const std::vector<QPointF> &centros, const QPolygonF &corpo)
{
    constexpr double Passo = 3;
    const auto folgada = [](const QRectF &caixa) {
        return caixa.adjusted(-FolgaCaixas, -FolgaCaixas, FolgaCaixas, FolgaCaixas);
    };
    std::vector<QRectF> caixas;
    for (std::size_t i = 0; i < tamanhos.size(); ++i) {
        const QSizeF tamanho = tamanhos[i];
        QRectF melhor(QPointF(std::clamp(centros[i].x() - tamanho.width() / 2, area.left(),
                                         std::max(area.left(), area.right() - tamanho.width())),
                              std::clamp(centros[i].y() - tamanho.height() / 2, area.top(),
                                         std::max(area.top(), area.bottom() - tamanho.height()))),
                      tamanho);
        double menor = Infinito;
        for (double y = area.top() + 1; y + tamanho.height() < area.bottom(); y += Passo) {
            for (double x = area.left() + 1; x + tamanho.width() < area.right(); x += Passo) {
                const QRectF caixa(QPointF(x, y), tamanho);
                const QRectF comFolga = folgada(caixa);
                if (std::any_of(caixas.begin(), caixas.end(),
                                [&](const QRectF &outra) { return comFolga.intersects(outra); }) ||
                    std::any_of(centros.begin(), centros.end(),
                                [&](QPointF centro) { return comFolga.contains(centro); }))
                    continue;
                const QPointF d = caixa.center() - centros[i];
                const double custo =
                    std::hypot(d.x(), d.y()) + (corpo.intersects(QPolygonF(comFolga)) ? 1e6 : 0);
                if (custo < menor) {
                    menor = custo;
                    melhor = caixa;
                }
            }
        }
        caixas.push_back(melhor);
    }
    return caixas;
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

PontoFoto VistaFoto::NaImagem(QPointF ponto) const
{
    const QRectF area = AreaDaFoto();
    const QPointF naImagem = (ponto - area.topLeft()) * (imagem_.width() / area.width());
    return {naImagem.x(), naImagem.y()};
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

// The boxes stand on rows along the body, outside it: how far a box reaches across the axis
// keeps it off the body, its bands and the boxes of the other rows, and on its row it slides
// along the axis, in the bands' order, apart from its neighbours and inside the widget. The
// bands are dealt to one row on each side, then to rows further out while a row is too short
// for its boxes. Where no rows will do, the boxes are placed one by one (Soltas).
void VistaFoto::PosicionaCaixas()
{
    caixas_.clear();
    if (atual_ < 0 || atual_ >= int(resistores_.size()))
        return;
    const ResistorLido &resistor = resistores_[std::size_t(atual_)];
    const QPointF inicio = NaVista(resistor.inicio);
    QPointF eixo = NaVista(resistor.fim) - inicio;
    const double comprimento = std::hypot(eixo.x(), eixo.y());
    if (comprimento < 1 || resistor.centros.empty())
        return;
    eixo /= comprimento;
    // Across the body, pointing up the screen, and how far from the axis the body and its
    // bands reach along it.
    QPointF normal(eixo.y(), -eixo.x());
    if (normal.y() > 0)
        normal = -normal;
    const auto atravessado = [&](QPointF ponto) {
        return std::abs(QPointF::dotProduct(ponto - inicio, normal));
    };
    double meiaLargura = 0;
    for (const PontoFoto &canto : resistor.contorno)
        meiaLargura = std::max(meiaLargura, atravessado(NaVista(canto)));
    for (const PontoFoto &centro : resistor.centros)
        meiaLargura = std::max(meiaLargura, atravessado(NaVista(centro)));

    const std::size_t faixas = resistor.centros.size();
    const QFontMetricsF metricas(font());
    std::vector<QSizeF> tamanhos;
    // Half the most any box reaches across the axis.
    double meiaTravessa = 0;
    for (std::size_t i = 0; i < faixas; ++i) {
        const QSizeF tamanho =
            metricas.size(Qt::TextSingleLine, nomes_.value(int(i))) + QSizeF(10, 6);
        tamanhos.push_back(tamanho);
        meiaTravessa = std::max(
            meiaTravessa,
            (tamanho.width() * std::abs(normal.x()) + tamanho.height() * std::abs(normal.y())) / 2);
    }
    const QSizeF maior = *std::max_element(
        tamanhos.begin(), tamanhos.end(), [](QSizeF a, QSizeF b) { return a.width() < b.width(); });

    // The stretch of the row `afastamento` from the axis where a box of `tamanho` stays
    // inside the widget, along the axis from `inicio`.
    const auto trecho = [&](double afastamento, QSizeF tamanho) {
        const QPointF origem = inicio + normal * afastamento;
        const QPointF meio =
            QPointF(tamanho.width(), tamanho.height()) / 2 + QPointF(FolgaCaixas, FolgaCaixas);
        const auto [x0, x1] = Trecho(origem.x(), eixo.x(), meio.x(), width() - meio.x());
        const auto [y0, y1] = Trecho(origem.y(), eixo.y(), meio.y(), height() - meio.y());
        return std::pair(std::max(x0, y0), std::min(x1, y1));
    };
    const auto folga = [&](double afastamento) {
        const auto [minimo, maximo] = trecho(afastamento, maior);
        return maximo - minimo;
    };
    // The rows any box fits on, nearest the body first, on the side with more room first
    // (up the screen when even).
    const double primeira = meiaLargura + AfastamentoCaixas + meiaTravessa;
    const double ladoA = folga(-primeira) > folga(primeira) ? -1 : 1;
    std::vector<double> fileiras;
    for (std::size_t nivel = 0; nivel < faixas; ++nivel)
        for (const double lado : {ladoA, -ladoA})
            if (const double afastamento =
                    lado * (primeira + double(nivel) * (2 * meiaTravessa + FolgaCaixas));
                folga(afastamento) >= 0)
                fileiras.push_back(afastamento);

    // The bands dealt to the rows in turn, so that neighbours stand apart, and placed in order
    // on each, inside the widget. Empty when a row cannot hold its boxes.
    const auto dispoe =
        [&](const std::vector<double> &linhas) -> std::optional<std::vector<QRectF>> {
        std::vector<QRectF> caixas(faixas);
        for (std::size_t r = 0; r < linhas.size(); ++r) {
            std::vector<std::size_t> nela;
            std::vector<Vaga> vagas;
            for (std::size_t i = r; i < faixas; i += linhas.size()) {
                const auto [minimo, maximo] = trecho(linhas[r], tamanhos[i]);
                if (!nela.empty())
                    vagas.back().vao = Vao(tamanhos[nela.back()], tamanhos[i], eixo);
                vagas.push_back({QPointF::dotProduct(NaVista(resistor.centros[i]) - inicio, eixo),
                                 minimo, maximo});
                nela.push_back(i);
            }
            const std::optional<std::vector<double>> posicoes = Espalha(vagas);
            if (!posicoes)
                return std::nullopt;
            for (std::size_t k = 0; k < nela.size(); ++k) {
                const QSizeF tamanho = tamanhos[nela[k]];
                const QPointF meio = inicio + eixo * (*posicoes)[k] + normal * linhas[r];
                caixas[nela[k]] =
                    QRectF(meio - QPointF(tamanho.width(), tamanho.height()) / 2, tamanho);
            }
        }
        return caixas;
    };
    // As few rows as hold the boxes, beginning with one on each side when both have room.
    std::optional<std::vector<QRectF>> caixas;
    const bool ambosOsLados = fileiras.size() > 1 && fileiras[0] * fileiras[1] < 0;
    for (std::size_t quantas = ambosOsLados ? 2 : 1; !caixas && quantas <= fileiras.size();
         ++quantas)
        caixas = dispoe({fileiras.begin(), fileiras.begin() + std::ptrdiff_t(quantas)});
    if (!caixas) {
        std::vector<QPointF> centros;
        for (const PontoFoto &centro : resistor.centros)
            centros.push_back(NaVista(centro));
        caixas = Soltas(QRectF(rect()), tamanhos, centros,
                        Contorno(resistor, [this](PontoFoto p) { return NaVista(p); }));
    }
    for (std::size_t i = 0; i < faixas; ++i)
        caixas_.emplace_back((*caixas)[i], NaVista(resistor.centros[i]));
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

    if (inicioArrasto_ && fimArrasto_) {
        pintor.setBrush(Qt::NoBrush);
        for (const QPen &caneta : {QPen(Qt::black, 3), QPen(Qt::white, 1, Qt::DashLine)}) {
            pintor.setPen(caneta);
            if (arrastaLinha_)
                pintor.drawLine(*inicioArrasto_, *fimArrasto_);
            else
                pintor.drawRect(QRect(*inicioArrasto_, *fimArrasto_).normalized());
        }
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
    if (evento->button() != Qt::LeftButton || imagem_.isNull())
        return;
    inicioArrasto_ = evento->position().toPoint();
    arrastaLinha_ = evento->modifiers().testFlag(Qt::ShiftModifier);
}

void VistaFoto::mouseMoveEvent(QMouseEvent *evento)
{
    if (!inicioArrasto_)
        return;
    const QPoint ponto = evento->position().toPoint();
    const QRect arrasto = QRect(*inicioArrasto_, ponto).normalized();
    if (arrasto.width() < ArrastoMinimo && arrasto.height() < ArrastoMinimo)
        return;
    fimArrasto_ = ponto;
    update();
}

void VistaFoto::mouseReleaseEvent(QMouseEvent *evento)
{
    if (!inicioArrasto_ || evento->button() != Qt::LeftButton)
        return;
    const QPoint ponto = evento->position().toPoint();
    const QPoint inicio = *std::exchange(inicioArrasto_, std::nullopt);
    if (const std::optional<QPoint> fim = std::exchange(fimArrasto_, std::nullopt)) {
        update();
        if (arrastaLinha_) {
            // On a pixel of the image, wherever the drag began or ended.
            const auto naFoto = [this](QPoint p) {
                const PontoFoto ponto = NaImagem(p);
                return PontoFoto{std::clamp(ponto.x, 0.0, imagem_.width() - 1.0),
                                 std::clamp(ponto.y, 0.0, imagem_.height() - 1.0)};
            };
            const PontoFoto de = naFoto(inicio);
            const PontoFoto ate = naFoto(*fim);
            if (de.x != ate.x || de.y != ate.y)
                Q_EMIT LinhaDesenhada(de, ate);
            return;
        }
        const QRect arrasto = QRect(inicio, *fim).normalized();
        const PontoFoto de = NaImagem(arrasto.topLeft());
        const PontoFoto ate = NaImagem(arrasto.bottomRight() + QPoint(1, 1));
        const QRect dentro =
            QRectF(QPointF(de.x, de.y), QPointF(ate.x, ate.y)).toAlignedRect() & imagem_.rect();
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
