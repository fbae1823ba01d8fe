#pragma once

#include "proofing/lexicon/svlexicon.h"
#include "proofing/services/svcorrections.h"
#include "proofing/speller/svmoduleloader.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace sv {

// The state of one open lexicon, kept inside the caller's context block
// from open to close.
struct SVContext {
  static constexpr std::uint64_t kMagic = 0x5356434F4E544558;  // marks a context that open built

  std::uint64_t magic = kMagic;
  void* requestBlock = nullptr;  // the block being served; the module's requests go in it
  void* moduleMemory = nullptr;  // below 4 GB, mapped for the module
  std::size_t moduleMemorySize = 0;
  std::uint16_t dialect = 0;
  SVLoadedModule module;
  bool moduleOpen = false;  // the module answered its open with 0
  std::uint32_t folderRecord = 0;
  std::uint32_t lexiconRecord = 0;
  std::unique_ptr<SVLexicon> lexicon;
  SVCorrectionStream stream;
  // The two-byte zero whose address the module's open receives three times.
  std::uint16_t zero = 0;
  // The fixed descriptor whose address open answers.
  std::uint8_t descriptor[12] = {};
};

// The context block's size as the query answers it: room for the state and its alignment.
inline constexpr std::size_t kContextBlockSize = sizeof(SVContext) + alignof(SVContext);
static_assert(kContextBlockSize <= 0xFFFF);

// Where the state lies in a context block.
inline SVContext* svContextIn(void* contextBlock) {
  const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(contextBlock);
  const std::uintptr_t aligned = (at + alignof(SVContext) - 1) & ~std::uintptr_t(alignof(SVContext) - 1);
  return reinterpret_cast<SVContext*>(aligned);
}

}  // namespace sv
