/*
 * Describes JScript to the generic formatter by filling its properties in the constructor; the
 * colouring walk stays in the base class, which calls back into ScanNumber here when a token
 * starts with a digit.
 */
#include "script/sljscriptformater.h"

#include "script/slcharclass.h"

CSLJScriptFormater::CSLJScriptFormater() {
  SetCaseSensitive(true);
  SetLineComment(u"//");
  SetBlockCommentStart(u"/*");
  SetBlockCommentEnd(u"*/");
  SetQuoteChars(u"\"");
  SetEscapeChar(u'\\');
  SetOperatorChars(u"+-*/^%&|!~?:<>=,");
  // Lets "@if" be scanned as one word and so match its entry in the keyword list.
  SetIdentifierChars(u"@");
  SetSubDeclaration(u"function %s(%s)");
  SetEventSubDeclaration(u"function %s::%s(%s) {");
  SetSubEnd(u"}");
  SetFuncDeclaration(u"function %s(%s) %s");
  SetEventFuncDeclaration(u"function %s::%s(%s) {");
  SetFuncEnd(u"}");
  AddWords(u"break false in this void continue for new true while delete function null typeof with else if "
           u"return var case debugger export super catch default extends switch class do finally throw const "
           u"enum import try @cc_on @if @elif @else @end @set",
           kSLKeyword);
  AddWords(u"delete typeof void", kSLOperator);
}

PVUInt16 CSLJScriptFormater::ScanNumber(std::u16string_view text, std::size_t& tokenStart,
                                        std::size_t& position) {
  const std::size_t s = tokenStart;
  // At least one hex digit must follow the prefix: "0xFF;" ends at 4, while "0xg" goes to the base
  // scan, which takes just the "0".
  if (s + 2 < text.size() && text[s] == u'0' && (text[s + 1] == u'x' || text[s + 1] == u'X') &&
      slIsHexDigit(text[s + 2])) {
    std::size_t i = s + 2;
    while (i < text.size() && slIsHexDigit(text[i])) ++i;
    position = i;
    return kSLNumber;
  }
  return CSLGenericFormater::ScanNumber(text, tokenStart, position);
}
