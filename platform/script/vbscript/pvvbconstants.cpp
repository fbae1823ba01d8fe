/*
 * Holds the script's predeclared constants in one read-only table and hands it out as a span. Each
 * row is built by number or text, which set the kind flag and leave the other value at its
 * default. Names and texts are views of string literals, so they stay valid for the whole run.
 */
#include "platform/script/vbscript/pvvbconstants.h"

namespace {

// The flag, and not an empty text, tells the kinds apart: vbNullString is a text constant whose
// text is empty.
constexpr PVVbConstant number(std::u16string_view name, long value) { return {name, value, {}, false}; }
constexpr PVVbConstant text(std::u16string_view name, std::u16string_view value) { return {name, 0, value, true}; }

using namespace std::string_view_literals;

// Values repeat between groups (vbTuesday and vbLong are both 3), so a value alone does not
// identify a name. Message box values are made to be added: vbYesNo + vbQuestion +
// vbDefaultButton2 is 4 + 32 + 256 = 292. Colours keep red in the lowest byte, so vbRed is 255.
// vbNullChar needs the sv suffix: a view made from the plain literal would end at the null and be
// empty.
constexpr PVVbConstant kConstants[] = {
    // Strings.
    text(u"vbCr", u"\r"), text(u"vbLf", u"\n"), text(u"vbCrLf", u"\r\n"), text(u"vbNewLine", u"\r\n"),
    text(u"vbTab", u"\t"), text(u"vbVerticalTab", u"\v"), text(u"vbFormFeed", u"\f"), text(u"vbBack", u"\b"),
    text(u"vbNullChar", u"\0"sv), text(u"vbNullString", u""),
    // Comparisons.
    number(u"vbBinaryCompare", 0), number(u"vbTextCompare", 1), number(u"vbDatabaseCompare", 2),
    // Tristates.
    number(u"vbUseDefault", -2), number(u"vbTrue", -1), number(u"vbFalse", 0),
    // Days and weeks.
    number(u"vbUseSystemDayOfWeek", 0), number(u"vbSunday", 1), number(u"vbMonday", 2), number(u"vbTuesday", 3),
    number(u"vbWednesday", 4), number(u"vbThursday", 5), number(u"vbFriday", 6), number(u"vbSaturday", 7),
    number(u"vbUseSystem", 0), number(u"vbFirstJan1", 1), number(u"vbFirstFourDays", 2), number(u"vbFirstFullWeek", 3),
    // Date formats.
    number(u"vbGeneralDate", 0), number(u"vbLongDate", 1), number(u"vbShortDate", 2), number(u"vbLongTime", 3),
    number(u"vbShortTime", 4),
    // Message boxes: buttons, icons, defaults, modality and answers.
    number(u"vbOKOnly", 0), number(u"vbOKCancel", 1), number(u"vbAbortRetryIgnore", 2), number(u"vbYesNoCancel", 3),
    number(u"vbYesNo", 4), number(u"vbRetryCancel", 5), number(u"vbCritical", 16), number(u"vbQuestion", 32),
    number(u"vbExclamation", 48), number(u"vbInformation", 64), number(u"vbDefaultButton1", 0),
    number(u"vbDefaultButton2", 256), number(u"vbDefaultButton3", 512), number(u"vbDefaultButton4", 768),
    number(u"vbApplicationModal", 0), number(u"vbSystemModal", 4096), number(u"vbOK", 1), number(u"vbCancel", 2),
    number(u"vbAbort", 3), number(u"vbRetry", 4), number(u"vbIgnore", 5), number(u"vbYes", 6), number(u"vbNo", 7),
    // Colours.
    number(u"vbBlack", 0x000000), number(u"vbRed", 0x0000FF), number(u"vbGreen", 0x00FF00),
    number(u"vbYellow", 0x00FFFF), number(u"vbBlue", 0xFF0000), number(u"vbMagenta", 0xFF00FF),
    number(u"vbCyan", 0xFFFF00), number(u"vbWhite", 0xFFFFFF),
    // Variant types.
    number(u"vbEmpty", 0), number(u"vbNull", 1), number(u"vbInteger", 2), number(u"vbLong", 3), number(u"vbSingle", 4),
    number(u"vbDouble", 5), number(u"vbCurrency", 6), number(u"vbDate", 7), number(u"vbString", 8),
    number(u"vbObject", 9), number(u"vbError", 10), number(u"vbBoolean", 11), number(u"vbVariant", 12),
    number(u"vbDataObject", 13), number(u"vbDecimal", 14), number(u"vbByte", 17), number(u"vbArray", 8192),
    // The base of the numbers of an object's own errors.
    number(u"vbObjectError", static_cast<long>(0x80040000UL)),
};

}  // namespace

// The span refers to the static table, so callers need not copy it.
std::span<const PVVbConstant> pvVbLanguageConstants() { return kConstants; }
