// The floor for start-up: a bare Qt Widgets program that shows one message box, as
// Bandoro's start-up message is shown. bench/arranque.sh compares the two.
#include "config/Versao.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication aplicacao(argc, argv);
    QMessageBox caixa(QMessageBox::Information, QStringLiteral("Informação"),
                      QStringLiteral(BANDORO_NOME_E_VERSAO), QMessageBox::Ok);
    return caixa.exec();
}
