// What screen readers get from our own widgets: the roles, values and actions of the
// platform controls those widgets stand in for. Qt asks the installed factory when it
// first meets a widget, so install it before any window is built.
#pragma once

namespace bandoro {

// Up-down controls become spin boxes with their position as value and increase and
// decrease actions; drop-down lists are named by what they set, not by their current
// item; shapes become graphics; the main window a window.
void InstalaAcessibilidade();

} // namespace bandoro
