#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>
#include <set>

#include "platform/qt/QtPlatform.h"
#include "platform/test/TestPlatform.h"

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

TEST(NumberFormat, MoneyTextsFollowTheLocale) {
  QtNumberFormat br(QLocale(QLocale::Portuguese, QLocale::Brazil));
  QtNumberFormat c(QLocale::c());
  EXPECT_EQ(br.format(4950.0, "##,###,##0.00"), "4.950,00");
  EXPECT_EQ(br.format(0.0, "##,###,##0.00"), "0,00");
  EXPECT_EQ(br.format(1.5, "#,##0.00"), "1,50");
  EXPECT_EQ(br.format(1234567.0, "##,###,##0.00"), "1.234.567,00");
  EXPECT_EQ(c.format(4950.0, "##,###,##0.00"), "4,950.00");

  EXPECT_TRUE(br.isNumeric("5,00"));
  EXPECT_FALSE(br.isNumeric("cinco"));
}

// A kept number is written in one form under every locale, so that a run
// under another locale reads it; both decimal marks read back.
TEST(NumberFormat, KeptNumbersTakeAPointAndReadEitherMark) {
  QtNumberFormat br(QLocale(QLocale::Portuguese, QLocale::Brazil));
  QtNumberFormat c(QLocale::c());
  QtNumberFormat de(QLocale(QLocale::German, QLocale::Germany));
  for (QtNumberFormat* numbers : {&br, &c, &de}) {
    EXPECT_EQ(numbers->singleToText(0.6484358F), "0.6484358");
    EXPECT_EQ(numbers->singleToText(0.5F), "0.5");
    EXPECT_EQ(numbers->singleToText(1.234568e-05F), "1.234568e-05");
    // An exact tie at the seventh digit rounds up, as it always did.
    EXPECT_EQ(numbers->singleToText(0.19140625F), "0.1914063");
    for (const char* text :
         {"0.6484358", "0,6484358", " 0,6484358 ", "6.484358e-01", "6,484358E-01"})
      EXPECT_EQ(numbers->textToSingle(text), 0.6484358F) << text;
    for (const char* text : {"", "abc", "0,5xyz", "0.5.5", "0,5,5", "0.5,5", "1.000,5", "0x1p-1"})
      EXPECT_FALSE(numbers->textToSingle(text).has_value()) << text;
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

// The folder of the sound commands is the game's: the game moves it (to the
// parent of the program's folder and back) and the process's own folder,
// where the file windows open, stays where the player left it.
TEST(QtFolders, TheSoundFolderMovesAndTheProcesssFolderStays) {
  const QString process = QDir::currentPath();
  QtFolders folders;
  EXPECT_EQ(folders.currentFolder(), process.toStdString());
  const std::string program = folders.programFolder();
  struct Case {
    std::string to;
    QString expected;
  };
  const Case cases[] = {
      {program + "\\..", QDir::cleanPath(QString::fromStdString(program) + "/..")},
      {program, QString::fromStdString(program)},
      {"MUSICAS\\TRILHAS", QString::fromStdString(program) + "/MUSICAS/TRILHAS"},
      {"..\\..", QString::fromStdString(program) + ""},
      {"/", "/"},
  };
  for (const Case& c : cases) {
    folders.setCurrentFolder(c.to);
    EXPECT_EQ(QString::fromStdString(folders.currentFolder()), c.expected) << c.to;
    EXPECT_EQ(QDir::currentPath(), process) << c.to;
  }
}

}  // namespace
}  // namespace poker
