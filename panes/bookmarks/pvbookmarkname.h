#pragma once

#include <optional>
#include <string>

class PVSpan;

// The characters that end a word of a bookmark name (also trimmed from its
// end), and those shown as blanks, which the name holds as blanks.
bool pvIsBookmarkSeparator(char16_t c);
bool pvIsShownAsBlank(char16_t c);

// The name a new bookmark is offered from the selection: the selected text
// of one text-holding node up to its first child, cut at the end of the word
// that runs past the 16th character, without separators at its end, with
// blanks for the characters shown as blanks. Nothing for a collapsed
// selection or one outside text.
std::optional<std::u16string> pvProposeBookmarkName(const PVSpan& selection);

// The row a refilled list selects: only refreshing, the row of the old name;
// after a removal or a re-set (old and new names equal), the row that was
// selected, or the last one when the list got shorter; else the row of the
// new name. -1 for none.
int pvBookmarkRowToSelect(const std::u16string* names, int count, int previousRow, bool refreshOnly,
                          const std::u16string* oldName, const std::u16string* newName);
