// The start-up check against the typefaces the program registers for itself. Runs without
// the registration the other GUI tests make, so that it can see the face missing first.
#include "RespondeModais.h"

#include "report/FontesWine.h"
#include "ui/UPrincipal.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace bandoro;

// The slots depend on their order: Qt Test runs them as declared, and a face registered by the
// second stays for the rest of the process. The missing-face case must therefore come first.
class TesteFontesWine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void semAsFontesOAvisoAparece();
    void registraAsFontesDoWine();
    void comAsFontesNaoHaAviso();
    void naoRegistraOQueJaExiste();

private:
    QString MensagemInicial();
};

QString TesteFontesWine::MensagemInicial()
{
    // The answer is queued before the window is built, because the message is read as soon as the
    // constructor returns.
    RespondeModais modais;
    QString mensagem;
    modais.Espera(RespondeModais::ClicaBotao(QStringLiteral("OK"), &mensagem));
    TfrPrincipal principal;
    return mensagem;
}

void TesteFontesWine::semAsFontesOAvisoAparece()
{
    if (QFontDatabase::families().contains(QStringLiteral("Symbol"), Qt::CaseInsensitive))
        QSKIP("this machine provides a Symbol family system-wide");

    // An empty folder and one that does not exist both give an empty list, and the notice must
    // still appear after them.
    const QTemporaryDir pastaVazia;
    QCOMPARE(RegistraFontesWine(pastaVazia.path()), QStringList());
    QCOMPARE(RegistraFontesWine(pastaVazia.filePath(QStringLiteral("nao-existe"))), QStringList());
    QCOMPARE(MensagemInicial(), TfrPrincipal::TextoInicial(false));
}

void TesteFontesWine::registraAsFontesDoWine()
{
    const QStringList familias{QStringLiteral("Symbol"), QStringLiteral("MS Sans Serif")};
    QStringList faltando; // a family the system already has is left to the system
    for (const QString &familia : familias)
        if (!QFontDatabase::families().contains(familia, Qt::CaseInsensitive))
            faltando << familia;

    // The missing families are gathered before this call, since afterwards both are present. The
    // comparison also fixes their order.
    QCOMPARE(RegistraFontesWine(), faltando);
    for (const QString &familia : familias) {
        QVERIFY2(QFontDatabase::families().contains(familia), qPrintable(familia));
        // QFontInfo tells the face really matched, so a substitute fails here.
        QCOMPARE(QFontInfo(QFont(familia)).family(), familia);
    }
}

void TesteFontesWine::comAsFontesNaoHaAviso()
{
    QCOMPARE(MensagemInicial(), TfrPrincipal::TextoSobre());
}

void TesteFontesWine::naoRegistraOQueJaExiste()
{
    QCOMPARE(RegistraFontesWine(), QStringList());
}

int main(int argc, char **argv)
{
    // Qt picks its platform when QApplication is constructed, so the variable is set before it; a
    // value already given wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    TesteFontesWine teste;
    return QTest::qExec(&teste, argc, argv);
}
#include "tst_fontes_wine.moc"
