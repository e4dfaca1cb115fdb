// Whole games over broken sound files and a broken settings store.
//   fault_game sound|settings|all|<case>   runs the cases, side by side
//   fault_game --play <hands> [--module]   one scripted game (a case's process);
//                                          --module: sound from the program's module
//   fault_game --app                       the program's own start-up and close
#include <QApplication>
#include <cstdlib>
#include <cstring>

#include "FaultCases.h"
#include "FaultGame.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--play") == 0) {
    QApplication app(argc, argv);
    return poker::faults::playScriptedGame(app, argc > 2 ? std::atoi(argv[2]) : 1,
                                           argc > 3 && std::strcmp(argv[3], "--module") == 0);
  }
  if (argc > 1 && std::strcmp(argv[1], "--app") == 0) {
    QApplication app(argc, argv);
    return poker::faults::startRealProgram(app);
  }
  QCoreApplication app(argc, argv);
  return poker::faults::runCases(QCoreApplication::applicationFilePath(),
                                 argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("all"));
}
