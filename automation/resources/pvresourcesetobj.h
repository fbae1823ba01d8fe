#pragma once

#include "automation/pvautomationids.h"
#include "automation/resources/pvresourceobject.h"

// ResourceSet: one application resource (unbound) or the package of the
// document it is bound to, with its assets, its properties and its storage
// root. Nothing is loaded until a member needs it.
class PVResourceSetObj final : public PVResourceObject<PVResourceSetObj> {
public:
  static constexpr IID kInterface = IID_ResourceSet;
  static std::span<const PVMember<PVResourceSetObj>> Members();

  // The set of an application resource, or with kDocumentPackage the
  // package of the document.
  static HRESULT Create(PVDocLink* document, PVResourceSetRef set, IDispatch** out);

  const PVResourceSetRef& GetSet() const { return set_; }

private:
  PVResourceSetRef set_;
};
