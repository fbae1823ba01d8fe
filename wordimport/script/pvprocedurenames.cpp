/*
 * Lists declared procedures by passing a script line by line to the parser for its language. Since
 * the parser sees one line at a time, a declaration has to be recognisable from a single line.
 */
#include "wordimport/script/pvprocedurenames.h"

#include "platform/text/pvcase.h"
#include "script/sltextparser.h"

namespace {

// Everything above ASCII counts as part of a name, so accented letters in a style name do not cut
// it short.
bool isNameCharacter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c > 0x7F;
}

// The whole name the declaration starts, underscores and all: the parser
// splits a VBScript name at its first underscore into object and event.
std::u16string wholeName(std::u16string_view line, const std::u16string& first) {
  // From "Sub NCS_Quote()" the parser gives "NCS" as the object; the search finds it in the line
  // and extends it to "NCS_Quote".
  const std::size_t start = line.find(first);
  if (start == std::u16string_view::npos) return first;
  std::size_t end = start;
  while (end < line.size() && isNameCharacter(line[end])) ++end;
  return std::u16string(line.substr(start, end - start));
}

}  // namespace

std::vector<std::u16string> pvProcedureNames(std::u16string_view language, std::u16string_view text) {
  const CSLVBScriptTextParser vbscript;
  const CSLJScriptTextParser jscript;
  // Any language other than JScript, an empty one included, is read as VBScript.
  const CSLTextParser& parser = pvEqualNoCase(language, u"JScript") ? static_cast<const CSLTextParser&>(jscript)
                                                                     : static_cast<const CSLTextParser&>(vbscript);
  std::vector<std::u16string> names;
  std::size_t position = 0;
  while (position < text.size()) {
    std::size_t end = text.find_first_of(u"\r\n", position);
    if (end == std::u16string_view::npos) end = text.size();
    const std::u16string_view line = text.substr(position, end - position);
    std::u16string objectName;
    std::u16string eventName;
    bool isFunction = false;
    if (parser.ParseDeclaration(line, objectName, eventName, isFunction))
      names.push_back(wholeName(line, objectName.empty() ? eventName : objectName));
    // Steps over one line-break character. After a CR LF pair the next round sees an empty line.
    position = end + 1;
  }
  return names;
}
