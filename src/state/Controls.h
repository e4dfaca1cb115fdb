#pragma once
// Plain records of the window controls the game reads and writes. The skin
// draws them; the game treats some of their fields as its own record (a
// stack button's picture key is its chip count, a chip picture's visibility
// and tag are a chip).
#include <cstdint>
#include <string>
#include <vector>

namespace poker {

// Geometry is in twips (15 to a pixel), relative to the control's container.
struct Control {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool Visible = true;
  bool Enabled = true;
  bool TabStop = false;  // takes part in the keyboard focus order
  // The frame, toolbar or picture that holds the control (nullptr: the
  // window). A hidden or disabled container hides or disables what it holds.
  const Control* Container = nullptr;

  void Move(int left, int top, int width, int height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
  }
};

struct Frame : Control {
  std::string Caption;
};

struct Label : Control {
  std::string Caption;
};

struct CommandButton : Control {
  CommandButton() { TabStop = true; }
  std::string Caption;
};

// A picture box: Picture is the key of the picture it shows ("" = none).
struct PictureBox : Control {
  std::string Picture;
  std::string Tag;
  // The background colour as 0xRRGGBB; -1 is the system's colour of button faces.
  std::int32_t BackColor = -1;
};

struct TextBox : Control {
  TextBox() { TabStop = true; }
  std::string Text;
  // The most characters the box takes, counted as the player sees them (code
  // points, not UTF-8 bytes or UTF-16 units); 0 = no limit.
  int MaxLength = 0;
};

// One toolbar button. Image is the key of its picture in the toolbar's image
// list; an empty key is a button without a picture, which reads back as 0.
struct ToolbarButton {
  std::string Key;
  std::string Image;
  bool Enabled = true;
  bool Pressed = false;
  bool Visible = true;
  int Width = 0;  // twips; the buttons sit side by side from the left
};

struct Toolbar : Control {
  std::string ImageList;  // the image list the buttons take their pictures from
  std::vector<ToolbarButton> Buttons;  // Buttons[0] is button 1

  ToolbarButton& Button(int index) { return Buttons.at(static_cast<std::size_t>(index - 1)); }
  const ToolbarButton& Button(int index) const {
    return Buttons.at(static_cast<std::size_t>(index - 1));
  }
  // A row of cards keeps a separator before each card: card k (from 1) is
  // button 2k. The racks' stacks sit the same way (see kDenominacoes).
  static constexpr int CardButton(int k) { return 2 * k; }
  static constexpr int CardOfButton(int button) { return button / 2; }
  ToolbarButton& Card(int k) { return Button(CardButton(k)); }
  const ToolbarButton& Card(int k) const { return Button(CardButton(k)); }
};

// A window timer. Assigning the interval, or enabling a disabled timer,
// starts its count again; Armed counts those restarts so the scheduler that
// fires timers can tell.
class Timer {
 public:
  int Interval() const { return interval_; }
  bool Enabled() const { return enabled_; }
  std::uint64_t Armed() const { return armed_; }
  void SetInterval(int ms) {
    interval_ = ms;
    ++armed_;
  }
  void SetEnabled(bool on) {
    if (on && !enabled_) ++armed_;
    enabled_ = on;
  }

 private:
  int interval_ = 0;
  bool enabled_ = false;
  std::uint64_t armed_ = 0;
};

struct MenuItem {
  std::string Caption;
  bool Checked = false;
  bool Visible = true;
  bool Enabled = true;
  bool Separator() const { return Caption == "-"; }
};

// A top-level window: Width and Height are its outer size in twips, which
// is the client area plus the border and the title bar.
constexpr int kFrameWidth = 105;
constexpr int kFrameHeight = 480;
struct Form {
  std::string Caption;
  int Width = 0;
  int Height = 0;
  bool Visible = false;
  bool Modal = false;
};

}  // namespace poker
