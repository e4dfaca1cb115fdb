// Pictures of the table itself: the arrows that show which side holds the
// initiative, the pointer beside the focused card, and the panel behind the
// end-of-hand message.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "ui/art/Art.h"
#include "ui/art/ArtKit.h"

namespace poker::ui {

namespace {

using namespace art;

// A shape in polished gold with a dark rim, lit at `lit` and shaded toward
// `shaded`: the arrows and the focus pointer alike.
void paintGold(QPainter& p, const QPainterPath& shape, QPointF lit, QPointF shaded, qreal rim) {
  QLinearGradient gold(lit, shaded);
  gold.setColorAt(0, QColor(0xFF, 0xEC, 0x9A));
  gold.setColorAt(0.5, QColor(0xF0, 0xC0, 0x40));
  gold.setColorAt(1, QColor(0xC0, 0x84, 0x14));
  p.setPen(QPen(QColor(0x4A, 0x30, 0x04), rim, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(gold);
  p.drawPath(shape);
}

// A gold arrow on a 13 x 10 grid, pointing up; turned for the other side.
void paintArrow(QPainter& p, bool up, QSizeF size) {
  p.scale(size.width() / 13.0, size.height() / 10.0);
  if (!up) {
    p.translate(13, 10);
    p.rotate(180);
  }
  QPainterPath arrow;
  arrow.moveTo(6.5, 0.6);
  arrow.lineTo(12.4, 6.1);
  arrow.lineTo(9, 6.1);
  arrow.lineTo(9, 9.4);
  arrow.lineTo(4, 9.4);
  arrow.lineTo(4, 6.1);
  arrow.lineTo(0.6, 6.1);
  arrow.closeSubpath();
  // Lit from the top of the screen whichever way it points.
  paintGold(p, arrow, QPointF(0, up ? 0 : 10), QPointF(0, up ? 10 : 0), 0.9);
}

// The pointer beside the card that has the keyboard focus, on a 9 x 17 grid:
// a gold wedge toward the card, lit as the arrows are.
void paintFocusPointer(QPainter& p, const QString&, QSizeF size) {
  p.scale(size.width() / 9.0, size.height() / 17.0);
  QPainterPath wedge;
  wedge.moveTo(0.7, 2.2);
  wedge.lineTo(8.3, 8.5);
  wedge.lineTo(0.7, 14.8);
  wedge.closeSubpath();
  paintGold(p, wedge, QPointF(0, 2), QPointF(0, 15), 0.8);
}

// The end-of-hand panel, on a 190 x 142 grid: a burgundy frame with gold
// piping, the four suits across its head, and a calm cream field where the
// message is written (9,33 to 181,136).
void paintMessage(QPainter& p, const QString&, QSizeF size) {
  p.scale(size.width() / 190.0, size.height() / 142.0);
  winePanel(p, QRectF(1, 1, 188, 140), QColor(0x52, 0x08, 0x14), 1.5, 10, 2.5, 8, 1.2);

  // The head: four suits in small cream medallions, joined by a gold rule.
  p.setPen(QPen(kGold, 0.8));
  p.drawLine(QPointF(16, 16.5), QPointF(174, 16.5));
  const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
  for (int k = 0; k < 4; ++k) {
    const QPointF c(95 + (k - 1.5) * 24, 16.5);
    QRadialGradient cream(c + QPointF(-2, -2), 9);
    cream.setColorAt(0, QColor(0xFF, 0xFD, 0xF4));
    cream.setColorAt(1, QColor(0xEC, 0xDC, 0xB4));
    p.setPen(QPen(kGold, 1.1));
    p.setBrush(cream);
    p.drawEllipse(c, 8.5, 8.5);
    p.setPen(Qt::NoPen);
    p.setBrush(isRed(suits[k]) ? kCardRed : kCardBlack);
    p.drawPath(suitPath(suits[k], QRectF(c.x() - 5, c.y() - 5, 10, 10)));
  }
  for (double x : {24.0, 166.0}) {
    QPainterPath lozenge;
    lozenge.moveTo(x, 13);
    lozenge.lineTo(x + 3, 16.5);
    lozenge.lineTo(x, 20);
    lozenge.lineTo(x - 3, 16.5);
    lozenge.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawPath(lozenge);
  }

  // The field the message is written on.
  const QRectF field(6.5, 30, 177, 108);
  QLinearGradient paper(field.topLeft(), field.bottomLeft());
  paper.setColorAt(0, QColor(0xFF, 0xFB, 0xEE));
  paper.setColorAt(1, QColor(0xF4, 0xE8, 0xCA));
  p.setPen(QPen(kGoldDark, 1));
  p.setBrush(paper);
  p.drawRoundedRect(field, 6, 6);
  p.setPen(QPen(QColor(0xD8, 0xB0, 0x4C, 140), 0.6));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(field.adjusted(2, 2, -2, -2), 4.5, 4.5);
}

}  // namespace

void registerTablePainters() {
  Art::addPainter(QStringLiteral("SetaAcima"),
                  [](QPainter& p, const QString&, QSizeF size) { paintArrow(p, true, size); });
  Art::addPainter(QStringLiteral("SetaAbaixo"),
                  [](QPainter& p, const QString&, QSizeF size) { paintArrow(p, false, size); });
  Art::addPainter(QStringLiteral("Mensagem"), paintMessage);
  Art::addPainter(QStringLiteral("FocusPointer"), paintFocusPointer);
}

}  // namespace poker::ui
