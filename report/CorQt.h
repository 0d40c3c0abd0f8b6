#pragma once

#include "core/CodigoCores.h"

#include <QColor>

namespace bandoro {

// Colours are kept in the 0x00BBGGRR layout of the colour code.
inline QColor CorQt(ValorCor cor)
{
    return QColor(int(cor & 0xFF), int((cor >> 8) & 0xFF), int((cor >> 16) & 0xFF));
}

} // namespace bandoro
