// The game's pictures: every key the game uses gives a picture of the size
// asked for at both screen densities, unknown keys give none, and pictures
// that stand for different things look different.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QImage>
#include <QSet>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "ArtKeys.h"
#include "ui/art/Art.h"

namespace poker::testing {
namespace {

using ui::Art;

// Converting to ARGB32 first lets pictures of any source format be compared. The SHA-1 of the raw
// pixel bytes matches only when the converted pixels are identical, so this checks exact sameness,
// not likeness.
QByteArray fingerprint(const QPixmap& pm) {
  const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
  return QCryptographicHash::hash(
      QByteArrayView(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()),
      QCryptographicHash::Sha1);
}

// How much of the picture is not fully transparent.
double coverage(const QPixmap& pm) {
  const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
  qsizetype inked = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) inked += qAlpha(img.pixel(x, y)) > 0;
  // The result is the share of pixels with any alpha, from 0 to 1. Callers assert the picture is
  // not null before measuring it.
  return double(inked) / (img.width() * img.height());
}

// The mean difference of two pictures of one size, 0 (same) to 1.
double difference(const QPixmap& a, const QPixmap& b) {
  const QImage x = a.toImage().convertToFormat(QImage::Format_ARGB32);
  const QImage y = b.toImage().convertToFormat(QImage::Format_ARGB32);
  double sum = 0;
  // The loops walk only the first picture's size, so both pictures must be the same size.
  for (int r = 0; r < x.height(); ++r)
    for (int c = 0; c < x.width(); ++c) {
      const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
             std::abs(qBlue(p) - qBlue(q));
    }
  // The sum is divided by the largest possible gap: 255 in each of three colour channels at every
  // pixel. Alpha is left out. For example, two 16 × 6 chips that differ fully in one channel on 10
  // pixels give 2550 / (765 × 96) ≈ 0.035.
  return sum / (3.0 * 255.0 * x.width() * x.height());
}

class EveryPicture : public ::testing::TestWithParam<double> {};

TEST_P(EveryPicture, IsDrawnAtItsSizeAndDensity) {
  const double dpr = GetParam();
  Art art(dpr);
  for (const ArtGroup& g : allArt()) {
    for (const QString& key : g.keys) {
      SCOPED_TRACE(key.toStdString());
      const QPixmap pm = art.picture(key.toStdString(), g.size);
      ASSERT_FALSE(pm.isNull());
      EXPECT_EQ(pm.deviceIndependentSize().toSize(), g.size);
      // At dpr 2, a 68 × 102 card is 136 × 204 device pixels, while its device-independent size
      // stays 68 × 102.
      EXPECT_EQ(pm.size(), g.size * dpr);
      // More than a fifth of the pixels must carry some alpha.
      EXPECT_GT(coverage(pm), 0.2) << "the picture is (nearly) empty";
    }
  }
}

TEST_P(EveryPicture, DiffersWithinItsGroup) {
  Art art(GetParam());
  for (const ArtGroup& g : allArt()) {
    if (!g.distinct) continue;
    // The seen set is new for each group, so a picture may repeat across groups. FRENTE matching
    // Fundo01 is expected.
    QSet<QByteArray> seen;
    for (const QString& key : g.keys) {
      SCOPED_TRACE(key.toStdString());
      const QByteArray print = fingerprint(art.picture(key.toStdString(), g.size));
      EXPECT_FALSE(seen.contains(print)) << "looks like another of the " << g.name.toStdString();
      seen.insert(print);
    }
  }
}

// Each EveryPicture test runs once at density 1.0 and once at 2.0.
INSTANTIATE_TEST_SUITE_P(Density, EveryPicture, ::testing::Values(1.0, 2.0));

// Pictures the player must tell apart at a glance differ in a good part of
// their area, not in a pixel here and there.
struct Glance {
  const char* what;
  QSize size;
  std::vector<std::pair<QString, QString>> pairs;
  // The smallest difference that the closest pair of the case must exceed.
  double least;
};

std::vector<std::pair<QString, QString>> everyPair(const std::vector<QString>& keys) {
  std::vector<std::pair<QString, QString>> pairs;
  for (std::size_t i = 0; i < keys.size(); ++i)
    for (std::size_t j = i + 1; j < keys.size(); ++j) pairs.push_back({keys[i], keys[j]});
  return pairs;
}

std::vector<QString> numbered(const char* prefix, int from, int to, int step) {
  std::vector<QString> keys;
  for (int i = from; i <= to; i += step)
    keys.push_back(QString("%1%2").arg(prefix).arg(i, 2, 10, QChar('0')));
  return keys;
}

TEST(Pictures, DifferAtAGlance) {
  std::vector<std::pair<QString, QString>> markedAndPlain;
  // Each odd back is paired with the next even one: Fundo01 with Fundo02, up to Fundo19 with
  // Fundo20.
  for (int d = 1; d <= 19; d += 2)
    markedAndPlain.push_back({QString("Fundo%1").arg(d, 2, 10, QChar('0')),
                              QString("Fundo%1").arg(d + 1, 2, 10, QChar('0'))});
  const Glance cases[] = {
      {"opponent faces", QSize(37, 37), everyPair(numbered("Cara", 1, 27, 1)), 0.05},
      {"back designs", QSize(68, 102), everyPair(numbered("Fundo", 1, 19, 2)), 0.05},
      {"a back and its marked back", QSize(68, 102), markedAndPlain, 0.02},
      {"table chips", QSize(16, 6), everyPair({"Ficha1", "Ficha5", "Ficha10", "Ficha50"}), 0.1},
      {"empty stacks", QSize(83, 43), everyPair({"F01_00", "F05_00", "F10_00", "F50_00"}), 0.005},
      {"stacks one chip apart", QSize(83, 43), {{"F05_10", "F05_11"}, {"F50_29", "F50_30"}}, 0.003},
  };
  Art art(1.0);
  for (const Glance& g : cases) {
    // The search starts at 1, the largest possible difference, so least ends as the difference of
    // the closest pair.
    double least = 1;
    for (const auto& [a, b] : g.pairs)
      least = std::min(least, difference(art.picture(a.toStdString(), g.size),
                                         art.picture(b.toStdString(), g.size)));
    EXPECT_GT(least, g.least) << g.what;
  }
}

TEST(Pictures, UnknownKeysGiveNoPicture) {
  Art art(1.0);
  // These keys lie just outside the generated ranges: counts past 30, a chip value of 2, backs 00
  // and 21, faces 00 and 28, a rank or suit not in the lists, and lower-case "frente", which shows
  // that matching is case-sensitive.
  for (const char* key : {"", "XX", "1C", "AX", "F01_31", "F02_05", "F50_99", "Ficha2", "Fundo00",
                          "Fundo21", "Cara00", "Cara28", "Seta", "frente"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(art.picture(key, QSize(68, 102)).isNull());
  }
}

TEST(Pictures, TheInstalledBackIsDesignOne) {
  Art art(1.0);
  const QSize card(68, 102);
  // The installed front and marked back must be pixel for pixel the first pair of back designs.
  EXPECT_EQ(fingerprint(art.picture("FRENTE", card)), fingerprint(art.picture("Fundo01", card)));
  EXPECT_EQ(fingerprint(art.picture("DORSO", card)), fingerprint(art.picture("Fundo02", card)));
}

TEST(Pictures, FollowTheSizeAskedFor) {
  // A widget of another size than designed still gets a whole picture.
  Art art(2.0);
  for (const char* key : {"AC", "F10_17", "Cara05", "Mensagem", "Fundo07"}) {
    SCOPED_TRACE(key);
    // At dpr 2, a 50 × 30 request must give 100 × 60 pixels, even though none of these pictures is
    // designed at that size.
    const QPixmap pm = art.picture(key, QSize(50, 30));
    ASSERT_FALSE(pm.isNull());
    EXPECT_EQ(pm.size(), QSize(100, 60));
  }
}

}  // namespace
}  // namespace poker::testing
