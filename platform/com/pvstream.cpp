/*
 * Implements a byte stream over a growable vector, with one position shared by reading and
 * writing. pvCreateMemoryStream makes one from given bytes, and pvMemoryStreamBytes reads the
 * whole content back through the IStream interface alone, so it does not depend on the class
 * behind it.
 */
#include "platform/com/pvstream.h"

#include "platform/com/pvcomobject.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// Positions and sizes stay below 4 GB, as a ULONG counts them.
constexpr ULONGLONG kMaxMemoryStream = std::numeric_limits<std::uint32_t>::max();

class MemoryStream final : public PVComObject<IStream, IID_IStream> {
public:
  explicit MemoryStream(std::vector<BYTE> bytes) : bytes_(std::move(bytes)) {}

  HRESULT QueryInterface(REFIID riid, void** object) override {
    // IStream derives from ISequentialStream, so the same pointer serves both ids.
    return PVComObject::QueryInterface(riid == IID_ISequentialStream ? IID_IStream : riid, object);
  }
  HRESULT Read(void* into, ULONG count, ULONG* read) override {
    // The position may lie past the end after Seek or SetSize; without this test the unsigned
    // difference would wrap.
    const std::size_t left = position_ < bytes_.size() ? bytes_.size() - position_ : 0;
    const std::size_t taken = std::min<std::size_t>(count, left);
    if (taken) std::memcpy(into, bytes_.data() + position_, taken);
    position_ += taken;
    if (read) *read = ULONG(taken);
    return taken == count ? S_OK : S_FALSE;
  }
  HRESULT Write(const void* from, ULONG count, ULONG* written) override {
    if (written) *written = 0;
    // Added in 64 bits, so that the sum cannot wrap before it is compared.
    if (position_ + ULONGLONG(count) > kMaxMemoryStream) return STG_E_MEDIUMFULL;
    // A gap before the position is filled with zeros: 2 bytes written at position 10 of a 4-byte
    // stream make 12 bytes, with 4 to 9 zero.
    if (position_ + count > bytes_.size()) bytes_.resize(position_ + count);
    if (count) std::memcpy(bytes_.data() + position_, from, count);
    position_ += count;
    if (written) *written = count;
    return S_OK;
  }
  HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) override {
    LONGLONG base = 0;
    if (origin == STREAM_SEEK_CUR) base = LONGLONG(position_);
    else if (origin == STREAM_SEEK_END) base = LONGLONG(bytes_.size());
    else if (origin != STREAM_SEEK_SET) return STG_E_INVALIDFUNCTION;
    // Refuses a position before the start: from 10, a move of -10 is allowed and -11 is not.
    if (move.QuadPart < -base) return STG_E_INVALIDFUNCTION;
    if (ULONGLONG(base + move.QuadPart) > kMaxMemoryStream) return STG_E_INVALIDFUNCTION;
    // May go past the end; the stream grows only when something is written there.
    position_ = std::size_t(base + move.QuadPart);
    if (position) position->QuadPart = position_;
    return S_OK;
  }
  HRESULT SetSize(ULARGE_INTEGER size) override {
    if (size.QuadPart > kMaxMemoryStream) return STG_E_MEDIUMFULL;
    // The position stays where it was, even when the new end lies before it.
    bytes_.resize(std::size_t(size.QuadPart));
    return S_OK;
  }
  HRESULT CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override { return E_NOTIMPL; }
  HRESULT Commit(DWORD) override { return S_OK; }
  HRESULT Revert() override { return S_OK; }
  HRESULT LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }
  HRESULT UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }
  HRESULT Stat(STATSTG* statistics, DWORD) override {
    if (!statistics) return E_POINTER;
    *statistics = STATSTG{};
    statistics->type = STGTY_STREAM;
    statistics->cbSize.QuadPart = bytes_.size();
    return S_OK;
  }
  HRESULT Clone(IStream**) override { return E_NOTIMPL; }

  const std::vector<BYTE>& Bytes() const { return bytes_; }

private:
  std::vector<BYTE> bytes_;
  std::size_t position_ = 0;
};

}  // namespace

PVComPtr<IStream> pvCreateMemoryStream(std::vector<BYTE> bytes) {
  return PVComPtr<IStream>::Share(new MemoryStream(std::move(bytes)));
}

std::vector<BYTE> pvMemoryStreamBytes(IStream& stream) {
  STATSTG statistics{};
  if (FAILED(stream.Stat(&statistics, STATFLAG_NONAME))) return {};
  ULARGE_INTEGER was{};
  // The position is noted here and put back at the end, so the caller can go on where it was.
  stream.Seek(LARGE_INTEGER{0}, STREAM_SEEK_CUR, &was);
  stream.Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
  std::vector<BYTE> bytes(std::size_t(statistics.cbSize.QuadPart));
  ULONG read = 0;
  if (!bytes.empty()) stream.Read(bytes.data(), ULONG(bytes.size()), &read);
  // Drops the tail that Read did not fill, so a failed or short read gives fewer bytes and not
  // made-up zeros.
  bytes.resize(read);
  stream.Seek(LARGE_INTEGER{LONGLONG(was.QuadPart)}, STREAM_SEEK_SET, nullptr);
  return bytes;
}
