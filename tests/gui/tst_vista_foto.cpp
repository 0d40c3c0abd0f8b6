#include "ApoioJanelas.h"
#include "RespondeModais.h"

#include "ui/VistaFoto.h"

#include <QPolygonF>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

using namespace bandoro;

// The photo view on its own, fed a made image and a made resistor: where the band names stand,
// and the drags that say where a resistor is. It opens no dialog.
class TesteVistaFoto : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nomesNaoSeSobrepoem_data();
    void nomesNaoSeSobrepoem();
    void arrasto_data();
    void arrasto();
};

namespace {

const QStringList Nomes = {"Vermelho", "Laranja", "Violeta", "Amarelo", "Dourado", "Marrom"};

// A six-band resistor on an 800 × 600 image: its body `comprimento` by 60 pixels around
// `meio`, turned `graus` from the image's x axis, the bands 14 pixels apart in its middle.
ResistorLido Resistor(QPointF meio, double graus, double comprimento)
{
    const double angulo = graus * M_PI / 180;
    const QPointF ao(std::cos(angulo), std::sin(angulo));
    const QPointF atraves(-ao.y(), ao.x());
    const auto ponto = [](QPointF p) { return PontoFoto{p.x(), p.y()}; };
    ResistorLido resistor;
    for (const auto &[ao_, atraves_] : {std::pair(-1, -1), {1, -1}, {1, 1}, {-1, 1}})
        resistor.contorno.push_back(
            ponto(meio + ao * (ao_ * comprimento / 2) + atraves * (atraves_ * 30.0)));
    resistor.inicio = ponto(meio - ao * (comprimento / 2));
    resistor.fim = ponto(meio + ao * (comprimento / 2));
    for (int faixa = 0; faixa < Nomes.size(); ++faixa)
        resistor.centros.push_back(ponto(meio + ao * (14.0 * (faixa - 2.5))));
    return resistor;
}

// A grey 800 × 600 photo in a view of `tamanho`, not shown, so that no window manager
// changes its size.
void Prepara(VistaFoto &vista, QSize tamanho)
{
    vista.resize(tamanho);
    QImage imagem(800, 600, QImage::Format_RGB32);
    imagem.fill(Qt::gray);
    vista.DefineImagem(imagem);
}

} // namespace

void TesteVistaFoto::nomesNaoSeSobrepoem_data()
{
    QTest::addColumn<QPointF>("meio");
    QTest::addColumn<double>("graus");
    QTest::addColumn<double>("comprimento");
    QTest::addColumn<QSize>("tamanho");
    // The font's size against the application's: a larger one as a user may choose, and as
    // another system's default may be.
    QTest::addColumn<double>("letra");
    for (const auto &[tamanho, letra] : {std::pair(QSize(640, 400), 1.0),
                                         {QSize(320, 220), 1.0},
                                         {QSize(240, 160), 1.0},
                                         {QSize(320, 220), 1.5},
                                         {QSize(240, 160), 1.3}}) {
        const QByteArray em = QByteArray::number(tamanho.width()) + 'x' +
                              QByteArray::number(tamanho.height()) +
                              (letra > 1 ? "-letra-grande" : "");
        QTest::newRow("horizontal-" + em) << QPointF(400, 300) << 0.0 << 240.0 << tamanho << letra;
        QTest::newRow("diagonal-" + em) << QPointF(400, 300) << 30.0 << 240.0 << tamanho << letra;
        QTest::newRow("vertical-" + em) << QPointF(400, 300) << 90.0 << 240.0 << tamanho << letra;
        // No room above the body: every name goes below it.
        QTest::newRow("junto-ao-alto-" + em)
            << QPointF(400, 40) << 0.0 << 240.0 << tamanho << letra;
        // Across the whole photo: the names reach beyond the ends of the body.
        QTest::newRow("foto-inteira-" + em)
            << QPointF(400, 300) << 180.0 << 760.0 << tamanho << letra;
    }
}

// For the resistor being read, each band's name box stands clear of the others, of the bands
// and of the body, inside the view.
void TesteVistaFoto::nomesNaoSeSobrepoem()
{
    QFETCH(QPointF, meio);
    QFETCH(double, graus);
    QFETCH(double, comprimento);
    QFETCH(QSize, tamanho);
    QFETCH(double, letra);
    VistaFoto vista;
    QFont fonte = vista.font();
    fonte.setPointSizeF(fonte.pointSizeF() * letra);
    vista.setFont(fonte);
    Prepara(vista, tamanho);
    const ResistorLido resistor = Resistor(meio, graus, comprimento);
    vista.DefineResistores({resistor}, 0, Nomes);

    QPolygonF corpo;
    for (const PontoFoto &canto : resistor.contorno)
        corpo << vista.NaVista(canto);
    for (int faixa = 0; faixa < Nomes.size(); ++faixa) {
        const QRect caixa = vista.CaixaDaFaixa(faixa);
        QVERIFY2(!caixa.isEmpty() && vista.rect().contains(caixa), qPrintable(Nomes[faixa]));
        QVERIFY2(!corpo.intersects(QPolygonF(QRectF(caixa))), qPrintable(Nomes[faixa]));
        for (const PontoFoto &centro : resistor.centros)
            QVERIFY2(!QRectF(caixa).contains(vista.NaVista(centro)), qPrintable(Nomes[faixa]));
        for (int outra = faixa + 1; outra < Nomes.size(); ++outra)
            QVERIFY2(!caixa.intersects(vista.CaixaDaFaixa(outra)),
                     qPrintable(Nomes[faixa] + " / " + Nomes[outra]));
    }
}

void TesteVistaFoto::arrasto_data()
{
    // The view is 400 × 300 and the photo 800 × 600: a point of the view is twice as far on
    // the photo.
    QTest::addColumn<Qt::KeyboardModifiers>("teclas");
    QTest::addColumn<QPoint>("de");
    QTest::addColumn<QPoint>("ate");
    QTest::addColumn<QLineF>("linha");
    QTest::addColumn<QRect>("regiao");
    QTest::newRow("linha-com-shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(50, 60)
                                     << QPoint(350, 240) << QLineF(100, 120, 700, 480) << QRect();
    QTest::newRow("linha-termina-fora-da-foto")
        << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(350, 240) << QPoint(450, -20)
        << QLineF(700, 480, 799, 0) << QRect();
    QTest::newRow("retangulo-sem-shift")
        << Qt::KeyboardModifiers() << QPoint(50, 60) << QPoint(349, 239) << QLineF()
        << QRect(QPoint(100, 120), QPoint(699, 479));
    QTest::newRow("curto-com-shift-e-um-clique")
        << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(50, 60) << QPoint(55, 64) << QLineF()
        << QRect();
}

// A drag with Shift draws a line along the body, one without a rectangle around it, and one
// too short is a click.
void TesteVistaFoto::arrasto()
{
    QFETCH(Qt::KeyboardModifiers, teclas);
    QFETCH(QPoint, de);
    QFETCH(QPoint, ate);
    QFETCH(QLineF, linha);
    QFETCH(QRect, regiao);
    VistaFoto vista;
    Prepara(vista, {400, 300});
    Mostra(vista);
    QSignalSpy linhas(&vista, &VistaFoto::LinhaDesenhada);
    QSignalSpy regioes(&vista, &VistaFoto::RegiaoDesenhada);

    QTest::mousePress(&vista, Qt::LeftButton, teclas, de);
    // QTest::mouseMove carries no button on every Qt version.
    QMouseEvent move(QEvent::MouseMove, ate, vista.mapToGlobal(QPointF(ate)), Qt::NoButton,
                     Qt::LeftButton, teclas);
    QApplication::sendEvent(&vista, &move);
    QTest::mouseRelease(&vista, Qt::LeftButton, teclas, ate);

    QCOMPARE(linhas.count(), linha.isNull() ? 0 : 1);
    if (!linha.isNull()) {
        const auto inicio = linhas[0][0].value<PontoFoto>();
        const auto fim = linhas[0][1].value<PontoFoto>();
        QCOMPARE(QLineF(inicio.x, inicio.y, fim.x, fim.y), linha);
    }
    QCOMPARE(regioes.count(), regiao.isNull() ? 0 : 1);
    if (!regiao.isNull())
        QCOMPARE(regioes[0][0].toRect(), regiao);
}

BANDORO_TESTE_GUI(TesteVistaFoto)
#include "tst_vista_foto.moc"
