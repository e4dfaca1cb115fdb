// Chips: the rack's stack pictures and the single chips on the table.
//
// A stack picture is a baize-lined wooden rack seen from the front, with
// six seats on its shelf where the chips stand in stacks of five, so that a
// count reads at a glance. The front lip carries a small chip face of the
// stack's value on the left and a brass plate with the count on the right.
//
// A table chip is one chip seen from the side, exactly one row of a pile
// high, so that a column of them stands as a stack.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <array>

#include "ui/art/Art.h"
#include "ui/art/ArtKit.h"

namespace poker::ui {

namespace {

using art::jitter;
using art::shade;

struct ChipColours {
  int value;
  QColor body;
  QColor insert;  // the edge inserts
  QColor accent;  // the thin ring on the chip's face
};

const std::array<ChipColours, 4>& chipColours() {
  static const std::array<ChipColours, 4> list = {{
      {1, QColor(0xEE, 0xEA, 0xDE), QColor(0x2C, 0x4F, 0xA3), QColor(0x2C, 0x4F, 0xA3)},
      {5, QColor(0xC4, 0x1E, 0x26), QColor(0xF6, 0xF2, 0xE8), QColor(0xF6, 0xF2, 0xE8)},
      {10, QColor(0x1E, 0x55, 0xC0), QColor(0xF6, 0xF2, 0xE8), QColor(0xF6, 0xF2, 0xE8)},
      {50, QColor(0x22, 0x22, 0x26), QColor(0xF0, 0xEC, 0xE0), QColor(0xD8, 0xB0, 0x4C)},
  }};
  return list;
}

const ChipColours* coloursFor(int value) {
  for (const ChipColours& c : chipColours())
    if (c.value == value) return &c;
  return nullptr;
}

// ---------------------------------------------------------------------------
// The rack. Designed on an 83 x 43 grid (the rack button's size): a wooden
// stand with six round seats on its shelf, the chips standing on them in
// stacks of five, and a front lip that carries the value's mark and the
// count.

constexpr double kW = 83, kH = 43;
constexpr double kChipR = 5.5;       // half a chip's width
constexpr double kChipT = 4.0;       // a chip's thickness
constexpr double kChipE = 1.8;       // half the height of a chip's face in view
constexpr double kSeatY = 28.0;      // the centre of a seat on the shelf
constexpr double kLipTop = 31.0;     // top of the front lip
constexpr double kStackLeft = 4.0;   // the first seat's left edge
constexpr double kStackStep = 13.0;  // from one seat to the next

void paintWood(QPainter& p, const QRectF& r, double radius, double lightness) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, shade(QColor(0x8A, 0x46, 0x22), lightness));
  g.setColorAt(0.5, shade(QColor(0x6A, 0x31, 0x16), lightness));
  g.setColorAt(1, shade(QColor(0x47, 0x1E, 0x0B), lightness));
  p.setBrush(g);
  p.drawRoundedRect(r, radius, radius);
}

// One chip seen from the front and a little above: its edge band with the
// inserts where the chip's (random) turn puts them, and its face on top.
// top is the centre of the chip's upper face.
void paintChip(QPainter& p, const ChipColours& c, double cx, double top, unsigned turnSeed) {
  const double r = kChipR, t = kChipT, e = kChipE;
  QPainterPath body;
  body.addRect(QRectF(cx - r, top, 2 * r, t));
  body.addEllipse(QPointF(cx, top + t), r, e);
  body = body.simplified();
  QPainterPath face;
  face.addEllipse(QPointF(cx, top), r, e);
  const QPainterPath edge = body.subtracted(face);

  p.save();
  p.setClipPath(edge);
  p.fillRect(edge.boundingRect(), c.body);
  // Six inserts around the rim, 60 degrees apart, 24 degrees wide.
  const double turn = jitter(c.value * 131u, turnSeed) * 60.0;
  for (int k = -2; k <= 2; ++k) {
    const double a = turn + 60.0 * k - 30.0;  // 0 faces us
    const double a0 = qDegreesToRadians(std::max(a - 12.0, -90.0));
    const double a1 = qDegreesToRadians(std::min(a + 12.0, 90.0));
    if (a1 <= a0) continue;
    const double x0 = cx + r * std::sin(a0), x1 = cx + r * std::sin(a1);
    p.fillRect(QRectF(x0, top - e, x1 - x0, t + 2 * e + 1), c.insert);
  }
  // The edge is round: lit from the upper left.
  QLinearGradient round(cx - r, 0, cx + r, 0);
  round.setColorAt(0.0, QColor(0, 0, 0, 110));
  round.setColorAt(0.18, QColor(255, 255, 255, 40));
  round.setColorAt(0.35, QColor(255, 255, 255, 70));
  round.setColorAt(0.6, QColor(0, 0, 0, 0));
  round.setColorAt(1.0, QColor(0, 0, 0, 130));
  p.fillRect(edge.boundingRect(), round);
  p.restore();
  // The seam under the chip.
  p.setPen(QPen(QColor(0, 0, 0, 150), 0.5));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(cx - r, top + t - e, 2 * r, 2 * e), 180 * 16, 180 * 16);

  // The face: the rim with its spots, the inner ring, a soft shine.
  p.setPen(Qt::NoPen);
  p.setBrush(shade(c.body, c.value == 1 ? 0.97 : 1.12));
  p.drawPath(face);
  p.save();
  p.setClipPath(face);
  p.setBrush(c.insert);
  for (int k = 0; k < 6; ++k) {
    const double a = qDegreesToRadians(60.0 * k + turn);
    const QPointF at(cx + r * 0.86 * std::cos(a), top + e * 0.86 * std::sin(a));
    p.drawEllipse(at, 1.0, 0.55);
  }
  p.setPen(QPen(c.accent, 0.45));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(cx, top), r * 0.58, e * 0.58);
  p.restore();
}

// The round face of a chip seen from above, used as the value's mark.
void paintChipMark(QPainter& p, const ChipColours& c, QPointF centre, double radius) {
  p.setPen(QPen(shade(c.body, 0.55), radius * 0.14));
  p.setBrush(c.body);
  p.drawEllipse(centre, radius, radius);
  p.setPen(Qt::NoPen);
  p.setBrush(c.insert);
  for (int k = 0; k < 6; ++k) {
    p.save();
    p.translate(centre);
    p.rotate(60.0 * k + 15);
    p.drawRect(QRectF(-radius * 0.2, -radius * 0.95, radius * 0.4, radius * 0.3));
    p.restore();
  }
  p.setPen(QPen(c.accent, radius * 0.12));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, radius * 0.52, radius * 0.52);
}

void paintStack(QPainter& p, const QString& key, QSizeF size) {
  const ChipColours* c = coloursFor(key.mid(1, 2).toInt());
  const int count = key.mid(4, 2).toInt();
  if (!c) return;
  p.scale(size.width() / kW, size.height() / kH);

  // The stand: a wooden frame lined with baize, a shelf and a front lip.
  p.setPen(QPen(QColor(0x24, 0x0E, 0x04), 1));
  paintWood(p, QRectF(0.5, 0.5, kW - 1, kH - 1), 4, 1.0);
  const QRectF lining(2.5, 2.5, kW - 5, kSeatY - 6);
  QLinearGradient baize(lining.topLeft(), lining.bottomLeft());
  baize.setColorAt(0, QColor(0x0A, 0x33, 0x18));
  baize.setColorAt(1, QColor(0x17, 0x58, 0x2C));
  p.setPen(Qt::NoPen);
  p.setBrush(baize);
  p.drawRoundedRect(lining.adjusted(0, 0, 0, 2), 2.5, 2.5);
  QRadialGradient glow(QPointF(kW / 2, 4), kW * 0.55);
  glow.setColorAt(0, QColor(210, 255, 200, 45));
  glow.setColorAt(1, QColor(210, 255, 200, 0));
  p.setBrush(glow);
  p.drawRect(lining);
  const QRectF shelf(2.5, kSeatY - 5, kW - 5, kLipTop - kSeatY + 5);
  QLinearGradient top(shelf.topLeft(), shelf.bottomLeft());
  top.setColorAt(0, QColor(0x5C, 0x2B, 0x12));
  top.setColorAt(1, QColor(0x94, 0x4E, 0x24));
  p.setBrush(top);
  p.drawRect(shelf);
  p.fillRect(QRectF(2.5, shelf.top(), kW - 5, 0.6), QColor(0, 0, 0, 90));

  // The seats, then the stacks standing on them, bottom chip first.
  for (int s = 0; s < 6; ++s) {
    const double cx = kStackLeft + kChipR + s * kStackStep;  // edges on whole pixels
    // Each seat is ringed in the value's colour, as racks are colour-coded.
    p.setPen(QPen(c->value == 50 ? c->accent : c->body, 0.8));
    p.setBrush(QColor(0x2A, 0x12, 0x06, 220));
    p.drawEllipse(QPointF(cx, kSeatY + 0.3), kChipR + 0.4, kChipE + 0.5);
    p.setPen(Qt::NoPen);
    const int inStack = std::clamp(count - 5 * s, 0, 5);
    for (int k = 0; k < inStack; ++k) {
      const double chipTop = kSeatY - (k + 1) * kChipT;
      paintChip(p, *c, cx, chipTop, static_cast<unsigned>(5 * s + k));
    }
  }

  // The front lip with its bevel, the value's mark and the count plate.
  const QRectF lip(1, kLipTop, kW - 2, kH - kLipTop - 1);
  QLinearGradient wood(lip.topLeft(), lip.bottomLeft());
  wood.setColorAt(0, QColor(0xB0, 0x63, 0x32));
  wood.setColorAt(0.15, QColor(0x86, 0x42, 0x1D));
  wood.setColorAt(1, QColor(0x4C, 0x20, 0x0C));
  p.setPen(Qt::NoPen);
  p.setBrush(wood);
  p.drawRoundedRect(lip, 3, 3);
  p.fillRect(QRectF(2, kLipTop, kW - 4, 0.7), QColor(255, 220, 170, 110));

  paintChipMark(p, *c, QPointF(7.5, (kLipTop + kH) / 2), 3.6);

  const QRectF plate(kW - 22, kLipTop + 1.5, 19, kH - kLipTop - 3.5);
  QLinearGradient brass(plate.topLeft(), plate.bottomLeft());
  brass.setColorAt(0, QColor(0xF8, 0xE4, 0x9A));
  brass.setColorAt(1, QColor(0xC0, 0x92, 0x34));
  p.setPen(QPen(QColor(0x5A, 0x3C, 0x0C), 0.6));
  p.setBrush(brass);
  p.drawRoundedRect(plate, 1.5, 1.5);
  // Hinted text, so that the count stays sharp on a plain screen.
  p.setPen(QColor(0x2A, 0x18, 0x04));
  p.setFont(art::artFont(false, 9));
  p.drawText(plate.translated(0, 0.3), Qt::AlignCenter, QString::number(count));
}

// ---------------------------------------------------------------------------
// A table chip: 16 x 6, one chip's edge seen from the side.

void paintTableChip(QPainter& p, const QString& key, QSizeF size) {
  const ChipColours* c = coloursFor(key.mid(5).toInt());
  if (!c) return;
  p.scale(size.width() / 16.0, size.height() / 6.0);

  // The edge: a band the full height of a pile's row, so that chips laid
  // one above the other touch like a stack, with slightly rounded corners.
  const QRectF band(0.25, 0, 15.5, 6);
  QPainterPath edge;
  edge.addRoundedRect(band, 1.6, 1.6);
  p.save();
  p.setClipPath(edge);
  p.fillRect(band, c->body);
  // Inserts where the edge faces us: one in the middle, one near each end
  // (narrower, as the edge turns away).
  const double xs[][2] = {{6.5, 9.5}, {1.7, 3.0}, {13.0, 14.3}};
  for (const auto& s : xs) p.fillRect(QRectF(s[0], 0, s[1] - s[0], 6), c->insert);
  QLinearGradient light(0, 0, 0, 6);
  light.setColorAt(0, QColor(255, 255, 255, 170));
  light.setColorAt(0.17, QColor(255, 255, 255, 60));
  light.setColorAt(0.3, QColor(255, 255, 255, 0));
  light.setColorAt(0.75, QColor(0, 0, 0, 20));
  light.setColorAt(0.84, QColor(0, 0, 0, 70));
  light.setColorAt(1, QColor(0, 0, 0, 200));
  p.fillRect(band, light);
  QLinearGradient round(0, 0, 16, 0);
  round.setColorAt(0, QColor(0, 0, 0, 120));
  round.setColorAt(0.2, QColor(0, 0, 0, 0));
  round.setColorAt(0.3, QColor(255, 255, 255, 40));
  round.setColorAt(0.45, QColor(255, 255, 255, 0));
  round.setColorAt(0.8, QColor(0, 0, 0, 0));
  round.setColorAt(1, QColor(0, 0, 0, 130));
  p.fillRect(band, round);
  p.restore();
}

}  // namespace

void registerChipPainters() {
  for (const ChipColours& c : chipColours()) {
    for (int n = 0; n <= 30; ++n)
      Art::addPainter(QString("F%1_%2").arg(c.value, 2, 10, QChar('0')).arg(n, 2, 10, QChar('0')),
                      paintStack);
    Art::addPainter(QString("Ficha%1").arg(c.value), paintTableChip);
  }
}

}  // namespace poker::ui
