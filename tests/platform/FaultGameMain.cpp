// Whole games over broken sound files and a broken settings store.
//   fault_game sound|settings|all|<case>   runs the cases, side by side
//   fault_game --play <hands> [--module] [--close-after MS]
//                                          one scripted game (a case's process);
//                                          --module: sound from the program's module;
//                                          --close-after: the close box at MS
//   fault_game --app                       the program's own start-up and close
#include <QApplication>
#include <cstdlib>
#include <cstring>

#include "FaultCases.h"
#include "FaultGame.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--play") == 0) {
    bool module = false;
    int closeAfter = 0;
    for (int i = 3; i < argc; ++i) {
      if (std::strcmp(argv[i], "--module") == 0) module = true;
      if (std::strcmp(argv[i], "--close-after") == 0 && i + 1 < argc) closeAfter = std::atoi(argv[++i]);
    }
    QApplication app(argc, argv);
    return poker::faults::playScriptedGame(app, argc > 2 ? std::atoi(argv[2]) : 1, module, closeAfter);
  }
  if (argc > 1 && std::strcmp(argv[1], "--app") == 0) {
    QApplication app(argc, argv);
    return poker::faults::startRealProgram(app);
  }
  QCoreApplication app(argc, argv);
  return poker::faults::runCases(QCoreApplication::applicationFilePath(),
                                 argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("all"));
}
