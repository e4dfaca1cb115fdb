/*
 * Drawing helpers shared by the picture files: suit outlines made in a unit box and scaled into
 * any box, fonts with a fallback list, text turned into centred paths, a repeatable hash-based
 * variation source, lightness shading and the wine-red panel. suitPath builds its four unit shapes
 * once, on first use; the rest keep no state.
 */
#include "ui/art/ArtKit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QStringList>
#include <algorithm>
#include <cstdint>

namespace poker::ui::art {

// Any other letter returns false and leaves *suit as it was, so callers must check the result.
bool suitFromLetter(QChar letter, Suit* suit) {
  switch (letter.unicode()) {
    case 'C':
      *suit = Suit::Hearts;
      return true;
    case 'D':
      *suit = Suit::Diamonds;
      return true;
    case 'P':
      *suit = Suit::Spades;
      return true;
    case 'T':
      *suit = Suit::Clubs;
      return true;
    default:
      return false;
  }
}

bool isRed(Suit suit) { return suit == Suit::Hearts || suit == Suit::Diamonds; }

namespace {

// Each shape is drawn in a unit box, 0..1 both ways.
QPainterPath unitHeart() {
  QPainterPath p;
  p.moveTo(0.5, 1.0);
  p.cubicTo(0.36, 0.82, 0.0, 0.64, 0.0, 0.31);
  p.cubicTo(0.0, 0.11, 0.14, 0.0, 0.27, 0.0);
  p.cubicTo(0.39, 0.0, 0.47, 0.08, 0.5, 0.2);
  p.cubicTo(0.53, 0.08, 0.61, 0.0, 0.73, 0.0);
  p.cubicTo(0.86, 0.0, 1.0, 0.11, 1.0, 0.31);
  p.cubicTo(1.0, 0.64, 0.64, 0.82, 0.5, 1.0);
  p.closeSubpath();
  return p;
}

QPainterPath unitDiamond() {
  QPainterPath p;
  p.moveTo(0.5, 0.0);
  p.quadTo(0.66, 0.27, 0.9, 0.5);
  p.quadTo(0.66, 0.73, 0.5, 1.0);
  p.quadTo(0.34, 0.73, 0.1, 0.5);
  p.quadTo(0.34, 0.27, 0.5, 0.0);
  p.closeSubpath();
  return p;
}

QPainterPath unitStem() {
  QPainterPath s;
  s.moveTo(0.47, 0.6);
  s.cubicTo(0.47, 0.82, 0.40, 0.93, 0.27, 1.0);
  s.lineTo(0.73, 1.0);
  s.cubicTo(0.60, 0.93, 0.53, 0.82, 0.53, 0.6);
  s.closeSubpath();
  return s;
}

QPainterPath unitSpade() {
  QPainterPath p;
  p.moveTo(0.5, 0.0);
  p.cubicTo(0.62, 0.17, 1.0, 0.36, 1.0, 0.6);
  p.cubicTo(1.0, 0.77, 0.88, 0.86, 0.75, 0.86);
  p.cubicTo(0.64, 0.86, 0.56, 0.80, 0.52, 0.72);
  p.lineTo(0.48, 0.72);
  p.cubicTo(0.44, 0.80, 0.36, 0.86, 0.25, 0.86);
  p.cubicTo(0.12, 0.86, 0.0, 0.77, 0.0, 0.6);
  p.cubicTo(0.0, 0.36, 0.38, 0.17, 0.5, 0.0);
  p.closeSubpath();
  return p.united(unitStem());
}

QPainterPath unitClub() {
  QPainterPath p;
  p.setFillRule(Qt::WindingFill);
  const double r = 0.235;
  p.addEllipse(QPointF(0.5, 0.25), r, r);
  p.addEllipse(QPointF(0.245, 0.58), r, r);
  p.addEllipse(QPointF(0.755, 0.58), r, r);
  p.addEllipse(QPointF(0.5, 0.5), 0.14, 0.14);
  // The three lobes are simplified into one outline first, the small middle circle filling the gap
  // between them, before the stem is joined.
  return p.simplified().united(unitStem());
}

}  // namespace

QPainterPath suitPath(Suit suit, const QRectF& box) {
  // Indexed by the Suit value, so this order must match the enum: Hearts, Diamonds, Spades, Clubs.
  static const QPainterPath shapes[] = {unitHeart(), unitDiamond(), unitSpade(), unitClub()};
  const QPainterPath& unit = shapes[static_cast<int>(suit)];
  // Hearts and spades are a little wider than tall; keep them to the height.
  const double aspect = suit == Suit::Diamonds ? 0.78 : 0.98;
  // The shape keeps its aspect and fits both sides: a spade in a 20 by 10 box gets h = min(10,
  // 20.4) = 10 and w = 9.8; a diamond in a 10 by 20 box gets h ≈ 12.8 and w = 10.
  const double h = std::min(box.height(), box.width() / aspect);
  const double w = h * aspect;
  QTransform t;
  t.translate(box.center().x() - w / 2, box.center().y() - h / 2);
  t.scale(w, h);
  return t.map(unit);
}

QFont artFont(bool serif, qreal pixelSize, QFont::Weight weight) {
  QFont f;
  f.setFamilies(
      serif ? QStringList{"DejaVu Serif", "Nimbus Roman", "Liberation Serif", "Noto Serif",
                          "Times New Roman"}
            : QStringList{"DejaVu Sans", "Nimbus Sans", "Liberation Sans", "Noto Sans", "Arial"});
  f.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
  f.setPixelSize(std::max(1, qRound(pixelSize)));
  f.setWeight(weight);
  return f;
}

QPainterPath centredText(const QString& text, const QFont& font, QPointF centre) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  // Centring uses the ink's bounding box, not the font metrics, so the glyphs sit in the visual
  // middle whatever their ascent and descent.
  const QRectF ink = path.boundingRect();
  path.translate(centre - ink.center());
  return path;
}

double jitter(unsigned seed, unsigned index) {
  // Integer hashing of the pair with unsigned wrap-around; the same seed and index always give the
  // same value, so patterns stay the same between repaints.
  std::uint32_t x = seed * 0x9E3779B1u ^ (index + 0x7F4A7C15u) * 0x85EBCA77u;
  x ^= x >> 15;
  x *= 0x2C1B3C6Du;
  x ^= x >> 12;
  x *= 0x297A2D39u;
  x ^= x >> 15;
  // The low 24 bits divided by 2^24 give a value from 0 up to 1 - 2^-24, never 1.
  return (x & 0xFFFFFF) / double(0x1000000);
}

QColor shade(const QColor& c, double factor) {
  float h, s, l, a;
  c.getHslF(&h, &s, &l, &a);
  // Lightness is clamped to [0, 1], so a large factor on a light colour tops out at white.
  l = std::clamp(float(l * factor), 0.0f, 1.0f);
  return QColor::fromHslF(h, s, l, a);
}

void winePanel(QPainter& p, const QRectF& outer, const QColor& bottom, qreal edgeWidth,
               qreal radius, qreal inset, qreal pipingRadius, qreal pipingWidth) {
  // The fill runs from a fixed wine red at the top to the caller's bottom colour; the piping is a
  // second, unfilled rounded rectangle inset on each side, and the painter is left with that gold
  // pen and no brush.
  QLinearGradient wine(outer.topLeft(), outer.bottomLeft());
  wine.setColorAt(0, QColor(0x8E, 0x1A, 0x2A));
  wine.setColorAt(1, bottom);
  p.setPen(QPen(QColor(0x2E, 0x04, 0x0A), edgeWidth));
  p.setBrush(wine);
  p.drawRoundedRect(outer, radius, radius);
  p.setPen(QPen(kGold, pipingWidth));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(outer.adjusted(inset, inset, -inset, -inset), pipingRadius, pipingRadius);
}

}  // namespace poker::ui::art
