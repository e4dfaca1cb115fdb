#pragma once
// The text box of a dialog. It takes at most its limit in characters as the
// player sees them (code points: an emoji is one, though Qt counts it as
// two), typed or pasted; what does not fit of an insertion is left out.
// Its text is selected whenever it takes the focus from the keyboard or as
// its window opens, so that typing replaces it; a click places the cursor.
// A box that starts with a text nobody would add to (the masked password)
// is replaced by the first key typed into it, however it got the focus.
#include <QLineEdit>

namespace poker::ui {

class DialogTextBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit DialogTextBox(QWidget* parent);
  // 0: no limit.
  void setLimit(int characters) { limit_ = characters; }
  void setReplacedByFirstKey(bool on) { replaceUntilEdited_ = on; }
  // The text as the game set it: the box holds it unedited.
  void setGivenText(const QString& text);
  // The text after an edit, cut to the limit: `before` is the text it held
  // before the edit. The cursor follows what was inserted.
  void fitToLimit(const QString& before);

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  // Selects the whole text when the next edit is to replace it.
  void replaceIfUnedited();

  int limit_ = 0;
  bool replaceUntilEdited_ = false;
  bool unedited_ = true;
};

}  // namespace poker::ui
