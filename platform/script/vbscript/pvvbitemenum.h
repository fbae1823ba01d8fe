#pragma once

#include "platform/com/pvcomobject.h"
#include "platform/com/pvenumvariant.h"
#include "platform/script/vbscript/pvvbvariant.h"

#include <vector>

// Walks a copy of a collection's items (what For Each asks a collection of
// the run-time library for).
class PVVbItemEnum final : public PVComObject<IEnumVARIANT, IID_IEnumVARIANT> {
public:
  explicit PVVbItemEnum(std::vector<PVVbVariant> items, std::size_t next = 0)
      : items_(std::move(items)), next_(next) {}

  HRESULT Next(ULONG count, VARIANT* items, ULONG* fetched) override;
  HRESULT Skip(ULONG count) override;
  HRESULT Reset() override;
  HRESULT Clone(IEnumVARIANT** copy) override;

private:
  std::vector<PVVbVariant> items_;
  std::size_t next_;
};

// The enumerator of the items as the value DISPID_NEWENUM answers.
PVVbVariant pvVbItemEnumValue(std::vector<PVVbVariant> items);
