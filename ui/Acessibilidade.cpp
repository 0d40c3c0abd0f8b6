/*
 * Tells assistive technology what the program's own widgets are, through Qt's accessibility
 * framework. InstalaAcessibilidade() registers CriaInterface() as a factory; Qt calls that with a
 * class name and an object and gets back an adapter, a plain widget interface with a fitting role,
 * or nullptr. The two adapters hold no state: they read each answer from the widget when asked and
 * pass actions back to its own methods.
 */
#include "ui/Acessibilidade.h"

#include "ui/ControleSobeDesce.h"
#include "ui/Forma.h"
#include "ui/ListaEscolha.h"
#include "ui/UPrincipal.h"
#include "ui/VistaFoto.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace bandoro {

namespace {

// Presents the stepping arrows as a spin box whose value is the position, from 0 to Maximo().
class AcessivelSobeDesce : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AcessivelSobeDesce(ControleSobeDesce *controle)
        : QAccessibleWidget(controle, QAccessible::SpinBox)
    {}

    void *interface_cast(QAccessible::InterfaceType tipo) override
    {
        // The value interface is the second base, so its address differs from that of the object.
        // The cast must happen before the pointer becomes void *, or the caller would use the
        // wrong base.
        if (tipo == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }

    // The widget's own name says which band it steps; the position goes with it, since
    // the arrows show none.
    QString text(QAccessible::Text tipo) const override
    {
        if (tipo != QAccessible::Name)
            return QAccessibleWidget::text(tipo);
        // A widget named "Faixa" at position 3 of 9 is read as "Faixa, posição 3 de 9".
        return QStringLiteral("%1, posição %2 de %3")
            .arg(widget()->accessibleName())
            .arg(Controle()->Posicao())
            .arg(Controle()->Maximo());
    }

    QVariant currentValue() const override { return Controle()->Posicao(); }
    void setCurrentValue(const QVariant &valor) override
    {
        // Passo() takes a difference, not a target: going from 3 to 5 calls Passo(2). A value that
        // isn't a number converts to 0.
        Controle()->Passo(valor.toInt() - Controle()->Posicao());
    }
    QVariant maximumValue() const override { return Controle()->Maximo(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override
    {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &acao) override
    {
        if (acao == increaseAction())
            Controle()->Passo(1);
        else if (acao == decreaseAction())
            Controle()->Passo(-1);
        else
            QAccessibleWidget::doAction(acao);
    }
    QStringList keyBindingsForAction(const QString &acao) const override
    {
        // This text is only announced to the user; it binds no key.
        if (acao == increaseAction())
            return {QStringLiteral("Up")};
        if (acao == decreaseAction())
            return {QStringLiteral("Down")};
        return QAccessibleWidget::keyBindingsForAction(acao);
    }

private:
    // The cast holds because the constructor accepts no other type.
    ControleSobeDesce *Controle() const { return static_cast<ControleSobeDesce *>(object()); }
};

// What Qt gives a combo box, but named by the widget's accessible name, with the current
// item as the value only. The popup list stays its one child, as screen readers expect.
class AcessivelLista : public QAccessibleWidget {
public:
    explicit AcessivelLista(ListaEscolha *lista) : QAccessibleWidget(lista, QAccessible::ComboBox)
    {}

    // Must agree with child() and indexOfChild(): the popup's view is child 0, and there is no
    // other.
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int indice) const override
    {
        return indice == 0 ? QAccessible::queryAccessibleInterface(Lista()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *filho) const override
    {
        return filho && filho->object() == Lista()->view() ? 0 : -1;
    }

    QString text(QAccessible::Text tipo) const override
    {
        if (tipo == QAccessible::Value)
            return Lista()->currentText();
        return QAccessibleWidget::text(tipo);
    }

    QAccessible::State state() const override
    {
        QAccessible::State estado = QAccessibleWidget::state();
        estado.expandable = true;
        // Read from the popup itself, so the state also follows openings made with the mouse or
        // keyboard.
        estado.expanded = Lista()->view()->isVisible();
        estado.collapsed = !estado.expanded;
        return estado;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &acao) override
    {
        if (acao != showMenuAction() && acao != pressAction())
            return QAccessibleWidget::doAction(acao);
        // Both actions toggle: either one closes a popup that is open.
        if (Lista()->view()->isVisible())
            Lista()->hidePopup();
        else
            Lista()->showPopup();
    }
    QStringList keyBindingsForAction(const QString &acao) const override
    {
        if (acao == showMenuAction())
            return {QStringLiteral("Down")};
        return QAccessibleWidget::keyBindingsForAction(acao);
    }

private:
    ListaEscolha *Lista() const { return static_cast<ListaEscolha *>(object()); }
};

// Qt asks with the object's own class name and then with those of its base classes, so a subclass
// of these widgets is matched too, and the casts hold. Qt takes ownership of the interface
// returned.
QAccessibleInterface *CriaInterface(const QString &classe, QObject *objeto)
{
    if (classe == QLatin1String(ControleSobeDesce::staticMetaObject.className()))
        return new AcessivelSobeDesce(static_cast<ControleSobeDesce *>(objeto));
    if (classe == QLatin1String(ListaEscolha::staticMetaObject.className()))
        return new AcessivelLista(static_cast<ListaEscolha *>(objeto));
    // The swatches and the photo with its bands' names are pictures.
    if (classe == QLatin1String(Forma::staticMetaObject.className()) ||
        classe == QLatin1String(VistaFoto::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(objeto), QAccessible::Graphic);
    // A plain widget would pass for a filler; the main window is a window.
    if (classe == QLatin1String(TfrPrincipal::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(objeto), QAccessible::Window);
    // Lets Qt go on to its other factories for this class.
    return nullptr;
}

} // namespace

void InstalaAcessibilidade()
{
    // A static local is initialised once, so later calls don't register the factory again. The
    // comma expression makes the call and then yields true as the value to store.
    static const bool instalada = (QAccessible::installFactory(CriaInterface), true);
    Q_UNUSED(instalada);
}

} // namespace bandoro
