#pragma once
// The codes the window's key events carry: characters for KeyPress, key
// codes for KeyDown.
namespace poker::keys {

inline constexpr int kEnter = 13;
inline constexpr int kSpace = 32;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;

}  // namespace poker::keys
