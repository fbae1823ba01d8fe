/*
 * Maps an error number to its fixed English text by binary search over a constant table. The table
 * serves run-time and compile errors alike, and also holds numbers that have no constant in the
 * pvvberr namespace, such as 3 and 1028. pvVbFailureText asks here when a failure carries no
 * description of its own, and puts a general text in place of an empty answer.
 */
#include "platform/script/vbscript/pvvberrors.h"

#include <algorithm>
#include <iterator>

namespace {

// One row of the table. Number is the search key and must be unique, while texts may repeat: 7 and
// 1001 both read "Out of memory".
struct ErrorText {
  long number;
  // Views a string literal, which lives as long as the program, so callers may keep the view that
  // pvVbErrorText returns without copying it.
  std::u16string_view text;
};

// Sorted by number.
constexpr ErrorText kErrors[] = {
    {3, u"Return without GoSub"},
    {5, u"Invalid procedure call or argument"},
    {6, u"Overflow"},
    {7, u"Out of memory"},
    {9, u"Subscript out of range"},
    {10, u"This array is fixed or temporarily locked"},
    {11, u"Division by zero"},
    {13, u"Type mismatch"},
    {14, u"Out of string space"},
    {17, u"Can't perform requested operation"},
    {28, u"Out of stack space"},
    {35, u"Sub or Function not defined"},
    {51, u"Internal error"},
    {91, u"Object variable not set"},
    {92, u"For loop not initialized"},
    {94, u"Invalid use of Null"},
    {424, u"Object required"},
    {429, u"ActiveX component can't create object"},
    {432, u"File name or class name not found during Automation operation"},
    {438, u"Object doesn't support this property or method"},
    {450, u"Wrong number of arguments or invalid property assignment"},
    {451, u"Object not a collection"},
    {500, u"Variable is undefined"},
    {501, u"Illegal assignment"},
    {505, u"Invalid or unqualified reference"},
    {506, u"Class not defined"},
    {507, u"An exception occurred"},
    {1001, u"Out of memory"},
    {1002, u"Syntax error"},
    {1003, u"Expected ':'"},
    {1005, u"Expected '('"},
    {1006, u"Expected ')'"},
    {1010, u"Expected identifier"},
    {1011, u"Expected '='"},
    {1012, u"Expected 'If'"},
    {1013, u"Expected 'To'"},
    {1014, u"Expected 'End'"},
    {1015, u"Expected 'Function'"},
    {1016, u"Expected 'Sub'"},
    {1017, u"Expected 'Then'"},
    {1018, u"Expected 'Wend'"},
    {1019, u"Expected 'Loop'"},
    {1020, u"Expected 'Next'"},
    {1021, u"Expected 'Case'"},
    {1022, u"Expected 'Select'"},
    {1023, u"Expected expression"},
    {1024, u"Expected statement"},
    {1025, u"Expected end of statement"},
    {1026, u"Expected integer constant"},
    {1027, u"Expected 'While' or 'Until'"},
    {1028, u"Expected 'While', 'Until' or end of statement"},
    {1029, u"Expected 'With'"},
    {1030, u"Identifier too long"},
    {1031, u"Invalid number"},
    {1032, u"Invalid character"},
    {1033, u"Unterminated string constant"},
    {1037, u"Invalid use of 'Me' keyword"},
    {1038, u"'loop' without 'do'"},
    {1039, u"Invalid 'exit' statement"},
    {1040, u"Invalid 'for' loop control variable"},
    {1041, u"Name redefined"},
    {1042, u"Must be first statement on the line"},
    {1044, u"Cannot use parentheses when calling a Sub"},
    {1045, u"Expected literal constant"},
    {1046, u"Expected 'In'"},
    {1047, u"Expected 'Class'"},
    {1048, u"Must be defined inside a Class"},
    {1049, u"Expected Let or Set or Get in property declaration"},
    {1050, u"Expected 'Property'"},
    {1051, u"Number of arguments must be consistent across properties specification"},
    {1052, u"Cannot have multiple default property/method in a Class"},
    {1053, u"Class initialize or terminate do not have arguments"},
    {1054, u"Property set or let must have at least one argument"},
    {1055, u"Unexpected 'Next'"},
    {1057, u"'Default' specification must also specify 'Public'"},
    {1058, u"'Default' specification can only be on Property Get"},
    {5017, u"Syntax error in regular expression"},
    {5018, u"Unexpected quantifier"},
    {5019, u"Expected ']' in regular expression"},
    {5020, u"Expected ')' in regular expression"},
    {5021, u"Invalid range in character set"},
};

}  // namespace

// Takes any long, negative ones included: a number below 3 lands on the first row, fails the
// comparison there and gives an empty view.
std::u16string_view pvVbErrorText(long number) {
  // Finds the first row whose number is not below the one asked for. This relies on ascending
  // rows: a new row put out of order could be missed, or hide others from the search.
  const auto* found = std::lower_bound(std::begin(kErrors), std::end(kErrors), number,
                                       [](const ErrorText& e, long n) { return e.number < n; });
  // The end test must come first, as a number above 5021 leaves nothing to dereference. The second
  // test rejects gaps: 8 lands on the row of 9 and gives an empty view.
  return found != std::end(kErrors) && found->number == number ? found->text : std::u16string_view();
}
