/*
 * Reads the declarations of a DTD by recursive descent over the parser's shared input, peeking at
 * one character and pushing characters back when a guess fails. A DOCTYPE declaration has its
 * bracketed subset read through the parseDeclarationSubset callback, and an external DTD's text
 * goes through the same callback. The subset loop skips separators, follows parameter entities and
 * marked sections, and picks a declaration's reader by its keyword. Results go to the rule tables,
 * the short-reference maps and the gParserCallbacks functions. The scratch buffers gName and
 * gSgmlKeyword are shared, so a word must be copied before the next one is read. SGML-only forms
 * are noted and reading may go on, while sgmlFatalError does not return.
 */
#include "parser/dtd/pvdtddecls.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/memory/pvheap.h"
#include "parser/dtd/pvcontentmodel.h"
#include "parser/dtd/pventities.h"
#include "parser/input/pvinput.h"
#include "parser/instance/pvinstance.h"
#include "parser/input/pvnames.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/input/pvparserstate.h"
#include "parser/instance/pvprolog.h"
#include "parser/input/pvreport.h"
#include "parser/dtd/pvruletables.h"
#include "parser/dtd/pvsgmldecl.h"
#include "parser/instance/pvshortrefs.h"
#include "parser/instance/pvxmlsyntax.h"
#include "platform/text/pvutf.h"

namespace {

// Declarations counted for the internalSubset callback.
PVInt32 gElementDeclarations = 0;
// Both counters go back to zero at the "[" of a DOCTYPE. Elements count by name, so a group of
// three adds 3. Notations count by declaration, and one that is merely named by a data entity is
// not counted.
PVInt32 gNotationDeclarations = 0;

ImportFunctions& imp() { return gParserCallbacks.import; }
// Every phase but the external DTD's counts as internal. readExternalSubset sets that phase and
// puts the former one back.
bool declaredInInternalSubset() { return parsePhase() != kPhaseExternalDtd; }
// False while there is no gSGMLDec, so names then keep their case. Element, attribute and notation
// names follow this switch, while entity names follow foldEntity.
bool foldGeneral() { return gSGMLDec && gSGMLDec->namecaseGeneral; }
bool foldEntity() { return gSGMLDec && gSGMLDec->namecaseEntity; }

// Folds a to z alone: "p" is 112, and 112 - 32 = 80 is "P". consumeFolded tests for negative input
// codes before it calls this.
PVWChar upper(PVInt32 c) {
  return static_cast<PVWChar>((c >= u'a' && c <= u'z') ? c - 32 : c);
}

// XML keeps the SGML forms of declarations out and writes keywords in
// upper case only. Under an <!SGML declaration the document is SGML.
bool xml() { return xmlSyntaxChecks() && !sgmlDeclarationRead(); }

// Without an XML declaration or an SGML declaration that says otherwise, a
// document whose element declarations have omitted-tag flags is SGML, with
// SGML's minimisation features: omitted tags and short tags.
void treatAsSgml() {
  // Once gOmitTag is set further calls do nothing, so the features are switched on at most by the
  // first declaration with omitted-tag flags.
  if (gOmitTag || gXmlDeclared || sgmlDeclarationRead() || !gSGMLDec || gSGMLDec->omittag != 0) return;
  gSGMLDec->omittag = 1;
  gSGMLDec->shorttag = 1;
  // These globals repeat the two gSGMLDec settings, so a change to one pair must be made to the
  // other.
  gOmitTag = true;
  gShortTag = true;
}

// An SGML form of a declaration (lower-case keyword, SDATA entity, name
// group, NUMBER value, unquoted default ...). A document that declared itself
// XML is refused at once; otherwise the declarations go on, and the form is
// refused when the instance starts and the document is still XML (real SGML
// DTDs use such forms before their first omitted-tag flags).
void sgmlFormSeen(std::u16string_view what) { noteSgmlForm(what); }

// Consumes the keyword, compared with the input folded to upper case.
bool consumeFolded(std::u16string_view text) {
  // Holds everything read, so that a mismatch leaves the input as it was. Looking for PUBLIC at
  // "PI" reads "P" and "I", fails on the second and pushes both back, and the caller can then try
  // another keyword.
  std::vector<PVInt32> read;
  bool asWritten = true;
  for (PVWChar unit : text) {
    PVInt32 c = getChar();
    read.push_back(c);
    // A negative code is no character and ends the match. It is already in the list, so it is
    // pushed back with the rest.
    if (c < 0 || upper(c) != unit) {
      pushBackChars(read.data(), static_cast<PVInt32>(read.size()));
      return false;
    }
    asWritten = asWritten && c == unit;
  }
  // The form is noted only after the whole keyword has matched, so a failed guess leaves no trace.
  if (!asWritten) sgmlFormSeen(text);
  return true;
}

// Optional separators; true when there were any.
bool separators() {
  bool any = false;
  while (skipSeparators() != 0) any = true;
  return any;
}

// Separators that XML requires between the parts of a declaration.
void requiredSeparators() {
  // Outside XML this is the same as separators(). In XML the note carries the character that
  // stands where the space should be, or an empty text for a negative code.
  if (!separators() && xml()) {
    PVInt32 c = peekChar();
    sgmlFormSeen(c < 0 ? std::u16string() : std::u16string(1, static_cast<PVWChar>(c)));
  }
}

// The message names the next unread character, so a caller should notice the problem by peeking,
// before it consumes that character. Does not return.
[[noreturn]] void expected(const PVWChar* what) {
  PVInt32 c = peekChar();
  std::u16string found = c < 0 ? std::u16string() : std::u16string(1, static_cast<PVWChar>(c));
  sgmlFatalError(202, sgmlFormatAux(127, what, found.c_str()).c_str());
}

// readName leaves the name in gName and returns its length, 0 when no name starts here. The
// returned copy survives the next read into that buffer.
std::u16string readRequiredName(bool fold) {
  PVInt32 length = readName(gName, fold);
  if (length == 0) expected(u"name");
  return std::u16string(gName, static_cast<std::size_t>(length));
}

std::u16string readRequiredToken(bool fold) {
  PVInt32 length = readNameTokenNamelen(gName, fold);
  if (length == 0) expected(u"name token");
  return std::u16string(gName, static_cast<std::size_t>(length));
}

// In XML the word is read as written, so that lower case can be noted before it is folded: "cdata"
// is noted and comes back as "CDATA". An empty result means that no word was found, and callers
// handle it like an unknown word.
std::u16string keyword() {
  if (xml()) {
    PVInt32 length = readName(gName, false);
    std::u16string word(gName, static_cast<std::size_t>(length));
    if (std::any_of(word.begin(), word.end(), [](PVWChar c) { return upper(c) != c; })) {
      sgmlFormSeen(word);
      for (auto& c : word) c = upper(c);
    }
    return word;
  }
  return readKeyword(gSgmlKeyword) == 0 ? std::u16string() : std::u16string(gSgmlKeyword);
}

// A quoted identifier, taken as written.
bool readPlainLiteral(std::u16string& text) {
  // Without a quote nothing is consumed and text stays untouched. The caller decides whether the
  // literal was required.
  PVInt32 quote = peekChar();
  if (quote != u'"' && quote != u'\'') return false;
  (void)getChar();
  text.clear();
  // Only the quote that opened the literal closes it, so a double-quoted literal may hold an
  // apostrophe.
  for (PVInt32 c = getChar(); c != quote; c = getChar()) {
    if (c == kEndOfInput) sgmlFatalError(199, sgmlAuxText(72));
    // A literal must close in the entity that opened it, so an entity's end inside it is fatal
    // just as the end of input is.
    if (c == kEntityEnd) sgmlFatalError(78, sgmlAuxText(73));
    // A character beyond 16 bits is stored as a single "?", which keeps one unit for each
    // character read.
    text += static_cast<PVWChar>(c > 0xFFFF ? u'?' : c);
  }
  return true;
}

std::u16string readParameterLiteral(bool attributeDefault = false) {
  if (peekChar() != u'"' && peekChar() != u'\'') expected(u"\"");
  // The returned buffer belongs to this method, and the unique_ptr frees it after the copy. A null
  // result becomes an empty string.
  std::unique_ptr<PVWChar, PVFreeDeleter> text(getParameterLiteral(0, true, attributeDefault));
  return text ? std::u16string(text.get()) : std::u16string();
}

// The names of a declaration: one name, or a name group (not in XML).
std::vector<std::u16string> readNameOrGroup(bool fold) {
  if (peekChar() == u'(') {
    sgmlFormSeen(u"(");
    return parseNameGroup(fold);
  }
  return {readRequiredName(fold)};
}


// present records that PUBLIC or SYSTEM was read. Test it and not the strings, since either
// literal can be empty or absent after its keyword.
struct ExternalId {
  bool present = false;
  std::u16string publicId, systemId;
  // The white space between the two literals; empty when there is none or
  // anything else (a comment) stood there too.
  std::u16string separator;
};

// The separators between two parts, with the white space that led them
// when nothing but spaces, tabs and line ends parted them.
bool separatorsKeepingWhiteSpace(std::u16string& whiteSpace) {
  whiteSpace.clear();
  bool plain = true;
  while (isSeparatorChar(peekChar())) {
    const PVInt32 c = getChar();
    plain = plain && (c == u' ' || c == u'\t' || c == u'\n');
    whiteSpace.push_back(static_cast<PVWChar>(c));
  }
  // Taken before the text may be cleared. A blank followed by a comment still separates the parts,
  // so the method returns true although whiteSpace ends up empty.
  const bool separated = !whiteSpace.empty();
  const bool more = separators();
  if (more || !plain) whiteSpace.clear();
  return separated || more;
}

// Under FORMAL YES a public identifier must be a formal one of the class
// the declaration expects (null: any class).
ExternalId readExternalId(const PVWChar* expectedClass) {
  ExternalId id;
  // When neither keyword matches, the input is untouched and present stays false. A DOCTYPE can
  // then go without an identifier, and an entity declaration can try its other keywords.
  if (consumeFolded(u"PUBLIC")) {
    id.present = true;
    requiredSeparators();
    if (!readPlainLiteral(id.publicId)) expected(u"\"");
    // The literal is checked but kept as written, because parseFormalPublicId normalises a copy of
    // its own.
    if (gFormal) parseFormalPublicId(id.publicId, expectedClass);
    if (xml()) checkPublicIdChars(id.publicId);
    bool separated = separatorsKeepingWhiteSpace(id.separator);
    PVInt32 c = peekChar();
    bool quoted = c == u'"' || c == u'\'';
    if (xml() && quoted && !separated) sgmlFormSeen(std::u16string(1, static_cast<PVWChar>(c)));
    // XML lets a notation alone name no system identifier.
    bool notation = expectedClass && std::u16string_view(expectedClass) == u"NOTATION";
    // A public identifier without a system literal is left to SGML, except in a notation. Reading
    // goes on either way, and systemId then stays empty.
    if (!quoted && !notation) sgmlFormSeen(u"PUBLIC");
    readPlainLiteral(id.systemId);
  } else if (consumeFolded(u"SYSTEM")) {
    id.present = true;
    requiredSeparators();
    if (!readPlainLiteral(id.systemId)) sgmlFormSeen(u"SYSTEM");
  }
  return id;
}

void requireDeclarationClose() {
  separators();
  if (getChar() != u'>') {
    unnextChar(u' ');
    expected(u">");
  }
}

// With the RANK feature, a rank number right after the element names is
// appended to each of them ("sect" and 2 declare "sect2").
void applyRank(std::vector<std::u16string>& names) {
  // The number counts only where a digit is the next character, so the caller must have skipped
  // the separators after the names.
  if (!gSGMLDec || !gSGMLDec->rank || !isSgmlDigit(peekChar())) return;
  readNumber(gName);
  std::u16string suffix = gName;
  for (auto& name : names) {
    // The suffix counts toward the name limit. With namelen 8, "section" and "2" make exactly 8
    // and pass, while "section" and "12" make 9 and are fatal.
    if (name.size() + suffix.size() > static_cast<std::size_t>(gQuantity.namelen)) {
      std::u16string limit = pvFromUtf8(std::to_string(gQuantity.namelen));
      sgmlFatalError(1, sgmlFormatAux(156, suffix.c_str(), name.c_str(), limit.c_str()).c_str());
    }
    name += suffix;
  }
  // Leaves the input at the omitted-tag flags, which readOmissionFlags looks for with a single
  // peek.
  separators();
}

PVUInt8 readOmissionFlags() {
  PVInt32 c = peekChar();
  bool given = c == u'-' || c == u'O' || c == u'o';
  if (!given) {
    // Flags may be left out, giving 0, unless an SGML declaration was read and omitted tags are
    // on.
    if (gOmitTag && sgmlDeclarationRead()) sgmlFatalError(25, nullptr);
    return 0;
  }
  PVUInt8 omission = 0;
  for (int i = 0; i < 2; ++i) {
    PVInt32 flag = getChar();
    // The first flag, for the start tag, sets bit 0 and the second, for the end tag, sets bit 1.
    // "- O" gives 2, "O -" gives 1 and "O O" gives 3.
    if (flag == u'O' || flag == u'o') omission |= static_cast<PVUInt8>(1 << i);
    else if (flag != u'-') sgmlFatalError(33, nullptr);
    separators();
  }
  // Reached only when both flags were read, and their values do not matter: "- -" marks a document
  // as SGML just as "O O" does.
  treatAsSgml();
  return omission;
}

void parseElementDeclaration() {
  requiredSeparators();
  // Tested here so that a missing name gives message 2 and not the general one from
  // readRequiredName.
  if (peekChar() != u'(' && !isXmlNameStart(peekChar())) sgmlFatalError(2, nullptr);
  std::vector<std::u16string> names = readNameOrGroup(foldGeneral());
  requiredSeparators();
  applyRank(names);
  PVUInt8 omission = readOmissionFlags();
  std::vector<PVInt16> ids;
  // Each name gets its id before the content is read, because parseElementContent compiles one
  // model for the whole group.
  for (const auto& name : names) ids.push_back(declareElementModel(name));
  parseElementContent(ids);
  // Each name of the group takes the same flags: with (b|i) and "- O" both elements store 2.
  for (PVInt16 id : ids) gRuleTables.cList[id].omission = omission;
  gElementDeclarations += static_cast<PVInt32>(ids.size());
  separators();
  if (getChar() != u'>') {
    unnextChar(u' ');
    sgmlFatalError(5, sgmlFormatAux(25, u"ELEMENT").c_str());
  }
}

// The SGML words NAME, NAMES, NUMBER, NUMBERS, NUTOKEN and NUTOKENS give false. So does -1, the
// result for an unknown word.
bool isXmlDeclaredValue(PVInt32 type) {
  switch (type) {
    case kValueCdata: case kValueEntity: case kValueEntities: case kValueId: case kValueIdref:
    case kValueIdrefs: case kValueNmtoken: case kValueNmtokens: case kValueNotation: return true;
    default: return false;
  }
}

// The index of a word is used directly as its declared value, so the order of the list must match
// the kValue constants: CDATA is 0, NOTATION 10 and NUTOKENS 14. A new word also needs the loop
// bound raised. An unknown word gives -1.
PVInt32 declaredValueOf(const std::u16string& word) {
  static const PVWChar* const kWords[] = {u"CDATA", u"ENTITY", u"ENTITIES", u"ID", u"IDREF",
                                          u"IDREFS", u"NAME", u"NAMES", u"NMTOKEN", u"NMTOKENS",
                                          u"NOTATION", u"NUMBER", u"NUMBERS", u"NUTOKEN", u"NUTOKENS"};
  for (PVInt32 i = 0; i < 15; ++i)
    if (word == kWords[i]) return i;
  return -1;
}

// A blank is written only after a token and never twice, and a last one is removed at the end. "
// a \n b " becomes "a b", and a value of blanks alone becomes empty.
std::u16string collapseTokens(const std::u16string& value) {
  std::u16string out;
  for (PVWChar c : value) {
    bool space = c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
    if (space) {
      if (!out.empty() && out.back() != u' ') out += u' ';
    } else {
      out += c;
    }
  }
  if (!out.empty() && out.back() == u' ') out.pop_back();
  return out;
}

// Default values of tokenised attributes are compared with their groups and
// with the values of the instance after folding under NAMECASE GENERAL.
bool foldsValue(PVInt32 type) {
  // CDATA is free text and keeps its case, and entity names have a case switch of their own.
  return type != kValueCdata && type != kValueEntity && type != kValueEntities;
}

std::u16string foldedValue(std::u16string value, PVInt32 type) {
  if (!foldGeneral() || !foldsValue(type)) return value;
  for (auto& c : value) c = static_cast<PVWChar>(foldNameChar(c));
  return value;
}

// kind starts as the plain default, so a value without a "#" keyword needs no further setting.
struct AttributeDefault {
  PVInt32 kind = kDefaultValue;
  std::u16string value;
};

AttributeDefault readAttributeDefault(const std::u16string& attribute) {
  AttributeDefault result;
  if (peekChar() == u'#') {
    (void)getChar();
    std::u16string word = keyword();
    if (word == u"REQUIRED") result.kind = kDefaultRequired;
    else if (word == u"IMPLIED") result.kind = kDefaultImplied;
    else if (word == u"CURRENT") result.kind = kDefaultCurrent;
    else if (word == u"CONREF") result.kind = kDefaultConref;
    else if (word == u"FIXED") result.kind = kDefaultFixed;
    else {
      // An unknown keyword is not fatal. It is reported and the word itself becomes the default
      // value, so the rest of the attribute list can still be read.
      sgmlFormSeen(u"#" + word);
      sgmlReport(43, sgmlFormatAux(8, attribute.c_str()).c_str(), kError);
      result.value = word;
      return result;
    }
    if (result.kind == kDefaultCurrent || result.kind == kDefaultConref) sgmlFormSeen(u"#" + word);
    // FIXED is the one keyword with a value after it, so the others end here with an empty value.
    if (result.kind != kDefaultFixed) return result;
    requiredSeparators();
  }
  if (peekChar() == u'"' || peekChar() == u'\'') {
    result.value = readParameterLiteral(xml());
  } else {
    // Unquoted values are taken whatever SHORTTAG says (XML: not at all).
    sgmlFormSeen(std::u16string(1, static_cast<PVWChar>(peekChar() < 0 ? u' ' : peekChar())));
    // Read without folding, because the declared type is not known here. parseAttlistDeclaration
    // folds the value afterwards.
    PVInt32 length = readNameTokenNamelen(gName, false);
    if (length == 0) sgmlReport(43, sgmlFormatAux(8, attribute.c_str()).c_str(), kError);
    result.value.assign(gName, static_cast<std::size_t>(length));
  }
  return result;
}

bool defaultInGroup(const std::vector<std::u16string>& group, const std::u16string& value) {
  return std::any_of(group.begin(), group.end(), [&](const std::u16string& token) {
    return sgmlCompareNames(token.c_str(), value.c_str(), foldGeneral()) == 0;
  });
}

// A later definition of an attribute is ignored; one that fixes another
// value than the fixed one recorded is an error all the same (message 44).
void checkFixedAgain(const std::u16string& name, const std::u16string& value, PVInt16 element) {
  // Called after declareAttribute has refused a repeated definition. value has been collapsed and
  // folded like the recorded one, so a plain comparison is enough. #FIXED "1" followed by #FIXED
  // "2" gives the error and leaves "1" in force; a first definition that was not fixed gives none.
  PVInt16 known = ruleFindAttribute(nullptr, name.c_str(), element, nullptr);
  if (known < 0 || ruleAttributeDefaultKind(known) != kDefaultFixed) return;
  const PVWChar* recorded = ruleAttributeDefault(known);
  if (value != recorded) sgmlReport(44, sgmlFormatAux(99, value.c_str(), recorded).c_str(), kError);
}

void parseAttlistDeclaration() {
  separators();
  if (peekChar() == u'#') {
    (void)getChar();
    if (keyword() == u"NOTATION") sgmlFatalError(115, nullptr);
    sgmlFatalError(41, nullptr);
  }
  if (peekChar() == u'(') sgmlFormSeen(u"(");
  if (peekChar() != u'(' && !isXmlNameStart(peekChar())) sgmlFatalError(41, nullptr);
  std::vector<std::u16string> names = readNameOrGroup(foldGeneral());
  beginAttributeList(names);
  // The loop works on a copy, so it does not depend on the shared list staying unchanged while
  // attributes are declared. The list is written back before markRequiredAttributes runs.
  std::vector<PVInt16> elements = gRuleTables.attlistElements;
  for (;;) {
    bool separated = separators();
    // The list ends at the first character that cannot belong to a name. Whether that is the
    // closing ">" is tested after the loop.
    if (!isXmlNameChar(peekChar())) break;
    if (xml() && !separated) sgmlFormSeen(std::u16string(1, static_cast<PVWChar>(peekChar())));
    std::u16string name = readRequiredToken(foldGeneral());
    requiredSeparators();
    // Holds for a bare group such as (yes|no), and is replaced when a keyword stands there.
    PVInt32 type = kValueNameGroup;
    std::vector<std::u16string> group;
    if (peekChar() == u'(') {
      group = parseNameGroup(foldGeneral());
    } else {
      std::u16string word = keyword();
      type = declaredValueOf(word);
      if (!isXmlDeclaredValue(type)) sgmlFormSeen(word);
      if (type < 0) {
        // An unknown type is reported and then handled as CDATA, so the default keeps its blanks
        // and its case and no group is checked.
        sgmlReport(42, sgmlFormatAux(9, name.c_str()).c_str(), kError);
        type = kValueCdata;
      }
      if (type == kValueNotation) {
        requiredSeparators();
        if (peekChar() != u'(') expected(u"(");
        group = parseNameGroup(foldGeneral());
      }
    }
    requiredSeparators();
    AttributeDefault given = readAttributeDefault(name);
    std::u16string value = given.value;
    // Runs before the group comparison and before the value is stored. Under NAMECASE GENERAL the
    // default " Yes " of a (yes|no) group thus loses its blanks and is folded before it is
    // compared.
    if (type != kValueCdata) value = foldedValue(collapseTokens(value), type);
    bool hasValue = given.kind == kDefaultValue || given.kind == kDefaultFixed;
    // A default outside its group is reported and then dropped. With (yes|no) and "maybe" the
    // attribute is declared as implied with an empty value, so the forbidden value is not
    // recorded.
    if (hasValue && !group.empty() && !defaultInGroup(group, value)) {
      sgmlReport(101, sgmlFormatAux(179, value.c_str(), name.c_str()).c_str(), kError);
      given.kind = kDefaultImplied;
      value.clear();
    }
    for (PVInt16 element : elements) {
      // A negative result means that no new definition was made for this element. Other elements
      // of the same declaration may still get theirs, so the loop goes on.
      PVInt16 attribute = declareAttribute(name, element);
      if (attribute < 0) {
        if (given.kind == kDefaultFixed) checkFixedAgain(name, value, element);
        continue;
      }
      setDeclaredValue(type, attribute, element);
      if (!group.empty()) setValueGroup(group, attribute);
      setAttributeDefault(value, given.kind, attribute, element);
    }
  }
  gRuleTables.attlistElements = elements;
  markRequiredAttributes();
  if (getChar() != u'>') {
    unnextChar(u' ');
    sgmlFatalError(5, sgmlAuxText(11));
  }
}

// The replacement text of a bracketed-text entity: the literal between the
// delimiters of the markup it stands for.
std::u16string bracketedText(const std::u16string& word, const std::u16string& literal) {
  // With the usual delimiters STARTTAG and "p" give "<p>", ENDTAG and "p" give "</p>", and MS with
  // "INCLUDE[x" gives "<![INCLUDE[x]]>".
  if (word == u"STARTTAG") return gDelims.stago + literal + gDelims.tagc;
  if (word == u"ENDTAG") return gDelims.etago + literal + gDelims.tagc;
  if (word == u"MS") return gDelims.mdo + gDelims.dso + literal + gDelims.msc + gDelims.mdc;
  // Serves MD, and any other word would land here too, so the caller must let only the four
  // bracketed words through.
  return gDelims.mdo + literal + gDelims.mdc;
}

void requireEntityClose() {
  separators();
  if (getChar() != u'>') {
    unnextChar(u' ');
    sgmlFatalError(5, sgmlFormatAux(25, u"ENTITY").c_str());
  }
}

std::u16string readEntityName(bool& parameter) {
  parameter = false;
  if (peekChar() == u'%') {
    (void)getChar();
    // A "%" marks a parameter entity only when a separator follows it. Otherwise it goes back into
    // the input and the name is read from there.
    if (!isSeparatorChar(peekChar())) {
      unnextChar(u'%');
    } else {
      parameter = true;
      separators();
    }
  }
  if (peekChar() == u'#') {
    sgmlFormSeen(u"#DEFAULT");
    (void)getChar();
    if (keyword() != u"DEFAULT") sgmlFatalError(23, sgmlAuxText(57));
    // The "#" stays in the returned name, which keeps the default entity apart from an ordinary
    // entity called DEFAULT.
    return u"#DEFAULT";
  }
  PVInt32 length = readName(gName, foldEntity());
  if (length == 0) sgmlFatalError(23, nullptr);
  // A parameter entity's name must be one character shorter than the limit. With namelen 8, a name
  // of 7 passes and one of 8 is fatal.
  if (parameter && length >= gQuantity.namelen) {
    std::u16string limit = pvFromUtf8(std::to_string(gQuantity.namelen - 1));
    sgmlFatalError(19, sgmlFormatAux(133, limit.c_str()).c_str());
  }
  return std::u16string(gName, static_cast<std::size_t>(length));
}

// The kind and notation after an external identifier: NDATA, CDATA and SDATA
// data entities name a notation; SUBDOC names a sub-document.
void readExternalEntityType(bool parameter, bool separated, PVInt32& kind, std::u16string& notation) {
  kind = kEntityExternalText;
  // With no keyword after the identifier the entity is external text, and notation stays empty,
  // which the caller passes on as null.
  if (!isXmlNameStart(peekChar())) return;
  if (xml() && !separated) sgmlFormSeen(std::u16string(1, static_cast<PVWChar>(peekChar())));
  std::u16string word = keyword();
  if (word != u"NDATA") sgmlFormSeen(word);
  if (word == u"SUBDOC") {
    kind = kEntitySubdoc;
  } else if (word == u"NDATA" || word == u"CDATA" || word == u"SDATA") {
    // The text of a parameter entity is read as part of the DTD, so it cannot be data with a
    // notation.
    if (parameter) sgmlFatalError(68, sgmlAuxText(40));
    kind = word == u"NDATA" ? kEntityNdata : word == u"CDATA" ? kEntityExternalCdata : kEntityExternalSdata;
    requiredSeparators();
    PVInt32 length = readName(gName, foldGeneral());
    if (length == 0) sgmlFatalError(68, sgmlAuxText(49));
    notation.assign(gName, static_cast<std::size_t>(length));
    // An entity may name its notation before the notation is declared. The name is passed on here
    // with null identifiers, and gNotationDeclarations is not raised.
    gParserCallbacks.element.declareNotation(notation.c_str(), nullptr, nullptr, declaredInInternalSubset());
  } else {
    sgmlFatalError(68, sgmlFormatAux(199, word.c_str()).c_str());
  }
}

void parseEntityDeclaration() {
  requiredSeparators();
  bool parameter = false;
  std::u16string name = readEntityName(parameter);
  requiredSeparators();
  EntityManagerFunctions& entities = gParserCallbacks.entity;
  // Comments inside the declaration are not handed on.
  const PVWChar* comments = nullptr;
  PVInt32 c = peekChar();
  // Quoted text is the plain form. An external identifier is tried next, and a keyword before the
  // literal comes last.
  if (c == u'"' || c == u'\'') {
    std::u16string text = readParameterLiteral();
    entities.declareInternalEntity(name.c_str(), parameter, text.c_str(), kEntityInternalText, comments);
    requireEntityClose();
    return;
  }
  if (!isXmlNameStart(c)) sgmlFatalError(68, sgmlAuxText(54));
  // PI, SDATA and STARTTAG begin with the same letters as PUBLIC and SYSTEM. readExternalId gives
  // the input back when neither keyword matches, and control then falls through to keyword()
  // below.
  if (c == u'P' || c == u'p' || c == u'S' || c == u's') {
    ExternalId id = readExternalId(nullptr);
    if (id.present) {
      bool separated = separators();
      PVInt32 kind = kEntityExternalText;
      std::u16string notation;
      readExternalEntityType(parameter, separated, kind, notation);
      entities.declareExternalEntity(name.c_str(), id.publicId.c_str(), id.systemId.c_str(), comments,
                                     notation.empty() ? nullptr : notation.c_str(), kind, parameter);
      requireEntityClose();
      return;
    }
  }
  std::u16string word = keyword();
  // XML has just the quoted and the external forms, so every keyword that arrives here is noted,
  // known or not.
  sgmlFormSeen(word);
  PVInt32 kind = word == u"CDATA" ? kEntityInternalCdata
                 : word == u"SDATA" ? kEntityInternalSdata
                 : word == u"PI"    ? kEntityInternalPi
                                    : 0;
  bool bracketed = word == u"STARTTAG" || word == u"ENDTAG" || word == u"MS" || word == u"MD";
  // A kind of 0 is not an error by itself: the four bracketed words leave it at 0 too and are
  // stored as internal text.
  if (kind == 0 && !bracketed) {
    PVWChar first = word.empty() ? 0 : word[0];
    sgmlFatalError(68, sgmlAuxText(first == u'S' ? 55 : first == u'P' ? 56 : first == u'E' || first == u'M' ? 51 : 54));
  }
  if (parameter && (kind == kEntityInternalCdata || kind == kEntityInternalSdata)) sgmlFatalError(68, sgmlAuxText(52));
  separators();
  std::u16string text = readParameterLiteral();
  if (bracketed)
    entities.declareInternalEntity(name.c_str(), parameter, bracketedText(word, text).c_str(), kEntityInternalText,
                                   comments);
  else
    entities.declareInternalEntity(name.c_str(), parameter, text.c_str(), kind, comments);
  requireEntityClose();
}

void parseNotationDeclaration() {
  requiredSeparators();
  std::u16string name = readRequiredName(foldGeneral());
  requiredSeparators();
  ExternalId id = readExternalId(u"NOTATION");
  if (!id.present) expected(u"SYSTEM");
  // A literal that was not given is passed as an empty string here and not as null.
  gParserCallbacks.element.declareNotation(name.c_str(), id.publicId.c_str(), id.systemId.c_str(),
                                           declaredInInternalSubset());
  ++gNotationDeclarations;
  requireDeclarationClose();
}

// <!SHORTREF map "delimiter" entity ...>: a short-reference map.
void parseShortrefDeclaration() {
  sgmlFormSeen(u"SHORTREF");
  requiredSeparators();
  std::u16string name = readRequiredName(foldGeneral());
  std::vector<PVShortRef> entries;
  for (;;) {
    separators();
    // The map ends at ">", which is only peeked at so that requireDeclarationClose can consume it.
    // A map without entries is accepted.
    if (peekChar() == u'>') break;
    std::u16string literal;
    if (!readPlainLiteral(literal)) expected(u"\"");
    PVShortRef entry;
    if (!parseShortRefDelimiter(literal, entry.delimiter)) expected(u"short reference delimiter");
    requiredSeparators();
    // The entity's name follows the entity case switch, although the map's own name above follows
    // the general one.
    entry.entity = readRequiredName(gSGMLDec && gSGMLDec->namecaseEntity);
    entries.push_back(std::move(entry));
  }
  requireDeclarationClose();
  // The map is declared only after the closing ">" has been read, so a malformed declaration
  // leaves no partial map behind.
  declareShortRefMap(name, std::move(entries));
}

// The map name of a USEMAP declaration: a name, or "" for #EMPTY.
std::u16string readUsemapMapName() {
  // readRequiredName does not return an empty name, so "" can stand for #EMPTY without a clash.
  if (peekChar() != u'#') return readRequiredName(foldGeneral());
  (void)getChar();
  if (keyword() != u"EMPTY") expected(u"EMPTY");
  return {};
}

// <!USEMAP map element> or <!USEMAP map (group)>: associates the map with element types.
void parseUsemapDeclaration() {
  sgmlFormSeen(u"USEMAP");
  requiredSeparators();
  std::u16string map = readUsemapMapName();
  requiredSeparators();
  for (const std::u16string& element : readNameOrGroup(foldGeneral())) associateShortRefMap(map, element);
  requireDeclarationClose();
}

void parseMarkupDeclaration() {
  pushContext(kContextDeclaration);
  PVInt32 declaration = markupKeyword();
  // Comments and marked sections are left out because they do not begin with a declaration keyword
  // whose case could matter.
  if (declaration != kKeywordComment && declaration != kKeywordSection && lastKeywordWasFolded())
    sgmlFormSeen(gSgmlKeyword);
  switch (declaration) {
    case kKeywordElement: parseElementDeclaration(); break;
    case kKeywordAttlist: parseAttlistDeclaration(); break;
    case kKeywordEntity: parseEntityDeclaration(); break;
    case kKeywordNotation: parseNotationDeclaration(); break;
    case kKeywordShortref: parseShortrefDeclaration(); break;
    case kKeywordUsemap: parseUsemapDeclaration(); break;
    case kKeywordComment:
      popContext();
      if (!readCommentDeclaration()) sgmlFatalError(5, sgmlAuxText(33));
      return;
    case kKeywordSection:
      // The declaration context is left first, since the section stays open after this call and
      // the subset loop reads its content.
      popContext();
      readMarkedSectionStart(false);
      return;
    default: sgmlFatalError(5, sgmlAuxText(29));
  }
  popContext();
}

// The public text classes of ISO 8879.
constexpr std::u16string_view kPublicTextClasses[] = {
    u"CAPACITY", u"CHARSET",  u"DOCUMENT", u"DTD",      u"ELEMENTS", u"ENTITIES", u"LPD",
    u"NONSGML",  u"NOTATION", u"SHORTREF", u"SUBDOC",   u"SYNTAX",   u"TEXT"};

// The comparison is exact, so "dtd" in lower case is not a class.
bool isPublicTextClass(std::u16string_view word) {
  return std::find(std::begin(kPublicTextClasses), std::end(kPublicTextClasses), word) !=
         std::end(kPublicTextClasses);
}

// Record ends and runs of spaces inside a public identifier count as one space.
std::u16string normalizedPublicId(std::u16string_view literal) {
  // parseFormalPublicId looks for a single space after the text class and relies on this form.
  // "a\n  b " becomes "a b".
  std::u16string out;
  for (PVWChar c : literal) {
    bool space = c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
    if (!space) out += c;
    else if (!out.empty() && out.back() != u' ') out += u' ';
  }
  if (!out.empty() && out.back() == u' ') out.pop_back();
  return out;
}

// A public text language is a name; a quoted literal stands in its place too.
bool isPublicTextLanguage(std::u16string_view text) {
  if (text.empty()) return false;
  // For a quoted literal only the first character is looked at. Otherwise text such as "EN" or
  // "en-GB" passes, and a blank inside it fails.
  if (text.front() == u'"' || text.front() == u'\'') return true;
  return std::all_of(text.begin(), text.end(), [](PVWChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' ||
           c == u'.';
  });
}

[[noreturn]] void badFormalPublicId(PVInt32 text) { sgmlFatalError(90, sgmlAuxText(text)); }

}  // namespace

std::vector<std::u16string> parseNameGroup(bool fold) {
  std::vector<std::u16string> names;
  // The names as compared: folded when the group ignores case.
  std::unordered_set<std::u16string> seen;
  // A missing "(" is reported without ending the parse. The character goes back and the caller
  // gets an empty group.
  if (PVInt32 open = getChar(); open != u'(') {
    unnextChar(open);
    sgmlReport(30, sgmlAuxText(77), kError);
    return names;
  }
  for (;;) {
    separators();
    PVInt32 length = readNameTokenNamelen(gName, fold);
    // Each round needs a token, so "()" and "(a|)" are fatal.
    if (length == 0) sgmlFatalError(30, sgmlAuxText(19));
    std::u16string name(gName, static_cast<std::size_t>(length));
    std::u16string compared = name;
    if (fold)
      for (PVWChar& c : compared) c = static_cast<PVWChar>(foldNameChar(c));
    // The set finds duplicates while the vector keeps the order. (a|b|a) reports the second "a"
    // and returns a, b.
    if (!seen.insert(std::move(compared)).second)
      sgmlReport(75, sgmlFormatAux(78, name.c_str()).c_str(), kError);
    else
      names.push_back(std::move(name));
    separators();
    PVInt32 c = getChar();
    if (c == u')') return names;
    // All three connectors merely separate names here. "," and "&" are noted as SGML forms, so
    // (a,b) gives the same list as (a|b).
    if (c == u',' || c == u'&') sgmlFormSeen(std::u16string(1, static_cast<PVWChar>(c)));
    if (c != u'|' && c != u',' && c != u'&') {
      unnextChar(c);
      sgmlFatalError(30, sgmlAuxText(76));
    }
  }
}

PVInt32 parseDeclarationsUntil(PVInt32 terminator) {
  // Tells the entity that holds the subset from parameter entities opened within it, which lie
  // deeper.
  PVInt32 startDepth = openEntityDepth();
  for (;;) {
    PVInt32 c = peekChar();
    // The "]]>" of an open marked section, not the "]" that ends the subset.
    if (c == u']' && gOpenMarkedSections > 0 && readMarkedSectionEnd()) continue;
    // A "]" from a deeper entity does not close the subset, so the brackets must balance within
    // one entity.
    if (c == terminator && terminator == u']' && openEntityDepth() <= startDepth) {
      (void)getChar();
      return c;
    }
    if (c == kEndOfInput) {
      // The end of input is a proper end for an external DTD, but an internal subset still waiting
      // for its "]" fails.
      if (terminator == kEntityEnd) return kEndOfInput;
      sgmlFatalError(199, sgmlAuxText(61));
    }
    if (c == kEntityEnd) {
      (void)getChar();
      // The end of a deeper entity is consumed and reading goes on in the entity around it.
      if (terminator == kEntityEnd && openEntityDepth() <= startDepth) return kEntityEnd;
      continue;
    }
    if (isSeparatorChar(c)) {
      (void)getChar();
      continue;
    }
    if (c == u'%' && referenceParameterEntity(nullptr) >= 0) continue;
    if (readProcessingInstruction()) continue;
    // Tried before matchMdo, because with the usual delimiters "<![" also begins with "<!" and
    // would be taken for a declaration.
    if (readMarkedSectionStart(false) >= 0) continue;
    if (readMarkedSectionEnd()) continue;
    if (matchMdo()) {
      parseMarkupDeclaration();
      continue;
    }
    sgmlFatalError(5, sgmlAuxText(33));
  }
}

bool readUsemapInInstance() {
  // False leaves the input untouched, so the caller can try other markup.
  if (!consumeFolded(u"<!USEMAP")) return false;
  pushContext(kContextDeclaration);
  requiredSeparators();
  // Puts the map to use at the current place in the instance, where parseUsemapDeclaration ties it
  // to element types.
  useShortRefMapHere(readUsemapMapName());
  requireDeclarationClose();
  popContext();
  return true;
}

bool parseDoctype() {
  if (!consumeFolded(u"<!DOCTYPE")) return false;
  PVInt32 previousPhase = parsePhase();
  setParsePhase(kPhaseDoctype);
  pushContext(kContextDeclaration);
  separators();
  std::u16string name = readRequiredName(foldGeneral());
  std::copy(name.begin(), name.end(), gDoctypeName);
  gDoctypeName[name.size()] = 0;
  separators();
  ExternalId id = readExternalId(u"DTD");
  // With a public identifier alone, the blanks kept in separator are those before "[" or ">" and
  // not a gap between two literals, so they are dropped.
  gDoctypeIdSeparator = id.systemId.empty() ? std::u16string() : id.separator;
  separators();
  // Null says that no external identifier was given. An empty string says that there was one but
  // without that literal.
  if (imp().doctypeDeclaration)
    imp().doctypeDeclaration(name.c_str(), id.present ? id.publicId.c_str() : nullptr,
                             id.present ? id.systemId.c_str() : nullptr);
  gDoctypeSeen = true;
  if (imp().doctypeSeen) imp().doctypeSeen(true);
  if (peekChar() == u'[') {
    (void)getChar();
    gElementDeclarations = gNotationDeclarations = 0;
    pushContext(kContextSubset);
    // Starts after the "[" has been consumed, so the captured text begins with the first character
    // of the subset.
    startTextCapture();
    imp().parseDeclarationSubset(u']');
    // Owned here until release() hands it to the internalSubset callback. Without that callback it
    // is freed at the end of the block.
    std::unique_ptr<PVWChar, PVFreeDeleter> text(takeCapturedText());
    popContext();
    if (text) {
      // The capture ends with the subset's closing "]".
      std::u16string_view view(text.get());
      if (!view.empty() && view.back() == u']') text.get()[view.size() - 1] = 0;
    }
    if (imp().internalSubset) imp().internalSubset(text.release(), gElementDeclarations, gNotationDeclarations);
    separators();
  }
  // The DOCTYPE is finished before the external DTD is loaded. The internal declarations thus come
  // first, and the first definition of an attribute is the one that counts.
  requireDeclarationClose();
  popContext();
  // SGML lets a DOCTYPE name its DTD by public identifier alone, or by the
  // keyword SYSTEM with no literal: the catalogs find the file.
  if (id.present)
    loadExternalDtd(kEntityDoctype, name.c_str(), id.publicId.empty() ? nullptr : id.publicId.c_str(),
                    id.systemId.empty() ? nullptr : id.systemId.c_str(), nullptr);
  // Comes after both subsets, since a map used in the internal one may be declared in the external
  // one.
  reportUndeclaredShortRefMaps();
  if (imp().dtdComplete) {
    // The identifiers as written: a document whose DTD was not read keeps them.
    PVEntityDef record;
    // The record borrows the buffers of the local strings name and id, so its pointers are good
    // only during the callback.
    record.kind = kEntityDoctype;
    record.name = name.data();
    record.publicId = id.present && !id.publicId.empty() ? id.publicId.data() : nullptr;
    record.systemId = id.present && !id.systemId.empty() ? id.systemId.data() : nullptr;
    record.external = id.present ? 1 : 0;
    imp().dtdComplete(&record);
  }
  // Looked up once the builder has made the DTD the document's type, so
  // that every road knows the document element whose start tag SGML may omit.
  ElementId element = gParserCallbacks.element.findElement(nullptr, name.c_str(), kNoElement, false);
  // A negative id means that no such element is known, and gDocumentElement then keeps its former
  // value.
  if (element >= 0) gDocumentElement = element;
  setParsePhase(previousPhase);
  return true;
}

void readExternalSubset(PVEntityDef* doctype) {
  // Without text nothing is opened and neither callback is called.
  if (!doctype->text) return;
  if (imp().beginExternalDtd) imp().beginExternalDtd();
  PVInt32 previousPhase = parsePhase();
  const ParseOptions before = gParseOptions;
  // Opened before the subset is read, so that the depth noted at the start of the reading already
  // includes this entity.
  openEntity(doctype);
  setParsePhase(kPhaseExternalDtd);
  pushContext(kContextSubset);
  // A DTD file is read with every check, whatever the instance is read with.
  gParseOptions.validating = true;
  gParseOptions.wellFormed = true;
  // Puts the state back however the function is left, also when an exception passes through. Only
  // the phase and the two check options are restored, so other options changed while the DTD was
  // read stay changed.
  struct Restore {
    PVInt32 phase;
    ParseOptions options;
    ~Restore() {
      gParseOptions.validating = options.validating;
      gParseOptions.wellFormed = options.wellFormed;
      setParsePhase(phase);
    }
  } restore{previousPhase, before};
  imp().parseDeclarationSubset(kEntityEnd);
  popContext();
  // Runs before restore is destroyed, so the callback still sees the external phase with both
  // checks on.
  if (imp().dtdComplete) imp().dtdComplete(doctype);
}

void parseFormalPublicId(std::u16string_view literal, const PVWChar* expectedClass) {
  const std::u16string normalized = normalizedPublicId(literal);
  // A view into normalized, cut from the front part by part. "-//Owner//DTD Book//EN" loses "-//",
  // then "Owner//", then "DTD ", then "Book//", and leaves "EN".
  std::u16string_view rest = normalized;
  // The sign is optional. An identifier that starts with its owner, such as "ISO 8879//", goes
  // straight to the owner check.
  if (!rest.empty() && (rest.front() == u'+' || rest.front() == u'-')) {
    if (rest.substr(1, 2) != u"//") badFormalPublicId(144);
    rest.remove_prefix(3);
  }
  std::size_t end = rest.find(u"//");
  if (end == std::u16string_view::npos) badFormalPublicId(143);
  for (PVWChar c : rest.substr(0, end))
    if (!isMinimumDataChar(c)) badFormalPublicId(146);
  rest.remove_prefix(end + 2);
  // When there is no space the class is all that remains. It is checked first, so a wrong class is
  // reported before the missing description.
  std::size_t space = rest.find(u' ');
  std::u16string_view textClass = rest.substr(0, space);
  if (!isPublicTextClass(textClass) || (expectedClass && textClass != expectedClass)) {
    std::u16string found(textClass), wanted = expectedClass ? expectedClass : u"";
    sgmlFatalError(90, sgmlFormatAux(147, found.c_str(), wanted.c_str()).c_str());
  }
  if (space == std::u16string_view::npos) badFormalPublicId(148);
  rest.remove_prefix(space + 1);
  // A second "-//" after the class marks unavailable public text. It is skipped so that its "//"
  // is not taken for the end of the description.
  if (rest.substr(0, 3) == u"-//") rest.remove_prefix(3);
  end = rest.find(u"//");
  if (end == std::u16string_view::npos) badFormalPublicId(157);
  rest.remove_prefix(end + 2);
  // A character set names its designating sequence ("ESC 2/5 4/0") here.
  if (textClass == u"CHARSET") return;
  // Anything after a further "//" is left unchecked: for "EN//V2" only "EN" is tested. When there
  // is no "//", substr takes all that remains.
  if (!isPublicTextLanguage(rest.substr(0, rest.find(u"//")))) badFormalPublicId(157);
}
