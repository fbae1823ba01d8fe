#pragma once

#include <string>
#include <string_view>

// The boxes and the prompt that macros show through the DocumentHost
// object, owned by the main window, with the modeless windows disabled while
// they are up. An empty title gives the program's message caption.

// A message box of the style (buttons, icon, default button); the answer's
// number (IDOK 1 ... IDNO 7). Shown whether or not alerts are on.
int pvHostMessageBox(std::u16string_view text, std::u16string_view title, unsigned style);

// The text the user typed, or empty when the prompt was cancelled. The
// message wraps at `width` characters, the field is as wide and takes at
// most `maxLength`; negative sizes give the defaults (40 and 256).
std::u16string pvHostPrompt(std::u16string_view message, std::u16string_view initial, long width, long maxLength,
                            std::u16string_view title);

// A notice's texts; an empty button text counts as absent.
struct PVHostNotice {
  std::u16string text, first, middle, last, title;
};

// The label of the last button when the macro names none ("Cancel").
std::u16string_view pvHostDefaultLastButton();

// 1 at once while alerts are off. Otherwise: with middle and last, three
// buttons answering 1, 2 and 3; with one of them, two buttons answering 1
// and 3; with neither, a plain OK box answering 1.
int pvHostNoticeBox(const PVHostNotice& notice);
