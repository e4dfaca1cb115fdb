#pragma once
// Value kinds of the shared game state: fixed-width texts and cells that
// remember whether they were ever assigned; and how the game reads a number
// from a text and rounds one.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace poker {

// Reads a number the way the game's texts are read: blanks anywhere are
// skipped, then an optional sign and the leading digits (with one decimal
// point); anything else ends the number. An unreadable text reads as 0.
double leadingNumber(std::string_view text);

// Rounds to the nearest whole number, a half to the even neighbour (2.5 -> 2,
// 3.5 -> 4), whatever the floating-point environment says.
long long roundHalfEven(double x);

// A text of exactly N characters: shorter values are padded with blanks,
// longer ones cut. Before the first assignment it holds N NUL characters.
template <std::size_t N>
class FixedText {
 public:
  FixedText() = default;
  FixedText(std::string_view s) { assign(s); }  // NOLINT: texts convert implicitly
  FixedText& operator=(std::string_view s) {
    assign(s);
    return *this;
  }
  FixedText& operator=(const char* s) { return *this = std::string_view(s); }
  FixedText& operator=(int n) { return *this = std::string_view(std::to_string(n)); }

  std::string_view view() const { return {chars_.data(), N}; }
  std::string str() const { return std::string(view()); }
  // The text without its padding blanks (and without NULs of a never-set value).
  std::string trimmed() const {
    std::string s = str();
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    return s;
  }
  double number() const { return leadingNumber(view()); }
  bool neverSet() const { return chars_ == std::array<char, N>{}; }

  bool operator==(std::string_view s) const { return view() == FixedText(s).view(); }
  bool operator==(const char* s) const { return *this == std::string_view(s); }
  bool operator==(const FixedText& o) const { return chars_ == o.chars_; }

 private:
  void assign(std::string_view s) {
    for (std::size_t i = 0; i < N; ++i) chars_[i] = i < s.size() ? s[i] : ' ';
  }
  std::array<char, N> chars_{};
};

// A cell that holds nothing until first assigned; empty reads as T{} (0, false).
template <typename T>
class Dynamic {
 public:
  Dynamic() = default;
  Dynamic& operator=(T v) {
    value_ = v;
    return *this;
  }
  bool empty() const { return !value_.has_value(); }
  T get() const { return value_.value_or(T{}); }
  operator T() const { return get(); }  // NOLINT: reads like the plain value

 private:
  std::optional<T> value_;
};

using Carta = FixedText<2>;

}  // namespace poker
