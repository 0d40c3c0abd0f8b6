// Every parser of text that comes from users, on any bytes: a value (--valor, the label
// fields), a list of values, a colour name and an SMD code. None may crash, hang or throw
// anything but its refusal, and whatever one accepts must be written back and read again as
// the very same value.
#include "core/CodigoCores.h"
#include "core/CodigoFaixas.h"
#include "core/CodigoSMD.h"
#include "core/Etiquetas.h"
#include "core/TextoResultado.h"
#include "core/ValorExato.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

using namespace bandoro;

namespace {

void Exige(bool condicao, const char *propriedade, std::string_view texto)
{
    if (condicao)
        return;
    std::fprintf(stderr, "property broken: %s, for \"%.*s\"\n", propriedade, int(texto.size()),
                 texto.data());
    std::abort();
}

// A value as the windows and the command line write it reads back the same.
void VoltaAoValor(ValorExato valor, std::string_view texto)
{
    Exige(LeResistencia(FormataExato(valor)) == valor, "FormataExato reads back", texto);
    std::optional<std::string> letras;
    try {
        letras = CodigoLetras(valor);
    } catch (const ErroCodigo &) {
        // Not every value has a letter code.
    }
    if (letras)
        Exige(LeResistencia(*letras) == valor, "CodigoLetras reads back", texto);
}

template <class Funcao> void Tenta(Funcao &&funcao)
{
    try {
        funcao();
    } catch (const ErroCodigo &) {
        // A refusal, with its reason: what any text may get.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    const std::string_view texto(reinterpret_cast<const char *>(dados), tamanho);

    Tenta([&] { VoltaAoValor(LeResistencia(texto), texto); });

    Tenta([&] {
        const std::vector<ValorExato> valores = LeListaDeValores(texto);
        std::string escrita;
        for (ValorExato valor : valores) {
            VoltaAoValor(valor, texto);
            escrita += (escrita.empty() ? "" : "; ") + FormataExato(valor);
        }
        Exige(LeListaDeValores(escrita) == valores, "the list reads back", texto);
    });

    if (const std::optional<TIndiceCor> cor = CorDoNome(texto))
        Exige(CorDoNome(NomeDoIndice(*cor)) == cor, "the colour's name reads back", texto);

    Tenta([&] {
        const LeituraSMD leitura = LeCodigoSMD(texto);
        VoltaAoValor(leitura.valor, texto);
        const MarcacoesSMD marcacoes = MarcacoesDoValor(leitura.valor);
        for (const std::optional<std::string> &m :
             {marcacoes.tresDigitos, marcacoes.quatroDigitos, marcacoes.eia96})
            if (m)
                Exige(LeCodigoSMD(*m).valor == leitura.valor, "the value's markings read back",
                      texto);
    });
    return 0;
}
