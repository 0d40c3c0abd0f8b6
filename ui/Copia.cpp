#include "ui/Copia.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

namespace bandoro {

namespace {

// A text field takes the copy key for itself even with nothing selected (it accepts the
// ShortcutOverride for QKeySequence::Copy), and would so hold back the window's "Copiar" as
// long as it has the keyboard, which in a window where one types is all the time. With
// nothing selected in the window's focused field, this lets the key go on to the action; with
// a selection, the field copies it as usual. It watches the application's events, as the
// override goes to whichever field has the focus, made before or after the window offered
// its copy.
class CopiaSemSelecao : public QObject {
public:
    CopiaSemSelecao(QWidget *janela, QObject *dono) : QObject(dono), janela_(janela) {}

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override
    {
        if (evento->type() != QEvent::ShortcutOverride || !alvo->isWidgetType() ||
            !static_cast<QKeyEvent *>(evento)->matches(QKeySequence::Copy))
            return false;
        auto *campo = static_cast<QWidget *>(alvo);
        if (campo->window() != janela_)
            return false;
        // Only text widgets answer with a text, empty when nothing is selected.
        const QVariant selecao = campo->inputMethodQuery(Qt::ImCurrentSelection);
        if (!selecao.isValid() || !selecao.toString().isEmpty())
            return false;
        evento->ignore();
        return true;
    }

private:
    QWidget *janela_;
};

} // namespace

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
    QCoreApplication::instance()->installEventFilter(new CopiaSemSelecao(janela, copiar));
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
