#pragma once
// The game as it runs for a user, for the fault cases (FaultCases.cpp).
class QApplication;

namespace poker::faults {

// A whole scripted game on the program's own platform, with sound effects
// and music on; prints a RESULT line. Returns the
// program's exit code.
// fromModule: the sound device as the program loads it, from its module
// beside the program on the first sound, instead of linked in.
// closeAfterMs: the window's close box at that moment (0: never); the
// program must then end (a program still running long after is hung).
int playScriptedGame(QApplication& app, int hands, bool fromModule = false, int closeAfterMs = 0);

// The program's own start-up and run, closed by its close box once shown.
int startRealProgram(QApplication& app);

}  // namespace poker::faults
