/*
 * Carries out the declaring, changing and deleting of entities as one undoable operation.
 * ExecuteCommand fills the fields from a macro's arguments or a dialog, looks the name up and
 * validates; the declaration itself is made or hidden in Do. Do edits the table first, then the
 * kept subset, the panes and the references in use. When savedId_ holds an id, the former
 * declaration is kept under it and Undo and Redo swap the two; when it is kNoId, they hide or
 * unhide the entity. Release removes the table entry that can no longer be reached.
 */
#include "engine/entities/pventitydeclop.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/commands/pvscriptcall.h"
#include "base/commands/pvscriptquote.h"
#include "base/core/pvfailure.h"
#include "base/core/pvmessages.h"
#include "base/memory/pvheap.h"
#include "base/memory/pvstringlist.h"
#include "base/memory/pvwcs.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/dispatch/pvdoccommandprovider.h"
#include "engine/entities/pvdeclrefusals.h"
#include "engine/entities/pventitynamecheck.h"
#include "engine/entities/pvsubsetdeclarations.h"
#include "engine/host/pvengineservices.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/document/pventitytable.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pventityrefnode.h"
#include "model/nodes/pvnodekinds.h"
#include "model/writer/pvmarkupoutput.h"
#include "platform/ui/pvmessageboxes.h"

#include <memory>

namespace {

// The shell's side of the panes, when the engine has one.
PVDocCommandProvider* docCommands() {
  // The cast gives null for a null gEngine as well as for an engine without these services, so one
  // test covers both.
  auto* services = dynamic_cast<PVEngineServices*>(gEngine);
  return services ? services->GetDocCommandProvider() : nullptr;
}

constexpr PVUInt16 kMsgNameTooLong = 3437;
constexpr PVUInt16 kMsgAlreadyDeclared = 3438;
constexpr PVUInt16 kMsgNotDeclared = 3439;
constexpr PVUInt16 kMsgNothingToDelete = 3440;
constexpr PVUInt16 kMsgStillUsed = 3441;
constexpr PVUInt16 kMsgEmptyText = 3451;
constexpr PVUInt16 kMsgEmptyTextTitle = 3452;
constexpr PVUInt16 kMsgEmptyExternalFile = 3453;
constexpr PVUInt16 kMsgDeclareTitle = 3454;
constexpr PVUInt16 kMsgEmptyDataFile = 3455;
constexpr PVUInt16 kMsgOverridesDocType = 3456;
constexpr PVUInt16 kMsgFromDocTypeSet = 3459;

// Distance of an entity type from the first of its family, kNData or kInternalText. Step 0 gets
// neither a number nor a comment in the statement.
constexpr PVUInt16 kCDataKindStep = 1;
constexpr PVUInt16 kSDataKindStep = 2;

// Refuses when the author turns the question down.
void confirmOrRefuse(PVUInt16 question, const PVWChar* title) {
  // The refusal leaves by a failure, so the caller goes on only when the author agreed.
  if (pvConfirmRefused(pvLoadMessage(question), title, nullptr)) pvRefuseDeclaration();
}

// 5" fits between single quotes and 6' between double ones, but 5" x 6' fits neither way.
bool fitsOneLiteral(const std::u16string& text) {
  return text.find(u'"') == std::u16string::npos || text.find(u'\'') == std::u16string::npos;
}

// The statement's argument list: each text in double quotes, the later ones
// as literals of the macro language, separated by a comma and a blank.
std::u16string quotedArguments(const std::u16string& name, std::initializer_list<const std::u16string*> texts) {
  // The name goes in as it stands, while the later texts are turned into literals. Name logo with
  // an empty text and a.gif gives "logo", "", "a.gif".
  std::u16string out = u"\"" + name + u"\"";
  for (const std::u16string* text : texts) {
    // The literal is a block of the program's heap, so it is given back with pvFree and not with
    // delete.
    std::unique_ptr<PVWChar, void (*)(void*)> literal(pvScriptStringLiteral(text->c_str(), false), pvFree);
    out += u", \"";
    out += literal.get();
    out += u"\"";
  }
  return out;
}

}  // namespace

// Text with at most one sort of quote is returned unchanged, as the other sort can enclose it.
// With both, the double quotes are replaced: a"b'c becomes a&quot;b'c, which fits between double
// quotes.
std::u16string pvNormalizeEntityText(std::u16string text) {
  if (text.find(u'"') == std::u16string::npos || text.find(u'\'') == std::u16string::npos) return text;
  std::u16string out;
  for (PVWChar c : text) {
    if (c == u'"') out += u"&quot;";
    else out += c;
  }
  return out;
}

bool PVEntityDeclOperation::Handles(PVInt32 commandId) {
  switch (commandId) {
    case kChangeData: case kChangeExternal: case kChangeText:
    case kDeleteData: case kDeleteExternal: case kDeleteText:
    case kDeclareData: case kDeclareExternal: case kDeclareText:
      return true;
    default:
      return false;
  }
}

int PVEntityDeclOperation::PaneFor(PVInt32 commandId) {
  constexpr int kDataPane = 11, kTextPane = 12, kExternalPane = 14;
  switch (commandId) {
    case kChangeData: case kDeleteData: case kDeclareData: return kDataPane;
    case kChangeExternal: case kDeleteExternal: case kDeclareExternal: return kExternalPane;
    default: return kTextPane;
  }
}

// The editor must be non-null and have a document, as its entity table is taken here and used
// through every later undo and redo. Both ids start as kNoId, which Do and Release read as "no
// entry yet".
PVEntityDeclOperation::PVEntityDeclOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVOperation(commandId, editor), editor_(editor),
      table_(&editor->GetDocument()->GetEntityTable()), entityId_(PVEntityTable::kNoId),
      savedId_(PVEntityTable::kNoId) {
  changesDocument = true;
  keptInHistory = true;
}

bool PVEntityDeclOperation::IsChange() const {
  const PVInt32 id = GetCommandId();
  return id == kChangeData || id == kChangeExternal || id == kChangeText;
}
bool PVEntityDeclOperation::IsDelete() const {
  const PVInt32 id = GetCommandId();
  return id == kDeleteData || id == kDeleteExternal || id == kDeleteText;
}
bool PVEntityDeclOperation::IsNew() const {
  const PVInt32 id = GetCommandId();
  return id == kDeclareData || id == kDeclareExternal || id == kDeclareText;
}
// True for changing and declaring but not for deleting, which needs no more than the name. Code
// that asks for the kind must therefore deal with deletion first, as ReadArguments and
// GetScriptText do.
bool PVEntityDeclOperation::IsData() const {
  return GetCommandId() == kChangeData || GetCommandId() == kDeclareData;
}
bool PVEntityDeclOperation::IsExternal() const {
  return GetCommandId() == kChangeExternal || GetCommandId() == kDeclareExternal;
}

void PVEntityDeclOperation::ExecuteCommand(PVCommand& command) {
  const bool fromDialog = !command.GetArgs();
  if (PVCommandArgs* args = command.GetArgs()) {
    ReadArguments(*args);
    // A macro's declaration refreshes the open pane of its kind.
    if (PVDocCommandProvider* provider = docCommands()) dialog_ = provider->FindDeclarationPane(PaneFor(GetCommandId()));
  } else {
    // The pointer's type is not checked: whoever sends the command without arguments must pass a
    // PVEntityDeclDialog.
    dialog_ = static_cast<PVEntityDeclDialog*>(command.GetPointer());
    if (!dialog_) pvRefuseDeclaration();
    ReadDialog();
  }
  // The lookup needs the name just read, and both Validate and Do rely on its result. It stays
  // kNoId for a name the table does not know.
  entityId_ = table_->Lookup(name_.c_str());
  Validate(fromDialog);
}

void PVEntityDeclOperation::ReadArguments(PVCommandArgs& args) {
  args.Rewind();
  name_ = pvDeclText(args.NextString());
  if (IsDelete()) {
    args.ExpectEnd();
    // A macro that deletes an unknown name is refused silently here, before Validate could show
    // its message.
    if (table_->Lookup(name_.c_str()) == PVEntityTable::kNoId) pvRefuseDeclaration();
    return;
  }
  if (IsData() || IsExternal()) {
    if (IsData()) {
      PVStringList notations;
      if (const PVDocType* doctype = editor_->GetDocument()->GetDocType()) doctype->ExportNotations(notations);
      // A data entity names a notation, so without any notation in the document type the command
      // is refused before its other arguments are read.
      if (notations.Count() == 0) pvRefuseDeclaration();
    }
    publicId_ = pvDeclText(args.NextString());
    systemId_ = pvDeclText(args.NextString());
    if (IsData()) {
      notation_ = pvDeclText(args.NextString());
      (void)args.NextInt();
      type_ = PVEntityTable::kNData;
    } else {
      type_ = PVEntityTable::kExternalText;
    }
  } else {
    text_ = pvDeclText(args.NextString());
    (void)args.NextInt();
    type_ = PVEntityTable::kInternalText;
  }
  args.ExpectEnd();
}

void PVEntityDeclOperation::ReadDialog() {
  name_ = dialog_->GetName();
  type_ = dialog_->GetType();
  text_ = dialog_->GetText();
  publicId_ = dialog_->GetPublicId();
  systemId_ = dialog_->GetSystemId();
  notation_ = dialog_->GetNotation();
}

void PVEntityDeclOperation::Validate(bool fromDialog) {
  if (name_.empty()) pvRefuseDeclaration();
  // An identifier is written as one literal, which cannot hold both quotes.
  if (!fitsOneLiteral(publicId_) || !fitsOneLiteral(systemId_)) pvRefuseDeclaration();
  // An id alone is not enough: the table can know a name that has no declaration. Changing or
  // deleting such an entity is refused, while declaring it is allowed.
  const bool declared = entityId_ != PVEntityTable::kNoId && !table_->IsUndeclared(entityId_);
  if (IsNew()) return ValidateNew(fromDialog);
  if (IsChange()) {
    if (!declared) pvRefuseDeclarationWith(kMsgNotDeclared, name_.c_str());
    if (GetCommandId() == kChangeText) text_ = pvNormalizeEntityText(std::move(text_));
    return;
  }
  if (!declared) pvRefuseDeclarationWith(kMsgNothingToDelete, name_.c_str());
  // An entity still in use cannot be deleted, so Do never has to deal with references whose entity
  // it has just hidden.
  if (table_->GetUseCount(entityId_) > 0) pvRefuseDeclarationWith(kMsgStillUsed, name_.c_str());
  if (table_->IsFromLinkedSet(entityId_)) pvRefuseDeclarationWith(kMsgFromDocTypeSet, name_.c_str());
}

void PVEntityDeclOperation::ValidateNew(bool fromDialog) {
  const PVInt32 limit = pvEntityNameRules().nameLength;
  if (static_cast<PVInt32>(name_.size()) > limit) pvRefuseDeclarationWith(kMsgNameTooLong, limit);
  // The callback gets the column of the fault, and the selection moves there only when the name
  // came from a dialog; a macro may have found an open pane too, which is left alone.
  pvRefuseBadEntityName(name_, [this, fromDialog](PVUInt32 column) {
    if (fromDialog && dialog_) dialog_->SelectNameFrom(column);
  });
  const bool declared = entityId_ != PVEntityTable::kNoId && !table_->IsUndeclared(entityId_);
  // A local declaration blocks a new one of the same name. One that is not local may be
  // overridden, but only after the question at the end of this method.
  if (declared && table_->IsLocalEntity(entityId_)) pvRefuseDeclarationWith(kMsgAlreadyDeclared, name_.c_str());
  switch (GetCommandId()) {
    case kDeclareData:
      if (systemId_.empty()) confirmOrRefuse(kMsgEmptyDataFile, pvLoadMessage(kMsgDeclareTitle));
      break;
    case kDeclareExternal:
      if (systemId_.empty()) confirmOrRefuse(kMsgEmptyExternalFile, pvLoadMessage(kMsgDeclareTitle));
      break;
    default:
      if (text_.empty()) confirmOrRefuse(kMsgEmptyText, pvLoadMessage(kMsgEmptyTextTitle));
      else text_ = pvNormalizeEntityText(std::move(text_));
  }
  // Asked last, so an author who leaves the file or text empty for such a name answers two
  // questions, and turning either down refuses the command.
  if (declared) confirmOrRefuse(kMsgOverridesDocType, name_.c_str());
}

PVWChar* PVEntityDeclOperation::GetScriptText() {
  const PVWChar* statement = GetCommandName();
  if (IsDelete()) return pvScriptCallWithString(statement, name_.c_str(), true);
  if (IsExternal())
    return pvScriptCallWithString(statement, quotedArguments(name_, {&publicId_, &systemId_}).c_str(), false);
  std::u16string args = IsData() ? quotedArguments(name_, {&publicId_, &systemId_, &notation_})
                                 : quotedArguments(name_, {&text_});
  // The type less the first of its family gives the step. An internal entity of type kInternalText
  // + 2 has step 2, so ", 2" is added to the arguments and pvSDataEntity becomes the comment.
  const PVUInt16 step = type_ - (IsData() ? PVEntityTable::kNData : PVEntityTable::kInternalText);
  const PVWChar* comment = nullptr;
  if (step == kCDataKindStep) comment = u"pvCDataEntity";
  if (step == kSDataKindStep) comment = u"pvSDataEntity";
  if (comment) args += step == kCDataKindStep ? u", 1" : u", 2";
  return pvScriptCallStatement(statement, args.c_str(), false, comment);
}

// Writes the fields to the entry entityId_, so Do must have found or added that entry, and saved
// what it held, before this runs.
void PVEntityDeclOperation::Declare() {
  if (IsData())
    table_->DeclareExternalData(entityId_, type_, nullptr, systemId_.c_str(), publicId_.c_str(), notation_.c_str());
  else if (IsExternal())
    table_->DeclareExternalText(entityId_, type_, nullptr, systemId_.c_str(), publicId_.c_str());
  else
    table_->DeclareInternal(entityId_, type_, nullptr, text_.c_str());
}

// A table that declines is answered with the silent refusal, so the steps after this call do not
// run.
void PVEntityDeclOperation::HideOrUnhide(bool hide) {
  const bool done = hide ? table_->HideEntity(entityId_) : table_->UnhideEntity(entityId_);
  if (!done) pvRefuseDeclaration();
}

void PVEntityDeclOperation::RefreshPanes() {
  if (dialog_) dialog_->Refresh();
  if (PVDocCommandProvider* provider = docCommands()) provider->RefreshEntityPane();
}

void PVEntityDeclOperation::Do() {
  if (IsDelete()) {
    HideOrUnhide(true);
  } else {
    // A name new to the table gets a fresh entry and leaves savedId_ at kNoId. A known one, even
    // if undeclared, keeps its id, so references to it stay valid, and its former declaration is
    // saved under a second id.
    if (entityId_ == PVEntityTable::kNoId) {
      entityId_ = table_->AddEntity(name_.c_str());
      if (entityId_ == PVEntityTable::kNoId) pvThrowOutOfMemory();
    } else {
      savedId_ = table_->SaveDeclaration(entityId_);
      if (savedId_ == PVEntityTable::kNoId) pvThrowOutOfMemory();
    }
    Declare();
  }
  // Must follow the change to the table, as the declaration text is written from the entry there.
  EditKeptSubset();
  RefreshPanes();
  RefreshReferences();
  PVOperation::Do();
}

void PVEntityDeclOperation::EditKeptSubset() {
  // A deletion passes an empty declaration. The edit is kept in subset_, whose Before and After
  // serve Undo and Redo.
  const std::u16string declaration = IsDelete() ? std::u16string() : pvEntityDeclText(*table_, entityId_, true);
  subset_.Apply(*editor_->GetDocument(), PVKeptSubsetEdit::Kind::kGeneral, name_, declaration);
}

// The references of a redeclared entity in use, shown expanded, give up
// their content and take the new declaration's.
void PVEntityDeclOperation::RefreshReferences() {
  // Without a saved declaration nothing was redeclared: the entity is new or was deleted, and an
  // entity in use is never deleted.
  if (editor_->IsSourceMode() || !editor_->GetViewOptions().expandEntities || savedId_ == PVEntityTable::kNoId ||
      table_->GetUseCount(entityId_) == 0)
    return;
  PVViewUpdateScope update(*editor_);
  PVNode* root = editor_->GetDocument()->GetRoot();
  for (PVNode* node = root->GetFirstChild(); node; node = node->NextInSubtree(root)) {
    if (node->GetKind() != kKindEntityRef) continue;
    auto* reference = static_cast<PVEntityRefNode*>(node);
    if (reference->GetEntityId() != entityId_) continue;
    // The old content moves to a root of its own, which empties the reference before it is
    // expanded again. heldBack_ owns that root, so Undo can put back the very same nodes.
    auto content = std::make_unique<PVDocRoot>();
    editor_->GetValidityTracker().NoteChange(reference);
    PVSpan(reference, 0, reference->GetLength()).MoveTo(content.get());
    heldBack_.push_back({reference, std::move(content)});
    editor_->ExpandEntityReference(reference);
  }
}

// Empties one queue into the other from the back, swapping each reference's present content for
// the held one. With A and B held, Undo treats B then A, and Redo, again from the back, A then B,
// so the first order returns.
void PVEntityDeclOperation::ExchangeHeld(std::deque<PVHeldContent>& from, std::deque<PVHeldContent>& to) {
  while (!from.empty()) {
    PVHeldContent held = std::move(from.back());
    from.pop_back();
    auto present = std::make_unique<PVDocRoot>();
    editor_->GetValidityTracker().NoteChange(held.reference);
    PVSpan(held.reference, 0, held.reference->GetLength()).MoveTo(present.get());
    PVSpan(held.reference, 0, 0).InsertRoot(held.content.get());
    to.push_back({held.reference, std::move(present)});
  }
}

void PVEntityDeclOperation::Undo() {
  // Swapping is its own inverse, so Undo and Redo make the same call. Without a saved declaration,
  // undoing a new entity hides it and undoing a deletion shows it again.
  if (savedId_ != PVEntityTable::kNoId) table_->SwapDeclarations(entityId_, savedId_);
  else HideOrUnhide(IsNew());
  subset_.Before(*editor_->GetDocument());
  RefreshPanes();
  // Held content is put back rather than expanded anew, and both queues stay empty when Do
  // refreshed no reference.
  if (!heldBack_.empty()) {
    PVViewUpdateScope update(*editor_);
    ExchangeHeld(heldBack_, heldForward_);
  }
  PVOperation::Undo();
}

void PVEntityDeclOperation::Redo() {
  // The reverse of Undo: a deletion hides the entity again and a new one is unhidden.
  if (savedId_ != PVEntityTable::kNoId) table_->SwapDeclarations(entityId_, savedId_);
  else HideOrUnhide(IsDelete());
  subset_.After(*editor_->GetDocument());
  RefreshPanes();
  if (!heldForward_.empty()) {
    PVViewUpdateScope update(*editor_);
    ExchangeHeld(heldForward_, heldBack_);
  }
  PVOperation::Redo();
}

void PVEntityDeclOperation::Release() {
  // Read before the base class releases the operation, since what may be removed depends on
  // whether the command stands or is undone.
  const State state = GetState();
  const bool applied = state == kDone || state == kRedone;
  // The saved entry goes in either state, as after a swap it holds the declaration not in force.
  // Otherwise the entity itself goes, if it is hidden for good: a deletion that stands, or a new
  // entity that was undone. A new entity that stands, or an undone deletion, keeps its entry.
  if (savedId_ != PVEntityTable::kNoId) table_->RemoveEntity(savedId_);
  else if ((IsDelete() && applied) || (IsNew() && state == kUndone)) table_->RemoveEntity(entityId_);
  PVOperation::Release();
}
