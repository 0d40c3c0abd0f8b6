#include "ui/RotuloValor.h"

#include "core/TextoResultado.h"
#include "report/FonteSymbol.h"
#include "ui/Formulario.h"

namespace bandoro {

RotuloValor::RotuloValor(QWidget *pai) : QLabel(pai)
{
    setTextFormat(Qt::PlainText);
}

void RotuloValor::DefineValor(const QString &textoArmazenado)
{
    valor_ = textoArmazenado;
    // Screen readers would spell the stored "W" as a letter.
    setAccessibleName(QString::fromStdString(TextoParaLeitor(valor_.toStdString())));
    MostraTexto(this, TextoParaSimbolos(valor_));
}

} // namespace bandoro
