#pragma once

#include <optional>
#include <string>
#include <string_view>

class PVFxVariables;

// Drop-command text: commands separated by ";", each a verb followed by
// NAME=VALUE arguments separated by "&", optionally wrapped as a drag
// message (engine/assetdrop/pvfxdroptext.h); $NAME and $NAME$ stand for
// variables. Names and values are
// percent-decoded: "%%" is "%", "%" and two hexadecimal digits the
// character of that code; any other "%" (and "%00") stays as written.

// A run of ASCII letters and "%_.-0123456789" at the cursor, decoded; none
// when the run is empty.
std::optional<std::u16string> pvFxReadName(std::u16string_view& cursor);
// The text up to "&", ";" or the end, decoded.
std::u16string pvFxReadValue(std::u16string_view& cursor);
// Steps over every character of the set.
void pvFxSkip(std::u16string_view& cursor, std::u16string_view set);
std::u16string pvFxPercentDecode(std::u16string_view text);

// The text with its references replaced by the variables' values. PRURL
// left at "." drops out with the separator after it; a name no variable
// has stays as $NAME$.
std::u16string pvFxExpandVariables(std::u16string_view text, const PVFxVariables& variables);
