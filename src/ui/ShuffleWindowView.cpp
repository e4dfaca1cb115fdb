#include "ui/ShuffleWindowView.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>

#include "table/Closing.h"

namespace poker::ui {

ShuffleWindowView::ShuffleWindowView(Game& game, QWidget* over)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      game_(game),
      guard_(this, over),
      art_(devicePixelRatioF()) {
  setObjectName(QStringLiteral("FrmBarajando"));
  // Not modal in Qt's sense, so that any close ends the game: the guard
  // keeps the table's input away instead.
  ShuffleWindow& w = game_.ui.shuffle;
  setFixedSize(px(w.FrmBarajando.Width - kFrameWidth), px(w.FrmBarajando.Height - kFrameHeight));
  for (int i = 0; i < 3; ++i) {
    piles_[static_cast<std::size_t>(i)] = new PictureView(art_, this);
  }
  label_ = new QLabel(this);
  label_->setAlignment(Qt::AlignCenter);
  QPalette pal = label_->palette();
  pal.setColor(QPalette::WindowText, QColor(0xff, 0xe9, 0xa8));
  label_->setPalette(pal);
  QFont font = label_->font();
  font.setBold(true);
  font.setPixelSize(13);
  label_->setFont(font);
}

void ShuffleWindowView::render() {
  const ShuffleWindow& w = game_.ui.shuffle;
  for (int i = 0; i < 3; ++i) {
    PictureView* pile = piles_[static_cast<std::size_t>(i)];
    const PictureBox& model = w.PictureMaxo[static_cast<std::size_t>(i)];
    const QRect r = pxRect(model);
    if (pile->geometry() != r) pile->setGeometry(r);
    pile->setKey(model.Picture);
  }
  // The middle pile lies on top of the two moving in from the sides.
  piles_[0]->raise();
  const QRect labelRect = pxRect(w.LabelBaralhando);
  if (label_->geometry() != labelRect) label_->setGeometry(labelRect);
  if (shownLabel_ != w.LabelBaralhando.Caption) {
    shownLabel_ = w.LabelBaralhando.Caption;
    label_->setText(QString::fromStdString(shownLabel_));
  }
  if (shownCaption_ != w.FrmBarajando.Caption) {
    shownCaption_ = w.FrmBarajando.Caption;
    setWindowTitle(QString::fromStdString(shownCaption_));
  }

  const bool show = w.FrmBarajando.Visible && !game_.closed();
  if (show && !isVisible()) {
    guard_.show();
    // The caption is the first text the game draws, and the first text
    // loads the font configuration and the list of fonts, which takes longer
    // than drawing the piles: loaded beside that, they are there for the
    // caption. The thread makes its own font, sharing none with the window.
    if (!fontsLoaded_.valid()) {
      const QFont f = label_->font();
      fontsLoaded_ = std::async(std::launch::async, [family = f.family(), points = f.pointSizeF(),
                                                     pixels = f.pixelSize(), weight = f.weight(),
                                                     t = label_->text()] {
        QFont font(family);
        if (points > 0) font.setPointSizeF(points);
        if (pixels > 0) font.setPixelSize(pixels);
        font.setWeight(weight);
        QFontMetricsF(font).horizontalAdvance(t);
      });
    }
  } else if (!show && isVisible()) {
    guard_.hide(!game_.closed());
  }
}

void ShuffleWindowView::closeEvent(QCloseEvent* e) {
  // It closes itself when the shuffle ends. While it is up it stands for the
  // game: before the table is first shown it is the player's only window,
  // and later it holds the keys, so its close box and Alt+F4 end the game as
  // the table's close box does.
  if (game_.ui.shuffle.FrmBarajando.Visible && !game_.closed())
    game_.handle([this] { closeMainWindow(game_); });
  e->accept();
}

void ShuffleWindowView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRadialGradient felt(rect().center(), width() * 0.7);
  felt.setColorAt(0, kTableColour.lighter(115));
  felt.setColorAt(1, kTableColour.darker(140));
  p.fillRect(rect(), felt);
  p.setPen(QPen(QColor(0xd8, 0xb4, 0x4a), 2));
  p.drawRect(rect().adjusted(3, 3, -4, -4));
}

}  // namespace poker::ui
