#pragma once
// The player's name: how its characters are counted, the rule that reads it
// from the name window, and what counts as no name at all. Texts are UTF-8,
// but for the text boxes' own UTF-16 text.
#include <QStringView>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace poker {

// The characters of a text, or nothing when it is not UTF-8.
std::optional<std::u32string> codePoints(std::string_view utf8);

// A name's length, and any text box's, counts characters as the player sees
// them: a letter with its accents, a flag, an emoji with its skin tone or a
// family joined into one picture is one character, whatever its size in
// UTF-8 or UTF-16 (Unicode's grapheme clusters), up to ten code points, as
// many as the longest emoji; past that, what joins into one counts one
// character for each ten code points begun, so that a name of 15 stays
// small. A malformed byte counts as one. A text is only ever cut between
// such characters.
std::size_t charCount(std::string_view utf8);
qsizetype charCount(QStringView text);
// The first `n` characters of a text.
std::string firstChars(std::string_view utf8, std::size_t n);

// What is kept of text[from, to), just put into a text that may hold
// `limit` characters: where the longest part of it that fits ends, its own
// first characters kept and the rest of the text left whole; `from` when
// nothing of it fits.
qsizetype fittingEnd(QStringView text, qsizetype from, qsizetype to, qsizetype limit);

// A character that spoils a one-line text: a control character (a pasted tab
// or line break; DEL), a line or paragraph separator, which breaks a label in
// two, or a bidi control, which turns the text around it back to front.
bool spoilsALine(char32_t c);
// True when the text is UTF-8 and holds no character that spoils a line.
bool fitsOnALine(std::string_view utf8);

// A character that leaves no mark of its own: a blank of any width, a
// control, or one drawn as nothing (a byte-order mark, a zero-width space, a
// no-break space, ...).
bool drawsNothing(char32_t c);

// True when the text puts nothing visible on the table: empty, or only
// characters that draw nothing.
bool showsNothing(std::string_view utf8);

// The name the name window leaves: its text without the characters that
// spoil a line, cut to kNomeMaxChars characters, without blanks at either
// end; kNomePadrao when what is left shows nothing.
std::string nameFromText(std::string_view text);

}  // namespace poker
