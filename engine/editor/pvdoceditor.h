#pragma once

#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pveditorobservers.h"
#include "engine/formats/pvretiredrecords.h"
#include "engine/editor/pvupdatepath.h"
#include "engine/editor/pvviewoptions.h"
#include "model/document/pvdoctarget.h"
#include "model/writer/pvprettyprintsettings.h"

#include <forward_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PVDocCommandProvider;
class PVFindSpec;
class PVFindPaneAccess;
class PVMarkupPattern;
class PVCommandStates;
class PVDocType;
class PVEditorDisplay;
class PVImage;
class PVImageRecord;
class PVEntityRefNode;
class PVEntityTable;
class PVFormatInfo;
class PVMarkAdjuster;
class PVMarkChangeSet;
class PVMarkMemento;
class PVRejectMemento;
class PVNamedPosition;
class PVNamedPositionTable;
class PVOperationMemento;
class PVRevisionMark;
class PVRules;
class PVSourceController;
class PVStyleOfferSink;
class PVTypingOperation;
struct PVValidationError;

// An attribute value that the insert commands set on every new element.
struct PVAttrPreset {
  PVInt16 attributeId;
  std::u16string value;
};

// An attribute hidden from the attribute inspector: for one element type,
// or for every one (-1).
struct PVHiddenAttribute {
  std::u16string name;
  PVInt16 elementId;
};

// The editor of one open document: its command target below the engine,
// with the document's history and change count (PVDocCmdTarget), the
// document and its guarded edits (PVDocTarget), and what belongs to one
// editing view: the displays, the caret and selection, change tracking and
// the brackets in which every edit tells the displays what changed.
//
// Edits run inside a view-update lock (the caret hidden on every display,
// one refresh when the last lock goes) and send three notices: before the
// change, after the content changed, and when it is finished. While a
// node-change bracket is open the displays hear nothing; they hear the
// change when the bracket closes.
class PVDocEditor : public PVDocTarget {
public:
  static constexpr PVInt32 kEditorKind = 1;
  static constexpr PVInt32 kCmdSave = 57603;

  // The engine (gEngine) is the parent; the history takes undo_limit.
  explicit PVDocEditor(PVDocTargetOwner* owner = nullptr);
  ~PVDocEditor() override;

  PVInt32 GetEditorKind() const { return kEditorKind; }
  // Takes the document over; the selection starts at the document's start.
  void SetDocument(PVDocument* document) override;
  // Puts the document in place of the shown one, which the caller gets back
  // (leaving the plain-text view keeps the tree before it for Undo).
  std::unique_ptr<PVDocument> ExchangeDocument(std::unique_ptr<PVDocument> document);
  // The plain-text view's controller of this editor; null without a view.
  PVSourceController* GetSourceController();
  // The document's path, or the empty string.
  std::u16string GetDocumentPath() const;

  // ---- Displays ----
  // The editor owns its displays: the main one and the structure view.
  void SetMainDisplay(std::unique_ptr<PVEditorDisplay> display);
  void SetSecondDisplay(std::unique_ptr<PVEditorDisplay> display);
  PVEditorDisplay* GetMainDisplay() const { return mainDisplay_.get(); }
  PVEditorDisplay* GetSecondDisplay() const { return secondDisplay_.get(); }
  void ReleaseDisplays();
  // Every display draws itself again.
  void RepaintAll();
  // Every display takes the label colours of the settings again.
  void UpdateLabelColours();
  // Every display takes the tag font of the settings again.
  void UpdateLabelFont();
  // A temporary file written for a browser preview: deleted at teardown.
  void SetPreviewPath(std::u16string path) { previewPath_ = std::move(path); }
  const std::u16string& GetPreviewPath() const { return previewPath_; }
  // The two preview values macros read and may change before a preview
  // opens: its address and a second value.
  void SetPreviewAddress(std::u16string address) { previewAddress_ = std::move(address); }
  const std::u16string& GetPreviewAddress() const { return previewAddress_; }
  void SetPreviewSecondValue(std::u16string value) { previewSecondValue_ = std::move(value); }
  const std::u16string& GetPreviewSecondValue() const { return previewSecondValue_; }

  // ---- Pretty printing (pveditorprettyprint.cpp) ----
  // The options markup is re-formatted by: made on first use (indent 2,
  // lines of 80, every list empty) and refreshed from the document type at
  // each call.
  virtual PVPrettyPrintSettings* GetPrettyPrintOptions();

  // ---- Selection ----
  PVCaretPos* GetSelection() const { return selection_.get(); }
  // Binds the insertion mark that holds the new selection, then keeps a
  // copy; the cell ranges of a block selection are dropped.
  void SetSelection(const PVCaretPos& position);
  // Each display not held by an edit shows the selection anew.
  void NotifyDisplaysOfSelection();
  // The selection steps out of every folded node around it.
  void ResyncSelection();
  // The fixed end of a run of extensions: the inactive end of the
  // selection, unless an extension stored another (live in the document;
  // every SetSelection resets it).
  void GetExtensionAnchor(PVNode** node, PVUInt32* offset) const;
  void SetExtensionAnchor(PVNode* node, PVUInt32 offset);
  // The x that vertical moves keep, while the selection stays where the
  // last vertical move put it.
  std::optional<PVInt32> GetVerticalGoal() const;
  void SetVerticalGoal(std::optional<PVInt32> x);
  // The span becomes the selection (collapsed at its end when it is not in
  // the document any more).
  void SelectSpan(const PVSpan& span);
  // Whether the node's text is laid out as preformatted: the nearest element
  // at or above it keeps its white space.
  virtual bool IsPreformattedText(const PVNode* node) const;

  // ---- Caret correction (pvcaretsearch.cpp) ----
  // Moves a collapsed position to the nearest place where text may be
  // typed; true when it moved to such a place.
  bool AdjustCaretToEditable(PVCaretPos& position, bool backward);
  // AdjustCaretToEditable unless correction is suspended or tags are shown.
  bool NormalizeCaret(PVCaretPos& position, bool backward);
  // Tags shown, text may be typed there, or an empty table cell.
  bool IsCaretPlaceable(const PVCaretPos& position);
  // Corrects a position the caret may not take; whether it may now.
  bool PlaceCaret(PVCaretPos& position, bool backward);
  // Forward only: into the first child at the span's end while text may be
  // typed at its start.
  void DescendToTypeable(PVSpan& span, bool backward);

  // ---- Source mode: the document shown as markup text ----
  void SetSourceMode(bool on) { viewOptions_.sourceMode = on; }
  bool IsSourceMode() const { return viewOptions_.sourceMode; }

  // ---- Validation messages (pvmessageplace.cpp) ----
  // Whether the message's place can be shown: in source mode the source
  // view must exist; otherwise the place must lie in this document.
  bool CanGoToMessage(const PVValidationError& message) const;
  // Selects the message's place (in the source view in source mode);
  // false when it cannot be shown.
  bool GoToMessage(const PVValidationError& message);

  // ---- The last find: its specification serves replacements and the next find ----
  void SetLastFindSpec(std::unique_ptr<PVFindSpec> spec);
  PVFindSpec* GetLastFindSpec() const { return lastFind_.get(); }

  // ---- Replacement snippets (pvdoceditorfind.cpp) ----
  // A replacement read as markup (a start tag, an entity reference, a
  // comment, instruction or marked section), as an element's start tag or
  // as an entity reference: below 0 on a syntax error (the parser holds its
  // text and position), 0 when the text is no snippet, above 0 when parsed.
  PVInt32 ParseTextSnippet(const PVWChar* text);
  PVInt32 ParseElementSnippet(const PVWChar* text);
  PVInt32 ParseEntitySnippet(const PVWChar* text);
  // The parser of the last snippet, with its item and error; null before any.
  const PVMarkupPattern* GetSnippetParser() const { return snippetParser_.get(); }

  // ---- Multi-cell selection: one range per selected cell ----
  std::vector<std::unique_ptr<PVSpan>>& GetMultiCellRanges() { return multiCellRanges_; }
  const std::vector<std::unique_ptr<PVSpan>>& GetMultiCellRanges() const { return multiCellRanges_; }

  // ---- Change tracking ----
  void SetTrackChanges(bool on) { trackChanges_ = on; }
  bool IsTrackingChanges() const { return trackChanges_; }
  void SetTrackChangesSuspended(bool on) { trackChangesSuspended_ = on; }
  bool IsTrackChangesSuspended() const { return trackChangesSuspended_; }
  // The flag given to every primitive's mark adjuster.
  bool TracksEdits() const { return trackChanges_ && !trackChangesSuspended_; }
  // The revision-mark record of a typed character, set while it is applied.
  void SetTypingMarkBatch(PVMarkChangeSet* batch) { typingMarkBatch_ = batch; }
  // Every active mark under the root (default the document root, which is
  // itself left out), in document order of their starts.
  std::vector<PVRevisionMark*> CollectMarks(PVNode* root = nullptr) const;
  // Select the next / previous revision mark from the position (default
  // the selection); false when there is none in that direction.
  bool SelectNextChange(PVCaretPos* position = nullptr);
  bool SelectPreviousChange(PVCaretPos* position = nullptr);
  // Steps the selection over a deletion mark's stops; true when it moved.
  bool StepOverChangeMark(bool towardEnd);
  // Marks inside content that an exchange takes out (pvnestedmarks.cpp).
  // Before the first exchange of a tracked operation each active mark in a
  // node inside the place trades its range with its saved content (a
  // deletion's content back in, an insertion's out); after the exchange
  // ReplayMarkMementos takes the trades back and switches the marks off in
  // the first run, and switches them on and off again at undo and redo.
  void SaveNestedMarks(const PVSpan& place, PVOperationMemento& memento);
  void ReplayMarkMementos(PVOperationMemento& memento);
  void SwapMarkContent(PVMarkMemento& saved);
  void ToggleMarkChange(PVMarkMemento& saved);
  // Resolving a mark (pvresolvechanges.cpp). Each call is its own inverse
  // through the memento the caller keeps: the first makes the memento and
  // resolves the mark, the next takes that back, the next resolves again.
  // The position, when given, is selected afterwards.
  // Accepting: the mark goes and the content stays.
  void AcceptChange(PVRevisionMark* mark, std::unique_ptr<PVMarkChangeSet>& memento, const PVCaretPos* select);
  // Rejecting: an insertion's content goes, a deletion's content comes back,
  // and the mark goes with the marks of its node inside its range. Without a
  // position the selection is collapsed at the mark's place.
  void RejectChange(PVRevisionMark* mark, std::unique_ptr<PVRejectMemento>& memento, const PVCaretPos* select);
  // The mark is active and lies in this document.
  bool HoldsMark(const PVRevisionMark* mark) const;

  // ---- View-update lock and node-change brackets ----
  void BeginViewUpdate();
  void EndViewUpdate(bool repaint);
  // Ends a view update in which only the selection moved.
  void EndViewUpdateAfterMove();
  PVInt16 GetViewUpdateLock() const { return viewUpdateLock_; }
  PVInt16 GetChangeNesting() const { return changeNesting_; }
  void BeginEdit() override;
  void EndEdit() override;
  void BeginNodeChange(PVNode* node);
  void EndNodeChange(PVNode* node);
  PVInt32 BeginNodeEdit(PVNode* node);
  void EndNodeEdit(PVNode* node);
  // Holds the displays (no notices while held).
  void LockDisplay() { ++displayLock_; }
  void UnlockDisplay() {
    if (displayLock_ > 0) --displayLock_;
  }
  bool IsDisplayHeld() const { return !mainDisplay_ || changeNesting_ > 0 || displayLock_ > 0; }
  // One node-change level less, with an optional refresh of the displays.
  void ReleaseChange(bool redraw);
  void SetDrawFrozen() { drawFrozen_ = true; }
  void ClearDrawFrozen() { drawFrozen_ = false; }
  bool IsDrawFrozen() const { return drawFrozen_; }

  // ---- Change notices ----
  PVInt32 NoticeChangeStart(const PVSpan& span, PVOperationMemento* memento);
  void NoticeContentChanged(const PVSpan& span, PVOperationMemento* memento, PVNode* node);
  void NoticeChangeEnd(const PVSpan& span, PVOperationMemento* memento);
  PVInt32 NoticeNodeChangeStart(PVNode* node);
  void NoticeNodeChanged(PVNode* node);
  // Fills empty references to internal and external text entities under the span.
  void ExpandEntityReferences(const PVSpan& span);
  void ExpandEntityReference(PVEntityRefNode* node);
  // Parses an entity reference's replacement text into a scratch document
  // with the document's rules (base: the document's file name); null when it
  // cannot. Installed by the parser side; without it nothing is expanded.
  using EntityTextParser = std::unique_ptr<PVDocument> (*)(PVDocument& document, PVEntityRefNode& node,
                                                           const PVWChar* base);
  static void SetEntityTextParser(EntityTextParser parser);
  // The "rendered-content" property, set inside a node-change bracket; a
  // null text removes it.
  void SetRenderedContent(PVNode* node, const PVWChar* text);
  // The caret's mark around an edit.
  void SaveCaretMark(PVMarkAdjuster& adjuster);
  void RestoreCaretMark(PVMarkAdjuster& adjuster);

  // ---- Edit primitives: tracked, announced, inside a view-update lock ----
  void InsertNodeAt(PVSpan& at, PVNode* node) override;
  void InsertChar(PVWChar c, PVNode* container, PVUInt32 offset) override;
  PVWChar DeleteCharAt(PVNode* container, PVUInt32 offset) override;
  void CopySpanTo(PVSpan& place, PVSpan& fragment, PVDocument& other) override;
  void ExchangeContainers(PVSpan& span, PVSpan& other, PVDocument& otherDocument) override;
  // The slot holds the move's PVMementoPair (made on first use); null moves
  // without revision-mark records.
  void MoveSpanTo(PVSpan& source, PVSpan& target, std::unique_ptr<PVObject>* slot) override;
  void SplitWithNode(PVSpan& at, PVSpan& node, PVDocument& other) override;
  void MoveNodeJoining(PVSpan& node, PVSpan& target, PVDocument& other) override;
  void RewrapNode(PVSpan& span, PVSpan& wrapper, PVDocument& other) override;
  PVSpan UnwrapNodeTo(PVSpan& node, PVSpan& target, PVDocument& other) override;
  void ExchangeAttributes(PVElement* element, PVElement* other) override;
  // The place's content goes to the scratch document's root, then the
  // fragment document's content is inserted there; gives the entity ids it declared.
  std::vector<PVUInt16> ReplaceWithDocument(PVSpan& place, const PVDocument& fragment, PVDocument& scratch);
  // The container change of an element: its content moves into the waiting
  // element of the scratch document, then the two trade places. The same
  // call with the two swapped takes it back.
  void ExchangeContainer(PVNode* inTree, PVNode* waiting, PVDocument& scratch);
  // The node's content and the document root's content exchange places,
  // without lock or revision-mark record (edit commands of whole nodes).
  void ExchangeNodeContent(PVNode* node, PVDocument& document);

  // ---- Command factory (pvdoceditorfactory.cpp, pvdoceditorsubfactories.cpp) ----
  // The operation of a command sent to this document: a new operation, the
  // handled value, or null to pass it on (after the document-level
  // commands). Refusals raise the silent failure; a command whose operation
  // class this program does not have yet raises the unknown-command failure.
  PVOperation* CreateOperation(PVCommand& command) override;
  PVOperation* CreateSelectionOperation(PVCommand& command, bool& failed);
  // 20601 and 20602 without a value: the external text or data entity pane.
  PVOperation* ShowEntityPane(PVCommand& command, bool& failed);
  PVOperation* CreateEntityDeclOperation(PVCommand& command, bool& failed);
  PVOperation* ShowFindPane(PVDocCommandProvider& provider);
  PVOperation* CreateFindCommandOperation(PVCommand& command, PVFindPaneAccess* pane);
  PVOperation* CreateTextOperation(PVCommand& command, bool structureEditable, bool readOnly, bool& failed);
  // The check of a find or replace command from the pane: whether it may go
  // on; a replacement snippet may change its id and value.
  bool CreateFindOperation(PVFindPaneAccess& pane, PVCommand& command);
  bool RewriteForSnippet(PVFindPaneAccess& pane, PVCommand& command, const PVFindSpec& spec);
  PVOperation* CreateTableOperation(PVCommand& command, bool& failed);
  PVOperation* CreateMiscOperation(PVCommand& command, bool& failed);
  PVOperation* RunWritingToolCommand(PVCommand& command);
  PVOperation* CreateContainerNameOperation(PVCommand& command);
  // Shows message 3567 and refuses when the node lies inside an entity reference.
  void CheckNotInEntity(const PVNode* node);
  // The nearest element at or above the selection of the type, or null.
  PVNode* FindAncestorOfType(PVInt16 id) const;
  // 439, 20403, 20411, 20416 with a name: off inside such an element, else on.
  PVOperation* CreateInlineToggle(PVCommand& command);
  // The paste's drop-text events after the paste ran.
  void AfterRun(PVOperation* operation, PVCommand& command) override;

  // ---- Named positions (pvdoceditornamed.cpp) ----
  // Stores the position (a new one at the selection when null) under the
  // name; false when the name is taken.
  bool AddNamedPosition(const PVWChar* name, PVNamedPosition* position = nullptr);
  // The position stored under the name, out of the table (the caller owns
  // it); null when there is none.
  PVNamedPosition* RemoveNamedPosition(const PVWChar* name);
  PVNamedPosition* RemoveNamedPositionObject(PVNamedPosition* position);
  PVInt32 NamedPositionCount() const;
  const PVWChar* NamedPositionNameAt(PVInt32 index) const;
  PVNamedPosition* FindNamedPosition(const PVWChar* name) const;
  const PVWChar* NamedPositionName(const PVNamedPosition* position) const;
  PVInt32 NamedPositionIndex(const PVWChar* name) const;

  // ---- Attribute presets of new elements ----
  std::vector<PVAttrPreset>& GetAttrPresets() { return attrPresets_; }

  // ---- Attributes hidden from the attribute inspector (pvhiddenattributes.cpp) ----
  // For every element type when the element name is null or empty; null
  // (nothing hidden) for an element name the document type does not know.
  const PVHiddenAttribute* HideInAttributeInspector(const PVWChar* attributeName, const PVWChar* elementName);
  bool IsHiddenInAttributeInspector(PVInt16 elementId, PVInt16 attributeId) const;
  // Every entry that matches goes (an entry for every type matches any type).
  void ShowInAttributeInspector(const PVWChar* attributeName, const PVWChar* elementName);

  // ---- Command target ----
  // The outermost update bracket remembers the change count and the
  // selection; when it closes, the full path (the automatic-save check)
  // runs only when the document or the selection's structure changed; a
  // caret that only moved within one container's text takes the cheap path.
  void BeginUpdate() override;
  void OnUpdateDone() override;
  enum class UpdatePath { kNone, kCheap, kFull };
  UpdatePath GetLastUpdatePath() const { return lastUpdatePath_; }
  // Saves through the save command.
  void AutoSave() override;
  // Tells the owner, then the engine.
  void NotifyClosing(PVCmdTarget* listener) override;

  // ---- Typing at the caret (pvtyping.cpp) ----
  // A typed character (command -2) that the open run declined: a split key
  // outside preformatted text becomes command 430, Tab in a table or at a
  // list's tab spot moves or indents, anything else makes a typing operation.
  PVOperation* CreateTypingOperation(PVCommand& command);
  // The operation's run begins at the selection.
  void BeginTypingRun(PVTypingOperation* operation);
  // Types one character into the open run: false when the run declines it,
  // so that a new typing operation prepares its place. Backspace erases the
  // character before the caret (a whole run of white space where the text
  // does not keep it); an erased character from before the run goes to the
  // operation. A character the place refuses sounds the beep.
  bool TypeChar(PVWChar c, bool ctrl);
  // Ends the open run: the operation takes its extent and records its
  // statement; the next typed character starts a new operation.
  void EndTypingRun();
  bool HasTypingRun() const { return typing_ != nullptr; }
  // The operation goes: its run ends without it.
  void ForgetTypingOperation(const PVTypingOperation* operation);
  // Makes the selection a place where the character may be typed, inserting
  // an element that takes text where needed; false when there is none.
  bool PrepareTyping(PVWChar c);
  // Carriage return or line feed outside preformatted text.
  bool IsSplitKey(PVWChar c) const;
  // The character before the caret is text the run may erase.
  bool CanEraseInRun() const;
  bool CanTypeAt(const PVSpan& position, PVWChar c);

  // ---- Element names and node labels (pvelementnames.cpp) ----
  const PVWChar* GetElementTypeName(const PVNode* node) const;
  // The description from the customization, else the name (with the prefix
  // bound to its namespace when the document type has namespaces).
  std::u16string GetElementLabel(PVInt16 id, const PVNode* node) const;
  std::u16string GetPrefixedElementName(PVInt16 id, const PVNode* node) const;
  // The first element id whose label is the text; -1 when none (0 is an element).
  PVInt16 FindElementIdByDisplayName(const PVWChar* text) const;
  PVInt16 FindElementIdByName(const PVWChar* qualifiedName) const;
  PVInt16 FindHtmlElementId(const PVWChar* name) const;
  // The nearest element at or above the node (default the selection's
  // container) with the qualified name.
  PVNode* FindAncestorByQName(const PVWChar* qualifiedName, PVNode* node = nullptr) const;
  // "<name attributes>" of the nearest such ancestor of the selection.
  std::optional<std::u16string> GetStartTagText(const PVWChar* name) const;
  bool IsBlankContent(const PVNode* node) const;
  // The text on a node's start (startForm) or end tag.
  std::u16string GetTagLabel(const PVNode* node, bool startForm) const;
  // The label of a node in lists: "&name;", "<?PI?>", "[IGNORE[", an element's label.
  std::u16string GetNodeLabel(const PVNode* node) const;
  bool CanShowAsLabel(const PVNode* node) const;

  // ---- Tag-label states (pvlabelstates.cpp) ----
  // A node is shown as its tag label in the document views (flag 0x10); the
  // kept state (flag 0x200) is what the structure view shows as open.
  // With apply the document views change (label: collapse the node when it
  // may be), else the kept state flips; while the views are kept in step
  // both change. The caret goes just before the node.
  void SetNodeLabelState(PVNode* node, bool apply, bool label);
  // One node and, when it keeps its state, its content: with pin the kept
  // state takes the label state (open = not collapsed), else the label
  // state takes the kept one. Changed nodes go into the list, each changed
  // subtree (with apply, laid out again as one span) after a null separator.
  bool ChangeSubtreeLabels(PVNode* node, bool apply, std::vector<PVNode*>& list, bool pin);
  // The list cleared, then the whole document brought into step.
  void CollectLabelChanges(std::vector<PVNode*>& list, bool pin);
  // Puts back what CollectLabelChanges changed: keep (it had pinned) sets
  // the kept state from the label state, else the label state from the kept one.
  void ApplyKeptLabels(const std::vector<PVNode*>& list, bool keep);
  // The node's "FormatInfo" record replaces its content in the layout.
  bool HasActiveFormatInfo(const PVNode* node) const;
  // The kind of the node's "FormatInfo" record; 0 without one.
  PVInt32 GetFormatRecordKind(const PVNode* node) const;

  // ---- Format records of nodes (pvformatrebuild.cpp) ----
  // How a node's records are rebuilt: normally, anew, or keeping no image
  // or form record (only labels and rendered content).
  enum class RecordMode { kNormal = 0, kRebuild = 1, kNoInline = 2 };
  // The node's "FormatInfo" record made again for its present state: the
  // label of a node shown as a tag label, its rendered content, an image,
  // the label of an entity reference shown by name, the placeholder of an
  // empty element, or none. Before and after records are dropped.
  void RebuildNodeFormat(PVNode* node, RecordMode mode = RecordMode::kNormal);
  // The record for the node (the old one offered for reuse), or null.
  std::unique_ptr<PVFormatInfo> MakeFormatInfo(PVNode* node, PVFormatInfo* old, RecordMode mode);
  virtual std::unique_ptr<PVFormatInfo> CreateFormatInfo(PVNode* node, PVFormatInfo* old);
  // The placeholder picture for an empty element without a record.
  std::unique_ptr<PVFormatInfo> AddEmptyElementImage(const PVNode* node, std::unique_ptr<PVFormatInfo> record);
  // Sets the record inside a view update, telling the displays; true when it changed.
  bool ReplaceFormatInfo(PVNode* node, std::unique_ptr<PVFormatInfo> record);
  // Rebuilds the node's records with the displays told (a failure closes
  // the view update and goes on); dropping an image keeps only labels.
  void RebuildNodeFormatInView(PVNode* node, RecordMode mode);
  void DropNodeImage(PVNode* node);
  // The node and its whole content; every child anchored in the span; the
  // content kept by every deletion mark; every node of the document and the
  // deletion marks' content.
  void RebuildSubtreeFormat(PVNode* node);
  // The nodes anchored inside a changed span, each made anew with its
  // content (records below it reused); the editor does it before the
  // displays lay the span out again.
  void RebuildFormatInfo(const PVSpan& span);
  void RebuildDeletionMarkFormats();
  void RebuildAllFormatInfo();
  // After records of a span may have changed: rebuilds them when asked (or
  // while the views are kept in step) and lays the span out again; the
  // matching first half invalidates it before the change.
  void ReformatSpan(const PVSpan& span, bool rebuild);
  void InvalidateSpanRecords(const PVSpan& span, bool rebuild);
  // Drops every record of the document.
  void ClearAllFormatInfo();
  // Every record made again; the selection shown anew (even while the
  // displays are held) and every display laid out and painted again.
  void RebuildAllAndRefresh();
  // Every record made again and the selection shown anew; the displays lay
  // the records out at their next update.
  void RebuildAllAndUpdate();
  // Both displays drop their layout, then every record goes.
  void DropLayout();
  // The displays lay the whole document out again from its records, inside
  // a view update; no record changes.
  void RefreshFormatInfo();
  // The whole document laid out and drawn again, the style sheets read anew
  // (status message 3502 meanwhile); the typing run ends.
  void Reformat();
  // Records replaced while a display may still show them (owned until no
  // display's layout can point at them).
  std::size_t RetiredRecordCount() const { return retiredRecords_.Count(); }

  // ---- View options, folding, activation (pvviewoptions.cpp) ----
  PVViewOptions& GetViewOptions() { return viewOptions_; }
  const PVViewOptions& GetViewOptions() const { return viewOptions_; }
  PVInt32 GetViewMode() const { return viewOptions_.GetViewMode(); }
  bool ShouldFold(const PVNode* node) const;
  // The customization hides the node's element type in the normal view.
  bool IsHiddenByCustomization(const PVNode* node) const;
  // Folds or unfolds the node; false when it already was.
  bool SetShown(PVNode* node, bool shown);
  // Every node takes the folded state the options ask for; a caret inside a
  // folded node goes after it. True when a node changed.
  bool ApplyFolding();
  // The page's head element (named headElementName) and its folding: in
  // the tags-on view it is folded when show_head_element is off and shown
  // when it is on (pvheadelement.cpp). The name is found when a document
  // comes in, or at the first folding once its document type is read.
  void FindHeadElementName();
  PVNode* GetHeadElement() const;
  bool IsHeadFolded() const;
  void ToggleHeadElement();
  // True when the head's state changed.
  bool ApplyHeadElementState();
  // Folds (or unfolds) every element of the type inside the span, the whole
  // document for a null or empty span; comments are the type -2. What lies
  // inside a matched node is left as it is. True when any matched.
  bool FoldElementsOfType(const PVSpan* span, PVInt16 elementId, bool fold);
  // The view's wanted mode becomes the applied one; true when anything changed.
  bool ApplyViewMode();
  // The document's tags flag: tags shown, and tags_on_graphical_tables off.
  void ApplyTagsFlag();
  void ToggleShowComments();
  void ToggleShowIgnoredSections();
  // Run "On_Document_Activate" / "On_Document_Deactivate"; true when it ran.
  virtual bool OnDocumentActivate();
  virtual bool OnDocumentDeactivate();
  PVInt32 GetWatchWord() const { return watchWord_; }
  // A marked section takes the folded state its status and the options ask
  // for (ignored ones fold unless they are shown); with refresh its span is
  // noticed as changed. True when its folded state changed.
  bool ApplySectionState(PVNode* node, bool refresh);
  // Every marked section of the document; the selection shown anew when
  // anything changed and refresh is set.
  bool ApplySectionStates(bool refresh);
  // Folds (or unfolds) every ignored marked section; true when any matched.
  bool FoldIgnoredSections(bool fold);
  // After the document was loaded or read again: records, folding, the
  // caret, the view mode and (without keepHistory) the history made clean.
  // Displays waiting for it are laid out once, at its end.
  virtual void ResetAfterLoad(bool keepHistory);
  // Displays attached from now until the next reset after a load build no
  // records and lay nothing out: the reset does both, once.
  void DeferLayoutToReset() { layoutDeferred_ = true; }
  bool IsLayoutDeferred() const { return layoutDeferred_; }

  // ---- Validity indicator (pvvalidityindicator.cpp) ----
  // With a value: the main display's indicator shows it; with 0: status
  // message 3520 (valid) or 3519 (invalid).
  virtual void ShowValidityValid(PVInt32 value = 0);
  virtual void ShowValidityInvalid(PVInt32 value = 0);
  // The document's validator holds validation errors.
  bool HasValidationErrors() const;
  // Switches the validator's checking and shows the document's validity.
  void ToggleValidation();

  // ---- Images (pvimagesource.cpp) ----
  bool IsHtmlImg(const PVNode* node) const;
  // An element of the document type's image list or the HTML img element;
  // a null node asks about the selection's container.
  bool IsImageElement(const PVNode* node = nullptr) const;
  // The picture reference of an image element: its source attribute, or
  // the file of the entity its entity attribute names.
  std::optional<std::u16string> GetImageSource(const PVNode* node) const;
  // The picture as a local file: remote references only when fetching
  // remote pictures is allowed (pvImageSettings).
  std::optional<std::u16string> GetImageLocalFile(const PVNode* node) const;
  std::optional<std::u16string> ResolveToLocalFile(const std::u16string& reference) const;
  // The inline image record of an image element with inline images on; the
  // element is left as it is.
  std::unique_ptr<PVImageRecord> CreateImageRecord(const PVNode* node) const;
  // With inline images on, an image element's record made again (its
  // form record, else a new image record); true when it was replaced.
  virtual bool RefreshImageRecord(PVNode* node);
  // With inline images on (and not in source mode): every node whose record
  // is missing or not a picture gets its picture. With them off: every
  // image element showing a picture or a control keeps only its labels.
  // When anything changed the selection is shown anew.
  virtual void RefreshAllImages();
  virtual void DropAllImages();

  // ---- Image and table insertion points (pvinsertionpoints.cpp) ----
  // The first image element of the document type's list (else the HTML img
  // element) that may be inserted at the position; -1 when none.
  PVInt16 FindInsertableImageElement(const PVSpan& position);
  // At the position, else just after or before its container, climbing; a
  // success moves the position there. Questions are asked quietly.
  bool FindImageInsertion(PVSpan& position);
  bool CanInsertImage(const PVSpan& position);
  // A table (or tgroup) may go there, or the cell may become an entrytbl;
  // inside a cell the search never leaves the cell.
  bool FindTableInsertionPoint(PVSpan& position);
  // In source mode: whether the document type has table elements.
  bool CanInsertTable(const PVSpan& position);

  // ---- Command states (pvdoceditorstates.cpp) ----
  virtual void UpdateCommandStates();
  const PVCommandStates& GetCommandStates() const;
  // The command states as the document, the selection and the view stand
  // now: computed again only after a command or a selection change, at the
  // first question that follows it, so that asking for them at every idle
  // time costs a look-up.
  const PVCommandStates& GetCurrentCommandStates();
  // The menu text of a toggle command; empty for other ids.
  virtual std::u16string GetCommandLabel(PVInt32 id) const;
  // Whether a command may work on the selection's range (refused where a
  // node in the range refuses range commands); join and tag removal are
  // refused in table parts the display lays out as a grid. Asked quietly.
  virtual PVInt32 CanRunOnRange(const PVSpan& selection, PVInt32 commandId);
  virtual PVInt32 CanJoinToPreceding(const PVSpan& selection);
  virtual PVInt32 CanRemoveTags(const PVSpan& selection);
  // The caption child of the nearest table element at or above the node.
  PVNode* GetTableCaption(const PVNode* node) const;

  // ---- Command hooks, rules checking, observers (pvcommandhooks.cpp) ----
  // The command id of typed characters, which never start a validation.
  static constexpr PVInt32 kTypedCharacters = -2;
  // Remembers the change count and the view mode; always allows.
  bool MayRun(PVOperation* operation, PVCommand& command) override;
  bool IsStructureEditable() const;
  PVRules* GetEditableRules() const;
  bool IsRulesCheckingOn();
  // The whole tree against the document type, quietly (no message boxes).
  bool IsDocumentValid();
  // Rules checking goes on only while the document is valid.
  void SetRulesCheckingOff(bool off);
  bool IsRulesCheckingSwitchedOff() const { return rulesCheckingOff_; }
  // The view mode of the main display's view (0 source, 1 tags shown, 2 normal), set by the view.
  void SetViewMode(PVInt32 mode);
  PVEditorObservers& GetObservers() { return observers_; }
  // Tells the view-event observers, with macro recording suspended.
  void BroadcastViewEvent(PVInt32 code, bool after, bool undone);
  // The last display observer's answer; 0 without observers.
  long NotifyDisplayObservers(long value);
  // Message 3501 and the next number: 1, 2, 3 ... without repeating.
  std::optional<std::u16string> NewDocumentName() const override;

  // ---- Element contexts and list queries (pvelementcontext.cpp) ----
  // The document type of the document's rules; null without.
  PVDocType* GetDocType() const;
  // The context name (any letter case) holds at the position: "TableCell",
  // "Table", "List", "ListItem", "ListTabSpot", "ListDemoteTabSpot",
  // "Graphic", "Image", "InPlaceControl", "QFT", "ContainerIsBlock"; false
  // for other names.
  bool IsInElementRole(const PVWChar* name, const PVCaretPos* position);
  PVNode* OutermostFormattedAncestor(const PVNode* node) const;
  // Without rules every answer is false or -1.
  bool IsList(PVInt16 id) const;
  bool IsBulletedList(PVInt16 id) const;
  bool IsNumberedList(PVInt16 id) const;
  bool IsListPart(PVInt16 id) const;
  bool IsListItem(const PVNode* node) const;
  bool IsListHeader(const PVNode* node) const;
  bool IsDefinitionTerm(PVInt16 id) const;
  bool IsDefinitionDefinition(PVInt16 id) const;
  PVInt16 ListItemElementFor(PVInt16 id) const;
  PVInt16 ListHeaderElementFor(PVInt16 id) const;
  PVInt16 DefinitionTermId() const;
  PVInt16 DefinitionDefinitionId() const;
  PVInt16 FirstBulletedListId() const;
  // Null positions and nodes stand for the selection.
  PVNode* FindEnclosingList(const PVCaretPos* position) const;
  PVNode* FindEnclosingListPart(const PVNode* node) const;
  bool IsEmptyListPart(const PVCaretPos& position) const;
  bool IsLastTopLevelListPart(const PVCaretPos& position) const;
  bool IsListTabSpot(const PVCaretPos& position) const;
  // A selection where Tab would make a bulleted list of what it holds.
  bool IsListDemoteTabSpot(const PVCaretPos& position);
  // The main display lays the element out as a block, list item, table or row.
  virtual bool IsBlockContainer(const PVNode* node) const;
  // The document type declares the node's element type with element content.
  bool HasElementContent(const PVNode* node) const;
  // Null positions stand for the selection.
  PVNode* FindBlockContainer(const PVCaretPos* position) const;
  PVNode* FindBlockOrContainer(const PVCaretPos* position) const;
  // 20404 bulleted, 20408 definition, 20412 numbered: outside a list the
  // list is made (20123), inside one of the kind it is left (20122), inside
  // another kind it changes (13). False when nothing was done.
  bool ToggleList(PVInt32 commandId);
  PVInt16 GetCellElementId() const;
  PVInt16 GetHeaderCellElementId() const;
  // The nearer ancestor (at or above the node) of either type.
  PVNode* FindNearerAncestorOfTypes(PVInt16 a, PVInt16 b, const PVNode* node) const;
  PVNode* FindEnclosingCellByType(const PVNode* node) const;

  // ---- Style elements of the selection (pvstyleelements.cpp) ----
  // From the position (null: the selection) up through the enclosing
  // elements, every type of an element's change list that the element may
  // become is offered to the sink, until it answers false. first: the first
  // element that had another type to offer.
  void WalkStyleElements(const PVCaretPos* position, PVStyleOfferSink& sink, PVNode** first);
  // The labels offered from the selection; when none, the label of the
  // block or container alone. current: the first offering element's label.
  std::vector<std::u16string> GetStyleElementNames(std::u16string* current);
  // Through "On_Style_Element" (command 472) when the document has it,
  // else the element of the label is changed (command 12).
  bool ApplyStyleElement(const PVWChar* label);
  // The element of the label's offer is changed (command 12); false when
  // no offer has the label or the change was refused.
  bool ApplyStyleElementByWalk(const PVWChar* label);
  // The document's customization takes styling over ("On_Style_Element").
  bool HasStyleElementMacro();
  // The style event for the label's offer, or for the label alone.
  bool FireStyleElementEvent(const PVWChar* label);
  PVNode* GetStyleElement(const PVCaretPos* position);
  std::optional<std::u16string> GetStyleElementLabel();
  std::optional<std::u16string> GetNodeElementLabel(const PVNode* node) const;

  // ---- Document queries (pveditorqueries.cpp) ----
  void SetSaveEncoding(bool flag, PVInt32 code);
  // False without a document; either out may be null.
  bool GetSaveEncoding(bool* flag, PVInt32* code) const;
  // "<?qn-replace_text text?>"; none for a text holding "?>", which would
  // end the instruction and be read as markup.
  static std::optional<std::u16string> MakeReplaceTextPI(const PVWChar* text = nullptr);
  // Whether the node is such an instruction: a placeholder for text.
  static bool IsReplaceTextPI(const PVNode& node);
  std::optional<std::u16string> GetAttributeValue(const PVNode* node, const PVWChar* name) const;
  // The first element in document order whose ID attribute has the value.
  PVNode* GetElementById(const PVWChar* id) const;
  // The name of the container's element type (default the selection's).
  std::optional<std::u16string> GetContainerTypeText(const PVCaretPos* position = nullptr) const;
  // The names of the objects embedded in the selection, in two lists: none
  // in source mode; the document editor itself names no objects.
  struct ObjectNames {
    std::vector<std::u16string> first;
    std::vector<std::u16string> second;
  };
  std::optional<ObjectNames> GetSelectionObjectNames() const;
  // Whether the document was opened from an FTP or HTTP location.
  bool IsRemote() const { return remote_; }
  void SetRemote(bool remote) { remote_ = remote; }
  // Rules that gained a declaration: when they are this document's, its
  // validator is attached to their document type again.
  void OnRulesChanged(const PVRules* rules);
  // The element types the insertion of a required element leaves out at the
  // position (null: the selection): at the document root every declared
  // type; inside an object (a node whose record replaces its content) every
  // type, unless the kind is 4 and the object is the position's container.
  void AddObjectElementChoices(const PVCaretPos* position, PVInt32 kind, std::vector<PVInt16>& list) const;
  // Those types as the checker's filter, ended by kPVNoElement.
  std::vector<PVInt16> ExcludedElementFilter(const PVCaretPos* position, PVInt32 kind) const;
  // The first element type required at the position (null: the selection),
  // -1 when none.
  PVInt16 FirstAllowedElement(const PVCaretPos* position = nullptr);
  // The parents the customization lists the element type under (its
  // (element, parent) entries), ended by -1; the caller's own array.
  std::vector<PVInt16> GetElementTypeValues(PVInt16 elementType) const;
  std::vector<PVInt16> GetNodeTypeValues(const PVNode* node) const;

  // ---- Fragments and markup (pveditorfragments.cpp) ----
  // Reads markup text into the root of a new document with the document's
  // rules (context: the element the text will stand in; entities: those of
  // the source document; path: the source document's file, beside which
  // relative system ids of its entities are found); false when the text
  // cannot be read. Installed by the parser side at start-up; without one no
  // markup is read.
  using FragmentParser = bool (*)(PVDocument& into, std::u16string_view text, PVNode* context,
                                  PVEntityTable* entities, const PVWChar* path);
  static void SetFragmentParser(FragmentParser parser);
  static FragmentParser GetFragmentParser();
  // The span's content as markup.
  std::u16string GetRangeMarkup(const PVSpan& span) const;
  // A new document with the same rules holding a copy of the span's content,
  // with this document's save encoding.
  std::unique_ptr<PVDocument> CopySpanToNewDocument(const PVSpan& span) const;
  // Text to paste shaped as a grid becomes table markup of the document
  // type; none when the text stays as it is. Pasted text is never run as a
  // script, whatever marker it carries.
  std::optional<std::u16string> PreparePasteText(std::u16string_view text) const;
  // The text as a fragment document: read as markup with the document's
  // rules for the position (null: the selection), or taken as plain text
  // without rules or when the markup is not to be interpreted. With prepare
  // a grid is first made a table. Null when the markup cannot be read.
  std::unique_ptr<PVDocument> ParseFragment(std::u16string_view text, bool prepare,
                                            const PVSpan* position = nullptr, bool interpret = true);
  // Reads the markup into the document through the installed fragment
  // parser, in the context of the position's container.
  bool ParseTextInto(PVDocument& document, std::u16string_view text, const PVSpan* position);
  // A copy of the document made by writing its content out and reading it
  // back; the copy takes over the declarations its content uses. Null when
  // the markup cannot be read back.
  std::unique_ptr<PVDocument> CopyDocumentByMarkup(PVDocument& document, const PVSpan* position = nullptr);

private:
  bool InsertElementForText(PVWChar c);
  void EraseInRun();
  bool RunActivationMacro(std::u16string_view name);
  // A selection inside a folded node goes just before (or after) the
  // outermost folded node around it.
  void MoveSelectionOutOfFolded(bool after);
  bool SelectChange(PVCaretPos* pos, PVRevisionMark* target);
  // The displays hear that the mark's range changed.
  void AnnounceMarkChange(const PVRevisionMark* mark);
  // Ends a view update: each display brought up to date by `refresh`.
  void EndViewUpdateWith(bool repaint, void (PVEditorDisplay::*refresh)());
  template <class Fn>
  void ForEachDisplay(Fn fn) const {
    if (mainDisplay_) fn(*mainDisplay_);
    if (secondDisplay_) fn(*secondDisplay_);
  }
  PVSpan Widened(const PVSpan& span, PVOperationMemento* memento, bool startForm) const;
  // Sets a record property; the record it held is retired, not deleted.
  void PutRecord(PVNode* node, const PVWChar* name, std::unique_ptr<PVFormatInfo> record);
  // The display laid the document out anew or dropped its layout.
  void DisplayRelaidOut(const PVEditorDisplay& display);
  // Every display lays the whole document out again and repaints.
  void RelayoutDisplays();
  // Calls `change` on every node below the document's root with the displays
  // held, so that the nodes it changes are laid out once afterwards and not
  // once each (a whole layout each in a large document); true when a call
  // answered that it changed its node.
  using NodeChange = bool (*)(PVDocEditor& editor, PVNode* node);
  bool ChangeEveryNode(NodeChange change);
  // After such changes: the displays lay the document out again and show
  // the selection where it now is.
  void ShowChangedNodes();
  bool InOwnDocument(const PVSpan& span) const;
  bool RulesCheckingState();
  void CheckRulesAfterCommand(PVOperation* operation, PVCommand& command);
  void NotifyViewModeChange();
  bool IsListOfKind(PVInt16 id, PVInt32 kind) const;
  std::optional<PVInt16> HiddenAttributeElementType(const PVWChar* elementName) const;
  bool HiddenAttributeMatches(const PVHiddenAttribute& entry, std::u16string_view name, PVInt16 elementId) const;

  // Members, in the order they are built; torn down in the order the
  // destructor says.
  std::unique_ptr<PVEditorDisplay> mainDisplay_;
  std::u16string previewPath_;
  std::u16string previewAddress_;
  std::u16string previewSecondValue_;
  std::unique_ptr<PVCaretPos> selection_;
  std::unique_ptr<PVFindSpec> lastFind_;
  std::unique_ptr<PVMarkupPattern> snippetParser_;
  // A live span leaves its root's list before it goes.
  struct LiveSpanRelease {
    void operator()(PVSpan* span) const;
  };
  std::unique_ptr<PVSpan, LiveSpanRelease> extensionAnchor_;
  struct VerticalGoal {
    PVInt32 x = 0;
    PVNode* node = nullptr;  // where the selection was when the goal was set
    PVUInt32 start = 0;
    PVUInt32 end = 0;
  };
  std::optional<VerticalGoal> verticalGoal_;
  PVInt16 changeNesting_ = 0;
  // Set while a record is being replaced: its own change notice must not
  // build it again.
  bool replacingRecord_ = false;
  PVInt16 displayLock_ = 0;
  // While the folding walks the document: the head element it leaves alone.
  const PVNode* headOfOwnSetting_ = nullptr;
  bool layoutDeferred_ = false;
  PVInt16 viewUpdateLock_ = 0;
  bool caretHidden_ = false;  // the first lock hid the carets
  bool drawFrozen_ = false;
  std::unique_ptr<PVEditorDisplay> secondDisplay_;
  std::u16string statusText_;
  bool trackChanges_ = false;
  bool trackChangesSuspended_ = false;
  PVMarkChangeSet* typingMarkBatch_ = nullptr;  // not owned
  std::unique_ptr<PVNamedPositionTable> namedPositions_;
  PVUpdateSnapshot updateStart_;
  UpdatePath lastUpdatePath_ = UpdatePath::kNone;
  std::vector<std::unique_ptr<PVSpan>> multiCellRanges_;
  PVViewOptions viewOptions_;
  PVInt32 watchWord_ = 1;
  std::unique_ptr<PVCommandStates> commandStates_;
  bool commandStatesStale_ = true;  // a command or a selection change came after the last computation
  bool rulesCheckingOff_ = false;  // switched off by the user or a macro
  PVEditorObservers observers_;
  std::forward_list<PVHiddenAttribute> hiddenAttributes_;  // newest first
  std::vector<PVAttrPreset> attrPresets_;
  bool remote_ = false;  // opened from an FTP or HTTP location
  PVRetiredRecords retiredRecords_;
  // What every node of a pass over all the document's records would ask
  // again, asked once while the pass runs (pvformatrebuild.cpp).
  struct FormatPass {
    static constexpr PVUInt8 kPlainType = 1;
    static constexpr PVUInt8 kRecordType = 2;
    PVInt16 htmlImg = -1;
    bool emptyElementImageFile = false;
    bool replacementsDeclared = true;
    // By element id, whether an element of the type can get a record of
    // its own or be hidden: 0 not known yet, kPlainType, kRecordType.
    std::vector<PVUInt8> elementTypes;
  };
  std::optional<FormatPass> formatPass_;
  // Whether the pass over all records would leave the node as it is.
  bool PassLeavesAlone(const PVNode& node);
  std::unique_ptr<PVPrettyPrintSettings> prettyPrintOptions_;
  PVTypingOperation* typing_ = nullptr;  // the open run's operation, owned by the history
};

// A view-update lock for a scope: the displays are refreshed when the last
// lock goes.
class PVViewUpdateScope {
public:
  explicit PVViewUpdateScope(PVDocEditor& editor) : editor_(editor) { editor_.BeginViewUpdate(); }
  ~PVViewUpdateScope() { editor_.EndViewUpdate(true); }
  PVViewUpdateScope(const PVViewUpdateScope&) = delete;
  PVViewUpdateScope& operator=(const PVViewUpdateScope&) = delete;

private:
  PVDocEditor& editor_;
};

// The picture of the file (null: the unavailable picture); a file that
// gives none is replaced by the unavailable picture (load error 1) or the
// unsupported one, the load error code kept. Null when nothing loaded.
std::shared_ptr<const PVImage> pvLoadImageWithFallback(const std::u16string* path);

// Set or clear the shown-as-tag-label flag (0x10) or the kept label state (0x200).
void pvSetLabelFlag(PVNode* node);
void pvClearLabelFlag(PVNode* node);
void pvSetKeptFlag(PVNode* node);
void pvClearKeptFlag(PVNode* node);

// While set, a caret is left where it is put (mouse tracking and edit
// commands that place it themselves set it while they run).
void pvSetCaretCorrectionSuspended(bool on);
bool pvIsCaretCorrectionSuspended();

// While set, no command validates a document (rules checking is suspended).
void pvSetRulesCheckingSuspended(bool on);
bool pvIsRulesCheckingSuspended();

// The creator the application shell and the schema reader use: a new editor
// for the owner, or null when it cannot be made.
PVDocEditor* pvCreateDocEditor(PVDocTargetOwner* owner);
PVDocEditor* pvCreateSchemaDocEditor(PVDocTargetOwner* owner);

// The text of the node's "rendered-content" property; null without one.
const PVWChar* pvGetRenderedContent(const PVNode* node);
