// Windows describe their controls as a table of DescricaoControle, back to front, and
// ConstroiControles creates them: positions and sizes in pixels at 96 dpi, fonts as pixel
// heights, as the layouts were drawn. Screen readers name labels and buttons by their texts
// and describe a control by its tooltip; others get their name here or from their window.
#pragma once

#include "DesenhoResistor.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <initializer_list>
#include <span>

class QFont;
class QLabel;
class QWidget;

namespace bandoro {

struct Fonte {
    const char *familia = nullptr; // nullptr: the window's own font
    int pixels = 0;
    bool negrito = false;
};

enum class TipoControle {
    Rotulo,        // QLabel sized to its text
    RotuloValor,   // a QLabel that shows a stored value text in the Symbol face
    RotuloLink,    // an underlined label in the link colour
    Painel,        // a frame with a lowered inner bevel
    Amostra,       // a colour swatch with a black outline
    SobeDesce,     // ControleSobeDesce, range 0..maximo
    Botao,         // a push button with a 16 x 16 glyph
    Lista,         // a drop-down list that only accepts picks
    Desenho,       // the resistor drawing without its seam patches; geometria holds the anchor
    EmendasDesenho // the drawing's two seam patches, at the same anchor
};

struct DescricaoControle {
    TipoControle tipo;
    const char *nome = "";
    QRect geometria;
    const char *texto = "";
    Fonte fonte = {};
    const char *pai = nullptr; // objectName of an earlier panel; nullptr: the window
    const char *dica = nullptr;   // tooltip, and the description screen readers give
    const char *nomeAcessivel = nullptr; // for a control without text of its own
    const char *glifo = nullptr; // resource path of a 32 x 16 normal + disabled glyph pair
    int maximo = 0;
    ValorCor preenchimento = 0;
    bool fundoOpaco = false;
    bool cursorMao = false;
    ListrasResistor listras = {0, 0, 0, 1};
};

// Creates the controls on `janela`, scaling geometry and fonts by `escala`.
void ConstroiControles(QWidget *janela, std::span<const DescricaoControle> controles,
                       double escala = 1);

// Chains the tab order through the named controls.
void DefineOrdemTabulacao(QWidget *janela, std::initializer_list<const char *> nomes);

QFont FonteEmPixels(const Fonte &fonte, const QFont &base, double escala = 1);
QRect Escala(const QRect &retangulo, double escala);
// Sets a label's text and resizes it to the text, as self-sizing labels do.
void MostraTexto(QLabel *rotulo, const QString &texto);

// The form every window shares: its caption, the default font ("MS Sans Serif" 11 px bold)
// and a fixed client size, centred on the screen; all scaled by `escala`. Also lets libX11
// catch up when the window goes away (see FilaX11.h).
void PreparaFormulario(QWidget *janela, const QString &titulo, QSize tamanho, double escala = 1);

} // namespace bandoro
