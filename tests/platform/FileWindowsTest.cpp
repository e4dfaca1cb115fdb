// The save and load windows: the first opens in the player's documents
// folder, each later one where the player last was with either, whichever
// it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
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

// The player goes to another folder in the window, then cancels it.
std::function<void(QFileDialog&)> cancelIn(const QString& folder) {
  return [folder](QFileDialog& window) {
    window.setDirectory(folder);
    window.reject();
  };
}

// Each test's player has a home of his own, and a configuration folder
// that names none of his folders, until the test names one.
class FileWindows : public ::testing::Test {
 protected:
  FileWindows() {
    for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) saved.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  }
  ~FileWindows() override {
    for (const auto& [name, value, set] : saved) set ? qputenv(name, value) : qunsetenv(name);
  }
  QTemporaryDir home, config;
  struct Saved {
    const char* name;
    QByteArray value;
    bool set;
  };
  std::vector<Saved> saved;
};

// Never the folder the program was started from, which may hold its own
// files.
TEST_F(FileWindows, TheFirstOpensInTheDocumentsFolder) {
  struct Case {
    const char* name;
    const char* made;      // the folder made in the home, "" for none
    const char* userDirs;  // the configuration's name of the documents folder
    const char* expected;  // relative to the home
  } cases[] = {
      {"the usual documents folder", "Documents", nullptr, "Documents"},
      {"one the configuration names", "Papeis", "XDG_DOCUMENTS_DIR=\"$HOME/Papeis\"\n", "Papeis"},
      {"no documents folder: the home", "", nullptr, ""},
  };
  for (const Case& c : cases) {
    QTemporaryDir caseHome, caseConfig;
    qputenv("HOME", caseHome.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", caseConfig.path().toLocal8Bit());
    if (*c.made) {
      ASSERT_TRUE(QDir(caseHome.path()).mkdir(QString::fromUtf8(c.made)));
    }
    if (c.userDirs) {
      QFile dirs(caseConfig.filePath("user-dirs.dirs"));
      ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
      dirs.write(c.userDirs);
    }
    const QString expected = QDir(caseHome.path()).filePath(QString::fromUtf8(c.expected));
    QtCommonDialogs dialogs;
    const auto load = [&] { dialogs.askOpenFile("Carregar a partida", "*.pokervora"); };
    EXPECT_EQ(openedIn(load, cancel), QDir::cleanPath(expected).toStdString()) << c.name;
  }
}

TEST_F(FileWindows, EachOpensInTheFolderLastUsedInEither) {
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
  openedIn(load, cancelIn(saves.path()));
  EXPECT_EQ(openedIn(save, cancel), saves.path().toStdString()) << "after one cancelled elsewhere";
}

}  // namespace
}  // namespace poker
