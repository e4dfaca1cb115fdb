#pragma once
// The player's name: the rule that reads it from the name window, and what
// counts as no name at all. Texts are UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace poker {

// The characters of a text, or nothing when it is not UTF-8.
std::optional<std::u32string> codePoints(std::string_view utf8);

// The C0 and C1 control characters and DEL.
bool isControl(char32_t c);

// True when the text puts nothing visible on the table: empty, or only
// blanks of any width and characters drawn as nothing (a byte-order mark, a
// zero-width space, a no-break space, ...).
bool showsNothing(std::string_view utf8);

// The name the name window leaves: its text without control characters (a
// pasted tab or line break), cut to kNomeMaxChars characters, without blanks
// at either end; kNomePadrao when what is left shows nothing.
std::string nameFromText(std::string_view text);

}  // namespace poker
