// The SGML declaration in force: its defaults, application to the parser's
// quantities, the character-class table, and the <!SGML declaration reader.
#include "parser/dtd/pvsgmldecl.h"

#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "base/streams/pvtextfile.h"
#include "parser/input/pvinput.h"
#include "parser/input/pvnames.h"
#include "parser/input/pvparserstate.h"
#include "parser/input/pvreport.h"
#include "parser/dtd/pvsgmldeclsections.h"
#include "parser/dtd/pvstringspace.h"

#include <array>
#include <cstring>
#include <initializer_list>
#include <memory>

// Null until sgmlDefaultDeclaration or sgmlCopyDeclaration first allocates it. The name and
// delimiter fields are offsets into gSGMLDecStrings, so the record and the string space must be
// replaced together.
SGMLDec* gSGMLDec = nullptr;
PVStringSpace* gSGMLDecStrings = nullptr;
// Starts with the same values as kDefaultQuantities. sgmlApplyDeclaration overwrites the fields by
// position, so their order must match the record's quantity array.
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
std::u16string gDeclarationPath;  // the file the kept text came from
// Set by parseOwnSgmlDeclaration after a successful parse, and cleared with the other kept texts
// when sgmlDefaultDeclaration is given a null record.
std::u16string gOwnDeclarationText;  // the declaration the document began with
bool gDeclarationRead = false;     // a declaration replaced the defaults

// Default first characters of the delimiter roles that may begin markup.
struct DelimiterRole {
  PVWChar letter;
  PVWChar first;
};
constexpr DelimiterRole kMarkupRoles[] = {{u'C', u'&'}, {u'H', u'&'}, {u'I', u'<'}, {u'O', u'<'},
                                          {u'W', u'<'}, {u'^', u'<'}, {u'Q', u']'}, {u'R', u'/'}};

// Maps codes -10 to 255 onto indexes 0 to 265. There is no range check, so callers test wide
// characters first, as markString does.
PVUInt16& classOf(PVInt32 c) { return gSgmlCharClasses[static_cast<std::size_t>(c + 10)]; }

// Characters above 255 have no entry in the class table and are passed over.
void markString(const PVStringSpace* strings, PVUInt32 offset, PVUInt16 bits) {
  for (const PVWChar* p = strings->At(offset); *p; ++p)
    if (*p <= 255) classOf(*p) |= bits;
}

const PVWChar* stringAt(PVUInt32 offset) {
  return gSGMLDecStrings ? gSGMLDecStrings->At(offset) : u"";
}

// The lower and upper strings are paired by position. Here both sides are equal, so
// foldNameCharByDeclaration maps each of these characters to itself.
void setDefaultNamingRules(SGMLDec* record, PVStringSpace* strings) {
  record->lcnmstrt = strings->Add(u":_");
  record->ucnmstrt = strings->Add(u":_");
  record->lcnmchar = strings->Add(u".-:_");
  record->ucnmchar = strings->Add(u".-:_");
  record->namecaseGeneral = 0;
}

}  // namespace

// The caller owns the zeroed record and, when it passes a place for one, the new string space too.
SGMLDec* sgmlNewDeclaration(PVStringSpace** strings) {
  auto* record = static_cast<SGMLDec*>(sgmlCalloc(1, sizeof(SGMLDec), "gSGMLDec"));
  if (strings) *strings = new PVStringSpace;
  return record;
}

// A null record means the declaration in force: it is freed and allocated anew, the kept texts and
// the read flag are cleared, and the strings argument is ignored. Any other record is only filled
// in.
void sgmlDefaultDeclaration(SGMLDec* record, PVStringSpace* strings) {
  if (!record) {
    sgmlFreeDeclaration();
    gSGMLDec = sgmlNewDeclaration(&gSGMLDecStrings);
    gDeclarationText.clear();
    gDeclarationPath.clear();
    gOwnDeclarationText.clear();
    gDeclarationRead = false;
    record = gSGMLDec;
    strings = gSGMLDecStrings;
  }
  std::memset(record, 0, sizeof(SGMLDec));
  for (PVUInt32& c : record->capacity) c = kDefaultCapacity;
  record->shunchar = 1;
  std::memcpy(record->quantity, kDefaultQuantities, sizeof kDefaultQuantities);
  setDefaultNamingRules(record, strings);
  // A record that is not in force must not disturb the parser's quantities, flags and character
  // classes.
  if (record == gSGMLDec) sgmlApplyDeclaration();
}

// Copies the record and its strings but applies nothing: gQuantity, the feature flags and the
// character classes change only at the next sgmlApplyDeclaration.
void sgmlCopyDeclaration(const SGMLDec* record, const PVStringSpace* strings) {
  if (!gSGMLDec) gSGMLDec = sgmlNewDeclaration(&gSGMLDecStrings);
  std::memcpy(gSGMLDec, record, sizeof(SGMLDec));
  *gSGMLDecStrings = *strings;
  // The naming rules are not carried over from the source: the four name strings and
  // namecaseGeneral go back to their defaults.
  setDefaultNamingRules(gSGMLDec, gSGMLDecStrings);
}

void sgmlApplyDeclaration() {
  if (!gSGMLDec) return;
  // Walks the fields of gQuantity as an array from attcnt on, so they must stay consecutive
  // PVInt32 members, kQuantityCount of them, in the order of the record.
  PVInt32* q = &gQuantity.attcnt;
  for (int i = 0; i < kQuantityCount; ++i) q[i] = static_cast<PVInt32>(gSGMLDec->quantity[i]);
  gOmitTag = gSGMLDec->omittag != 0;
  gShortTag = gSGMLDec->shorttag != 0;
  gFormal = gSGMLDec->formal != 0;
  resetDelimiters();
  buildCharClasses(gSGMLDec, gSGMLDecStrings);
}

void sgmlFreeDeclaration() {
  sgmlFreeAndClear(gSGMLDec);
  delete gSGMLDecStrings;
  // A null pointer makes stringAt answer with the empty string until a new space is made.
  gSGMLDecStrings = nullptr;
}

// 266 entries: ten for the codes -10 to -1 and 256 for 0 to 255. All zero until buildCharClasses
// first runs.
std::array<PVUInt16, 266> gSgmlCharClasses{};

const std::u16string& sgmlDeclarationText() { return gDeclarationText; }

namespace {
// Goes up with each rebuild of the class table, so that whoever derives data from the table can
// tell it is stale. The count skips 0 on wrapping, which leaves 0 free to mean "nothing derived
// yet".
PVUInt32 gCharClassesVersion = 1;
}  // namespace

PVUInt32 sgmlCharClassesVersion() { return gCharClassesVersion; }

namespace {
// Counted apart from the class table's version: it moves only through sgmlNoteDelimitersChanged,
// and skips 0 in the same way.
PVUInt32 gDelimitersVersion = 1;
}  // namespace

PVUInt32 sgmlDelimitersVersion() { return gDelimitersVersion; }

void sgmlNoteDelimitersChanged() {
  if (++gDelimitersVersion == 0) gDelimitersVersion = 1;
}

void buildCharClasses(const SGMLDec* record, const PVStringSpace* strings) {
  if (++gCharClassesVersion == 0) gCharClassesVersion = 1;
  gSgmlCharClasses.fill(0);
  for (PVInt32 c = u'0'; c <= u'9'; ++c) classOf(c) |= kClassDigit;
  for (PVInt32 c = u'a'; c <= u'z'; ++c) classOf(c) |= kClassLower;
  for (PVInt32 c = u'A'; c <= u'Z'; ++c) classOf(c) |= kClassUpper;
  for (PVWChar c : std::u16string_view(u"'()+,-./:=?")) classOf(c) |= kClassSpecial;
  // Without a record only the digit, letter and special classes are set; the tab and markup-start
  // bits below are left out.
  if (!record || !strings) return;
  // Offset 0 stands for "not given". The upper-case offset decides for both name-start strings, as
  // the lower-case one does for both name-character strings below.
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
  // The general delimiters lie one after another as zero-terminated strings, each a role letter
  // followed by the delimiter. The entry "I[" makes "[" the first character of role I.
  PVUInt32 offset = record->delimGeneral;
  for (PVUInt32 n = 0; n < record->delimGeneralCount; ++n) {
    const PVWChar* entry = strings->At(offset);
    std::size_t length = std::char_traits<char16_t>::length(entry);
    // An entry with a role letter alone leaves that role's default in place, but its length still
    // counts towards the next offset.
    if (length >= 2)
      for (std::size_t i = 0; i < std::size(kMarkupRoles); ++i)
        if (kMarkupRoles[i].letter == entry[0]) firsts[i] = entry[1];
    offset += static_cast<PVUInt32>(length + 1);
  }
  for (PVWChar c : firsts)
    if (c <= 255) classOf(c) |= kClassMarkupStart;
  // Marked even when roles C and H have been given other delimiters.
  classOf(u'&') |= kClassMarkupStart;
  // The codes from -10 to 0, and 255 below, carry the bit too, so a scan that stops at markup
  // starts also stops at them.
  for (PVInt32 c = -10; c <= 0; ++c) classOf(c) |= kClassMarkupStart;
  classOf(255) |= kClassMarkupStart;
}


// Finds the character in the lower-case string and returns the one at the same position in the
// upper-case string. The name characters are tried before the name-start ones; a character found
// in neither, or past the end of the shorter upper string, comes back unchanged.
PVInt32 foldNameCharByDeclaration(PVInt32 c) {
  if (!gSGMLDec) return c;
  auto foldBy = [c](PVUInt32 lower, PVUInt32 upper) -> PVInt32 {
    std::u16string_view from = stringAt(lower), to = stringAt(upper);
    std::size_t at = from.find(static_cast<PVWChar>(c));
    return at != std::u16string_view::npos && at < to.size() ? to[at] : -1;
  };
  // Must come before the look-up, which narrows to 16 bits: 0x1002E would otherwise be taken for
  // ".".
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

// The FEATURES parameters, one keyword after another; a keyword read ahead
// for an optional parameter that did not come is held for the next step.
class FeatureReader {
public:
  // A held keyword is still in gSgmlKeyword, so nothing is read for it. Between an Optional that
  // failed and the next step, nothing else may overwrite that buffer.
  void Next() {
    if (held_) {
      held_ = false;
      return;
    }
    skipSeparators();
    readKeyword(gSgmlKeyword);
  }
  // Several misses in a row test the same word. With LINK next, Optional(EMPTYNRM) reads and holds
  // it, Optional(IMPLYDEF) tests it and holds it again, and Require(LINK) at last takes it.
  bool Optional(const PVWChar* word) {
    Next();
    held_ = !keywordIs(word);
    return !held_;
  }
  void Require(const PVWChar* word, PVInt32 code = 89) {
    Next();
    if (!keywordIs(word)) sgmlFatalError(code, sgmlFormatAux(127, word, gSgmlKeyword).c_str());
  }
  PVUInt8 YesNo(const PVWChar* word) {
    Require(word);
    requireSeparator();
    return static_cast<PVUInt8>(readYesNo(89));
  }
  // One of the words (the first is the fallback named in the message).
  void OneOf(std::initializer_list<const PVWChar*> words) {
    requireSeparator();
    readKeyword(gSgmlKeyword);
    for (const PVWChar* word : words)
      if (keywordIs(word)) return;
    sgmlFatalError(89, sgmlFormatAux(127, *words.begin(), gSgmlKeyword).c_str());
  }

private:
  bool held_ = false;
};

// SHORTTAG YES or NO, or the detailed form of the Web SGML adaptations; the
// record keeps YES when any tag or attribute minimisation is allowed.
PVUInt8 readShorttag(FeatureReader& reader) {
  reader.Require(u"SHORTTAG");
  requireSeparator();
  readKeyword(gSgmlKeyword);
  if (keywordIs(u"YES")) return 1;
  // Without the Web SGML extensions only YES and NO pass; the detailed form below is refused with
  // the same message.
  if (keywordIs(u"NO") || !sgmlDeclarationExtensions()) {
    if (!keywordIs(u"NO")) sgmlFatalError(89, sgmlFormatAux(127, u"YES\" or \"NO", gSgmlKeyword).c_str());
    return 0;
  }
  if (!keywordIs(u"STARTTAG")) sgmlFatalError(89, sgmlFormatAux(127, u"STARTTAG", gSgmlKeyword).c_str());
  // Collects the answers that count as minimisation: with only ATTRIB VALUE answered YES the
  // result is 1. The NETENABL choice and the DEFAULT answer are checked but do not count.
  PVUInt8 any = 0;
  any |= reader.YesNo(u"EMPTY");
  any |= reader.YesNo(u"UNCLOSED");
  reader.Require(u"NETENABL");
  reader.OneOf({u"NO", u"ALL", u"IMMEDNET"});
  reader.Require(u"ENDTAG");
  any |= reader.YesNo(u"EMPTY");
  any |= reader.YesNo(u"UNCLOSED");
  reader.Require(u"ATTRIB");
  reader.YesNo(u"DEFAULT");
  any |= reader.YesNo(u"OMITNAME");
  any |= reader.YesNo(u"VALUE");
  return any;
}

// EMPTYNRM and IMPLYDEF (Web SGML): read and checked, not kept.
void readMinimizeExtensions(FeatureReader& reader) {
  if (!sgmlDeclarationExtensions()) return;
  if (reader.Optional(u"EMPTYNRM")) {
    requireSeparator();
    readYesNo(89);
  }
  if (!reader.Optional(u"IMPLYDEF")) return;
  reader.YesNo(u"ATTLIST");
  reader.YesNo(u"DOCTYPE");
  reader.Require(u"ELEMENT");
  reader.OneOf({u"NO", u"YES", u"ANYOTHER"});
  reader.YesNo(u"ENTITY");
  reader.YesNo(u"NOTATION");
}

// The values are checked and dropped. The parameters are taken in this order only: a URN after
// VALIDITY is read as a candidate for ENTITIES, held, and then refused where parseAppinfo requires
// APPINFO.
void readOtherExtensions(FeatureReader& reader) {
  if (!sgmlDeclarationExtensions()) return;
  if (reader.Optional(u"URN")) {
    requireSeparator();
    readYesNo(89);
  }
  if (reader.Optional(u"KEEPRSRE")) {
    requireSeparator();
    readYesNo(89);
  }
  if (reader.Optional(u"VALIDITY")) reader.OneOf({u"NOASSERT", u"TYPE"});
  if (reader.Optional(u"ENTITIES")) {
    reader.Require(u"REF");
    reader.OneOf({u"ANY", u"NONE", u"INTERNAL"});
    reader.YesNo(u"INTEGRAL");
  }
}

PVUInt32 readFeatureNumber(const PVWChar* what) {
  requireSeparator();
  if (readNumber(gName) == 0) sgmlFatalError(89, sgmlFormatAux(130, what).c_str());
  PVUInt32 value = 0;
  for (const PVWChar* d = gName; *d; ++d)
    value = value > 100000000 ? value : value * 10 + static_cast<PVUInt32>(*d - u'0');
  return value;
}

// The statements follow the order of the parameters in the text, so they can't be rearranged. A
// number is read only after a YES.
void parseFeatures(FeatureReader& reader) {
  reader.Require(u"MINIMIZE");
  gSGMLDec->datatag = reader.YesNo(u"DATATAG");
  gSGMLDec->omittag = reader.YesNo(u"OMITTAG");
  gSGMLDec->rank = reader.YesNo(u"RANK");
  gSGMLDec->shorttag = readShorttag(reader);
  readMinimizeExtensions(reader);
  reader.Require(u"LINK");
  // The number of simple link processes is checked but not stored.
  if (reader.YesNo(u"SIMPLE")) readFeatureNumber(u"simple link processes");
  gSGMLDec->linkImplicit = reader.YesNo(u"IMPLICIT");
  gSGMLDec->linkExplicit = reader.YesNo(u"EXPLICIT");
  if (gSGMLDec->linkExplicit) gSGMLDec->explicitNumber = readFeatureNumber(u"explicit link processes");
  reader.Require(u"OTHER");
  gSGMLDec->concur = reader.YesNo(u"CONCUR");
  if (gSGMLDec->concur) gSGMLDec->concurNumber = readFeatureNumber(u"concurrent document types");
  gSGMLDec->subdoc = reader.YesNo(u"SUBDOC");
  if (gSGMLDec->subdoc) gSGMLDec->subdocNumber = readFeatureNumber(u"open subdocument entities");
  gSGMLDec->formal = reader.YesNo(u"FORMAL");
  readOtherExtensions(reader);
}

void parseAppinfo(FeatureReader& reader) {
  reader.Require(u"APPINFO", 98);
  requireSeparator();
  if (literalDelimiterNext()) {
    readMinimumLiteral(gTheLiteralStr);
  } else {
    readKeyword(gSgmlKeyword);
    if (!keywordIs(u"NONE")) sgmlFatalError(98, sgmlFormatAux(127, u"NONE", gSgmlKeyword).c_str());
  }
  // SEEALSO (Web SGML): NONE or public identifiers of related documents.
  skipSeparators();
  // The extensions are tested first so that a plain declaration is not read ahead here; its
  // closing ">" is left for parseSgmlDeclaration.
  if (!sgmlDeclarationExtensions() || !reader.Optional(u"SEEALSO")) return;
  requireSeparator();
  if (!literalDelimiterNext()) {
    readKeyword(gSgmlKeyword);
    if (!keywordIs(u"NONE")) sgmlFatalError(98, sgmlFormatAux(127, u"NONE", gSgmlKeyword).c_str());
    return;
  }
  while (literalDelimiterNext()) {
    readMinimumLiteral(gTheLiteralStr);
    skipSeparators();
  }
}

// The literals a declaration may open with; the last two name the Web SGML
// adaptations and the extended naming rules (Annex K), which add parameters.
bool acceptDeclarationLiteral(std::u16string_view found) {
  // Leaves the extensions switch alone; parseSgmlDeclaration has turned it off just before the
  // call.
  if (found == u"ISO 8879:1986") return true;
  bool annexK = found == u"ISO 8879:1986 (WWW)" || found == u"ISO 8879:1986 (ENR)";
  setSgmlDeclarationExtensions(annexK);
  return annexK;
}

// "<!" followed by "s" or "S"; what was read is pushed back otherwise.
bool declarationStarts() {
  // Pushing back goes from the last character read to the first, so they come out again in their
  // old order: for "<!D" it is D, then "!", then "<".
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
  // The "s" goes back so that readKeyword sees the whole word SGML; "<!" stays consumed.
  unnextChar(read[2]);
  return true;
}

}  // namespace

// Returns false with the input as it was when no "<!s" follows; from there on a mismatch is a
// fatal error, not a false. The sections write straight into gSGMLDec, which must exist.
bool parseSgmlDeclaration() {
  if (!declarationStarts()) return false;
  readKeyword(gSgmlKeyword);
  if (!keywordIs(u"SGML")) sgmlFatalError(5, sgmlAuxText(69));
  pushContext(kContextDeclaration);
  setParsePhase(kPhaseSgmlDeclaration);
  skipSeparators();
  readMinimumLiteral(gTheLiteralStr);
  // A copy, because gTheLiteralStr is a shared buffer that later literals overwrite, and because
  // the text may be cut to 64 characters for the message.
  std::u16string found(gTheLiteralStr);
  setSgmlDeclarationExtensions(false);
  if (!acceptDeclarationLiteral(found)) {
    if (found.size() > 64) found.resize(64);
    std::u16string text = sgmlFormatAux(127, u"ISO 8879:1986", found.c_str());
    // The spelling with a hyphen in place of the colon is put to sgmlConfirm, and parsing goes on
    // if that returns.
    if (found == u"ISO 8879-1986")
      sgmlConfirm(8037, text.c_str());
    else
      sgmlFatalError(83, text.c_str());
  }
  requireSeparator();
  parseCharsetSection();
  parseCapacitySection();
  parseScopeSection();
  requireSeparator();
  parseSyntaxSection();
  FeatureReader reader;
  // The SYNTAX section leaves FEATURES in the buffer, or SWITCHES of a public syntax.
  if (keywordIs(u"FEATURES")) {
    skipSeparators();
  } else {
    reader.Require(u"FEATURES");
    requireSeparator();
  }
  parseFeatures(reader);
  parseAppinfo(reader);
  skipSeparators();
  if (getChar() != u'>') sgmlFatalError(83, sgmlFormatAux(25, u"SGML").c_str());
  // The extensions hold only while the declaration is being read.
  setSgmlDeclarationExtensions(false);
  gDeclarationRead = true;
  // The new values reach gQuantity only here, once the whole declaration has been accepted, so
  // sgmlResizeGlobals has to come after it.
  sgmlApplyDeclaration();
  sgmlResizeGlobals();
  popContext();
  setParsePhase(kPhaseNone);
  return true;
}

// Runs the given parser with text capture on. An exception discards the capture before going on to
// the caller, so capturing never outlasts this call.
bool parseOwnSgmlDeclaration(bool (*parse)()) {
  startTextCapture();
  bool read = false;
  try {
    read = parse();
  } catch (...) {
    discardTextCapture();
    throw;
  }
  // Taken even when nothing was read, so that the captured buffer is released; the kept text
  // changes only on success.
  std::unique_ptr<PVWChar, PVFreeDeleter> text(takeCapturedText());
  if (read) gOwnDeclarationText = text.get();
  return read;
}

const std::u16string& sgmlOwnDeclarationText() { return gOwnDeclarationText; }

namespace {

// Pushes the kept text and parses it as the declaration in force.
void parseKeptDeclaration() {
  pushDocumentTextUtf16(gDeclarationText.data(), gDeclarationText.size());
  skipSeparators();
  if (!parseSgmlDeclaration()) {
    // parseSgmlDeclaration returned false before setting any phase, so it is set here for the
    // error to be reported under.
    setParsePhase(kPhaseSgmlDeclaration);
    sgmlFatalError(83, sgmlAuxText(167));
  }
}

void keepDeclarationText(const PVWChar* text, const PVWChar* path) {
  // Has to come first: resetting the defaults clears both strings assigned below.
  sgmlDefaultDeclaration(nullptr, nullptr);
  gDeclarationText = text;
  gDeclarationPath = path;
}

}  // namespace

// A null path leaves the declaration in force as it is. An unreadable file is reported before
// anything has been replaced.
void sgmlReadDeclarationFile(const PVWChar* path) {
  if (!path) return;
  std::unique_ptr<PVWChar, PVFreeDeleter> text(pvReadTextFile(path));
  if (!text) {
    std::u16string message;
    pvFormatPositionalV(message, u"Couldn't open SGML Declaration file %1$s\n", path);
    sgmlFatalError(202, message.c_str());
  }
  keepDeclarationText(text.get(), path);
  parseKeptDeclaration();
}

// Returns 0 when the file's declaration is now in force, 202 when there is no path or the file
// can't be read, otherwise the code of the rejection or kDeclarationDescribesXml. A declaration
// must already be in force, since it is copied for the way back.
PVInt32 sgmlTryDeclarationFile(const PVWChar* path) {
  std::unique_ptr<PVWChar, PVFreeDeleter> text(path ? pvReadTextFile(path) : nullptr);
  if (!text) return 202;
  // Copies of the contents, not the pointers: keepDeclarationText frees both objects and allocates
  // new ones.
  const SGMLDec savedRecord = *gSGMLDec;
  const PVStringSpace savedStrings = *gSGMLDecStrings;
  const std::size_t inputs = inputDepth();
  const std::size_t contexts = contextDepth();
  const PVInt32 phase = parsePhase();
  PVInt32 outcome = 0;
  try {
    // Lives only inside the try block, so the trial is over before the handler runs. Exceptions
    // other than SgmlTrialRejected pass through to the caller.
    SgmlTrialScope trial;
    keepDeclarationText(text.get(), path);
    parseKeptDeclaration();
    if (sgmlDeclarationDescribesXml()) outcome = kDeclarationDescribesXml;
  } catch (const SgmlTrialRejected& failure) {
    outcome = failure.code;
  }
  // What follows the declaration's ">" in its file is not part of the document.
  while (inputDepth() > inputs) popInput();
  while (contextDepth() > contexts) popContext();
  setParsePhase(phase);
  if (outcome != 0) {
    // Makes a fresh record and string space for the saved contents. This also applies the
    // defaults, hence the second apply and resize after the contents are back.
    sgmlDefaultDeclaration(nullptr, nullptr);
    *gSGMLDec = savedRecord;
    *gSGMLDecStrings = savedStrings;
    sgmlApplyDeclaration();
    sgmlResizeGlobals();
  }
  return outcome;
}

bool sgmlDeclarationRead() { return gDeclarationRead; }

// Sets the flag without parsing anything; it holds until sgmlDefaultDeclaration is next called
// with a null record.
void sgmlTakeDeclarationAsRead() { gDeclarationRead = true; }

const std::u16string& sgmlDeclarationFilePath() { return gDeclarationPath; }
