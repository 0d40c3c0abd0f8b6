/*
 * Modal message boxes with Portuguese captions: MostraInformacao and MostraErro share MostraAviso
 * and differ in icon and title, while Confirma builds its own box with two buttons and blocks
 * until it is answered.
 */
#include "ui/Dialogos.h"

#include <QMessageBox>
#include <QPushButton>

namespace bandoro {

namespace {

void MostraAviso(QWidget *pai, QMessageBox::Icon icone, const QString &titulo, const QString &texto)
{
    QMessageBox caixa(icone, titulo, texto, QMessageBox::NoButton, pai);
    // Without this, Qt could take a text containing tags for rich text.
    caixa.setTextFormat(Qt::PlainText);
    caixa.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    caixa.exec();
}

} // namespace

void MostraInformacao(QWidget *pai, const QString &texto)
{
    MostraAviso(pai, QMessageBox::Information, QStringLiteral("Informação"), texto);
}

void MostraErro(QWidget *pai, const QString &texto)
{
    MostraAviso(pai, QMessageBox::Warning, QStringLiteral("Erro"), texto);
}

bool Confirma(QWidget *pai, const QString &texto)
{
    QMessageBox caixa(QMessageBox::Question, QStringLiteral("Confirmação"), texto,
                      QMessageBox::NoButton, pai);
    caixa.setTextFormat(Qt::PlainText);
    QPushButton *sim = caixa.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
    QPushButton *nao = caixa.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
    caixa.setDefaultButton(sim);
    // Escape or closing the box counts as Não, so the function returns false.
    caixa.setEscapeButton(nao);
    caixa.exec();
    return caixa.clickedButton() == sim;
}

} // namespace bandoro
