#pragma once

#include "base/core/pvobject.h"
#include "model/customization/pvdoccustomizationrecord.h"
#include "model/customization/pvdoctyperesources.h"
#include "model/document/pventitytable.h"
#include "model/document/pvnotationtable.h"
#include "model/document/pvparamentitytable.h"
#include "model/document/pvprologitems.h"

#include <memory>
#include <string>

class PVDocRoot;
class PVDocType;
class PVElement;
class PVElementNameProvider;
class PVNode;
class PVRules;
class PVSpan;
class PVStream;
class PVTextSink;
class PVValidationErrors;
class PVValidator;

// One document: it owns the node tree (through its root), its own copies of
// the entity tables, the DOCTYPE identifiers, the prolog items, the
// namespace holder and its messages, and holds one counted use of its rules
// in the rules registry.
class PVDocument : public PVObject {
public:
  // Line-end modes of written markup.
  enum LineEnd : PVInt32 { kLineEndNone = 0, kLineEndLF = 1, kLineEndCR = 2, kLineEndCRLF = 3 };

  // An empty document without rules.
  PVDocument();
  // An empty document of the given rules (one use is registered).
  explicit PVDocument(PVRules* rules);
  // Same rules (one more use), copies of the tables, identifiers and
  // settings; a new empty root (the tree is not copied).
  static std::unique_ptr<PVDocument> PVDocumentCopy(const PVDocument& source);
  PVDocument(const PVDocument&) = delete;
  PVDocument& operator=(const PVDocument&) = delete;
  ~PVDocument() override;

  // --- Virtual operations -------------------------------------------------------
  // The prolog items with the document's line-end mode.
  virtual void WriteProlog(PVTextSink& out, bool xml) const;
  virtual void AddPrologPI(const PVWChar* target, const PVWChar* data);
  virtual void AddPrologComment(const PVWChar* text);

  // --- Tree and tables ------------------------------------------------------------
  PVDocRoot* GetRoot() const { return root_.get(); }
  PVEntityTable& GetEntityTable() { return entities_; }
  const PVEntityTable& GetEntityTable() const { return entities_; }
  // The document's notations: its document type's and its own.
  PVNotationTable& GetNotationTable() { return notations_; }
  const PVNotationTable& GetNotationTable() const { return notations_; }
  PVParamEntityTable& GetParamEntityTable() { return paramEntities_; }
  const PVParamEntityTable& GetParamEntityTable() const { return paramEntities_; }
  const PVPrologItems& GetPrologItems() const { return prolog_; }
  PVPrologItems& GetPrologItems() { return prolog_; }

  // --- Rules ----------------------------------------------------------------------
  PVRules* GetRules() const { return rules_; }
  PVDocCustomizationRecord& GetCustomizationRecord() { return customization_; }
  const PVDocCustomizationRecord& GetCustomizationRecord() const { return customization_; }
  // The customization the document's type was found with; null when the
  // type opened from its own files.
  const std::shared_ptr<PVDocTypeResources>& GetDocTypeResources() const { return docTypeResources_; }
  void SetDocTypeResources(std::shared_ptr<PVDocTypeResources> resources) { docTypeResources_ = std::move(resources); }
  // The document's own validator, pointed at its rules' document type.
  PVValidator& GetValidator() const { return *validator_; }
  // The rules' document type, or null without rules.
  PVDocType* GetDocType() const;
  // Attaches rules: takes one use of them (giving back any earlier rules),
  // links the entity tables to them.
  void SetRules(PVRules* rules);
  // Gives the counted use back and clears the pointer.
  void ReleaseRules();
  // The SGML declaration record in use (owned by the parser side); the flag
  // says whether entity names compare with case (NAMECASE ENTITY NO).
  const void* GetSgmlDecl() const { return sgmlDecl_; }
  void SetSgmlDecl(const void* record, bool entityNamesWithCase);
  // The SGML declaration the document began with, as it was written (empty
  // when it had none): it is written back ahead of the prolog.
  const std::u16string& GetOwnSgmlDeclaration() const { return ownSgmlDeclaration_; }
  void SetOwnSgmlDeclaration(std::u16string text) { ownSgmlDeclaration_ = std::move(text); }

  // --- DOCTYPE identifiers -------------------------------------------------------
  // A null system identifier is stored as the empty string.
  void SetDocTypeDecl(const PVWChar* name, const PVWChar* publicId, const PVWChar* systemId);
  void SetSystemId(const PVWChar* id) { Assign(systemId_, id); }
  void SetPublicId(const PVWChar* id) { Assign(publicId_, id); }
  void SetDocTypeName(const PVWChar* name) { Assign(docTypeName_, name); }
  void SetNameGiven(bool flag) { nameGiven_ = flag; }
  // Whether the DOCTYPE names an external DTD: SGML lets the keyword SYSTEM
  // stand alone (the catalogs find the file), and it is written back so.
  void SetExternalIdGiven(bool flag) { externalIdGiven_ = flag; }
  bool IsExternalIdGiven() const { return externalIdGiven_; }
  // The white space between the public and system identifiers as the
  // declaration was written; empty for one space.
  void SetExternalIdSeparator(std::u16string separator) { externalIdSeparator_ = std::move(separator); }
  const std::u16string& GetExternalIdSeparator() const { return externalIdSeparator_; }
  // Copies the own identifiers into the well-formed copies (each when set).
  void KeepDocTypeDecl();
  // Takes over a heap string from pvMalloc (freeing the previous one).
  void SetInternalSubset(PVWChar* text);
  const PVWChar* GetInternalSubset() const { return internalSubset_; }
  const PVWChar* GetPublicId() const;
  const PVWChar* GetSystemId() const;
  const PVWChar* GetDocTypeName() const;
  // The name a new document's DOCTYPE carries until its root element is
  // chosen ("xxxx", in any case); the rules' name stands for it.
  static bool IsPlaceholderDocTypeName(const PVWChar* name);
  PVInt16 GetRootElementId() const;
  // Whether the markup had a DOCTYPE declaration (written back when set).
  void SetDoctypePresent(bool flag) { doctypePresent_ = flag; }
  bool IsDoctypePresent() const { return doctypePresent_; }

  // --- Modes, flags and output settings ---------------------------------------------
  bool IsWellFormedMode() const;
  void SetWellFormedMode(bool flag);
  // Set while the document is shown with its tags and tables then show
  // their tags too (tags_on_graphical_tables off): the editor sets it when
  // it applies a view mode.
  void SetTagsFlag(bool flag) { tagsFlag_ = flag; }
  bool GetTagsFlag() const { return tagsFlag_; }
  // Process-wide: whether well-formed editing is permitted, and the override
  // that forces it on.
  static void SetWellFormedPermission(bool flag);
  static void SetWellFormedOverride(bool flag);
  // The line-end mode of written markup: the process-wide export_eol when
  // not 0, else the document's own mode.
  PVInt32 GetPrologMode() const;
  PVInt32 GetOwnPrologMode() const { return prologMode_; }
  void SetPrologMode(PVInt32 mode) { prologMode_ = mode; }
  static void SetExportEol(PVInt32 mode);
  bool SetValidated(bool flag);
  bool IsValidated() const { return validated_; }
  void SetTableText(bool flag);
  bool GetTableText() const;
  // The output encoding code (1-6) and whether the input had a byte-order mark.
  void SetDocumentEncoding(bool byteOrderMark, PVInt32 code);
  PVInt32 GetOutputEncoding() const { return outputEncoding_; }
  void SetOutputEncoding(PVInt32 code) { outputEncoding_ = code; }
  bool HasByteOrderMark() const { return byteOrderMark_; }
  // Whether the document is XML (else SGML); set by the parse.
  bool IsXml() const { return xml_; }
  void SetXml(bool flag) { xml_ = flag; }
  // Whether its empty-element tags are written "<br />" (as the document
  // wrote them when it was read) rather than "<br/>".
  bool HasEmptyTagSpace() const { return emptyTagSpace_; }
  void SetEmptyTagSpace(bool flag) { emptyTagSpace_ = flag; }

  // --- Questions about elements --------------------------------------------------------
  // A heap copy of the node's element name, null without rules.
  PVWChar* GetElementName(const PVNode* node) const;
  bool HasNonFixedAttrs(const PVNode* node) const;
  bool IsEmptyElement(const PVNode* node) const;
  bool IsPreserveSpace(PVInt16 elementId) const;

  // --- Entity use counting ----------------------------------------------------------------
  void UseEntity(PVUInt16 id);
  void ReleaseEntity(PVUInt16 id);
  void UseParamEntity(PVUInt16 id);
  void ReleaseParamEntity(PVUInt16 id);
  void NoteEntityUses(PVNode* node);
  void UseEntitiesIn(PVNode* node);
  void ReleaseEntitiesIn(PVNode* node);

  // --- Edit primitives that keep the entity counts ------------------------------------------
  void InsertTextAt(PVSpan& at, const PVWChar* text);
  void InsertTextAt(PVSpan& at, std::u16string_view text);
  void InsertNodeAt(PVSpan& at, PVNode* node);
  void InsertAfterWithEntityUses(PVNode* node, PVNode* target, PVUInt32 delta);

  // --- Namespaces ----------------------------------------------------------------------
  // The element (id -1) that holds the document-level namespace declarations;
  // made on first use.
  PVElement* GetNamespaceHolder();
  PVElement* PeekNamespaceHolder() const { return namespaceHolder_.get(); }
  void SetSchemaPath(const PVWChar* path);
  const PVWChar* GetSchemaPath() const { return schemaPath_.empty() ? nullptr : schemaPath_.c_str(); }

  // --- Messages ------------------------------------------------------------------------------
  // Records a message; false asks the caller to stop (30 errors recorded).
  bool ReportMessage(PVInt32 type, PVInt32 level, PVInt32 code, const PVWChar* text,
                     const PVSpan* place, const PVWChar* part1, const PVWChar* part2,
                     const PVWChar* part3);
  // False for a message of that level that ReportMessage would drop: a
  // notice or warning once their limit has been passed.
  bool KeepsMessage(PVInt32 level) const;
  PVValidationErrors* GetValidationErrors() const { return messages_.get(); }
  void SwapValidationErrors(PVDocument& other) { messages_.swap(other.messages_); }
  void ClearValidationErrors();
  // The channel through which the limits of ReportMessage report their
  // parser messages (186 as code 112, 111 as fatal); installed by the parser side.
  using LimitReporter = void (*)(PVInt32 message, PVInt32 code, bool fatal);
  static void SetLimitReporter(LimitReporter reporter);

  // --- Validation ----------------------------------------------------------------------------
  // Checks the document, or the markup under the span, against its document
  // type by running the parser over the tree's own markup; true when valid.
  // A document in well-formed mode is valid without a run. path names the
  // positions of messages; keepMessages keeps earlier messages and runs
  // quietly; names (may be null) gives element names for messages.
  bool Validate(const PVWChar* path, bool keepMessages, const PVSpan* span, PVElementNameProvider* names,
                bool quiet);
  // The run itself lives on the parser side, which installs it.
  using ValidationRun = bool (*)(PVDocument& document, const PVWChar* path, bool keepMessages,
                                 const PVSpan* span, PVElementNameProvider* names, bool quiet);
  static void SetValidationRun(ValidationRun run);

  static constexpr PVInt32 kMessageLimit = 30;
  static constexpr std::size_t kMessageTextLimit = 1024;

private:
  struct CopyTag {};
  PVDocument(const PVDocument& source, CopyTag);
  void Init();
  static void Assign(PVWChar*& field, const PVWChar* text);
  static const PVWChar* NonNull(const PVWChar* own, const PVWChar* fromRules);
  void CountUses(PVNode* node, bool use);
  void CountUsesIn(PVNode* node, bool use);

  std::unique_ptr<PVDocRoot> root_;
  std::unique_ptr<PVValidator> validator_;
  PVRules* rules_ = nullptr;  // one counted use held in the registry
  PVEntityTable entities_;
  PVNotationTable notations_;
  PVParamEntityTable paramEntities_;
  PVPrologItems prolog_;
  const void* sgmlDecl_ = nullptr;  // not owned
  std::u16string ownSgmlDeclaration_;
  PVWChar* docTypeName_ = nullptr;
  PVWChar* publicId_ = nullptr;
  PVWChar* systemId_ = nullptr;
  PVWChar* wfDocTypeName_ = nullptr;  // the well-formed copies
  PVWChar* wfPublicId_ = nullptr;
  PVWChar* wfSystemId_ = nullptr;
  PVWChar* internalSubset_ = nullptr;
  bool nameGiven_ = false;
  mutable bool wellFormed_ = false;
  bool validated_ = false;
  bool tagsFlag_ = false;
  bool doctypePresent_ = false;
  bool externalIdGiven_ = false;
  PVInt32 prologMode_ = 0;
  std::unique_ptr<PVElement> namespaceHolder_;
  std::u16string schemaPath_;
  std::u16string externalIdSeparator_;
  std::unique_ptr<PVValidationErrors> messages_;
  PVInt32 outputEncoding_ = 0;
  bool byteOrderMark_ = false;
  bool xml_ = true;
  bool emptyTagSpace_ = false;
  PVDocCustomizationRecord customization_;
  std::shared_ptr<PVDocTypeResources> docTypeResources_;

public:
  // --- Typing run (pvdocumenttyping.cpp) -----------------------------------------------
  // One stretch of typed characters at a moving position in one node.
  void BeginTyping(PVNode* node, PVUInt32 offset);
  // Inserts the character at the position; false (with the warning beep)
  // where it would make the markup ill-formed (MayTypeInto).
  bool TypeChar(PVWChar c);
  // Whether typing the character at the offset of the text holder keeps the
  // markup well-formed: outside the root element only white space, in a
  // comment, instruction or CDATA section no closing delimiter, in XML only
  // XML's characters (the halves of one beyond U+FFFF come one at a time).
  bool MayTypeInto(const PVNode* holder, PVUInt32 offset, PVWChar c) const;
  // Removes the character before the position and returns it; *inRun says
  // whether it was typed in this run (0 when it lay before the run start).
  // 0 when there is nothing before the position.
  PVWChar UntypeChar(PVInt32* inRun);
  void EndTyping();
  PVNode* GetTypingNode() const { return typing_.node; }
  PVUInt32 GetTypingPosition() const { return typing_.position; }
  PVUInt32 GetTypedCount() const { return typing_.count; }

private:
  struct TypingRun {
    PVNode* node = nullptr;  // not owned
    PVUInt32 position = 0;
    PVUInt32 runStart = 0;
    PVUInt32 count = 0;
  };
  TypingRun typing_;
};
