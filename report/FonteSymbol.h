// Value texts are stored with "W" for the ohm sign and "~" for the range tilde, and drawn
// in the "Symbol" typeface, which shows them as Ω and ∼. Where the face that the system
// resolves for "Symbol" is some other face, the signs are drawn as Unicode characters in a
// regular face instead.
#pragma once

#include <QFont>
#include <QString>

namespace bandoro {

inline constexpr char FamiliaSymbol[] = "Symbol";

// True when "Symbol" resolves to a face named Symbol (looked up once, then cached).
bool SymbolDisponivel();

// The font to draw a stored value text in, for a requested font of family "Symbol".
QFont FonteParaSimbolos(QFont fonte);

// The stored text as it must be drawn in FonteParaSimbolos: as it is when the Symbol face
// draws it, else with Ω and ∼ in place of "W" and "~".
QString TextoParaSimbolos(const QString &textoArmazenado);
QString TextoParaSimbolos(const QString &textoArmazenado, bool symbolDisponivel);

} // namespace bandoro
