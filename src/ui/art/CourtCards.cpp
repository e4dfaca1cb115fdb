// The court figures: a king, a queen and a jack drawn double-headed in the
// old flat palette of playing cards (red, blue, yellow, black on cream),
// each suit with its own robe and hair so that the twelve differ.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "ui/art/CardArt.h"

namespace poker::ui::art {

namespace {

// The palette constants are compared by exact value further down (robe == kBlack, robe ==
// kYellow.darker(104), lining == kYellow), so changing a robe or lining colour in paletteFor also
// changes which trim, brocade and cap colours those tests pick.
const QColor kRed(0xC8, 0x23, 0x2C);
const QColor kBlue(0x22, 0x4E, 0xA0);
const QColor kYellow(0xF0, 0xC0, 0x34);
const QColor kBlack(0x1E, 0x1E, 0x26);
const QColor kSkin(0xFB, 0xE2, 0xC6);
const QColor kCream(0xFF, 0xFC, 0xF2);
const QColor kLine(0x2A, 0x20, 0x18);

// Three colours per suit: robe fills the robe body; lining fills the front panel, the jack's bands
// and the jack's cap; hair fills the hair and the king's beard.
struct Palette {
  QColor robe, lining, hair;
};

// Diamonds' robe is kYellow.darker(104), and paintRobe tests for that exact value when it picks
// the queen's brocade colour, so the two must change together.
Palette paletteFor(Suit s) {
  switch (s) {
    case Suit::Hearts:
      return {kRed, kBlue, kYellow};
    case Suit::Diamonds:
      return {kYellow.darker(104), kRed, QColor(0x8A, 0x52, 0x22)};
    case Suit::Spades:
      return {kBlue, kYellow, QColor(0x3A, 0x2A, 0x20)};
    case Suit::Clubs:
      return {kBlack, kRed, QColor(0xE0, 0x90, 0x30)};
  }
  // Reached only if s holds a value outside the four cases; the Hearts palette is returned then.
  return {kRed, kBlue, kYellow};
}

// The half figure is drawn in a 40 x 42.5 box whose bottom edge is the
// card's middle.
constexpr double W = 40, H = 42.5;

// Sets both pen and brush and leaves them on the painter, so a later draw call that sets no pen of
// its own inherits this outline; the default width of 0.45 is in half-figure units and is scaled
// by paintCourt.
void fillWithLine(QPainter& p, const QPainterPath& path, const QBrush& fill, double width = 0.45) {
  p.setPen(QPen(kLine, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(path);
}

// Clears the pen so the dot has no outline; a caller that draws lines afterwards must set a pen
// again, as paintHead does before the nose.
void dot(QPainter& p, QPointF at, double r, const QColor& c) {
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawEllipse(at, r, r);
}

// Shoulders run at y 24 between x 13 and 27 and flare to x 2 and 38; the bottom edge lies at H +
// 1, past the card's middle, so paintCourt's clip cuts it flush and no gap shows between the two
// halves.
QPainterPath robePath() {
  QPainterPath robe;
  robe.moveTo(2, H + 1);
  robe.lineTo(4, 31);
  robe.quadTo(6, 25.5, 13, 24);
  robe.lineTo(27, 24);
  robe.quadTo(34, 25.5, 36, 31);
  robe.lineTo(38, H + 1);
  robe.closeSubpath();
  return robe;
}

// The robe is filled first and then used as a clip, so the cloth pattern and the front panel
// cannot spill past its outline; the collar comes after restore, outside the clip, so it can
// overlap the shoulders.
void paintRobe(QPainter& p, QChar rank, const Palette& pal) {
  const QPainterPath robe = robePath();
  fillWithLine(p, robe, pal.robe);
  p.save();
  p.setClipPath(robe);
  // The cloth: folds for the king, a brocade of dots for the queen, bands
  // for the jack.
  const QColor trim = pal.robe == kBlack ? kYellow : kLine;
  // trim switches to yellow only for the black robe. King: five fold lines per side, mirrored
  // about x = 20 through W - x; for k = 4, x = 18.8 and the left line runs from (18.8, 28.6) to
  // (16.3, H).
  if (rank == 'K') {
    p.setPen(QPen(trim, 0.35));
    for (int k = 0; k < 5; ++k) {
      const double x = 6 + 3.2 * k;
      p.drawLine(QPointF(x, 27 + k * 0.4), QPointF(x - 2.5, H));
      p.drawLine(QPointF(W - x, 27 + k * 0.4), QPointF(W - x + 2.5, H));
    }
  } else if (rank == 'Q') {
    p.setPen(Qt::NoPen);
    // Brocade dots are red on the Diamonds and Clubs robes and yellow on the others; because the
    // test matches colours by value, it follows the robe colours set in paletteFor.
    p.setBrush(pal.robe == kYellow.darker(104) || pal.robe == kBlack ? kRed : kYellow);
    // A 6 x 10 grid of dots, with odd rows shifted half a step (1.8) to stagger them; dots past
    // the robe are cut by the clip, e.g. col 9 of row 1 lands at x = 37.2, outside the robe's edge
    // there.
    for (int row = 0; row < 6; ++row)
      for (int col = 0; col < 10; ++col)
        p.drawEllipse(QPointF(3 + 3.6 * col + (row % 2) * 1.8, 27.5 + 2.8 * row), 0.55, 0.55);
  } else {
    // Jack: four bands 3.8 apart from y 29, in the lining colour for even k and yellow for odd k,
    // each topped by a thin trim stripe; they span the full width W and rely on the robe clip for
    // their ends.
    for (int k = 0; k < 4; ++k) {
      p.fillRect(QRectF(0, 29 + 3.8 * k, W, 1.3), k % 2 ? kYellow : pal.lining);
      p.fillRect(QRectF(0, 29 + 3.8 * k, W, 0.25), trim);
    }
  }
  // The front panel in the lining colour, with a row of gold buttons.
  QPainterPath panel;
  // The panel is centred on x = 20 and widens from 9 units at y 26 to 12 units past the card's
  // middle; it is still inside the robe clip.
  panel.moveTo(15.5, 26);
  panel.lineTo(24.5, 26);
  panel.lineTo(26, H + 1);
  panel.lineTo(14, H + 1);
  panel.closeSubpath();
  fillWithLine(p, panel, pal.lining, 0.35);
  // Buttons on the centre line at y 29, 32.6, 36.2 and 39.8.
  for (int k = 0; k < 4; ++k) dot(p, QPointF(20, 29 + 3.6 * k), 0.75, kYellow);
  // Drops the robe clip before the collar, which must extend beyond the robe outline.
  p.restore();

  // The collar: ermine for the king, lace for the queen, a plain band for
  // the jack.
  QPainterPath collar;
  // A crescent whose outer edge bends down to a control point at y 31.5 and whose inner edge to
  // 28, both ends resting on the shoulders near y 23 to 24.2.
  collar.moveTo(12, 24.2);
  collar.quadTo(20, 31.5, 28, 24.2);
  collar.lineTo(26.5, 23);
  collar.quadTo(20, 28, 13.5, 23);
  collar.closeSubpath();
  if (rank == 'K') {
    fillWithLine(p, collar, QColor(0xFB, 0xF8, 0xEE), 0.35);
    // The three inner spots (x between 15 and 25) sit 1.2 lower so the row follows the collar's
    // curve.
    for (double x : {14.5, 17.5, 20.0, 22.5, 25.5})
      dot(p, QPointF(x, 25.3 + (x > 15 && x < 25 ? 1.2 : 0)), 0.45, kBlack);
  } else if (rank == 'Q') {
    fillWithLine(p, collar, kCream, 0.35);
    p.setPen(QPen(kBlue, 0.35));
    // Seven lace points 2.2 apart from x 13.5 to 26.7; the five inner ones drop 1.3 to follow the
    // same curve.
    for (int k = 0; k < 7; ++k)
      p.drawPoint(QPointF(13.5 + 2.2 * k, 25 + (k > 0 && k < 6 ? 1.3 : 0)));
  } else {
    fillWithLine(p, collar, kYellow, 0.35);
  }
}

// Back to front: hair, neck, face, features, beard or mouth, then headwear, so each part covers
// the ones before it; the face centre c is the same for all three ranks.
void paintHead(QPainter& p, QChar rank, const Palette& pal) {
  const QPointF c(20, 14.5);
  // Hair behind the face: long for the queen, short for the jack, and the
  // king's locks falling to his collar.
  QPainterPath hair;
  // The three hair shapes share a top near y 10; their length tells the ranks apart: down to y 25
  // for the queen, 21 for the king and 18.5 for the jack.
  if (rank == 'Q') {
    hair.moveTo(13.5, 10);
    hair.quadTo(12, 20, 13.5, 25);
    hair.lineTo(26.5, 25);
    hair.quadTo(28, 20, 26.5, 10);
    hair.closeSubpath();
  } else if (rank == 'K') {
    hair.moveTo(14, 10);
    hair.quadTo(13, 17, 14.5, 21);
    hair.lineTo(25.5, 21);
    hair.quadTo(27, 17, 26, 10);
    hair.closeSubpath();
  } else {
    hair.moveTo(14.3, 10);
    hair.quadTo(13.2, 15, 15, 18.5);
    hair.lineTo(25, 18.5);
    hair.quadTo(26.8, 15, 25.7, 10);
    hair.closeSubpath();
  }
  fillWithLine(p, hair, pal.hair);
  // Neck and face.
  fillWithLine(p, QPainterPath([] {
                 QPainterPath n;
                 n.addRect(QRectF(18, 19, 4, 5.5));
                 return n;
               }()),
               kSkin, 0.35);
  QPainterPath face;
  // The face spans y 8.5 to 20.5; the headwear drawn later overlaps its top.
  face.addEllipse(c, 5.0, 6.0);
  fillWithLine(p, face, kSkin);

  // Features.
  p.setPen(QPen(kLine, 0.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(16.6, 12.4), QPointF(18.6, 12.2));
  p.drawLine(QPointF(21.4, 12.2), QPointF(23.4, 12.4));
  dot(p, QPointF(17.8, 13.7), 0.55, kLine);
  dot(p, QPointF(22.2, 13.7), 0.55, kLine);
  // The dot calls cleared the pen, so the nose needs one set again.
  p.setPen(QPen(kLine, 0.35, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(20.2, 14.2), QPointF(20.8, 16.6));
  p.drawLine(QPointF(20.8, 16.6), QPointF(19.9, 16.8));
  // Cheek dots use alpha 150, so the skin shows through them.
  dot(p, QPointF(17.2, 16.4), 0.9, QColor(0xF2, 0x9A, 0x90, 150));
  dot(p, QPointF(22.8, 16.4), 0.9, QColor(0xF2, 0x9A, 0x90, 150));
  // The king's beard covers the lower face, so instead of the red mouth line that the queen and
  // jack get, he gets a shorter, darker line drawn over the beard.
  if (rank == 'K') {
    // Moustache and beard.
    QPainterPath beard;
    // The path runs down the jaw to the chin at (20, 23.5) and back along a moustache curve that
    // rises to y 18.3 under the nose, leaving the mouth area inside the outline.
    beard.moveTo(15.2, 16.2);
    beard.quadTo(15.8, 22.5, 20, 23.5);
    beard.quadTo(24.2, 22.5, 24.8, 16.2);
    beard.quadTo(22.5, 19.8, 20, 18.3);
    beard.quadTo(17.5, 19.8, 15.2, 16.2);
    beard.closeSubpath();
    fillWithLine(p, beard, pal.hair, 0.35);
    p.setPen(QPen(kRed.darker(120), 0.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19.2, 19.2), QPointF(20.8, 19.2));
  } else {
    p.setPen(QPen(kRed, 0.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19.0, 18.4), QPointF(21.0, 18.4));
  }

  // Headwear.
  if (rank == 'K') {
    // Three points at x 13.4, 20 and 26.6, the middle one highest at y 0.8; the base at y 9.2
    // overlaps the top of the face at 8.5.
    QPainterPath crown;
    crown.moveTo(13.8, 9.2);
    crown.lineTo(13.4, 2.5);
    crown.lineTo(16.6, 5.6);
    crown.lineTo(20, 0.8);
    crown.lineTo(23.4, 5.6);
    crown.lineTo(26.6, 2.5);
    crown.lineTo(26.2, 9.2);
    crown.closeSubpath();
    fillWithLine(p, crown, kYellow);
    p.setPen(QPen(kLine, 0.35));
    p.drawLine(QPointF(13.7, 7.4), QPointF(26.3, 7.4));
    dot(p, QPointF(20, 8.3), 0.8, kRed);
    dot(p, QPointF(16.4, 8.3), 0.6, kBlue);
    dot(p, QPointF(23.6, 8.3), 0.6, kBlue);
    // The pearls reuse the three tip points of the crown path, so moving a tip means changing both
    // places.
    for (QPointF tip : {QPointF(13.4, 2.5), QPointF(20, 0.8), QPointF(26.6, 2.5)})
      dot(p, tip, 0.7, QColor(0xFF, 0xFF, 0xF4));
  } else if (rank == 'Q') {
    // Two rounded arches meeting at (20, 5) and a base that curves up to 8.2 at the centre.
    QPainterPath crown;
    crown.moveTo(14.2, 9.5);
    crown.lineTo(14.6, 5.2);
    crown.quadTo(17.3, 3.2, 20, 5.0);
    crown.quadTo(22.7, 3.2, 25.4, 5.2);
    crown.lineTo(25.8, 9.5);
    crown.quadTo(20, 8.2, 14.2, 9.5);
    crown.closeSubpath();
    fillWithLine(p, crown, kYellow);
    dot(p, QPointF(20, 4.4), 0.9, kRed);
    dot(p, QPointF(14.6, 5.0), 0.6, QColor(0xFF, 0xFF, 0xF4));
    dot(p, QPointF(25.4, 5.0), 0.6, QColor(0xFF, 0xFF, 0xF4));
    dot(p, QPointF(20, 7.6), 0.6, kBlue);
  } else {
    // A flat cap with a feather.
    QPainterPath feather;
    // The feather is drawn before the cap so the cap covers its root at (24, 7).
    feather.moveTo(24, 7);
    feather.cubicTo(28, 4, 31, 2.5, 34, 1.2);
    feather.cubicTo(32, 4, 29, 6.5, 25, 8.2);
    feather.closeSubpath();
    fillWithLine(p, feather, kCream, 0.35);
    QPainterPath cap;
    cap.moveTo(13, 9.6);
    cap.quadTo(13.5, 3.2, 20, 3.0);
    cap.quadTo(27, 3.2, 27.4, 9.6);
    cap.quadTo(20, 7.6, 13, 9.6);
    cap.closeSubpath();
    // The cap takes the lining colour, or red when the lining is yellow (Spades), so it never
    // matches the yellow band drawn over it.
    fillWithLine(p, cap, pal.lining == kYellow ? kRed : pal.lining);
    QPainterPath band;
    band.moveTo(13, 9.6);
    band.quadTo(20, 7.6, 27.4, 9.6);
    band.lineTo(27.2, 8.2);
    band.quadTo(20, 6.2, 13.2, 8.2);
    band.closeSubpath();
    fillWithLine(p, band, kYellow, 0.3);
  }
}

void hand(QPainter& p, QPointF at) {
  QPainterPath h;
  h.addEllipse(at, 2.0, 1.6);
  fillWithLine(p, h, kSkin, 0.35);
}

// The king's blade and the jack's halberd are drawn before the robe and head so the body covers
// them; the sword guard, the hands and the queen's flower come after and sit in front.
void paintHalf(QPainter& p, QChar rank, Suit suit) {
  const Palette pal = paletteFor(suit);
  if (rank == 'K') {
    // A sword held upright, behind the shoulder.
    QPainterPath blade;
    // The blade is 2.2 wide, from x 31.1 to 33.3, pointed at y 0.5, and ends at y 30, where the
    // guard drawn later (y 29.4 to 31) hides its end.
    blade.moveTo(32.2, 0.5);
    blade.lineTo(33.3, 2.2);
    blade.lineTo(33.3, 30);
    blade.lineTo(31.1, 30);
    blade.lineTo(31.1, 2.2);
    blade.closeSubpath();
    // The gradient runs across the blade's width only, light on the left and darker on the right.
    QLinearGradient steel(31, 0, 33.4, 0);
    steel.setColorAt(0, QColor(0xE8, 0xEC, 0xF0));
    steel.setColorAt(1, QColor(0x9A, 0xA2, 0xAE));
    fillWithLine(p, blade, steel, 0.35);
  } else if (rank == 'J') {
    // A halberd.
    QPainterPath staff;
    // The staff's height is H from y 3, so it ends at 45.5, beyond the card's middle; paintCourt's
    // clip cuts it at the half's edge.
    staff.addRect(QRectF(6.2, 3.0, 1.6, H));
    fillWithLine(p, staff, QColor(0x9A, 0x62, 0x2A), 0.35);
    // One path, two subpaths: the blade on the staff's right and the spear point on top, filled in
    // a single call.
    QPainterPath axe;
    axe.moveTo(7.8, 4);
    axe.quadTo(12.5, 5, 12.5, 8.5);
    axe.quadTo(11, 11, 7.8, 10.5);
    axe.closeSubpath();
    axe.moveTo(7.0, 0.2);
    axe.lineTo(8.2, 3.2);
    axe.lineTo(5.8, 3.2);
    axe.closeSubpath();
    fillWithLine(p, axe, QColor(0xD8, 0xDC, 0xE2), 0.35);
  }
  paintRobe(p, rank, pal);
  paintHead(p, rank, pal);
  // The hand at y 32.6 with radius 1.6 spans y 31 to 34.2, just below the guard, so it grips the
  // hilt.
  if (rank == 'K') {
    QPainterPath guard;
    guard.addRoundedRect(QRectF(28.5, 29.4, 7.4, 1.6), 0.8, 0.8);
    fillWithLine(p, guard, kYellow, 0.35);
    hand(p, QPointF(32.2, 32.6));
  } else if (rank == 'Q') {
    // A flower held to the chest.
    p.setPen(QPen(QColor(0x2E, 0x7A, 0x32), 0.7, Qt::SolidLine, Qt::RoundCap));
    // The stem runs from the hand at (9.5, 32) up to the bloom's base near (8.2, 20).
    p.drawLine(QPointF(9.5, 32), QPointF(8.2, 20));
    QPainterPath leaf;
    leaf.moveTo(8.8, 26);
    leaf.quadTo(11.5, 23.5, 12, 25);
    leaf.quadTo(10.5, 26.5, 8.8, 26);
    fillWithLine(p, leaf, QColor(0x3E, 0x9A, 0x40), 0.3);
    QPainterPath bloom;
    bloom.moveTo(5.5, 17);
    bloom.lineTo(6.6, 19.8);
    bloom.quadTo(8.2, 21.5, 9.8, 19.8);
    bloom.lineTo(10.9, 17);
    bloom.lineTo(9.4, 18.3);
    bloom.lineTo(8.2, 16.2);
    bloom.lineTo(7.0, 18.3);
    bloom.closeSubpath();
    fillWithLine(p, bloom, kRed, 0.35);
    hand(p, QPointF(9.6, 32.2));
  } else {
    hand(p, QPointF(7, 32.5));
  }
  // The suit's mark beside the head.
  const QPointF mark = rank == 'K' ? QPointF(6, 6.5) : QPointF(33.5, 12.5);
  p.setPen(Qt::NoPen);
  p.setBrush(isRed(suit) ? kCardRed : kCardBlack);
  // A 7.2 square centred on the chosen point, filled in the card's suit ink rather than the figure
  // palette.
  p.drawPath(suitPath(suit, QRectF(mark.x() - 3.6, mark.y() - 3.6, 7.2, 7.2)));
}

}  // namespace

// Paints the cream ground, then the same half figure twice: the second time it is turned 180
// degrees about frame's centre, which puts it upside down in the bottom half.
void paintCourt(QPainter& p, QChar rank, Suit suit, const QRectF& frame) {
  const QColor ink = isRed(suit) ? kCardRed : kCardBlack;
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(kCream);
  p.drawRect(frame);
  for (int half = 0; half < 2; ++half) {
    p.save();
    if (half == 1) {
      p.translate(frame.center());
      p.rotate(180);
      p.translate(-frame.center());
    }
    // box is always the top half; for the second pass the rotation already maps it onto the bottom
    // half, so the clip and the scale need no special case.
    const QRectF box(frame.left(), frame.top(), frame.width(), frame.height() / 2);
    // The clip keeps each half from drawing over the other, since the robe and the halberd reach
    // past y = H.
    p.setClipRect(box);
    p.translate(box.topLeft());
    // The scale does not keep proportions: a 60 x 90 frame gives a 60 x 45 box, so the grid is
    // scaled 1.5 across and 45 / 42.5 ≈ 1.06 down.
    p.scale(box.width() / W, box.height() / H);
    paintHalf(p, rank, suit);
    // Restoring here drops this half's rotation, clip and scale before the next pass.
    p.restore();
  }
  // The frame and the line between the two heads.
  p.setBrush(Qt::NoBrush);
  // After the last restore the frame and the divider are drawn in the caller's coordinates, so
  // their pen widths are not stretched by the half-figure scale.
  p.setPen(QPen(ink, 0.8));
  p.drawRect(frame);
  p.setPen(QPen(ink, 0.5));
  p.drawLine(QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y()));
  p.restore();
}

}  // namespace poker::ui::art
