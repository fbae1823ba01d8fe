#pragma once

#include "base/core/pvtypes.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/input/pvparsertypes.h"
#include "parser/builders/pvrevisionpis.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class PVDocument;
class PVDocType;
class PVElement;
class PVEntityRefNode;
class PVEntityTable;
class PVExtraAttrs;
class PVNode;
class PVParamEntityTable;
class PVRules;
class PVSpan;
class PVStream;
struct PVParsedAttr;
class PVTextSharing;
class PVTreeFeed;
class PVTreeFeedReader;

// The application on the other side of ParserCallbacks when a text becomes a
// document tree: it turns the parser's events into nodes of a PVDocument,
// records the DTD's entity declarations in the document's tables and answers
// the parser's questions about elements from the document type. Subclasses
// override single operations. One parse at a time (gCurrentBuilder).
class PVDocBuilder {
public:
  using ReadFunction = void (*)();

  PVDocBuilder();
  PVDocBuilder(const PVDocBuilder&) = delete;
  PVDocBuilder& operator=(const PVDocBuilder&) = delete;
  virtual ~PVDocBuilder();

  // ---- Entry points: true when the parse succeeded ----
  // Parses the bytes of a stream from its start, in 512-byte chunks with
  // progress shown as status text. After a failed parse *rulesOut (when given
  // and still null) receives the rules that were attached, with one use.
  bool ParseStream(PVDocument* document, PVStream& stream, const PVWChar* path,
                   PVRules** rulesOut = nullptr);
  bool ParseFile(PVDocument* document, ReadFunction read, const PVWChar* path);
  bool ParseTextFrom(PVDocument* document, const PVWChar* text, PVInt32 length,
                     PVEntityTable* sourceEntities, const PVWChar* path);
  bool ParseText(PVDocument* document, const PVWChar* text, PVInt32 length, const PVWChar* path);
  // The replacement of one internal or external text entity as a document of
  // its own, with the document's rules; null for other entities or when the
  // parse fails. The caller owns the new document.
  PVDocument* ParseSubDocument(PVEntityRefNode* node, PVDocument* document, const PVWChar* path);

  // ---- Settings ----
  void SetLenient();
  void SetContextElement(PVNode* element) { contextElement_ = element; }
  void SetOtherDocument(PVDocument* other) { otherDocument_ = other; }
  void SetInitMode5(bool on) { initMode5_ = on; }
  // Text from outside the program (a paste, a drop): no file is read for an
  // external DTD subset or an external entity the text itself declares;
  // external entities of the source document's own declarations still are.
  void SetOutsideText(bool on) { outsideText_ = on; }
  // Template-title instructions are dropped (pvrevisionpis.cpp).
  void SetDropTemplateTitle(bool drop);
  // Text parses in three pieces: the first `start` characters, the next
  // `end` characters (the marks hold the tree positions around them), the rest.
  void SetTextWindow(PVInt32 start, PVInt32 end) {
    windowed_ = true;
    windowStart_ = start;
    windowEnd_ = end;
  }
  void MarkStart();
  void MarkEnd();
  PVNode* GetMarkStartNode() const { return markStartNode_; }
  PVUInt32 GetMarkStartOffset() const { return markStartOffset_; }
  PVNode* GetMarkEndNode() const { return markEndNode_; }
  PVUInt32 GetMarkEndOffset() const { return markEndOffset_; }
  PVDocument* GetDocument() const { return document_; }
  // The last parse built the whole tree: it succeeded, or a validating parse
  // ended only because the document has errors.
  bool TreeComplete() const { return treeComplete_; }

  // ---- Virtual operations (the parser entries that call them in the .cpp) ----
  virtual void ReadCompiledRules(PVEntityDef* record);
  virtual void DtdComplete(PVEntityDef* record);
  virtual bool IsCompiledRules(PVEntityDef* record);
  virtual bool HasDocumentType();
  virtual void DoctypeSeen(bool seen);
  virtual void SchemaLocationSeen(bool seen) { schemaLocationSeen_ = seen; }
  virtual void GetDefaultDocumentType(PVWChar* buffer, PVInt32 size);
  virtual bool GetDocumentTypeOverride(PVWChar* buffer, PVInt32 size, bool* isSchema, bool* isRules);
  virtual void AddCharacterReference(PVInt32 codePoint, bool named, const PVWChar* text);
  virtual void StartElement(ElementId element, AttrSpecList* attributes, bool implied);
  virtual void EndElement(ElementId element, bool endTagOmitted);
  virtual void Characters(const PVWChar* text);
  virtual void SeparatorWhitespace(const PVWChar* text);
  virtual void DataEntity(PVEntityDef* record);
  virtual PVWChar* ResolveExternalEntity(PVEntityDef* record, bool* found);
  virtual void MarkedSectionStart(const MarkedSectionStatus* status);
  virtual void MarkedSectionEnd();
  virtual void ProcessingInstruction(const PVWChar* text);
  virtual void CommentStart();
  virtual void CommentText(const PVWChar* text);
  virtual void CommentEnd();
  // Where a start tag (or text, for the #PCDATA symbol) cannot stand: the
  // element whose start is implied around it, none (kNoElement); whether the
  // current element may end for it; and the start implied from the current
  // element's transitions when the first two gave nothing. The base answers
  // are the content models'.
  virtual ElementId ImpliedStartFor(ElementId symbol);
  virtual bool EndImpliableFor(ElementId symbol);
  virtual ElementId ImpliedStartFromTransitions(ElementId symbol);
  virtual bool RejectElement(ElementId, AttrSpecList*, ElementId) { return false; }
  virtual bool HandleEndTag(ElementId) { return false; }
  virtual void UndeclaredAttributes(ElementId, AttrSpecList*) {}
  virtual bool ReportMessage(PVInt32 code, PVInt32 severity, PVInt32 position, PVInt32 reserved,
                             const PVWChar* message, const PVWChar* extra, const PVWChar* detail);
  // False for a notice or warning that ReportMessage would drop unseen.
  bool KeepsMessage(PVInt32 severity) const;
  virtual PVEntityDef* OnEntityReference(PVEntityDef* record);
  // A reference to an entity the document does not declare, in a parse
  // that does not validate: the name as read and whether the reference
  // close ended it. True when the override took the reference; otherwise it
  // stays a reference to an entity that expands to nothing.
  virtual bool UndeclaredEntityReference(const PVWChar*, bool) { return false; }
  // The parser's reference to the entity the last look-up gave.
  PVEntityDef* MapEntity(PVEntityDef* record, bool closed);
  virtual void DocumentEnd() {}
  virtual bool WantsDocumentTypeOverride() { return false; }
  virtual void DoctypeDeclaration(const PVWChar*, const PVWChar*, const PVWChar*) {}
  virtual AttrIndex FindUndeclaredAttribute(const PVWChar*, ElementId) { return -1; }
  virtual const PVWChar* MapAttributeName(ElementId, const PVWChar*) { return nullptr; }
  virtual const PVWChar* MapAttributeValue(AttrIndex, const PVWChar*) { return nullptr; }
  // Asked before the parser looks at the input (14: ask again). The one
  // inherited polls nothing and says so: the parser stops asking for the run.
  static constexpr PVInt32 kPollsNothing = -1;
  virtual PVInt32 PollInput() { return kPollsNothing; }
  virtual void Notify(PVInt32) {}
  virtual PVInt32 ValidateAttributeValue(const PVWChar*, AttrIndex, const PVWChar*, const PVWChar*,
                                         PVWChar*, PVInt32) {
    return 0;
  }
  virtual PVInt32 ValidateElementText(ElementId, const PVWChar*, const PVWChar*, PVWChar*, PVInt32) {
    return 0;
  }
  virtual void ReadStreamChunk();
  virtual void ReadTextWindow();
  virtual void SpecialCharacter(PVUInt32 codePoint);
  // Asked by findElement for a name the document type does not know.
  virtual ElementId UnknownElement(const PVWChar*) { return -1; }
  // Text at the insertion point (dropped in the prolog).
  virtual void AddCharacters(const PVWChar* text);
  // The parser's runs of text, which need not be terminated: what
  // Characters and SeparatorWhitespace add of the terminated copy (the units
  // before any NUL), added without the copy or a count.
  void AddTextRun(const PVWChar* text, PVInt32 count);

  // ---- Called by the entries and the installers ----
  void SetDocumentEncoding(bool byteOrderMark, PVInt32 encoding);
  // The parser has read to the end of the document: what the document keeps
  // of its input (line ends, XML or SGML) is taken now.
  void NoteDocumentEnd();
  void InternalSubset(PVWChar* text, PVInt32 elementCount, PVInt32 notationCount);
  void EntityEnd();
  void BeginExternalDtd();
  void DeclareTextEntity(const PVWChar* name, bool parameter, const PVWChar* text, const PVWChar* comment);
  // The document's table takes a parameter entity with its status; false
  // when the name is in the table already (the first declaration holds).
  bool KeepParamEntity(const PVWChar* name, const PVWChar* text, const PVWChar* comment);
  // An SGML document's table takes the parameter entities its subset declared.
  void TakeSubsetParamEntities();
  void DeclareInternalEntity(const PVWChar* name, bool parameter, const PVWChar* text, PVInt32 kind,
                             const PVWChar* comment);
  void DeclareExternalEntity(const PVWChar* name, const PVWChar* publicId, const PVWChar* systemId,
                             const PVWChar* comment, const PVWChar* notation, PVInt32 kind, bool parameter);
  PVEntityDef* LookupEntity(const PVWChar* name, bool parameter);
  void LocateExternalEntity(PVEntityDef* record, bool mustExist);
  bool MayReadExternal(const PVEntityDef* record) const;
  ElementId FindElement(const PVWChar* namespaceName, const PVWChar* name, ElementId scope, bool refuse);
  const EntityManagerFunctions& SavedEntityManager() const { return savedEntityManager_; }
  // Waits until the tree holds everything the parse has handed to the
  // builder so far, so that the tree and the document may be used. Every
  // callback but the building ones does it first.
  void SyncTree();

protected:
  // The location of the document being built.
  const std::u16string& DocumentUrl() const { return documentUrl_; }
  // Parser set-up: non-validating, fragment mode, IGNORE sections kept as
  // content, no well-formedness checks.
  virtual void InitParser();
  // The document type of the document's rules, or null.
  PVDocType* DocType() const;
  // Attaches rules to the document (one use taken for the builder).
  void AttachRules(PVRules* rules);
  // The DOCTYPE's name and identifiers from the DTD entity's record, unless
  // the document has a name already.
  void TakeDocTypeDecl(const PVEntityDef& record);
  bool InProlog() const { return inProlog_; }
  void SetInProlog(bool on) { inProlog_ = on; }

private:
  void KeepInternalSubsetNotations();
  bool Run(PVDocument* document, ReadFunction read, PVEntityTable* sourceEntities, const PVWChar* path,
           PVRules** rulesOut);
  bool Prepare(PVDocument* document, ReadFunction read, const PVWChar* path, PVEntityTable* sourceEntities,
               PVRules** rulesOut);
  void InstallCallbacks(ReadFunction read);
  // `countsEntityUses` false for a node that refers to no entity (a new
  // element), whose uses need not be asked for where it is linked quietly.
  void InsertNode(PVNode* node, int mode, bool countsEntityUses = true);
  // A large document's tree is built on a thread of its own, fed by the
  // parse (pvtreefeed.h); fedKinds_ are then the kinds of the open nodes.
  void StartFeed();
  bool EndFeed();
  void EndRecord();
  PVInt32 ContainerKind() const;
  // Closes the innermost open node; an element whose end tag was omitted is marked so.
  void PopContainer(bool endTagOmitted = false);
  static bool BuildFed(void* builder, const std::byte* records, std::size_t size);
  void BuildRecords(PVTreeFeedReader& records);
  bool FeedElement(ElementId element, AttrSpecList* attributes, bool implied, bool withAttributes, PVDocType* doctype);
  void BuildElement(PVTreeFeedReader& records);
  void BuildElement(ElementId element, AttrSpecList* attributes, bool implied, bool withAttributes, PVDocType* doctype);
  const std::vector<PVParsedAttr>& ParsedAttrs(const AttrSpecList& attributes);
  void NumberInTagOrder(std::vector<PVParsedAttr>& items);
  void PlaceElement(PVElement* node, bool implied, const PVExtraAttrs* extras);
  void PlaceText(std::u16string_view text);
  void AddCharRef(PVUInt32 codePoint, bool named, const PVWChar* name);
  void InsertCharRef(PVUInt32 codePoint, bool named, const PVWChar* name);
  // The own status of a marked section of the instance, the ids of the
  // parameter entities it names into `entityIds`.
  PVUInt16 SectionStatusOf(const MarkedSectionStatus* status, std::vector<PVUInt16>& entityIds) const;
  void InsertMarkedSection(PVUInt16 status, std::u16string_view entityIds);
  void AddEntityRef(PVUInt16 id, int mode);
  void InsertEntityRef(PVUInt16 id, int mode);
  void FeedForecast(PVInt64 stretch, PVInt64 remaining);
  void ForecastNodes(PVInt64 stretch, PVInt64 remaining);
  // The node at the insertion point with no text before it.
  void InsertNodeAlone(PVNode* node);
  // Text at the insertion point, its units counted: gathered while the
  // parser hands runs and placed in the tree in one insertion before the
  // next node placed through the edits, the node's end or anything that
  // reads the insertion point.
  void AddText(std::u16string_view text);
  // Everything the open nodes hold goes into the tree, which is whole again.
  void PlacePendingText();
  // As PlacePendingText, with any failure left to the caller.
  void PlaceOpenContent();
  // The units of the open nodes of a parse that ended early; false when
  // they could not be placed.
  bool PlacePendingTextAfterParse();
  void InsertPlacedText();
  void StepOut();
  // The content an open node holds (below).
  struct OpenContent;
  OpenContent& Innermost() { return open_[depth_ - 1]; }
  void OpenNode(PVNode* node, bool holds);
  void GrowOpenContent();
  void CloseNode();
  // The units held before the insertion point go into the node's text.
  void PlaceHeldUnits(OpenContent& open);
  // The entity table's id for the entity a reference names, added to the
  // table when it holds none; kNoId when it could not be added.
  PVUInt16 EntityIdFor(PVEntityDef& record);
  PVEntityDef* StaticEntityRecord(const PVWChar* name);
  PVEntityDef* SourceEntityRecord(const PVWChar* name);
  static void CompleteExternalReference(PVDocument& sub, const PVEntityTable& source, PVUInt16 id);
  bool InDeclarationContext() const;
  void ForecastTree();
  // A processing-instruction node at the insertion point; with a target it
  // is a replace-text instruction whose text is the data (pvrevisionpis.cpp).
  PVNode* AddPINode(const std::u16string& data, const PVWChar* target);
  // An instruction before the document element: to the prolog list.
  void PrologInstruction(std::u16string_view text);
  // The deletion marks collected during a successful run.
  void ApplyRevisionDeletions();

  // Kept in the order of the builder's description.
  PVRules* rules_ = nullptr;         // attached during this parse (one use held)
  bool doctypeSeen_ = false;
  bool schemaLocationSeen_ = false;
  PVDocument* document_ = nullptr;
  PVSpan* insertionPoint_ = nullptr;  // where the next node or text goes
  PVEntityTable* entities_ = nullptr;
  PVEntityTable* sourceEntities_ = nullptr;  // not owned; entities of text parses
  PVParamEntityTable* paramEntities_ = nullptr;
  PVNode* lastLeaf_ = nullptr;  // the next node goes after it when set
  // The content of an open node that is not in its text yet. While nothing
  // but the node sees its edits, the builder holds what it appends to a
  // node whose content ends at the insertion point (children are linked as
  // they come, their placeholders among the units), so that the text is
  // written once, at its final size, when the node is complete. The first
  // `held` units lie before the insertion point (all of an outer node's do);
  // the rest is text after it.
  struct OpenContent {
    PVNode* node = nullptr;
    std::u16string units;
    std::size_t held = 0;
    bool holds = false;  // units may be held before the insertion point
  };
  // Innermost last, one for each node the insertion point is in; the
  // entries past depth_ keep their capacity for the next nodes.
  std::vector<OpenContent> open_;
  std::size_t depth_ = 0;
  std::size_t firstUnplaced_ = 0;  // no open node before it holds units
  std::u16string placedText_;      // the text being placed (its capacity kept)
  // The values of the start tag being placed (its capacity kept), and those
  // of its values that a validating parse expanded, as a start tag writes them.
  std::vector<PVParsedAttr> parsedAttrs_;
  std::vector<PVInt32> positions_;  // NumberInTagOrder's, kept for its room
  std::deque<std::u16string> markupValues_;
  // Short texts of the nodes closed so far, which equal texts share (one parse).
  std::unique_ptr<PVTextSharing> textSharing_;
  std::unique_ptr<PVTreeFeed> feed_;
  std::vector<PVInt32> fedKinds_;
  // A start tag's values by local index, as the parse gathers them and as
  // the building thread takes them.
  std::vector<std::pair<PVInt16, std::u16string_view>> fedValues_, builtValues_;
  bool treeFailed_ = false;
  bool treeComplete_ = false;
  struct DocumentEnding {
    bool seen = false;  // the parser reached the end of the document
    PVInt32 lineEnds = 0;
    bool xml = true;
    std::u16string ownSgmlDeclaration;  // the declaration the document began with
    bool emptyTagSpace = false;  // its empty-element tags close with " />"
  } ending_;
  bool quietErrors_ = true;
  bool stopOnErrors_ = true;
  bool lenient_ = false;
  bool initMode5_ = false;
  bool outsideText_ = false;
  PVStream* stream_ = nullptr;
  PVInt64 streamLength_ = 0;
  PVInt64 streamRemaining_ = 0;
  PVInt32 progressStep_ = -1;
  // Chunks of the piece last handed to the parser: progress counts them when
  // the parser asks for more, having read them.
  std::size_t chunksInReading_ = 0;
  // The stream read and the node storage carved at the last ForecastTree.
  PVInt64 readAtForecast_ = 0;
  std::size_t carvedAtForecast_ = 0;
  const PVWChar* text_ = nullptr;
  PVInt32 textLength_ = 0;
  bool windowed_ = false;
  PVInt32 windowStart_ = -1;
  PVInt32 windowEnd_ = -1;
  PVNode* markStartNode_ = nullptr;
  PVUInt32 markStartOffset_ = 0;
  PVNode* markEndNode_ = nullptr;
  PVUInt32 markEndOffset_ = 0;
  EntityManagerFunctions savedEntityManager_{};
  bool keepInternalSubset_ = false;  // something in the DTD must survive
  // The parameter entities with replacement text that the internal subset
  // declared, in order: an SGML document's table takes them at its end
  // (whether the document is SGML is known only then).
  struct SubsetParamEntity {
    std::u16string name, text, comment;
  };
  std::vector<SubsetParamEntity> subsetParamEntities_;
  bool inProlog_ = true;             // text dropped, comments and PIs to the prolog list
  PVDocument* otherDocument_ = nullptr;
  PVNode* contextElement_ = nullptr;
  std::u16string documentUrl_, dtdUrl_, rulesPath_;
  bool commentOpen_ = false;
  bool dropTemplateTitle_ = false;
  // The change-tracking instructions of this run.
  std::unique_ptr<PVRevisionMarkCollector> revisionMarks_;

  // Stream input: bytes of an incomplete character held for the next chunk,
  // and the two-byte form of the stream (0 none, 1 little-endian, 2 big-endian).
  std::string carry_;
  PVInt32 sixteenBit_ = 0;
  std::u16string wideInput_;  // the text of a UTF-16 stream
  // One entry per entity whose replacement is being read, innermost last:
  // true when it makes no entity-reference node (a short reference's).
  std::vector<bool> transparentEntities_;
  // This parse's number among the builders' parses of the process (from 1):
  // records of entities keep their ids under it.
  PVUInt64 parseNumber_ = 0;
  // The record that LookupEntity fills for entities of its own.
  std::unique_ptr<PVEntityDef> staticRecord_;
  // The name of the source document's external entity that staticRecord_
  // describes now (empty when it describes none).
  std::u16string sourceExternalName_;
  // The record the last look-up of a general entity made for a name
  // declared nowhere; null when it found a declaration.
  PVEntityDef* undeclaredRecord_ = nullptr;
};

// The builder that receives the parser's callbacks now.
extern PVDocBuilder* gCurrentBuilder;

// Progress of stream parses (process-wide: one parse at a time). Exposed for
// tests of the reporting thresholds.
struct PVParseProgress {
  PVInt32 counter = 0;    // chunks since the last report
  PVInt32 threshold = 0;  // chunks between reports
  PVInt32 nextPercent = 5;
};
PVParseProgress& pvParseProgress();

// Installers of the builder's entries (pvbuildercallbacks.cpp): every entry
// of a run (the read function as needMoreInput when given), the three
// entity-declaration entries alone, and the element-manager entries that a
// compiled document type answers through the builder.
void pvInstallBuilderCallbacks(PVDocBuilder::ReadFunction read);
void pvInstallBuilderDeclarations();
void pvInstallCompiledElementManager();
