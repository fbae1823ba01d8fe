// The document editor's find and text factory: find, replace and typed-text
// commands, the check of the commands that come from the find and replace
// pane, and the replacement-snippet parsers that choose the markup
// replacement commands.
#include "engine/editor/pvdoceditor.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "base/core/pvfailure.h"
#include "base/core/pvmessages.h"
#include "commands/find/pvfindpaneaccess.h"
#include "commands/find/pvfindspec.h"
#include "commands/find/pvmarkuppattern.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvdoccommandprovider.h"
#include "engine/dispatch/pvunknowncommandfailure.h"
#include "engine/editor/pveditcommands.h"
#include "engine/host/pvengineservices.h"
#include "engine/operations/pvchangeallcontainersoperation.h"
#include "engine/operations/pvchangecontainerfindoperation.h"
#include "engine/operations/pvdeleteselectionoperation.h"
#include "engine/operations/pvfindoperation.h"
#include "engine/operations/pvinsertnodeoperation.h"
#include "engine/operations/pvinserttextoperation.h"
#include "engine/operations/pvreplaceallbymarkupoperation.h"
#include "engine/operations/pvreplacealloperation.h"
#include "engine/operations/pvreplacefindbymarkupoperation.h"
#include "engine/operations/pvreplaceoperation.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvnodekinds.h"
#include "platform/ui/pvmessageboxes.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace {

constexpr PVInt32 kFindOff = 361;
constexpr PVUInt32 kFindPaneSelectionLimit = 256;
constexpr PVInt32 kInsertElement = 24;
constexpr PVInt32 kReplaceWithElement = 208;
constexpr PVInt32 kFindElementPage = 476;

constexpr PVUInt16 kMsgSelectionReadOnly = 3549;
constexpr PVUInt16 kMsgStructureNotEditable = 3550;
constexpr PVUInt16 kMsgNothingToFind = 3551;

bool isOneOf(PVInt32 id, std::initializer_list<PVInt32> ids) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool isInRange(PVInt32 id, PVInt32 first, PVInt32 last) { return id >= first && id <= last; }

// The pane's commands, checked before an operation is made. A find with an
// argument list brings its own texts.
bool isPaneChecked(PVInt32 id) {
  return isOneOf(id, {326, 327, 329, 20102, 20114}) || isInRange(id, 475, 487);
}

// Commands that find without replacing, or replace by the text as it stands.
bool needsNoSnippet(PVInt32 id) {
  return isInRange(id, 475, 478) || isOneOf(id, {481, 486, 487, 20102, 20103, 20114});
}

// A read-only selection refuses these always, and these unless the pane
// skips read-only matches.
bool refusedWhenReadOnly(PVInt32 id, const PVFindPaneAccess* pane) {
  if (isOneOf(id, {kInsertElement, 106, kReplaceWithElement, 326, 329, pvcmd::kTypeText, pvcmd::kInsertEntity}))
    return true;
  return isOneOf(id, {108, 111, 478, 479, 480, 484, 486}) && !(pane && pane->IsSkipReadOnlyChecked());
}

bool refusedWithoutStructure(PVInt32 id) {
  return isOneOf(id, {kInsertElement, 105, 106, 107, 108, 110, 111, kReplaceWithElement, 484, 485,
                      pvcmd::kInsertEntity});
}

}  // namespace

// A find command without a value opens the find and replace pane with the
// selection's text and makes no operation.
PVOperation* PVDocEditor::ShowFindPane(PVDocCommandProvider& provider) {
  std::u16string_view text;
  if (const PVNode* container = selection_ ? selection_->GetContainer() : nullptr; container && container->HasText()) {
    const PVWChar* all = static_cast<const PVContentNode*>(container)->GetText();
    const PVUInt32 start = std::min(selection_->GetStart(), selection_->GetEnd());
    const PVUInt32 end = std::max(selection_->GetStart(), selection_->GetEnd());
    text = std::u16string_view(all + start, std::min<PVUInt32>(end - start, kFindPaneSelectionLimit));
  }
  provider.ShowFindPane(text);
  return pvHandledOperation();
}

PVOperation* PVDocEditor::CreateFindCommandOperation(PVCommand& command, PVFindPaneAccess* pane) {
  return pvCheckAlloc(new (std::nothrow) PVFindOperation(command.GetCommandId(), this, pane));
}

PVOperation* PVDocEditor::CreateTextOperation(PVCommand& command, bool structureEditable, bool readOnly,
                                              bool& failed) {
  auto refuse = [&failed] {
    failed = true;
    return pvHandledOperation();
  };
  auto* services = dynamic_cast<PVEngineServices*>(gEngine);
  PVDocCommandProvider* provider = services ? services->GetDocCommandProvider() : nullptr;
  PVFindPaneAccess* pane = provider ? provider->GetFindPane() : nullptr;
  PVInt32 id = command.GetCommandId();
  if (id == kFindOff) return refuse();
  if (PVFindOperation::Handles(id) && provider && !command.HasValue()) {
    // Find next and previous open the pane only while there is nothing to find.
    const bool opens = (id != 20102 && id != 20114) ||
                       (pane && !pane->IsShown() && pane->GetFindText().empty() && pane->GetConstraintText().empty());
    if (opens) return ShowFindPane(*provider);
  }
  const bool interactive = command.GetFlag() == 0;
  if (interactive && pane && isPaneChecked(id) && !IsSourceMode()) {
    if (!CreateFindOperation(*pane, command)) return refuse();
    id = command.GetCommandId();
  }
  if (PVFindOperation::Handles(id)) return CreateFindCommandOperation(command, pane);
  if (readOnly && refusedWhenReadOnly(id, pane)) {
    if (interactive && pane) pane->ShowMessage(kMsgSelectionReadOnly);
    return refuse();
  }
  if (!structureEditable && refusedWithoutStructure(id)) {
    if (interactive && pane) pane->ShowMessage(kMsgStructureNotEditable);
    return refuse();
  }
  switch (id) {
    case kInsertElement:
    case kReplaceWithElement:
      return CreateOperation(command);
    case pvcmd::kInsertEntity:
      // The selected range gives way to a reference to the entity.
      if (!command.GetString() || MayReplaceWithText(*selection_, true) == kRefused) return refuse();
      return pvCheckAlloc(new (std::nothrow) PVInsertNodeOperation(pvcmd::kReplaceWithEntity, this));
    case 326:
      return pvCheckAlloc(new (std::nothrow) PVReplaceOperation(id, this, pane));
    case 329: case 478: case 486:
      return pvCheckAlloc(new (std::nothrow) PVReplaceFindOperation(id, this, pane));
    case 327: case 481: case 487:
      return pvCheckAlloc(new (std::nothrow) PVReplaceAllOperation(id, this, pane));
    case 105: case 110: case 485:
      return pvCheckAlloc(new (std::nothrow) PVReplaceAllByMarkupOperation(id, this, pane));
    case 106: case 111: case 484:
      return pvCheckAlloc(new (std::nothrow) PVReplaceFindByMarkupOperation(id, this, pane));
    case 107:
      return pvCheckAlloc(new (std::nothrow) PVChangeAllContainersOperation(id, this, pane));
    case 108:
      if (selection_->GetContainer()->GetKind() == kKindDocRoot) return refuse();
      return pvCheckAlloc(new (std::nothrow) PVChangeContainerFindOperation(id, this, pane));
    default:
      break;
  }
  // Typing, pasting a string as text and deleting keep to editable structure.
  if (readOnly || !structureEditable) return refuse();
  if ((id == pvcmd::kTypeText || id == pvcmd::kPasteStringAsText || id == pvcmd::kPasteConverted) &&
      command.GetString())
    return pvCheckAlloc(new (std::nothrow) PVInsertTextOperation(id, this));
  if (id == PVDeleteSelectionOperation::kCommandId || id == PVDeleteSelectionOperation::kDeleteWordForward ||
      id == PVDeleteSelectionOperation::kDeleteWordBackward)
    return pvCheckAlloc(new (std::nothrow) PVDeleteSelectionOperation(this, id));
  pvThrowUnknownCommand(command.GetCommandId());
}

bool PVDocEditor::CreateFindOperation(PVFindPaneAccess& pane, PVCommand& command) {
  const PVInt32 id = command.GetCommandId();
  PVDocument* document = GetDocument();
  if (!document) return false;
  if (id != 326 && pane.GetFindText().empty() && pane.GetConstraintText().empty()) {
    pvErrorBox(pvLoadMessage(kMsgNothingToFind));
    return false;
  }
  if (needsNoSnippet(id)) return true;
  const std::u16string replacement = pane.GetReplaceText();
  PVInt32 parsed = 0;
  if (id == 479 || id == 482) parsed = ParseElementSnippet(replacement.c_str());
  else if (id == 480 || isInRange(id, 483, 485)) parsed = ParseEntitySnippet(replacement.c_str());
  else parsed = ParseTextSnippet(replacement.c_str());
  if (parsed < 0) {
    pane.ShowReplaceError(snippetParser_->GetErrorText(), snippetParser_->GetErrorPosition() + 1);
    return false;
  }
  if (parsed == 0) return true;
  // Whether the find text leads with a start tag: the found element is then
  // what the replacement changes.
  PVFindSpec spec(*document);
  spec.SetPatterns(pane.IsPatternsChecked());
  spec.SetPattern(pane.GetFindText().c_str(), PVMatchSpan::PatternKind::kFindText);
  return RewriteForSnippet(pane, command, spec);
}

bool PVDocEditor::RewriteForSnippet(PVFindPaneAccess& pane, PVCommand& command, const PVFindSpec& spec) {
  const PVInt32 id = command.GetCommandId();
  const PVMarkupPatternItem& item = *snippetParser_->GetHead();
  if (item.IsEntity()) {
    if (id == 326) command.SetCommandId(pvcmd::kInsertEntity);
    else if (id == 327 || id == 483) command.SetCommandId(110);
    else if (id == 329 || id == 480) command.SetCommandId(111);
    command.SetString(item.GetName().c_str());
    return true;
  }
  if (item.IsComment() || item.IsProcessingInstruction() || item.IsMarkedSection()) {
    pane.ShowCannotReplace();
    return false;
  }
  // The found element itself is what the replacement changes when the find
  // led with a start tag, or when it found an element (its match is a caret
  // at the element's start).
  const PVFindSpec* lastFind = GetLastFindSpec();
  const bool changesContainer =
      (lastFind && lastFind->HasLeadingTag()) || (selection_ && selection_->IsCollapsed());
  if (id == 327 || id == 482) command.SetCommandId(spec.HasLeadingTag() ? 107 : 105);
  else if (id == 326) command.SetCommandId(changesContainer ? kInsertElement : kReplaceWithElement);
  else command.SetCommandId(changesContainer ? 108 : 106);
  if (pane.GetFindCommand() != kFindElementPage || !command.HasValue())
    command.SetQNameFromText(GetPrefixedElementName(item.GetElementId(), selection_ ? selection_->GetContainer() : nullptr).c_str());
  return true;
}

// ---- Replacement snippets ----

namespace {

// Each parse starts from a parser of its own, for the document as it is now.
PVMarkupPattern& freshParser(std::unique_ptr<PVMarkupPattern>& slot, PVDocument& document) {
  slot = std::make_unique<PVMarkupPattern>(document);
  return *slot;
}

}  // namespace

PVInt32 PVDocEditor::ParseTextSnippet(const PVWChar* text) {
  PVInt32 nextGroup = 1;
  if (!GetDocument()) return 0;
  return freshParser(snippetParser_, *GetDocument()).ParseLeadingSnippet(text, false, false, nextGroup);
}

PVInt32 PVDocEditor::ParseElementSnippet(const PVWChar* text) {
  PVInt32 nextGroup = 1;
  if (!GetDocument()) return 0;
  return freshParser(snippetParser_, *GetDocument()).ParseElementSnippet(text, false, nextGroup);
}

PVInt32 PVDocEditor::ParseEntitySnippet(const PVWChar* text) {
  PVInt32 nextGroup = 1;
  if (!GetDocument()) return 0;
  return freshParser(snippetParser_, *GetDocument()).ParseEntitySnippet(text, nextGroup);
}
