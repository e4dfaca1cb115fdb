// Portraits assembled from parts, back to front: backdrop, clothes, hair
// behind the head, neck, face, features, hair in front, then whatever is
// worn on top. Shapes are kept bold: a portrait is shown 37 pixels wide.
#include "ui/art/FaceParts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include "ui/art/ArtKit.h"
#include "ui/art/FaceDrawing.h"

namespace poker::ui::art {

namespace {

using namespace portrait;

// Every outfit starts from this shape. Its base runs from x 6 to 94 at y 101, a unit past the
// grid's bottom so no gap shows, and it rises in two curves to the neck between x 39 and 61 at y
// 76.
QPainterPath shoulders() {
  QPainterPath s;
  s.moveTo(6, 101);
  s.cubicTo(8, 85, 22, 79, 39, 76);
  s.lineTo(61, 76);
  s.cubicTo(78, 79, 92, 85, 94, 101);
  s.closeSubpath();
  return s;
}

// ---------------------------------------------------------------- clothes

void paintOutfit(QPainter& p, const Look& l) {
  const QPainterPath s = shoulders();
  switch (l.outfit) {
    case Outfit::Croupier: {
      // The jacket here is a fixed dark colour; outfitColour goes only to the bow tie and its
      // knot.
      fill(p, s, lit(QColor(0x22, 0x22, 0x28), QPointF(50, 90), 40));
      QPainterPath shirt;
      shirt.moveTo(40, 75);
      shirt.lineTo(60, 75);
      shirt.lineTo(54, 101);
      shirt.lineTo(46, 101);
      shirt.closeSubpath();
      fill(p, shirt, QColor(0xF6, 0xF4, 0xEE));
      // Collar points and the bow tie.
      QPainterPath collar;
      collar.moveTo(41, 75);
      collar.lineTo(49, 80);
      collar.lineTo(44, 83);
      collar.closeSubpath();
      collar.moveTo(59, 75);
      collar.lineTo(51, 80);
      collar.lineTo(56, 83);
      collar.closeSubpath();
      fill(p, collar, QColor(0xFF, 0xFF, 0xFF));
      stroke(p, collar, QColor(0xB8, 0xB4, 0xA8), 0.6);
      // Two triangles meet at (50, 81), each 8 wide and 9 tall. The knot is drawn after them at
      // 0.8 of their colour and hides the point where they meet.
      QPainterPath tie;
      tie.moveTo(50, 81);
      tie.lineTo(42, 77);
      tie.lineTo(42, 86);
      tie.closeSubpath();
      tie.moveTo(50, 81);
      tie.lineTo(58, 77);
      tie.lineTo(58, 86);
      tie.closeSubpath();
      fill(p, tie, l.outfitColour);
      fill(p, ellipse(QPointF(50, 81.5), 2.4, 2.6), shade(l.outfitColour, 0.8));
      break;
    }
    case Outfit::Dress: {
      // Bare shoulders in skin, then a neckline that dips to y 92 at x 40 and x 60 and rises
      // between them, with straps stroked up toward the shoulders.
      fill(p, s, lit(l.skin, QPointF(50, 88), 40));
      QPainterPath dress;
      dress.moveTo(7, 101);
      dress.lineTo(12, 89);
      dress.quadTo(28, 83, 40, 92);
      dress.quadTo(50, 85, 60, 92);
      dress.quadTo(72, 83, 88, 89);
      dress.lineTo(93, 101);
      dress.closeSubpath();
      fill(p, dress, lit(l.outfitColour, QPointF(50, 94), 40));
      QPainterPath straps;
      straps.moveTo(25, 86);
      straps.lineTo(30, 78);
      straps.moveTo(75, 86);
      straps.lineTo(70, 78);
      stroke(p, straps, l.outfitColour, 2.2);
      break;
    }
    case Outfit::Blazer: {
      fill(p, s, lit(l.outfitColour, QPointF(50, 90), 40));
      QPainterPath top;
      top.moveTo(40, 75);
      top.lineTo(60, 75);
      top.lineTo(55, 101);
      top.lineTo(45, 101);
      top.closeSubpath();
      // The shirt is light for a man and dark otherwise; the lapels are drawn over its edges in
      // outfitColour at 0.78.
      fill(p, top, l.man ? QColor(0xF4, 0xF2, 0xEA) : QColor(0x26, 0x26, 0x2C));
      QPainterPath lapels;
      lapels.moveTo(40, 76);
      lapels.lineTo(47, 101);
      lapels.lineTo(38, 101);
      lapels.lineTo(33, 84);
      lapels.closeSubpath();
      lapels.moveTo(60, 76);
      lapels.lineTo(53, 101);
      lapels.lineTo(62, 101);
      lapels.lineTo(67, 84);
      lapels.closeSubpath();
      fill(p, lapels, shade(l.outfitColour, 0.78));
      if (l.man) {
        // An open collar.
        QPainterPath collar;
        collar.moveTo(41, 74);
        collar.lineTo(48, 84);
        collar.lineTo(43, 86);
        collar.closeSubpath();
        collar.moveTo(59, 74);
        collar.lineTo(52, 84);
        collar.lineTo(57, 86);
        collar.closeSubpath();
        fill(p, collar, QColor(0xFF, 0xFF, 0xFF));
      }
      break;
    }
    case Outfit::Turtleneck: {
      // Only the shoulders are painted here. The rolled collar must cover the neck, which is
      // painted later, so paintPortrait adds the collar then.
      fill(p, s, lit(l.outfitColour, QPointF(50, 90), 40));
      break;
    }
  }
}

// The collar spans x 40.5 to 59.5, two units past the neck on each side. The ribs run from x 43 in
// steps of 2.6 to x 56, six lines in all, since 58.6 fails the loop test.
void paintTurtleneckCollar(QPainter& p, const Look& l) {
  QPainterPath collar;
  collar.addRoundedRect(QRectF(40.5, 66, 19, 13), 4, 4);
  fill(p, collar, lit(shade(l.outfitColour, 1.05), QPointF(50, 71), 10));
  p.setPen(QPen(shade(l.outfitColour, 0.75), 0.7));
  for (double x = 43; x < 58; x += 2.6) p.drawLine(QPointF(x, 67.5), QPointF(x, 77.5));
}

// ------------------------------------------------------------------- hair

QPainterPath hairBack(Hair h) {
  // The neck and face are painted over this, leaving the rim and whatever hangs below or stands
  // out.
  QPainterPath b;
  switch (h) {
    case Hair::Long:
      b.addEllipse(QPointF(50, 42), 23, 25);
      b.addRoundedRect(QRectF(25.5, 42, 13.5, 52), 6, 6);
      b.addRoundedRect(QRectF(61, 42, 13.5, 52), 6, 6);
      break;
    case Hair::Wavy: {
      b.addEllipse(QPointF(50, 42), 24, 25);
      for (int side = 0; side < 2; ++side) {
        // Side 0 gives x0 = 24 and side 1 gives x0 = 60, so each lock is 16 units wide and runs
        // from y 40 down to y 92.
        const double x0 = side ? 60 : 24;
        QPainterPath lock;
        lock.moveTo(x0, 40);
        lock.cubicTo(x0 - 4, 58, x0 + 6, 66, x0 - 1, 92);
        lock.lineTo(x0 + 15, 92);
        lock.cubicTo(x0 + 20, 70, x0 + 10, 58, x0 + 16, 40);
        lock.closeSubpath();
        b.addPath(lock);
      }
      break;
    }
    case Hair::Bob:
      b.addRoundedRect(QRectF(25, 24, 50, 45), 20, 18);
      break;
    case Hair::Curly:
      // Fourteen curls of radius 9.5 sit on a ring of radius 24 round (50, 44), stretched 1.05
      // upright, with k = 0 at (74, 44). The ellipse after the loop fills the inside of the ring.
      for (int k = 0; k < 14; ++k) {
        const double a = qDegreesToRadians(360.0 * k / 14);
        b.addEllipse(QPointF(50 + 24 * std::cos(a), 44 + 24 * std::sin(a) * 1.05), 9.5, 9.5);
      }
      b.addEllipse(QPointF(50, 44), 26, 27);
      break;
    case Hair::Ponytail: {
      b.addEllipse(QPointF(50, 43), 21.5, 23.5);
      QPainterPath tail;
      tail.moveTo(64, 26);
      tail.cubicTo(82, 22, 86, 44, 80, 62);
      tail.cubicTo(78, 70, 74, 76, 72, 80);
      tail.cubicTo(74, 66, 74, 52, 66, 40);
      tail.closeSubpath();
      b.addPath(tail);
      break;
    }
    case Hair::Bun:
      b.addEllipse(QPointF(50, 43), 21.5, 23.5);
      b.addEllipse(QPointF(50, 15), 11, 9.5);
      break;
    case Hair::Braids:
      b.addEllipse(QPointF(50, 43), 22, 24);
      break;
    case Hair::Pixie:
    case Hair::ManShort:
      b.addEllipse(QPointF(50, 42), 21, 23);
      break;
  }
  // QPainterPath fills odd-even by default, which leaves holes where subpaths overlap; winding
  // fill keeps the union solid.
  b.setFillRule(Qt::WindingFill);
  return b;
}

QPainterPath hairFront(Hair h) {
  // Painted over the face. Long, Wavy, Ponytail, Bun and Braids all fall to the default middle
  // parting.
  QPainterPath f;
  switch (h) {
    case Hair::Bob:
      // Straight bangs.
      f.moveTo(29, 50);
      f.cubicTo(27, 24, 40, 16, 50, 16);
      f.cubicTo(60, 16, 73, 24, 71, 50);
      f.lineTo(68.5, 50);
      f.lineTo(68, 37);
      f.lineTo(32, 37);
      f.lineTo(31.5, 50);
      f.closeSubpath();
      break;
    case Hair::Pixie:
    case Hair::ManShort:
      // Close cut with the fringe swept to one side.
      f.moveTo(30, 46);
      f.cubicTo(27, 23, 40, 15, 51, 15);
      f.cubicTo(63, 15, 73, 23, 70.5, 44);
      f.cubicTo(68, 35, 64, 31, 60, 30);
      f.cubicTo(52, 36, 41, 36, 33, 38);
      f.cubicTo(32, 41, 31, 43, 30, 46);
      f.closeSubpath();
      break;
    case Hair::Curly:
      // Seven curls from x 33 in steps of 5.7 form an arch. The ends drop to y 35 and the others
      // sit 1.6 lower per step away from the middle, so k = 3 is at y 27 and k = 1 at 30.2.
      for (int k = 0; k < 7; ++k)
        f.addEllipse(QPointF(33 + 5.7 * k, 27 + (k == 0 || k == 6 ? 8 : std::abs(3 - k) * 1.6)), 6,
                     5.5);
      break;
    default:
      // A middle parting, the hair falling to both temples.
      f.moveTo(29, 52);
      f.cubicTo(27, 23, 40, 16, 50, 16);
      f.cubicTo(60, 16, 73, 23, 71, 52);
      f.cubicTo(68, 40, 62, 30, 51, 27.5);
      f.lineTo(49, 27.5);
      f.cubicTo(38, 30, 32, 40, 29, 52);
      f.closeSubpath();
      break;
  }
  f.setFillRule(Qt::WindingFill);
  return f;
}

void paintBraids(QPainter& p, const Look& l) {
  // Six beads a side, 6.5 apart from y 56 to 88.5, each drifting 0.5 further outward. Each bead is
  // lit from its own centre and outlined darker, with a ribbon ball below at y 94.
  for (int side = 0; side < 2; ++side) {
    const double x = side ? 69 : 31;
    for (int k = 0; k < 6; ++k) {
      const QPointF c(x + (side ? 1 : -1) * k * 0.5, 56 + 6.5 * k);
      fill(p, ellipse(c, 4.6, 3.9), lit(l.hairColour, c, 4.6));
      stroke(p, ellipse(c, 4.6, 3.9), shade(l.hairColour, 0.6), 0.6);
    }
    fill(p, ellipse(QPointF(x + (side ? 3 : -3), 94), 2.6, 2.6), QColor(0xE0, 0x40, 0x60));
  }
}

}  // namespace

void paintPortrait(QPainter& p, const Look& l, double w, double h) {
  // The frame, on whole pixels so that it stays sharp when small.
  const QRectF outer(0.5, 0.5, w - 1, h - 1);
  QRadialGradient bg(QPointF(w * 0.5, h * 0.38), w * 0.75);
  bg.setColorAt(0, shade(l.background, 1.35));
  bg.setColorAt(1, shade(l.background, 0.7));
  p.setPen(Qt::NoPen);
  p.setBrush(bg);
  p.drawRoundedRect(outer, 4, 4);

  // Everything until restore() is clipped to the frame, so shoulders and hair past the grid's edge
  // are cut off. restore() drops both the clip and the scaling before the rim is drawn.
  p.save();
  QPainterPath clip;
  clip.addRoundedRect(outer, 4, 4);
  p.setClipPath(clip);
  p.scale(w / 100.0, h / 100.0);
  // Close in on the face a little: at this size the face is what counts.
  p.translate(50, 58);
  // Zooming 1.12 about (50, 58) sends the shoulders' base at y 101 to about 106, below the frame,
  // and the bun's centre at y 15 up to about 9.8.
  p.scale(1.12, 1.12);
  p.translate(-50, -58);
  paintOutfit(p, l);
  const QPainterPath back = hairBack(l.hair);
  fill(p, back, lit(l.hairColour, QPointF(50, 40), 28));
  if (l.hair == Hair::Curly) {
    // Curls catch the light in small arcs.
    p.setPen(QPen(shade(l.hairColour, 1.5), 0.8));
    // Fourteen arcs of radius 4 on a ring of radius 26, turned 10 degrees from the curls. drawArc
    // counts in sixteenths of a degree, so each arc starts at 60 degrees and spans 90.
    for (int k = 0; k < 14; ++k) {
      const double a = qDegreesToRadians(360.0 * k / 14 + 10);
      const QPointF c(50 + 26 * std::cos(a), 44 + 26 * std::sin(a));
      p.drawArc(QRectF(c.x() - 4, c.y() - 4, 8, 8), 60 * 16, 90 * 16);
    }
  }
  QPainterPath neck;
  // The neck runs from y 58, behind the chin, down to 78, under the collar line at y 76; the
  // gradient darkens it toward the chin.
  neck.addRect(QRectF(42.5, 58, 15, 20));
  QLinearGradient ng(0, 58, 0, 78);
  ng.setColorAt(0, shade(l.skin, 0.72));
  ng.setColorAt(0.45, shade(l.skin, 0.92));
  ng.setColorAt(1, l.skin);
  fill(p, neck, ng);
  // Painted after the neck and before the face, so the collar covers the neck and the face,
  // painted next, lies over the collar.
  if (l.outfit == Outfit::Turtleneck) paintTurtleneckCollar(p, l);
  paintFace(p, l);
  const QPainterPath front = hairFront(l.hair);
  fill(p, front, lit(l.hairColour, QPointF(50, 24), 22));
  // A shine across the crown of the head.
  QPainterPath shine;
  shine.moveTo(37, 24);
  shine.quadTo(46, 17.5, 56, 19);
  // Curly hair gets a fully transparent pen, so no shine shows on it; the other styles get alpha
  // 70.
  stroke(p, shine, QColor(255, 255, 255, l.hair == Hair::Curly ? 0 : 70), 1.6);
  if (l.hair == Hair::Braids) paintBraids(p, l);
  // Painted last inside the clip, so whatever is worn sits over hair and face.
  paintAccessories(p, l);
  p.restore();

  // Drawn after restore(), so the rim is one device pixel wide, unclipped, round the same
  // rectangle as the background.
  p.setPen(QPen(QColor(0xD8, 0xB0, 0x4C), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(outer, 4, 4);
}

}  // namespace poker::ui::art
