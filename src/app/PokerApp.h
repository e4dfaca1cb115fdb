#pragma once
#include <QApplication>
#include <QLocale>
#include <functional>
#include <memory>

class QTranslator;

namespace poker {
class Game;
class Platform;
namespace ui {
class GameWindows;
class MainWindowView;
}  // namespace ui

// Installs on the application Qt's own translations for the locale's
// language, so Qt's windows (file windows, message boxes) speak it; nothing
// (a null translator) when the system holds none for it. The translation
// stays installed while the returned translator lives.
std::unique_ptr<QTranslator> installQtTranslations(QCoreApplication& app, const QLocale& locale);

// Runs the game in an application that already exists. The hook, when
// given, is called once the main window is first on screen.
int runPokerVora(QApplication& app, const std::function<void(ui::MainWindowView&)>& onShown = {});

// The same on a platform of the caller's (the benchmarks drive the real
// skin on a faster clock). The hook is called once the game has started and
// before the event loop runs; it may arm timers of its own on the game.
int runPokerVora(QApplication& app, Platform& platform,
                 const std::function<void(Game&, ui::GameWindows&)>& onStarted);

}  // namespace poker
