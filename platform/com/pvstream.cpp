#include "platform/com/pvstream.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Streams in memory are capped below the 32-bit sizes their callers record.
constexpr ULONGLONG kMaxMemoryStream = std::numeric_limits<std::uint32_t>::max();

class MemoryStream final : public IStream {
public:
  MemoryStream(const BYTE* bytes, std::size_t count) : bytes_(bytes, bytes + count) {}

  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (riid != IID_IUnknown && riid != IID_ISequentialStream && riid != IID_IStream) return E_NOINTERFACE;
    *object = static_cast<IStream*>(this);
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override {
    const ULONG left = --count_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT Read(void* buffer, ULONG count, ULONG* read) override {
    if (!buffer && count) return E_POINTER;
    const std::size_t available = position_ < bytes_.size() ? bytes_.size() - position_ : 0;
    const std::size_t taken = std::min<std::size_t>(count, available);
    if (taken) std::memcpy(buffer, bytes_.data() + position_, taken);
    position_ += taken;
    if (read) *read = ULONG(taken);
    return taken == count ? S_OK : S_FALSE;
  }
  HRESULT Write(const void* buffer, ULONG count, ULONG* written) override {
    if (!buffer && count) return E_POINTER;
    if (position_ + count > kMaxMemoryStream) return STG_E_MEDIUMFULL;
    if (position_ + count > bytes_.size()) bytes_.resize(position_ + count);
    if (count) std::memcpy(bytes_.data() + position_, buffer, count);
    position_ += count;
    if (written) *written = count;
    return S_OK;
  }
  HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) override {
    LONGLONG base = 0;
    if (origin == STREAM_SEEK_CUR)
      base = LONGLONG(position_);
    else if (origin == STREAM_SEEK_END)
      base = LONGLONG(bytes_.size());
    else if (origin != STREAM_SEEK_SET)
      return STG_E_INVALIDFUNCTION;
    const LONGLONG to = base + move.QuadPart;
    if (to < 0 || ULONGLONG(to) > kMaxMemoryStream) return STG_E_INVALIDFUNCTION;
    position_ = std::size_t(to);
    if (position) position->QuadPart = position_;
    return S_OK;
  }
  HRESULT SetSize(ULARGE_INTEGER size) override {
    if (size.QuadPart > kMaxMemoryStream) return STG_E_MEDIUMFULL;
    bytes_.resize(std::size_t(size.QuadPart));
    return S_OK;
  }
  HRESULT CopyTo(IStream* target, ULARGE_INTEGER count, ULARGE_INTEGER* read, ULARGE_INTEGER* written) override {
    if (!target) return E_POINTER;
    const std::size_t available = position_ < bytes_.size() ? bytes_.size() - position_ : 0;
    const ULONG taken = ULONG(std::min<ULONGLONG>(count.QuadPart, available));
    ULONG put = 0;
    const HRESULT hr = target->Write(bytes_.data() + position_, taken, &put);
    position_ += taken;
    if (read) read->QuadPart = taken;
    if (written) written->QuadPart = put;
    return hr;
  }
  HRESULT Commit(DWORD) override { return S_OK; }
  HRESULT Revert() override { return S_OK; }
  HRESULT LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }
  HRESULT UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }
  HRESULT Stat(STATSTG* stat, DWORD) override {
    if (!stat) return E_POINTER;
    stat->cbSize.QuadPart = bytes_.size();
    return S_OK;
  }
  HRESULT Clone(IStream** copy) override {
    if (!copy) return E_POINTER;
    auto* made = new MemoryStream(bytes_.data(), bytes_.size());
    made->position_ = position_;
    made->AddRef();
    *copy = made;
    return S_OK;
  }

private:
  ~MemoryStream() = default;

  std::vector<BYTE> bytes_;
  std::size_t position_ = 0;
  std::atomic<ULONG> count_{0};
};

}  // namespace

IStream* pvCreateMemoryStream(const BYTE* bytes, std::size_t count) {
  auto* stream = new MemoryStream(bytes, count);
  stream->AddRef();
  return stream;
}
