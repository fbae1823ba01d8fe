/*
 * Attaches an image map to an image as one group operation: a MAP with USEMAP when the record has
 * a name, otherwise a link to the record's file with ISMAP. ExecuteCommand must come first, since
 * it checks the record and stores it with the image that Do works on. Do runs Body inside a group,
 * where the changes are dispatched as separate commands. A step that fails throws through refuse;
 * Do catches that, takes the steps back, restores the selection and then fails itself.
 */
#include "engine/html/pvimagemapoperation.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/clipboard/pvfragmentoperations.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/dispatch/pvrulescheckingpause.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/html/pvhtmlqueries.h"
#include "engine/operations/pvattrop.h"
#include "engine/operations/pvgroupscope.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvelement.h"

namespace {

[[noreturn]] void refuse() { pvThrowDefaultFailure(); }

bool isImage(const PVDocument& document, const PVNode* node) {
  return node && node->IsElement() && pvIsHtmlElementNamed(document, node, u"img");
}

bool dispatched(PVDocEditor& editor, PVCommand& command) { return pvDispatchCommand(editor, command); }

}  // namespace

PVImageMapOperation::PVImageMapOperation(PVDocEditor* editor)
    : PVGroupOperation(kCommandId, editor, nullptr), editor_(editor) {
  changesDocument = true;
  SetState(kNew);
}

PVNode* PVImageMapOperation::FindImage(PVDocEditor& editor, const PVImageMapRecord& record) {
  const PVDocument* document = editor.GetDocument();
  const PVCaretPos* selection = editor.GetSelection();
  if (!document) return nullptr;
  if (selection) {
    PVNode* container = selection->GetContainer();
    // The order decides which image wins: the selection's container, then a node starting exactly
    // where the selection starts, and last the image that already uses the named map.
    if (isImage(*document, container)) return container;
    PVNode* at = container ? container->FirstChildAtOrAfter(selection->GetStart()) : nullptr;
    if (at && at->GetAnchor() == selection->GetStart() && isImage(*document, at)) return at;
  }
  if (!record.name || record.name->empty()) return nullptr;
  // USEMAP is compared with its "#", so the name "nav" looks for "#nav".
  return pvFindElementWithValue(*document, u"img", u"usemap", u"#" + *record.name);
}

void PVImageMapOperation::ExecuteCommand(PVCommand& command) {
  const auto* record = static_cast<const PVImageMapRecord*>(command.GetPointer());
  // Markup is required in both cases; the file is required only when there is no name.
  if (!record || !record->markup || record->markup->empty() || !editor_->IsStructureEditable()) refuse();
  const bool named = record->name && !record->name->empty();
  if (!named && (!record->file || record->file->empty())) refuse();
  record_ = *record;
  image_ = FindImage(*editor_, record_);
  // The parent is needed later, as the place where a new MAP or link goes in.
  if (!image_ || !image_->GetParent()) refuse();
}

void PVImageMapOperation::Do() {
  const PVCaretPos* selection = editor_->GetSelection();
  if (!selection) refuse();
  // A copy is kept because wrapping the image moves the editor's selection.
  const PVCaretPos before(*selection);
  bool failed = false;
  {
    // The block ends the group and then the pause before any step is taken back below.
    const PVRulesCheckingPause pause;
    PVGroupScope group(*editor_, *this);
    editor_->BeginViewUpdate();
    try {
      Body();
    } catch (Failure* failure) {
      pvDiscardFailure(failure);
      failed = true;
    }
    editor_->EndViewUpdate(true);
  }
  if (failed) {
    // The steps go back before the selection does, because its positions belong to the page as it
    // was before them.
    pvTakeBackGroupSteps(*this);
    editor_->SetSelection(before);
    refuse();
  }
  editor_->SetSelection(before);
  PVGroupOperation::Do();
}

void PVImageMapOperation::Body() {
  const PVDocument& document = *editor_->GetDocument();
  if (record_.name && !record_.name->empty()) {
    PutMap();
    SetAttribute(image_, u"usemap", u"#" + *record_.name);
    return;
  }
  PVNode* link = image_->GetParent();
  // An existing link around the image is reused, and its HREF is replaced.
  if (!pvIsHtmlElementNamed(document, link, u"a")) link = WrapImageInLink();
  SetAttribute(link, u"href", *record_.file);
  SetAttribute(image_, u"ismap", u"ismap");
}

// An image outside any link gets a new A around it; the new A is returned.
PVNode* PVImageMapOperation::WrapImageInLink() {
  PVDocType* doctype = editor_->GetDocType();
  const PVInt16 link = doctype ? pvPageElementId(*editor_, u"a") : PVInt16(-1);
  if (link < 0) refuse();
  PVNode* parent = image_->GetParent();
  const PVUInt32 at = image_->GetAnchor();
  // The command carries only the element's name, so the selection says what to surround: an image
  // at 5 is selected from 5 to 6.
  editor_->SetSelection(PVCaretPos(PVSpan(parent, at, at + 1), editor_, false));
  PVCommand command(pvcmd::kSurround, nullptr);
  command.SetQNameFromText(doctype->ElementName(link));
  if (!dispatched(*editor_, command)) refuse();
  // The image's parent is read again, and the wrapping counts only if that is a different node and
  // an A.
  PVNode* wrapper = image_->GetParent();
  if (wrapper == parent || !pvIsHtmlElementNamed(*editor_->GetDocument(), wrapper, u"a")) refuse();
  return wrapper;
}

// The MAP of that name is replaced; without one the new MAP follows the image.
void PVImageMapOperation::PutMap() {
  PVNode* old = pvFindMapByName(*editor_->GetDocument(), *record_.name);
  PVNode* parent = old ? old->GetParent() : image_->GetParent();
  const PVUInt32 at = old ? old->GetAnchor() : image_->GetAnchor() + 1;
  // An old MAP at 8 gives the span 8 to 9, to be replaced; without one, an image at 5 gives the
  // empty span 6 to 6.
  PVSpan place(parent, at, old ? at + 1 : at);
  std::unique_ptr<PVDocument> fragment = editor_->ParseFragment(*record_.markup, false, &place);
  if (!fragment) refuse();
  PVCommand command(old ? PVReplaceSpanOperation::kCommandId : PVInsertFragmentOperation::kCommandId, nullptr);
  // The two commands take their arguments in opposite order: replacing wants the span first,
  // inserting wants the fragment first. The fragment stays owned here and must live until the
  // dispatch returns.
  if (old) {
    command.AddObjectArg(&place);
    command.AddObjectArg(fragment.get());
  } else {
    command.AddObjectArg(fragment.get());
    command.AddObjectArg(&place);
  }
  if (!dispatched(*editor_, command)) refuse();
}

// The attribute as the page's document type spells it.
void PVImageMapOperation::SetAttribute(PVNode* element, const char16_t* name, const std::u16string& value) {
  PVDocType* doctype = editor_->GetDocType();
  const PVInt16 id = doctype ? doctype->AttributeIdByName(name, element->GetElementId(), false) : PVInt16(-1);
  // An attribute the element's type does not declare fails the whole operation, so the steps
  // already made are taken back as well.
  if (id < 0) refuse();
  PVAttrSetArgs args;
  args.element = static_cast<PVElement*>(element);
  args.names = {doctype->AttributeName(id)};
  args.values = {value};
  PVCommand command(PVAttrOp::kCommandId, &args, nullptr);
  if (!dispatched(*editor_, command)) refuse();
}
