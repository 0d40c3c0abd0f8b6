// Copying a window's result: Ctrl+C (the platform's copy key) anywhere in the window, and a
// "Copiar" item in the context menu of the labels that show it, put one text on the
// clipboard. Nothing the window draws changes.
#pragma once

#include <QString>

#include <functional>
#include <initializer_list>

class QWidget;

namespace bandoro {

void OfereceCopia(QWidget *janela, std::initializer_list<QWidget *> rotulos,
                  std::function<QString()> texto);

} // namespace bandoro
