#include "parser/pvdtddecls.h"

#include <memory>
#include <string>
#include <vector>

#include "base/pvheap.h"
#include "parser/pvcontentmodel.h"
#include "parser/pventities.h"
#include "parser/pvinput.h"
#include "parser/pvinstance.h"
#include "parser/pvnames.h"
#include "parser/pvparsercallbacks.h"
#include "parser/pvparserstate.h"
#include "parser/pvprolog.h"
#include "parser/pvreport.h"
#include "parser/pvruletables.h"
#include "parser/pvsgmldecl.h"

namespace {

// Declarations counted for the internalSubset callback.
PVInt32 gElementDeclarations = 0;
PVInt32 gNotationDeclarations = 0;

ImportFunctions& imp() { return gParserCallbacks.import; }
bool foldGeneral() { return gSGMLDec && gSGMLDec->namecaseGeneral; }
bool foldEntity() { return gSGMLDec && gSGMLDec->namecaseEntity; }

PVWChar upper(PVInt32 c) {
  return static_cast<PVWChar>((c >= u'a' && c <= u'z') ? c - 32 : c);
}

// Consumes the text, compared with the input folded to upper case.
bool consumeFolded(std::u16string_view text) {
  std::vector<PVInt32> read;
  for (PVWChar unit : text) {
    PVInt32 c = getChar();
    read.push_back(c);
    if (c < 0 || upper(c) != unit) {
      pushBackChars(read.data(), static_cast<PVInt32>(read.size()));
      return false;
    }
  }
  return true;
}

void separators() {
  while (skipSeparators() != 0) {
  }
}

[[noreturn]] void expected(const PVWChar* what) {
  PVInt32 c = peekChar();
  std::u16string found = c < 0 ? std::u16string() : std::u16string(1, static_cast<PVWChar>(c));
  sgmlFatalError(202, sgmlFormatAux(127, what, found.c_str()).c_str());
}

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

std::u16string keyword() {
  return readKeyword(gSgmlKeyword) == 0 ? std::u16string() : std::u16string(gSgmlKeyword);
}

// A quoted identifier, taken as written.
bool readPlainLiteral(std::u16string& text) {
  PVInt32 quote = peekChar();
  if (quote != u'"' && quote != u'\'') return false;
  (void)getChar();
  text.clear();
  for (PVInt32 c = getChar(); c != quote; c = getChar()) {
    if (c == kEndOfInput) sgmlFatalError(199, sgmlAuxText(72));
    if (c == kEntityEnd) sgmlFatalError(78, sgmlAuxText(73));
    text += static_cast<PVWChar>(c > 0xFFFF ? u'?' : c);
  }
  return true;
}

std::u16string readParameterLiteral() {
  if (peekChar() != u'"' && peekChar() != u'\'') expected(u"\"");
  std::unique_ptr<PVWChar, PVFreeDeleter> text(getParameterLiteral(0, true));
  return text ? std::u16string(text.get()) : std::u16string();
}

// The names of a declaration: one name, or a group "(a|b|c)".
std::vector<std::u16string> readNameOrGroup(bool fold) {
  std::vector<std::u16string> names;
  if (peekChar() != u'(') {
    names.push_back(readRequiredName(fold));
    return names;
  }
  (void)getChar();
  for (;;) {
    separators();
    names.push_back(readRequiredToken(fold));
    separators();
    PVInt32 c = getChar();
    if (c == u')') return names;
    if (c != u'|' && c != u',' && c != u'&') expected(u")");
  }
}

struct ExternalId {
  bool present = false;
  std::u16string publicId, systemId;
};

ExternalId readExternalId() {
  ExternalId id;
  if (consumeFolded(u"PUBLIC")) {
    id.present = true;
    separators();
    if (!readPlainLiteral(id.publicId)) expected(u"\"");
    separators();
    readPlainLiteral(id.systemId);
  } else if (consumeFolded(u"SYSTEM")) {
    id.present = true;
    separators();
    readPlainLiteral(id.systemId);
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

void appendList(std::vector<PVInt16>& array, const std::vector<std::u16string>& names) {
  for (const auto& name : names) array.push_back(findOrAddElement(name));
  array.push_back(-1);
}

void parseElementDeclaration() {
  separators();
  std::vector<std::u16string> names = readNameOrGroup(foldGeneral());
  separators();
  PVUInt8 omission = 0;
  PVInt32 c = peekChar();
  bool minimisationGiven = c == u'-' || c == u'O' || c == u'o';
  if (minimisationGiven) {
    for (int i = 0; i < 2; ++i) {
      PVInt32 flag = getChar();
      if (flag == u'O' || flag == u'o') omission |= static_cast<PVUInt8>(1 << i);
      else if (flag != u'-') expected(u"- O");
      separators();
    }
  }
  // Omitted-tag flags make the document SGML: without an XML declaration and
  // an SGML declaration that says otherwise, tags may then be omitted.
  if (minimisationGiven && !gOmitTag && !gXmlDeclared && gSGMLDec && gSGMLDec->omittag == 0) {
    gSGMLDec->omittag = 1;
    gOmitTag = true;
  }
  std::vector<PVInt16> ids;
  for (const auto& name : names) ids.push_back(declareElementModel(name));
  PVUInt8 kind = kContentElement;
  if (peekChar() == u'(') {
    kind = static_cast<PVUInt8>(compileContentModel());
  } else {
    std::u16string word = keyword();
    if (word == u"EMPTY") kind = kContentEmpty;
    else if (word == u"ANY") kind = kContentAny;
    else if (word == u"CDATA") kind = kContentCdata;
    else if (word == u"RCDATA") kind = kContentRcdata;
    else expected(u"(");
  }
  PVInt16 exclusions = -1, inclusions = -1;
  for (;;) {
    separators();
    PVInt32 sign = peekChar();
    if (sign != u'-' && sign != u'+') break;
    (void)getChar();
    if (peekChar() != u'(') {
      unnextChar(sign);
      break;
    }
    std::vector<std::u16string> group = readNameOrGroup(foldGeneral());
    auto& array = sign == u'-' ? gRuleTables.exclusions : gRuleTables.inclusions;
    (sign == u'-' ? exclusions : inclusions) = static_cast<PVInt16>(array.size());
    appendList(array, group);
  }
  for (PVInt16 id : ids) {
    CListRecord& record = gRuleTables.cList[id];
    record.omission = omission;
    record.contentKind = kind;
    record.exclusions = exclusions;
    record.inclusions = inclusions;
  }
  gElementDeclarations += static_cast<PVInt32>(ids.size());
  requireDeclarationClose();
}

PVInt32 declaredValueOf(const std::u16string& word) {
  static const PVWChar* const kWords[] = {u"CDATA", u"ENTITY", u"ENTITIES", u"ID", u"IDREF",
                                          u"IDREFS", u"NAME", u"NAMES", u"NMTOKEN", u"NMTOKENS",
                                          u"NOTATION", u"NUMBER", u"NUMBERS", u"NUTOKEN", u"NUTOKENS"};
  for (PVInt32 i = 0; i < 15; ++i)
    if (word == kWords[i]) return i;
  return -1;
}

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

void parseAttlistDeclaration() {
  separators();
  std::vector<std::u16string> names = readNameOrGroup(foldGeneral());
  beginAttributeList(names);
  std::vector<PVInt16> elements = gRuleTables.attlistElements;
  for (;;) {
    separators();
    if (peekChar() == u'>') break;
    std::u16string name = readRequiredToken(foldGeneral());
    separators();
    PVInt32 type = kValueNameGroup;
    std::vector<std::u16string> group;
    if (peekChar() == u'(') {
      group = readNameOrGroup(foldGeneral());
    } else {
      type = declaredValueOf(keyword());
      if (type < 0) expected(u"CDATA");
      if (type == kValueNotation) {
        separators();
        group = readNameOrGroup(foldGeneral());
      }
    }
    separators();
    PVInt32 defaultKind = kDefaultValue;
    std::u16string value;
    if (peekChar() == u'#') {
      (void)getChar();
      std::u16string word = keyword();
      if (word == u"REQUIRED") defaultKind = kDefaultRequired;
      else if (word == u"IMPLIED") defaultKind = kDefaultImplied;
      else if (word == u"CURRENT") defaultKind = kDefaultCurrent;
      else if (word == u"CONREF") defaultKind = kDefaultConref;
      else if (word == u"FIXED") defaultKind = kDefaultFixed;
      else expected(u"#REQUIRED");
      if (defaultKind == kDefaultFixed) {
        separators();
        value = readParameterLiteral();
      }
    } else if (peekChar() == u'"' || peekChar() == u'\'') {
      value = readParameterLiteral();
    } else {
      value = readRequiredToken(foldGeneral());
    }
    if (type != kValueCdata) value = collapseTokens(value);
    for (PVInt16 element : elements) {
      PVInt16 attribute = declareAttribute(name, element);
      if (attribute < 0) continue;
      setDeclaredValue(type, attribute, element);
      if (!group.empty()) setValueGroup(group, attribute);
      setAttributeDefault(value, defaultKind, attribute, element);
    }
  }
  gRuleTables.attlistElements = elements;
  markRequiredAttributes();
  (void)getChar();
}

void parseEntityDeclaration() {
  separators();
  bool parameter = false;
  if (peekChar() == u'%') {
    (void)getChar();
    if (!isSeparatorChar(peekChar())) {
      unnextChar(u'%');
    } else {
      parameter = true;
      separators();
    }
  }
  std::u16string name;
  if (consumeFolded(u"#DEFAULT")) name = u"#DEFAULT";
  else name = readRequiredName(foldEntity());
  separators();
  EntityManagerFunctions& entities = gParserCallbacks.entity;
  PVInt32 c = peekChar();
  if (c == u'"' || c == u'\'') {
    std::u16string text = readParameterLiteral();
    entities.declareInternalEntity(name.c_str(), parameter, text.c_str(), kEntityInternalText, nullptr);
    requireDeclarationClose();
    return;
  }
  ExternalId id = readExternalId();
  if (!id.present) {
    std::u16string word = keyword();
    PVInt32 kind = word == u"CDATA" ? kEntityInternalCdata
                   : word == u"SDATA" ? kEntityInternalSdata
                   : word == u"PI"    ? kEntityInternalPi
                                      : 0;
    if (kind == 0) expected(u"\"");
    separators();
    std::u16string text = readParameterLiteral();
    entities.declareInternalEntity(name.c_str(), parameter, text.c_str(), kind, nullptr);
    requireDeclarationClose();
    return;
  }
  separators();
  PVInt32 kind = kEntityExternalText;
  std::u16string notation;
  std::u16string word = peekChar() == u'>' ? std::u16string() : keyword();
  if (word == u"NDATA" || word == u"CDATA" || word == u"SDATA") {
    kind = word == u"NDATA" ? kEntityNdata : word == u"CDATA" ? kEntityExternalCdata : kEntityExternalSdata;
    separators();
    notation = readRequiredName(foldGeneral());
  } else if (word == u"SUBDOC") {
    kind = kEntitySubdoc;
  } else if (!word.empty()) {
    expected(u">");
  }
  entities.declareExternalEntity(name.c_str(), id.publicId.c_str(), id.systemId.c_str(), nullptr,
                                 notation.empty() ? nullptr : notation.c_str(), kind, parameter);
  requireDeclarationClose();
}

void parseNotationDeclaration() {
  separators();
  std::u16string name = readRequiredName(foldGeneral());
  separators();
  ExternalId id = readExternalId();
  if (!id.present) expected(u"SYSTEM");
  gParserCallbacks.element.declareNotation(name.c_str(), id.publicId.c_str(), id.systemId.c_str(),
                                           parsePhase() != kPhaseExternalDtd);
  ++gNotationDeclarations;
  requireDeclarationClose();
}

void parseMarkupDeclaration() {
  pushContext(kContextDeclaration);
  switch (markupKeyword()) {
    case kKeywordElement: parseElementDeclaration(); break;
    case kKeywordAttlist: parseAttlistDeclaration(); break;
    case kKeywordEntity: parseEntityDeclaration(); break;
    case kKeywordNotation: parseNotationDeclaration(); break;
    case kKeywordComment:
      popContext();
      if (!readCommentDeclaration()) sgmlFatalError(5, sgmlAuxText(33));
      return;
    case kKeywordSection:
      popContext();
      readMarkedSectionStart(false);
      return;
    default: sgmlFatalError(5, sgmlAuxText(33));
  }
  popContext();
}

}  // namespace

PVInt32 parseDeclarationsUntil(PVInt32 terminator) {
  PVInt32 startDepth = openEntityDepth();
  for (;;) {
    PVInt32 c = peekChar();
    // The "]]>" of an open marked section, not the "]" that ends the subset.
    if (c == u']' && gOpenMarkedSections > 0 && readMarkedSectionEnd()) continue;
    if (c == terminator && terminator == u']' && openEntityDepth() <= startDepth) {
      (void)getChar();
      return c;
    }
    if (c == kEndOfInput) {
      if (terminator == kEntityEnd) return kEndOfInput;
      sgmlFatalError(199, sgmlAuxText(61));
    }
    if (c == kEntityEnd) {
      (void)getChar();
      if (terminator == kEntityEnd && openEntityDepth() <= startDepth) return kEntityEnd;
      continue;
    }
    if (isSeparatorChar(c)) {
      (void)getChar();
      continue;
    }
    if (c == u'%' && referenceParameterEntity(nullptr) >= 0) continue;
    if (readProcessingInstruction()) continue;
    if (readMarkedSectionStart(false) >= 0) continue;
    if (readMarkedSectionEnd()) continue;
    if (matchMdo()) {
      parseMarkupDeclaration();
      continue;
    }
    sgmlFatalError(5, sgmlAuxText(33));
  }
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
  ExternalId id = readExternalId();
  separators();
  if (imp().doctypeDeclaration)
    imp().doctypeDeclaration(name.c_str(), id.present ? id.publicId.c_str() : nullptr,
                             id.present ? id.systemId.c_str() : nullptr);
  gDoctypeSeen = true;
  if (imp().doctypeSeen) imp().doctypeSeen(true);
  if (peekChar() == u'[') {
    (void)getChar();
    gElementDeclarations = gNotationDeclarations = 0;
    pushContext(kContextSubset);
    startTextCapture();
    imp().parseDeclarationSubset(u']');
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
  requireDeclarationClose();
  popContext();
  if (id.present && !id.systemId.empty())
    loadExternalDtd(kEntityDoctype, name.c_str(), id.publicId.empty() ? nullptr : id.publicId.c_str(),
                    id.systemId.c_str(), nullptr);
  ElementId element = gParserCallbacks.element.findElement(nullptr, name.c_str(), kNoElement, false);
  if (element >= 0) gDocumentElement = element;
  if (imp().dtdComplete) {
    PVEntityDef record;
    record.kind = kEntityDoctype;
    record.name = name.data();
    imp().dtdComplete(&record);
  }
  setParsePhase(previousPhase);
  return true;
}

void readExternalSubset(PVEntityDef* doctype) {
  if (!doctype->text) return;
  if (imp().beginExternalDtd) imp().beginExternalDtd();
  PVInt32 previousPhase = parsePhase();
  bool wasValidating = gParseOptions.validating;
  openEntity(doctype);
  setParsePhase(kPhaseExternalDtd);
  pushContext(kContextSubset);
  gParseOptions.validating = true;
  struct Restore {
    PVInt32 phase;
    bool validating;
    ~Restore() {
      gParseOptions.validating = validating;
      setParsePhase(phase);
    }
  } restore{previousPhase, wasValidating};
  imp().parseDeclarationSubset(kEntityEnd);
  popContext();
  if (imp().dtdComplete) imp().dtdComplete(doctype);
}
