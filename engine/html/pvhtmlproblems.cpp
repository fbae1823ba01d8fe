/*
 * Builds the lines of the table and form messages, leaving their display to the caller. Both
 * public functions begin with the sentence from firstLine and then append advice chosen by the
 * kind of tag and, for tables, first by the element's name.
 */
#include "engine/html/pvhtmlproblems.h"

#include "platform/text/pvcase.h"

namespace {

// For TD, a start tag and "table" this gives "HTML Problem: A TD tag was found in an invalid
// location in a table."
std::u16string firstLine(std::u16string_view element, bool endTag, std::u16string_view where) {
  std::u16string line = u"HTML Problem: A ";
  line += element;
  line += endTag ? u" end-tag" : u" tag";
  line += u" was found in an invalid location in a ";
  line += where;
  line += u".";
  return line;
}

bool isOneOf(std::u16string_view element, std::initializer_list<std::u16string_view> names) {
  for (std::u16string_view name : names) {
    if (pvEqualNoCase(element, name)) return true;
  }
  return false;
}

}  // namespace

std::vector<std::u16string> pvTableProblemLines(std::u16string_view element, bool endTag) {
  std::vector<std::u16string> lines = {firstLine(element, endTag, u"table")};
  // The names are tested before endTag, so FORM and the row groups get the same advice for a start
  // tag and an end tag.
  if (isOneOf(element, {u"FORM"})) {
    lines.insert(lines.end(), {u"Forms can only be placed inside a TD or TH tag in a table.", u"",
                               u"This error can often be corrected by moving the FORM tags either",
                               u"inside a TD or TH, or outside of TABLE."});
  } else if (isOneOf(element, {u"TBODY", u"THEAD", u"TFOOT"})) {
    lines.insert(lines.end(), {u"", u"TBODY, THEAD and TFOOT can only appear directly inside TABLE and",
                               u"all TR tags must be contained within those tags if they are used."});
  } else if (!endTag) {
    lines.insert(lines.end(), {u"", u"This error can often be corrected by moving the tag either",
                               u"inside a TD or TH, or outside of TABLE."});
  } else {
    // What remains is the end tag of some other element; its start tag is taken to lie before the
    // table, so the advice is to move both.
    lines.insert(lines.end(), {u"The start-tag for this element is before the start of the table.", u"",
                               u"This error can often be corrected by moving the both start and end tags",
                               u"either inside a TD or TH, or outside of the TABLE."});
  }
  return lines;
}

std::vector<std::u16string> pvFormProblemLines(std::u16string_view element, bool endTag) {
  std::vector<std::u16string> lines = {firstLine(element, endTag, u"form")};
  // A start tag gets the first sentence alone, while an end tag gets four lines in all.
  if (endTag) {
    lines.insert(lines.end(),
                 {u"", u"Make sure that the FORM starts and ends inside the same", u"containing element."});
  }
  return lines;
}
