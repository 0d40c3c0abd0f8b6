// Colours written by name in the tests' data rows: "Amarelo Violeta Preto" and back.
#pragma once

#include "core/CodigoFaixas.h"

#include <QStringList>

#include <vector>

// An unknown name gives an index no colour has, which fails the test that uses it.
inline std::vector<bandoro::TIndiceCor> Cores(const QString &nomes)
{
    std::vector<bandoro::TIndiceCor> cores;
    for (const QString &nome : nomes.split(u' ', Qt::SkipEmptyParts))
        cores.push_back(bandoro::CorDoNome(nome.toStdString()).value_or(bandoro::TIndiceCor(255)));
    return cores;
}

inline QString Nomes(const std::vector<bandoro::TIndiceCor> &cores)
{
    QStringList nomes;
    for (bandoro::TIndiceCor cor : cores) {
        const std::string_view nome = bandoro::NomeDoIndice(cor);
        nomes << QString::fromUtf8(nome.data(), qsizetype(nome.size()));
    }
    return nomes.join(u' ');
}
