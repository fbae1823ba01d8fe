#pragma once

#include "automation/document/pvdocumentboundobject.h"
#include "automation/pvautomationids.h"

#include <string>

// One DocumentProperty: the name of an entry of a document's custom
// properties. It keeps no value: each read looks the name up again, so it
// stays meaningful after the entry was deleted or set again.
class PVDocumentPropertyObj final : public PVDocumentBoundObject<PVDocumentPropertyObj> {
public:
  static constexpr IID kInterface = IID_DocumentProperty;
  static std::span<const PVMember<PVDocumentPropertyObj>> Members();

  void SetName(std::u16string name) { name_ = std::move(name); }
  const std::u16string& GetName() const { return name_; }

private:
  std::u16string name_;
};
