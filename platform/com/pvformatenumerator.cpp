/*
 * Walks a list of formats that does not change after creation. The vector is shared between an
 * enumerator and its clones, and each has its own position, so cloning copies a pointer and an
 * index. next_ stays within 0 and the list's size, which keeps the subtraction in Next and Skip
 * from wrapping.
 */
#include "platform/com/pvformatenumerator.h"

#include "platform/com/pvcomobject.h"

#include <algorithm>
#include <memory>
#include <new>

namespace {

class FormatEnumerator final : public PVComObject<IEnumFORMATETC, IID_IEnumFORMATETC> {
public:
  FormatEnumerator(std::shared_ptr<const std::vector<FORMATETC>> formats, std::size_t next)
      : formats_(std::move(formats)), next_(next) {}

  HRESULT Next(ULONG count, FORMATETC* formats, ULONG* fetched) override {
    if (fetched) *fetched = 0;
    // fetched may be null only when one item is asked for, because the result code alone then
    // tells whether it was given.
    if (!formats || (!fetched && count != 1)) return E_INVALIDARG;
    // With 5 formats, next_ at 3 and a count of 4, two are copied, next_ becomes 5 and the answer
    // is S_FALSE.
    const std::size_t given = std::min<std::size_t>(count, formats_->size() - next_);
    std::copy_n(formats_->begin() + static_cast<std::ptrdiff_t>(next_), given, formats);
    next_ += given;
    if (fetched) *fetched = static_cast<ULONG>(given);
    return given == count ? S_OK : S_FALSE;
  }
  HRESULT Skip(ULONG count) override {
    const std::size_t passed = std::min<std::size_t>(count, formats_->size() - next_);
    next_ += passed;
    return passed == count ? S_OK : S_FALSE;
  }
  HRESULT Reset() override {
    next_ = 0;
    return S_OK;
  }
  HRESULT Clone(IEnumFORMATETC** copy) override {
    if (!copy) return E_POINTER;
    *copy = nullptr;
    // The clone starts at the current position, not at the beginning.
    auto* made = new (std::nothrow) FormatEnumerator(formats_, next_);
    if (!made) return E_OUTOFMEMORY;
    return made->QueryInterface(IID_IEnumFORMATETC, reinterpret_cast<void**>(copy));
  }

private:
  std::shared_ptr<const std::vector<FORMATETC>> formats_;
  std::size_t next_;
};

}  // namespace

HRESULT pvCreateFormatEnumerator(std::vector<FORMATETC> formats, IEnumFORMATETC** walk) {
  if (!walk) return E_POINTER;
  *walk = nullptr;
  std::shared_ptr<const std::vector<FORMATETC>> shared;
  try {
    // make_shared reports lack of memory by throwing, unlike the nothrow new below, so it is
    // turned into a result code here.
    shared = std::make_shared<const std::vector<FORMATETC>>(std::move(formats));
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  auto* made = new (std::nothrow) FormatEnumerator(std::move(shared), 0);
  if (!made) return E_OUTOFMEMORY;
  return made->QueryInterface(IID_IEnumFORMATETC, reinterpret_cast<void**>(walk));
}
