#include "platform/com/pvenumunknown.h"

#include "platform/com/pvcomobject.h"

#include <memory>
#include <new>

namespace {

using Snapshot = std::vector<PVComPtr<IUnknown>>;

class EnumUnknown final : public PVComObject<IEnumUnknown, IID_IEnumUnknown> {
public:
  EnumUnknown(std::shared_ptr<const Snapshot> items, std::size_t next) : items_(std::move(items)), next_(next) {}

  HRESULT Next(ULONG count, IUnknown** items, ULONG* fetched) override {
    if (!items || (count > 1 && !fetched)) return E_POINTER;
    ULONG given = 0;
    for (; given < count && next_ < items_->size(); ++given, ++next_) {
      items[given] = (*items_)[next_].Get();
      items[given]->AddRef();
    }
    if (fetched) *fetched = given;
    return given == count ? S_OK : S_FALSE;
  }
  HRESULT Skip(ULONG count) override {
    const std::size_t left = items_->size() - next_;
    next_ += count < left ? count : left;
    return count <= left ? S_OK : S_FALSE;
  }
  HRESULT Reset() override {
    next_ = 0;
    return S_OK;
  }
  HRESULT Clone(IEnumUnknown** copy) override {
    if (!copy) return E_POINTER;
    *copy = new (std::nothrow) EnumUnknown(items_, next_);
    if (!*copy) return E_OUTOFMEMORY;
    (*copy)->AddRef();
    return S_OK;
  }

private:
  std::shared_ptr<const Snapshot> items_;
  std::size_t next_;
};

}  // namespace

HRESULT pvCreateEnumUnknown(std::vector<PVComPtr<IUnknown>> items, IEnumUnknown** enumerator) {
  if (!enumerator) return E_POINTER;
  *enumerator = nullptr;
  try {
    *enumerator = new EnumUnknown(std::make_shared<const Snapshot>(std::move(items)), 0);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  (*enumerator)->AddRef();
  return S_OK;
}
