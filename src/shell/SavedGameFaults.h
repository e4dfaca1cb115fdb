#pragma once
// What the saved-game reader says of a text it refuses, in Portuguese: the
// pieces of its messages, and what is wrong with a header or line ends that
// are nearly right.
#include <string>
#include <string_view>

namespace poker {

// A piece of the file fit for a message: in quotes, printable, and short.
std::string shownPiece(std::string_view v);

// What keeps a saved name from being one, beyond its length and its blanks:
// "não é texto UTF-8 válido", or the first character in it that spoils a
// line, by its code; "" when there is no such fault.
std::string nameCharFault(std::string_view name);

// "linha N: ", the start of a message about one line.
std::string lineLabel(int line);

// What is wrong with a first line that is not the header; `hasLF` tells
// whether any line of the file ends in LF.
std::string headerFault(std::string_view firstLine, bool hasLF);

// What is wrong with the line ends of a line that still holds a CR once the
// one before its LF is gone: lines ending in CR alone within it, or stray
// CRs at its end.
std::string lineEndFault(std::string_view line);

}  // namespace poker
