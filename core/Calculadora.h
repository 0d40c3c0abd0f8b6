// What a calculator window works with, whatever the number of bands: each band at a position
// of its list goes in; the reading, each band's text and the texts of the value come out.
// Behind it, four bands keep the designed arithmetic (texts built and read back as its two
// windows were drawn, each window with its own calculator), and 3, 5 and 6 bands the exact
// reading of the code (CodigoFaixas.h). A window asks for the calculator of its kind and
// count, and never which one it holds.
#pragma once

#include "core/CodigoFaixas.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bandoro {

class Calculadora {
public:
    virtual ~Calculadora() = default;

    virtual int Faixas() const = 0;
    Papel PapelDa(int banda) const;

    // What each position of band 1..Faixas() is called in the window's list, in order.
    virtual std::vector<std::string_view> Itens(int banda) const = 0;
    virtual int Posicao(int banda) const = 0;
    // Whether the band can be picked now: the value window's multiplier waits for a first
    // digit.
    virtual bool Habilitada(int banda) const;

    // Band 1..Faixas() at a position of its list; throws std::out_of_range outside either,
    // leaving everything as it was. The band's colour and text, and the value with its
    // tolerance follow at once; the other texts once Calcula has run, which the windows do
    // after showing the band, as they were designed to.
    virtual void DefinePosicao(int banda, int posicao) = 0;
    virtual void Calcula();
    void Passo(int banda, int posicao)
    {
        DefinePosicao(banda, posicao);
        Calcula();
    }

    virtual TIndiceCor IndiceCor(int banda) const = 0;
    // As the band's text shows it: the digit, the multiplier, the tolerance.
    virtual std::string TextoBanda(int banda) const = 0;
    virtual Leitura LeituraAtual() const = 0;

    // The texts as stored, "W" standing for the ohm sign: the value «4.750W», with its
    // tolerance «4.750W 1%», the tolerated values «4.702,5W ~ 4.797,5W», and the margin
    // «Valores Tolerados: 1%».
    virtual std::string Valor() const = 0;
    virtual std::string ValorComTolerancia() const = 0;
    virtual std::string ValoresTolerados() const = 0;
    virtual std::string Margem() const = 0;

protected:
    // How a window writes each position of a list of the code.
    static std::vector<std::string_view> TextosDe(std::span<const Significado> lista);

    Calculadora() = default;
    Calculadora(const Calculadora &) = default;
    Calculadora &operator=(const Calculadora &) = default;
};

// The calculator of the window by colour and of the window by value, for 3, 4, 5 or 6 bands.
// Throws ErroCodigo for a count the code does not have.
std::unique_ptr<Calculadora> CalculadoraPorCor(int faixas);
std::unique_ptr<Calculadora> CalculadoraPorValor(int faixas);

} // namespace bandoro
