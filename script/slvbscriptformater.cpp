/*
 * Sets up the generic formatter for VBScript and overrides the parts where the language needs its
 * own rules. The constructor hands the base class the comment, quote and operator characters, the
 * declaration templates, the word tables and the built-in functions. After that the overrides fix
 * the case of words, build parameter text and decide whether an ampersand starts a number. The
 * only state added here is the switch for typed parameters.
 */
#include "script/slvbscriptformater.h"

#include "script/slcharclass.h"
#include "script/slvbscriptfunctions.h"

namespace {

// Words are separated by spaces and written in upper case, the form that slUpper also gives the
// function names in the constructor.
constexpr std::u16string_view kKeywords =
    u"CALL CONST DIM DO LOOP ERASE EXIT FOR TO STEP NEXT EACH IN FUNCTION IF THEN ELSE ELSEIF ON ERROR RESUME "
    u"OPTION EXPLICIT PRIVATE PUBLIC RANDOMIZE REDIM REM SELECT CASE SET SUB END WHILE WEND AS INTEGER LONG "
    u"SINGLE DOUBLE STRING OBJECT VARIANT CVAR BYVAL ";

constexpr std::u16string_view kConstants =
    u"EMPTY FALSE TRUE NOTHING NULL VBBLACK VBRED VBGREEN VBYELLOW VBBLUE VBMAGENTA VBCYAN VBWHITE "
    u"VBBINARYCOMPARE VBTEXTCOMPARE VBDATABASECOMPARE VBGENERALDATE VBLONGDATE VBSHORTDATE VBLONGTIME "
    u"VBSHORTTIME VBSUNDAY VBMONDAY VBTUESDAY VBWEDNESDAY VBTHURSDAY VBFRIDAY VBSATURDAY VBFIRSTJAN1 "
    u"VBFIRSTFOURDAYS VBFIRSTFULLWEEK VBUSESYSTEM VBUSESYSTEMDAYOFWEEK VBOBJECTERROR VBOKONLY VBOKCANCEL "
    u"VBABORTRETRYIGNORE VBYESNOCANCEL VBYESNO VBRETRYCANCEL VBCRITICAL VBQUESTION VBEXCLAMATION "
    u"VBINFORMATION VBDEFAULTBUTTON1 VBDEFAULTBUTTON2 VBDEFAULTBUTTON3 VBDEFAULTBUTTON4 VBAPPLICATIONMODAL "
    u"VBSYSTEMMODAL VBCR VBCRLF VBFORMFEED VBLF VBNEWLINE VBNULLCHAR VBNULLSTRING VBTAB VBVERTICALTAB VBEMPTY "
    u"VBNULL VBINTEGER VBLONG VBSINGLE VBDOUBLE VBCURRENCY VBDATE VBSTRING VBOBJECT VBERROR VBBOOLEAN "
    u"VBVARIANT VBDATAOBJECT VBDECIMAL VBBYTE VBARRAY";

constexpr std::u16string_view kOperatorWords = u"AND EQV IMP IS MOD NOT OR XOR";

// Words of these classes are written with one capital letter.
constexpr PVUInt16 kCasedClasses = kSLKeyword | kSLOperator | kSLConstant;

// The code is an index into the table, so inserting or moving an entry changes the meaning of the
// codes after it. Codes 0 to 19 are valid and others give an empty view. The table is static, so
// the returned views stay valid.
std::u16string_view vbscriptText(PVInt32 code) {
  static constexpr std::u16string_view kTexts[] = {
      u"Boolean", u"Integer", u"Long", u"Single", u"Double", u"String", u"Variant", u"Object",
      u", ", u"(", u")", u"ByVal ", u" As ", u" As Object", u"Dim ", u"Sub ", u"Function ", u"End ", u"'", u"_"};
  return code >= 0 && code < PVInt32(std::size(kTexts)) ? kTexts[code] : std::u16string_view();
}

}  // namespace

CSLVBScriptFormater::CSLVBScriptFormater() {
  SetLineComment(u"'");
  SetLineComment2(u"REM");
  SetQuoteChars(u"\"");
  SetEscapeChar(0);
  SetOperatorChars(u"+-*/&^\\<>=");
  // The ampersand is also among the operator characters above; ScanNumber decides which of the two
  // it is.
  SetNumberPrefixChars(u"&");
  SetSubDeclaration(u"Sub %s(%s)");
  SetEventSubDeclaration(u"Sub %s_%s(%s)");
  SetSubEnd(u"End Sub");
  SetFuncDeclaration(u"Function %s(%s) %s");
  SetEventFuncDeclaration(u"Function %s_%s(%s)");
  SetFuncEnd(u"End Function");
  AddWords(kKeywords, kSLKeyword);
  AddWords(kConstants, kSLConstant);
  AddWords(kOperatorWords, kSLOperator);
  for (const SLBuiltinFunction& function : slVBScriptBuiltinFunctions()) {
    // The name is registered in upper case for classification, and below in its own spelling
    // together with its signature.
    AddWord(slUpper(function.name), kSLFunction);
    AddFunction(function.name, function.signature);
  }
}

// Returns true only if the word changed, so a word that is already right is not reported. The
// length stays the same.
bool CSLVBScriptFormater::ApplyKeywordCase(std::u16string& word, PVUInt16 wordClass) const {
  if (!(wordClass & kCasedClasses) || word.empty()) return false;
  std::size_t capital = 0;
  // Keeps the vb prefix small and raises the letter after it: vbred becomes vbRed, while DIM
  // becomes Dim. The size test ensures that index 2 exists.
  if ((wordClass & kSLConstant) && word.size() > 2 && word[0] == u'v' && word[1] == u'b') capital = 2;
  std::u16string cased(word.size(), u'\0');
  for (std::size_t i = 0; i < word.size(); ++i) cased[i] = i == capital ? pvToUpper(word[i]) : pvToLower(word[i]);
  if (cased == word) return false;
  word = std::move(cased);
  return true;
}

// The parts are joined in a fixed order: a by-value n of type 3 with typed set gives "ByVal n As
// Long". Optional is written only for variants, and either typed or the formatter's own switch
// adds the type.
std::u16string CSLVBScriptFormater::FormatParameter(std::u16string_view name, SLVarType type, bool byValue,
                                                    bool optional, bool typed) const {
  std::u16string parameter;
  if (byValue) parameter += u"ByVal ";
  if (optional && type == kSLVarVariant) parameter += u"Optional ";
  parameter += name;
  if (typedParameters_ || typed) parameter += u" As " + GetTypeName(type);
  return parameter;
}

// Several codes share one name, for example 2, 18, 22 and 23 give Integer. A code not listed gives
// Unknown, which FormatParameter would also write out.
std::u16string CSLVBScriptFormater::GetTypeName(SLVarType type) const {
  switch (type) {
    case 2: case 18: case 22: case 23: return u"Integer";
    case 3: case 19: return u"Long";
    case 4: return u"Single";
    case 5: return u"Double";
    case 8: case 30: return u"String";
    case 9: case 13: case 29: return u"Object";
    case 11: case 16: case 17: return u"Boolean";
    case 12: return u"Variant";
    default: return u"Unknown";
  }
}

SLTextProvider CSLVBScriptFormater::GetTextProvider() const { return &vbscriptText; }

PVUInt16 CSLVBScriptFormater::ScanNumber(std::u16string_view text, std::size_t& tokenStart, std::size_t& position) {
  const std::size_t s = tokenStart;
  if (text[s] != u'&') return CSLGenericFormater::ScanNumber(text, tokenStart, position);
  // Needs H and at least one hex digit after the ampersand. For "&HFF&" the digits end at 4, the
  // closing ampersand is taken too and position becomes 5.
  if (s + 2 < text.size() && (text[s + 1] == u'H' || text[s + 1] == u'h') && slIsHexDigit(text[s + 2])) {
    std::size_t i = s + 2;
    while (i < text.size() && slIsHexDigit(text[i])) ++i;
    if (i < text.size() && text[i] == u'&') ++i;
    position = i;
    return kSLNumber;
  }
  // Any other ampersand is an operator one character long, so scanning goes on right after it.
  position = s + 1;
  return kSLOperator;
}
