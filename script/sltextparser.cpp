/*
 * Cuts script text into procedures line by line and recognises declaration and end lines, without
 * parsing the language any further. The small helpers take a position in a line and return the one
 * after what they matched, or none, so the parsers chain them. For VBScript, NextProcedure returns
 * either one general line or one whole procedure, and the caller passes the returned position back
 * in until it gets none. For JScript the remaining text comes back as a single piece.
 */
#include "script/sltextparser.h"

#include "script/slcharclass.h"

namespace {

constexpr std::u16string_view kLineBreak = u"\r\n";

std::size_t skipBlanks(std::u16string_view line, std::size_t i) {
  while (i < line.size() && slIsBlank(line[i])) ++i;
  return i;
}

// The word at i, case ignored; the position after it, or none.
std::optional<std::size_t> takeWordNoCase(std::u16string_view line, std::size_t i, std::u16string_view word) {
  // No word boundary is checked here, so callers test what follows. The index i must not exceed
  // the line's size, or substr throws.
  if (!slStartsWithNoCase(line.substr(i), word)) return std::nullopt;
  return i + word.size();
}

// A run of at least one blank or tab at i; the position after it, or none.
std::optional<std::size_t> takeBlanks(std::u16string_view line, std::size_t i) {
  // The required blank is what keeps Subtotal from being read as Sub.
  if (i >= line.size() || !slIsBlank(line[i])) return std::nullopt;
  return skipBlanks(line, i);
}

template <class Test>
std::size_t runOf(std::u16string_view line, std::size_t i, Test test) {
  while (i < line.size() && test(line[i])) ++i;
  return i;
}

// Reads the line at position, up to a CR LF or the end of the text (a lone
// line feed ends no line). The line comes with CR LF whether the text had one
// there or not; position moves past the line and its break.
std::u16string readLine(std::u16string_view text, std::size_t& position) {
  const std::size_t found = text.find(kLineBreak, position);
  const std::size_t end = found == std::u16string_view::npos ? text.size() : found;
  std::u16string line(text.substr(position, end - position));
  line += kLineBreak;
  // The position now stands on the break or at the end of the text, and the two tests step over
  // the break if there is one. For a, CR, LF, b the first call moves it from 0 to 3 and the second
  // to 4.
  position = end;
  if (position < text.size() && text[position] == u'\r') ++position;
  if (position < text.size() && text[position] == u'\n') ++position;
  return line;
}

// A line that holds only blanks is not empty in this sense.
bool isEmptyLine(std::u16string_view line) { return line == kLineBreak; }

}  // namespace

// "Sub Button1_Click()" has its name at 4 to 11 and, after the underscore, its event at 12 to 17,
// giving Button1 and Click. Without an underscore the whole name becomes the event and the object
// is empty. isFunction is written even when the result is false.
bool CSLVBScriptTextParser::ParseDeclaration(std::u16string_view line, std::u16string& objectName,
                                             std::u16string& eventName, bool& isFunction) const {
  std::size_t i = skipBlanks(line, 0);
  std::optional<std::size_t> next = takeWordNoCase(line, i, u"function");
  isFunction = next.has_value();
  if (!next) next = takeWordNoCase(line, i, u"sub");
  if (next) next = takeBlanks(line, *next);
  if (!next || *next >= line.size() || !slIsLetter(line[*next])) return false;
  const std::size_t nameStart = *next;
  const std::size_t nameEnd = runOf(line, nameStart + 1, slIsAlnum);
  if (nameEnd < line.size() && line[nameEnd] == u'_') {
    const std::size_t eventEnd = runOf(line, nameEnd + 1, slIsAlnum);
    if (eventEnd == nameEnd + 1) return false;
    objectName = line.substr(nameStart, nameEnd - nameStart);
    eventName = line.substr(nameEnd + 1, eventEnd - nameEnd - 1);
    return true;
  }
  objectName.clear();
  eventName = line.substr(nameStart, nameEnd - nameStart);
  return true;
}

bool CSLVBScriptTextParser::IsEndLine(std::u16string_view line, bool isFunction) const {
  std::optional<std::size_t> i = takeWordNoCase(line, skipBlanks(line, 0), u"end");
  if (i) i = takeBlanks(line, *i);
  if (i) i = takeWordNoCase(line, *i, isFunction ? u"function" : u"sub");
  // A comment may follow the keyword, but "End Subs" is refused because a letter comes next.
  return i && (*i >= line.size() || !slIsAlnum(line[*i]));
}

std::u16string CSLVBScriptTextParser::GetEndStatement(bool isFunction) const {
  return isFunction ? u"End Function" : u"End Sub";
}

std::optional<std::size_t> CSLVBScriptTextParser::NextProcedure(std::u16string_view text, std::size_t position,
                                                                SLProcedurePiece& piece) const {
  piece = {};
  // Captures position by reference, so each call reports where reading stands at that moment.
  const auto more = [&] { return position < text.size() ? std::optional<std::size_t>(position) : std::nullopt; };
  std::u16string line = readLine(text, position);
  bool isFunction = false;
  if (!ParseDeclaration(line, piece.objectName, piece.eventName, isFunction)) {
    piece.objectName.clear();
    piece.eventName.clear();
    piece.body = std::move(line);
    return more();
  }
  piece.declaration = std::move(line);
  while (position < text.size()) {
    line = readLine(text, position);
    if (IsEndLine(line, isFunction)) {
      piece.endLine = std::move(line);
      // A trial position: reading moves it past the next line, and position follows only if that
      // line was empty. The first line with content is thus left for the next call.
      std::size_t after = position;
      while (position < text.size() && isEmptyLine(readLine(text, after))) position = after;
      return more();
    }
    piece.body += line;
  }
  // The text ran out before an end line, so one is supplied and the procedure is still complete.
  piece.endLine = GetEndStatement(isFunction) + std::u16string(kLineBreak);
  return std::nullopt;
}

bool CSLJScriptTextParser::ParseDeclaration(std::u16string_view line, std::u16string& objectName,
                                            std::u16string& eventName, bool& isFunction) const {
  isFunction = true;
  const std::size_t start = skipBlanks(line, 0);
  // Unlike the VBScript keywords, this one must match in case. The 8 added below is its length.
  if (!line.substr(start).starts_with(u"function")) return false;
  const std::optional<std::size_t> name = takeBlanks(line, start + 8);
  if (!name || *name >= line.size() || !slIsLetter(line[*name])) return false;
  const std::size_t nameEnd = runOf(line, *name + 1, [](PVWChar c) { return slIsAlnum(c) || c == u'_'; });
  // In "function btn::onclick()" the name runs from 9 to 12 and the member from 14 to 21, giving
  // btn and onclick.
  if (line.substr(nameEnd).starts_with(u"::")) {
    const std::size_t member = nameEnd + 2;
    const std::size_t memberEnd = runOf(line, member, slIsAlnum);
    if (memberEnd == member) return false;
    objectName = line.substr(*name, nameEnd - *name);
    eventName = line.substr(member, memberEnd - member);
    return true;
  }
  objectName.clear();
  eventName = line.substr(*name, nameEnd - *name);
  return true;
}

std::optional<std::size_t> CSLJScriptTextParser::NextProcedure(std::u16string_view text, std::size_t position,
                                                               SLProcedurePiece& piece) const {
  piece = {};
  // The clamp keeps substr from throwing when position lies past the end; the body is then empty.
  piece.body = text.substr(std::min(position, text.size()));
  return std::nullopt;
}
