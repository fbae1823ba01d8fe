// The document editor's sub-factories: selection and named positions,
// tables, the short list of further commands and the
// writing tools. Rows whose operation classes come with other parts of the
// program answer the unknown-command failure.
#include "engine/editor/pvdoceditor.h"
#include "engine/folding/pvfoldelementsoperation.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "base/commands/pvoperation.h"
#include "engine/caret/pvselectoperations.h"
#include "engine/operations/pvdeleterangeoperation.h"
#include "engine/operations/pvdisplaytoggles.h"
#include "engine/editor/pveditcommands.h"
#include "engine/editor/pveditorcommandtables.h"
#include "engine/editor/pvstylecommandfactory.h"
#include "engine/entities/pventitydeclop.h"
#include "engine/entities/pvparamentitydeclop.h"
#include "engine/host/pvengineservices.h"
#include "engine/tables/pvgotocelloperation.h"
#include "engine/operations/pvnamedpositionoperation.h"
#include "engine/operations/pvsavecommands.h"
#include "engine/caret/pvselectionmoves.h"
#include "engine/tables/pvcellwidthoperation.h"
#include "engine/tables/pvcalstableinsertion.h"
#include "engine/tables/pvinsertcaptionoperation.h"
#include "engine/tables/pvinserttableoperation.h"
#include "engine/tables/pvtablecelloperations.h"
#include "engine/tables/pvtablecolumnoperations.h"
#include "engine/tables/pvtablemarkoperation.h"
#include "engine/tables/pvtablepropsoperation.h"
#include "engine/tables/pvtablepropsreaders.h"
#include "engine/tables/pveditortablequeries.h"
#include "engine/operations/pvmultirangeoperation.h"
#include "engine/tables/pvtablerowoperations.h"
#include "engine/tables/pvtablesizeoperation.h"
#include "engine/dispatch/pvdoccommandprovider.h"
#include "engine/html/pvheadercelltoggle.h"
#include "engine/dispatch/pvunknowncommandfailure.h"
#include "engine/host/pvwritingtoolshost.h"


namespace {

// Ids 96 and 429 build no operation: CreateSelectionOperation answers them as handled, whatever
// the command carries.
constexpr PVInt32 kNamedPositionsList = 96;
constexpr PVInt32 kHandledSelection = 429;

constexpr PVInt32 kTabForward = 88;
constexpr PVInt32 kTabBackward = 89;
// Id 243 has no direction of its own; it is read from the command's flag, where nonzero means
// backwards.
constexpr PVInt32 kTabEitherWay = 243;
// The external entity commands and their panes: text entities (14) and
// data entities (11).
constexpr PVInt32 kExternalEntities = 20601;
// ShowEntityPane compares against kExternalEntities alone, so 20602 gets pane 11 by being the
// other id. A third id routed there would get pane 11 as well.
constexpr PVInt32 kGraphicEntities = 20602;
constexpr int kExternalTextEntityPane = 14;
constexpr int kExternalDataEntityPane = 11;


// The same three ids are tested twice in CreateSelectionOperation, first together with a value and
// then without one, so both tests must go on using one list.
bool isNamedPositionCommand(PVInt32 id) {
  return id == pvcmd::kGoToNamed || id == pvcmd::kRemoveNamed || id == pvcmd::kStoreNamed;
}

}  // namespace

// A refusal is reported twice over: failed is set to true and a handled operation is still
// returned, so the caller has to look at the flag and not at the pointer. The flag is not cleared
// here on success, so it must come in as false.
PVOperation* PVDocEditor::ShowEntityPane(PVCommand& command, bool& failed) {
  // dynamic_cast on a null gEngine gives null, so a missing engine and an engine without these
  // services both end in the refusal below.
  auto* services = dynamic_cast<PVEngineServices*>(gEngine);
  if (!IsStructureEditable() || command.HasValue() || !services) {
    failed = true;
    return pvHandledOperation();
  }
  return services->ShowPaneHandled(command.GetCommandId() == kExternalEntities ? kExternalTextEntityPane
                                                                                : kExternalDataEntityPane);
}

// Declarations change only where the structure may change; without values
// the declaration pane of the kind is shown instead.
PVOperation* PVDocEditor::CreateEntityDeclOperation(PVCommand& command, bool& failed) {
  // The id decides two things later: which pane opens when there is no value, and which operation
  // class is built when there is one.
  const PVInt32 id = command.GetCommandId();
  if (!IsStructureEditable() || !GetDocument()) {
    failed = true;
    return pvHandledOperation();
  }
  // The engine services are needed just for the pane. A command that brings its value goes on to
  // an operation even when no services exist.
  if (!command.HasValue()) {
    auto* services = dynamic_cast<PVEngineServices*>(gEngine);
    if (!services) {
      failed = true;
      return pvHandledOperation();
    }
    constexpr int kParamEntityPane = 13;
    return services->ShowPaneHandled(PVParamEntityDeclOperation::Handles(id) ? kParamEntityPane
                                                                            : PVEntityDeclOperation::PaneFor(id));
  }
  // Parameter entities are asked for first, here and in the pane choice above; whatever they
  // decline goes to the general declaration class. The caller has already checked that one of the
  // two classes handles the id.
  if (PVParamEntityDeclOperation::Handles(id))
    return pvCheckAlloc(new (std::nothrow) PVParamEntityDeclOperation(id, this));
  return pvCheckAlloc(new (std::nothrow) PVEntityDeclOperation(id, this));
}

// Tests run from top to bottom and the first match decides, so a new branch has to stand above any
// broader test that would also take its id. Branches that refuse set failed; those that merely
// have nothing to do return a handled operation and leave the flag alone.
PVOperation* PVDocEditor::CreateSelectionOperation(PVCommand& command, bool& failed) {
  const PVInt32 id = command.GetCommandId();
  // The by-number ids are folded into the go-to command: the command object is renamed to
  // kGoToNamed, while the operation receives the id as it arrived, because id was copied before
  // the change. Passing command.GetCommandId() instead would lose the number.
  if (id >= PVNamedPositionOperation::kFirstByNumber && id <= PVNamedPositionOperation::kLastByNumber) {
    command.SetCommandId(pvcmd::kGoToNamed);
    // The nothrow form of new yields null when memory runs out instead of throwing, so the result
    // goes through pvCheckAlloc here as at the other creations in these factories.
    return pvCheckAlloc(new (std::nothrow) PVNamedPositionOperation(id, this));
  }
  if (isNamedPositionCommand(id) && command.HasValue())
    return pvCheckAlloc(new (std::nothrow) PVNamedPositionOperation(id, this));
  // Without a name the named-positions pane would be shown.
  if (isNamedPositionCommand(id) || id == kNamedPositionsList || id == kHandledSelection) return pvHandledOperation();
  if (id == kExternalEntities || id == kGraphicEntities) return ShowEntityPane(command, failed);
  if (PVEntityDeclOperation::Handles(id) || PVParamEntityDeclOperation::Handles(id))
    return CreateEntityDeclOperation(command, failed);
  // A null answer means the save commands do not claim this id, and the search goes on below.
  if (PVOperation* save = pvCreateSaveCommandOperation(*this, command, failed)) return save;
  if (PVArrowMoveOperation::Handles(id)) return pvCheckAlloc(new (std::nothrow) PVArrowMoveOperation(id, this));
  if (PVSelectionMoveOperation::Handles(id)) {
    // A move that needs an editable structure is swallowed quietly here: the answer is handled and
    // failed stays as it was. The jump to a cell below treats the same condition as a failure.
    if (PVSelectionMoveOperation::NeedsStructure(id) && !IsStructureEditable()) return pvHandledOperation();
    return pvCheckAlloc(new (std::nothrow) PVSelectionMoveOperation(id, this));
  }
  if (PVGoToCellOperation::Handles(id)) {
    if (IsStructureEditable()) return pvCheckAlloc(new (std::nothrow) PVGoToCellOperation(id, this));
    failed = true;
    return pvHandledOperation();
  }
  if (id == kTabForward || id == kTabBackward || id == kTabEitherWay) {
    // The tab commands are Tab typed: 88 forwards, 89 backwards, 243 the
    // way its own flag says.
    const bool backwards = id == kTabBackward || (id == kTabEitherWay && command.GetFlag() != 0);
    // The direction must be worked out before these lines, since SetFlag overwrites the flag it
    // came from. Example: 243 with flag 5 gives backwards true, and the command leaves as a typed
    // tab with flag 1; 88 leaves with flag 0 whatever flag it had. Typing then sees one form for
    // all three ids.
    command.SetCommandId(PVCommand::kTypedCharacter);
    command.SetChar(u'\t');
    command.SetFlag(backwards ? 1 : 0);
    return CreateTypingOperation(command);
  }
  if (id == PVDeleteRangeOperation::kCommandId) return pvCheckAlloc(new (std::nothrow) PVDeleteRangeOperation(this));
  if (id == PVSetSelectionOp::kCommandId) return pvCheckAlloc(new (std::nothrow) PVSetSelectionOp(this));
  if (PVDisplayToggleOp::Handles(id)) return pvCheckAlloc(new (std::nothrow) PVDisplayToggleOp(id, *this));
  if (id == PVScrollToSelectionOp::kCommandId) return pvCheckAlloc(new (std::nothrow) PVScrollToSelectionOp(*this));
  if (PVFoldElementsOperation::Handles(id)) {
    // Create may decline with null even though the id is a folding one; that is turned into a
    // failure and does not fall through to the tests below.
    if (PVOperation* fold = PVFoldElementsOperation::Create(*this, command)) return fold;
    failed = true;
    return pvHandledOperation();
  }
  // This stands last so that a listed id which one of the branches above accepts does not end in
  // the failure. An id that is neither accepted nor listed is answered as handled.
  if (pvIsLaterSelectionCommand(id)) pvThrowUnknownCommand(command.GetCommandId());
  return pvHandledOperation();
}

namespace {

// The table commands without what they need open the pane that asks for it.
PVOperation* showTablePane(int pane) {
  if (auto* services = dynamic_cast<PVEngineServices*>(gEngine)) return services->ShowPaneHandled(pane);
  return pvHandledOperation();
}

}  // namespace

// An id with no case ends in the unknown-command failure, so a new table command needs its case
// here as well as its row in the family table.
PVOperation* PVDocEditor::CreateTableOperation(PVCommand& command, bool& failed) {
  // A read-only selection refuses the whole family before the switch, panes included; command 46
  // is the one exception. With no selection object the check is passed over, and the operations
  // have to cope with that themselves.
  if (selection_ && !selection_->IsEditable() && command.GetCommandId() != 46) {
    failed = true;
    return pvHandledOperation();
  }
  switch (command.GetCommandId()) {
    case 20708: return showTablePane(22);
    case 20716: return showTablePane(20);
    case 20723: return showTablePane(21);
    case 20720: case 20721: case 20724:
      return pvHandledOperation();
    case PVDeleteColumnOperation::kCommandId:
      return pvCheckAlloc(new (std::nothrow) PVDeleteColumnOperation(command.GetCommandId(), this));
    case PVDeleteRowOperation::kCommandId:
      return pvCheckAlloc(new (std::nothrow) PVDeleteRowOperation(command.GetCommandId(), this));
    case PVInsertColumnsOperation::kLeft: case PVInsertColumnsOperation::kRight:
      return pvCheckAlloc(new (std::nothrow) PVInsertColumnsOperation(command.GetCommandId(), this));
    case PVInsertRowsOperation::kAbove: case PVInsertRowsOperation::kBelow:
      return pvCheckAlloc(new (std::nothrow) PVInsertRowsOperation(command.GetCommandId(), this));
    case PVMergeCellOperation::kLeft: case PVMergeCellOperation::kDown: case PVMergeCellOperation::kRight:
    case PVMergeCellOperation::kUp:
      return pvCheckAlloc(new (std::nothrow) PVMergeCellOperation(command.GetCommandId(), this));
    case PVMoveColumnOperation::kLeft: case PVMoveColumnOperation::kRight:
      return pvCheckAlloc(new (std::nothrow) PVMoveColumnOperation(command.GetCommandId(), this));
    case PVMoveRowOperation::kUp: case PVMoveRowOperation::kDown:
      return pvCheckAlloc(new (std::nothrow) PVMoveRowOperation(command.GetCommandId(), this));
    case PVSplitCellOperation::kByColumn: case PVSplitCellOperation::kByRow:
      return pvCheckAlloc(new (std::nothrow) PVSplitCellOperation(command.GetCommandId(), this));
    case PVContractCellOperation::kFromBottom: case PVContractCellOperation::kFromLeft:
    case PVContractCellOperation::kFromRight: case PVContractCellOperation::kFromTop:
      return pvCheckAlloc(new (std::nothrow) PVContractCellOperation(command.GetCommandId(), this));
    case 20121: return pvCreateHeaderCellToggle(*this, command);
    case PVInsertCaptionOperation::kCommandId:
      // When SelectExistingCaption answers true its work is the whole effect of the command, and
      // no insert operation is built.
      if (PVInsertCaptionOperation::SelectExistingCaption(*this)) return pvHandledOperation();
      return pvCheckAlloc(new (std::nothrow) PVInsertCaptionOperation(this));
    // The table model chooses the pane: 18 under CALS, 27 otherwise.
    case PVInsertTableOperation::kCommandId:
      // Without parameters the Insert Table dialog asks for them.
      if (!command.HasValue()) return showTablePane(pvUsesCalsTableModel(this) ? 18 : 27);
      return pvCheckAlloc(new (std::nothrow) PVInsertTableOperation(this));
    // This command opens pane 18 whatever the document's table model is, and it looks at HasArgs,
    // not at HasValue as the general insert does.
    case PVInsertCALSTableOperation::kCommandId:
      // Without arguments the Insert CALS Table dialog asks for them.
      if (!command.HasArgs()) return showTablePane(18);
      return pvCheckAlloc(new (std::nothrow) PVInsertCALSTableOperation(this));
    case PVTablePropsOperation::kCommandId:
      // Without its records the Edit Table pane is shown.
      if (!command.GetPointer()) return showTablePane(pvUsesCalsTableModel(this) ? 19 : 28);
      // The missing-records test comes first, so a multi-cell selection without records also gets
      // the pane. With records, several cells go to the multi-range operation under the same id,
      // and a single place goes to the plain properties operation.
      if (pvHasMultiCellSelection(*this))
        return pvCheckAlloc(new (std::nothrow) PVMultiRangeOperation(command.GetCommandId(), this));
      return pvCheckAlloc(new (std::nothrow) PVTablePropsOperation(this));
    case PVCellWidthOperation::kCommandId:
      return pvCheckAlloc(new (std::nothrow) PVCellWidthOperation(command.GetCommandId(), this));
    case PVTableMarkOperation::kCommandId:
      return pvCheckAlloc(new (std::nothrow) PVTableMarkOperation(this));
    case PVTableSizeOperation::kColumnWidth:
    case PVTableSizeOperation::kRowHeight:
      return pvCheckAlloc(new (std::nothrow) PVTableSizeOperation(command.GetCommandId(), this));
    default:
      // Nothing is returned after this call, so it relies on pvThrowUnknownCommand not coming
      // back.
      pvThrowUnknownCommand(command.GetCommandId());
  }
}

// Unlike the table factory, this one answers null for an id it does not know, so the caller can
// try elsewhere. It has no refusals of its own, which is why the flag parameter is unnamed.
PVOperation* PVDocEditor::CreateMiscOperation(PVCommand& command, bool&) {
  switch (command.GetCommandId()) {
    case PVSelectElementOp::kCommandId:
      return pvCheckAlloc(new (std::nothrow) PVSelectElementOp(this));
    case pvcmd::kSelectAll:
      return pvCheckAlloc(new (std::nothrow) PVSelectAllOperation(this));
    case PVPageOp::kPageDown: case PVPageOp::kPageUp:
      return pvCheckAlloc(new (std::nothrow) PVPageOp(command.GetCommandId(), *this));
    case 467: case 20838: case 20839: case 20840:
    case 20422: case 20823: case 20829: case 20841: case 20842:
      return pvCreateStyleCommandOperation(*this, command);
    default:
      return nullptr;
  }
}

// The command's tool runs in the writing-tools host; the command counts as
// handled and records nothing.
PVOperation* PVDocEditor::RunWritingToolCommand(PVCommand& command) {
  // Tool 0 stands for "not a writing-tool command" and gives null. With any other number the tool
  // runs inside this call, before the handled operation is returned.
  const int tool = pvProofingToolOfCommand(command.GetCommandId());
  if (!tool) return nullptr;
  pvRunProofingTool(tool, this);
  return pvHandledOperation();
}
