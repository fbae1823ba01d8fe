#include "engine/operations/pvinsertwithtemplateoperation.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/host/pvenginebase.h"
#include "engine/operations/pvgroupscope.h"
#include "engine/operations/pvnewnodes.h"
#include "model/customization/pvcustomizationentries.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "model/doctype/pvvalidator.h"

#include <memory>

namespace {

// Bounds for document types whose requirements or listed children never
// end: filling stops there rather than running away.
constexpr int kMaxFillDepth = 16;
constexpr int kMaxRequiredSiblings = 64;
constexpr int kMaxNestedRuns = 8;

// The insertion macro being run: an insertion of the same element from
// inside it takes the ordinary road.
const PVInsertScriptEntry* gRunningEntry = nullptr;
int gNestedRuns = 0;

class RunningEntryScope {
public:
  explicit RunningEntryScope(const PVInsertScriptEntry* entry) : previous_(gRunningEntry) { gRunningEntry = entry; }
  RunningEntryScope(const RunningEntryScope&) = delete;
  RunningEntryScope& operator=(const RunningEntryScope&) = delete;
  ~RunningEntryScope() { gRunningEntry = previous_; }

private:
  const PVInsertScriptEntry* previous_;
};

class NestingScope {
public:
  NestingScope() { ++gNestedRuns; }
  NestingScope(const NestingScope&) = delete;
  NestingScope& operator=(const NestingScope&) = delete;
  ~NestingScope() { --gNestedRuns; }
};

struct FreeText {
  void operator()(PVWChar* text) const { pvFree(text); }
};

PVNode* childAnchoredAt(PVNode* container, PVUInt32 offset) {
  PVNode* child = container ? container->FirstChildAtOrAfter(offset) : nullptr;
  return child && child->GetAnchor() == offset ? child : nullptr;
}

PVInt16 elementIdOf(const PVNode* node) { return node && node->IsElement() ? node->GetElementId() : -1; }

bool onPath(const PVNode* from, PVInt16 id) {
  for (const PVNode* n = from; n; n = n->GetParent())
    if (n->IsElement() && n->GetElementId() == id) return true;
  return false;
}

bool dispatchWithName(PVDocEditor& editor, PVInt32 id, const PVQName& name) {
  PVCommand command(id, nullptr);
  command.SetQName(name);
  return pvDispatchCommand(editor, command);
}

}  // namespace

PVInsertWithTemplateOperation::PVInsertWithTemplateOperation(PVDocEditor* editor)
    : PVGroupOperation(kCommandId, editor, nullptr), editor_(editor) {
  changesDocument = true;
  SetState(kNew);
}

void PVInsertWithTemplateOperation::ExecuteCommand(PVCommand& command) {
  PVDocument* document = editor_->GetDocument();
  const PVCaretPos& selection = pvRequireSelection(editor_);
  if (!document || !document->GetDocType()) pvThrowFailure(&gDefaultFailure);
  if (const PVQName* name = command.GetQName()) {
    name_ = *name;
  } else if (command.GetValueKind() == PVCommand::kUShort) {
    const PVDocType& doctype = *document->GetDocType();
    const auto id = static_cast<PVInt16>(command.GetUShort());
    if (id < 0 || id >= doctype.GetElementCount()) pvThrowFailure(&gDefaultFailure);
    const PVWChar* space = doctype.GetElementNamespace(id);
    name_ = PVQName(space ? space : u"", doctype.ElementName(id));
  } else {
    pvThrowFailure(&gDefaultFailure);
  }
  // A name the document type does not know refuses the command here.
  elementId_ = pvElementTypeAt(*document, selection.GetContainer(), name_);
}

PVWChar* PVInsertWithTemplateOperation::GetScriptText() { return pvElementStatement(GetCommandId(), name_); }

void PVInsertWithTemplateOperation::Do() {
  // A customization whose listed children insert one another without end
  // stops here.
  if (gNestedRuns >= kMaxNestedRuns) pvThrowFailure(&gDefaultFailure);
  NestingScope nesting;
  bool inserted = false;
  {
    PVGroupScope group(*editor_, *this);
    bool ran = false;
    if (RunInsertionMacro(ran)) {
      inserted = ran;
    } else {
      editor_->BeginViewUpdate();
      try {
        inserted = InsertWithTemplate();
      } catch (...) {
        editor_->EndViewUpdate(true);
        throw;
      }
      editor_->ResyncSelection();
      editor_->EndViewUpdate(true);
    }
  }
  if (!inserted) {
    // Whatever went in before the failure is taken out again.
    pvTakeBackGroupSteps(*this);
    pvThrowFailure(&gDefaultFailure);
  }
  PVGroupOperation::Do();
}

// The customization's insertion macro for the element in the caret's
// context runs in place of the insertion, given the command's statement.
bool PVInsertWithTemplateOperation::RunInsertionMacro(bool& ran) {
  const PVCaretPos& selection = pvRequireSelection(editor_);
  const PVDocType& doctype = *editor_->GetDocument()->GetDocType();
  const PVInsertScriptEntry* entry = doctype.FindInsertScript(name_, selection.GetContainer());
  if (!entry || entry == gRunningEntry || !gEngine) return false;
  if (editor_->MayInsertElement(selection, elementId_, false) == PVDocTarget::kRefused) return false;
  RunningEntryScope running(entry);
  const std::unique_ptr<PVWChar, FreeText> statement(GetScriptText());
  PVCommand run(pvcmd::kRunScript, nullptr);
  run.AddStringArg(entry->lang.c_str());
  run.AddStringArg(entry->script.c_str());
  run.AddStringArg(statement ? statement.get() : u"");
  ran = pvDispatchCommand(*gEngine, run);
  return true;
}

// The element's mini-template, else the element with its required content.
bool PVInsertWithTemplateOperation::InsertWithTemplate() {
  const PVCaretPos& selection = pvRequireSelection(editor_);
  if (PasteTemplate(elementId_, selection.GetContainer())) return true;
  const bool empty = selection.IsCollapsed();
  PVNode* container = selection.GetContainer();
  const PVUInt32 at = selection.GetStart();
  if (!InsertElement(name_)) return false;
  PVNode* element = childAnchoredAt(container, at);
  const PVDocType& doctype = *editor_->GetDocument()->GetDocType();
  // An EMPTY element keeps the caret where the insertion left it; content
  // the command wrapped needs no filling.
  if (!element || !empty || doctype.GetContentKind(elementId_) == kPVContentEmpty) return true;
  editor_->SetSelection(PVCaretPos(PVSpan(element, 0, 0), editor_, false));
  if (!FillRequiredContent(element, 0)) return false;
  PlaceCaret(element);
  return true;
}

// The template text the document type gives for the element under the
// parent, pasted at the caret; the caret then stands at the pasted node's start.
bool PVInsertWithTemplateOperation::PasteTemplate(PVInt16 elementId, const PVNode* parent) {
  const PVDocType& doctype = *editor_->GetDocument()->GetDocType();
  const PVWChar* text = doctype.FindTemplate(elementId, elementIdOf(parent));
  if (!text || !*text) return false;
  const PVCaretPos& selection = pvRequireSelection(editor_);
  PVNode* container = selection.GetContainer();
  const PVUInt32 at = selection.GetStart();
  PVCommand paste(pvcmd::kPasteString, nullptr);
  paste.SetString(text);
  if (!pvDispatchCommand(*editor_, paste)) return false;
  if (PVNode* pasted = childAnchoredAt(container, at); pasted && pasted->IsElement())
    editor_->SetSelection(PVCaretPos(PVSpan(pasted, 0, 0), editor_, false));
  return true;
}

bool PVInsertWithTemplateOperation::InsertElement(const PVQName& name) {
  return dispatchWithName(*editor_, pvcmd::kInsertElementOld, name);
}

// Fills the new element at the caret: a placeholder where text must be
// typed, else each element its model requires next (its template, or the
// element filled in turn), else the first child the customization lists
// for it that may stand there.
bool PVInsertWithTemplateOperation::FillRequiredContent(PVNode* element, int depth) {
  if (!element || element->GetKind() == kKindDocRoot || depth >= kMaxFillDepth) return true;
  PVDocType& doctype = *editor_->GetDocument()->GetDocType();
  PVValidator& validator = editor_->GetValidator();
  validator.SetPosition(pvRequireSelection(editor_));
  const PVInt32 typed = validator.CanInsertChar(u'x');
  if (typed == 1 || typed == 2) {
    if (!doctype.IsParagraphElement(element->GetElementId()) && validator.TextAllowed())
      return PastePlaceholder(element);
    return true;
  }
  PVAllowedList required;
  validator.ListRequiredElement(required, nullptr);
  if (required.empty()) {
    InsertListedChild(element);
    return true;
  }
  for (int n = 0; n < kMaxRequiredSiblings && !required.empty(); ++n) {
    const PVInt16 id = required.front().id;
    // A type that requires itself again would never end.
    if (onPath(element, id)) return true;
    if (PasteTemplate(id, element)) return true;
    const PVUInt32 at = pvRequireSelection(editor_).GetStart();
    PVQName name;
    doctype.ElementQName(name, id);
    if (!InsertElement(name)) return false;
    PVNode* child = childAnchoredAt(element, at);
    if (!child) return false;
    if (doctype.GetContentKind(id) != kPVContentEmpty) {
      editor_->SetSelection(PVCaretPos(PVSpan(child, 0, 0), editor_, false));
      if (!FillRequiredContent(child, depth + 1)) return false;
    }
    const PVUInt32 after = child->GetAnchor() + 1;
    editor_->SetSelection(PVCaretPos(PVSpan(element, after, after), editor_, false));
    validator.SetPosition(pvRequireSelection(editor_));
    required.clear();
    validator.ListRequiredElement(required, nullptr);
  }
  return true;
}

// The replaceable-text instruction that stands for the element's text
// until the author types it: the element's label in braces.
bool PVInsertWithTemplateOperation::PastePlaceholder(PVNode* element) {
  std::u16string label = editor_->GetNodeLabel(element);
  if (label.empty()) label = u"DN";
  std::optional<std::u16string> pi = PVDocEditor::MakeReplaceTextPI((u"{" + label + u"}").c_str());
  if (!pi) pi = PVDocEditor::MakeReplaceTextPI(u"{DN}");
  PVCommand paste(pvcmd::kPasteString, nullptr);
  paste.SetString(pi->c_str());
  if (!pvDispatchCommand(*editor_, paste)) return false;
  if (!insertPosition_) insertPosition_ = element;
  return true;
}

bool PVInsertWithTemplateOperation::InsertListedChild(PVNode* element) {
  PVDocType& doctype = *editor_->GetDocument()->GetDocType();
  const PVCaretPos at(pvRequireSelection(editor_));
  std::vector<PVInt16> listed;
  for (PVInt16 id = doctype.FirstListedChild(element); id != -1; id = doctype.NextListedChild(element))
    listed.push_back(id);
  for (PVInt16 id : listed) {
    if (editor_->MayInsertElement(at, id, false) == PVDocTarget::kRefused) continue;
    PVQName name;
    doctype.ElementQName(name, id);
    if (dispatchWithName(*editor_, kCommandId, name)) return true;
  }
  return false;
}

// The caret goes to the first placeholder's element, else into the new
// element's first child, level by level.
// A placeholder is selected, so that what the author types or pastes
// replaces it.
void PVInsertWithTemplateOperation::PlaceCaret(PVNode* element) {
  PVNode* target = insertPosition_;
  if (!target)
    for (target = element; PVNode* first = target->FirstElementChild();) target = first;
  const PVNode* first = target->GetFirstChild();
  const bool placeholder = first && first->GetAnchor() == 0 && PVDocEditor::IsReplaceTextPI(*first);
  editor_->SetSelection(PVCaretPos(PVSpan(target, 0, placeholder ? 1 : 0), editor_, false));
}
