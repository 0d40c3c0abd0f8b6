// The labelled photos of the development set (a folder with rotulos.tsv: arquivo, ohms,
// faixas, faixas_conhecidas, tolerancia, fonte, ...) and a split of them by value within each
// source, which precisao_foto --parte picks a part of. (The shipped model is fitted on every
// photo; what measures it is reading each source with a model fitted without it.)
//
// The split: within each source, the distinct values sorted from the smallest; every third one
// (the 3rd, 6th, 9th, ...) falls in the test part with all of its photos, so that the frames of
// one scene and both photos of one resistor stay on one side; for the first three sources:
//   MatthiasDR96: 820 Ω and 2,2 kΩ held out (of 10, 680, 820, 1k, 1k8, 2k2, 2k7);
//   ericboehlke: 68, 150, 390, 1k8, 3k3, 18k, 33k, 120k, 470k and 10M held out (of 30);
//   barrettotte: 4k7 and 1M held out (of 220, 470, 4k7, 22k, 47k, 1M).
#pragma once

#include "core/CodigoCores.h"
#include "core/ValorExato.h"

#include <QString>

#include <set>
#include <vector>

namespace bandoro::bench {

enum class Parte { Ajuste, Teste, Todas };

struct FotoRotulada {
    QString caminho; // absolute
    QString fonte;
    ValorExato ohms;
    // The bands the label states, in reading order: given by the label, or made from the
    // value where the label gives only that (its digits and multiplier; the tolerance band
    // too where the label gives the count and the tolerance).
    std::vector<TIndiceCor> faixas;
    bool teste = false;
};

// The photos of PASTA/rotulos.tsv in that part, only those whose file names `lista` gives
// when it is not empty. Empty, with the reason in `erro`, when the labels cannot be read.
std::vector<FotoRotulada> LeRotulos(const QString &pasta, Parte parte, const QString &lista,
                                    QString &erro);

// The sources the photos come from.
std::set<QString> FontesDe(const std::vector<FotoRotulada> &fotos);

// "teste", "ajuste" or "todas".
bool LeParte(const QString &texto, Parte &parte);

} // namespace bandoro::bench
