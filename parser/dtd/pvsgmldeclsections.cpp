// CHARSET, CAPACITY, SCOPE and SYNTAX of an <!SGML declaration. What the
// parser uses goes into gSGMLDec; character sets, shunned and function
// characters, short-reference strings and public syntaxes are checked for
// form and dropped.
//
// Declarations whose literal names the Web SGML adaptations or the extended
// naming rules ("ISO 8879:1986 (WWW)", "(ENR)") may use the added parameters
// of those annexes, as the declarations of HTML 4 and XML do: CAPACITY NONE,
// NAMESTRT and NAMECHAR with character numbers and ranges, the HCRO and
// NESTC delimiters, QUANTITY NONE and the ENTITIES parameter.
#include "parser/dtd/pvsgmldeclsections.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <iterator>
#include <vector>

#include "base/memory/pvheap.h"
#include "parser/dtd/pvdtddecls.h"
#include "parser/input/pvinput.h"
#include "parser/input/pvnames.h"
#include "parser/input/pvparserstate.h"
#include "parser/input/pvreport.h"
#include "parser/dtd/pvsgmldecl.h"
#include "parser/dtd/pvstringspace.h"

namespace {

bool gExtensions = false;

constexpr std::size_t kDelimiterLimit = 512;

// Delimiter roles of DELIM GENERAL, in the order of their role letters
// ("A" for the first); the last two come from the Web SGML adaptations and
// are recorded with the letters after the reference roles.
struct DelimiterRole {
  const char16_t* name;
  const char16_t* reference;
  std::u16string DelimiterSet::*current;  // null when the reset installs nothing
};
const DelimiterRole kRoles[] = {
    {u"AND", u"&", nullptr},          {u"COM", u"--", &DelimiterSet::com},
    {u"CRO", u"&#", &DelimiterSet::cro}, {u"DSC", u"]", &DelimiterSet::dsc},
    {u"DSO", u"[", &DelimiterSet::dso}, {u"DTGC", u"]", nullptr},
    {u"DTGO", u"[", nullptr},         {u"ERO", u"&", &DelimiterSet::ero},
    {u"ETAGO", u"</", &DelimiterSet::etago}, {u"GRPC", u")", nullptr},
    {u"GRPO", u"(", nullptr},         {u"LIT", u"\"", &DelimiterSet::lit},
    {u"LITA", u"'", &DelimiterSet::lita}, {u"MDC", u">", &DelimiterSet::mdc},
    {u"MDO", u"<!", &DelimiterSet::mdo}, {u"MINUS", u"-", nullptr},
    {u"MSC", u"]]", &DelimiterSet::msc}, {u"NET", u"/", nullptr},
    {u"OPT", u"?", nullptr},          {u"OR", u"|", nullptr},
    {u"PERO", u"%", &DelimiterSet::pero}, {u"PIC", u">", nullptr},
    {u"PIO", u"<?", &DelimiterSet::pio}, {u"PLUS", u"+", nullptr},
    {u"REFC", u";", &DelimiterSet::refc}, {u"REP", u"*", nullptr},
    {u"RNI", u"#", nullptr},          {u"SEQ", u",", nullptr},
    {u"SHORTREF", u"", nullptr},      {u"STAGO", u"<", &DelimiterSet::stago},
    {u"TAGC", u">", &DelimiterSet::tagc}, {u"VI", u"=", &DelimiterSet::vi},
    {u"HCRO", u"", nullptr},          {u"NESTC", u"", nullptr},
};
constexpr std::size_t kShortrefRole = 28;
constexpr std::size_t kReferenceRoles = 32;

const char16_t* const kCapacityNames[] = {u"TOTALCAP", u"ENTCAP",   u"ENTCHCAP", u"ELEMCAP", u"GRPCAP",
                                          u"EXGRPCAP", u"EXNMCAP",  u"ATTCAP",   u"ATTCHCAP", u"AVGRPCAP",
                                          u"NOTCAP",   u"NOTCHCAP", u"IDCAP",    u"IDREFCAP", u"MAPCAP",
                                          u"LKSETCAP", u"LKNMCAP"};
const char16_t* const kQuantityNames[] = {u"ATTCNT",  u"ATTSPLEN", u"BSEQLEN", u"DTAGLEN", u"DTEMPLEN",
                                          u"ENTLVL",  u"GRPCNT",   u"GRPGTCNT", u"GRPLVL", u"LITLEN",
                                          u"NAMELEN", u"NORMSEP",  u"PILEN",   u"TAGLEN",  u"TAGLVL"};
static_assert(std::size(kCapacityNames) == 17 && std::size(kQuantityNames) == kQuantityCount);

std::u16string_view keyword() { return gSgmlKeyword; }
bool keywordIs(std::u16string_view word) { return keyword() == word; }
PVInt32 readWord() { return readKeyword(gSgmlKeyword); }

[[noreturn]] void fail(PVInt32 code, PVInt32 text, const PVWChar* a = nullptr, const PVWChar* b = nullptr,
                       const PVWChar* c = nullptr) {
  sgmlFatalError(code, sgmlFormatAux(text, a, b, c).c_str());
}

// The keyword buffer must hold the word (read already by the section before).
void requireHeldKeyword(const PVWChar* word, PVInt32 code) {
  if (!keywordIs(word)) fail(code, 127, word, gSgmlKeyword);
}

bool numberNext() { return isSgmlDigit(peekChar()); }

// A number, or -1 when none comes; values past 32 bits are held at the top.
long long readNumberValue() {
  if (readNumber(gName) == 0) return -1;
  long long value = 0;
  for (const PVWChar* d = gName; *d; ++d) value = std::min(value * 10 + (*d - u'0'), 0xFFFFFFFFLL);
  return value;
}

long long requireNumber(PVInt32 code, PVInt32 text, const PVWChar* name = nullptr) {
  long long value = readNumberValue();
  if (value < 0) fail(code, text, name);
  return value;
}

// A public identifier of the declaration; formal when the record in force
// says FORMAL YES.
void readPublicIdentifier(const PVWChar* textClass) {
  readMinimumLiteral(gPublicId);
  if (gSGMLDec && gSGMLDec->formal) parseFormalPublicId(gPublicId, textClass);
}

// ---- Character sets ----

void characterDescription(PVInt32 code) {
  requireNumber(code, 135);
  requireSeparator();
  requireNumber(code, 136);
  skipSeparators();
  if (literalDelimiterNext()) {
    readMinimumLiteral(gTheLiteralStr);
  } else if (peekChar() == u'U' || peekChar() == u'u') {
    expectKeyword(u"UNUSED", code);
  } else {
    requireNumber(code, 135);
  }
}

// BASESET public identifier, DESCSET and descriptions, for as many base
// sets as follow; the keyword after the last one stays in the buffer.
void charsetBody(PVInt32 code) {
  readWord();
  requireHeldKeyword(u"BASESET", code);
  for (;;) {
    skipSeparators();
    readPublicIdentifier(u"CHARSET");
    skipSeparators();
    expectKeyword(u"DESCSET", code);
    skipSeparators();
    if (!numberNext()) fail(code, 135);
    do {
      characterDescription(code);
      skipSeparators();
    } while (numberNext());
    readWord();
    if (!keywordIs(u"BASESET")) return;
  }
}

// ---- Naming rules ----

void checkNamingLiteral(std::u16string_view text) {
  for (PVWChar c : text) {
    bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    bool digit = c >= u'0' && c <= u'9';
    if (letter || digit || c == u' ' || c == u'\n' || c == u'\t' || c == 127) fail(96, 171);
  }
}

// Characters of a naming parameter: literals, and with the extensions also
// character numbers and ranges "n-m". Characters beyond 16 bits are
// dropped; the name readers judge those by the XML rules anyway.
std::u16string readNameCharacters(bool numbersAllowed) {
  std::u16string joined;
  skipSeparators();
  bool any = false;
  for (;;) {
    if (literalDelimiterNext()) {
      std::unique_ptr<PVWChar, PVFreeDeleter> literal(getParameterLiteral(0, true));
      std::u16string_view text = literal.get();
      checkNamingLiteral(text);
      joined += text;
    } else if (numbersAllowed && numberNext()) {
      long long from = readNumberValue(), to = from;
      if (peekChar() == u'-') {
        (void)getChar();
        to = requireNumber(96, 171);
      }
      // Ranges that reach past the 16-bit characters add nothing there.
      for (long long c = from; c <= std::min(to, 0xFFFFLL); ++c) joined += static_cast<PVWChar>(c);
    } else {
      if (!any) requireNumber(96, 171);
      return joined;
    }
    any = true;
    skipSeparators();
  }
}

// NAMESTRT and NAMECHAR lists: only the characters the class table covers
// are kept; the name readers take the others from the XML name classes.
std::u16string uncasedCharacters() {
  std::u16string all = readNameCharacters(true), kept;
  std::copy_if(all.begin(), all.end(), std::back_inserter(kept), [](PVWChar c) { return c <= 255; });
  return kept;
}

PVUInt32 addString(const std::u16string& text) { return gSGMLDecStrings->Add(text); }

void parseNaming() {
  expectKeyword(u"LCNMSTRT", 85);
  std::u16string lcStart = readNameCharacters(gExtensions);
  expectKeyword(u"UCNMSTRT", 85);
  std::u16string ucStart = readNameCharacters(gExtensions);
  if (ucStart.size() != lcStart.size()) fail(96, 172);
  readWord();
  if (gExtensions && keywordIs(u"NAMESTRT")) {
    // Name start characters without a case: each folds to itself.
    std::u16string uncased = uncasedCharacters();
    lcStart += uncased;
    ucStart += uncased;
    readWord();
  }
  requireHeldKeyword(u"LCNMCHAR", 85);
  std::u16string lcChar = readNameCharacters(gExtensions);
  expectKeyword(u"UCNMCHAR", 85);
  std::u16string ucChar = readNameCharacters(gExtensions);
  if (ucChar.size() != lcChar.size()) fail(96, 173);
  readWord();
  if (gExtensions && keywordIs(u"NAMECHAR")) {
    std::u16string uncased = uncasedCharacters();
    lcChar += uncased;
    ucChar += uncased;
    readWord();
  }
  if (!ucStart.empty()) {
    std::vector<bool> nameChar(0x10000);
    for (std::size_t j = 0; j < ucChar.size(); ++j) nameChar[ucChar[j]] = nameChar[lcChar[j]] = true;
    for (std::size_t i = 0; i < ucStart.size(); ++i)
      if (nameChar[ucStart[i]] || nameChar[lcStart[i]]) fail(96, 174);
  }
  gSGMLDec->lcnmstrt = addString(lcStart);
  gSGMLDec->ucnmstrt = addString(ucStart);
  gSGMLDec->lcnmchar = addString(lcChar);
  gSGMLDec->ucnmchar = addString(ucChar);

  requireHeldKeyword(u"NAMECASE", 85);
  requireSeparator();
  expectKeyword(u"GENERAL", 85);
  requireSeparator();
  auto yesNo = []() -> PVUInt8 {
    readWord();
    if (keywordIs(u"YES")) return 1;
    if (keywordIs(u"NO")) return 0;
    fail(85, 142, u"YES", u"NO", gSgmlKeyword);
  };
  gSGMLDec->namecaseGeneral = yesNo();
  requireSeparator();
  expectKeyword(u"ENTITY", 85);
  requireSeparator();
  gSGMLDec->namecaseEntity = yesNo();
}

// ---- Delimiters ----

std::size_t findRole(std::u16string_view name) {
  std::size_t count = gExtensions ? std::size(kRoles) : kReferenceRoles;
  for (std::size_t i = 0; i < count; ++i)
    if (name == kRoles[i].name) return i;
  return std::size(kRoles);
}

std::u16string readDelimiterLiteral() {
  std::unique_ptr<PVWChar, PVFreeDeleter> literal(getParameterLiteral(0, true));
  std::u16string text = literal.get();
  if (text.size() > kDelimiterLimit) text.resize(kDelimiterLimit);
  return text;
}

void parseDelimiters() {
  skipSeparators();
  expectKeyword(u"DELIM", 85);
  requireSeparator();
  expectKeyword(u"GENERAL", 85);
  requireSeparator();
  expectKeyword(u"SGMLREF", 85);
  requireSeparator();
  PVUInt32 entries = 0;
  for (;;) {
    readName(gName, true);
    std::size_t role = findRole(gName);
    if (role == std::size(kRoles)) fail(85, 169, gName);
    if (role == kShortrefRole) break;
    requireSeparator();
    std::u16string entry(1, static_cast<PVWChar>(u'A' + role));
    entry += readDelimiterLiteral();
    PVUInt32 offset = gSGMLDecStrings->Append(entry);
    if (entries == 0) gSGMLDec->delimGeneral = offset;
    ++entries;
    requireSeparator();
  }
  gSGMLDec->delimGeneralCount = entries;
  requireSeparator();
  readWord();
  if (keywordIs(u"SGMLREF")) gSGMLDec->shortref = 0;
  else if (keywordIs(u"NONE")) gSGMLDec->shortref = 1;
  else fail(85, 131, u"SGMLREF", u"NONE", gSgmlKeyword);
  // Short-reference strings are read and dropped.
  for (;;) {
    skipSeparators();
    if (!literalDelimiterNext()) break;
    pvFree(getParameterLiteral(0, true));
  }
}

void parseNames() {
  expectKeyword(u"NAMES", 85);
  requireSeparator();
  expectKeyword(u"SGMLREF", 85);
  skipSeparators();
}

void parseQuantities() {
  expectKeyword(u"QUANTITY", 86);
  requireSeparator();
  readWord();
  // NONE (Web SGML): no limits beyond the parser's own large defaults.
  if (gExtensions && keywordIs(u"NONE")) {
    skipSeparators();
    readWord();
    return;
  }
  requireHeldKeyword(u"SGMLREF", 86);
  skipSeparators();
  readWord();
  while (!keyword().empty() && !keywordIs(u"FEATURES") && !(gExtensions && keywordIs(u"ENTITIES"))) {
    auto found = std::find_if(std::begin(kQuantityNames), std::end(kQuantityNames),
                              [](const char16_t* name) { return keywordIs(name); });
    if (found == std::end(kQuantityNames)) fail(86, 129, gSgmlKeyword);
    std::u16string name = gSgmlKeyword;
    requireSeparator();
    long long value = requireNumber(86, 130, name.c_str());
    gSGMLDec->quantity[found - std::begin(kQuantityNames)] = static_cast<PVUInt32>(value);
    skipSeparators();
    readWord();
  }
}

// ENTITIES (Web SGML): predefined entities as pairs of a name literal and a
// character number; the parser predefines the same ones itself.
void parsePredefinedEntities() {
  if (!gExtensions || !keywordIs(u"ENTITIES")) return;
  for (;;) {
    skipSeparators();
    if (!literalDelimiterNext()) break;
    readMinimumLiteral(gTheLiteralStr);
    requireSeparator();
    requireNumber(85, 139);
  }
  readWord();
}

void parseShunnedCharacters() {
  requireSeparator();
  if (numberNext()) {
    gSGMLDec->shunchar = 0;
  } else {
    if (readWord() == 0) sgmlFatalError(85, u"Expected NONE, CONTROLS or a number");
    if (keywordIs(u"NONE")) {
      gSGMLDec->shunchar = 1;
      return;
    }
    if (!keywordIs(u"CONTROLS")) fail(85, 131, u"NONE", u"CONTROLS", gSgmlKeyword);
    gSGMLDec->shunchar = 2;
    requireSeparator();
  }
  while (numberNext()) {
    readNumberValue();
    skipSeparators();
  }
}

void parseFunctionCharacters() {
  requireHeldKeyword(u"FUNCTION", 85);
  skipSeparators();
  for (const PVWChar* name : {u"RE", u"RS", u"SPACE"}) {
    expectKeyword(name, 85);
    requireSeparator();
    requireNumber(85, 140, name);
    requireSeparator();
  }
  auto next = []() {
    if (readWord() == 0) fail(85, 127, u"NAMING", u"");
  };
  next();
  for (;;) {
    requireSeparator();
    if (keywordIs(u"NAMING")) return;
    readWord();
    static const char16_t* const kClasses[] = {u"FUNCHAR", u"SEPCHAR", u"MSOCHAR", u"MSICHAR", u"MSSCHAR"};
    if (std::none_of(std::begin(kClasses), std::end(kClasses), [](const char16_t* c) { return keywordIs(c); })) {
      std::u16string five = u"FUNCHAR, SEPCHAR, MSOCHAR, MSICHAR";
      fail(85, 141, five.c_str(), u"MSSCHAR", gSgmlKeyword);
    }
    std::u16string functionClass = gSgmlKeyword;
    requireSeparator();
    requireNumber(85, 140, functionClass.c_str());
    requireSeparator();
    next();
  }
}

void parsePublicSyntax() {
  skipSeparators();
  readPublicIdentifier(u"SYNTAX");
  skipSeparators();
  readWord();
  if (!keywordIs(u"SWITCHES")) return;
  requireSeparator();
  requireNumber(85, 139);
  for (;;) {
    requireSeparator();
    requireNumber(85, 139);
    if (skipSeparators() == kStepNone || !numberNext()) return;
    requireNumber(85, 139);
  }
}

}  // namespace

void setSgmlDeclarationExtensions(bool allowed) { gExtensions = allowed; }
bool sgmlDeclarationExtensions() { return gExtensions; }

void parseCharsetSection() {
  expectKeyword(u"CHARSET", 87);
  skipSeparators();
  charsetBody(87);
}

void parseCapacitySection() {
  requireHeldKeyword(u"CAPACITY", 88);
  skipSeparators();
  readWord();
  if (keywordIs(u"PUBLIC") || (gExtensions && keywordIs(u"NONE"))) {
    skipSeparators();
    if (keywordIs(u"PUBLIC")) {
      readPublicIdentifier(u"CAPACITY");
      skipSeparators();
    }
    readWord();
    return;
  }
  if (!keywordIs(u"SGMLREF")) fail(88, 131, u"PUBLIC", u"SGMLREF", gSgmlKeyword);
  for (;;) {
    skipSeparators();
    if (readWord() == 0 || keywordIs(u"SCOPE")) return;
    skipSeparators();
    auto found = std::find_if(std::begin(kCapacityNames), std::end(kCapacityNames),
                              [](const char16_t* name) { return keywordIs(name); });
    std::u16string name = gSgmlKeyword;
    long long value = readNumberValue();
    if (found == std::end(kCapacityNames)) fail(88, 137, name.c_str());
    if (value < 0) fail(88, 138, name.c_str());
    gSGMLDec->capacity[found - std::begin(kCapacityNames)] = static_cast<PVUInt32>(value);
  }
}

void parseScopeSection() {
  requireHeldKeyword(u"SCOPE", 84);
  skipSeparators();
  readWord();
  if (keywordIs(u"DOCUMENT")) gSGMLDec->scope = 0;
  else if (keywordIs(u"INSTANCE")) gSGMLDec->scope = 1;
  else fail(84, 128, gSgmlKeyword);
}

void parseSyntaxSection() {
  skipSeparators();
  expectKeyword(u"SYNTAX", 85);
  requireSeparator();
  readWord();
  if (keywordIs(u"PUBLIC")) {
    parsePublicSyntax();
    return;
  }
  if (!keywordIs(u"SHUNCHAR")) fail(85, 131, u"PUBLIC", u"SHUNCHAR", gSgmlKeyword);
  parseShunnedCharacters();
  skipSeparators();
  charsetBody(87);
  parseFunctionCharacters();
  parseNaming();
  parseDelimiters();
  skipSeparators();
  parseNames();
  parseQuantities();
  parsePredefinedEntities();
}

bool sgmlDeclarationDescribesXml() {
  if (!gSGMLDec || !gSGMLDecStrings) return false;
  const auto pic = std::find_if(std::begin(kRoles), std::end(kRoles),
                                [](const DelimiterRole& r) { return std::u16string_view(r.name) == u"PIC"; });
  const PVWChar letter = static_cast<PVWChar>(u'A' + (pic - std::begin(kRoles)));
  PVUInt32 offset = gSGMLDec->delimGeneral;
  for (PVUInt32 n = 0; n < gSGMLDec->delimGeneralCount; ++n) {
    const std::u16string_view entry(gSGMLDecStrings->At(offset));
    if (!entry.empty() && entry[0] == letter && entry.substr(1) == u"?>") return true;
    offset += static_cast<PVUInt32>(entry.size() + 1);
  }
  return false;
}

void resetDelimiters() {
  for (std::size_t i = 0; i < kReferenceRoles; ++i)
    if (kRoles[i].current) gDelims.*kRoles[i].current = kRoles[i].reference;
  gDelims.net = u"/";
  gDelims.pic = u">";
  sgmlNoteDelimitersChanged();
}
