#pragma once
// The game's pictures, drawn in code with QPainter and kept by key, as the
// image lists of the windows. Each picture is drawn once, the first time it
// is asked for, at the screen's device pixel ratio.
#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>
#include <string>

namespace poker::ui {

// The table's felt: &H0002681A read as blue-green-red.
inline const QColor kTableColour{0x1A, 0x68, 0x02};

class Art {
 public:
  explicit Art(qreal devicePixelRatio);
  // The picture for a key, at the given logical size in pixels; a null
  // pixmap for an unknown key.
  QPixmap picture(const std::string& key, QSize size);

  // Registers a painter for keys that start with a prefix; each file of
  // pictures registers its own (cards, chips, faces).
  using Painter = std::function<void(QPainter&, const QString& key, QSizeF size)>;
  static void addPainter(const QString& prefix, Painter painter);
  // Registers every painter of the skin, once.
  static void registerAll();
  // Draws the picture of a key into a box of a painter: pictures made of
  // other pictures (a fan of cards, a pile of chips).
  static void paintInto(QPainter& p, const QString& key, const QRectF& box);

 private:
  qreal dpr_;
  QHash<QString, QPixmap> cache_;
};

// One registration function for each file of pictures.
void registerFacePainters();   // Faces.cpp: the opponent's faces, the player's face
void registerChipPainters();   // Chips.cpp: stack pictures "F01_00".."F50_30", table chips
void registerCardPainters();   // Cards.cpp: card faces, backs, the shuffle piles
void registerTablePainters();  // TableArt.cpp: arrows, the message picture, other pictures
void registerDialogPainters(); // DialogArt.cpp: the small pictures that trim the dialogs
void registerCreditsPainters(); // Credits.cpp: the credits window's picture

}  // namespace poker::ui
