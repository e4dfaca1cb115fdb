// The user's settings store on disk: where it keeps its values, and what it
// does with a file it cannot use.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/qt/QtPlatform.h"

namespace poker {
namespace {

// The user's config folder somewhere else for one test.
class ConfigHome {
 public:
  explicit ConfigHome(const QString& path) : saved_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", path.toUtf8());
  }
  ~ConfigHome() { qputenv("XDG_CONFIG_HOME", saved_); }
  ConfigHome(const ConfigHome&) = delete;
  ConfigHome& operator=(const ConfigHome&) = delete;

 private:
  QByteArray saved_;
};

TEST(SettingsStore, KeepsTheSeedInTheUsersConfigFolder) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  ConfigHome config(home.path());
  QtSettingsStore store;
  EXPECT_EQ(store.read("Dovrel", "Ramdomize", "Seed"), "");
  store.write("Dovrel", "Ramdomize", "Seed", "0,6484358");
  EXPECT_EQ(store.read("Dovrel", "Ramdomize", "Seed"), "0,6484358");
  EXPECT_TRUE(QFile::exists(home.path() + "/Dovrel/Dovrel.conf"));
}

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

}  // namespace
}  // namespace poker
