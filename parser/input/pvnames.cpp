// Names, tokens, separators, literals and references.
#include "parser/input/pvnames.h"

#include "base/memory/pvheap.h"
#include "parser/dtd/pventities.h"
#include "parser/input/pvinput.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/input/pvparserstate.h"
#include "parser/instance/pvprolog.h"
#include "parser/input/pvreport.h"
#include "parser/dtd/pvsgmldecl.h"
#include "parser/instance/pvshortrefs.h"
#include "parser/instance/pvxmlsyntax.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

bool gKeywordFolded = false;  // the last keyword was not written in upper case
std::u16string gCharRefText;  // the last character reference as written, without "&#"

bool foldGeneral() { return gSGMLDec && gSGMLDec->namecaseGeneral; }
bool foldEntity() { return gSGMLDec && gSGMLDec->namecaseEntity; }

std::u16string quantityText(PVInt32 n) {
  std::u16string digits;
  PVInt32 v = n < 0 ? 0 : n;
  do digits.insert(digits.begin(), static_cast<PVWChar>(u'0' + v % 10));
  while ((v /= 10) > 0);
  return digits;
}

[[noreturn]] void tooLong(PVInt32 code, PVInt32 textId, PVInt32 limit) {
  sgmlFatalError(code, sgmlFormatAux(textId, quantityText(limit).c_str()).c_str());
}

bool isHexDigit(PVInt32 c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// ASCII characters that continue a name, that may begin one, and decimal
// and hexadecimal digits: the runs the name readers take from the input in
// one call.
PVAsciiSet asciiSetOf(bool (*member)(PVInt32)) {
  PVAsciiSet chars;
  for (PVInt32 c = 0; c < 128; ++c)
    if (member(c)) chars.Add(c);
  return chars;
}

const PVAsciiSet kAsciiNameChars = asciiSetOf(isXmlNameChar);
const PVAsciiSet kAsciiNameStartChars = asciiSetOf(isXmlNameStart);
const PVAsciiSet kAsciiDigits = asciiSetOf([](PVInt32 c) { return c >= u'0' && c <= u'9'; });
const PVAsciiSet kAsciiHexDigits = asciiSetOf(isHexDigit);

// Reads characters while accept holds, into buffer (limit characters at most).
// Runs of ASCII characters are read in one call: the first character from
// `first` (characters accept takes at the first place), the others from
// `run` (characters accept takes at any place but the first). The sets hold
// every ASCII character accept takes, so a run that ends before another
// plain ASCII character ends the read.
template <class Accept>
PVInt32 readWhile(PVWChar* buffer, PVInt32 limit, bool fold, Accept accept,
                  const PVAsciiSet* run = nullptr, const PVAsciiSet* first = nullptr) {
  PVInt32 n = 0;
  bool runStopped = false;  // the last run ended before a character it does not take
  for (;;) {
    if ((n == 0 ? first : run) && !runStopped && n < limit) {
      PVWChar* at = buffer + n;
      const std::size_t room = static_cast<std::size_t>(limit - n);
      bool endsBeforeAscii = false;
      const std::size_t taken = readAsciiRun(at, room, *run, n == 0 ? first : nullptr, &endsBeforeAscii);
      if (fold)
        for (std::size_t i = 0; i < taken; ++i) at[i] = static_cast<PVWChar>(foldNameChar(at[i]));
      n += static_cast<PVInt32>(taken);
      if (endsBeforeAscii) break;
      runStopped = taken < room;
      if (!runStopped) continue;
    }
    PVInt32 c = peekChar();
    if (!accept(c, n)) break;
    c = getChar();
    runStopped = false;
    if (c > 0xFFFF) {
      // A character beyond the BMP (XML names allow U+10000-U+EFFFF) takes two units.
      if (n + 2 > limit) tooLong(1, 132, limit);
      n += static_cast<PVInt32>(pvPutUtf16(static_cast<char32_t>(c), buffer + n));
      continue;
    }
    if (n >= limit) tooLong(1, 132, limit);
    buffer[n++] = static_cast<PVWChar>(fold ? foldNameChar(c) : c);
  }
  buffer[n] = 0;
  return n;
}

void addCodePoint(std::u16string& text, PVInt32 c) {
  if (c >= 0) pvAppendUtf16(text, static_cast<char32_t>(c));
}

PVWChar* dupBlock(const std::u16string& text, const char* label) {
  auto* block = static_cast<PVWChar*>(sgmlAlloc((text.size() + 1) * 2, label));
  std::memcpy(block, text.c_str(), (text.size() + 1) * 2);
  return block;
}

// The character after the next one, nothing consumed.
PVInt32 peekSecond() {
  PVInt32 first = getChar();
  PVInt32 second = peekChar();
  unnextChar(first);
  return second;
}

void noteInternalParameterReference() { noteXmlSubsetViolation(208); }

}  // namespace

// ---- Names and tokens --------------------------------------------------------------------

bool continuesName(PVInt32 c) { return c < 128 ? kAsciiNameChars.Has(c) : isXmlNameChar(c); }
bool startsName(PVInt32 c) { return c < 128 ? kAsciiNameStartChars.Has(c) : isXmlNameStart(c); }
const PVAsciiSet& asciiNameChars() { return kAsciiNameChars; }
const PVAsciiSet& asciiNameStartChars() { return kAsciiNameStartChars; }

bool isNameText(std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const PVWChar c = text[i];
    const bool accepted = c < 128 ? (i == 0 ? kAsciiNameStartChars : kAsciiNameChars).Has(c)
                                  : !(c >= 0xD800 && c <= 0xDFFF) && (i == 0 ? isXmlNameStart(c) : isXmlNameChar(c));
    if (!accepted) return false;
  }
  return !text.empty();
}

namespace {

// The n units of a name taken in place, as readWhile leaves a name: folded
// where asked, and terminated. Its length.
PVInt32 endTakenName(PVWChar* buffer, std::size_t n, bool fold) {
  if (fold)
    for (std::size_t i = 0; i < n; ++i) buffer[i] = static_cast<PVWChar>(foldNameChar(buffer[i]));
  buffer[n] = 0;
  return static_cast<PVInt32>(n);
}

// A name standing plain in the source, taken in one step as readWhile would
// take it: its length, 0 when it is to be read the general way.
PVInt32 takeNameInPlace(PVWChar* buffer, PVInt32 limit, bool fold, const PVAsciiSet& first) {
  if (limit <= 0) return 0;
  return endTakenName(buffer, takeAsciiName(first, kAsciiNameChars, static_cast<std::size_t>(limit), buffer), fold);
}

}  // namespace

PVInt32 takeNameBetween(std::u16string_view open, PVWChar close, PVWChar* buffer, bool fold) {
  if (gQuantity.namelen <= 0) return 0;
  const std::size_t n = takeAsciiNameBetween(open, close, kAsciiNameStartChars, kAsciiNameChars,
                                             static_cast<std::size_t>(gQuantity.namelen), buffer);
  return n == 0 ? 0 : endTakenName(buffer, n, fold);
}

PVInt32 readName(PVWChar* buffer, bool fold) {
  if (const PVInt32 n = takeNameInPlace(buffer, gQuantity.namelen, fold, kAsciiNameStartChars)) return n;
  return readWhile(buffer, gQuantity.namelen, fold,
                   [](PVInt32 c, PVInt32 n) { return n == 0 ? isXmlNameStart(c) : isXmlNameChar(c); },
                   &kAsciiNameChars, &kAsciiNameStartChars);
}

PVInt32 readNumber(PVWChar* buffer) {
  return readWhile(buffer, gQuantity.namelen, false, [](PVInt32 c, PVInt32) { return isSgmlDigit(c); },
                   &kAsciiDigits, &kAsciiDigits);
}

PVInt32 readNameToken(PVWChar* buffer, bool fold, PVInt32 limit) {
  if (const PVInt32 n = takeNameInPlace(buffer, limit, fold, kAsciiNameChars)) return n;
  return readWhile(buffer, limit, fold, [](PVInt32 c, PVInt32) { return isXmlNameChar(c); },
                   &kAsciiNameChars, &kAsciiNameChars);
}

PVInt32 readNameTokenNamelen(PVWChar* buffer, bool fold) { return readNameToken(buffer, fold, gQuantity.namelen); }

PVInt32 readKeyword(PVWChar* buffer) {
  gKeywordFolded = false;
  return readWhile(buffer, gQuantity.namelen, true,
                   [](PVInt32 c, PVInt32) {
                     bool lower = c >= u'a' && c <= u'z';
                     gKeywordFolded = gKeywordFolded || lower;
                     return lower || (c >= u'A' && c <= u'Z');
                   });
}

bool lastKeywordWasFolded() { return gKeywordFolded; }

void expectKeyword(const PVWChar* keyword, PVInt32 errorCode) {
  readKeyword(gSgmlKeyword);
  if (std::u16string_view(gSgmlKeyword) != keyword)
    sgmlFatalError(errorCode, sgmlFormatAux(127, keyword, gSgmlKeyword).c_str());
}

PVInt32 readUntil(PVWChar* buffer, PVInt32 limit, PVInt32 endChar) {
  PVInt32 n = 0;
  for (;;) {
    PVInt32 c = getChar();
    if (c == endChar || c < 0) {
      unnextChar(c);
      break;
    }
    if (n >= limit) {
      unnextChar(c);
      sgmlFatalError(7, nullptr);
    }
    buffer[n++] = static_cast<PVWChar>(c > 0xFFFF ? 0xFFFD : c);
  }
  buffer[n] = 0;
  return n;
}

bool isMinimumDataChar(PVInt32 c) {
  if (c == 10 || c == 32 || c == 127 || c == u'_') return true;
  return (sgmlCharClass(c) & (kClassDigit | kClassLower | kClassUpper | kClassSpecial)) != 0;
}

void checkLiteralLength(PVInt32 length, const PVWChar* what) {
  if (length > gQuantity.litlen)
    sgmlFatalError(48, sgmlFormatAux(109, what, quantityText(gQuantity.litlen).c_str()).c_str());
}

PVInt32 findChar(const PVWChar* text, PVInt32 count, PVWChar c) {
  for (PVInt32 i = 0; text && i < count; ++i)
    if (text[i] == c) return i;
  return -1;
}

// ---- Separators ------------------------------------------------------------------------------

bool isSeparatorChar(PVInt32 c) { return c == 9 || c == 10 || c == 32 || c == 127; }

namespace {

// The separators from `c`, the next character, on. Kept out of line: most
// questions find none, and need not set up the pieces' buffer.
[[gnu::noinline]] void skipSeparatorsFrom(PVInt32 c) {
  // Content asks to be told of separators, in pieces.
  const bool report = currentContext() == kContextContent && gParserCallbacks.import.separatorWhitespace;
  PVWChar piece[128];
  PVInt32 n = 0;
  for (; isSeparatorChar(c); c = peekChar()) {
    c = getChar();
    if (!report) continue;
    piece[n++] = static_cast<PVWChar>(c);
    if (n == 127) {
      gParserCallbacks.import.separatorWhitespace(piece, n);
      n = 0;
    }
  }
  if (report && n > 0) gParserCallbacks.import.separatorWhitespace(piece, n);
}

}  // namespace

bool skipWhitespace() {
  const PVInt32 c = peekChar();
  if (!isSeparatorChar(c)) return false;
  skipSeparatorsFrom(c);
  return true;
}

PVInt32 psStep() {
  if (skipWhitespace()) return kStepWhitespace;
  if (xmlSyntaxChecks() && peekChar() == gDelims.pero[0] && isXmlNameStart(peekSecond()) && inInternalSubset())
    noteInternalParameterReference();
  if (referenceParameterEntity(nullptr) >= 0) return kStepParameterEntity;
  PVInt32 c = getChar();
  if (c == kEntityEnd) {
    checkEntityEndInDeclaration();
    return kStepEntityEnd;
  }
  unnextChar(c);
  return kStepNone;
}

PVInt32 psOrCommentStep() {
  if (PVInt32 step = psStep(); step != kStepNone) return step;
  return readComment(false) ? kStepComment : kStepNone;
}

PVInt32 skipSeparators() {
  PVInt32 first = psOrCommentStep();
  while (first != kStepNone && psOrCommentStep() != kStepNone) {
  }
  return first;
}

void requireSeparator() {
  if (skipSeparators() == kStepNone) sgmlFatalError(24, sgmlAuxText(67));
}

PVInt32 skipParameterSeparators(bool allowEnd) {
  PVInt32 opened = 0;
  for (;;) {
    PVInt32 c = peekChar();
    if (c == kEntityEnd && opened == 0 && !allowEnd) return -1;
    PVInt32 step = psOrCommentStep();
    if (step == kStepNone) return opened;
    if (step == kStepParameterEntity) ++opened;
    if (step == kStepEntityEnd) --opened;
  }
}

PVInt32 dsStep() {
  if (PVInt32 step = psStep(); step != kStepNone) return step;
  if (peekChar() != u'<') return readMarkedSectionEnd() ? kStepMarkedSectionEnd : kStepNone;
  if (readCommentDeclaration()) return kStepCommentDeclaration;
  if (readProcessingInstruction()) return kStepProcessingInstruction;
  if (readMarkedSectionStart(true) >= 0) return kStepMarkedSection;
  return kStepNone;
}

PVInt32 skipDeclarationSeparators() {
  PVInt32 first = dsStep();
  while (first != kStepNone && dsStep() != kStepNone) {
  }
  return first;
}

// ---- Literals ----------------------------------------------------------------------------------

PVInt32 literalDelimiterNext() {
  PVInt32 c = peekChar();
  return c == gDelims.lit[0] || c == gDelims.lita[0] ? c : 0;
}

PVInt32 readMinimumLiteral(PVWChar* buffer) {
  pushContext(kContextLiteral);
  PVInt32 delimiter = getChar();
  if (delimiter != gDelims.lit[0] && delimiter != gDelims.lita[0]) {
    unnextChar(delimiter);
    sgmlFatalError(9, nullptr);
  }
  PVInt32 n = 0;
  bool pendingSpace = false;
  for (PVInt32 c = getChar(); c != delimiter; c = getChar()) {
    if (c == kEndOfInput || c == kEntityEnd) sgmlFatalError(199, sgmlAuxText(72));
    if (c == 10 || c == 32) {
      pendingSpace = n > 0;
      continue;
    }
    if (c == 127) continue;
    if (!isMinimumDataChar(c)) {
      std::u16string one;
      addCodePoint(one, c);
      sgmlFatalError(8, sgmlFormatAux(74, one.c_str(), one.c_str()).c_str());
    }
    if (pendingSpace) buffer[n++] = u' ';
    pendingSpace = false;
    buffer[n++] = static_cast<PVWChar>(c);
    checkLiteralLength(n, u"minimum literal");
  }
  buffer[n] = 0;
  popContext();
  return n;
}

namespace {

// XML: "&" in an entity value begins a character reference or a general
// entity reference, which is kept as written.
void bypassGeneralReference(std::u16string& text) {
  PVInt32 ero = getChar();
  PVInt32 length = isXmlNameStart(peekChar()) ? readName(gEntityName, foldEntity()) : 0;
  if (length == 0 || peekChar() != gDelims.refc[0]) sgmlFatalError(126, nullptr);
  (void)getChar();
  addCodePoint(text, ero);
  text += gEntityName;
  text += gDelims.refc;
}

// An entity named in an XML attribute default must be declared, internal and
// parsed, and its replacement text, with the entities it names in turn, may
// hold no "<" and no reference to itself. Each entity is read once a parse:
// what its expansion makes is kept, and counts against the parse's budget
// each time a default names it, as a reference in content would.

// An entity whose replacement text is being read: a copy of the text (the
// look-up record may serve another name meanwhile), how far it is read, and
// what its expansion makes so far.
struct DefaultEntityReading {
  std::u16string name;
  std::u16string text;
  std::size_t at = 0;
  PVEntityExpansion expansion;
  bool declared = true;  // every entity it names in turn is declared
};

// The entity as a default may name it; false when it has no text to read
// (undeclared, where that is allowed, or not an internal text entity).
bool readableDefaultEntity(const std::u16string& name, DefaultEntityReading& reading) {
  PVEntityDef* e = gParserCallbacks.entity.lookupEntity ? gParserCallbacks.entity.lookupEntity(name.c_str(), false) : nullptr;
  if (!e) {
    if (undeclaredEntityIsFatal()) xmlSyntaxError(kTextUndeclaredInDefault, name.c_str());
    reading.declared = false;
    return false;
  }
  if (e->external) xmlSyntaxError(e->kind == kEntityNdata ? kTextUnparsedInDefault : kTextExternalInDefault, name.c_str());
  if (e->kind != kEntityInternalText || !e->text) return false;
  reading.name = name;
  reading.text.assign(static_cast<const PVWChar*>(e->text), static_cast<std::size_t>(e->length));
  reading.expansion = {1, e->length};
  return true;
}

// The next entity named in the text, none at its end.
std::optional<std::u16string> nextDefaultReference(DefaultEntityReading& reading) {
  const std::u16string& text = reading.text;
  for (std::size_t& i = reading.at; i < text.size(); ++i) {
    if (text[i] == u'<') xmlSyntaxError(kTextLtInDefault, reading.name.c_str());
    if (text[i] != u'&' || i + 1 >= text.size() || text[i + 1] == u'#') continue;
    const std::size_t end = text.find(u';', i);
    if (end == std::u16string::npos) break;
    std::u16string name = text.substr(i + 1, end - i - 1);
    i = end + 1;
    return name;
  }
  reading.at = text.size();
  return std::nullopt;
}

// The walk goes by a stack of its own: a chain of entities may be as long as
// the DTD.
PVEntityExpansion checkDefaultEntity(const std::u16string& name) {
  if (const PVEntityExpansion* measured = measuredDefaultEntity(name)) return *measured;
  // Entities whose walk met an undeclared name are kept for this default
  // only: a declaration to come may still give the name a text.
  std::unordered_map<std::u16string, PVEntityExpansion> partly;
  std::vector<DefaultEntityReading> open(1);
  if (!readableDefaultEntity(name, open.back())) return {};
  std::unordered_set<std::u16string> openNames{name};
  for (;;) {
    DefaultEntityReading& top = open.back();
    std::optional<std::u16string> next = nextDefaultReference(top);
    if (next) {
      const std::u16string& reference = *next;
      const auto known = partly.find(reference);
      if (known != partly.end()) {
        top.expansion.Add(known->second);
        top.declared = false;
      } else if (const PVEntityExpansion* measured = measuredDefaultEntity(reference)) {
        top.expansion.Add(*measured);
      } else {
        if (openNames.count(reference)) xmlSyntaxError(kTextSelfReference, reference.c_str());
        DefaultEntityReading inner;
        if (readableDefaultEntity(reference, inner)) {
          openNames.insert(reference);
          open.push_back(std::move(inner));
        } else if (!inner.declared) {
          top.declared = false;
        }
      }
      continue;
    }
    DefaultEntityReading done = std::move(top);
    open.pop_back();
    openNames.erase(done.name);
    if (done.declared) noteMeasuredDefaultEntity(done.name, done.expansion);
    else partly.emplace(done.name, done.expansion);
    if (open.empty()) return done.expansion;
    open.back().expansion.Add(done.expansion);
    open.back().declared = open.back().declared && done.declared;
  }
}

// The body of a parameter literal. With a delimiter, it ends at that
// character read at the starting depth; without one (delimiter 0), at the end
// of the entity text it is read from. An XML attribute default (attributeValue)
// takes "%" as data and refuses "<".
std::u16string readLiteralBody(PVInt32 delimiter, bool expand, bool attributeValue = false) {
  PVInt32 depth = openEntityDepth();
  std::u16string text;
  for (;;) {
    PVInt32 c = getChar();
    bool inner = openEntityDepth() > depth;
    if (c == kEntityEnd) {
      if (openEntityDepth() - 1 < depth) {
        if (delimiter == 0) return text;
        sgmlFatalError(78, sgmlAuxText(73));
      }
      continue;
    }
    if (c == kEndOfInput) sgmlFatalError(199, sgmlAuxText(72));
    if (!inner && delimiter != 0 && c == delimiter) return text;
    bool xml = xmlSyntaxChecks();
    if (xml) checkXmlChar(c);
    if (c == gDelims.cro[0]) {
      unnextChar(c);
      readCharacterReference(nullptr);
      if (!gCharRefText.empty()) {
        PVInt32 value = referenceValue(gCharRefText.c_str());
        // XML replaces every character reference of an entity value when it is declared.
        if (expand && (value <= 255 || xml))
          addCodePoint(text, value);
        else if (expand || !inner)
          text += u"&#" + gCharRefText;
        checkLiteralLength(static_cast<PVInt32>(text.size()), u"parameter literal");
        continue;
      }
      if (xml) {
        bypassGeneralReference(text);
        if (attributeValue) countEntityExpansion(checkDefaultEntity(gEntityName));
        continue;
      }
      c = getChar();
    } else if (attributeValue && c == u'<') {
      xmlSyntaxError(kTextLtInValue);
    } else if (c == gDelims.pero[0] && !attributeValue) {
      unnextChar(c);
      if (xml && inInternalSubset() && isXmlNameStart(peekSecond())) noteInternalParameterReference();
      if (referenceParameterEntity(gEntityName) >= 0) {
        if (!expand && !inner) text += u"%" + std::u16string(gEntityName) + gDelims.refc;
        continue;
      }
      c = getChar();
    }
    if (expand || !inner) addCodePoint(text, c);
    checkLiteralLength(static_cast<PVInt32>(text.size()), u"parameter literal");
  }
}

}  // namespace

PVWChar* getParameterLiteral(PVInt32, bool expand, bool attributeDefault) {
  pushContext(kContextLiteral);
  PVInt32 delimiter = getChar();
  if (delimiter != gDelims.lit[0] && delimiter != gDelims.lita[0]) {
    unnextChar(delimiter);
    sgmlFatalError(9, nullptr);
  }
  std::u16string text = readLiteralBody(delimiter, expand, attributeDefault);
  popContext();
  return dupBlock(text, "In getParameterLiteral");
}

// ---- References -----------------------------------------------------------------------------------

// The reference close; 0 when an SGML reference ends without one, at a
// character that cannot continue its name (a record end there belongs to
// the reference).
PVInt32 requireRefc() {
  PVInt32 c = getChar();
  if (c == gDelims.refc[0]) return c;
  if (sgmlDocument()) {
    if (c != u'\n') unnextChar(c);
    return 0;
  }
  unnextChar(c);
  sgmlFatalError(126, nullptr);
}

namespace {

// A short reference's entity name put where readName puts a name, folded as it folds it.
void putShortRefEntityName(const std::u16string& name) {
  const std::size_t n = name.size();
  if (foldEntity())
    for (std::size_t i = 0; i < n; ++i) gEntityName[i] = static_cast<PVWChar>(foldNameChar(name[i]));
  else
    std::copy(name.begin(), name.end(), gEntityName);
  gEntityName[n] = 0;
}

// The reference a short reference stands for, taken in one step: with its
// delimiter, or put back where reading it would find the entity's name alone
// between a one-character open and close (a name, shorter than NAMELEN).
bool takeShortRefReference() {
  if (nameShortRefTakenWithDelimiter()) return true;
  const std::u16string* name = shortRefReferenceEntity();
  if (!name || !referenceReadsAsBareName(*name, shortRefReferenceEntityIsName()) ||
      !takeHeldBackText(shortRefReferenceText()))
    return false;
  putShortRefEntityName(*name);
  return true;
}

// A reference whose open, name and close stand plain in the source, taken in
// one step where reading it would find an ASCII name shorter than NAMELEN
// between a one-character open and close: the name goes where readName puts
// it, folded as it folds it.
bool takeReferenceInPlace() {
  if (gDelims.ero.size() != 1 || gDelims.refc.size() != 1 || continuesName(gDelims.refc[0]) || gQuantity.namelen < 2)
    return false;
  const std::size_t n = takeAsciiNameBetween(gDelims.ero, gDelims.refc[0], kAsciiNameStartChars, kAsciiNameChars,
                                             static_cast<std::size_t>(gQuantity.namelen) - 1, gEntityName);
  if (n == 0) return false;
  if (foldEntity())
    for (std::size_t i = 0; i < n; ++i) gEntityName[i] = static_cast<PVWChar>(foldNameChar(gEntityName[i]));
  gEntityName[n] = 0;
  return true;
}

}  // namespace

bool referenceReadsAsBareName(std::u16string_view entity, bool entityIsName) {
  return entityIsName && entity.size() < static_cast<std::size_t>(gQuantity.namelen) && gDelims.ero.size() == 1 &&
         gDelims.refc.size() == 1 && !continuesName(gDelims.refc[0]);
}

bool nameShortRefTakenWithDelimiter() {
  const std::u16string* name = shortRefTakenWithDelimiter();
  if (name) putShortRefEntityName(*name);
  return name != nullptr;
}

void reportUndeclaredEntity(const PVWChar* name) { sgmlReport(21, sgmlFormatAux(59, name).c_str(), kError); }

PVEntityDef* referenceGeneralEntity(bool tellApplication) {
  if (pendingEntity()) return takePendingEntity();
  // A reference a short reference made is one while it is being handed on.
  struct EndShortRef {
    ~EndShortRef() { endShortRefReference(); }
  } endShortRef;
  PVInt32 refc = gDelims.refc.empty() ? 0 : gDelims.refc[0];
  if (!takeShortRefReference() && !takeReferenceInPlace()) {
    PVInt32 ero = getChar();
    PVInt32 next = ero == gDelims.ero[0] ? peekChar() : 0;
    if (ero != gDelims.ero[0] || !startsName(next)) {
      unnextChar(ero);
      return nullptr;
    }
    readName(gEntityName, foldEntity());
    pushContext(kContextReference);
    refc = requireRefc();
    popContext();
  }
  shortRefReferenceRead();
  PVEntityDef* entity = gParserCallbacks.entity.lookupEntity(gEntityName, false);
  // Entity Declared is a well-formedness constraint, validating or not.
  if (!entity && undeclaredEntityIsFatal()) sgmlFatalError(21, sgmlFormatAux(59, gEntityName).c_str());
  if (gParseOptions.validating) {
    if (!entity) {
      reportUndeclaredEntity(gEntityName);
      return nullptr;
    }
    if (entity->kind == kEntityNdata) sgmlReport(128, sgmlAuxText(200), kError);
    if ((entity->kind == kEntityExternalCdata || entity->kind == kEntityExternalSdata) &&
        gParserCallbacks.element.isNotationDeclared &&
        !gParserCallbacks.element.isNotationDeclared(entity->notation ? entity->notation : u""))
      sgmlFatalError(95, sgmlFormatAux(166, entity->name, entity->notation).c_str());
  }
  // The application sees every reference, validating or not: a builder
  // makes its entity-reference node here and expects the entity's end.
  if (tellApplication && gParserCallbacks.import.mapEntity) {
    entity = gParserCallbacks.import.mapEntity(entity, refc);
  }
  // The replacement text is used as declared: its character references were
  // expanded when the literal was read, and reading it again would expand
  // "&#38;#60;" twice, into markup.
  return entity;
}

PVInt32 referenceParameterEntity(PVWChar* buffer) {
  PVInt32 pero = getChar();
  PVInt32 next = pero == gDelims.pero[0] ? peekChar() : 0;
  if (pero != gDelims.pero[0] || !isXmlNameStart(next)) {
    unnextChar(pero);
    return -1;
  }
  PVInt32 n = readWhile(gEntityName, gQuantity.namelen, foldEntity(),
                        [](PVInt32 c, PVInt32 i) { return i == 0 ? isXmlNameStart(c) : isXmlNameChar(c); });
  if (n >= gQuantity.namelen) tooLong(19, 133, gQuantity.namelen - 1);
  PVInt32 c = getChar();
  if (c != gDelims.refc[0]) {
    // SGML lets a parameter-entity reference end without ";" (LinuxDoc's
    // "%xref |"); XML refuses it once the document turns out to be XML.
    if (xmlSyntaxChecks() && gXmlDeclared) xmlSyntaxError(kTextMissingRefc, gEntityName);
    noteSgmlForm(u"%");
    unnextChar(c);
  }
  if (buffer) {
    if (buffer != gEntityName) std::memcpy(buffer, gEntityName, static_cast<std::size_t>(n + 1) * 2);
  }
  return referenceParameterEntityByName(gEntityName);
}

namespace {

// A character reference whose digits stand plain in the source between a
// two-character open and a one-character close, taken in one step: its text
// ("x" and hexadecimal digits, or decimal ones) goes to `text` as the
// general road puts it there. False when it is to be read that way.
bool takeCharacterReferenceInPlace(PVWChar* text) {
  if (gDelims.cro.size() != 2 || gDelims.refc.size() != 1 || gQuantity.namelen < 3) return false;
  const std::size_t longest = static_cast<std::size_t>(gQuantity.namelen) - 2;
  const PVWChar hexOpen[] = {gDelims.cro[0], gDelims.cro[1], u'x'};
  std::size_t n = takeAsciiNameBetween(std::u16string_view(hexOpen, 3), gDelims.refc[0], kAsciiHexDigits,
                                       kAsciiHexDigits, longest, text + 1);
  if (n > 0) {
    text[0] = u'x';
    text[n + 1] = 0;
    return true;
  }
  n = takeAsciiNameBetween(gDelims.cro, gDelims.refc[0], kAsciiDigits, kAsciiDigits, longest, text);
  text[n] = 0;
  return n > 0;
}

// The text of a character reference read the general way into `text`, its
// close taken: the close, 0 where it has none. False, with nothing taken,
// where no character reference begins.
bool readCharacterReferenceText(PVWChar* text, PVInt32& refc) {
  PVInt32 c1 = getChar();
  if (c1 != gDelims.cro[0]) {
    unnextChar(c1);
    return false;
  }
  PVInt32 c2 = getChar();
  if (c2 != gDelims.cro[1]) {
    unnextChar(c2);
    unnextChar(c1);
    return false;
  }
  PVInt32 c3 = getChar();
  bool hex = c3 == u'x' && isHexDigit(peekChar());
  if (!hex && !isXmlNameStart(c3) && !isSgmlDigit(c3)) {
    unnextChar(c3);
    unnextChar(c2);
    unnextChar(c1);
    return false;
  }
  bool named = false;
  if (hex) {
    text[0] = u'x';
    readWhile(text + 1, gQuantity.namelen - 1, false, [](PVInt32 c, PVInt32) { return isHexDigit(c); },
              &kAsciiHexDigits, &kAsciiHexDigits);
  } else {
    unnextChar(c3);
    named = readName(text, foldGeneral()) > 0;
    if (!named) readNumber(text);
  }
  gCharRefText = text;
  refc = requireRefc();
  if (named) sgmlFatalError(129, sgmlAuxText(201));
  return true;
}

}  // namespace

PVInt32 readCharacterReference(PVWChar* buffer) {
  gCharRefText.clear();
  PVWChar* text = gName;
  PVInt32 refc = 0;
  if (takeCharacterReferenceInPlace(text)) {
    gCharRefText = text;
    refc = gDelims.refc[0];
  } else if (!readCharacterReferenceText(text, refc)) {
    return kNothingChar;
  }
  PVInt32 value = referenceValue(text);
  if (xmlSyntaxChecks() && (referenceOverflows(text) || !isXmlChar(value)))
    xmlSyntaxError(207, (u"&#" + std::u16string(text) + u";").c_str());
  if (refc != 0) gCharRefText += static_cast<PVWChar>(refc);
  if (buffer) std::memcpy(buffer, gCharRefText.c_str(), (gCharRefText.size() + 1) * 2);
  if (currentContext() == kContextContent && !gParseOptions.validating) {
    if (gParserCallbacks.import.characterReference)
      gParserCallbacks.import.characterReference(value, false, gCharRefText.c_str(), true);
    return kNothingChar;
  }
  return value;
}

bool referenceOverflows(const PVWChar* text) {
  if (!text) return false;
  bool hex = text[0] == u'x';
  PVInt64 value = 0;
  for (const PVWChar* p = text + (hex ? 1 : 0); *p; ++p) {
    value = value * (hex ? 16 : 10) + (*p <= u'9' ? *p - u'0' : (*p | 0x20) - u'a' + 10);
    if (value > 0x10FFFF) return true;
  }
  return false;
}

PVInt32 referenceValue(const PVWChar* text) {
  if (!text) return 0;
  bool hex = text[0] == u'x';
  PVInt64 value = 0;
  for (const PVWChar* p = text + (hex ? 1 : 0); *p; ++p) {
    PVInt32 d = *p >= u'0' && *p <= u'9' ? *p - u'0' : *p >= u'a' && *p <= u'f' ? *p - u'a' + 10
              : *p >= u'A' && *p <= u'F' ? *p - u'A' + 10 : -1;
    if (d < 0 || (!hex && d > 9)) break;
    value = value * (hex ? 16 : 10) + d;
    if (value > 0x10FFFF) return 0xFFFD;
  }
  return static_cast<PVInt32>(value);
}

const PVWChar* lastCharacterReferenceText() { return gCharRefText.c_str(); }
