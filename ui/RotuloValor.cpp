#include "RotuloValor.h"

#include "Controles.h"
#include "FonteSymbol.h"

namespace bandoro {

RotuloValor::RotuloValor(QWidget *pai) : QLabel(pai)
{
    setTextFormat(Qt::PlainText);
}

void RotuloValor::DefineValor(const QString &textoArmazenado)
{
    valor_ = textoArmazenado;
    setAccessibleName(valor_);
    MostraTexto(this, TextoParaSimbolos(valor_));
}

} // namespace bandoro
