// Fine parallel lines worked out pixel by pixel look as the painter's own
// strokes of the same lines: at any scale and density, mirrored, crowded
// closer than a pixel, under a rounded clip, and turned (where the painter
// strokes them itself).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ui/art/ArtKit.h"

namespace poker::testing {
namespace {

using ui::art::hatch;
using ui::art::HatchLines;

// A card back's lattice in its 68 x 102 grid: x - y = d and x + y = d + 102.
const double kW = 68, kH = 102;
const QRectF kPanel(4, 4, kW - 8, kH - 8);

struct Scene {
  const char* what;
  QSize pixels;
  qreal dpr;
  QTransform world;
  double spacing, width;
  bool roundClip;
  int tolerance;  // the largest gap in any channel, of 255
};

QImage draw(const Scene& s, bool strokeByStroke) {
  QImage img(s.pixels, QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(s.dpr);
  img.fill(QColor(0x98, 0x14, 0x1E));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setWorldTransform(s.world);
  if (s.roundClip) {
    QPainterPath round;
    round.addRoundedRect(kPanel, 3, 3);
    p.setClipPath(round);
  } else {
    p.setClipRect(kPanel);
  }
  const QPen pen(QColor(255, 255, 255, 70), s.width);
  const double r = 1 / std::sqrt(2.0);
  HatchLines down{QPointF(r, -r), {}}, up{QPointF(r, r), {}};
  p.setPen(pen);
  for (double d = -kH; d < kW + kH; d += s.spacing) {
    if (strokeByStroke) {
      p.drawLine(QPointF(d, 0), QPointF(d + kH, kH));
      p.drawLine(QPointF(d, kH), QPointF(d + kH, 0));
    }
    down.offsets.push_back(d * r);
    up.offsets.push_back((d + kH) * r);
  }
  if (!strokeByStroke) hatch(p, kPanel, {down, up}, pen);
  return img;
}

int channelGap(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

TEST(Hatch, LooksAsTheLinesStrokedOneByOne) {
  const QTransform pile = QTransform::fromScale(76 / kW, 100 / kH);
  QTransform turned;
  turned.translate(30, 10).rotate(30).scale(0.8, 0.8);
  const Scene scenes[] = {
      {"the shuffle pile's card", QSize(76, 100), 1, pile, 3.2, 0.5, true, 3},
      {"the same at double density", QSize(152, 200), 2, pile, 3.2, 0.5, true, 3},
      {"moved and mirrored, wide lines", QSize(90, 120), 1,
       QTransform::fromTranslate(80, 8).scale(-1.1, 1.05), 6, 1.6, false, 3},
      {"moved at double density", QSize(180, 240), 2,
       QTransform::fromTranslate(20, 10).scale(1.1, 1.05), 6, 1.6, false, 3},
      {"lines closer than a pixel", QSize(30, 36), 1, QTransform::fromScale(0.42, 0.34), 3.2, 0.5,
       true, 3},
      // Where the painter has its own way with thin lines, or is turned, the
      // lines are stroked (from other ends: turned, the rounding differs more).
      {"a card at its designed size", QSize(68, 102), 1, QTransform(), 3.2, 0.5, true, 3},
      {"turned", QSize(120, 120), 1, turned, 3.2, 0.5, true, 16},
  };
  for (const Scene& s : scenes) {
    SCOPED_TRACE(s.what);
    const QImage ours = draw(s, false), strokes = draw(s, true);
    int worst = 0, lined = 0;
    for (int y = 0; y < ours.height(); ++y)
      for (int x = 0; x < ours.width(); ++x) {
        worst = std::max(worst, channelGap(ours.pixel(x, y), strokes.pixel(x, y)));
        lined += qRed(strokes.pixel(x, y)) != 0x98;
      }
    EXPECT_LE(worst, s.tolerance);
    // And the lines are really there: over a third of the panel is lit.
    const double panelPixels = std::abs(s.world.determinant()) * s.dpr * s.dpr * kPanel.width() *
                               kPanel.height();
    EXPECT_GT(lined, panelPixels / 3);
  }
}

}  // namespace
}  // namespace poker::testing
