/*
 * Checks whether the Symbol typeface is really present and adapts both font and text to the
 * answer; the two must be used together, or a stored "W" would appear as a plain letter.
 */
#include "report/FonteSymbol.h"

#include <QFontInfo>
#include <QStringList>

namespace bandoro {

namespace {
constexpr char FamiliaSubstituta[] = "Arial";
}

bool SymbolDisponivel()
{
    // Cached at the first call, so fonts must be registered before it.
    static const bool disponivel =
        QFontInfo(QFont(FamiliaSymbol)).family().compare(FamiliaSymbol, Qt::CaseInsensitive) == 0;
    return disponivel;
}

QFont FonteParaSimbolos(QFont fonte)
{
    if (!SymbolDisponivel())
        fonte.setFamilies({QString::fromLatin1(FamiliaSubstituta)});
    return fonte;
}

QString TextoParaSimbolos(const QString &textoArmazenado)
{
    return TextoParaSimbolos(textoArmazenado, SymbolDisponivel());
}

QString TextoParaSimbolos(const QString &textoArmazenado, bool symbolDisponivel)
{
    if (symbolDisponivel)
        return textoArmazenado;
    QString texto = textoArmazenado;
    texto.replace(QLatin1Char('W'), QChar(0x03A9)).replace(QLatin1Char('~'), QChar(0x223C));
    return texto;
}

} // namespace bandoro
