#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <set>

#include "platform/qt/LazySoundDevice.h"
#include "platform/qt/QtPlatform.h"
#include "platform/test/TestPlatform.h"
#include "platform/test/ToneWav.h"

namespace poker {
namespace {

TEST(MixingGenerator, DrawsLieInTheUnitInterval) {
  MixingGenerator g;
  for (int i = 0; i < 100000; ++i) {
    const float v = g.next();
    ASSERT_GE(v, 0.0F);
    ASSERT_LT(v, 1.0F);
  }
}

TEST(MixingGenerator, AFreshGeneratorSeededWithAValueAlwaysDrawsTheSame) {
  MixingGenerator a, b;
  a.reseed(0.25F);
  b.reseed(0.25F);
  EXPECT_EQ(a.next(), b.next());
}

TEST(MixingGenerator, ReseedingMixesInsteadOfRestarting) {
  MixingGenerator g;
  std::set<float> firsts;
  for (int i = 0; i < 20; ++i) {
    g.reseed(3.0F);
    firsts.insert(g.next());
  }
  EXPECT_EQ(firsts.size(), 20U);
}

TEST(MixingGenerator, EntropyStartsDiffer) {
  EXPECT_NE(MixingGenerator::fromEntropy().next(), MixingGenerator::fromEntropy().next());
}

TEST(NumberFormat, MoneyAndSeedTextsFollowTheLocale) {
  QtNumberFormat br(QLocale(QLocale::Portuguese, QLocale::Brazil));
  QtNumberFormat c(QLocale::c());
  EXPECT_EQ(br.format(4950.0, "##,###,##0.00"), "4.950,00");
  EXPECT_EQ(br.format(0.0, "##,###,##0.00"), "0,00");
  EXPECT_EQ(br.format(1.5, "#,##0.00"), "1,50");
  EXPECT_EQ(br.format(1234567.0, "##,###,##0.00"), "1.234.567,00");
  EXPECT_EQ(c.format(4950.0, "##,###,##0.00"), "4,950.00");

  EXPECT_EQ(br.singleToText(0.6484358F), "0,6484358");
  EXPECT_EQ(c.singleToText(0.6484358F), "0.6484358");
  EXPECT_EQ(br.textToSingle("0,6484358"), 0.6484358F);
  EXPECT_EQ(c.textToSingle("0.5"), 0.5F);
  EXPECT_FALSE(br.textToSingle("abc").has_value());
  EXPECT_FALSE(br.textToSingle("").has_value());
  EXPECT_TRUE(br.isNumeric("5,00"));
  EXPECT_FALSE(br.isNumeric("cinco"));
}

TEST(SettingsStore, KeepsTheSeedInTheUsersConfigFolder) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
  QtSettingsStore store;
  EXPECT_EQ(store.read("Dovrel", "Ramdomize", "Seed"), "");
  store.write("Dovrel", "Ramdomize", "Seed", "0,6484358");
  EXPECT_EQ(store.read("Dovrel", "Ramdomize", "Seed"), "0,6484358");
  EXPECT_TRUE(QFile::exists(home.path() + "/Dovrel/Dovrel.conf"));
  qputenv("XDG_CONFIG_HOME", saved);
}

// The user's config folder somewhere else for one test. The store takes the
// folder from XDG_CONFIG_HOME once a run, so a later test moves it itself.
class ConfigHome {
 public:
  explicit ConfigHome(const QString& path) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
  }
  ~ConfigHome() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  }
};

TEST(SettingsStore, WhatCannotBeStoredIsToldInOneLineAndTheGameGoesOn) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  // A file where the config folder should be: writes fail even for root.
  QFile blocker(home.path() + "/config");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  ConfigHome config(blocker.fileName());
  QtSettingsStore store;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(store.read("Dovrel", "Ramdomize", "Seed"), "");
  store.write("Dovrel", "Ramdomize", "Seed", "0,5");
  store.write("Dovrel", "Ramdomize", "Seed", "0,25");  // the same fault again
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(told,
            "PokerVORA: não foi possível gravar Ramdomize/Seed em " +
                blocker.fileName().toStdString() + "/Dovrel/Dovrel.conf: " +
                blocker.fileName().toStdString() + " não é uma pasta\n");
}

TEST(SettingsStore, AFileThatCannotBeReadIsToldOnceForReadingAndWriting) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  ASSERT_TRUE(QDir(home.path()).mkpath("Dovrel/Dovrel.conf"));  // a folder in its place
  ConfigHome config(home.path());
  QtSettingsStore store;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(store.read("Dovrel", "Ramdomize", "Seed"), "");
  store.write("Dovrel", "Ramdomize", "Seed", "0,5");
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(told, "PokerVORA: não foi possível ler nem gravar a configuração em " +
                      home.path().toStdString() +
                      "/Dovrel/Dovrel.conf: há uma pasta no lugar do arquivo\n");
}

TEST(SettingsStore, AGarbledFileIsToldAndReplacedByWhatIsWritten) {
  struct Garbage {
    const char* what;
    QByteArray bytes;
    bool told;  // a part of it could not be read
  };
  const Garbage cases[] = {
      {"a section never closed", "\x01\xff\n[Ramdomize\nSeed=0,5\n", true},
      {"invalid UTF-8", "[Ramdomize]\nSeed=\xff\xfe\xc3(\n", false},
      {"a huge line", "[Ramdomize]\nSeed=" + QByteArray(4 << 20, '9'), false},
  };
  for (const Garbage& g : cases) {
    SCOPED_TRACE(g.what);
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir(home.path()).mkpath("Dovrel"));
    QFile conf(home.path() + "/Dovrel/Dovrel.conf");
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(g.bytes);
    conf.close();
    ConfigHome config(home.path());
    QtSettingsStore store;
    ::testing::internal::CaptureStderr();
    store.read("Dovrel", "Ramdomize", "Seed");
    store.write("Dovrel", "Ramdomize", "Seed", "0,75");
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(told.empty(), !g.told) << told;
    if (g.told) {
      EXPECT_NE(told.find("está danificada"), std::string::npos) << told;
    }
    EXPECT_EQ(store.read("Dovrel", "Ramdomize", "Seed"), "0,75");
  }
}

TEST(VirtualEventLoop, RunsScriptedInputInTimeOrder) {
  testing::VirtualEventLoop loop;
  std::vector<int> order;
  loop.at(300, [&] { order.push_back(3); });
  loop.at(100, [&] { order.push_back(1); });
  loop.at(200, [&] { order.push_back(2); });
  loop.processEvents();
  EXPECT_EQ(loop.now(), 100);
  loop.runUntil(1000);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(loop.now(), 1000);
  EXPECT_THROW(loop.processEvents(), testing::IdleForever);
}

TEST(ScriptedRandom, YieldsChosenDrawsAndRecordsReseeds) {
  testing::ScriptedRandom r;
  r.script({0.5F, 0.25F});
  r.reseed(0.75F);
  EXPECT_EQ(r.next(), 0.5F);
  EXPECT_EQ(r.next(), 0.25F);
  const float fallback = r.next();
  EXPECT_GE(fallback, 0.0F);
  EXPECT_LT(fallback, 1.0F);
  EXPECT_EQ(r.reseeds, std::vector<float>{0.75F});
  EXPECT_EQ(r.drawn, 3);
}

// The sound device loads with the first file played, from the module beside
// the program; until then no command has anything to act on.
TEST(LazySoundDevice, LoadsTheModuleOnTheFirstPlayOnly) {
  QtFolders folders;
  LazySoundDevice device(folders);
  for (const char* c : {"Close All", "Stop X.WAV", "Pause X.WAV", "Close X.WAV", "Playx", "", "Play"})
    device.execute(c);
  EXPECT_EQ(device.loaded(), nullptr);
  device.execute("  pLAY NENHUM.WAV");
  ASSERT_NE(device.loaded(), nullptr);
  SoundDevice* const first = device.loaded();
  // The module's device plays a real file and closes it, through the event loop.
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

// Without its module the game plays on in silence, and says why once.
TEST(LazySoundDevice, AModuleThatCannotLoadIsToldOnceAndPlaysNothing) {
  QTemporaryDir folder;
  QFile notAModule(folder.filePath("pokervora_sound.so"));
  ASSERT_TRUE(notAModule.open(QIODevice::WriteOnly));
  notAModule.write("not a module");
  notAModule.close();
  for (const QString& path : {folder.filePath("missing.so"), notAModule.fileName()}) {
    QtFolders folders;
    LazySoundDevice device(folders, path.toStdString());
    ::testing::internal::CaptureStderr();
    device.execute("Play A.WAV");
    device.execute("Play B.WAV");
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(device.loaded(), nullptr);
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    EXPECT_EQ(told.rfind("PokerVORA: sem som: ", 0), 0U) << told;
  }
}

}  // namespace
}  // namespace poker
