// Qt reads the X server through XCB, on a connection it shares with libX11. libX11 keeps a
// record of each request it sees go out on it until it reads a reply at or past that
// request, which Qt seldom asks it to do: every window opened and closed left about 72
// bytes behind. Installed once at start-up, this lets libX11 catch up whenever a window
// goes away. Built only where libX11 is found (BANDORO_COM_X11); elsewhere there is
// nothing to catch up with.
#pragma once

namespace bandoro {

// From now on, after each window's native surface is destroyed, lets libX11 read up to the
// requests sent so far (one round trip). Does nothing off X11. Call after the application
// object exists.
void AcertaFilaX11AoFecharJanelas();

} // namespace bandoro
