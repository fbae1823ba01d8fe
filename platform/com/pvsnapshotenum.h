#pragma once

#include "platform/com/pvcomobject.h"

#include <memory>
#include <new>
#include <vector>

// An enumerator (Next, Skip, Reset, Clone) over a snapshot of objects,
// each held by the enumerator and its clones, which share the snapshot.
// Next hands out up to `count` new references and answers S_FALSE when
// fewer were left.
template <class Enumerator, const IID& kEnumeratorId, class Item>
class PVSnapshotEnum final : public PVComObject<Enumerator, kEnumeratorId> {
public:
  using Snapshot = std::vector<PVComPtr<Item>>;

  // E_POINTER for a null out pointer, E_OUTOFMEMORY when it cannot be made.
  static HRESULT Create(Snapshot items, Enumerator** enumerator) {
    if (!enumerator) return E_POINTER;
    *enumerator = nullptr;
    try {
      *enumerator = new PVSnapshotEnum(std::make_shared<const Snapshot>(std::move(items)), 0);
    } catch (const std::bad_alloc&) {
      return E_OUTOFMEMORY;
    }
    (*enumerator)->AddRef();
    return S_OK;
  }

  HRESULT Next(ULONG count, Item** items, ULONG* fetched) override {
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
  HRESULT Clone(Enumerator** copy) override {
    if (!copy) return E_POINTER;
    *copy = new (std::nothrow) PVSnapshotEnum(items_, next_);
    if (!*copy) return E_OUTOFMEMORY;
    (*copy)->AddRef();
    return S_OK;
  }

private:
  PVSnapshotEnum(std::shared_ptr<const Snapshot> items, std::size_t next) : items_(std::move(items)), next_(next) {}

  std::shared_ptr<const Snapshot> items_;
  std::size_t next_;
};
