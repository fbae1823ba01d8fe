/*
 * Keeps memory blocks as one calloc allocation each, a Header followed by the caller's bytes, and
 * passes them on in STGMEDIUMs. The handle is the Header's address and differs from the data
 * address, which only GlobalLock gives.
 */
#include "platform/com/pvdataobject.h"

#include <cstdlib>
#include <cstring>

namespace {

// The block's size is kept before its bytes.
struct alignas(std::max_align_t) Header {
  // The alignment pads the Header so that the bytes after it suit any ordinary type.
  std::size_t bytes;
  unsigned locks;
};

Header* headerOf(HGLOBAL block) { return static_cast<Header*>(block); }

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes) {
  (void)flags;  // every block may move and starts zeroed
  void* memory = std::calloc(1, sizeof(Header) + bytes);
  if (!memory) return nullptr;
  headerOf(memory)->bytes = bytes;
  return memory;
}

HGLOBAL GlobalFree(HGLOBAL block) {
  std::free(block);
  return nullptr;
}

void* GlobalLock(HGLOBAL block) {
  if (!block) return nullptr;
  ++headerOf(block)->locks;
  return headerOf(block) + 1;
}

BOOL GlobalUnlock(HGLOBAL block) {
  if (!block || headerOf(block)->locks == 0) return 0;
  // Nonzero while locks remain: after two locks, the first unlock gives 1 and the second 0.
  return --headerOf(block)->locks != 0;
}

std::size_t GlobalSize(HGLOBAL block) { return block ? headerOf(block)->bytes : 0; }

void ReleaseStgMedium(STGMEDIUM* medium) {
  if (!medium) return;
  if (medium->pUnkForRelease)
    medium->pUnkForRelease->Release();
  else if (medium->tymed == TYMED_HGLOBAL)
    GlobalFree(medium->hGlobal);
  // Cleared so that releasing the medium again does nothing.
  medium->tymed = TYMED_NULL;
  medium->hGlobal = nullptr;
  medium->pUnkForRelease = nullptr;
}

HRESULT pvGiveGlobalMedium(std::string_view bytes, STGMEDIUM* medium) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (!block) return E_OUTOFMEMORY;
  std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  medium->tymed = TYMED_HGLOBAL;
  medium->hGlobal = block;
  medium->pUnkForRelease = nullptr;
  return S_OK;
}
