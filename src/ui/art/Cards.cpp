// The card faces: corner indices, pips in the classic layouts, a large
// ornamented ace and framed court figures; and the registration of the
// backs and the shuffle pile, which CardBacks.cpp draws.
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

#include "ui/art/Art.h"
#include "ui/art/CardArt.h"

namespace poker::ui {

namespace art {

QPainterPath cardOutline() {
  QPainterPath path;
  path.addRoundedRect(QRectF(0.5, 0.5, kCardW - 1, kCardH - 1), 5, 5);
  return path;
}

void paintCardPaper(QPainter& p) {
  QLinearGradient paper(0, 0, kCardW * 0.4, kCardH);
  paper.setColorAt(0, QColor(0xFF, 0xFF, 0xFC));
  paper.setColorAt(1, QColor(0xF3, 0xF1, 0xE8));
  p.setPen(QPen(QColor(0x7E, 0x7A, 0x70), 0.9));
  p.setBrush(paper);
  p.drawPath(cardOutline());
}

}  // namespace art

namespace {

using namespace art;

QColor inkOf(Suit s) { return isRed(s) ? kCardRed : kCardBlack; }

// Pip centres for 2 to 10: column (0 left, 1 middle, 2 right) and row
// (0 top, 1 bottom).
struct Pip {
  int column;
  double row;
};

std::vector<Pip> pipLayout(int rank) {
  const double t = 1.0 / 3, s = 1.0 / 6;
  switch (rank) {
    case 2:
      return {{1, 0}, {1, 1}};
    case 3:
      return {{1, 0}, {1, 0.5}, {1, 1}};
    case 4:
      return {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
    case 5:
      return {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}};
    case 6:
      return {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    case 7:
      return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    case 8:
      return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}};
    case 9:
      return {{0, 0}, {2, 0}, {0, t}, {2, t}, {1, 0.5}, {0, 2 * t}, {2, 2 * t}, {0, 1}, {2, 1}};
    case 10:
      return {{0, 0},     {2, 0},     {1, s},     {0, t}, {2, t},
              {0, 2 * t}, {2, 2 * t}, {1, 1 - s}, {0, 1}, {2, 1}};
    default:
      return {};
  }
}

// A suit symbol drawn upright or upside down about its centre.
void paintPip(QPainter& p, Suit suit, QPointF centre, double height, bool flipped) {
  p.save();
  p.translate(centre);
  if (flipped) p.rotate(180);
  p.setPen(Qt::NoPen);
  p.setBrush(inkOf(suit));
  p.drawPath(suitPath(suit, QRectF(-height / 2, -height / 2, height, height)));
  p.restore();
}

// The rank and suit in the top-left corner; the caller turns the card to
// draw the opposite corner.
void paintIndex(QPainter& p, const QString& rank, Suit suit) {
  const QColor ink = inkOf(suit);
  QPainterPath text = centredText(rank, artFont(true, 13.5), QPointF(8.2, 10.5));
  if (rank.size() > 1) {
    // "10" is squeezed to the width of one letter.
    QTransform squeeze;
    squeeze.translate(8.2, 10.5);
    squeeze.scale(0.74, 1.0);
    squeeze.translate(-8.2, -10.5);
    text = squeeze.map(text);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPath(text);
  paintPip(p, suit, QPointF(8.2, 22.5), 8.5, false);
}

void paintAce(QPainter& p, Suit suit) {
  const QPointF centre(kCardW / 2, kCardH / 2);
  // A fine engraved ring behind the ace's symbol.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0xB8, 0x98, 0x48, 150), 0.7));
  p.drawEllipse(centre, 23, 23);
  p.setPen(QPen(QColor(0xB8, 0x98, 0x48, 110), 0.5));
  p.drawEllipse(centre, 21, 21);
  for (int k = 0; k < 24; ++k) {
    p.save();
    p.translate(centre);
    p.rotate(15.0 * k);
    p.setPen(QPen(QColor(0xB8, 0x98, 0x48, 150), 0.6));
    p.drawLine(QPointF(0, -21.3), QPointF(0, -22.7));
    p.restore();
  }
  const double size = suit == Suit::Spades ? 32 : 28;
  const QPainterPath shape =
      suitPath(suit, QRectF(centre.x() - size / 2, centre.y() - size / 2, size, size));
  // A gentle shine across the symbol.
  QLinearGradient ink(shape.boundingRect().topLeft(), shape.boundingRect().bottomRight());
  ink.setColorAt(0, shade(inkOf(suit), isRed(suit) ? 1.25 : 2.2));
  ink.setColorAt(0.55, inkOf(suit));
  ink.setColorAt(1, shade(inkOf(suit), 0.8));
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPath(shape);
  if (suit == Suit::Spades) {
    // The ace of spades gets its traditional flourish: an inner outline.
    QTransform inner;
    inner.translate(centre.x(), centre.y() - 1);
    inner.scale(0.62, 0.62);
    inner.translate(-centre.x(), -centre.y());
    p.setPen(QPen(QColor(0xF3, 0xF1, 0xE8), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(inner.map(shape));
  }
}

void paintFace(QPainter& p, const QString& key, QSizeF size) {
  Suit suit;
  if (key.size() != 2 || !suitFromLetter(key[1], &suit)) return;
  const QChar r = key[0];
  const QString rank = r == 'D' ? QStringLiteral("10") : QString(r);
  p.scale(size.width() / kCardW, size.height() / kCardH);
  paintCardPaper(p);

  for (int corner = 0; corner < 2; ++corner) {
    p.save();
    if (corner == 1) {
      p.translate(kCardW, kCardH);
      p.rotate(180);
    }
    paintIndex(p, rank, suit);
    p.restore();
  }

  if (r == 'A') {
    paintAce(p, suit);
  } else if (r == 'K' || r == 'Q' || r == 'J') {
    paintCourt(p, r, suit, QRectF(14.5, 8.5, kCardW - 29, kCardH - 17));
  } else {
    const int n = r == 'D' ? 10 : r.digitValue();
    const double xs[] = {23.5, 34, 44.5};
    // The crowded layouts get slightly smaller pips, spread a little taller.
    const double pipSize = n >= 9 ? 10.4 : n >= 7 ? 11.2 : 12;
    const double top = n >= 9 ? 16.5 : 17.5, bottom = kCardH - top;
    for (const Pip& pip : pipLayout(n)) {
      const QPointF at(xs[pip.column], top + (bottom - top) * pip.row);
      paintPip(p, suit, at, pipSize, pip.row > 0.5);
    }
  }
}

}  // namespace

void registerCardPainters() {
  for (QChar r : QStringLiteral("AKQJD98765432"))
    for (QChar s : QStringLiteral("CDPT")) Art::addPainter(QString(r) + s, paintFace);
  const auto back = [](int design, bool marked) {
    return [design, marked](QPainter& p, const QString&, QSizeF size) {
      p.scale(size.width() / kCardW, size.height() / kCardH);
      paintBack(p, design, marked);
    };
  };
  for (int d = 1; d <= 10; ++d) {
    Art::addPainter(QString("Fundo%1").arg(2 * d - 1, 2, 10, QChar('0')), back(d, false));
    Art::addPainter(QString("Fundo%1").arg(2 * d, 2, 10, QChar('0')), back(d, true));
  }
  Art::addPainter(QStringLiteral("FRENTE"), back(1, false));
  Art::addPainter(QStringLiteral("DORSO"), back(1, true));
  // The shuffle window's face-down pile: a few backs, each a little offset.
  // It is the first picture the game shows, so the back is drawn once and
  // laid down five times rather than drawn five times over.
  Art::addPainter(QStringLiteral("Maxo"), [](QPainter& p, const QString&, QSizeF size) {
    const int cards = 5;
    const double dx = 1.6, dy = 1.2;
    const double w = size.width() - dx * (cards - 1) - 1, h = size.height() - dy * (cards - 1) - 1;
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    QImage back(QSize(qCeil(w * dpr), qCeil(h * dpr)), QImage::Format_ARGB32_Premultiplied);
    back.setDevicePixelRatio(dpr);
    back.fill(Qt::transparent);
    {
      QPainter b(&back);
      b.setRenderHints(p.renderHints());
      b.scale(w / kCardW, h / kCardH);
      paintBack(b, 1, false);
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < cards; ++i) {
      p.save();
      p.translate(dx * (cards - 1 - i) + 0.5, dy * (cards - 1 - i) + 0.5);
      p.drawImage(QPointF(0, 0), back);
      // The cards underneath show only their edges, in the shadow of those above.
      p.scale(w / kCardW, h / kCardH);
      if (i < cards - 1) p.fillPath(cardOutline(), QColor(0, 0, 0, 30 + 12 * (cards - 2 - i)));
      p.restore();
    }
  });
}

}  // namespace poker::ui
