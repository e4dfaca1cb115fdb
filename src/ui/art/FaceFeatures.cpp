// The features of a portrait, drawn bold for a small picture: eyes, brows
// and mouth change with the mood; and the things worn over face and hair.
#include <QLinearGradient>
#include <QtMath>

#include "ui/art/FaceDrawing.h"

namespace poker::ui::art::portrait {

// Four cubic curves go from the chin round the face and back to the chin; jaw moves the lower
// control points 4 outward for a man, and his chin sits at 71 instead of 69. The face is widest at
// y 45, between x 31 and 69.
QPainterPath facePath(bool man) {
  QPainterPath f;
  const double jaw = man ? 4 : 0;
  f.moveTo(50, man ? 71 : 69);
  f.cubicTo(40 - jaw, 69, 31.5 - jaw / 2, 59, 31, 45);
  f.cubicTo(30.5, 29, 39, 21, 50, 21);
  f.cubicTo(61, 21, 69.5, 29, 69, 45);
  f.cubicTo(68.5 + jaw / 2, 59, 60 + jaw, 69, 50, man ? 71 : 69);
  f.closeSubpath();
  return f;
}

namespace {

// --------------------------------------------------------------- features

void paintEye(QPainter& p, const Look& l, QPointF c, int side) {
  // Laugh closes both eyes into upward arcs; Wink closes only the side 1 eye into a flatter arc.
  // Either way the function returns early, so that eye gets no white, iris or lash.
  const Mood m = l.mood;
  const bool closedHappy = m == Mood::Laugh;
  const bool winking = m == Mood::Wink && side == 1;
  // The stroke width of closed eyes and of the lash line.
  const double lid = l.man ? 1.2 : 1.7;
  if (closedHappy || winking) {
    QPainterPath arc;
    arc.moveTo(c + QPointF(-4.6, 0.8));
    if (closedHappy)
      arc.quadTo(c + QPointF(0, -3.8), c + QPointF(4.6, 0.8));
    else
      arc.quadTo(c + QPointF(0, 2.6), c + QPointF(4.6, -0.2));
    stroke(p, arc, kInk, lid);
    return;
  }
  // ry sets how far the lids open: Surprised lifts the upper control point to 4.2 * 1.25 = 5.25
  // above the centre instead of 4.5.
  const double ry = m == Mood::Surprised ? 4.2 : 3.6;
  QPainterPath white;
  white.moveTo(c + QPointF(-5, 0.4));
  white.quadTo(c + QPointF(0, -ry * 1.25), c + QPointF(5, 0));
  white.quadTo(c + QPointF(0, ry * 0.95), c + QPointF(-5, 0.4));
  white.closeSubpath();
  // A woman's eye shadow takes the outfit colour at alpha 70 and is drawn before the white, so the
  // white covers its lower part.
  if (!l.man) {
    // Eye shadow.
    QPainterPath shadow;
    shadow.moveTo(c + QPointF(-5.5, 0));
    shadow.quadTo(c + QPointF(0, -8), c + QPointF(5.5, -0.5));
    shadow.quadTo(c + QPointF(0, -4), c + QPointF(-5.5, 0));
    fill(p, shadow,
         QColor(l.outfitColour.red(), l.outfitColour.green(), l.outfitColour.blue(), 70));
  }
  fill(p, white, QColor(0xFF, 0xFE, 0xFA));
  p.save();
  // Clipping to the white keeps the iris, pupil, glint and heavy lid inside the eye's outline, so
  // an iris moved for Thinking or Sly is cut at the edge.
  p.setClipPath(white);
  QPointF iris = c + QPointF(0, -0.3);
  if (m == Mood::Thinking) iris += QPointF(1.8, -0.9);
  if (m == Mood::Sly) iris += QPointF(-1.6, 0.4);
  // Surprised shrinks the iris to 2.4 so more white shows.
  const double ir = m == Mood::Surprised ? 2.4 : 2.8;
  fill(p, ellipse(iris, ir, ir), lit(l.eyes, iris, ir));
  fill(p, ellipse(iris, ir * 0.45, ir * 0.45), QColor(0x10, 0x0A, 0x08));
  fill(p, ellipse(iris + QPointF(0.9, -1.0), 0.8, 0.8), QColor(255, 255, 255, 230));
  // The lid rectangle runs from 6 to 1.1 above the centre in a shade of the skin and, being
  // clipped to the white, hides the top of the iris.
  if (m == Mood::Sly || m == Mood::Poker || m == Mood::Angry) {
    // Heavy lids.
    QPainterPath upper;
    upper.addRect(QRectF(c.x() - 6, c.y() - 6, 12, 4.9));
    fill(p, upper, shade(l.skin, 0.9));
  }
  p.restore();
  // The lash line, with a flick at the outer corner.
  const double lidY =
      (m == Mood::Sly || m == Mood::Poker) ? -0.9 : (m == Mood::Angry ? -0.8 : -ry * 0.62);
  // lidY is -0.9 for Sly and Poker, -0.8 for Angry, else -ry * 0.62; the lash's control point is
  // at lidY * 2 + 0.3, so an open eye with ry 3.6 arches to -4.164 while Sly and Poker stay almost
  // flat at -1.5.
  QPainterPath lash;
  // For a woman, side 0 starts with a flick out to the left and side 1 ends with one out to the
  // right, so both flicks point away from the nose.
  if (side == 0 && !l.man) {
    lash.moveTo(c + QPointF(-6.8, -1.5));
    lash.lineTo(c + QPointF(-5.2, 0.4));
  } else {
    lash.moveTo(c + QPointF(-5.2, 0.4));
  }
  lash.quadTo(c + QPointF(0, lidY * 2 + 0.3), c + QPointF(5.2, 0));
  if (side == 1 && !l.man) lash.lineTo(c + QPointF(6.8, -1.7));
  stroke(p, lash, kInk, lid);
}

void paintBrows(QPainter& p, const Look& l) {
  // Brows are darker than the hair: hair with lightness over 160 is shaded to 0.62, darker hair to
  // 0.8.
  const QColor c = shade(l.hairColour, l.hairColour.lightness() > 160 ? 0.62 : 0.8);
  const double w = l.man ? 2.6 : 1.9;
  for (int side = 0; side < 2; ++side) {
    // For the left brow, x = 41.5 and the stroke runs from 46.5 near the nose out to 36; the right
    // brow mirrors it.
    const double s = side ? 1 : -1;  // outward direction
    const double x = 50 + s * 8.5;
    // These are y values, so a smaller number lifts that part of the brow: Angry drops the inner
    // ends to 41.5 and lifts the outer ones to 37, and Sad does roughly the reverse.
    double inner = 39.5, mid = 37.0, outer = 39.0;
    switch (l.mood) {
      case Mood::Surprised:
        inner = 35.5;
        mid = 33.0;
        outer = 35.5;
        break;
      case Mood::Angry:
        inner = 41.5;
        mid = 39.0;
        outer = 37.0;
        break;
      case Mood::Sad:
        inner = 36.5;
        mid = 37.5;
        outer = 40.0;
        break;
      case Mood::Thinking:
      case Mood::Sly:
      case Mood::Smirk:
        // Thinking, Sly and Smirk lift only the side 1 brow.
        if (side == 1) {
          inner = 37.5;
          mid = 34.5;
          outer = 36.5;
        }
        break;
      default:
        break;
    }
    QPainterPath b;
    b.moveTo(x - s * 5, inner);
    b.quadTo(x, mid - 1.2, x + s * 5.5, outer);
    stroke(p, b, c, w);
  }
}

// The switch has no default, so a Mood value that is not listed draws no mouth.
void paintMouth(QPainter& p, const Look& l) {
  const QColor lips = l.lips;
  const QColor dark(0x6A, 0x12, 0x1C);
  QPainterPath m;
  switch (l.mood) {
    case Mood::Smile:
    case Mood::Wink:
      // Smile and Wink: a closed crescent whose lower edge bends to a control at 66.5 and whose
      // upper edge to 62.5, filled with the lip colour.
      m.moveTo(43.5, 59.5);
      m.quadTo(50, 66.5, 56.5, 59.5);
      m.quadTo(50, 62.5, 43.5, 59.5);
      fill(p, m, lips);
      stroke(p, m, shade(lips, 0.7), 0.5);
      break;
    case Mood::Grin:
    case Mood::Laugh: {
      // The lower control point lies depth * 1.6 below 59: at 74.2 for Laugh and 71 for Grin.
      const double depth = l.mood == Mood::Laugh ? 9.5 : 7.5;
      m.moveTo(42.5, 59);
      m.quadTo(50, 59 + depth * 1.6, 57.5, 59);
      m.quadTo(50, 61, 42.5, 59);
      fill(p, m, dark);
      p.save();
      // Inside the clip a white strip from y 56 to 61.4 fills the top of the opening, and for
      // Laugh a pink ellipse fills the bottom; the lips are stroked after restore so their outline
      // covers the clipped edges.
      p.setClipPath(m);
      fill(p, QPainterPath([] {
             QPainterPath t;
             t.addRect(QRectF(40, 56, 20, 5.4));
             return t;
           }()),
           QColor(0xFF, 0xFF, 0xFA));
      if (l.mood == Mood::Laugh)
        fill(p, ellipse(QPointF(50, 67.5), 4.5, 3), QColor(0xE0, 0x60, 0x70));
      p.restore();
      stroke(p, m, lips, 1.3);
      break;
    }
    case Mood::Surprised:
      // Surprised: a small open oval, filled dark and outlined in the lip colour.
      fill(p, ellipse(QPointF(50, 61.5), 2.8, 3.4), dark);
      stroke(p, ellipse(QPointF(50, 61.5), 2.8, 3.4), lips, 1.4);
      break;
    case Mood::Smirk:
    case Mood::Sly:
      // Smirk and Sly: an open stroke rising to the right, from (44.5, 61) to (56.5, 57.8).
      m.moveTo(44.5, 61);
      m.quadTo(51, 63.2, 56.5, 57.8);
      stroke(p, m, lips, 2.2);
      break;
    case Mood::Angry:
    case Mood::Sad:
      // The control point at y 58.8 lies above both ends at 63, so the stroke turns down at the
      // corners.
      m.moveTo(44.5, 63);
      m.quadTo(50, 58.8, 55.5, 63);
      stroke(p, m, lips, 2.2);
      break;
    case Mood::Kiss:
      // Kiss: a small filled oval with a short darker line across its middle.
      m.addEllipse(QPointF(50, 61.5), 2.9, 2.5);
      fill(p, m, lips);
      stroke(p, QPainterPath([] {
               QPainterPath c;
               c.moveTo(47.6, 61.5);
               c.lineTo(52.4, 61.5);
               return c;
             }()),
             shade(lips, 0.6), 0.6);
      break;
    case Mood::Thinking:
    case Mood::Poker:
      m.moveTo(45, 61);
      m.quadTo(50, 60, 55, 61);
      m.quadTo(50, 63.5, 45, 61);
      fill(p, m, lips);
      stroke(p, m, shade(lips, 0.7), 0.7);
      break;
  }
}

}  // namespace

// The face covers the inner halves of the ears, which are centred on its edges at x 31 and 69; the
// blush, stubble, eyes, brows, nose, mouth and beauty mark follow in that order, each on top of
// the ones before.
void paintFace(QPainter& p, const Look& l) {
  // Ears, then the face.
  for (double x : {31.0, 69.0}) fill(p, ellipse(QPointF(x, 47), 3.4, 5.2), shade(l.skin, 0.9));
  const QPainterPath face = facePath(l.man);
  // The lit brush is centred at (50, 45) with radius 24, so its highlight falls near (41.6, 34.2),
  // up and to the left.
  fill(p, face, lit(l.skin, QPointF(50, 45), 24));
  // The shadow under the chin falls on the neck, the cheeks catch colour.
  if (!l.man) {
    fill(p, ellipse(QPointF(38.5, 55), 4.2, 2.8), QColor(0xF0, 0x70, 0x78, 55));
    fill(p, ellipse(QPointF(61.5, 55), 4.2, 2.8), QColor(0xF0, 0x70, 0x78, 55));
  }
  if (l.extras & kStubble) {
    QPainterPath jaw;
    // A translucent band between the jaw line and a curve at y 58; the mouth is drawn later and
    // lies over it.
    jaw.moveTo(34, 54);
    jaw.cubicTo(38, 68, 45, 71, 50, 71);
    jaw.cubicTo(55, 71, 62, 68, 66, 54);
    jaw.cubicTo(60, 60, 56, 58, 50, 58);
    jaw.cubicTo(44, 58, 40, 60, 34, 54);
    fill(p, jaw, QColor(0x40, 0x30, 0x28, 55));
  }
  // Side 0 is the eye at x 41.5 and side 1 the one at 58.5; paintEye uses side to choose the
  // winking eye and the direction of the lash flick.
  paintEye(p, l, QPointF(41.5, 46.5), 0);
  paintEye(p, l, QPointF(58.5, 46.5), 1);
  paintBrows(p, l);
  QPainterPath nose;
  nose.moveTo(50.6, 49.5);
  nose.quadTo(53, 55, 50.2, 56);
  // A single stroke just right of the centre line, in a darker shade of the skin.
  stroke(p, nose, shade(l.skin, 0.72), 1.1);
  paintMouth(p, l);
  if (l.extras & kBeautyMark)
    fill(p, ellipse(QPointF(57.5, 58), 0.9, 0.9), QColor(0x3A, 0x22, 0x18));
}

// ----------------------------------------------------------- accessories

void paintAccessories(QPainter& p, const Look& l) {
  // Each flag is tested on its own, so several accessories can be drawn together in this fixed
  // order, with later ones such as the hat covering earlier ones.
  const unsigned x = l.extras;
  const QColor gold(0xE8, 0xBC, 0x40);
  if (x & kHoops)
    for (double ex : {30.5, 69.5}) stroke(p, ellipse(QPointF(ex, 57), 3.0, 3.6), gold, 1.5);
  if (x & kPearls) {
    // Nine pearls along a half sine: t = k / 8 and y = 77 + 7 sin(t π), so the end pearls sit at y
    // 77 and the middle one hangs lowest at 84.
    for (int k = 0; k <= 8; ++k) {
      const double t = k / 8.0;
      const QPointF at(40 + 20 * t, 77 + 7 * std::sin(t * M_PI));
      fill(p, ellipse(at, 1.5, 1.5), lit(QColor(0xF6, 0xF2, 0xE8), at, 1.5));
    }
  }
  if (x & kChoker) {
    QPainterPath band;
    band.addRect(QRectF(42.5, 69, 15, 3.2));
    fill(p, band, QColor(0x1A, 0x14, 0x1C));
    fill(p, ellipse(QPointF(50, 72.5), 1.4, 1.6), gold);
  }
  if (x & kHeadband) {
    QPainterPath band;
    band.moveTo(30.5, 38);
    band.quadTo(50, 10, 69.5, 38);
    // The band is a shade of the outfit colour, except when the outfit is exactly the colour
    // tested here, which gets a red band instead.
    stroke(p, band,
           l.outfitColour == QColor(0x22, 0x22, 0x28) ? QColor(0xD0, 0x30, 0x40)
                                                      : shade(l.outfitColour, 1.1),
           3.6);
  }
  if (x & kFlower) {
    const QPointF c(69, 27);
    for (int k = 0; k < 5; ++k) {
      // Five petals 72 degrees apart starting at -90, so the first lies straight above the centre
      // (y grows downward), each 3.6 from it.
      const double a = qDegreesToRadians(72.0 * k - 90);
      const QPointF pc = c + QPointF(3.6 * std::cos(a), 3.6 * std::sin(a));
      fill(p, ellipse(pc, 3.2, 3.2), lit(QColor(0xE0, 0x2A, 0x44), pc, 3.2));
    }
    fill(p, ellipse(c, 2.0, 2.0), QColor(0xF8, 0xD0, 0x40));
  }
  if (x & kBow) {
    const QPointF c(36, 22);
    QPainterPath bow;
    // Two triangles that meet at c share one path, and a darker knot is drawn over the join.
    bow.moveTo(c);
    bow.lineTo(c + QPointF(-7, -5));
    bow.lineTo(c + QPointF(-7, 5));
    bow.closeSubpath();
    bow.moveTo(c);
    bow.lineTo(c + QPointF(7, -5));
    bow.lineTo(c + QPointF(7, 5));
    bow.closeSubpath();
    fill(p, bow, QColor(0xF0, 0x60, 0x9A));
    fill(p, ellipse(c, 2.2, 2.4), QColor(0xC8, 0x34, 0x74));
  }
  if (x & kTiara) {
    // Peaks at x 41, 50 and 59, with the middle one highest at y 14; the final curve returns to
    // the starting point.
    QPainterPath t;
    t.moveTo(38, 25);
    t.lineTo(41, 19);
    t.lineTo(44.5, 22);
    t.lineTo(50, 14);
    t.lineTo(55.5, 22);
    t.lineTo(59, 19);
    t.lineTo(62, 25);
    t.quadTo(50, 21.5, 38, 25);
    fill(p, t, gold);
    fill(p, ellipse(QPointF(50, 20), 1.6, 1.6), QColor(0x40, 0xA0, 0xF0));
  }
  if (x & kVisor) {
    // The dealer's green eyeshade.
    QPainterPath band;
    band.moveTo(27.5, 37);
    band.quadTo(50, 20, 72.5, 37);
    band.lineTo(73, 41);
    band.quadTo(50, 26, 27, 41);
    band.closeSubpath();
    fill(p, band, QColor(0x1E, 0x7A, 0x3C));
    QPainterPath brim;
    brim.moveTo(25, 41.5);
    brim.quadTo(50, 26, 75, 41.5);
    brim.quadTo(50, 35, 25, 41.5);
    brim.closeSubpath();
    QLinearGradient g(0, 30, 0, 42);
    g.setColorAt(0, QColor(0x40, 0xC8, 0x60, 150));
    g.setColorAt(1, QColor(0x20, 0x90, 0x40, 200));
    fill(p, brim, g);
    QPainterPath edge;
    edge.moveTo(27.5, 37);
    edge.quadTo(50, 20, 72.5, 37);
    stroke(p, edge, QColor(0xCF, 0xF5, 0xD5), 0.9);
  }
  // Either flag draws frames; when kSunglasses is set the lenses are also filled dark with a glint
  // and the frames turn darker, even if kGlasses is set as well.
  if (x & (kGlasses | kSunglasses)) {
    const bool sun = x & kSunglasses;
    for (double ex : {41.5, 58.5}) {
      QPainterPath lens;
      // Each lens is 13.6 wide, centred on an eye, and spans y 42 to 51.5, so it covers the eye
      // centre at 46.5.
      lens.addRoundedRect(QRectF(ex - 6.8, 42, 13.6, 9.5), 3.5, 3.5);
      if (sun) {
        QLinearGradient g(ex - 6, 42, ex + 6, 52);
        g.setColorAt(0, QColor(0x50, 0x50, 0x60));
        g.setColorAt(0.45, QColor(0x14, 0x14, 0x1A));
        g.setColorAt(1, QColor(0x22, 0x1C, 0x2A));
        fill(p, lens, g);
        fill(p, ellipse(QPointF(ex - 2.5, 44.5), 2.2, 1.0), QColor(255, 255, 255, 110));
      }
      stroke(p, lens, sun ? QColor(0x10, 0x10, 0x14) : QColor(0x5A, 0x2A, 0x18), 1.3);
    }
    // One path holds the bridge and both arms out to the ears, so a single stroke draws all three.
    QPainterPath bridge;
    bridge.moveTo(48.2, 45.5);
    bridge.quadTo(50, 44, 51.8, 45.5);
    bridge.moveTo(34.7, 45);
    bridge.lineTo(31, 44.5);
    bridge.moveTo(65.3, 45);
    bridge.lineTo(69, 44.5);
    stroke(p, bridge, sun ? QColor(0x10, 0x10, 0x14) : QColor(0x5A, 0x2A, 0x18), 1.2);
  }
  if (x & kHat) {
    // A man's hat sits lower, on short hair.
    p.save();
    // Moves the whole hat down 4.5 for a man; save and restore keep the shift from reaching
    // anything drawn later.
    if (l.man) p.translate(0, 4.5);
    const QColor felt = shade(l.outfitColour, 0.55);
    // The brim goes first, then the crown over it, then the band; the felt colour is
    // shade(outfitColour, 0.55).
    fill(p, ellipse(QPointF(50, 26), 31, 6), lit(felt, QPointF(50, 24), 30));
    QPainterPath crown;
    crown.moveTo(34, 26);
    crown.cubicTo(33, 14, 36, 6, 44, 7);
    crown.quadTo(50, 10, 56, 7);
    crown.cubicTo(64, 6, 67, 14, 66, 26);
    crown.quadTo(50, 29, 34, 26);
    fill(p, crown, lit(felt, QPointF(50, 16), 16));
    QPainterPath band;
    band.moveTo(34, 21.5);
    band.quadTo(50, 24.5, 66, 21.5);
    band.lineTo(66, 25.5);
    band.quadTo(50, 28.5, 34, 25.5);
    band.closeSubpath();
    fill(p, band, QColor(0xC0, 0x28, 0x30));
    p.restore();
  }
}

}  // namespace poker::ui::art::portrait
