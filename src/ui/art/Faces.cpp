// The player's face: a friendly figure in a hat, drawn on the felt.
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "ui/art/Art.h"

namespace poker::ui {

namespace {

void paintPlayerFace(QPainter& p, const QString&, QSizeF size) {
  const qreal w = size.width();
  const qreal h = size.height();
  p.scale(w / 100.0, h / 100.0);

  // Backdrop: a soft spotlight.
  QRadialGradient light(50, 40, 70);
  light.setColorAt(0, QColor(0x3b, 0x9a, 0x2a));
  light.setColorAt(1, QColor(0x0e, 0x3d, 0x02));
  p.setPen(QPen(QColor(0xd8, 0xb4, 0x4a), 3));
  p.setBrush(light);
  p.drawRoundedRect(QRectF(2, 2, 96, 96), 12, 12);

  // Shoulders and collar.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1f, 0x2a, 0x44));
  p.drawRoundedRect(QRectF(16, 74, 68, 40), 18, 18);
  p.setBrush(Qt::white);
  QPainterPath collar;
  collar.moveTo(40, 74);
  collar.lineTo(50, 90);
  collar.lineTo(60, 74);
  collar.closeSubpath();
  p.drawPath(collar);
  p.setBrush(QColor(0xb0, 0x1c, 0x2a));
  p.drawEllipse(QRectF(46, 78, 8, 6));

  // Head.
  QRadialGradient skin(46, 44, 26);
  skin.setColorAt(0, QColor(0xf6, 0xd2, 0xae));
  skin.setColorAt(1, QColor(0xd9, 0xa0, 0x74));
  p.setBrush(skin);
  p.drawEllipse(QRectF(30, 30, 40, 46));

  // Hat: brim and crown with a band.
  p.setBrush(QColor(0x22, 0x22, 0x22));
  p.drawEllipse(QRectF(20, 28, 60, 12));
  p.drawRoundedRect(QRectF(32, 10, 36, 24), 5, 5);
  p.setBrush(QColor(0xb0, 0x1c, 0x2a));
  p.drawRect(QRectF(32, 26, 36, 5));

  // Eyes, brows, smile.
  p.setBrush(QColor(0x2b, 0x1d, 0x12));
  p.drawEllipse(QRectF(39, 48, 5, 5));
  p.drawEllipse(QRectF(56, 48, 5, 5));
  p.setPen(QPen(QColor(0x4a, 0x2e, 0x1a), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(37, 44), QPointF(45, 43));
  p.drawLine(QPointF(55, 43), QPointF(63, 44));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(40, 56, 20, 12), 200 * 16, 140 * 16);
}

}  // namespace

void registerFacePainters() { Art::addPainter(QStringLiteral("Challenger"), paintPlayerFace); }

}  // namespace poker::ui
