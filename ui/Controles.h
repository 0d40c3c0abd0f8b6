// Windows describe their controls as a table of DescricaoControle, back to front, and
// ConstroiControles creates them: positions and sizes in pixels at 96 dpi, fonts as pixel
// heights, as the layouts were drawn. Each control the window uses afterwards goes straight
// into the typed member its entry names, so that nothing is looked up by name. Screen
// readers name labels and buttons by their texts and describe a control by its tooltip;
// others get their name here or from their window.
#pragma once

#include "ui/DesenhoResistor.h"
#include "ui/Formulario.h"

#include <QList>
#include <QRect>
#include <QWidget>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

namespace bandoro {

enum class TipoControle {
    Rotulo,        // QLabel sized to its text
    RotuloValor,   // a QLabel that shows a stored value text in the Symbol face
    RotuloLink,    // an underlined label in the link colour
    Painel,        // a frame with a lowered inner bevel
    Amostra,       // a colour swatch with a black outline
    SobeDesce,     // ControleSobeDesce, range 0..maximo
    Botao,         // a push button with a 16 x 16 glyph
    Lista,         // a drop-down list that only accepts picks
    Campo,         // a one-line text field
    Desenho,       // the resistor drawing without its seam patches; geometria holds the anchor,
                   // membro receives the stripes, as many as faixas
    EmendasDesenho // the drawing's two seam patches, at the same anchor
};

// The member of a window that receives a control when ConstroiControles makes it, and from
// which a later entry reads it back as its parent: Em<&Janela::lbFinal_> for a pointer
// member, Em<&Janela::udCor_, 2> for element 2 of an array of them. The member's type must
// be the control's own class or one of its bases: checked when the window is built (an
// assertion in the test build; a release build leaves the member null).
struct MembroJanela {
    // `desvio` is added to the element index: the drawing hands its four stripes to one
    // array member.
    void (*recebe)(QWidget *janela, QWidget *controle, std::size_t desvio) = nullptr;
    QWidget *(*le)(QWidget *janela) = nullptr;
};

namespace detalhe {

template <class Membro> struct MembroDeJanela;

template <class Janela_, class Controle_> struct MembroDeJanela<Controle_ * Janela_::*> {
    using Janela = Janela_;
    using Controle = Controle_;
    static constexpr std::size_t Elementos = 1;
    static Controle *&Em(Janela &janela, Controle *Janela::*membro, std::size_t)
    {
        return janela.*membro;
    }
};

template <class Janela_, class Controle_, std::size_t N>
struct MembroDeJanela<std::array<Controle_ *, N> Janela_::*> {
    using Janela = Janela_;
    using Controle = Controle_;
    static constexpr std::size_t Elementos = N;
    static Controle *&Em(Janela &janela, std::array<Controle *, N> Janela::*membro,
                         std::size_t elemento)
    {
        return (janela.*membro)[elemento];
    }
};

template <auto membro, std::size_t elemento>
void Recebe(QWidget *janela, QWidget *controle, std::size_t desvio)
{
    using M = MembroDeJanela<decltype(membro)>;
    static_assert(elemento < M::Elementos);
    const std::size_t indice = elemento + desvio;
    Q_ASSERT_X(indice < M::Elementos, "ConstroiControles", "more controls than the member holds");
    if (indice >= M::Elementos)
        return;
    auto *tipado = dynamic_cast<typename M::Controle *>(controle);
    Q_ASSERT_X(tipado, "ConstroiControles", "a control in a member of another type");
    M::Em(static_cast<typename M::Janela &>(*janela), membro, indice) = tipado;
}

template <auto membro, std::size_t elemento> QWidget *Le(QWidget *janela)
{
    using M = MembroDeJanela<decltype(membro)>;
    return M::Em(static_cast<typename M::Janela &>(*janela), membro, elemento);
}

} // namespace detalhe

template <auto membro, std::size_t elemento = 0>
constexpr MembroJanela Em{&detalhe::Recebe<membro, elemento>, &detalhe::Le<membro, elemento>};

struct DescricaoControle {
    TipoControle tipo;
    const char *nome = "";
    MembroJanela membro = {}; // none: the window does not use the control after building it
    QRect geometria;
    const char *texto = "";
    Fonte fonte = {};
    MembroJanela pai = {};               // the member holding an earlier panel; none: the window
    const char *dica = nullptr;          // tooltip, and the description screen readers give
    const char *nomeAcessivel = nullptr; // for a control without text of its own
    const char *glifo = nullptr;         // resource path of a 32 x 16 normal + disabled glyph pair
    int maximo = 0;
    ValorCor preenchimento = 0;
    bool fundoOpaco = false;
    bool cursorMao = false;
    ListrasResistor listras = {0, 0, 0, 1};
    int faixas = 4; // the drawing's stripes
};

// Creates the controls on `janela`, scaling geometry and fonts by `escala`.
void ConstroiControles(QWidget *janela, std::span<const DescricaoControle> controles,
                       double escala = 1);

// Chains the tab order through the controls.
void DefineOrdemTabulacao(const QList<QWidget *> &controles);

} // namespace bandoro
