#pragma once

#include "platform/com/pvenumvariant.h"

#include <atomic>
#include <vector>

// An enumerator over a copy of child ids (VT_I4), with its own reference
// count: it goes when the last reference does.
class PVAccessibleEnum final : public IEnumVARIANT {
public:
  explicit PVAccessibleEnum(std::vector<LONG> ids, std::size_t position = 0)
      : ids_(std::move(ids)), position_(position) {}

  HRESULT QueryInterface(REFIID riid, void** object) override;
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override;

  // Fewer than `count` left: as many as there are, and S_FALSE.
  HRESULT Next(ULONG count, VARIANT* items, ULONG* fetched) override;
  HRESULT Skip(ULONG count) override;
  HRESULT Reset() override;
  HRESULT Clone(IEnumVARIANT** copy) override;

private:
  ~PVAccessibleEnum() = default;

  std::vector<LONG> ids_;
  std::size_t position_;
  std::atomic<ULONG> count_{0};
};

// A new enumerator over the ids, with one reference, in `out`.
HRESULT pvMakeAccessibleEnum(std::vector<LONG> ids, void** out);
