#pragma once

#include "proofing/speller/svrequestblock.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace qnbuild {
extern const char SPELLER[];
extern const char MODULES_FOLDER[];
extern const char TEST_MODULES_FOLDER[];
extern const char LEXICON_DIR[];
extern const char TESTDATA[];
}  // namespace qnbuild

namespace sv::test {

// Memory below 4 GB, as the speller's callers hand it: request blocks,
// context blocks, texts, buffers and path records.
class LowMemory {
public:
  explicit LowMemory(std::size_t size = 1 << 16) : size_(size) {
    void* at = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_32BIT, -1, 0);
    base_ = at == MAP_FAILED ? nullptr : static_cast<std::uint8_t*>(at);
  }
  ~LowMemory() {
    if (base_) ::munmap(base_, size_);
  }
  LowMemory(const LowMemory&) = delete;
  LowMemory& operator=(const LowMemory&) = delete;

  // Zeroed room, aligned to 8 bytes.
  void* take(std::size_t bytes) {
    used_ = (used_ + 7) & ~std::size_t(7);
    void* at = base_ + used_;
    std::memset(at, 0, bytes);
    used_ += bytes;
    return at;
  }
  const char16_t* text(std::u16string_view text) {
    auto* at = static_cast<char16_t*>(take(2 * text.size() + 2));
    std::copy(text.begin(), text.end(), at);
    return at;
  }
  // A path record: a 16-bit field and the address of the path text.
  void* pathRecord(const std::string& path) {
    char* text = static_cast<char*>(take(path.size() + 1));
    std::memcpy(text, path.c_str(), path.size());
    void* record = take(8);
    block::set32(record, 2, block::low(text));
    return record;
  }
  void reset() { used_ = 0; }

private:
  std::uint8_t* base_ = nullptr;
  std::size_t size_;
  std::size_t used_ = 0;
};

}  // namespace sv::test
