/*
 * Changes attributes of one element by trading them with those of a prepared copy. ExecuteCommand
 * checks the arguments, clones the element, applies the new values to the clone and counts the
 * ordinal; the element itself changes only when Do makes the trade. The copy then holds the other
 * state, so Undo and Redo repeat the trade and have to alternate. GetScriptText compares element
 * and copy to state the change, which works until Release drops the copy.
 */
#include "engine/operations/pvattrop.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/commands/pvmacrorecorder.h"
#include "base/core/pvfailure.h"
#include "base/encoding/pvqname.h"
#include "base/memory/pvheap.h"
#include "base/memory/pvwcs.h"
#include "commands/pvscripttext.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/operations/pvnewnodes.h"
#include "engine/caret/pvcaretpos.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvattrelement.h"
#include "model/writer/pvtypedattrvalue.h"

#include <string_view>

namespace {

// Joins two statements with a line break; takes both.
PVWChar* joinStatements(PVWChar* first, PVWChar* second) {
  // With one side null the other pointer comes back as it is, so the first statement starts the
  // text without a line break before it.
  if (!first) return second;
  if (!second) return first;
  std::u16string joined = std::u16string(first) + u"\n" + second;
  pvFree(first);
  pvFree(second);
  return pvWcsDup(joined.c_str());
}

}  // namespace

PVAttrOp::PVAttrOp(PVInt32 commandId, PVDocEditor* editor) : PVOperation(commandId, editor), editor_(editor) {
  changesDocument = true;
  keptInHistory = true;
}

PVAttrOp::~PVAttrOp() = default;

namespace {

// Command 463 names one attribute of an element (an argument list of the
// element, the attribute's qualified name and, to set it, the value).
PVAttrSetArgs attrArgsOfList(PVCommand& command) {
  PVCommandArgs& list = pvRequireArgs(command);
  auto* node = static_cast<PVNode*>(list.NextObject());
  const PVQName* name = list.NextQName();
  // A list that ends after the name gives a null value, which becomes the empty value below and so
  // removes the attribute.
  const PVWChar* value = list.AtEnd() ? nullptr : list.NextString();
  if (!node || !node->IsElement() || !name) pvThrowFailure(&gDefaultFailure);
  return PVAttrSetArgs{static_cast<PVElement*>(node), {name->GetQualifiedName()}, {value ? value : u""}};
}

}  // namespace

void PVAttrOp::ExecuteCommand(PVCommand& command) {
  // Declared out here because args may point to it until ApplyList is done.
  PVAttrSetArgs fromList;
  if (GetCommandId() == kAttributeCommandId) fromList = attrArgsOfList(command);
  const auto* args =
      GetCommandId() == kAttributeCommandId ? &fromList : static_cast<const PVAttrSetArgs*>(command.GetPointer());
  // ApplyList reads names and values with one index, so unequal counts are refused before anything
  // is copied.
  if (!args || !args->element || args->names.size() != args->values.size()) pvThrowFailure(&gDefaultFailure);
  // ApplyValue casts the copy to PVAttrElement without a test of its own and relies on this one.
  if (!args->element->IsAttrElement() || args->element->IsInReadOnlyRegion()) pvThrowFailure(&gDefaultFailure);
  MakeCopy(*args->element);
  ApplyList(*args);
  // Counted now, from the selection as the command finds it; GetScriptText uses the number later.
  CountOrdinal();
}

void PVAttrOp::MakeCopy(PVElement& element) {
  element_ = &element;
  copy_.reset(pvCheckAlloc(static_cast<PVElement*>(element.Clone())));
}

void PVAttrOp::ApplyValue(const std::u16string& name, const std::u16string& value) {
  PVDocType* doctype = editor_->GetDocType();
  auto* copy = static_cast<PVAttrElement*>(copy_.get());
  if (!value.empty()) {
    const PVDocument* document = editor_->GetDocument();
    const std::u16string stored = pvStoredAttrValue(value, document && document->IsXml());
    (void)copy->SetAttrValueByString(name.c_str(), doctype, stored.c_str());
    return;
  }
  const PVInt16 id = doctype->AttributeIdByNameAt(name.c_str(), copy_.get(), true);
  // A negative id means the name could not be resolved, so there is nothing to remove and the copy
  // stays as it is.
  if (id < 0) return;
  // The loop ends at the removal, so indexes that shift because of it are not used again.
  for (PVUInt16 i = 0; i < copy->GetAttrCount(); ++i) {
    if (copy->GetAttrIdAt(i, doctype) == id) {
      copy->RemoveAttrAt(i);
      return;
    }
  }
}

void PVAttrOp::ApplyList(const PVAttrSetArgs& args) {
  for (std::size_t i = 0; i < args.names.size(); ++i) ApplyValue(args.names[i], args.values[i]);
}

void PVAttrOp::CountOrdinal() {
  // With three nested elements of one type, A around B around C, and the selection directly in C,
  // the walk up to A meets C and B and gives 2, while for C itself it gives 0. From a selection
  // outside the element the walk runs out at null, and the 0 set here stays.
  ordinal_ = 0;
  const PVCaretPos* selection = editor_->GetSelection();
  PVNode* node = selection ? selection->GetContainer() : nullptr;
  PVInt32 met = 0;
  for (; node && node != element_; node = node->GetParent())
    if (node->IsElement() && node->GetElementId() == element_->GetElementId()) ++met;
  if (node == element_) ordinal_ = met;
}

void PVAttrOp::Exchange() { editor_->ExchangeAttributes(element_, copy_.get()); }

void PVAttrOp::Do() {
  Exchange();
  PVOperation::Do();
}

void PVAttrOp::Undo() {
  Exchange();
  PVOperation::Undo();
}

void PVAttrOp::Redo() {
  Exchange();
  PVOperation::Redo();
}

void PVAttrOp::Release() {
  copy_.reset();
  PVOperation::Release();
}

PVWChar* PVAttrOp::GetScriptText() {
  // Null before ExecuteCommand and after Release, when there are no two states to compare; the
  // macro recorder records nothing for it.
  if (!element_ || !copy_ || !element_->IsAttrElement()) return nullptr;
  const PVWChar* scriptName = pvCommandScriptName(GetCommandId());
  if (!scriptName || !*scriptName) return nullptr;
  PVDocType* doctype = editor_->GetDocType();
  const auto& now = static_cast<const PVAttrElement&>(*element_);
  const auto& before = static_cast<const PVAttrElement&>(*copy_);
  PVQName elementName;
  doctype->ElementQNameAt(elementName, element_->GetElementId(), element_);
  PVWChar* text = nullptr;
  // Adds one assignment to the text, so that several changed attributes give one statement each,
  // on lines of their own.
  const auto state = [&](PVInt16 id, const PVWChar* value) {
    PVQName attributeName;
    doctype->AttributeQNameAt(attributeName, element_, id);
    text = joinStatements(text, pvScriptIndexedAssignNS(scriptName, attributeName, elementName, ordinal_, value));
  };
  // After Do the element has the new values and the copy the old ones. If class went from "a" to
  // "b" and id was removed, this loop states class with "b" and the next one states id with the
  // empty value. An attribute missing from the copy has a null old value and counts as changed.
  for (PVUInt16 i = 0; i < now.GetAttrCount(); ++i) {
    const PVInt16 id = now.GetAttrIdAt(i, doctype);
    const PVWChar* old = before.GetSpecifiedValue(id, doctype);
    const PVWChar* value = now.GetAttrValueAt(i);
    if (!old || std::u16string_view(old) != std::u16string_view(value)) state(id, value);
  }
  // A removed attribute replays as the empty value, which removes it again.
  for (PVUInt16 i = 0; i < before.GetAttrCount(); ++i) {
    const PVInt16 id = before.GetAttrIdAt(i, doctype);
    if (!now.GetSpecifiedValue(id, doctype)) state(id, u"");
  }
  return text;
}
