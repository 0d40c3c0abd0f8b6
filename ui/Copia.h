// Copying a window's result: Ctrl+C (the platform's copy key) anywhere in the window, in a
// text field too when nothing in it is selected (with a selection, the field copies that), and
// a "Copiar" item in the context menu of the labels that show it, put one text on the
// clipboard. Nothing the window draws changes.
#pragma once

#include <QString>

#include <functional>
#include <initializer_list>

class QAction;
class QWidget;

namespace bandoro {

QAction *OfereceCopia(QWidget *janela, std::initializer_list<QWidget *> rotulos,
                      std::function<QString()> texto);

// Adds the "Copiar" item to the context menu of labels made after OfereceCopia.
void PoeCopiaNoMenu(QAction *copiar, std::initializer_list<QWidget *> rotulos);

} // namespace bandoro
