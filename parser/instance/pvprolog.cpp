#include "parser/instance/pvprolog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/memory/pvheap.h"
#include "parser/dtd/pvdtddecls.h"
#include "parser/dtd/pventities.h"
#include "parser/input/pvinput.h"
#include "parser/instance/pvinstance.h"
#include "parser/input/pvnames.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/input/pvparserstate.h"
#include "parser/input/pvreport.h"
#include "parser/dtd/pvsgmldecl.h"
#include "parser/dtd/pvstatemachine.h"
#include "parser/input/pvxmldecl.h"
#include "parser/instance/pvxmlsyntax.h"
#include "platform/text/pvutf.h"

namespace {

constexpr std::size_t kMarkedContentSize = 512;

std::u16string gCommentBuffer;

ImportFunctions& imp() { return gParserCallbacks.import; }
bool validating() { return gParseOptions.validating; }
bool inDtd() { return currentContext() == kContextSubset || parsePhase() == kPhaseExternalDtd; }
bool reportsHere() { return validating() || currentContext() == kContextContent; }

// Character data of a CDATA or RCDATA marked section on its way to the application.
class MarkedContent {
public:
  void Deliver(PVInt32 c) {
    if (!gTextFree) {
      imp().characterData(c);
      return;
    }
    if (c > 0xFFFF) {
      Flush();
      if (gParserCallbacks.app.appSpecialCharacter) gParserCallbacks.app.appSpecialCharacter(static_cast<PVUInt32>(c));
      return;
    }
    if (buffer_.size() >= kMarkedContentSize) Flush();
    buffer_ += static_cast<PVWChar>(c);
  }
  // Deliver for each of a run of characters of the basic plane.
  void DeliverRun(const PVWChar* run, std::size_t count) {
    while (count > 0) {
      if (!gTextFree || buffer_.size() >= kMarkedContentSize) {
        Deliver(*run++);
        --count;
        continue;
      }
      const std::size_t taken = std::min(count, kMarkedContentSize - buffer_.size());
      buffer_.append(run, taken);
      run += taken;
      count -= taken;
    }
  }
  // Nothing held any more; the buffer is kept for the next section.
  void Clear() { buffer_.clear(); }
  // True when a final line feed was held back.
  bool Flush() {
    bool hold = validating() && !buffer_.empty() && buffer_.back() == u'\n';
    if (hold) buffer_.pop_back();
    if (!buffer_.empty() && gParserCallbacks.app.appCharacters)
      gParserCallbacks.app.appCharacters(buffer_.data(), static_cast<PVInt32>(buffer_.size()));
    buffer_.clear();
    if (hold) buffer_ = u"\n";
    return hold;
  }

private:
  std::u16string buffer_;
};

MarkedContent gMarkedContent;

bool nextIsSectionEnd() { return consumeChars(u"]]>") != 0; }

// Printable ASCII, tab and line feed less `stop`: text that the loops over
// comments and marked sections take in runs, each a valid XML character
// that needs no look at its own.
PVAsciiSet plainTextExcept(std::u16string_view stop) {
  PVAsciiSet set;
  set.Add(u'\t');
  set.Add(u'\n');
  for (PVInt32 c = 0x20; c < 0x7F; ++c)
    if (stop.find(static_cast<PVWChar>(c)) == std::u16string_view::npos) set.Add(c);
  return set;
}

// The characters of a marked section in content up to its end, which must
// come in the entity the section began in, delivered; a run takes the
// characters of `text`.
void readMarkedCharacters(bool withReferences, const PVWChar* what, const PVAsciiSet& text) {
  PVInt32 startDepth = openEntityDepth();
  const auto atSectionEnd = [startDepth] { return openEntityDepth() == startDepth && nextIsSectionEnd(); };
  // A run takes no "]", so the end is looked for after each run. A run that
  // filled less than its buffer stopped before a character it does not
  // take: that one is read on its own, with no run tried first.
  bool runStopped = false;
  for (;;) {
    if (runStopped) {
      runStopped = false;
    } else {
      PVWChar run[256];
      const std::size_t n = readAsciiRun(run, std::size(run), text);
      if (n > 0) {
        gMarkedContent.DeliverRun(run, n);
        runStopped = n < std::size(run);
        if (atSectionEnd()) break;
        continue;
      }
      if (atSectionEnd()) break;
    }
    PVInt32 c = getChar();
    if (c == kEndOfInput) sgmlFatalError(199, sgmlFormatAux(61, what).c_str());
    if (c == kEntityEnd) {
      if (openEntityDepth() <= startDepth) sgmlFatalError(78, sgmlAuxText(110));
      if (imp().entityEnd) imp().entityEnd();
      continue;
    }
    if (xmlSyntaxChecks()) checkXmlChar(c);
    if (c == 0x7F) continue;
    if (withReferences && c == u'&') {
      unnextChar(c);
      PVInt32 value = readCharacterReference(nullptr);
      if (value != kNothingChar) {
        gMarkedContent.Deliver(value);
        continue;
      }
      if (PVEntityDef* entity = referenceGeneralEntity()) {
        if (entity->kind == kEntitySubdoc) sgmlFatalError(202, u"SUBDOC entities not supported.");
        if (entity->kind == kEntityInternalPi) sgmlFatalError(202, sgmlFormatAux(117, entity->name).c_str());
        if (entity->kind == kEntityNdata || entity->kind == kEntityExternalCdata ||
            entity->kind == kEntityExternalSdata || entity->kind == kEntityInternalCdata ||
            entity->kind == kEntityInternalSdata) {
          if (gParserCallbacks.app.appDataEntity) gParserCallbacks.app.appDataEntity(entity);
          entity->length = 0;
        }
        openEntity(entity);
        continue;
      }
      c = getChar();
    }
    gMarkedContent.Deliver(c);
  }
}

void readMarkedContent(bool withReferences, const PVWChar* what) {
  PVInt32 context = currentContext();
  if (context != kContextContent) {
    if (!nextIsSectionEnd()) sgmlFatalError(70, sgmlFormatAux(62, what).c_str());
    --gOpenMarkedSections;
    if (imp().markedSectionEnd) imp().markedSectionEnd();
    return;
  }
  static const PVAsciiSet kText = plainTextExcept(u"]"), kTextWithoutReferences = plainTextExcept(u"]&");
  const PVAsciiSet& text = withReferences ? kTextWithoutReferences : kText;
  // Most sections are short plain text standing in the input before their
  // end: taken with it in one step.
  PVWChar plainText[256];
  const PVInt32 plainLength = takeAsciiTextBefore(u"]]>", text, plainText, std::size(plainText));
  if (plainLength >= 0)
    gMarkedContent.DeliverRun(plainText, static_cast<std::size_t>(plainLength));
  else
    readMarkedCharacters(withReferences, what, text);
  if (gMarkedContent.Flush()) unnextChar(u'\n');
  gMarkedContent.Clear();
  --gOpenMarkedSections;
  if (imp().markedSectionEnd) imp().markedSectionEnd();
}

void skipIgnoredSection() {
  int depth = 1;
  PVInt32 startDepth = openEntityDepth();
  while (depth > 0) {
    if (consumeChars(u"<![")) {
      ++depth;
      continue;
    }
    if (nextIsSectionEnd()) {
      --depth;
      continue;
    }
    PVInt32 c = getChar();
    if (c == kEndOfInput) sgmlFatalError(199, sgmlAuxText(61));
    if (c == kEntityEnd && openEntityDepth() <= startDepth) sgmlFatalError(73, nullptr);
  }
  --gOpenMarkedSections;
  if (imp().markedSectionEnd) imp().markedSectionEnd();
}

PVInt32 keywordBit(std::u16string_view keyword) {
  static const struct {
    const PVWChar* name;
    PVInt32 bit;
  } kKeywords[] = {{u"TEMP", kSectionTemp},     {u"INCLUDE", kSectionInclude}, {u"RCDATA", kSectionRcdata},
                   {u"CDATA", kSectionCdata},   {u"IGNORE", kSectionIgnore}};
  for (const auto& k : kKeywords)
    if (keyword == k.name) return k.bit;
  return kSectionUnknown;
}

// Status keywords of a marked section inside a DTD, up to "[".
void readDtdSectionStatus(MarkedSectionStatus& status) {
  PVInt32 startDepth = openEntityDepth();
  for (;;) {
    PVInt32 c = peekChar();
    if (c == kEndOfInput) sgmlFatalError(199, sgmlAuxText(61));
    if (c == u'[' && openEntityDepth() <= startDepth) {
      if (status.allBits == 0) noteSgmlForm(u"<![[");
      return;
    }
    if (c == u'(') sgmlFatalError(71, nullptr);
    if (c == kEntityEnd) {
      (void)getChar();
      if (status.parameterReferences > 0) --status.parameterReferences;
      continue;
    }
    if (isSeparatorChar(c)) {
      (void)getChar();
      continue;
    }
    if (c == u'-' && readComment(false)) continue;
    if (c == u'%') {
      const bool written = openEntityDepth() <= startDepth;
      if (referenceParameterEntity(nullptr) >= 0) {
        ++status.parameterReferences;
        if (written && status.parameterNames.size() < static_cast<std::size_t>(std::max(gQuantity.grpcnt, 1)))
          status.parameterNames.emplace_back(gEntityName);
        continue;
      }
    }
    if (c == u'[') {  // the "[" of a section opened inside a parameter entity
      (void)getChar();
      continue;
    }
    if (readKeyword(gSgmlKeyword) == 0) sgmlFatalError(70, sgmlFormatAux(12, u"[").c_str());
    PVInt32 bit = keywordBit(gSgmlKeyword);
    if (bit == kSectionUnknown) sgmlFatalError(70, sgmlFormatAux(63, gSgmlKeyword).c_str());
    // XML's conditional sections take one keyword, INCLUDE or IGNORE, in upper case.
    if (lastKeywordWasFolded() || (bit != kSectionInclude && bit != kSectionIgnore) || status.allBits != 0)
      noteSgmlForm(gSgmlKeyword);
    status.allBits |= bit;
    if (openEntityDepth() <= startDepth) status.literalBits |= bit;
  }
}

}  // namespace

const PVWChar* commentBuffer() { return gCommentBuffer.c_str(); }

void resetPrologState() {
  resetXmlSyntaxState();
  gCommentBuffer.clear();
  gMarkedContent = MarkedContent();
}

// ---- Comments ----

namespace {

// XML: the characters up to the closing delimiter, which must come in the
// entity the construct began in, into `text`; each must be an XML character.
// `plain` is plainTextExcept of the delimiter's first character, made once by
// the caller.
void readXmlTextUntil(std::u16string& text, std::u16string_view close, const PVAsciiSet& plain, const PVWChar* what) {
  text.clear();
  // Most are short plain text standing in the input before their close.
  PVWChar plainText[256];
  if (const PVInt32 n = takeAsciiTextBefore(close, plain, plainText, std::size(plainText)); n >= 0) {
    text.assign(plainText, static_cast<std::size_t>(n));
    return;
  }
  PVInt32 startDepth = openEntityDepth();
  while (!consumeChars(close)) {
    PVWChar run[256];
    if (const std::size_t n = readAsciiRun(run, std::size(run), plain)) {
      text.append(run, n);
      continue;
    }
    PVInt32 c = getChar();
    if (c == kEndOfInput) sgmlFatalError(199, sgmlFormatAux(113, what).c_str());
    if (c == kEntityEnd) {
      if (openEntityDepth() <= startDepth) sgmlFatalError(78, sgmlFormatAux(113, what).c_str());
      continue;
    }
    checkXmlChar(c);
    pvAppendUtf16(text, static_cast<char32_t>(c));
  }
}

// XML: "<!--" was read; the comment runs to the first "--", which must be
// followed by ">".
void readXmlComment() {
  static const PVAsciiSet kCommentText = plainTextExcept(u"-");
  readXmlTextUntil(gCommentBuffer, u"--", kCommentText, u"comment");
  if (!consumeChars(u">")) sgmlFatalError(6, sgmlAuxText(191));
}

}  // namespace

bool readCommentDeclaration() {
  if (xmlSyntaxChecks()) {
    if (!consumeChars(u"<!--")) return false;
    bool notify = reportsHere();
    if (notify && imp().commentStart) imp().commentStart();
    readXmlComment();
    if (notify && imp().commentText) imp().commentText(gCommentBuffer.c_str());
    if (notify && imp().commentEnd) imp().commentEnd();
    return true;
  }
  if (!matchMdo()) return false;
  if (consumeChars(u">")) return true;
  if (!matchDelimiter(gDelims.com, kFollowAny)) {
    unreadMdo();
    return false;
  }
  bool notify = reportsHere();
  if (notify && imp().commentStart) imp().commentStart();
  while (readComment(true)) {
    while (isSeparatorChar(peekChar())) (void)getChar();
    if (consumeChars(u">")) break;
    if (!matchDelimiter(gDelims.com, kFollowAny)) {
      // Anything else inside a comment declaration is an error; skip to its end.
      sgmlReport(5, sgmlFormatAux(84, u">").c_str(), kError);
      for (PVInt32 c = getChar(); c != u'>' && c != kEndOfInput; c = getChar()) {
      }
      break;
    }
  }
  if (notify && imp().commentEnd) imp().commentEnd();
  return true;
}

bool readComment(bool inCommentDeclaration) {
  if (!consumeChars(gDelims.com)) return false;
  // Comments among a declaration's parameters are sound SGML; only XML refuses them.
  if (!inCommentDeclaration && parsePhase() != kPhaseSgmlDeclaration) noteXmlSubsetViolation(190);
  gCommentBuffer.clear();
  for (;;) {
    PVInt32 c = getChar();
    if (c == kEndOfInput) {
      sgmlReport(50, sgmlAuxText(178), kError);
      break;
    }
    if (c == kEntityEnd) {
      sgmlReport(78, sgmlFormatAux(113, u"comment").c_str(), kError);
      continue;
    }
    if (c != u'-') {
      if (!gOmitTag && gParseOptions.wellFormed && !isXmlCharacter(c)) sgmlFatalError(67, nullptr);
      pvAppendUtf16(gCommentBuffer, static_cast<char32_t>(c));
      continue;
    }
    PVInt32 next = getChar();
    if (next == u'-') {
      if (!inCommentDeclaration || peekChar() == u'>' || isSeparatorChar(peekChar()) || peekChar() == kEndOfInput) break;
      sgmlReport(6, sgmlAuxText(191), kError);
      gCommentBuffer += u"--";
      continue;
    }
    if (next == kEntityEnd) sgmlFatalError(78, sgmlFormatAux(113, u"comment").c_str());
    gCommentBuffer += u'-';
    unnextChar(next);
  }
  if (reportsHere() && imp().commentText) imp().commentText(gCommentBuffer.c_str());
  return true;
}

// ---- Marked sections ----

PVInt32 readMarkedSectionStart(bool deliver) {
  if (!consumeChars(u"<![")) return -1;
  ++gOpenMarkedSections;
  if (gOpenMarkedSections == gQuantity.taglvl + 1) sgmlConfirm(8033, nullptr);
  MarkedSectionStatus status;
  bool dtd = inDtd();  // asked before the declaration context hides the subset
  // XML: conditional sections belong to the external subset only.
  if (dtd && inInternalSubset()) noteXmlSubsetViolation(211);
  // An SGML instance marks its sections with status keywords and parameter
  // entities as a DTD does; XML's instance knows CDATA sections only.
  const bool keywords = dtd || sgmlDocument();
  pushContext(kContextDeclaration);
  if (!keywords) {
    // The status keyword's "[" is the section's open: taken with it.
    if (!consumeChars(u"CDATA[")) sgmlFatalError(103, sgmlAuxText(183));
    status.literalBits = status.allBits = kSectionCdata;
  } else {
    readDtdSectionStatus(status);
  }
  popContext();
  if (keywords && !consumeChars(u"[")) sgmlFatalError(70, sgmlFormatAux(12, u"[").c_str());
  if (imp().markedSectionStart) imp().markedSectionStart(&status);
  PVInt32 bits = status.allBits;
  bool keepIgnore = gParseOptions.keepIgnore;
  if (!keepIgnore && !inDtd() && !gOmitTag) bits &= ~kSectionIgnore;
  (void)deliver;
  if (bits & kSectionIgnore) {
    if (!keepIgnore && !inDtd() && gOmitTag) {
      gTextFree = true;
      readMarkedContent(false, u"CDATA");
    } else {
      skipIgnoredSection();
    }
  } else if (bits & kSectionCdata) {
    readMarkedContent(false, u"CDATA");
  } else if (bits & kSectionRcdata) {
    readMarkedContent(true, u"RCDATA");
  }
  return 0;
}

bool readMarkedSectionEnd() {
  if (!consumeChars(u"]]>")) return false;
  if (gOpenMarkedSections <= 0) sgmlFatalError(72, nullptr);
  --gOpenMarkedSections;
  gMarkedContent.Flush();
  if (imp().markedSectionEnd) imp().markedSectionEnd();
  return true;
}

// ---- Processing instructions ----

namespace {

// XML: the instruction runs to "?>" whatever it holds.
std::u16string readXmlProcessingInstruction() {
  static const PVAsciiSet kInstructionText = plainTextExcept(u"?");
  std::u16string text;
  readXmlTextUntil(text, u"?>", kInstructionText, u"processing instruction");
  bool declaration = xmlDeclarationPending() && text.size() > 3 && text.compare(0, 3, u"xml") == 0 &&
                     isXmlWhite(text[3]);
  if (!declaration) checkPiTarget(text);
  return text;
}

}  // namespace

bool readProcessingInstruction() {
  if (!consumeChars(gDelims.pio)) return false;
  if (xmlSyntaxChecks()) {
    std::u16string text = readXmlProcessingInstruction();
    if (gParserCallbacks.app.appProcessingInstruction) gParserCallbacks.app.appProcessingInstruction(text.c_str());
    return true;
  }
  std::u16string text;
  std::size_t capacity = static_cast<std::size_t>(std::max(gQuantity.pilen, 16));
  PVInt32 startDepth = openEntityDepth();
  for (;;) {
    if (consumeChars(u"?>")) break;
    PVInt32 c = peekChar();
    bool ended = c == kEndOfInput || (c == kEntityEnd && openEntityDepth() <= startDepth);
    if (text.size() >= capacity || ended) {
      std::size_t close = text.find(u'>');
      if (close != std::u16string::npos) {
        // The SGML form: it ends at its first ">", the rest is read again.
        std::u16string rest = text.substr(close + 1);
        text.resize(close);
        for (auto it = rest.rbegin(); it != rest.rend(); ++it) unnextChar(*it);
        break;
      }
      if (ended) {
        sgmlReport(78, sgmlFormatAux(113, u"processing instruction").c_str(), kError);
        break;
      }
      capacity += 1024;
    }
    c = getChar();
    if (c == kEntityEnd) continue;
    pvAppendUtf16(text, static_cast<char32_t>(c));
  }
  if (reportsHere() && gParserCallbacks.app.appProcessingInstruction)
    gParserCallbacks.app.appProcessingInstruction(text.c_str());
  return true;
}

// ---- Prolog and instance ----

void skipOtherProlog() {
  for (;;) {
    skipWhitespace();
    // The application may take what stands here out of the input (a page's
    // server code before its first tag) and leave an instruction in its place.
    if (imp().pollInput && !xmlSyntaxChecks()) imp().pollInput();
    if (readProcessingInstruction()) continue;
    if (readCommentDeclaration()) continue;
    return;
  }
}

void parseProlog() {
  skipOtherProlog();
  parseDoctype();
  skipOtherProlog();
  if (consumeChars(u"<!DOCTYPE")) sgmlFatalError(191, nullptr);
  if (consumeChars(u"<!LINKTYPE")) sgmlFatalError(190, nullptr);
}

void parseInstanceStart() {
  raiseXmlSubsetViolation();
  setParsePhase(kPhaseInstance);
  if (peekChar() == kEndOfInput) {
    if (xmlSyntaxChecks() && gDoctypeSeen) sgmlFatalError(199, sgmlAuxText(212));
    bool answered = false;
    if (imp().getDocumentTypeOverride) {
      PVWChar buffer[1024] = {0};
      bool isSchema = false, isFile = false;
      answered = imp().wantsDocumentTypeOverride && imp().wantsDocumentTypeOverride() &&
                 imp().getDocumentTypeOverride(buffer, 1024, &isSchema, &isFile);
    }
    // Pasted markup made of comments and instructions alone (a fragment
    // read for a document that has its type) needs no document type of its own.
    const bool fragmentTyped = gParseOptions.fragment && !gParseOptions.wellFormed && imp().hasDocumentType &&
                               imp().hasDocumentType();
    if (!gDoctypeSeen && !answered && !fragmentTyped) askForDtd();
    return;
  }
  gContentKind = kContentAny;
  pushContext(kContextContent);
  if (gRelaxedRoot || gParseOptions.fragment) {
    parseFragmentTop();
  } else {
    bool explicitStart = false;
    ElementId element = nextStartElement(&explicitStart);
    if (element >= 0) parseElement(element, explicitStart);
  }
  popContext();
  if (gOpenMarkedSections > 0) {
    if (validating()) sgmlFatalError(72, sgmlAuxText(21));
    while (gOpenMarkedSections > 0) {
      --gOpenMarkedSections;
      if (imp().markedSectionEnd) imp().markedSectionEnd();
    }
  }
  if (gPendingStart != kNoElement) sgmlFatalError(202, sgmlAuxText(70));
}

void parseDocumentEntityBody() {
  pushContext(kContextContent);
  parseProlog();
  parseInstanceStart();
  skipOtherProlog();
  while (gParseOptions.fragment) {
    PVInt32 c = peekChar();
    if (c == kEndOfInput || c == kEntityEnd) break;
    PVInt32 markup = classifyNext();
    if (markup != kMarkupStartTag) break;
    bool explicitStart = false;
    ElementId element = nextStartElement(&explicitStart);
    if (element < 0) break;
    parseElement(element, explicitStart);
    skipOtherProlog();
  }
  popContext();
}

void askForDtd() {
  PVWChar buffer[1024] = {0};
  if (imp().getDefaultDocumentType) imp().getDefaultDocumentType(buffer, 1024);
  std::u16string name(buffer);
  if (name.empty()) sgmlFatalError(0, nullptr);
  std::size_t dot = name.rfind(u'.');
  std::u16string extension = dot == std::u16string::npos ? u"" : name.substr(dot);
  for (auto& c : extension)
    if (c >= u'a' && c <= u'z') c = static_cast<PVWChar>(c - 32);
  std::u16string typeName = gDoctypeName ? gDoctypeName : u"";
  if (extension == u".RLD" || extension == u".XSD") {
    std::size_t colon = typeName.find(u':');
    std::u16string local = colon == std::u16string::npos ? typeName : typeName.substr(colon + 1);
    loadExternalDtd(kEntitySchema, local.c_str(), nullptr, nullptr, name.c_str());
  } else {
    loadExternalDtd(kEntityDoctype, typeName.c_str(), nullptr, nullptr, name.c_str());
  }
}

void loadExternalDtd(PVInt32 kind, const PVWChar* name, const PVWChar* publicId,
                     const PVWChar* systemId, const PVWChar* fileName) {
  PVEntityDef record;
  record.kind = kind;
  record.external = 1;
  record.name = sgmlStrDup(name ? name : u"", "DTD entity name");
  record.publicId = publicId ? sgmlStrDup(publicId, "DTD public id") : nullptr;
  record.systemId = systemId ? sgmlStrDup(systemId, "DTD system id") : nullptr;
  record.fileName = fileName ? sgmlStrDup(fileName, "DTD file name") : nullptr;
  record.base = gParseDocPath ? sgmlStrDup(gParseDocPath, "DTD base") : nullptr;
  struct RecordGuard {
    PVEntityDef* record;
    ~RecordGuard() { freeEntityDef(record); }
  } guard{&record};
  if (imp().prepareDtdEntity) imp().prepareDtdEntity(&record);
  bool rules = imp().isCompiledRules && imp().isCompiledRules(&record);
  if (!rules) {
    if (record.name && std::u16string_view(record.name).size() == 4) {
      std::u16string folded(record.name);
      for (auto& c : folded)
        if (c >= u'a' && c <= u'z') c = static_cast<PVWChar>(c - 32);
      if (folded == u"XXXX") record.name[0] = 0;
    }
    if (gParserCallbacks.entity.locateExternalEntity) gParserCallbacks.entity.locateExternalEntity(&record, validating());
    // An SGML document without a declaration of its own takes the one kept
    // beside its DTD, before the DTD (or its compiled rules) is chosen.
    if (kind == kEntityDoctype && !gXmlDeclared && !sgmlDeclarationRead() && imp().reservedImport0)
      imp().reservedImport0(record.publicId ? record.publicId : record.name, record.fileName);
    rules = imp().isCompiledRules && imp().isCompiledRules(&record);
  }
  if (kind == kEntitySchema) gNamespaceAware = true;
  noteExternalMarkup();
  if (rules) {
    gRulesLoaded = true;
    if (imp().readCompiledRules) imp().readCompiledRules(&record);
    return;
  }
  if (kind == kEntitySchema) {
    if (!imp().loadSchema || !imp().loadSchema(&record))
      sgmlFatalError(125, record.fileName ? record.fileName : u"");
    return;
  }
  readExternalSubset(&record);
}
