/*
 * Binds the shared bodies for variant properties to the store of one document, for both the
 * collection and its entries. Each function passes on the store, or a null one with the error text
 * when the document is gone, and the shared body does the rest. Entries are made here, through a
 * callback, because they must be bound to the same document as their collection.
 */
#include "automation/document/pvnamevariantpropertiesobj2.h"

#include "automation/application/pvvariantpropertybodies.h"
#include "automation/pvmemberkinds.h"

namespace {

// A template, since the collection and the entry are separate classes that have only the call to
// BoundDocument in common here.
template <class T>
PVVariantStore storeOf(const T& self) {
  PVDocumentObj* document = self.BoundDocument();
  return {document ? &document->NameVariantProperties() : nullptr, u"Error: Invalid document."};
}

HRESULT count(PVNameVariantPropertiesObj2& self, PVInvokeArgs& args) {
  return pvVariantPropertiesCount(storeOf(self), args);
}

HRESULT item(PVNameVariantPropertiesObj2& self, PVInvokeArgs& args) {
  return pvVariantPropertiesItem(storeOf(self), args, [&self](std::u16string name, IDispatch** out) {
    PVNameVariantPropertyObj2* entry = nullptr;
    const HRESULT hr = pvCreateDocumentBound(self.GetDocument(), out, &entry);
    // On failure the entry pointer may not be used, so the name is moved into it only after this
    // check.
    if (FAILED(hr)) return hr;
    self.ShareDocumentWith(*entry);
    entry->SetName(std::move(name));
    return S_OK;
  });
}

HRESULT add(PVNameVariantPropertiesObj2& self, PVInvokeArgs& args) { return pvVariantPropertiesAdd(storeOf(self), args); }

// Needs no store, as the entry carries its name itself.
HRESULT name(PVNameVariantPropertyObj2& self, PVInvokeArgs& args) { return pvVariantPropertyName(self.GetName(), args); }

HRESULT value(PVNameVariantPropertyObj2& self, PVInvokeArgs& args) {
  return pvVariantPropertyValue(storeOf(self), self.GetName(), args);
}

HRESULT remove(PVNameVariantPropertyObj2& self, PVInvokeArgs&) {
  return pvVariantPropertyDelete(storeOf(self), self.GetName());
}

}  // namespace

std::span<const PVMember<PVNameVariantPropertiesObj2>> PVNameVariantPropertiesObj2::Members() {
  // The table is static so that the returned span stays valid after the function has ended.
  static constexpr PVMember<PVNameVariantPropertiesObj2> kMembers[] = {
      {0, kGet, item},
      {1, kGet, count},
      {2, kMethod, add},
  };
  return kMembers;
}

std::span<const PVMember<PVNameVariantPropertyObj2>> PVNameVariantPropertyObj2::Members() {
  static constexpr PVMember<PVNameVariantPropertyObj2> kMembers[] = {
      {0, kGet, name},
      {1, kGet, value},
      {2, kMethod, remove},
  };
  return kMembers;
}
