// The ten card-back designs. Each is a patterned panel inside a white
// border, symmetric top to bottom as backs are. The marked back of a design
// (a card being exchanged) is the same back lit up, framed in gold, with a
// badge of two turning arrows in the middle.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include "ui/art/CardArt.h"

namespace poker::ui::art {

namespace {

// The patterned panel sits 4 units inside the card on each side, spanning 4 to 64 across and 4 to
// 98 down, 60 by 94; every design is laid out against it.
const QRectF kPanel(4, 4, kCardW - 8, kCardH - 8);

// paintBack sets this as the clip, so each design may overdraw and is trimmed to the panel's
// rounded corners.
QPainterPath panelPath() {
  QPainterPath path;
  path.addRoundedRect(kPanel, 3, 3);
  return path;
}

QPointF centre() { return kPanel.center(); }

void fillPanel(QPainter& p, const QColor& top, const QColor& bottom) {
  // A diagonal gradient from the top colour at the panel's top-left to the bottom colour at its
  // bottom-right.
  QLinearGradient g(kPanel.topLeft(), kPanel.bottomRight());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(kPanel, g);
}

// Two families of parallel diagonal lines across the panel: x - y = d and
// x + y = d + kCardH.
void lattice(QPainter& p, double spacing, const QPen& pen) {
  // With normal (r, -r) the offset d·r picks the line x - y = d, and with (r, r) the offset (d +
  // kCardH)·r picks x + y = d + kCardH. d runs from -102 to below 170, covering x - y (-94 to 60)
  // and x + y (8 to 162) over the panel; spacing 3.2 gives 85 ascending offsets per family.
  const double r = 1 / std::sqrt(2.0);
  HatchLines down{QPointF(r, -r), {}}, up{QPointF(r, r), {}};
  for (double d = -kCardH; d < kCardW + kCardH; d += spacing) {
    down.offsets.push_back(d * r);
    up.offsets.push_back((d + kCardH) * r);
  }
  hatch(p, kPanel, {down, up}, pen);
}

void innerFrame(QPainter& p, const QColor& c, double inset, double width) {
  p.setPen(QPen(c, width));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(kPanel.adjusted(inset, inset, -inset, -inset), 2, 2);
}

// Ellipses turned about the middle: an engraved rosette.
void rosette(QPainter& p, QPointF at, double rx, double ry, int petals, const QPen& pen) {
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  // An ellipse looks the same after a half turn, so the petals spread over 180 degrees: 12 petals
  // are 15 degrees apart. save and restore keep each turn from adding to the last.
  for (int k = 0; k < petals; ++k) {
    p.save();
    p.translate(at);
    p.rotate(180.0 * k / petals);
    p.drawEllipse(QPointF(0, 0), rx, ry);
    p.restore();
  }
}

QPainterPath star(QPointF at, double outer, double inner, int points, double turn = -90) {
  QPainterPath s;
  // 2 × points vertices alternate outer and inner radius, 180 / points degrees apart. With turn
  // -90 the first outer point is straight up, as y grows downward; 4 points give tips up, right,
  // down and left.
  for (int k = 0; k < 2 * points; ++k) {
    const double a = qDegreesToRadians(turn + 180.0 * k / points);
    const double r = k % 2 ? inner : outer;
    const QPointF v(at.x() + r * std::cos(a), at.y() + r * std::sin(a));
    if (k == 0)
      s.moveTo(v);
    else
      s.lineTo(v);
  }
  s.closeSubpath();
  return s;
}

void suitBadge(QPainter& p, QPointF at, double r, const QColor& ring, const QColor& field) {
  p.setPen(QPen(ring, 1.2));
  p.setBrush(field);
  p.drawEllipse(at, r, r);
  p.setPen(QPen(ring, 0.5));
  p.drawEllipse(at, r - 1.8, r - 1.8);
  // The suits sit above, right, below and left of the middle, each 0.45 r out in a 0.46 r square:
  // with r = 12 they are 5.4 out and 5.52 across.
  const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
  const QPointF offsets[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  p.setPen(Qt::NoPen);
  for (int k = 0; k < 4; ++k) {
    const double s = r * 0.46;
    const QPointF c = at + offsets[k] * r * 0.45;
    p.setBrush(isRed(suits[k]) ? kCardRed : kCardBlack);
    p.drawPath(suitPath(suits[k], QRectF(c.x() - s / 2, c.y() - s / 2, s, s)));
  }
}

// 1: red, a fine lattice and a medallion of the four suits.
void designClassicRed(QPainter& p) {
  fillPanel(p, QColor(0xC0, 0x26, 0x30), QColor(0x98, 0x14, 0x1E));
  lattice(p, 3.2, QPen(QColor(255, 255, 255, 70), 0.5));
  innerFrame(p, QColor(255, 255, 255, 200), 2.5, 0.8);
  innerFrame(p, QColor(255, 255, 255, 120), 4, 0.4);
  rosette(p, centre(), 16, 6, 12, QPen(QColor(255, 255, 255, 120), 0.45));
  suitBadge(p, centre(), 12, QColor(0xF6, 0xE6, 0xB8), QColor(0xFF, 0xFB, 0xF0));
}

// 2: blue, the same craft with a star.
void designClassicBlue(QPainter& p) {
  fillPanel(p, QColor(0x2A, 0x5C, 0xC0), QColor(0x16, 0x38, 0x86));
  lattice(p, 3.2, QPen(QColor(255, 255, 255, 70), 0.5));
  innerFrame(p, QColor(255, 255, 255, 200), 2.5, 0.8);
  innerFrame(p, QColor(255, 255, 255, 120), 4, 0.4);
  // Small stars 14 units inside the panel's top and bottom edges, at y 18 and 84.
  for (double y : {kPanel.top() + 14, kPanel.bottom() - 14}) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawPath(star(QPointF(centre().x(), y), 5, 2, 4));
  }
  p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 0.8));
  p.setBrush(QColor(0x1A, 0x44, 0x9A));
  p.drawEllipse(centre(), 13, 13);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF4, 0xD0, 0x6A));
  p.drawPath(star(centre(), 11, 4.4, 8));
  p.setBrush(QColor(0xFF, 0xF6, 0xDA));
  // -67.5 is 22.5 degrees past -90, half the 45 between 8-point tips, so the small star's tips
  // point between the large star's.
  p.drawPath(star(centre(), 7, 2.8, 8, -67.5));
}

// 3: green, engraved rosettes as on a banknote.
void designGuilloche(QPainter& p) {
  fillPanel(p, QColor(0x1E, 0x7A, 0x4A), QColor(0x0C, 0x4A, 0x2A));
  const QPen fine(QColor(0xE8, 0xFF, 0xE8, 90), 0.4);
  // A 3 by 5 grid of small rosettes, centred at x 14, 34 and 54 and at y 13 to 89, 19 apart.
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 3; ++col)
      rosette(p, QPointF(kPanel.left() + 10 + 20 * col, kPanel.top() + 9 + 19 * row), 9, 3.2, 8,
              fine);
  p.setPen(Qt::NoPen);
  // A solid ellipse in the ground colour blanks out the small rosettes behind the central one.
  p.setBrush(QColor(0x0C, 0x4A, 0x2A));
  p.drawEllipse(centre(), 20, 26);
  rosette(p, centre(), 18, 7, 18, QPen(QColor(0xF2, 0xE2, 0xA6, 200), 0.45));
  rosette(p, centre(), 10, 4, 12, QPen(QColor(0xFF, 0xFF, 0xFF, 180), 0.4));
  p.setPen(QPen(QColor(0xF2, 0xE2, 0xA6), 0.9));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre(), 20, 26);
  innerFrame(p, QColor(0xF2, 0xE2, 0xA6), 2.5, 0.9);
}

// 4: navy and gold, art-deco sunbursts from both ends.
void designDeco(QPainter& p) {
  fillPanel(p, QColor(0x1A, 0x24, 0x4A), QColor(0x0C, 0x12, 0x2C));
  const QColor gold(0xE2, 0xBC, 0x5E);
  for (int end = 0; end < 2; ++end) {
    // Each sunburst's origin lies 2 units beyond the panel's top or bottom edge; s turns the rays
    // inward, so the bottom burst mirrors the top one.
    const QPointF origin(centre().x(), end == 0 ? kPanel.top() - 2 : kPanel.bottom() + 2);
    // 17 rays cover a half turn, 11.25 degrees apart; odd rays are fainter and thinner, and their
    // 60-unit length runs past the clip.
    for (int k = 0; k <= 16; ++k) {
      const double a = qDegreesToRadians(180.0 * k / 16.0);
      const double s = end == 0 ? 1 : -1;
      p.setPen(
          QPen(QColor(gold.red(), gold.green(), gold.blue(), k % 2 ? 90 : 170), k % 2 ? 0.4 : 0.7));
      p.drawLine(origin, origin + QPointF(std::cos(a) * 60, s * std::sin(a) * 60));
    }
    for (double r : {10.0, 18.0, 26.0}) {
      p.setPen(QPen(gold, 0.6));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(origin, r, r);
    }
  }
  // The centre: a stepped diamond.
  for (int k = 0; k < 3; ++k) {
    // Three nested diamonds with half-widths 15, 10.5 and 6 and half-heights 1.3 times as much;
    // only the innermost is filled with gold.
    const double r = 15 - 4.5 * k;
    QPainterPath d;
    d.moveTo(centre() + QPointF(0, -r * 1.3));
    d.lineTo(centre() + QPointF(r, 0));
    d.lineTo(centre() + QPointF(0, r * 1.3));
    d.lineTo(centre() + QPointF(-r, 0));
    d.closeSubpath();
    p.setPen(QPen(gold, 0.8));
    p.setBrush(k == 2 ? gold : QColor(0x12, 0x1A, 0x3A));
    p.drawPath(d);
  }
  innerFrame(p, gold, 2.5, 0.9);
}

// 5: burgundy damask: rows of small gold lozenges.
void designDamask(QPainter& p) {
  fillPanel(p, QColor(0x7A, 0x12, 0x2C), QColor(0x52, 0x08, 0x1A));
  const QColor gold(0xE8, 0xC4, 0x6A);
  // 16 rows of 8 lozenges, 7.5 apart across and 6 down; odd rows shift half a step (3.75) so the
  // lozenges stagger.
  for (int row = 0; row < 16; ++row) {
    for (int col = 0; col < 8; ++col) {
      const QPointF at(kPanel.left() + 4 + 7.5 * col + (row % 2 ? 3.75 : 0),
                       kPanel.top() + 3 + 6 * row);
      QPainterPath lz;
      lz.moveTo(at + QPointF(0, -2.2));
      lz.quadTo(at + QPointF(0.5, -0.5), at + QPointF(1.6, 0));
      lz.quadTo(at + QPointF(0.5, 0.5), at + QPointF(0, 2.2));
      lz.quadTo(at + QPointF(-0.5, 0.5), at + QPointF(-1.6, 0));
      lz.quadTo(at + QPointF(-0.5, -0.5), at + QPointF(0, -2.2));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(gold.red(), gold.green(), gold.blue(), 150));
      p.drawPath(lz);
    }
  }
  p.setPen(QPen(gold, 1));
  p.setBrush(QColor(0x5A, 0x0A, 0x20));
  p.drawEllipse(centre(), 15, 19);
  p.setPen(QPen(gold, 0.5));
  p.drawEllipse(centre(), 13, 17);
  p.setPen(Qt::NoPen);
  p.setBrush(gold);
  p.drawPath(suitPath(Suit::Hearts, QRectF(centre().x() - 8, centre().y() - 8, 16, 16)));
  innerFrame(p, gold, 2.5, 0.9);
}

// 6: black and gold, a spade in a ring on fine hatching.
void designNoir(QPainter& p) {
  fillPanel(p, QColor(0x2A, 0x2A, 0x30), QColor(0x0E, 0x0E, 0x12));
  const QColor gold(0xD8, 0xB0, 0x4C);
  p.setPen(QPen(QColor(gold.red(), gold.green(), gold.blue(), 60), 0.4));
  for (double y = kPanel.top(); y < kPanel.bottom(); y += 2.2)
    p.drawLine(QPointF(kPanel.left(), y), QPointF(kPanel.right(), y));
  innerFrame(p, gold, 2.5, 1.0);
  innerFrame(p, gold, 4.5, 0.4);
  // Corner fans.
  for (int k = 0; k < 4; ++k) {
    // k % 2 chooses the right or left edge and k / 2 the bottom or top, so k = 0 to 3 gives the
    // four corners, each 4.5 units inside the panel.
    const QPointF c(k % 2 ? kPanel.right() - 4.5 : kPanel.left() + 4.5,
                    k / 2 ? kPanel.bottom() - 4.5 : kPanel.top() + 4.5);
    p.setPen(QPen(gold, 0.6));
    p.setBrush(Qt::NoBrush);
    for (double r : {4.0, 7.0}) p.drawEllipse(c, r, r);
  }
  p.setPen(QPen(gold, 1.1));
  p.setBrush(QColor(0x12, 0x12, 0x16));
  p.drawEllipse(centre(), 16, 16);
  p.setPen(QPen(gold, 0.5));
  p.drawEllipse(centre(), 13.5, 13.5);
  QLinearGradient g(centre() + QPointF(-8, -8), centre() + QPointF(8, 8));
  g.setColorAt(0, QColor(0xF6, 0xDE, 0x8E));
  g.setColorAt(1, QColor(0xA8, 0x7E, 0x24));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(suitPath(Suit::Spades, QRectF(centre().x() - 9, centre().y() - 9.5, 18, 18)));
}

// 7: teal fish scales.
void designScales(QPainter& p) {
  fillPanel(p, QColor(0x1A, 0x8C, 0x92), QColor(0x0C, 0x56, 0x62));
  for (int row = 0; row < 20; ++row) {
    // Columns start at -1 so the odd rows, shifted half a scale, still reach the left edge.
    for (int col = -1; col < 9; ++col) {
      const QPointF at(kPanel.left() + 7.5 * col + (row % 2 ? 3.75 : 0), kPanel.top() + 5 * row);
      QRadialGradient g(at + QPointF(0, 1), 4.5);
      g.setColorAt(0, QColor(255, 255, 255, 10));
      g.setColorAt(1, QColor(255, 255, 255, 45));
      p.setPen(QPen(QColor(0xE6, 0xFF, 0xFA, 150), 0.45));
      p.setBrush(g);
      // Qt counts these angles in sixteenths of a degree, counter-clockwise from three o'clock; a
      // start and a span of 180 degrees give the lower half of each circle, closed by its chord.
      p.drawChord(QRectF(at.x() - 3.75, at.y() - 3.75, 7.5, 7.5), 180 * 16, 180 * 16);
    }
  }
  // The centre: a sea flower on a cream medallion.
  p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 1.2));
  p.setBrush(QColor(0xF4, 0xFA, 0xF4));
  p.drawEllipse(centre(), 13, 13);
  p.setPen(QPen(QColor(0x1A, 0x8C, 0x92), 0.5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre(), 11.2, 11.2);
  // Eight petals 45 degrees apart, each an ellipse centred 5.6 units out, its gradient running
  // from dark near the middle to light at the tip.
  for (int k = 0; k < 8; ++k) {
    p.save();
    p.translate(centre());
    p.rotate(45.0 * k);
    QLinearGradient petal(0, -2, 0, -10);
    petal.setColorAt(0, QColor(0x0C, 0x56, 0x62));
    petal.setColorAt(1, QColor(0x2A, 0xB0, 0xB4));
    p.setPen(Qt::NoPen);
    p.setBrush(petal);
    p.drawEllipse(QPointF(0, -5.6), 2.3, 4.6);
    p.restore();
  }
  p.setBrush(QColor(0xE8, 0xBC, 0x40));
  p.drawEllipse(centre(), 2.2, 2.2);
  innerFrame(p, QColor(0xFF, 0xFF, 0xFF, 220), 2.5, 0.8);
}

// 8: purple with polka dots and a crown.
void designCrown(QPainter& p) {
  fillPanel(p, QColor(0x6A, 0x2C, 0x9A), QColor(0x3E, 0x14, 0x64));
  p.setPen(Qt::NoPen);
  // A 14 by 9 grid of faint dots 7 apart, odd rows shifted by half a step.
  for (int row = 0; row < 14; ++row)
    for (int col = 0; col < 9; ++col) {
      const QPointF at(kPanel.left() + 3 + 7 * col + (row % 2 ? 3.5 : 0),
                       kPanel.top() + 3.5 + 7 * row);
      p.setBrush(QColor(255, 230, 255, 60));
      p.drawEllipse(at, 1.4, 1.4);
    }
  const QColor gold(0xF2, 0xCC, 0x5A);
  p.setPen(QPen(gold, 1));
  p.setBrush(QColor(0x3E, 0x14, 0x64));
  p.drawEllipse(centre(), 16, 16);
  QPainterPath crown;
  const QPointF c = centre();
  // The outline's base lies 5 below the centre, the outer tips 5 above and the middle tip 8 above;
  // the pearls below use the same tip points.
  crown.moveTo(c + QPointF(-9, 5));
  crown.lineTo(c + QPointF(-10, -5));
  crown.lineTo(c + QPointF(-5, -0.5));
  crown.lineTo(c + QPointF(0, -8));
  crown.lineTo(c + QPointF(5, -0.5));
  crown.lineTo(c + QPointF(10, -5));
  crown.lineTo(c + QPointF(9, 5));
  crown.closeSubpath();
  p.setPen(QPen(QColor(0x8A, 0x64, 0x10), 0.5));
  p.setBrush(gold);
  p.drawPath(crown);
  p.fillRect(QRectF(c.x() - 9, c.y() + 5.5, 18, 2.5), gold);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xE0, 0x30, 0x50));
  p.drawEllipse(c + QPointF(0, 2), 1.4, 1.4);
  p.setBrush(QColor(0xFF, 0xFF, 0xF0));
  for (QPointF tip : {QPointF(-10, -5), QPointF(0, -8), QPointF(10, -5)})
    p.drawEllipse(c + tip, 1.2, 1.2);
  innerFrame(p, gold, 2.5, 0.9);
}

// 9: a red-and-green tartan.
void designTartan(QPainter& p) {
  fillPanel(p, QColor(0x9E, 0x1C, 0x22), QColor(0x86, 0x14, 0x1A));
  const QColor green(0x12, 0x4A, 0x2A, 150), navy(0x14, 0x1C, 0x40, 120);
  for (double x = kPanel.left() - 4; x < kPanel.right(); x += 16) {
    p.fillRect(QRectF(x, kPanel.top(), 8, kPanel.height()), green);
    p.fillRect(QRectF(x + 10, kPanel.top(), 2.5, kPanel.height()), navy);
    p.fillRect(QRectF(x + 3.6, kPanel.top(), 0.7, kPanel.height()), QColor(0xFF, 0xE2, 0x7A, 170));
  }
  for (double y = kPanel.top() - 4; y < kPanel.bottom(); y += 16) {
    p.fillRect(QRectF(kPanel.left(), y, kPanel.width(), 8), green);
    p.fillRect(QRectF(kPanel.left(), y + 10, kPanel.width(), 2.5), navy);
    p.fillRect(QRectF(kPanel.left(), y + 3.6, kPanel.width(), 0.7), QColor(0xFF, 0xE2, 0x7A, 170));
  }
  suitBadge(p, centre(), 11, QColor(0xF2, 0xD0, 0x70), QColor(0xFF, 0xFB, 0xF0));
  innerFrame(p, QColor(0xFF, 0xF4, 0xD8), 2.5, 0.8);
}

// 10: a compass rose on a starry night.
void designCompass(QPainter& p) {
  fillPanel(p, QColor(0x16, 0x2E, 0x6E), QColor(0x06, 0x10, 0x30));
  p.setPen(Qt::NoPen);
  // 60 stars placed by jitter with fixed seeds: 10 and 11 for x and y, 12 for alpha (60 to 199),
  // 13 for radius (0.35 to 0.7). The sky is the same each time it is drawn.
  for (int k = 0; k < 60; ++k) {
    const QPointF at(kPanel.left() + jitter(10, k) * kPanel.width(),
                     kPanel.top() + jitter(11, k) * kPanel.height());
    p.setBrush(QColor(255, 255, 240, 60 + int(140 * jitter(12, k))));
    p.drawEllipse(at, 0.35 + 0.35 * jitter(13, k), 0.35 + 0.35 * jitter(13, k));
  }
  const QColor gold(0xF0, 0xC8, 0x60);
  p.setPen(QPen(gold, 0.6));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre(), 20, 20);
  p.drawEllipse(centre(), 17, 17);
  // 32 ticks between the two rings, 11.25 degrees apart; every fourth reaches the outer ring at
  // 20, the rest stop at 18.5.
  for (int k = 0; k < 32; ++k) {
    p.save();
    p.translate(centre());
    p.rotate(360.0 * k / 32);
    p.drawLine(QPointF(0, -17), QPointF(0, k % 4 ? -18.5 : -20));
    p.restore();
  }
  p.setPen(QPen(QColor(0x8A, 0x64, 0x10), 0.4));
  p.setBrush(QColor(0xC8, 0xD8, 0xF0));
  // A silver star turned 45 degrees for the diagonals, then the longer gold star on top for the
  // main points.
  p.drawPath(star(centre(), 13, 3, 4, -45));
  p.setBrush(gold);
  p.drawPath(star(centre(), 17, 3.2, 4));
  p.setBrush(QColor(0xFF, 0xF6, 0xDA));
  p.drawEllipse(centre(), 2, 2);
  innerFrame(p, gold, 2.5, 0.9);
}

// The turning arrows that mark a card being exchanged.
void exchangeBadge(QPainter& p) {
  const QPointF c = centre();
  QRadialGradient g(c + QPointF(-2, -3), 12);
  g.setColorAt(0, QColor(0xFF, 0xFD, 0xF2));
  g.setColorAt(1, QColor(0xF2, 0xDE, 0xA0));
  p.setPen(QPen(QColor(0x8A, 0x64, 0x10), 1.2));
  p.setBrush(g);
  p.drawEllipse(c, 11, 11);
  const QColor ink(0x9A, 0x18, 0x20);
  for (int k = 0; k < 2; ++k) {
    p.save();
    p.translate(c);
    p.rotate(180.0 * k);
    p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // Each arc spans 140 degrees, from 20 to 160; the second pass is turned half a turn, so the
    // two arcs and their heads chase each other round.
    p.drawArc(QRectF(-6.5, -6.5, 13, 13), 20 * 16, 140 * 16);
    // The head at the arc's end (160 degrees).
    const double a = qDegreesToRadians(160.0);
    // Qt's arc angles run counter-clockwise with y up, so the tip's y is the negated sine, which
    // puts the head at the arc's end on screen.
    const QPointF tip(6.5 * std::cos(a), -6.5 * std::sin(a));
    QPainterPath head;
    head.moveTo(tip + QPointF(-2.6, 0.2));
    head.lineTo(tip + QPointF(2.6, 0.2));
    head.lineTo(tip + QPointF(0.2, 3.6));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(head);
    p.restore();
  }
}

}  // namespace

// Paper first, then the design clipped to the panel; any design number other than 1 to 9, whether
// 10 or out of range, draws the compass.
void paintBack(QPainter& p, int design, bool marked) {
  paintCardPaper(p);
  p.save();
  p.setClipPath(panelPath());
  switch (design) {
    case 1:
      designClassicRed(p);
      break;
    case 2:
      designClassicBlue(p);
      break;
    case 3:
      designGuilloche(p);
      break;
    case 4:
      designDeco(p);
      break;
    case 5:
      designDamask(p);
      break;
    case 6:
      designNoir(p);
      break;
    case 7:
      designScales(p);
      break;
    case 8:
      designCrown(p);
      break;
    case 9:
      designTartan(p);
      break;
    default:
      designCompass(p);
      break;
  }
  // The wash and the badge of a marked back are drawn while the clip still holds, so they stay
  // inside the panel.
  if (marked) {
    p.fillRect(kPanel, QColor(255, 236, 190, 34));
    exchangeBadge(p);
  }
  // Restoring drops the clip, which the gold frame needs: its rectangle, 2 units in from the card
  // edge, lies outside the panel.
  p.restore();
  if (marked) {
    p.setPen(QPen(QColor(0xE8, 0xB8, 0x30), 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2, 2, kCardW - 4, kCardH - 4), 4, 4);
  }
}

}  // namespace poker::ui::art
