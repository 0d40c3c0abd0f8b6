// Qt reads the X server through XCB, on a connection it shares with libX11. libX11 keeps a
// record of each request it sees go out on it until it reads a reply at or past that
// request, which Qt seldom asks it to do: every window opened and closed left about 72
// bytes behind. A window of ours lets libX11 catch up when it goes away.
#pragma once

class QWidget;

namespace bandoro {

// When `janela` is destroyed, lets libX11 read up to the requests sent so far (one round
// trip). Does nothing on other platforms.
void AcertaFilaX11AoFechar(QWidget *janela);

} // namespace bandoro
