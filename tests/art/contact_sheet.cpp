// Renders every picture of the game onto one sheet, on the table's felt, so
// that the artwork can be looked at as a whole.
//   art_contact_sheet OUT.png [DPR] [ZOOM] [WHAT]
// DPR is the device pixel ratio the pictures are drawn at (2 by default);
// ZOOM enlarges the sheet afterwards without smoothing, to inspect pixels;
// WHAT is "scene" for a table laid out as in the game, or a comma-separated
// list of groups by their first word (stacks,table,cards,backs,front,
// shuffle,faces,player,arrows,message); everything by default.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "ArtKeys.h"
#include "ui/art/Art.h"
#include "ui/art/ArtKit.h"

namespace {

// A table laid out roughly as the game lays it (positions in twips, 15 to a
// pixel), to judge the pictures together rather than one by one.
QImage scene(poker::ui::Art& art, double dpr) {
  const auto px = [](int twips) { return twips / 15; };
  QImage img(QSize(663, 520) * dpr, QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(dpr);
  img.fill(poker::ui::kTableColour);
  QPainter p(&img);
  const auto pic = [&](const char* key, int x, int y, QSize size) {
    p.drawPixmap(QPoint(x, y), art.picture(key, size));
  };
  p.setFont(poker::ui::art::artFont(false, 11));
  const auto text = [&](const QString& t, int x, int y, QColor c = QColor(0xF4, 0xF1, 0xE4)) {
    p.setPen(c);
    p.drawText(QPointF(x, y), t);
  };
  const char* labels[] = {"01", "05", "10", "50"};
  const auto rack = [&](int top, const int counts[4]) {
    for (int i = 0; i < 4; ++i) {
      const int left = px(1920 * i);
      text(labels[i], left + 10, top + 22, QColor(0xFF, 0xFF, 0xFF));
      const QString key =
          QString("F%1_%2").arg(QString(labels[i])).arg(counts[i], 2, 10, QChar('0'));
      pic(key.toLatin1().constData(), left + px(615) + 2, top + 2, QSize(83, 43));
    }
  };
  const int pokerRack[] = {14, 13, 16, 15}, playerRack[] = {9, 0, 27, 3};
  rack(0, pokerRack);
  const char* pokerCards[] = {"FRENTE", "DORSO", "FRENTE", "DORSO", "FRENTE"};
  const char* playerCards[] = {"AP", "KC", "QD", "JT", "DC"};
  for (int k = 0; k < 5; ++k) {
    const int left = px(290 + 1370 * k) + 2;
    pic(pokerCards[k], left, px(720) + 2, QSize(68, 102));
    pic(playerCards[k], left, px(3840) + 2, QSize(68, 102));
  }
  pic("Cara01", px(6920 + 90), px(720 + 45), QSize(37, 37));
  text("Poker (VORA)", px(6920 + 855), px(720 + 45) + 14, QColor(0xFF, 0xE9, 0xA8));
  pic("Challenger", px(6920 + 90), px(3840 + 45), QSize(36, 36));
  text("Challenger", px(6920 + 855), px(3840 + 45) + 14, QColor(0xFF, 0xE9, 0xA8));
  // The table: both stakes and the pot.
  const int mesa = px(2325);
  pic("SetaAcima", px(45 + 1170), mesa + px(225), QSize(13, 10));
  text("mão 1", px(45 + 180), mesa + px(135) + 14);
  const char* chips[] = {"Ficha1", "Ficha5", "Ficha10", "Ficha50"};
  for (int i = 0; i < 17; ++i) {
    pic(chips[i < 2    ? 0
              : i < 3  ? 1
              : i < 12 ? 2
                       : 3],
        px(45 + 1845 + 45 + 270 * (i / 5)), mesa + px(45 + 90 * (i % 5)), QSize(16, 6));
    pic(chips[i < 4   ? 0
              : i < 5 ? 1
                      : 2],
        px(45 + 1845 + 45 + 270 * (i / 5)), mesa + px(990 + 405 - 90 * (i % 5)), QSize(16, 6));
  }
  for (int i = 0; i < 7; ++i)
    pic(chips[i < 2   ? 0
              : i < 3 ? 1
              : i < 6 ? 2
                      : 3],
        px(45 + 1845 + 45 + 270 * (i / 2)), mesa + px(630 + 45 + 90 * (i % 2)), QSize(16, 6));
  rack(px(5490), playerRack);
  // The end-of-hand message over the computer's side.
  const QPoint msg(px(7005), px(1410));
  pic("Mensagem", msg.x(), msg.y(), QSize(190, 142));
  QFont bold = poker::ui::art::artFont(false, 12);
  p.setFont(bold);
  p.setPen(QColor(0x1B, 0x1B, 0x1B));
  p.drawText(QRect(msg + QPoint(9, 33), QSize(172, 103)), Qt::AlignCenter | Qt::TextWordWrap,
             QString::fromUtf8("Parabéns, Você Ganhou...\r\nAté que chegou finalmente tua vez de "
                               "ganhar!\r\nContinuamos ?"));
  p.end();
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: art_contact_sheet OUT.png [DPR] [ZOOM] [scene|GROUP,...]\n");
    return 2;
  }
  const double dpr = argc > 2 ? QString(argv[2]).toDouble() : 2.0;
  const int zoom = argc > 3 ? QString(argv[3]).toInt() : 1;
  const QStringList only = argc > 4 ? QString(argv[4]).split(',') : QStringList();
  poker::ui::Art art(dpr);
  if (argc > 4 && QString(argv[4]) == "scene") {
    QImage img = scene(art, dpr);
    if (zoom > 1)
      img = img.scaled(img.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return img.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
  }

  const int sheetWidth = 1200, gap = 6, titleHeight = 16;
  // Lay out first to know the height.
  struct Placed {
    QString key;
    QRect rect;
  };
  std::vector<Placed> placed;
  std::vector<std::pair<QString, int>> titles;
  int y = gap;
  for (const auto& g : poker::testing::allArt()) {
    if (!only.isEmpty() && !only.contains(g.name.section(' ', 0, 0))) continue;
    titles.push_back({g.name, y});
    y += titleHeight;
    int x = gap, rowHeight = 0;
    for (const QString& k : g.keys) {
      if (x + g.size.width() > sheetWidth - gap) {
        x = gap;
        y += rowHeight + gap;
        rowHeight = 0;
      }
      placed.push_back({k, QRect(QPoint(x, y), g.size)});
      x += g.size.width() + gap;
      rowHeight = std::max(rowHeight, g.size.height());
    }
    y += rowHeight + 2 * gap;
  }
  // The table chips as the game lays them: columns of five, 18 px apart.
  const int pileTop = y;
  if (only.isEmpty() || only.contains("table")) {
    titles.push_back({"table piles", y});
    y += titleHeight + 40;
  }

  QImage sheet(QSize(sheetWidth, y) * dpr, QImage::Format_ARGB32_Premultiplied);
  sheet.setDevicePixelRatio(dpr);
  sheet.fill(poker::ui::kTableColour);
  QPainter p(&sheet);
  p.setPen(QColor(0xF4, 0xF1, 0xE4));
  p.setFont(poker::ui::art::artFont(false, 11));
  for (const auto& [t, ty] : titles) p.drawText(QPointF(gap, ty + 12), t);
  for (const Placed& pl : placed)
    p.drawPixmap(pl.rect.topLeft(), art.picture(pl.key.toStdString(), pl.rect.size()));
  if (only.isEmpty() || only.contains("table")) {
    const char* chips[] = {"Ficha1", "Ficha5", "Ficha10", "Ficha50"};
    int col = 0;
    auto column = [&](std::vector<int> values) {
      for (std::size_t i = 0; i < values.size(); ++i) {
        const QPoint at(gap + 3 + 18 * col, pileTop + titleHeight + 27 - 6 * int(i));
        p.drawPixmap(at, art.picture(chips[values[i]], QSize(16, 6)));
      }
      ++col;
    };
    for (int v = 0; v < 4; ++v)
      for (int n = 1; n <= 5; ++n) column(std::vector<int>(n, v));
    column({0, 0, 1, 2, 2});
    column({0, 1, 2, 3, 3});
    column({3, 3, 3, 3, 3});
    column({2, 2, 3});
  }
  p.end();
  QImage out = sheet;
  if (zoom > 1)
    out = sheet.scaled(sheet.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (!out.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
