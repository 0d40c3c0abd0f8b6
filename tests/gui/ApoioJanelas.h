// What the window suites do alike: show a window and wait for it, read a label, find a test
// photo, and name the colours the photo window reads.
#pragma once

#include "core/CodigoFaixas.h"
#include "ui/UFoto.h"

#include <QLabel>
#include <QtTest>

// Shows the window, active, and waits until it is on screen.
inline void Mostra(QWidget &janela)
{
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
}

// The text of the window's label called `nome`.
inline QString Texto(QWidget *janela, const char *nome)
{
    return janela->findChild<QLabel *>(QLatin1String(nome))->text();
}

// A photo of tests/fotos.
inline QString Foto(const char *nome)
{
    return QStringLiteral(BANDORO_FOTOS "/") + QLatin1String(nome);
}

// The colours of the reading the photo window shows, in reading order.
inline QStringList CoresLidas(const bandoro::TfrFoto &janela)
{
    QStringList cores;
    if (const std::optional<bandoro::Leitura> leitura = janela.LeituraAtual())
        for (bandoro::TIndiceCor cor : leitura->cores)
            cores << QString::fromUtf8(bandoro::NomeDoIndice(cor));
    return cores;
}
