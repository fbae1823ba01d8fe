#pragma once

#include "forms/framework/larkpropitems.h"

#include <memory>

class CLarkOleItem;

// The row of an embedded object in the property window: no value of its
// own, its push button opens the object's properties (the OLE view's
// property window knows it by its kind). It reaches the object's item
// through the object's member, so it always sees the current item.
class CPropOle : public CPropOb {
public:
  static constexpr PVUInt32 kSecondTextId = 27020;
  static constexpr PVUInt32 kValueTextId = 27022;

  CPropOle(std::unique_ptr<CLarkOleItem>* item, PVUInt32 propId);

  CLarkOleItem* GetItem() const { return m_pItem ? m_pItem->get() : nullptr; }
  PVUInt32 m_nSecondTextId = kSecondTextId;

  bool IsEqual(const CPropOb&) const override { return false; }
  void CopyValue(const CPropOb&) override {}
  void Apply() override {}
  void ApplyFrom(const CPropOb&) override {}
  void Revert() override {}
  bool Refresh() override { return false; }
  // String 27022.
  std::string GetValueText() const override;
  bool SetValueText(std::string_view) override { return true; }

private:
  std::unique_ptr<CLarkOleItem>* m_pItem;
};
