#pragma once

#include <string>
#include <string_view>

// Pages and files shown in outside programs: web browsers for previews,
// viewers and editors for images, the style-sheet editor. A program always
// starts from an argument vector with the target as one argument of its own.

inline constexpr unsigned short kMsgOpeningInProgram = 4157;  // status text: program, target
inline constexpr unsigned short kMsgProgramNotStarted = 4160; // names the program
inline constexpr unsigned short kMsgChooseBrowser = 4167;     // title of the browser chooser

// Shows the URL in a browser that is already running. This platform has no
// conversation with running browsers: always false, and the caller starts
// the browser instead.
bool pvBrowserDdeShowUrl(bool reuse, std::u16string_view service, std::u16string_view url);

// The target as an argument no program takes for an option: a path that
// begins with "-" gets "./" in front; URLs stay as they are.
std::u16string pvSafeProgramArgument(std::u16string_view target);

// Opens the target in the program (the preview road): the status line says
// so while it runs; a program that starts joins the browser list (marked
// changed), one that does not is named in message 4160. True when started.
bool pvOpenInProgram(std::u16string_view target, std::u16string_view program, bool reuse);

// Asks for a browser program (title 4167) and
// adds it to the browser list; empty when cancelled.
std::u16string pvChooseBrowserProgram();

// Shows a page in the first browser of the list, asking for one when the
// list is empty (nothing happens on cancel). The page is the variable's
// value, the default when it is not set (or no variable is named), turned
// into a file: URL with asFileUrl. True when a browser was started.
bool pvShowInBrowser(const char16_t* variable, std::u16string_view defaultPage, bool asFileUrl, bool reuse);
