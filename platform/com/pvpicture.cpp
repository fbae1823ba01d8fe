/*
 * Creates reference-counted picture objects from a PNG file or from bytes already in memory.
 * pvCreateIconPicture reads the file, checks its signature, takes the pixel size from its header
 * and passes everything to pvCreatePicture. The object then serves its type and size through
 * Invoke and its bytes through ImageBytes; after construction just its reference count changes.
 */
#include "platform/com/pvpicture.h"

#include "platform/com/pvvariant.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <new>

namespace {

// Pixels at the screen's 96 dots an inch, in hundredths of a millimetre.
LONG himetric(std::uint32_t pixels) { return LONG(pixels * 2540 / 96); }

// The caller must make sure that four bytes exist from at onwards; 00 00 01 00 reads as 256.
std::uint32_t bigEndian32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
         bytes[at + 3];
}

// The 24 bytes cover the 8-byte signature, the first chunk's length and type (8) and the width and
// height (4 each), so the reads at 16 and 20 stay inside the data.
bool isPng(const std::vector<std::uint8_t>& bytes) {
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return bytes.size() >= 24 && std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin());
}

// An errno of 2 becomes 0x80070002; zero, meaning no known reason, becomes E_FAIL.
HRESULT fromErrno(int error) { return error > 0 ? pvHResult(0x80070000u | (unsigned(error) & 0xFFFFu)) : E_FAIL; }

class BytesPicture final : public IPictureDisp, public IPVPictureImage {
public:
  BytesPicture(SHORT type, std::vector<std::uint8_t> bytes, std::uint32_t width, std::uint32_t height)
      : type_(type), bytes_(std::move(bytes)), width_(width), height_(height) {}

  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    // Both bases derive from IUnknown, so the identity is always answered through IPictureDisp,
    // which gives clients one pointer to compare.
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IPictureDisp)
      *object = static_cast<IPictureDisp*>(this);
    else if (riid == IID_IPVPictureImage)
      *object = static_cast<IPVPictureImage*>(this);
    else
      return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++count_; }
  ULONG Release() override {
    const ULONG left = --count_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  // Names are not resolved, so latebound::invoke stops at its look-up with this code; the
  // properties are reached by id.
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override {
    if (!(flags & DISPATCH_PROPERTYGET)) return DISP_E_MEMBERNOTFOUND;
    VARIANT value{};
    switch (id) {
      case DISPID_PICT_HANDLE: value = pvVariantLong(0); break;
      case DISPID_PICT_TYPE: value = pvVariantLong(type_); break;
      // Sizes go out in HIMETRIC, rounded down: 32 pixels give 32 * 2540 / 96 = 846.
      case DISPID_PICT_WIDTH: value = pvVariantLong(himetric(width_)); break;
      case DISPID_PICT_HEIGHT: value = pvVariantLong(himetric(height_)); break;
      default: return DISP_E_MEMBERNOTFOUND;
    }
    // Overwrites the result without clearing it, so the caller must pass one that owns nothing.
    if (result) *result = value;
    return S_OK;
  }

  // The reference is valid just as long as the caller keeps the picture alive.
  const std::vector<std::uint8_t>& ImageBytes() const override { return bytes_; }

private:
  std::atomic<ULONG> count_{0};
  SHORT type_;
  std::vector<std::uint8_t> bytes_;
  std::uint32_t width_;
  std::uint32_t height_;
};

}  // namespace

HRESULT pvCreateIconPicture(const std::string& pngPath, IPictureDisp** picture) {
  if (!picture) return E_POINTER;
  *picture = nullptr;
  // Cleared so that an error from some earlier call is not reported as this one's.
  errno = 0;
  std::ifstream in(pngPath, std::ios::binary);
  if (!in) return fromErrno(errno);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!isPng(bytes)) return E_FAIL;
  // Both sizes are read before the move below empties bytes.
  const std::uint32_t width = bigEndian32(bytes, 16), height = bigEndian32(bytes, 20);
  return pvCreatePicture(PICTYPE_ICON, std::move(bytes), width, height, picture);
}

HRESULT pvCreatePicture(SHORT type, std::vector<std::uint8_t> bytes, std::uint32_t width, std::uint32_t height,
                        IPictureDisp** picture) {
  if (!picture) return E_POINTER;
  *picture = nullptr;
  auto* made = new (std::nothrow) BytesPicture(type, std::move(bytes), width, height);
  if (!made) return E_OUTOFMEMORY;
  *picture = made;
  // The count starts at zero; this is the caller's reference, and releasing it deletes the
  // picture.
  made->AddRef();
  return S_OK;
}
