// The save and load windows: each opens where the player last was with
// either, whichever it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "platform/qt/QtDialogs.h"

namespace poker {
namespace {

// Runs `ask` and, once its file window is up, notes the folder it opened in
// and hands it to `answer`. A window (or a message over it) still up after
// the answer is a failure, and is closed so that the test goes on.
std::string openedIn(const std::function<void()>& ask, const std::function<void(QFileDialog&)>& answer) {
  QString folder;
  bool answered = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (answered) {
      ADD_FAILURE() << "still up after the answer: " << modal->windowTitle().toStdString();
      modal->close();
      return;
    }
    auto* window = qobject_cast<QFileDialog*>(modal);
    if (!window) return;
    answered = true;
    folder = window->directory().absolutePath();
    answer(*window);
  });
  poll.start(10);
  ask();
  return folder.toStdString();
}

// The player types the file's whole path into the name box and presses Enter.
std::function<void(QFileDialog&)> choose(const QString& file) {
  return [file](QFileDialog& window) {
    auto* name = window.findChild<QLineEdit*>("fileNameEdit");
    if (name) name->setText(file);
    static_cast<QDialog&>(window).accept();  // the window's own checks of the name run
  };
}

void cancel(QFileDialog& window) { window.reject(); }

TEST(FileWindows, EachOpensInTheFolderLastUsedInEither) {
  QTemporaryDir saves, loads;
  ASSERT_TRUE(saves.isValid() && loads.isValid());
  QFile kept(loads.filePath("guardada.pokervora"));
  ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
  kept.close();
  QtCommonDialogs dialogs;
  std::string chosen;
  const auto save = [&] { chosen = dialogs.askSaveFile("Salvar a partida", "*.pokervora"); };
  const auto load = [&] { chosen = dialogs.askOpenFile("Carregar a partida", "*.pokervora"); };

  openedIn(save, choose(saves.filePath("nova.pokervora")));
  EXPECT_EQ(chosen, saves.filePath("nova.pokervora").toStdString());
  EXPECT_EQ(openedIn(load, choose(kept.fileName())), saves.path().toStdString()) << "load after a save";
  EXPECT_EQ(chosen, kept.fileName().toStdString());
  EXPECT_EQ(openedIn(save, cancel), loads.path().toStdString()) << "save after a load";
  EXPECT_EQ(chosen, "");
  EXPECT_EQ(openedIn(load, cancel), loads.path().toStdString()) << "after a cancelled window";
}

}  // namespace
}  // namespace poker
