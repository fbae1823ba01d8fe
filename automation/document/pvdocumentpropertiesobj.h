#pragma once

#include "automation/document/pvdocumentboundobject.h"
#include "automation/pvautomationids.h"

// The DocumentProperties collection: the custom document properties of one
// document, counted and picked from 1 in the table's walking order, and
// added by name. A new object on every read of CustomDocumentProperties;
// after its document has closed it counts 0 and stores nothing.
class PVDocumentPropertiesObj final : public PVDocumentBoundObject<PVDocumentPropertiesObj> {
public:
  static constexpr IID kInterface = IID_DocumentProperties;
  static std::span<const PVMember<PVDocumentPropertiesObj>> Members();

  // A new collection bound to the document; E_FAIL without one.
  static HRESULT Create(PVDocLink* document, IDispatch** out);

  HRESULT Item(VARIANT& index, IDispatch** out);
  LONG Count() const;
  void Add(std::u16string_view name, std::u16string_view value);
};
