// The SGML declaration in force: its defaults, application to the parser's
// quantities, the character-class table, and the <!SGML declaration reader.
#include "parser/pvsgmldecl.h"

#include "base/pvheap.h"
#include "parser/pvinput.h"
#include "parser/pvnames.h"
#include "parser/pvparserstate.h"
#include "parser/pvreport.h"
#include "parser/pvstringspace.h"

#include <array>
#include <cstring>

SGMLDec* gSGMLDec = nullptr;
PVStringSpace* gSGMLDecStrings = nullptr;
AppliedQuantities gQuantity{150, 10000, 960, 16, 16, 32, 128, 512, 32, 10000, 128, 2, 2048, 65536, 48};
bool gOmitTag = false;
bool gShortTag = false;
bool gFormal = false;
DelimiterSet gDelims;

namespace {

constexpr PVUInt32 kDefaultQuantities[kQuantityCount] = {150, 10000, 960, 16,    16,    32,  128, 512,
                                                         32,  10000, 128, 2,     2048,  65536, 48};
constexpr PVUInt32 kDefaultCapacity = 35000;

std::u16string gDeclarationText;
std::array<PVUInt16, 266> gClasses{};

// Default first characters of the delimiter roles that may begin markup.
struct DelimiterRole {
  PVWChar letter;
  PVWChar first;
};
constexpr DelimiterRole kMarkupRoles[] = {{u'C', u'&'}, {u'H', u'&'}, {u'I', u'<'}, {u'O', u'<'},
                                          {u'W', u'<'}, {u'^', u'<'}, {u'Q', u']'}, {u'R', u'/'}};

PVUInt16& classOf(PVInt32 c) { return gClasses[static_cast<std::size_t>(c + 10)]; }

void markString(const PVStringSpace* strings, PVUInt32 offset, PVUInt16 bits) {
  for (const PVWChar* p = strings->At(offset); *p; ++p)
    if (*p <= 255) classOf(*p) |= bits;
}

const PVWChar* stringAt(PVUInt32 offset) {
  return gSGMLDecStrings ? gSGMLDecStrings->At(offset) : u"";
}

void setDefaultNamingRules(SGMLDec* record, PVStringSpace* strings) {
  record->lcnmstrt = strings->Add(u":_");
  record->ucnmstrt = strings->Add(u":_");
  record->lcnmchar = strings->Add(u".-:_");
  record->ucnmchar = strings->Add(u".-:_");
  record->namecaseGeneral = 0;
}

}  // namespace

SGMLDec* sgmlNewDeclaration(PVStringSpace** strings) {
  auto* record = static_cast<SGMLDec*>(sgmlCalloc(1, sizeof(SGMLDec), "gSGMLDec"));
  if (strings) *strings = new PVStringSpace;
  return record;
}

void sgmlDefaultDeclaration(SGMLDec* record, PVStringSpace* strings) {
  if (!record) {
    sgmlFreeDeclaration();
    gSGMLDec = sgmlNewDeclaration(&gSGMLDecStrings);
    gDeclarationText.clear();
    record = gSGMLDec;
    strings = gSGMLDecStrings;
  }
  std::memset(record, 0, sizeof(SGMLDec));
  for (PVUInt32& c : record->capacity) c = kDefaultCapacity;
  record->shunchar = 1;
  std::memcpy(record->quantity, kDefaultQuantities, sizeof kDefaultQuantities);
  setDefaultNamingRules(record, strings);
  if (record == gSGMLDec) sgmlApplyDeclaration();
}

void sgmlCopyDeclaration(const SGMLDec* record, const PVStringSpace* strings) {
  if (!gSGMLDec) gSGMLDec = sgmlNewDeclaration(&gSGMLDecStrings);
  std::memcpy(gSGMLDec, record, sizeof(SGMLDec));
  *gSGMLDecStrings = *strings;
  setDefaultNamingRules(gSGMLDec, gSGMLDecStrings);
}

void sgmlApplyDeclaration() {
  if (!gSGMLDec) return;
  PVInt32* q = &gQuantity.attcnt;
  for (int i = 0; i < kQuantityCount; ++i) q[i] = static_cast<PVInt32>(gSGMLDec->quantity[i]);
  gOmitTag = gSGMLDec->omittag != 0;
  gShortTag = gSGMLDec->shorttag != 0;
  gFormal = gSGMLDec->formal != 0;
  gDelims = DelimiterSet{};
  buildCharClasses(gSGMLDec, gSGMLDecStrings);
}

void sgmlFreeDeclaration() {
  sgmlFreeAndClear(gSGMLDec);
  delete gSGMLDecStrings;
  gSGMLDecStrings = nullptr;
}

const std::u16string& sgmlDeclarationText() { return gDeclarationText; }

void buildCharClasses(const SGMLDec* record, const PVStringSpace* strings) {
  gClasses.fill(0);
  for (PVInt32 c = u'0'; c <= u'9'; ++c) classOf(c) |= kClassDigit;
  for (PVInt32 c = u'a'; c <= u'z'; ++c) classOf(c) |= kClassLower;
  for (PVInt32 c = u'A'; c <= u'Z'; ++c) classOf(c) |= kClassUpper;
  for (PVWChar c : std::u16string_view(u"'()+,-./:=?")) classOf(c) |= kClassSpecial;
  if (!record || !strings) return;
  if (record->ucnmstrt != 0) {
    markString(strings, record->ucnmstrt, kClassUcNameStart);
    markString(strings, record->lcnmstrt, kClassLcNameStart);
  }
  if (record->lcnmchar != 0) {
    markString(strings, record->ucnmchar, kClassUcNameChar);
    markString(strings, record->lcnmchar, kClassLcNameChar);
  } else {
    for (PVWChar c : std::u16string_view(u"-.:")) classOf(c) |= kClassUcNameChar | kClassLcNameChar;
  }
  classOf(u'\t') |= kClassTab;

  PVWChar firsts[std::size(kMarkupRoles)];
  for (std::size_t i = 0; i < std::size(kMarkupRoles); ++i) firsts[i] = kMarkupRoles[i].first;
  PVUInt32 offset = record->delimGeneral;
  for (PVUInt32 n = 0; n < record->delimGeneralCount; ++n) {
    const PVWChar* entry = strings->At(offset);
    std::size_t length = std::char_traits<char16_t>::length(entry);
    if (length >= 2)
      for (std::size_t i = 0; i < std::size(kMarkupRoles); ++i)
        if (kMarkupRoles[i].letter == entry[0]) firsts[i] = entry[1];
    offset += static_cast<PVUInt32>(length + 1);
  }
  for (PVWChar c : firsts)
    if (c <= 255) classOf(c) |= kClassMarkupStart;
  classOf(u'&') |= kClassMarkupStart;
  for (PVInt32 c = -10; c <= 0; ++c) classOf(c) |= kClassMarkupStart;
  classOf(255) |= kClassMarkupStart;
}

PVUInt16 sgmlCharClass(PVInt32 c) { return c >= -10 && c <= 255 ? classOf(c) : 0; }

PVInt32 foldNameChar(PVInt32 c) {
  if (c >= u'a' && c <= u'z') return c - (u'a' - u'A');
  if (!gSGMLDec) return c;
  auto foldBy = [c](PVUInt32 lower, PVUInt32 upper) -> PVInt32 {
    std::u16string_view from = stringAt(lower), to = stringAt(upper);
    std::size_t at = from.find(static_cast<PVWChar>(c));
    return at != std::u16string_view::npos && at < to.size() ? to[at] : -1;
  };
  if (c < 0 || c > 0xFFFF) return c;
  if (PVInt32 f = foldBy(gSGMLDec->lcnmchar, gSGMLDec->ucnmchar); f >= 0) return f;
  if (PVInt32 f = foldBy(gSGMLDec->lcnmstrt, gSGMLDec->ucnmstrt); f >= 0) return f;
  return c;
}

int readYesNo(PVInt32 errorCode) {
  PVWChar* word = gSgmlKeyword;
  readKeyword(word);
  std::u16string_view w = word;
  if (w == u"YES") return 1;
  if (w == u"NO") return 0;
  sgmlFatalError(errorCode, sgmlFormatAux(127, u"YES\" or \"NO", word).c_str());
}

// ---- The <!SGML declaration --------------------------------------------------------

namespace {

bool keywordIs(const PVWChar* expected) { return std::u16string_view(gSgmlKeyword) == expected; }

void requireKeyword(const PVWChar* expected, PVInt32 code) {
  readKeyword(gSgmlKeyword);
  if (!keywordIs(expected)) sgmlFatalError(code, sgmlFormatAux(127, expected, gSgmlKeyword).c_str());
}

// A feature keyword, a separator and YES or NO.
int readFeature(const PVWChar* keyword) {
  skipSeparators();
  requireKeyword(keyword, 89);
  requireSeparator();
  return readYesNo(89);
}

PVUInt32 readFeatureNumber(const PVWChar* what) {
  requireSeparator();
  if (readNumber(gName) == 0) sgmlFatalError(89, sgmlFormatAux(130, what).c_str());
  PVUInt32 value = 0;
  for (const PVWChar* d = gName; *d; ++d)
    value = value > 100000000 ? value : value * 10 + static_cast<PVUInt32>(*d - u'0');
  return value;
}

// CHARSET, CAPACITY, SCOPE and SYNTAX are taken as read: their parameters
// (literals, numbers, names, comments) are skipped up to the FEATURES keyword.
void skipToFeatures() {
  for (;;) {
    skipSeparators();
    PVInt32 c = peekChar();
    if (c == kEndOfInput || c == kEntityEnd || c == u'>')
      sgmlFatalError(83, sgmlFormatAux(25, u"SGML").c_str());
    if (literalDelimiterNext()) {
      pvFree(getParameterLiteral(0, false));
    } else if (readKeyword(gSgmlKeyword) > 0) {
      if (keywordIs(u"FEATURES")) return;
    } else if (readNumber(gName) == 0 && readNameTokenNamelen(gName, false) == 0) {
      getChar();
    }
  }
}

void parseFeatures() {
  requireKeyword(u"MINIMIZE", 89);
  gSGMLDec->datatag = static_cast<PVUInt8>(readFeature(u"DATATAG"));
  gSGMLDec->omittag = static_cast<PVUInt8>(readFeature(u"OMITTAG"));
  gSGMLDec->rank = static_cast<PVUInt8>(readFeature(u"RANK"));
  gSGMLDec->shorttag = static_cast<PVUInt8>(readFeature(u"SHORTTAG"));
  skipSeparators();
  requireKeyword(u"LINK", 89);
  if (readFeature(u"SIMPLE")) readFeatureNumber(u"simple link processes");
  gSGMLDec->linkImplicit = static_cast<PVUInt8>(readFeature(u"IMPLICIT"));
  gSGMLDec->linkExplicit = static_cast<PVUInt8>(readFeature(u"EXPLICIT"));
  if (gSGMLDec->linkExplicit) gSGMLDec->explicitNumber = readFeatureNumber(u"explicit link processes");
  skipSeparators();
  requireKeyword(u"OTHER", 89);
  gSGMLDec->concur = static_cast<PVUInt8>(readFeature(u"CONCUR"));
  if (gSGMLDec->concur) gSGMLDec->concurNumber = readFeatureNumber(u"concurrent document types");
  gSGMLDec->subdoc = static_cast<PVUInt8>(readFeature(u"SUBDOC"));
  if (gSGMLDec->subdoc) gSGMLDec->subdocNumber = readFeatureNumber(u"open subdocument entities");
  gSGMLDec->formal = static_cast<PVUInt8>(readFeature(u"FORMAL"));
}

void parseAppinfo() {
  skipSeparators();
  requireKeyword(u"APPINFO", 98);
  requireSeparator();
  if (literalDelimiterNext()) {
    readMinimumLiteral(gTheLiteralStr);
    return;
  }
  requireKeyword(u"NONE", 98);
}

// "<!" followed by "s" or "S"; what was read is pushed back otherwise.
bool declarationStarts() {
  PVInt32 read[3];
  int n = 0;
  for (PVWChar expected : std::u16string_view(u"<!s")) {
    read[n] = getChar();
    ++n;
    bool ok = expected == u's' ? (read[n - 1] == u's' || read[n - 1] == u'S') : read[n - 1] == expected;
    if (!ok) {
      while (n > 0) unnextChar(read[--n]);
      return false;
    }
  }
  unnextChar(read[2]);
  return true;
}

}  // namespace

bool parseSgmlDeclaration() {
  if (!declarationStarts()) return false;
  readKeyword(gSgmlKeyword);
  if (!keywordIs(u"SGML")) sgmlFatalError(5, sgmlAuxText(69));
  pushContext(kContextDeclaration);
  setParsePhase(kPhaseSgmlDeclaration);
  skipSeparators();
  readMinimumLiteral(gTheLiteralStr);
  std::u16string found(gTheLiteralStr);
  if (found != u"ISO 8879:1986") {
    if (found.size() > 64) found.resize(64);
    std::u16string text = sgmlFormatAux(127, u"ISO 8879:1986", found.c_str());
    if (found == u"ISO 8879-1986")
      sgmlConfirm(8037, text.c_str());
    else
      sgmlFatalError(83, text.c_str());
  }
  requireSeparator();
  skipToFeatures();
  requireSeparator();
  parseFeatures();
  parseAppinfo();
  skipSeparators();
  if (getChar() != u'>') sgmlFatalError(83, sgmlFormatAux(25, u"SGML").c_str());
  sgmlApplyDeclaration();
  sgmlResizeGlobals();
  popContext();
  setParsePhase(kPhaseNone);
  return true;
}
