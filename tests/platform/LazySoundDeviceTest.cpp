// The program's sound device as the program makes it: the module is loaded
// on a thread of its own when sound is turned on or a file is first played.
#include "platform/qt/LazySoundDevice.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "HangLimit.h"
#include "platform/qt/QtServices.h"
#include "platform/test/ToneWav.h"

namespace poker {
namespace {

// The sound device loads with the first file played, from the module beside
// the program; until then no command has anything to act on.
TEST(LazySoundDevice, LoadsTheModuleOnTheFirstPlayOnly) {
  QtFolders folders;
  LazySoundDevice device(folders);
  for (const char* c : {"Close All", "Stop X.WAV", "Pause X.WAV", "Close X.WAV", "Playx", "", "Play"})
    device.execute(c);
  device.waitLoaded();  // returns at once when no load was started
  EXPECT_EQ(device.loaded(), nullptr);
  device.execute("  pLAY NENHUM.WAV");
  device.waitLoaded();
  ASSERT_NE(device.loaded(), nullptr);
  SoundDevice* const first = device.loaded();
  // The module's device plays a real file and closes it.
  QTemporaryDir folder;
  QFile tone(folder.filePath("TOM.WAV"));
  ASSERT_TRUE(tone.open(QIODevice::WriteOnly));
  tone.write(testing::toneWav(100));
  tone.close();
  device.execute("Play " + tone.fileName().toStdString());
  QCoreApplication::processEvents();
  device.execute("Close All");
  QCoreApplication::processEvents();
  EXPECT_EQ(device.loaded(), first);
}

// Turned on, sound gets ready before its first play: the module loads at
// once, and only once.
TEST(LazySoundDevice, LoadsTheModuleWhenSoundIsTurnedOn) {
  QtFolders folders;
  LazySoundDevice device(folders);
  device.prepare();
  device.waitLoaded();
  SoundDevice* const loaded = device.loaded();
  ASSERT_NE(loaded, nullptr);
  device.prepare();
  device.execute("Play NENHUM.WAV");
  device.waitLoaded();
  EXPECT_EQ(device.loaded(), loaded);
}

// Without its module the game plays on in silence, and says why once.
TEST(LazySoundDevice, AModuleThatCannotLoadIsToldOnceAndPlaysNothing) {
  QTemporaryDir folder;
  QFile notAModule(folder.filePath("pokervora_sound.so"));
  ASSERT_TRUE(notAModule.open(QIODevice::WriteOnly));
  notAModule.write("not a module");
  notAModule.close();
  ASSERT_TRUE(QDir().mkpath(folder.filePath("folder.so")));
  ASSERT_TRUE(QFile::link("loop.so", folder.filePath("loop.so")));
  for (const QString& path : {folder.filePath("missing.so"), notAModule.fileName(), folder.filePath("folder.so"),
                              folder.filePath("loop.so")}) {
    QtFolders folders;
    LazySoundDevice device(folders, path.toStdString());
    ::testing::internal::CaptureStderr();
    device.execute("Play A.WAV");
    device.execute("Play B.WAV");
    device.waitLoaded();
    device.execute("Play C.WAV");
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(device.loaded(), nullptr);
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    EXPECT_EQ(told.rfind("PokerVORA: sem som: ", 0), 0U) << told;
  }
}

// The game's folder, moved by the test.
class MovingFolders final : public Folders {
 public:
  std::string programFolder() override { return "/program"; }
  std::string currentFolder() override { return current; }
  void setCurrentFolder(const std::string& path) override { current = path; }
  std::string current = "/start";
};

// Commands sent while the module loads reach its device once it is there,
// each read from the folder of the moment it was sent: the game moves its
// folder right after its commands, long before a slow load ends.
TEST(LazySoundDevice, CommandsSentWhileItLoadsKeepTheFolderOfTheirMoment) {
  void* module = dlopen(POKER_GATED_SOUND_MODULE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << dlerror();
  const auto open = reinterpret_cast<void (*)()>(dlsym(module, "gated_sound_open"));
  const auto seen = reinterpret_cast<void (*)(std::vector<std::string>*)>(dlsym(module, "gated_sound_seen"));
  ASSERT_TRUE(open && seen);
  MovingFolders folders;
  LazySoundDevice device(folders, POKER_GATED_SOUND_MODULE);
  // The device's end waits for its load: the gate opens whatever happens.
  const struct Gate {
    void (*open)();
    ~Gate() { open(); }
  } gate{open};

  const struct {
    const char* folder;
    const char* command;
  } sent[] = {
      {"/start", "Close All"},   // before any play: nothing to act on
      {"/first", "Play A.WAV"},  // starts the load
      {"/second", "Pause A.WAV"},
      {"/second", "Play B.WAV"},
  };
  for (const auto& s : sent) {
    folders.current = s.folder;
    device.execute(s.command);
  }
  folders.current = "/third";
  open();
  device.waitLoaded();
  device.execute("Play C.WAV");
  std::vector<std::string> got;
  seen(&got);
  EXPECT_EQ(got, (std::vector<std::string>{"Play A.WAV @ /first", "Pause A.WAV @ /second",
                                           "Play B.WAV @ /second", "Play C.WAV @ /third"}));
}

constexpr int kReturned = 7;  // the end returned, the load still out
constexpr int kHung = 6;

// In a process of its own: sound turned on, its module never done loading,
// then the end.
[[noreturn]] void endWithTheModuleStillLoading(bool closeDeadline) {
  testing::exitUnlessEndedWithin(std::chrono::seconds(20), "HUNG: the end waited for the load for good\n", kHung);
  MovingFolders folders;
  auto device = std::make_unique<LazySoundDevice>(folders, POKER_GATED_SOUND_MODULE);
  device->prepare();  // the gate is never opened: the module's device is never made
  if (closeDeadline) device->endBy(std::chrono::steady_clock::now());
  device.reset();
  std::_Exit(kReturned);
}

// A close right as sound is turned on does not wait for the whole load: the
// end gives up at the close's deadline, or at the device's own limit, and
// ends the program there, normally.
TEST(LazySoundDevice, ItsEndGivesUpOnAModuleStillLoading) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* what;
    bool closeDeadline;
  };
  for (const Case c : {Case{"at the close's deadline", true}, Case{"at its own limit", false}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EXIT(endWithTheModuleStillLoading(c.closeDeadline), ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace
}  // namespace poker
