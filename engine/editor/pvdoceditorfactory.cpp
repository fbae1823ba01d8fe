// The document editor's command factory: per command id, whether the
// command may run in the editor's state and which operation carries it out.
#include "engine/editor/pvdoceditor.h"
#include "engine/operations/pvlinkstylesheetoperation.h"
#include "engine/assetdrop/pvfxoperation.h"
#include "engine/lists/pvlistblockoperations.h"
#include "engine/lists/pvnestedlistoperations.h"
#include "engine/changes/pvresolveallchanges.h"
#include "engine/changes/pvchangenavop.h"
#include "engine/changes/pvresolvechangeoperations.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "base/core/pvmessages.h"
#include "base/commands/pvoperation.h"
#include "base/encoding/pvqname.h"
#include "engine/editor/pveditcommands.h"
#include "engine/editor/pvblankcontent.h"
#include "engine/operations/pvcopyoperation.h"
#include "engine/operations/pvdeleteatcaretoperation.h"
#include "engine/clipboard/pveditorclipboard.h"
#include "engine/dispatch/pvdoccommandprovider.h"
#include "engine/operations/pvdocoperations.h"
#include "engine/clipboard/pvdroplinkoperation.h"
#include "engine/clipboard/pvdroppedfiles.h"
#include "engine/clipboard/pvfragmentoperations.h"
#include "engine/editor/pveditorcommandtables.h"
#include "engine/formats/pvdocformhosts.h"
#include "engine/host/pvenginealerts.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/host/pvengineservices.h"
#include "engine/operations/pvinlinetoggles.h"
#include "engine/operations/pvinsertimageoperation.h"
#include "engine/operations/pvinsertnodeoperation.h"
#include "engine/operations/pvinsertwithtemplateoperation.h"
#include "engine/operations/pvattrop.h"
#include "engine/operations/pvchangeelementoperation.h"
#include "engine/folding/pvoutlineleveloperation.h"
#include "engine/viewmodes/pvrevalidateoperation.h"
#include "engine/viewmodes/pvviewmodefactory.h"
#include "engine/operations/pvlabelstateoperations.h"
#include "engine/operations/pvnewnodes.h"
#include "engine/operations/pvnodepropertyoperations.h"
#include "engine/operations/pvmultirangeoperation.h"
#include "engine/operations/pvnamedpositionoperation.h"
#include "engine/tables/pveditortablequeries.h"
#include "engine/operations/pvinserttextoperation.h"
#include "engine/editor/pvsourcemodefactory.h"
#include "engine/operations/pvsplitjoinoperations.h"
#include "engine/operations/pvsplitinsertoperations.h"
#include "engine/operations/pvsplitoperations.h"
#include "engine/operations/pvstyleoperations.h"
#include "engine/dispatch/pvunknowncommandfailure.h"
#include "engine/operations/pvwrapoperations.h"
#include "engine/html/pvimagemapoperation.h"
#include "engine/html/pvimagemaptools.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "engine/qftforms/pvrunformoperation.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "model/editing/pvreadonlyoperation.h"
#include "model/doctype/pvvalidator.h"

#include <memory>

namespace {

constexpr PVUInt16 kMsgInEntity = 3567;
// Both bounds belong to the range that CreateOperation hands straight to CreateSelectionOperation.
constexpr PVInt32 kFirstNamedById = 1000;
constexpr PVInt32 kLastNamedById = 1999;
constexpr PVInt32 kCmdClear = 57632;
constexpr int kPaneElementName = 66;

// Null without an engine, so each caller tests the result before firing events.
PVEngineHost* engineHost() { return gEngine ? gEngine->GetHost() : nullptr; }

// The paste's before-drop events, once per paste; a paste started from
// inside them does not raise them again. Text on the clipboard is only ever
// pasted as text: a script in it is never run. The selection they leave is
// where the paste's dropped content begins.
void preparePaste(PVDocEditor& editor, const PVCommand& command) {
  const PVEditorClipboard* clipboard = pvPasteClipboard(command);
  PVPasteState& state = pvPasteState();
  // File lists are left out because the paste case of CreateOperation inserts them as files. The
  // guard is what turns back a paste run by one of the macros below.
  if (!clipboard || state.guard || clipboard->HasFileList() || !clipboard->HasText()) return;
  state.ownFormat = clipboard->HasOwnFormat();
  state.guard = true;
  // The paste state is shared with AfterRun. It is reset before the events, so that what the
  // macros leave in it belongs to this paste, and dropTextPending tells AfterRun that the closing
  // events are due.
  state.pastedText.clear();
  state.replacementDropText.reset();
  state.dropTextPending = true;
  if (PVEngineHost* host = engineHost()) {
    host->FireEventMacro(u"On_Application_Document_Before_DropText", true);
    host->RunNamedMacro(u"On_Document_Before_DropText");
  }
  state.guard = false;
  // Read after the macros, which may have moved the selection.
  if (gEngine && editor.GetSelection()) gEngine->GetDropState().NoteInsertionPoint(*editor.GetSelection());
}

// The document type's element for bold, italic and underline.
const PVQName* styleElement(const PVDocument* document, PVInt32 id) {
  // No document, no document type or an empty element name all give null. Any id other than bold
  // and italic counts as underline, so the caller must let only the three style commands through.
  const PVDocType* doctype = document ? document->GetDocType() : nullptr;
  if (!doctype) return nullptr;
  const PVQName& name = id == pvcmd::kBold     ? doctype->GetBoldElement()
                        : id == pvcmd::kItalic ? doctype->GetItalicElement()
                                               : doctype->GetUnderlineElement();
  return name.GetQualifiedName().empty() ? nullptr : &name;
}

// For operations built from an id and the editor. The nothrow form returns null when memory runs
// out, which leaves pvCheckAlloc to deal with the failure in one place.
template <class Operation>
PVOperation* make(PVInt32 id, PVDocEditor* editor) {
  return pvCheckAlloc(new (std::nothrow) Operation(id, editor));
}

}  // namespace

void PVDocEditor::CheckNotInEntity(const PVNode* node) {
  // The walk starts at the node itself and climbs to the root. It returns quietly when no entity
  // reference is met or the node is null, so a caller that wants to refuse in any case must throw
  // after it.
  for (const PVNode* n = node; n; n = n->GetParent()) {
    if (n->GetKind() != kKindEntityRef) continue;
    const std::u16string text = pvLoadMessage(kMsgInEntity);
    // The null entry ends the list of lines.
    const PVWChar* lines[] = {text.c_str(), nullptr};
    pvInfoBoxLines(lines);
    pvThrowFailure(&gDefaultFailure);
  }
}

PVNode* PVDocEditor::FindAncestorOfType(PVInt16 id) const {
  // The selection's own container counts, so the innermost match wins. Without a selection the
  // loop does not start and the result is null.
  for (PVNode* n = selection_ ? selection_->GetContainer() : nullptr; n; n = n->GetParent())
    if (n->IsElement() && n->GetElementId() == id) return n;
  return nullptr;
}

PVOperation* PVDocEditor::CreateOperation(PVCommand& command) {
  // In source mode only the source view's operations and the history's
  // commands run; other commands go on up the chain.
  if (IsSourceMode()) {
    // Null means that the source view has no operation for the command, and the next factory is
    // asked.
    if (PVOperation* operation = pvCreateSourceModeOperation(*this, command)) return operation;
    if (PVOperation* operation = pvCreateViewModeOperation(*this, command)) return operation;
    return PVDocTarget::CreateOperation(command);
  }
  // The open typing run takes the characters that follow; any other command ends it first.
  if (typing_) {
    // If TypeChar turns the character down, control falls to EndTypingRun and the character goes
    // on as an ordinary command through CreateTypingOperation.
    if (command.GetCommandId() == PVCommand::kTypedCharacter && TypeChar(command.GetChar(), command.IsCtrlDown()))
      return pvHandledOperation();
    EndTypingRun();
  }
  // These two factories come before the test for a document and a selection, so their commands do
  // not depend on either.
  if (PVOperation* view = pvCreateViewModeOperation(*this, command)) return view;
  if (PVOperation* whole = pvCreateDocumentOperation(*this, command)) return whole;
  // The events run macros that may change the document or the selection, so both are looked at
  // only after this line.
  if (command.GetCommandId() == pvcmd::kPaste) preparePaste(*this, command);
  bool failed = false;
  const PVInt32 first = command.GetCommandId();
  // Ids 1000 and 1999 both leave here, ahead of the tests for a document, a selection and
  // editability.
  if (first >= kFirstNamedById && first <= kLastNamedById) return CreateSelectionOperation(command, failed);
  PVDocument* document = GetDocument();
  if (!document || !selection_) return PVDocCmdTarget::CreateOperation(command);

  // Set before any operation is chosen, so that validity is judged at the current selection.
  GetValidator().SetPosition(*selection_);
  const bool emptyCaret = selection_->IsCollapsed();
  const bool structureEditable = IsStructureEditable();
  PVInt32 id = command.GetCommandId();
  // A command that brings its own name keeps it. If the document type has no element for the
  // style, the command goes on without a name.
  if ((id == pvcmd::kBold || id == pvcmd::kItalic || id == pvcmd::kUnderline) && !command.HasValue())
    if (const PVQName* name = styleElement(document, id)) command.SetQName(*name);
  // Some commands are exempt by id even where the selection cannot be edited. The flag alone
  // refuses nothing: the next test stops only editing commands, and CreateTextOperation gets the
  // flag to decide for itself.
  const bool readOnly = !pvKeepsSelectionEditable(id) && !selection_->IsEditable();
  if ((!structureEditable || readOnly) && pvIsEditingCommand(id)) {
    // Inside an entity reference this shows its message and throws. Elsewhere it returns, and the
    // plain failure below refuses the command without a message.
    CheckNotInEntity(selection_->GetContainer());
    pvThrowFailure(&gDefaultFailure);
  }

  // With several cells selected, delete and clear become one operation under the delete id, and
  // the inline styles get a toggle made for many ranges. Other commands go on as they would for a
  // single selection.
  if (pvHasMultiCellSelection(*this)) {
    if (id == pvcmd::kDelete || id == kCmdClear) return make<PVMultiRangeOperation>(pvcmd::kDelete, this);
    if (id == pvcmd::kToggleInline || id == pvcmd::kBold || id == pvcmd::kItalic || id == pvcmd::kUnderline)
      return make<PVMultiRangeToggleOperation>(id, this);
  }
  if (id == PVCommand::kTypedCharacter) return CreateTypingOperation(command);
  // This id counts only with a pointer; without one the command falls through to the later tests.
  // The attribute id below is accepted either way.
  if (id == PVAttrOp::kCommandId && command.GetPointer()) return make<PVAttrOp>(id, this);
  if (id == PVAttrOp::kAttributeCommandId) return make<PVAttrOp>(id, this);
  if (id == PVFxOperation::kCommandId) return pvCheckAlloc(new (std::nothrow) PVFxOperation(this));
  if (id == PVRunFormOperation::kCommandId) return pvCheckAlloc(new (std::nothrow) PVRunFormOperation(this));
  if (id == PVLinkStyleSheetOperation::kCommandId && command.GetString())
    return pvCheckAlloc(new (std::nothrow) PVLinkStyleSheetOperation(this));
  // Clear at a revision mark only steps over the mark.
  if (id == kCmdClear && StepOverChangeMark(true)) return pvHandledOperation();
  if (id == kCmdClear) return pvCheckAlloc(new (std::nothrow) PVDeleteAtCaretOperation(this));
  PVOperation* result = nullptr;
  // Each family may answer with an operation, with null or with failed set. Null without failed
  // means the family has nothing for the command, and the cases further down get their turn.
  switch (pvCommandFamily(id)) {
    case PVCommandFamily::kSelection: result = CreateSelectionOperation(command, failed); break;
    case PVCommandFamily::kTable: result = CreateTableOperation(command, failed); break;
    case PVCommandFamily::kText: result = CreateTextOperation(command, structureEditable, readOnly, failed); break;
    case PVCommandFamily::kWritingTool: result = RunWritingToolCommand(command); break;
    case PVCommandFamily::kLater: pvThrowUnknownCommand(command.GetCommandId());
    case PVCommandFamily::kOwn: break;
  }
  if (failed) pvThrowFailure(&gDefaultFailure);
  if (result) return result;

  // 207 is the old insert; an insert over a selection surrounds it.
  if (id == pvcmd::kInsertElementOld && command.HasValue()) command.SetCommandId(id = pvcmd::kInsertElement);
  if (id == pvcmd::kSurround || id == pvcmd::kInsertElement) {
    // The selection decides, not the command sent: a surround at a bare caret becomes an insert,
    // and an insert over selected content becomes a surround. The old insert with a name was
    // turned into the new one just above, so it follows the same rule.
    id = emptyCaret ? pvcmd::kInsertElement : pvcmd::kSurround;
    command.SetCommandId(id);
  }
  // Rewritten as an entity insert with the name nbsp, so it takes the path of the entity case
  // below.
  if (id == pvcmd::kInsertNbsp) {
    id = pvcmd::kInsertEntity;
    command.SetCommandId(id);
    command.SetString(u"nbsp");
  }
  switch (id) {
    case PVReadOnlyOperation::kMakeReadOnly:
    case PVReadOnlyOperation::kMakeWritable:
      return pvCheckAlloc(new (std::nothrow) PVReadOnlyOperation(id, this, selection_.get()));
    case 410:
      // Accepted with nothing done, so the command does not travel further up the chain.
      return pvHandledOperation();
    case pvcmd::kInsertElementOld:
    case pvcmd::kInsertFromList:
    case pvcmd::kInsertWithRequired:
    case pvcmd::kInsertElement:
    case pvcmd::kSurround:
      // Without a name the element list would be shown: nothing to record.
      if (!command.HasValue()) return pvHandledOperation();
      if (id == pvcmd::kSurround) return make<PVSurroundElementOperation>(id, this);
      return make<PVInsertNodeOperation>(id, this);
    case pvcmd::kJoinOld:
    case pvcmd::kJoinToPreceding:
      return make<PVJoinElementOperation>(id, this);
    case pvcmd::kToggleInline:
    case pvcmd::kBold:
    case pvcmd::kItalic:
    case pvcmd::kUnderline:
      return CreateInlineToggle(command);
    case pvcmd::kRemoveContainerTags:
      // A comment has no element tags to take off, so it gets an operation of its own.
      if (selection_->GetContainer()->GetKind() == kKindComment) return make<PVUncommentOperation>(id, this);
      return make<PVRemoveTagsOperation>(id, this);
    case pvcmd::kSplitContainer:
      return make<PVSplitContainerOperation>(id, this);
    case PVSplitInsertOperation::kCommandId:
      return pvCheckAlloc(new (std::nothrow) PVSplitInsertOperation(this));
    case PVMoveByFragmentOperation::kCommandId:
      return pvCheckAlloc(new (std::nothrow) PVMoveByFragmentOperation(this));
    case PVInsertFragmentOperation::kCommandId:
      return pvCheckAlloc(new (std::nothrow) PVInsertFragmentOperation(this));
    case PVReplaceSpanOperation::kCommandId:
      return pvCheckAlloc(new (std::nothrow) PVReplaceSpanOperation(this));
    case PVMoveSpanOperation::kCommandId:
      return pvCheckAlloc(new (std::nothrow) PVMoveSpanOperation(this));
    case PVMoveSelectionOperation::kCommandId:
      return pvCheckAlloc(new (std::nothrow) PVMoveSelectionOperation(this));
    case PVMarkedSectionCopyOperation::kCommandId:
      return pvCheckAlloc(new (std::nothrow) PVMarkedSectionCopyOperation(this));
    case PVRenderedContentOperation::kCommandId:
      return pvCheckAlloc(new (std::nothrow) PVRenderedContentOperation(this));
    case PVStyleStringOperation::kCommandId:
      return pvCheckAlloc(new (std::nothrow) PVStyleStringOperation(this));
    case pvcmd::kSplitThroughBlock:
    case pvcmd::kSplitUpToBlock:
      return make<PVSplitToBlockOperation>(id, this);
    case pvcmd::kTypingSplit:
      return make<PVTypingSplitOperation>(id, this);
    case pvcmd::kPreformattedSplit:
      // Outside preformatted text the key has no operation of its own.
      if (!IsPreformattedText(selection_->GetContainer())) pvThrowUnknownCommand(id);
      return make<PVTypingSplitOperation>(id, this);
    case pvcmd::kInsertComment:
    case pvcmd::kInsertPI:
      return make<PVInsertNodeOperation>(id, this);
    case pvcmd::kInsertCharRef:
    case pvcmd::kInsertEntity:
      if (!command.HasValue()) {
        // Without a name the insert entity pane offers the entities.
        auto* services = dynamic_cast<PVEngineServices*>(gEngine);
        constexpr int kEntityPane = 9;
        return id == pvcmd::kInsertEntity && services ? services->ShowPaneHandled(kEntityPane) : pvHandledOperation();
      }
      return make<PVInsertNodeOperation>(id, this);
    case pvcmd::kInsertCData:
      // At a bare caret a new section is inserted; with content selected the section is put around
      // it.
      if (emptyCaret) return make<PVInsertNodeOperation>(id, this);
      return make<PVSurroundCDATAOperation>(id, this);
    case 20404: case 20408: case 20412:
      // The list is changed here and now, so success returns the handled marker and not an
      // operation to run.
      if (!ToggleList(id)) pvThrowFailure(&gDefaultFailure);
      return pvHandledOperation();
    case 20421:
      Reformat();
      return pvHandledOperation();
    case 20843: case 20844: case 20845: case 20846: case 20847:
      pvAppMessageBox(u"The Comment features have not been implemented yet.", u"", 0);
      return pvHandledOperation();
    case 20848:
      // Flips the present state, so the same command turns tracking on and off.
      SetTrackChanges(!IsTrackingChanges());
      return pvHandledOperation();
    case PVChangeNavOp::kPrevious:
    case PVChangeNavOp::kNext:
      return make<PVChangeNavOp>(id, this);
    case PVAcceptChangeOperation::kCommandId:
      return pvCheckAlloc(new (std::nothrow) PVAcceptChangeOperation(this));
    case PVRejectChangeOperation::kCommandId:
      return pvCheckAlloc(new (std::nothrow) PVRejectChangeOperation(this));
    case PVAcceptAllOperation::kCommandId:
      return pvCheckAlloc(new (std::nothrow) PVAcceptAllOperation(this));
    case PVRejectAllOperation::kCommandId:
      return pvCheckAlloc(new (std::nothrow) PVRejectAllOperation(this));
    case PVCmd20214Operation::kToStructure:
    case PVCmd20214Operation::kFromStructure:
      return make<PVCmd20214Operation>(id, this);
    case PVCmd20216Operation::kCommandId:
      return make<PVCmd20216Operation>(id, this);
    case PVCmd20920Operation::kCollapse:
    case PVCmd20920Operation::kExpand:
    case PVCmd20920Operation::kCloseInStructure:
    case PVCmd20920Operation::kOpenInStructure:
      return make<PVCmd20920Operation>(id, this);
    case 20901: case 20902: case 20903: case 20904: case 20905: case 20906: case 20907: case 20908: case 20909:
    case PVOutlineLevelOperation::kOpenAll:
    case 20911: case 20912: case 20913: case 20914: case 20915: case 20916: case 20917: case 20918:
    case PVOutlineLevelOperation::kLastDepth:
      // All these ids share one operation, which tells the levels apart by the id it is given.
      return make<PVOutlineLevelOperation>(id, this);
    case PVRevalidateOperation::kCommandId:
      // Asked again because the refusal near the top stops only ids that pvIsEditingCommand
      // reports.
      if (!IsStructureEditable()) pvThrowFailure(&gDefaultFailure);
      return make<PVRevalidateOperation>(id, this);
    case pvcmd::kApplyStyle:
      return make<PVApplyElementOperation>(id, this);
    case PVInsertWithTemplateOperation::kCommandId:
      return pvCheckAlloc(new (std::nothrow) PVInsertWithTemplateOperation(this));
    case pvcmd::kStyleElement:
      return make<PVStyleElementOperation>(id, this);
    case PVChangeElementOperation::kCommandId:
      // Refused before the operation exists, as there is no element to change to without a
      // qualified name.
      if (!command.GetQName()) pvThrowFailure(&gDefaultFailure);
      return pvCheckAlloc(new (std::nothrow) PVChangeElementOperation(this));
    case PVNestedOutdentOperation::kCommandId:
      // Outside a list there is nothing to move out of. In a list that is not nested in the sense
      // of pvIsNestedListOutdent the items become blocks; otherwise they move out one list.
      if (!FindEnclosingList(nullptr)) pvThrowFailure(&gDefaultFailure);
      if (!pvIsNestedListOutdent(*this)) return pvCheckAlloc(new (std::nothrow) PVListToBlocksOperation(this));
      return pvCheckAlloc(new (std::nothrow) PVNestedOutdentOperation(this));
    case PVNestedIndentOperation::kCommandId:
      // The counterpart of the outdent: where no nested indent applies, blocks are made into a
      // list. No enclosing list is required here.
      if (!pvIsNestedListIndent(*this)) return pvCheckAlloc(new (std::nothrow) PVBlocksToListOperation(this));
      return pvCheckAlloc(new (std::nothrow) PVNestedIndentOperation(this));
    case PVChangeListTypeOperation::kCommandId:
      return pvCheckAlloc(new (std::nothrow) PVChangeListTypeOperation(this));
    case pvcmd::kRenameContainer:
      // Built with the container-name id instead of its own, so the operation handles both
      // commands alike. It skips CreateContainerNameOperation and therefore shows no pane when the
      // name is missing.
      return make<PVInsertMarkupOperation>(pvcmd::kContainerName, this);
    case pvcmd::kElementName:
    case pvcmd::kContainerName:
      return CreateContainerNameOperation(command);
    case PVCopyOperation::kCommandId:
    case PVCutOperation::kCommandId: {
      // Nothing is selected to copy.
      PVSpan range;
      // The range is worked out only to learn whether there is one. The operations are made
      // without it.
      if (!pvClipboardRange(*this, range)) pvThrowFailure(&gDefaultFailure);
      if (id == PVCopyOperation::kCommandId) return pvCheckAlloc(new (std::nothrow) PVCopyOperation(this));
      return pvCheckAlloc(new (std::nothrow) PVCutOperation(this));
    }
    case pvcmd::kPasteString:
    case pvcmd::kPasteStringInPlace:
    case pvcmd::kPasteStringQuietly:
      // Each paste variant is refused here if the input it works from is missing: a string, a
      // pointer or an argument list. The operation they share is then told them apart by id.
      if (!command.GetString()) pvThrowFailure(&gDefaultFailure);
      return make<PVInsertTextOperation>(id, this);
    case pvcmd::kPasteSpanCopy:
      if (!command.GetPointer()) pvThrowFailure(&gDefaultFailure);
      return make<PVInsertTextOperation>(id, this);
    case pvcmd::kBasicPaste:
      return make<PVInsertTextOperation>(id, this);
    case pvcmd::kPasteInterpreted:
    case pvcmd::kPasteFragment:
      if (!command.GetArgs()) pvThrowFailure(&gDefaultFailure);
      return make<PVInsertTextOperation>(id, this);
    case pvcmd::kPaste:
      // A file list goes in as files dropped at the selection.
      if (const PVEditorClipboard* clipboard = pvPasteClipboard(command); clipboard && clipboard->HasFileList()) {
        // The files are inserted at once. preparePaste passes over file lists, so no drop-text
        // events go with them.
        if (!pvPasteFilesFromClipboard(*this, *clipboard)) pvThrowFailure(&gDefaultFailure);
        return pvHandledOperation();
      }
      return make<PVInsertTextOperation>(id, this);
    case PVDropLinkOperation::kCommandId:
      return pvCheckAlloc(new (std::nothrow) PVDropLinkOperation(this));
    case PVInsertImageOperation::kCommandId:
      return pvCheckAlloc(new (std::nothrow) PVInsertImageOperation(this));
    case PVImageMapOperation::kCommandId:
      return pvCheckAlloc(new (std::nothrow) PVImageMapOperation(this));
    case 20808: case 20811: case 20812: case 20813: case 20814:
      // The tool has already run when this returns, so there is no operation to hand back.
      if (!pvRunImageMapTool(*this, id)) pvThrowFailure(&gDefaultFailure);
      return pvHandledOperation();
    case PVInsertElementOp::kInsertRule:
      return pvCheckAlloc(new (std::nothrow) PVInsertElementOp(id, this));
    default:
      break;
  }
  // The last chance within the editor. Null without failed sends the command up the chain, while
  // failed ends it here, so that no later target takes up a command that was refused.
  if (PVOperation* misc = CreateMiscOperation(command, failed)) return misc;
  if (failed) pvThrowFailure(&gDefaultFailure);
  return PVDocCmdTarget::CreateOperation(command);
}

// 24 and 20100 name the caret's container anew: without a name the
// element-name pane is shown; an element holding nothing but white space
// and instructions takes the name as paragraph style (20100 only).
PVOperation* PVDocEditor::CreateContainerNameOperation(PVCommand& command) {
  const PVInt32 id = command.GetCommandId();
  PVNode* container = selection_->GetContainer();
  // The document root has no element name to change.
  if (container->GetKind() == kKindDocRoot) pvThrowFailure(&gDefaultFailure);
  if (!command.HasValue()) {
    auto* services = dynamic_cast<PVEngineServices*>(gEngine);
    // Each step may be missing: the engine, its services or the command provider. The command
    // counts as handled even if no pane could be shown.
    if (PVDocCommandProvider* shell = services ? services->GetDocCommandProvider() : nullptr)
      shell->ShowPane(kPaneElementName, true);
    return pvHandledOperation();
  }
  // Reached when the command has a value that is not a qualified name, for instance only a string;
  // such a value cannot name an element.
  if (!command.GetQName()) pvThrowFailure(&gDefaultFailure);
  // Only the container-name id takes this way. The element-name id goes on to the markup operation
  // even for an element without real content.
  if (id == pvcmd::kContainerName && pvHoldsOnlySpaceAndPIs(container))
    return make<PVApplyElementOperation>(id, this);
  return make<PVInsertMarkupOperation>(id, this);
}

// The after-drop events of a paste that raised the before-drop ones.
void PVDocEditor::AfterRun(PVOperation* operation, PVCommand& command) {
  CheckRulesAfterCommand(operation, command);
  PVPasteState& state = pvPasteState();
  // The flag was set by preparePaste, so a paste of files or one without text raises nothing here.
  // Source mode is left out because CreateOperation returns there before preparePaste is reached.
  if (command.GetCommandId() == pvcmd::kPaste && state.dropTextPending && !IsSourceMode()) {
    // Cleared before the macros run, so that a command ending inside them does not find this paste
    // still open.
    state.dropTextPending = false;
    state.replacementDropText.reset();
    // The end of the insertion is noted before the events and the dropped span is cleared after
    // them, so the macros run while the drop state still describes this paste.
    if (gEngine) gEngine->GetDropState().NoteInserted();
    if (PVEngineHost* host = engineHost()) {
      host->FireEventMacro(u"On_Application_Document_After_DropText", true);
      host->RunNamedMacro(u"On_Document_After_DropText");
    }
    if (gEngine) gEngine->GetDropState().ClearDroppedSpan();
  }
  // From here on the steps run for every command, pasted or not, and the base class comes last.
  NotifyViewModeChange();
  pvDocFormHostsAfterCommand(*this, command.GetCommandId());
  PVDocTarget::AfterRun(operation, command);
}
