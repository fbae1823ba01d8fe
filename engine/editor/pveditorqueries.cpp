// Document-level questions of the editor for automation and the commands:
// the save encoding, attribute values, elements by ID, the container's type
// text, the replace-text processing instruction, and the element types the
// content model asks for. Every text and list is returned as the caller's own.
#include "engine/editor/pvdoceditor.h"

#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvpinode.h"
#include "model/customization/pvcustomizationentries.h"
#include "model/customization/pvcustomizationstores.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "model/rules/pvrules.h"
#include "model/doctype/pvvalidator.h"

#include <string_view>

namespace {

// MakeReplaceTextPI writes this target and IsReplaceTextPI compares with it. Changing it would
// leave instructions in existing documents unrecognised.
constexpr std::u16string_view kReplaceTextTarget = u"qn-replace_text";

}  // namespace

void PVDocEditor::SetSaveEncoding(bool flag, PVInt32 code) {
  if (PVDocument* document = GetDocument()) document->SetDocumentEncoding(flag, code);
}

// Either pointer may be null when that value is not wanted. Without a document neither is written.
bool PVDocEditor::GetSaveEncoding(bool* flag, PVInt32* code) const {
  const PVDocument* document = GetDocument();
  if (!document) return false;
  if (flag) *flag = document->HasByteOrderMark();
  if (code) *code = document->GetOutputEncoding();
  return true;
}

// The text "Name" gives "<?qn-replace_text Name?>"; a null text gives the instruction with nothing
// after the space.
std::optional<std::u16string> PVDocEditor::MakeReplaceTextPI(const PVWChar* text) {
  const std::u16string_view content = text ? std::u16string_view(text) : std::u16string_view();
  // "?>" would end the instruction early and let the rest be read as markup.
  if (content.find(u"?>") != std::u16string_view::npos) return std::nullopt;
  std::u16string pi = u"<?";
  pi.append(kReplaceTextTarget).append(u" ").append(content).append(u"?>");
  return pi;
}

// The kind must be tested first, since the cast relies on it. The target has to match in full and
// in case.
bool PVDocEditor::IsReplaceTextPI(const PVNode& node) {
  if (node.GetKind() != kKindPI) return false;
  const PVWChar* target = nullptr;
  PVUInt32 length = 0;
  static_cast<const PVPINode&>(node).GetTarget(&target, &length);
  return target && std::u16string_view(target, length) == kReplaceTextTarget;
}

std::optional<PVDocEditor::ObjectNames> PVDocEditor::GetSelectionObjectNames() const {
  if (IsSourceMode()) return std::nullopt;
  return ObjectNames{};
}

// An attribute that is not found and one found without a value both give nullopt. The value is
// copied, so the result does not depend on the node afterwards.
std::optional<std::u16string> PVDocEditor::GetAttributeValue(const PVNode* node, const PVWChar* name) const {
  if (!node || !name || !node->IsAttrElement()) return std::nullopt;
  const PVWChar* value = nullptr;
  const auto* element = static_cast<const PVAttrElement*>(node);
  if (!element->FindAttrValueByString(name, GetDocType(), &value) || !value) return std::nullopt;
  return std::u16string(value);
}

PVNode* PVDocEditor::GetElementById(const PVWChar* id) const {
  const PVDocument* document = GetDocument();
  PVDocType* doctype = GetDocType();
  if (!document || !id) return nullptr;
  // Without a document type the IDs are compared with case.
  const bool matchCase = !doctype || doctype->IsCaseSensitive();
  PVNode* root = document->GetRoot();
  // The walk begins below the root, so the root itself is never the answer. When several elements
  // carry the same ID, the first one reached wins.
  for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root))
    if (n->IsAttrElement() && static_cast<const PVAttrElement*>(n)->HasIdValue(doctype, matchCase, id)) return n;
  return nullptr;
}

// A null position means the current selection. A container that is not an element has no type text
// and gives nullopt.
std::optional<std::u16string> PVDocEditor::GetContainerTypeText(const PVCaretPos* position) const {
  if (!position) position = GetSelection();
  const PVNode* container = position ? position->GetContainer() : nullptr;
  const PVDocType* doctype = GetDocType();
  if (!container || !doctype || !container->IsElement()) return std::nullopt;
  const PVWChar* name = doctype->ElementName(container->GetElementId());
  if (!name) return std::nullopt;
  return std::u16string(name);
}

void PVDocEditor::OnRulesChanged(const PVRules* rules) {
  // Notices about rules other than the editor's own are dropped, so the validator keeps following
  // the document type it belongs to.
  if (!rules || rules != GetRules() || !GetDocument()) return;
  GetValidator().SetDocType(rules->GetDocType());
}

// Appends to the list without clearing it and writes no end mark; ExcludedElementFilter adds that.
// Nothing is added in source mode.
void PVDocEditor::AddObjectElementChoices(const PVCaretPos* position, PVInt32 kind,
                                          std::vector<PVInt16>& list) const {
  if (IsSourceMode()) return;
  if (!position) position = GetSelection();
  const PVDocType* doctype = GetDocType();
  PVNode* container = position ? position->GetContainer() : nullptr;
  if (!container || !doctype) return;
  auto addEvery = [&](auto wanted) {
    for (PVInt16 id = doctype->FirstElementId(); doctype->IsValidElementId(id); id = doctype->NextElementId(id))
      if (wanted(id)) list.push_back(id);
  };
  // Directly under the document root the declared element types are added and the undeclared ones
  // left out.
  if (container->GetKind() == kKindDocRoot) addEvery([&](PVInt16 id) { return !doctype->IsUndeclaredElement(id); });
  const PVNode* object = OutermostFormattedAncestor(container);
  // Inside a formatted object every id is added, undeclared ones too. Kind 4 is exempt only when
  // the container is the outermost object itself; one level deeper it gets the full list like the
  // other kinds.
  if (object && !(kind == 4 && object == container)) addEvery([](PVInt16) { return true; });
}

std::vector<PVInt16> PVDocEditor::ExcludedElementFilter(const PVCaretPos* position, PVInt32 kind) const {
  std::vector<PVInt16> excluded;
  AddObjectElementChoices(position, kind, excluded);
  // The list is handed on as a bare pointer without a length, so this closing value must come
  // last.
  excluded.push_back(kPVNoElement);
  return excluded;
}

PVInt16 PVDocEditor::FirstAllowedElement(const PVCaretPos* position) {
  if (!position) position = GetSelection();
  if (!position || !GetDocument()) return kPVNoElement;
  // Kind 1 is passed, so the exemption for kind 4 never applies here. The vector has to live until
  // the validator has read its data below.
  const std::vector<PVInt16> excluded = ExcludedElementFilter(position, 1);
  // A copy: the document's validator keeps the position its edits gave it.
  std::unique_ptr<PVValidator> validator(GetValidator().Clone());
  validator->SetPosition(*position);
  return validator->FirstAllowedElement(excluded.data());
}

// Gathers the parent ids in the order of the paragraph entries and keeps duplicates. If type 5 has
// entries with parents 2 and 9, the result is 2, 9, kPVNoElement; without a document type it is
// the end mark alone.
std::vector<PVInt16> PVDocEditor::GetElementTypeValues(PVInt16 elementType) const {
  std::vector<PVInt16> values;
  if (const PVDocType* doctype = GetDocType())
    for (const PVParagraphEntry& entry : doctype->GetCustomization().paragraphs)
      if (entry.elementId == elementType) values.push_back(entry.parentId);
  values.push_back(kPVNoElement);
  return values;
}

std::vector<PVInt16> PVDocEditor::GetNodeTypeValues(const PVNode* node) const {
  // A null node or one that is not an element is looked up as kPVNoElement, so the caller still
  // gets a list with its end mark.
  return GetElementTypeValues(node && node->IsElement() ? node->GetElementId() : kPVNoElement);
}
