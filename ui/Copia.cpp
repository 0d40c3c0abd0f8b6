#include "ui/Copia.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

namespace bandoro {

QAction *OfereceCopia(QWidget *janela, std::initializer_list<QWidget *> rotulos,
                      std::function<QString()> texto)
{
    auto *copiar = new QAction(QStringLiteral("Copiar"), janela);
    copiar->setObjectName(QStringLiteral("acaoCopiar"));
    copiar->setShortcut(QKeySequence::Copy);
    copiar->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(copiar, &QAction::triggered, janela, [texto = std::move(texto)] {
        QGuiApplication::clipboard()->setText(texto());
    });
    janela->addAction(copiar);
    PoeCopiaNoMenu(copiar, rotulos);
    return copiar;
}

void PoeCopiaNoMenu(QAction *copiar, std::initializer_list<QWidget *> rotulos)
{
    for (QWidget *rotulo : rotulos) {
        rotulo->setContextMenuPolicy(Qt::ActionsContextMenu);
        rotulo->addAction(copiar);
    }
}

} // namespace bandoro
