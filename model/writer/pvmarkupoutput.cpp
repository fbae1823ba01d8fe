/*
 * Turns document nodes into XML or SGML markup piece by piece and hands the characters to an
 * encoder, which has to be set before anything is written. The form of text, tags, sections and
 * references depends on shared settings: whether the document is XML, whether the markup is meant
 * for the parser, the output encoding and the line end. Start and end markup of an element repeat
 * the same tests, so the two must change together. The prolog comes from the document's own
 * declarations, tables and doctype, partly through free functions that only build strings.
 */
#include "model/writer/pvmarkupoutput.h"
#include "model/writer/pvservercode.h"
#include "model/document/pvdocumentfile.h"

#include "base/encoding/pvcharrefs.h"
#include "base/memory/pvheap.h"
#include "base/encoding/pvtextencoder.h"
#include "base/memory/pvwidebuffer.h"
#include "model/nodes/pvcharrefnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvdoctype.h"
#include "model/rules/pvrules.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pventityrefnode.h"
#include "model/writer/pvescapechar.h"
#include "model/nodes/pvmarkedsection.h"
#include "model/nodes/pvmarkedsectionstatus.h"
#include "model/nodes/pvpinode.h"
#include "model/revisions/pvrevisionmarks.h"
#include "model/writer/pvstarttagattrs.h"
#include "platform/text/pvprintf.h"

#include <memory>
#include <string_view>

namespace {

constexpr std::u16string_view kCDataOpen = u"<![CDATA[";
constexpr std::u16string_view kCDataClose = u"]]>";

bool isHighSurrogate(PVWChar c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(PVWChar c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The code point at text[i] and the units it takes.
PVInt32 codePointAt(const PVWChar* text, std::size_t count, std::size_t i, std::size_t& units) {
  // An unpaired surrogate counts as one unit and is returned as it stands, so a caller stepping by
  // units always moves forward.
  units = 1;
  if (isHighSurrogate(text[i]) && i + 1 < count && isLowSurrogate(text[i + 1])) {
    units = 2;
    // For D83D DE00 the first part gives 0x3D << 10 = 0xF400 and the second 0x200; with 0x10000
    // added the result is 0x1F600.
    return 0x10000 + ((text[i] - 0xD800) << 10) + (text[i + 1] - 0xDC00);
  }
  return text[i];
}

// The cast is unchecked: callers must know that the node is a marked section.
PVUInt16 sectionStatus(const PVNode* node) {
  return static_cast<const PVMarkedSectionNode*>(node)->GetStatus();
}

// Takes null, and tests the kind before sectionStatus casts the node.
bool isCDataSection(const PVNode* node) {
  return node && node->GetKind() == kKindMarkedSection &&
         (sectionStatus(node) & PVMarkedSectionStatus::kCData);
}

// Element names fetched from the document belong to the caller and are released with pvFree, which
// is why they are held with this deleter.
struct FreeText {
  void operator()(PVWChar* p) const { pvFree(p); }
};

}  // namespace

// With a null node or one outside a document, document_ stays null, and the output then behaves as
// XML in UTF-8. The line-end setting is read once here, so a later change in the document does not
// reach this object.
PVMarkupOutput::PVMarkupOutput(PVNode* node, bool parserInput)
    : node_(node), parserInput_(parserInput) {
  PVDocRoot* root = node ? node->GetDocRoot() : nullptr;
  document_ = root ? root->GetDocument() : nullptr;
  lineEnd_ = document_ ? document_->GetPrologMode() : 0;
}

// The encoder is kept as a bare pointer and must stay valid while this object writes. With
// rawChars set, character reference nodes come out as plain characters, except those that have a
// predefined reference.
void PVMarkupOutput::SetEncoder(PVTextEncoder* encoder, bool rawChars) {
  encoder_ = encoder;
  raw_ = rawChars;
}

PVDocType* PVMarkupOutput::DocType() const { return document_ ? document_->GetDocType() : nullptr; }

bool PVMarkupOutput::IsXml() const { return !document_ || document_->IsXml(); }

// Without a doctype an element counts as mixed content, so its text is escaped and not put in a
// CDATA wrapper.
PVUInt8 PVMarkupOutput::ContentKind(const PVNode* node) const {
  const PVDocType* doctype = DocType();
  return doctype ? doctype->GetContentKind(node->GetElementId()) : kPVContentMixed;
}

bool PVMarkupOutput::IsCDataOrRCDataElement(const PVNode* node) const {
  if (!node->IsElement()) return false;
  const PVUInt8 kind = ContentKind(node);
  return kind == kPVContentCData || kind == kPVContentRCData;
}

// ---- Text ----------------------------------------------------------------------

void PVMarkupOutput::WriteChars(const PVWChar* text, std::size_t count) {
  // Empty runs stop here, so callers can flush what they have gathered without testing its length.
  if (count) encoder_->WriteChars(text, count);
}

// Null writes nothing. The line ends in the text are rewritten, so a "\n" in a literal passed here
// becomes the document's line end.
void PVMarkupOutput::Write(const PVWChar* text) {
  if (text) WriteTextLines(text, std::char_traits<PVWChar>::length(text));
}

// Parser input gets "\n" whatever the document says. A setting that is neither the LF nor the CR
// value ends up as "\r\n".
void PVMarkupOutput::WriteNewline() {
  if (parserInput_ || lineEnd_ == PVDocument::kLineEndLF)
    WriteChars(u"\n", 1);
  else if (lineEnd_ == PVDocument::kLineEndCR)
    WriteChars(u"\r", 1);
  else
    WriteChars(u"\r\n", 2);
}

// Gives "\r", "\n" and "\r\n" alike the output's line end. With LF, "a\r\nb\rc" becomes "a\nb\nc":
// at index 1 "a" is flushed and the "\n" skipped, so from is 3; at index 4 "b" is flushed and from
// is 5; the last call writes "c".
void PVMarkupOutput::WriteTextLines(const PVWChar* text, std::size_t count) {
  std::size_t from = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (text[i] != u'\r' && text[i] != u'\n') continue;
    WriteChars(text + from, i - from);
    WriteNewline();
    if (text[i] == u'\r' && i + 1 < count && text[i + 1] == u'\n') ++i;
    from = i + 1;
  }
  WriteChars(text + from, count - from);
}

// Gathers characters that need no replacement into a run starting at from, and flushes the run
// when a replacement comes up. The runs go through WriteTextLines, so line ends are converted on
// the way.
void PVMarkupOutput::WriteTextEscaped(const PVWChar* text, std::size_t count,
                                      PVInt32 encodingCode) {
  const PVEntityTable* table = document_ ? &document_->GetEntityTable() : nullptr;
  std::size_t from = 0;
  for (std::size_t i = 0; i < count;) {
    std::size_t units;
    const PVInt32 c = codePointAt(text, count, i, units);
    const std::u16string_view all(text, count);
    // In XML the ">" of a "]]>" is tested first and gets its reference here, whatever pvEscapeChar
    // would answer for a lone ">".
    const PVWChar* replacement = !IsXml()                    ? pvEscapeSgmlChar(all, i, c, encodingCode)
                                 : pvClosesSection(all, i) ? u"&gt;"
                                                           : pvEscapeChar(c, encodingCode, table);
    // The replacement may lie in the process-wide reference buffer, so it has to be written before
    // the next turn asks for another.
    if (replacement) {
      WriteTextLines(text + from, i - from);
      WriteChars(replacement, std::char_traits<PVWChar>::length(replacement));
      from = i + units;
    }
    i += units;
  }
  WriteTextLines(text + from, count - from);
}

// Text inside a CDATA wrapper: a "]]>" in it, or a character the encoding
// cannot carry, closes the section for a moment so the text reads back
// unchanged.
void PVMarkupOutput::WriteCDataText(const PVWChar* text, std::size_t count) {
  const PVInt32 code = OutputEncoding();
  std::size_t from = 0;
  for (std::size_t i = 0; i < count;) {
    std::size_t units;
    const PVInt32 c = codePointAt(text, count, i, units);
    // The section is split between "]]" and ">". For "a]]>b" the run "a]]" is flushed at index 3,
    // the section is closed and reopened, and from stays at 3, so ">b" follows:
    // "a]]]]><![CDATA[>b".
    if (pvClosesSection(std::u16string_view(text, count), i)) {
      WriteTextLines(text + from, i - from);
      WriteString(u"]]><![CDATA[");
      from = i;
    } else if (!pvEncodingCarries(code, c)) {
      WriteTextLines(text + from, i - from);
      WriteString(u"]]>");
      // A reference is recognised only outside a CDATA section, so it stands between the closing
      // and the new opening delimiter. Here from moves past the character, as the reference takes
      // its place.
      Write(hexCharRef(mapC1ForOutput(c)));
      WriteString(u"<![CDATA[");
      from = i + units;
    }
    i += units;
  }
  WriteTextLines(text + from, count - from);
}

// Decides between escaped text and text written as it stands or wrapped in CDATA. WriteCharData
// relies on the answer agreeing with the delimiters written around the node, so a change here has
// to be matched in the start and end markup.
bool PVMarkupOutput::NeedsEscaping(const PVNode* node) const {
  switch (node->GetKind()) {
    case kKindDocRoot: return true;
    case kKindMarkedSection: {
      // SGML: the content of an ignored section is its text as read, and a
      // parameter entity may have switched the section since.
      if (!IsXml() && !parserInput_) {
        const auto* section = static_cast<const PVMarkedSectionNode*>(node);
        return !(section->GetStoredEffectiveStatus() & (PVMarkedSectionStatus::kIgnore | PVMarkedSectionStatus::kCData));
      }
      // One keyword counts, by the precedence of the status keywords.
      const PVUInt16 status = sectionStatus(node);
      // Several status bits can be set at once: a section with both CDATA and INCLUDE stops here
      // and is not escaped.
      if (status & PVMarkedSectionStatus::kCData) return false;
      // SGML keeps RCDATA sections as such: their text is escaped.
      if (status & PVMarkedSectionStatus::kRCData) return !IsXml();
      // Reached without CDATA or RCDATA; a section that is not INCLUDE either has its text left
      // unescaped.
      return (status & PVMarkedSectionStatus::kInclude) != 0;
    }
    default:
      // Element text is escaped unless its content is CDATA. Text below any other kind of node is
      // not.
      return node->IsElement() && ContentKind(node) != kPVContentCData;
  }
}

PVInt32 PVMarkupOutput::OutputEncoding() const {
  if (!document_) return PVTextEncoder::kUtf8;
  const PVInt32 code = document_->GetOutputEncoding();
  // The parser reads the markup of a document whose encoding is not chosen
  // yet as the file will be written: saving settles such a document on UTF-8.
  // Character references in its place would be data, also for white space.
  return parserInput_ && !pvDeclaredEncodingName(code) ? PVInt32(PVTextEncoder::kUtf8) : code;
}

// The text may hold any mix of line ends: all three ways of writing it convert them.
void PVMarkupOutput::WriteCharData(const PVNode* node, const PVWChar* text, std::size_t count) {
  if (NeedsEscaping(node)) {
    WriteTextEscaped(text, count, OutputEncoding());
    return;
  }
  // An SGML section other than a CDATA one carries its text as it stands.
  const bool wrapped = !parserInput_ && (IsXml() ? node->GetKind() == kKindMarkedSection || node->IsElement()
                                                 : isCDataSection(node));
  // The opening delimiter has already been written with the start markup. WriteCDataText may close
  // and reopen the section but leaves it open at the end, for the end markup to close.
  if (wrapped)
    WriteCDataText(text, count);
  else
    WriteTextLines(text, count);
}

// ---- Start and end markup -----------------------------------------------------------

bool PVMarkupOutput::IsEmptyTag(const PVNode* node) const {
  if (!node->IsElement()) return false;
  // Elements the document reports as empty take this way in both syntaxes, before flags or content
  // are looked at.
  if (document_ && document_->IsEmptyElement(node)) return true;
  // SGML has no empty-element tag: an element without declared EMPTY content
  // keeps its end tag there.
  // A deletion mark inside keeps the element open, so that the mark has a
  // place to be written.
  return IsXml() && node->HasFlags(kEmptyTagFlag) && !node->HasRealContent() && !pvHasActiveMarks(node);
}

// Start markup exists for comments, elements and marked sections; for other kinds nothing is
// written, so this can be called for any node.
void PVMarkupOutput::WriteStartTag(PVNode* node, bool firstOfFragment) {
  switch (node->GetKind()) {
    case kKindComment: WriteString(u"<!--"); break;
    case kKindElement:
    case kKindAttrElement:
    case kKindTableInfoElement:
    case kKindTableElement:
      WriteElementStart(*static_cast<PVElement*>(node), firstOfFragment);
      break;
    case kKindMarkedSection: WriteMarkedSectionStart(node); break;
    default: break;
  }
}

void PVMarkupOutput::WriteElementStart(PVElement& element, bool firstOfFragment) {
  // Without a document there is no name, and the tag begins with a bare "<".
  std::unique_ptr<PVWChar, FreeText> name(document_ ? document_->GetElementName(&element) : nullptr);
  std::u16string start(u"<");
  if (name) start.append(name.get());
  WriteTagName(element, start.c_str(), firstOfFragment);
  if (IsEmptyTag(&element)) {
    if (!IsXml())
      WriteString(u">");
    else
      WriteString(document_ && document_->HasEmptyTagSpace() ? u" />" : u"/>");
    // Leaves before the CDATA wrapper is opened. WriteElementEnd makes the same test first, so an
    // empty tag gets neither a closing delimiter nor an end tag.
    return;
  }
  WriteString(u">");
  // Only XML needs the wrapper for CDATA content; RCDATA content is escaped.
  if (IsXml() && !parserInput_ && ContentKind(&element) == kPVContentCData)
    WriteString(std::u16string(kCDataOpen));
}

// startText already holds the "<" and the name. The closing ">" is left to the caller, which
// decides between the plain and the empty form.
void PVMarkupOutput::WriteTagName(PVElement& element, const PVWChar* startText,
                                  bool /*firstOfFragment*/) {
  WriteString(startText);
  PVAttrTextOptions options;
  options.xml = IsXml();
  options.encodingCode = OutputEncoding();
  const std::u16string attrs = pvStartTagAttrText(element, DocType(), options);
  if (attrs.empty()) return;
  WriteString(u" ");
  // The attribute text goes out by lines, so a line end inside a value becomes the document's line
  // end too.
  WriteTextLines(attrs.data(), attrs.size());
}

// A saved XML document knows only CDATA sections, so an RCDATA section is written as one. SGML and
// parser input get the status keywords instead.
void PVMarkupOutput::WriteMarkedSectionStart(const PVNode* node) {
  const PVUInt16 status = sectionStatus(node);
  if (!parserInput_ && IsXml()) {
    if (status & PVMarkedSectionStatus::kCData)
      WriteString(std::u16string(kCDataOpen));
    else if (status & PVMarkedSectionStatus::kRCData)
      WriteString(IsXml() ? std::u16string(kCDataOpen) : u"<![RCDATA[");
    // An XML section that is neither CDATA nor RCDATA is written without delimiters, as its
    // content alone; WriteEndTag looks at the same two bits.
    return;
  }
  struct Keyword {
    PVUInt16 bit;
    const PVWChar* text;
  };
  // The order here is the order in the output. INCLUDE is missing because it is written only when
  // nothing else stands in the section start.
  static constexpr Keyword kKeywords[] = {{PVMarkedSectionStatus::kIgnore, u"IGNORE"},
                                          {PVMarkedSectionStatus::kCData, u"CDATA"},
                                          {PVMarkedSectionStatus::kRCData, u"RCDATA"},
                                          {PVMarkedSectionStatus::kTemp, u"TEMP"}};
  std::u16string text(u"<![");
  bool any = false;
  for (const Keyword& k : kKeywords) {
    if (!(status & k.bit)) continue;
    if (any) text.push_back(u' ');
    text.append(k.text);
    any = true;
  }
  const auto* section = static_cast<const PVMarkedSectionNode*>(node);
  // Parameter entities that supply the status follow the keywords as references. An IGNORE section
  // with the entity "draft" starts with "<![IGNORE %draft;[".
  for (PVUInt16 i = 0; document_ && i < section->GetEntityCount(); ++i) {
    const PVUInt16 id = section->GetEntityId(i);
    const PVParamEntityTable& table = document_->GetParamEntityTable();
    // A section may hold an id that its table no longer accepts; such an id is passed over.
    if (!table.IsValidId(id)) continue;
    if (any) text.push_back(u' ');
    text.append(pvSprintf(u"%%%s;", table.NameOf(id)));
    any = true;
  }
  // A saved SGML section names its keyword even where it is INCLUDE alone.
  if (!any && !parserInput_) text.append(u"INCLUDE");
  text.push_back(u'[');
  WriteString(text);
}

void PVMarkupOutput::WriteEndTag(PVNode* node) {
  switch (node->GetKind()) {
    case kKindComment: WriteString(u"-->"); break;
    case kKindElement:
    case kKindAttrElement:
    case kKindTableInfoElement:
    case kKindTableElement: WriteElementEnd(node); break;
    case kKindMarkedSection:
      // SGML writes every section with its delimiters, XML its CDATA wrappers.
      if (!IsXml() || (sectionStatus(node) & (PVMarkedSectionStatus::kCData | PVMarkedSectionStatus::kRCData)))
        WriteString(std::u16string(kCDataClose));
      break;
    default: break;
  }
}

// Mirrors WriteElementStart in reverse: the CDATA wrapper, opened after the start tag, has to be
// closed before the end tag is written.
void PVMarkupOutput::WriteElementEnd(const PVNode* node) {
  if (IsEmptyTag(node) || (document_ && document_->IsEmptyElement(node))) return;
  if (IsXml() && !parserInput_ && ContentKind(node) == kPVContentCData)
    WriteString(std::u16string(kCDataClose));
  std::unique_ptr<PVWChar, FreeText> name(document_ ? document_->GetElementName(node) : nullptr);
  WriteString(u"</");
  if (name) WriteString(name.get());
  WriteString(u">");
}

// ---- References and instructions ------------------------------------------------------

void PVMarkupOutput::WriteReference(const PVNode* node) {
  if (!document_) return;
  const PVEntityTable& table = document_->GetEntityTable();
  const PVUInt16 id = static_cast<const PVEntityRefNode*>(node)->GetEntityId();
  const PVNode* parent = node->GetParent();
  // Inside a CDATA wrapper a reference would not be recognised: an XML
  // RCDATA section carries the replacement text instead.
  const bool inWrapper = IsXml() && parent && parent->GetKind() == kKindMarkedSection &&
                         (sectionStatus(parent) & PVMarkedSectionStatus::kRCData);
  if (inWrapper) {
    // Only an internal entity has replacement text to put here. For another kind nothing is
    // written.
    if (table.IsInternalEntity(id)) Write(table.GetText(id));
    return;
  }
  const PVWChar* name = table.IsValidId(id) || table.IsHiddenId(id) ? table.NameOf(id) : u"";
  WriteString(u"&");
  WriteString(name);
  WriteString(u";");
}

// Written in order of preference: the raw character, the name the reference carries, a decimal
// reference in SGML, a hexadecimal one in XML.
void PVMarkupOutput::WriteCharRef(const PVNode* node) {
  const auto* ref = static_cast<const PVCharRefNode*>(node);
  const auto code = PVInt32(ref->GetCodePoint());
  // A raw "<" or "&" would be read as markup: those stay references.
  if (raw_ && !predefinedEntityRef(code)) {
    encoder_->WriteCodePoint(code);
    return;
  }
  const PVNode* parent = node->GetParent();
  // A reference inside a CDATA wrapper has to step out of it. In an XML CDATA section an unnamed
  // reference to code 169 comes out as "]]>&#x00A9;<![CDATA[". When the parent is the node this
  // output was made for, no delimiters are written around the reference.
  const bool inWrapper =
      parent && parent != node_ &&
      (isCDataSection(parent) ||
       (IsXml() && parent->IsElement() && ContentKind(parent) == kPVContentCData));
  if (inWrapper) WriteString(std::u16string(kCDataClose));
  // SGML reads a hexadecimal reference only where its declaration says so.
  if (ref->HasName())
    WriteString(pvSprintf(u"&#%s;", ref->GetName()));
  else if (!IsXml())
    WriteString(decimalCharRef(code));
  else
    WriteString(pvSprintf(u"%sx%04lX%s", u"&#", unsigned(code), u";"));
  if (inWrapper) WriteString(std::u16string(kCDataOpen));
}

void PVMarkupOutput::WritePI(const PVNode* node) {
  const std::u16string text = static_cast<const PVPINode*>(node)->GetInstructionText();
  // Outside XML, a block that pvServerCodeBlock finds in the instruction text is written alone,
  // without "<?" and the closing delimiter.
  if (const std::u16string_view block = pvServerCodeBlock(text); !block.empty() && !IsXml()) {
    WriteString(std::u16string(block));
    return;
  }
  WriteString(u"<?");
  WriteString(text);
  // The SGML reference syntax closes an instruction with ">" alone; an
  // instruction read as "<?x?>" keeps its "?" in its text.
  WriteString(IsXml() ? u"?>" : u">");
}

// The value goes between double quotes exactly as given, so the caller has to pass it already
// escaped. Null stands for an empty name or value.
void PVMarkupOutput::WriteAttribute(const PVWChar* name, const PVWChar* value) {
  WriteString(pvSprintf(u"%s=\"%s\"", name ? name : u"", value ? value : u""));
}

// ---- Prolog -----------------------------------------------------------------------------

void PVMarkupOutput::WriteProlog(PVUInt16 options) {
  // A document that began with an SGML declaration of its own keeps it; the
  // self-contained copy with the internal-subset DOCTYPE alone is read by a
  // browser, never as SGML.
  const bool selfContained = (options & kInternalSubsetDocType) && !(options & kGeneralDocType);
  const bool ownDeclaration = document_ && !document_->GetOwnSgmlDeclaration().empty();
  // kSgmlDecl asks for the declaration in every case, also for a self-contained copy. The order of
  // the calls is the order in the output: an SGML declaration has to come before the prolog items
  // and the document type.
  if ((ownDeclaration && !selfContained) || (options & kSgmlDecl)) WriteSgmlDecl();
  WritePrologItems();
  // With both document type options set the general form wins, so at most one DOCTYPE is written.
  if (options & kGeneralDocType)
    WriteDocTypeSgml(true);
  else if (options & kInternalSubsetDocType)
    WriteDocTypeXml();
}

void PVMarkupOutput::WriteSgmlDecl() {
  if (!document_) return;
  // The declaration as it was written: the document's own, else the one its
  // rules were compiled under. Its line ends are the document's.
  const std::u16string* text = &document_->GetOwnSgmlDeclaration();
  if (text->empty() && document_->GetRules()) text = &document_->GetRules()->GetSgmlDeclText();
  // With no declaration to be had nothing is written, not even the line end.
  if (text->empty()) return;
  WriteTextLines(text->data(), text->size());
  WriteNewline();
}

void PVMarkupOutput::WritePrologItems() {
  if (!document_) return;
  PVWideBuffer buffer;
  document_->WriteProlog(buffer, IsXml());
  // The buffer goes straight to the encoder, so the line ends in it are not converted as they are
  // in WriteTextLines.
  WriteChars(buffer.GetData(), buffer.GetLength());
}

bool PVMarkupOutput::WriteExternalIdText(const PVWChar* publicId, const PVWChar* systemId,
                                         bool systemOptional, const PVWChar* separator) {
  // Written by lines: the separator may hold the line ends the author wrote.
  const std::u16string text = pvExternalIdText(publicId, systemId, systemOptional, separator);
  Write(text.c_str());
  // Tells the caller whether an identifier was written, which decides the spacing before the
  // internal subset.
  return !text.empty();
}

void PVMarkupOutput::WriteExternalId(const PVWChar* publicId, const PVWChar* systemId,
                                     bool systemOptional) {
  WriteExternalIdText(publicId, systemId, systemOptional);
}

// Writes name, external identifier and internal subset. A subset kept as text takes precedence;
// otherwise one is put together from the parameter entity table and the local entities, and its
// brackets appear only when there is something to open them for.
void PVMarkupOutput::WriteDocTypeSgml(bool omitComments) {
  const PVWChar* name = document_->GetDocTypeName();
  WriteString(u"<!DOCTYPE ");
  WriteString(name && *name ? name : u"HTML");
  WriteString(u" ");
  const PVWChar* publicId = document_->GetPublicId();
  const PVWChar* systemId = document_->GetSystemId();
  const auto empty = [](const PVWChar* id) { return !id || !*id; };
  bool withId = false;
  // An external identifier was given but both its parts are empty: the keyword alone is kept.
  if (document_->IsExternalIdGiven() && empty(publicId) && empty(systemId)) {
    WriteString(u"SYSTEM");
    withId = true;
  } else {
    const std::u16string& separator = document_->GetExternalIdSeparator();
    withId = WriteExternalIdText(publicId, systemId, true, separator.empty() ? u" " : separator.c_str());
  }
  if (const PVWChar* subset = document_->GetInternalSubset()) {
    // The subset is kept as read between its brackets.
    if (withId) WriteString(u" ");
    WriteString(u"[");
    Write(subset);
    WriteString(u"]");
  } else {
    // The space after the name parts it from the subset; an identifier
    // needs one of its own.
    const PVWChar* opening = withId ? u" [\n" : u"[\n";
    bool open = false;
    if (document_->GetParamEntityTable().Count()) {
      // Write turns the "\n" of the opening into the document's line end.
      Write(opening);
      WriteParamEntityDecls();
      open = true;
    }
    // open goes in and comes back: the bracket may be open already, may be opened by the first
    // local entity, or may stay unwritten, in which case no closing one follows.
    open = WriteLocalEntityDecls(open, opening, omitComments);
    if (open) WriteString(u"]");
  }
  WriteString(u">");
  WriteNewline();
}

void PVMarkupOutput::WriteParamEntityDecls() {
  const PVParamEntityTable& table = document_->GetParamEntityTable();
  for (PVUInt16 id = table.FirstId(); id != PVNameTable::kNoId; id = table.NextId(id)) {
    const bool hasText = table.HasText(id);
    const PVUInt16 status = table.GetStatusFlags(id) & 0x1F;
    // An entity with neither text nor one of the five low status bits has nothing to declare.
    if (!hasText && !status) continue;
    Write(pvParamEntityDeclText(table, id, false).c_str());
    WriteNewline();
  }
}

bool PVMarkupOutput::WriteLocalEntityDecls(bool subsetOpen, const PVWChar* opening, bool omitComments) {
  const PVEntityTable& table = document_->GetEntityTable();
  if (!table.Count()) return subsetOpen;
  // Parts the entities from the parameter entity declarations above them with an empty line.
  if (subsetOpen) WriteNewline();
  for (PVUInt16 id = table.FirstId(); id != PVNameTable::kNoId; id = table.NextId(id)) {
    if (table.IsUndeclared(id) || !table.IsLocalEntity(id)) continue;
    // The bracket waits for the first entity that passes the test, so a table without local
    // entities opens no subset.
    if (!subsetOpen) Write(opening);
    subsetOpen = true;
    WriteEntityDecl(id, omitComments);
  }
  return subsetOpen;
}

// Builds an internal subset that stands on its own: entities first, then the attributes that have
// default values.
void PVMarkupOutput::WriteDocTypeXml() {
  const PVWChar* name = document_->GetDocTypeName();
  WriteString(u"<!DOCTYPE ");
  WriteString(name ? name : u"");
  WriteString(u" [");
  WriteNewline();
  const PVEntityTable& table = document_->GetEntityTable();
  for (PVUInt16 id = table.FirstId(); id != PVNameTable::kNoId; id = table.NextId(id)) {
    // Comments are left out because XML does not allow them inside a declaration.
    if (!table.IsUndeclared(id)) {
      WriteEntityDecl(id, true);
    } else if (!table.IsDefaultEntity(id)) {
      // An entity that is known but undeclared is declared with empty text, so that references to
      // it still find a declaration. Default entities need none here.
      WriteString(pvSprintf(u"<!ENTITY %s \"\" >", table.NameOf(id)));
      WriteNewline();
    }
  }
  if (const PVDocType* doctype = DocType()) {
    for (PVInt16 e = doctype->FirstElementId(); e >= 0; e = doctype->NextElementId(e)) {
      const PVInt16 first = doctype->FirstAttributeId(e);
      // The attributes of an element have consecutive ids starting at first. A negative first
      // means that there are none, and the count is then not asked for.
      const PVInt32 count = first < 0 ? 0 : doctype->GetAttributeCount(e);
      bool any = false;
      for (PVInt32 k = 0; k < count; ++k) {
        const auto attr = PVInt16(first + k);
        const PVWChar* value = doctype->GetDefaultValue(attr);
        if (!value) continue;
        // The ATTLIST is opened at the first attribute with a default, so elements without one
        // leave no empty list behind.
        if (!any) {
          WriteString(pvSprintf(u"  <!ATTLIST %s", doctype->ElementName(e)));
          WriteNewline();
          any = true;
        }
        const PVWChar* attrName = doctype->AttributeName(attr);
        // XML requires xml:space to be declared as an enumeration; the other attributes are
        // declared as CDATA.
        const bool space = attrName && std::u16string_view(attrName) == u"xml:space";
        WriteString(pvSprintf(u"    %s%s\"%s\"", attrName ? attrName : u"",
                              space ? u" (default|preserve) " : u" CDATA ", value));
        WriteNewline();
      }
      if (any) {
        WriteString(u"  >");
        WriteNewline();
      }
    }
  }
  WriteString(u"]>");
  WriteNewline();
}

void PVMarkupOutput::WriteEntityDecl(PVUInt16 id, bool omitComment) {
  Write(pvEntityDeclText(document_->GetEntityTable(), id, omitComment).c_str());
  WriteNewline();
}

// ---- Markup held in strings ---------------------------------------------------------------

std::u16string pvExternalIdText(const PVWChar* publicId, const PVWChar* systemId, bool systemOptional,
                                const PVWChar* separator) {
  // The system part can be left out only when the caller allows it and it is empty. When it is not
  // optional, a missing one is written as an empty literal: with public id "P" the result is
  // PUBLIC "P" "".
  const bool withSystem = !systemOptional || (systemId && *systemId);
  std::u16string out;
  if (publicId && *publicId) {
    const PVWChar q = pvQuoteFor(publicId);
    out = pvSprintf(u"PUBLIC %c%s%c", q, publicId, q);
  } else if (withSystem) {
    out = u"SYSTEM";
  }
  if (withSystem) {
    const PVWChar* system = systemId ? systemId : u"";
    const PVWChar q = pvQuoteFor(system);
    // The separator counts only between the two literals. After the keyword SYSTEM there is one
    // space.
    out += publicId && *publicId ? separator : u" ";
    out += pvSprintf(u"%c%s%c", q, system, q);
  }
  return out;
}

// An entity called "x" with the text a"b gives <!ENTITY % x 'a"b'>, as the text holds a double
// quote.
std::u16string pvParamEntityDeclText(const PVParamEntityTable& table, PVUInt16 id, bool omitComment) {
  std::u16string out = pvSprintf(u"<!ENTITY %% %s ", table.NameOf(id));
  if (table.HasText(id)) {
    const PVWChar* text = table.GetText(id);
    const PVWChar q = pvQuoteFor(text);
    out.push_back(q);
    out.append(text ? text : u"").push_back(q);
  } else {
    // Without text the value is spelled from the same five status bits that WriteParamEntityDecls
    // tests before it writes a declaration.
    out += u"\"" + PVMarkedSectionStatus::LiteralText(table.GetStatusFlags(id) & 0x1F) + u"\"";
  }
  const PVWChar* comment = table.GetComment(id);
  if (!omitComment && comment && *comment) out += pvSprintf(u" --%s--", comment);
  return out + u">";
}

std::u16string pvEntityDeclText(const PVEntityTable& table, PVUInt16 id, bool omitComment) {
  std::u16string out = u"<!ENTITY ";
  out += table.NameOf(id);
  const PVUInt16 kind = table.GetKind(id);
  if (table.IsInternalEntity(id)) {
    static constexpr const PVWChar* kKeyword[] = {u"", u" CDATA", u" SDATA", u" PI"};
    const PVWChar* text = table.GetText(id);
    const PVWChar q = pvQuoteFor(text);
    // The keyword is picked by distance from kInternalText, so the internal kinds must stay
    // consecutive and in the order of kKeyword.
    out += kKeyword[kind - PVEntityTable::kInternalText];
    out.push_back(u' ');
    out.push_back(q);
    out.append(text ? text : u"").push_back(q);
  } else {
    // The system part is not optional here, so an external entity without a system id still gets
    // an empty literal.
    out += u" " + pvExternalIdText(table.GetPublicId(id), table.GetSystemId(id), false);
    const PVWChar* notation = table.GetNotationName(id);
    switch (kind) {
      case PVEntityTable::kNData: out += pvSprintf(u" NDATA %s", notation); break;
      case PVEntityTable::kExternalCData: out += pvSprintf(u" CDATA %s", notation); break;
      case PVEntityTable::kExternalSData: out += pvSprintf(u" SDATA %s", notation); break;
      case PVEntityTable::kSubdoc: out += u" SUBDOC"; break;
      default: break;
    }
  }
  const PVWChar* comment = table.GetComment(id);
  if (!omitComment && comment && *comment) out += pvSprintf(u" --%s--", comment);
  return out + u">";
}


// Double quotes are the rule, also for null; a literal that holds one is put in single quotes.
PVWChar pvQuoteFor(const PVWChar* literal) {
  return literal && std::u16string_view(literal).find(u'"') != std::u16string_view::npos ? u'\''
                                                                                          : u'"';
}

namespace {

struct XmlRef {
  PVWChar c;
  std::u16string_view ref;
};
// Escaping and unescaping share this table, so an entry added here works in both directions.
constexpr XmlRef kXmlRefs[] = {
    {u'"', u"&quot;"}, {u'&', u"&amp;"}, {u'\'', u"&apos;"}, {u'<', u"&lt;"}, {u'>', u"&gt;"}};

}  // namespace

// The result fits between quotes in an instruction: with ">" replaced, markup such as "<?x?>" held
// in it cannot end that instruction early. "<b>" becomes "&lt;b&gt;", and null gives an empty
// string.
std::u16string pvEscapeXmlText(const PVWChar* text) {
  std::u16string out;
  for (const PVWChar* p = text ? text : u""; *p; ++p) {
    const XmlRef* hit = nullptr;
    for (const XmlRef& r : kXmlRefs)
      if (r.c == *p) hit = &r;
    if (hit)
      out.append(hit->ref);
    else
      out.push_back(*p);
  }
  return out;
}

// The text must not be null and should start at the "&". The length includes the ";" when there is
// one: 4 for "&lt;b", 3 for "&lt".
std::size_t pvScanEntityRef(const PVWChar* text) {
  std::size_t n = 0;
  while (text[n] && text[n] != u';') ++n;
  return text[n] ? n + 1 : n;
}

// Undoes pvEscapeXmlText in a single pass: "&amp;lt;" becomes "&lt;" and is not unescaped again.
// References not in the table, such as "&copy;", are kept as written.
std::u16string pvUnescapeXmlText(const PVWChar* text) {
  std::u16string out;
  for (const PVWChar* p = text ? text : u""; *p;) {
    if (*p != u'&') {
      out.push_back(*p++);
      continue;
    }
    const std::size_t n = pvScanEntityRef(p);
    const std::u16string_view ref(p, n);
    const XmlRef* hit = nullptr;
    for (const XmlRef& r : kXmlRefs)
      if (r.ref == ref) hit = &r;
    if (hit)
      out.push_back(hit->c);
    else
      out.append(ref);
    // n is at least 1, since the scan starts on the "&", so the loop always moves on.
    p += n;
  }
  return out;
}
