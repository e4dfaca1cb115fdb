#pragma once
#include <QApplication>
#include <functional>

namespace poker {
namespace ui { class MainWindowView; }

// Runs the game in an application that already exists. The hook, when
// given, is called once the main window is first on screen.
int runPokerVora(QApplication& app, const std::function<void(ui::MainWindowView&)>& onShown = {});

}  // namespace poker
