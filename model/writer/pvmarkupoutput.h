#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>
#include <string>

class PVDocument;
class PVEntityTable;
class PVParamEntityTable;
class PVDocType;
class PVElement;
class PVNode;
class PVRevisionMark;
class PVTextEncoder;

// Turns pieces of a document tree into XML or SGML markup: start and end
// markup of every node kind, character data with the escapes its context
// needs, references, processing instructions and the prolog with its DOCTYPE.
// It writes through an encoder over the caller's stream and owns nothing; the
// document writer decides the order of the pieces. One object per write.
class PVMarkupOutput {
public:
  // The document is that of the node's tree (none for a scratch tree). The
  // parser-input flag makes the text feed the program's own parser: LF line
  // ends, full marked-section declarations.
  PVMarkupOutput(PVNode* node, bool parserInput);
  virtual ~PVMarkupOutput() = default;
  PVMarkupOutput(const PVMarkupOutput&) = delete;
  PVMarkupOutput& operator=(const PVMarkupOutput&) = delete;

  void SetEncoder(PVTextEncoder* encoder, bool rawChars);
  PVDocument* GetDocument() const { return document_; }

  // ---- Text ----
  void Write(const PVWChar* text);
  // Each CR, LF and CR LF becomes one WriteNewline.
  void WriteTextLines(const PVWChar* text, std::size_t count);
  // Characters that pvEscapeChar replaces go out as their replacement, the
  // rest through WriteTextLines; a surrogate pair is one character.
  void WriteTextEscaped(const PVWChar* text, std::size_t count, PVInt32 encodingCode);
  void WriteCharData(const PVNode* node, const PVWChar* text, std::size_t count);
  bool NeedsEscaping(const PVNode* node) const;

  // ---- Nodes ----
  void WriteStartTag(PVNode* node, bool firstOfFragment);
  void WriteEndTag(PVNode* node);
  void WriteTagName(PVElement& element, const PVWChar* startText, bool firstOfFragment);
  void WriteReference(const PVNode* node);
  void WriteCharRef(const PVNode* node);
  void WritePI(const PVNode* node);
  bool IsEmptyTag(const PVNode* node) const;

  // ---- Prolog and declarations ----
  // The document's own SGML declaration (or with bit 1 the one its rules
  // keep), the prolog items, then with bit 0 the general DOCTYPE, else with
  // bit 2 the internal-subset DOCTYPE.
  void WriteProlog(PVUInt16 options);
  void WriteEntityDecl(PVUInt16 id, bool omitComment);
  void WriteExternalId(const PVWChar* publicId, const PVWChar* systemId, bool systemOptional);
  // name="value" with no escaping.
  void WriteAttribute(const PVWChar* name, const PVWChar* value);
  void OpenPI() { Write(u"<?"); }
  void ClosePI() { Write(u"?>"); }

  // ---- Change-mark instructions (pvchangemarkoutput.cpp) ----
  virtual void WriteInsertionStart(PVRevisionMark* mark);
  virtual void WriteInsertionEnd(PVRevisionMark* mark);
  // extra: the data attribute, written as it stands.
  virtual void WriteDeletion(PVRevisionMark* mark, const PVWChar* extra);
  virtual void WriteInsertionInCData(PVRevisionMark* mark, PVInt32 position);
  virtual void WriteDeletionInCData(PVRevisionMark* mark, PVInt32 position, const PVWChar* extra);
  // "<?target", author and time when asked (both escaped), the position
  // (-1 for none) as "at" or "start" and "end", the extra text, "?>".
  virtual void WriteChangeMark(const PVWChar* target, PVInt32 position, bool withAuthor, PVRevisionMark* mark,
                               const PVWChar* extra);
  void WriteRangeAttributes(PVRevisionMark* mark, PVInt32 position);

  virtual void WritePrologItems();
  // The SGML declaration's text as it was read, and a line end; nothing when
  // none is kept.
  virtual void WriteSgmlDecl();
  virtual void WriteDocTypeSgml(bool omitComments);
  virtual void WriteDocTypeXml();
  virtual void WriteNewline();

  // Option bits of WriteProlog.
  static constexpr PVUInt16 kGeneralDocType = 0x1;
  static constexpr PVUInt16 kSgmlDecl = 0x2;
  static constexpr PVUInt16 kInternalSubsetDocType = 0x4;
  static constexpr PVUInt16 kNoProlog = 0x80;
  // Node flag of an element read from an empty-element tag.
  static constexpr PVUInt32 kEmptyTagFlag = 0x800;

private:
  PVDocType* DocType() const;
  PVUInt8 ContentKind(const PVNode* node) const;
  bool IsXml() const;
  bool IsCDataOrRCDataElement(const PVNode* node) const;
  void WriteChars(const PVWChar* text, std::size_t count);
  void WriteString(const std::u16string& text) { WriteChars(text.data(), text.size()); }
  void WriteElementStart(PVElement& element, bool firstOfFragment);
  void WriteElementEnd(const PVNode* node);
  void WriteMarkedSectionStart(const PVNode* node);
  void WriteCDataText(const PVWChar* text, std::size_t count);
  void WriteParamEntityDecls();
  // WriteExternalId; true when a keyword was written.
  // `separator` parts a public identifier from the system identifier.
  bool WriteExternalIdText(const PVWChar* publicId, const PVWChar* systemId, bool systemOptional,
                           const PVWChar* separator = u" ");
  // The declarations of the entities the document declares itself; the
  // subset opens with `opening` unless it is open. True when it is open.
  bool WriteLocalEntityDecls(bool subsetOpen, const PVWChar* opening, bool omitComments);
  // The encoding the characters are written for.
  PVInt32 OutputEncoding() const;

  PVDocument* document_;
  PVNode* node_;
  PVTextEncoder* encoder_ = nullptr;
  bool raw_ = false;
  bool parserInput_;
  PVInt32 lineEnd_;
};

// Markup held in strings: the five XML references and back.
std::u16string pvEscapeXmlText(const PVWChar* text);
std::u16string pvUnescapeXmlText(const PVWChar* text);
// The reference at the text: up to and including the next ";" or to the end.
std::size_t pvScanEntityRef(const PVWChar* text);
// The quote for a literal: the apostrophe when it holds a double quote.
PVWChar pvQuoteFor(const PVWChar* literal);
// "PUBLIC" with the public identifier, or "SYSTEM", then the system
// identifier; an optional empty system identifier is left out (nothing at
// all without a public one).
// `separator` parts a public identifier from the system identifier.
std::u16string pvExternalIdText(const PVWChar* publicId, const PVWChar* systemId, bool systemOptional,
                                const PVWChar* separator = u" ");
// The declaration of the table's entity as markup, without a line end.
std::u16string pvEntityDeclText(const PVEntityTable& table, PVUInt16 id, bool omitComment);
// A parameter entity's declaration: its text, else its marked-section status
// keywords, as the literal.
std::u16string pvParamEntityDeclText(const PVParamEntityTable& table, PVUInt16 id, bool omitComment);
