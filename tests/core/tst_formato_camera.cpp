/*
 * Checks which entry of a camera's format list (width, height, frames a second) `EscolheFormato`
 * picks, returned as an index into the list as given. Together the rows fix the priorities: enough
 * lines to read the bands, then a fluid picture, then the smallest size that will do.
 */
#include "core/FormatoCamera.h"

#include <QtTest>

using namespace bandoro;

// Lets the vector be a test column; the macro must stand outside any namespace, hence the full
// name.
Q_DECLARE_METATYPE(std::vector<bandoro::FormatoCamera>)

class TstFormatoCamera : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void escolhe_data();
    void escolhe();
};

void TstFormatoCamera::escolhe_data()
{
    QTest::addColumn<std::vector<FormatoCamera>>("formatos");
    QTest::addColumn<int>("escolhido");

    // A webcam's usual list: the largest first, as cameras report them.
    const std::vector<FormatoCamera> webcam{
        {1920, 1080, 30}, {1280, 720, 30}, {1280, 720, 10}, {640, 480, 30}, {320, 240, 30}};
    QTest::newRow("webcam-720p-e-nao-1080p") << webcam << 1;
    // 540 lines are enough and win over 720, while 480 are not.
    QTest::newRow("webcam-com-540p")
        << std::vector<FormatoCamera>{{1280, 720, 30}, {960, 540, 30}, {640, 480, 30}} << 1;
    // At equal size the frame rate decides, not the place in the list.
    QTest::newRow("mesmo-tamanho-o-mais-rapido")
        << std::vector<FormatoCamera>{{1280, 720, 10}, {1280, 720, 30}} << 1;
    // Uncompressed 1080p over USB 2 gives 5 frames a second; compressed, 30.
    QTest::newRow("grande-e-lento-perde-para-grande-e-rapido")
        << std::vector<FormatoCamera>{{1280, 720, 5}, {1920, 1080, 30}} << 1;
    QTest::newRow("microscopio-so-pequenos-o-maior")
        << std::vector<FormatoCamera>{{320, 240, 30}, {640, 480, 30}, {352, 288, 30}} << 1;
    // Reading comes first: a slow picture that reads beats a fluid one that does not.
    QTest::newRow("lento-que-le-ganha-do-pequeno-fluido")
        << std::vector<FormatoCamera>{{1600, 1200, 5}, {640, 480, 30}} << 0;
    // With none fluid, 960 lines at 5 beat both the larger, slower format and the too small one.
    QTest::newRow("todos-lentos-o-menor-que-basta")
        << std::vector<FormatoCamera>{{2592, 1944, 2}, {1280, 960, 5}, {640, 480, 5}} << 1;
    QTest::newRow("em-pe-conta-o-lado-menor")
        << std::vector<FormatoCamera>{{720, 1280, 30}, {1080, 1920, 30}, {480, 640, 30}} << 0;
    QTest::newRow("um-so") << std::vector<FormatoCamera>{{160, 120, 1}} << 0;
    // An empty list gives -1, which callers must check before indexing.
    QTest::newRow("nenhum") << std::vector<FormatoCamera>{} << -1;
}

void TstFormatoCamera::escolhe()
{
    QFETCH(std::vector<FormatoCamera>, formatos);
    QFETCH(int, escolhido);
    QCOMPARE(EscolheFormato(formatos), escolhido);
}

QTEST_APPLESS_MAIN(TstFormatoCamera)
#include "tst_formato_camera.moc"
