#pragma once

#include "platform/text/pvformatarg.h"

#include <span>
#include <string>
#include <string_view>

// Fills the numbered inserts of a message text, in the message-formatting
// convention the program's texts are written in:
//   %1 ... %99   the argument of that number, as a string, or formatted by the
//                printf specification between exclamation marks: %2!d!, %1!-8s!
//   %0           ends the text here, without a line end
//   %n           a hard line end        %t  a tab      %r  a carriage return
//   %%  %.  %!  %space                  the character itself
// maxWidth 0 keeps the line ends of the text; 0xFF turns them into blanks;
// 1..254 also turns them into blanks and then wraps the lines at that width.
// False when an insert names a missing argument or its specification is bad.
bool pvFormatInserts(std::u16string& out, std::u16string_view text,
                     std::span<const PVFormatArg> args, unsigned maxWidth = 0);
