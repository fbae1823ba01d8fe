/*
 * Holds a parse to XML's own syntax where the SGML rules are looser, and turns breaches into fatal
 * error 202 with an auxiliary text. The check functions test the text they are given without
 * asking whether checking is on; xmlSyntaxChecks answers that. Flags noted while the prolog is
 * read later decide whether an undeclared entity is fatal. A breach in a document not declared as
 * XML is only remembered, until raiseXmlSubsetViolation reports it. This state is shared by the
 * whole parse, and resetXmlSyntaxState clears it.
 */
#include "parser/instance/pvxmlsyntax.h"

#include <string>

#include "base/xml/pvxmlnamechars.h"
#include "parser/dtd/pventities.h"
#include "parser/input/pvinput.h"
#include "parser/input/pvparserstate.h"
#include "parser/input/pvreport.h"
#include "parser/dtd/pvsgmldecl.h"

namespace {

bool gExternalMarkup = false;
bool gStandalone = false;
bool gUnreadParameterEntity = false;
PVInt32 gSubsetViolation = 0;  // auxiliary text of the first one, 0 none

// Digits are taken from the low end and put in front, then padded to four: 0xB gives "U+000B",
// 0x1F600 gives "U+1F600".
std::u16string hexOf(PVInt32 c) {
  static const char16_t kDigits[] = u"0123456789ABCDEF";
  std::u16string out;
  auto value = static_cast<PVUInt32>(c);
  do {
    out.insert(out.begin(), kDigits[value & 15]);
    value >>= 4;
  } while (value);
  while (out.size() < 4) out.insert(out.begin(), u'0');
  return u"U+" + out;
}

// A reader over the pseudo-attributes of an XML or text declaration.
class DeclarationReader {
public:
  explicit DeclarationReader(std::u16string_view text) : text_(text) {}

  bool AtEnd() const { return at_ >= text_.size(); }
  // Tells whether there was any white space, as the declaration requires some before each
  // pseudo-attribute.
  bool SkipWhite() {
    std::size_t start = at_;
    while (!AtEnd() && isXmlWhite(text_[at_])) ++at_;
    return at_ > start;
  }
  // Reads `name Eq quoted-value`; false when the next token is not that name.
  bool Attribute(std::u16string_view name, std::u16string& value) {
    // A false result leaves the position unmoved, so the caller can try the next name. Once the
    // name has matched, any flaw goes to Fail instead.
    if (text_.substr(at_, name.size()) != name) return false;
    std::size_t after = at_ + name.size();
    // Keeps a longer word such as "versions" from passing as "version".
    if (after < text_.size() && text_[after] != u'=' && !isXmlWhite(text_[after])) return false;
    at_ = after;
    SkipWhite();
    if (AtEnd() || text_[at_] != u'=') Fail();
    ++at_;
    SkipWhite();
    if (AtEnd() || (text_[at_] != u'"' && text_[at_] != u'\'')) Fail();
    PVWChar quote = text_[at_++];
    std::size_t close = text_.find(quote, at_);
    if (close == std::u16string_view::npos) Fail();
    value = std::u16string(text_.substr(at_, close - at_));
    at_ = close + 1;
    return true;
  }
  [[noreturn]] void Fail() const { xmlSyntaxError(kTextBadDeclaration, std::u16string(text_).c_str()); }

private:
  std::u16string_view text_;
  std::size_t at_ = 0;
};

bool isAsciiLetter(PVWChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isAsciiDigit(PVWChar c) { return c >= u'0' && c <= u'9'; }

// Needs "1." and at least one digit: "1.0" and "1.10" pass, "1." and "2.0" do not.
bool validVersion(std::u16string_view v) {
  if (v.size() < 3 || v.substr(0, 2) != u"1.") return false;
  for (PVWChar c : v.substr(2))
    if (!isAsciiDigit(c)) return false;
  return true;
}

bool validEncodingName(std::u16string_view v) {
  if (v.empty() || !isAsciiLetter(v[0])) return false;
  for (PVWChar c : v)
    if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != u'.' && c != u'_' && c != u'-') return false;
  return true;
}

bool isPubidChar(PVWChar c) {
  if (isAsciiLetter(c) || isAsciiDigit(c)) return true;
  return c == 0x20 || c == 0x0D || c == 0x0A || std::u16string_view(u"-'()+,./:=?;!*#@$_%").find(c) != std::u16string_view::npos;
}

}  // namespace

// All three must hold: no tag omission, the well-formedness option, and no SGML declaration read.
bool xmlSyntaxChecks() { return !gOmitTag && gParseOptions.wellFormed && !sgmlDeclarationRead(); }

void xmlSyntaxError(PVInt32 aux, const PVWChar* insert) {
  std::u16string shown = insert ? insert : u"";
  // The cut text has 76 characters and three dots, so 79 at most.
  if (shown.size() > 79) shown = shown.substr(0, 76) + u"...";
  sgmlFatalError(202, sgmlFormatAux(aux, shown.c_str()).c_str());
}

// Under XML checks a validity conflict is an error and the parse goes on; otherwise it is fatal
// and the second report is not reached.
void reportValidityConflict(PVInt32 code, const PVWChar* text) {
  if (!xmlSyntaxChecks()) sgmlFatalError(code, text);
  sgmlReport(code, text, kError);
}

bool isXmlChar(PVInt32 c) { return c >= 0 && c <= 0x10FFFF && isXmlCharacter(c); }
bool isXmlWhite(PVInt32 c) { return c == 0x20 || c == 0x09 || c == 0x0A || c == 0x0D; }

void checkXmlChar(PVInt32 c) {
  // Negative values are let through here, though isXmlChar refuses them.
  if (c >= 0 && !isXmlChar(c)) xmlSyntaxError(kTextBadCharacter, hexOf(c).c_str());
}

void checkXmlDeclaration(std::u16string_view text, bool textDeclaration) {
  // The text must have at least three characters, or substr throws.
  DeclarationReader reader(text.substr(3));  // after "xml"
  std::u16string version, encoding, standalone;
  // The order version, encoding, standalone is fixed, and `white` carries whether a separator
  // precedes the next one. In version="1.0"encoding="UTF-8" it is false, so encoding is not tried
  // and the leftover text fails at the end.
  bool white = reader.SkipWhite();
  bool hasVersion = white && reader.Attribute(u"version", version);
  if (hasVersion && !validVersion(version)) reader.Fail();
  if (!hasVersion && !textDeclaration) reader.Fail();
  // Without a version, the white space already skipped after "xml" still serves as the separator
  // before encoding.
  white = hasVersion ? reader.SkipWhite() : white;
  bool hasEncoding = white && reader.Attribute(u"encoding", encoding);
  if (hasEncoding && !validEncodingName(encoding)) reader.Fail();
  if (!hasEncoding && textDeclaration) reader.Fail();
  if (hasEncoding) white = reader.SkipWhite();
  // In a text declaration standalone is left unread, so the final check refuses it.
  if (!textDeclaration && white && reader.Attribute(u"standalone", standalone)) {
    if (standalone != u"yes" && standalone != u"no") reader.Fail();
    noteStandalone(standalone == u"yes");
    reader.SkipWhite();
  }
  if (!reader.AtEnd()) reader.Fail();
}

void checkPiTarget(std::u16string_view text) {
  std::size_t end = 0;
  while (end < text.size() && !isXmlWhite(text[end])) ++end;
  std::u16string_view target = text.substr(0, end);
  bool name = !target.empty() && isXmlNameStart(target[0]);
  for (std::size_t i = 1; name && i < target.size(); ++i) name = isXmlNameChar(target[i]);
  if (!name) xmlSyntaxError(kTextBadPiTarget, std::u16string(target).c_str());
  // Setting bit 0x20 folds ASCII case, so "XML" and "xMl" are reserved too; "xml-stylesheet" is
  // longer and passes.
  if (target.size() == 3 && (target[0] | 0x20) == u'x' && (target[1] | 0x20) == u'm' && (target[2] | 0x20) == u'l')
    xmlSyntaxError(kTextReservedPiTarget, std::u16string(target).c_str());
}

void checkPublicIdChars(std::u16string_view text) {
  for (PVWChar c : text)
    if (!isPubidChar(c)) xmlSyntaxError(kTextBadPublicId, std::u16string(1, c).c_str());
}

void noteExternalMarkup() { gExternalMarkup = true; }
void noteStandalone(bool standalone) { gStandalone = standalone; }
// External markup might hold the missing declaration, so it lifts the fatal error unless the
// document says it is standalone.
bool undeclaredEntityIsFatal() { return xmlSyntaxChecks() && (!gExternalMarkup || gStandalone); }
void noteUnreadParameterEntity() { gUnreadParameterEntity = true; }
// Here switched-off checks make it fatal, the reverse of undeclaredEntityIsFatal.
bool undeclaredParameterEntityIsFatal() { return !xmlSyntaxChecks() || !gUnreadParameterEntity; }

bool inInternalSubset() {
  if (parsePhase() != kPhaseDoctype) return false;
  // One external entity anywhere among the open ones is enough to be outside; text of internal
  // entities still counts as the subset.
  for (PVInt32 i = 0; i < openEntityDepth(); ++i)
    if (const PVEntityDef* entity = openEntityAt(i); entity && entity->external) return false;
  return true;
}

void resetXmlSyntaxState() {
  gExternalMarkup = gStandalone = gUnreadParameterEntity = false;
  gSubsetViolation = 0;
}

void noteXmlSubsetViolation(PVInt32 aux) {
  // Only the first violation is kept. Since 0 means none, an auxiliary text number of 0 would not
  // be recorded.
  if (xmlSyntaxChecks() && gSubsetViolation == 0) gSubsetViolation = aux;
}

void noteSgmlForm(std::u16string_view what) {
  if (!xmlSyntaxChecks()) return;
  // A document that declared itself XML fails at once; for others the form is noted for
  // raiseXmlSubsetViolation.
  if (gXmlDeclared) xmlSyntaxError(kTextNotXml, std::u16string(what).c_str());
  noteXmlSubsetViolation(kTextSgmlDeclarations);
}

void raiseXmlSubsetViolation() {
  if (xmlSyntaxChecks() && gSubsetViolation != 0) xmlSyntaxError(gSubsetViolation);
}
