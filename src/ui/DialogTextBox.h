#pragma once
// The text box of a dialog. It takes at most its limit in characters as the
// player sees them (a flag or an emoji with its skin tone is one, though Qt
// counts it as up to eleven), typed or pasted: an insertion keeps its own
// first characters that fit, and the rest of it is taken out again as part
// of the same step, so that one undo takes back the whole insertion.
// Its text is selected whenever it takes the focus from the keyboard or as
// its window opens, so that typing replaces it; a click places the cursor.
// An input method's committed text is cut as typed text is; the text it is
// still composing is shown whole.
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

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  // Selects the whole text when the next edit is to replace it.
  void replaceIfUnedited();
  // Notes the text and the selection that the next edit starts from.
  void remember();
  // Right after an edit: takes out what does not fit of what it inserted.
  void fitToLimit();
  // How much of an input method's committed text fits, in UTF-16 units.
  qsizetype commitThatFits(const QInputMethodEvent& e) const;

  int limit_ = 0;
  bool replaceUntilEdited_ = false;
  bool unedited_ = true;
  bool fitting_ = false;
  bool inInputMethodEvent_ = false;
  // The box as it was before the edit now being made: its text, and the
  // selection (or the cursor) that the edit replaces.
  QString before_;
  qsizetype selectedFrom_ = 0;
  qsizetype selectedTo_ = 0;
};

}  // namespace poker::ui
