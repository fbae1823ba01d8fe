#include "engine/qftforms/pvformfocus.h"

#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/qftforms/pvformmessage.h"
#include "forms/runtime/pviqftform.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "platform/com/pvbstr.h"

#include <vector>

namespace {

bool breaksPath(const PVNode& node) {
  const PVInt32 kind = node.GetKind();
  return kind == kKindEntityRef || kind == kKindPI || kind == kKindMarkedSection;
}

std::optional<std::u16string> declaredAttribute(const PVDocEditor& target, const PVNode* node) {
  const std::optional<std::u16string>& message = pvLastMessage();
  if (!message || !node) return std::nullopt;
  std::optional<std::u16string> name = pvAttributeFromMessage(*message);
  PVDocType* doctype = target.GetDocType();
  if (!name || !doctype || doctype->AttributeIdByNameAt(name->c_str(), node, true) < 0) return std::nullopt;
  return name;
}

}  // namespace

std::optional<std::u16string> pvBuildFormXPath(const PVDocEditor& target, const PVNode* formElement,
                                               const PVNode* node, const std::u16string* attribute) {
  if (!formElement || !node) return std::nullopt;
  if (node == formElement) {
    if (!attribute) return std::nullopt;
    return u"./@" + *attribute;
  }
  std::vector<const PVNode*> steps;
  for (const PVNode* step = node; step != formElement; step = step->GetParent()) {
    if (!step || breaksPath(*step)) return std::nullopt;
    steps.push_back(step);
  }
  std::u16string path = u".";
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    const PVWChar* name = target.GetElementTypeName(*step);
    path += u'/';
    if (name) path += name;
  }
  if (attribute) path += u"/@" + *attribute;
  return path;
}

void pvFocusFormField(IQFTForm& form, const PVDocEditor& target, const PVNode* formElement) {
  const PVCaretPos* selection = target.GetSelection();
  const PVNode* node = selection ? selection->GetContainer() : nullptr;
  const std::optional<std::u16string> attribute = declaredAttribute(target, node);
  const std::optional<std::u16string> path =
      pvBuildFormXPath(target, formElement, node, attribute ? &*attribute : nullptr);
  if (path) {
    const PVBstrPtr text(pvAllocBstr(*path));
    form.SetFocusByXPath(text.get());
  }
  pvSetLastMessage(nullptr);
}
