#include "automation/inplace/pvelementforms.h"

#include "automation/dom/pvdocumentobj.h"
#include "automation/inplace/pvinplacecontrolobj.h"
#include "engine/qftforms/pvdocmacros.h"
#include "formsdata/mapper/pviqftmapper.h"
#include "model/nodes/pvreplacement.h"

#include <functional>
#include <string>

namespace {

constexpr PVInt32 kOverrideAlways = 0, kOverrideByXPath = 1, kOverrideByScript = 2;

// The should-create flag an InPlaceControl object is left with by the run.
bool askInPlaceControl(PVDocEditor* target, PVNode* element, std::u16string_view userData,
                       const std::function<void()>& run) {
  PVInPlaceControlSlot previous;
  PVInPlaceControlObj* object =
      pvPushInPlaceControlObj({target, element, std::u16string(userData), true, nullptr, nullptr}, previous);
  if (!object) return false;
  run();
  const bool answer = object->ShouldCreate();
  pvPopInPlaceControlObj(previous);
  return answer;
}

bool shouldCreateForm(PVDocEditor* target, PVNode* element, const PVQftReplacementData& form) {
  switch (form.overrideRule) {
    case kOverrideAlways:
    case kOverrideByXPath: return true;
    case kOverrideByScript:
      return askInPlaceControl(target, element, u"",
                               [&] { pvRunDocScript(target, form.lang, form.overrideScript); });
    default: return false;
  }
}

bool shouldCreateControl(PVDocEditor* target, PVNode* element, const PVOcxReplacementData& control) {
  const std::u16string macro = control.macroPrefix + u"_OnShouldCreate";
  if (!pvIsDocMacroDefined(target, macro)) return true;
  return askInPlaceControl(target, element, control.userData, [&] { pvRunDocMacro(target, macro); });
}

PVComPtr<IDispatch> domNodeOf(PVDocumentObj& document, PVNode* element) {
  PVComPtr<IDispatch> node;
  if (element) document.WrapNode(element, node.Put());
  return node;
}

}  // namespace

bool pvShouldCreateForElement(PVDocEditor* target, PVNode* element, const PVReplacement& declaration) {
  if (declaration.GetReplacementKind() == PVReplacement::kForm)
    return shouldCreateForm(target, element, static_cast<const PVQftReplacement&>(declaration).GetData());
  return shouldCreateControl(target, element, static_cast<const PVOcxReplacement&>(declaration).GetData());
}

HRESULT pvBindFormToElement(PVDocumentObj& document, PVNode* element, IQFTForm& form) {
  const PVComPtr<IDispatch> node = domNodeOf(document, element);
  return form.SetAutoMap(node.Get());
}

namespace {

HRESULT putFormDataToNode(PVDocumentObj& document, IDispatch& node, IQFTForm& form, IQFTMapper& mapper) {
  // The mapper's many edits are one undo step of the document.
  const bool grouped = SUCCEEDED(document.BeginEditGroup());
  const HRESULT hr = mapper.PutFormDataToDocument(&form, &node);
  if (grouped) document.EndEditGroup();
  return hr;
}

}  // namespace

bool pvCommitFormToElement(PVDocumentObj& document, PVNode* element, IQFTForm& form, IQFTMapper& mapper) {
  const PVComPtr<IDispatch> node = domNodeOf(document, element);
  return !node || putFormDataToNode(document, *node.Get(), form, mapper) < 0;
}

HRESULT pvForceUpdateElementForm(PVDocumentObj& document, PVNode* element, IQFTForm& form, IQFTMapper& mapper,
                                 bool documentToForm) {
  const PVComPtr<IDispatch> node = domNodeOf(document, element);
  if (!node) return E_FAIL;
  if (documentToForm) return mapper.PutDocumentDataToForm(&form, node.Get());
  return putFormDataToNode(document, *node.Get(), form, mapper);
}
