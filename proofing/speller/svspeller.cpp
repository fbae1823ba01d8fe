/*
 * Serves the speller's requests by their code. Open builds a context inside memory the caller
 * supplies, and later requests find it through the address at offset 2; it holds the lexicon, the
 * language module and the correction stream that first and next correction share. Handlers read
 * their input fields before they use the language module, because module requests are written into
 * the same block. Result fields are stored after that work, and the result code goes in last, at
 * offset 0.
 */
#include "proofing/speller/svspeller.h"

#include "proofing/services/svsoundkey.h"
#include "proofing/services/svverify.h"
#include "proofing/speller/svcontext.h"
#include "proofing/speller/svlasterror.h"
#include "proofing/speller/svmodulelanguage.h"
#include "proofing/speller/svrequestblock.h"

#include <sys/mman.h>

#include <cerrno>
#include <cstring>
#include <new>

namespace sv {
namespace {

// The descriptor that open answers: the 16-bit words 0xFFFF, 0, 2 and 1, then "KVD".
constexpr std::uint8_t kDescriptor[12] = {0xFF, 0xFF, 0, 0, 2, 0, 1, 0, 'K', 'V', 'D', 0};

// The magic number tells a live context from other memory. Open uses this to find a context left
// from before, and the other requests answer kNoMemory when there is none.
SVContext* contextOf(void* block) {
  void* contextBlock = block::address<void>(block, 2);
  if (!contextBlock) return nullptr;
  SVContext* context = svContextIn(contextBlock);
  return context->magic == SVContext::kMagic ? context : nullptr;
}

// The path's address follows a 16-bit field: for a record at 0x5000 it is read from 0x5002.
const char* pathOf(std::uint32_t record) {
  if (record == 0) return nullptr;
  return block::address<const char>(reinterpret_cast<void*>(std::uintptr_t(record)), 2);
}

void* mapLow(std::size_t size) {
  // MAP_32BIT keeps the address below 4 GB, because the module receives it in a 32-bit field.
  void* memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_32BIT, -1, 0);
  return memory == MAP_FAILED ? nullptr : memory;
}

// Everything that open made: the module closed and unloaded, the lexicon
// closed; the module's close status.
std::uint16_t tearDown(SVContext* context) {
  std::uint16_t status = 0;
  // The module's close must run while its code is loaded and its memory mapped, so it comes before
  // both are released. It is skipped when the module's open did not succeed.
  if (context->moduleOpen) status = SVModuleLanguage(*context).close();
  if (context->module.handle) svSystemModuleOpener().close(context->module.handle);
  if (context->moduleMemory) ::munmap(context->moduleMemory, context->moduleMemorySize);
  // The context was constructed in the caller's memory, so the destructor is called by hand and no
  // storage is freed. Zeroing afterwards overwrites the magic number along with the old pointers.
  context->~SVContext();
  std::memset(static_cast<void*>(context), 0, sizeof(SVContext));
  return status;
}

void query(void* block) {
  block::set16(block, 0, 0);
  // The caller reads this size to allocate the context block before open. The field has 16 bits,
  // so the size must stay below 65536.
  block::set16(block, 2, std::uint16_t(kContextBlockSize));
  block::set16(block, 4, 0);
  block::set16(block, 6, block::twoLetters('K', 'V'));
  block::set16(block, 8, block::twoLetters('S', 'P'));
  block::set32(block, 10, 0xBFF7);
  block::set16(block, 14, 0x0600);
}

// Returns at the first failure with whatever was started still in the context; open then undoes it
// through tearDown.
Result startModule(SVContext& context) {
  const char* folder = pathOf(context.folderRecord);
  // Without a folder record the folder is empty, and only the registry's candidate can be an
  // absolute path.
  const Result loaded = svLoadModule(folder ? folder : "", svRegistryModuleFolder(), context.dialect,
                                     svSystemModuleOpener(), context.module);
  if (loaded != kOk) return loaded;
  SVModuleLanguage language(context);
  std::uint16_t memorySize = 0;
  const std::uint16_t status = language.query(memorySize);
  if (status != 0) return Result(status);
  // A module that asks for 0 bytes gets no mapping and receives a null address in its open.
  if (memorySize != 0) {
    context.moduleMemory = mapLow(memorySize);
    if (!context.moduleMemory) return kNoMemory;
    context.moduleMemorySize = memorySize;
  }
  const std::uint16_t opened = language.open();
  context.moduleOpen = opened == 0;
  return Result(opened);
}

Result open(void* block) {
  void* contextBlock = block::address<void>(block, 2);
  if (!contextBlock) return kNoMemory;
  // Memory that still holds a context has its module and lexicon released first; constructing over
  // it would lose their handles.
  if (SVContext* old = contextOf(block)) tearDown(old);
  SVContext* context = new (svContextIn(contextBlock)) SVContext;
  context->requestBlock = block;
  // These fields are copied now because the module's open request later writes over offsets 10 to
  // 25 of this block.
  context->folderRecord = block::u32(block, 10);
  context->lexiconRecord = block::u32(block, 18);
  context->dialect = block::u16(block, 22);
  const char* path = pathOf(context->lexiconRecord);
  // Cleared so that an error left by an earlier call is not recorded as the reason the lexicon
  // failed to open.
  errno = 0;
  Result result = SVLexicon::open(path, context->lexicon);
  if (result == kCannotOpen) svRecordFailure(errno, path ? path : "");
  if (result == kOk) result = startModule(*context);
  if (result != kOk) {
    tearDown(context);
    return result;
  }
  std::memcpy(context->descriptor, kDescriptor, sizeof kDescriptor);
  // The descriptor is copied into the context so that its address fits 32 bits. It replaces the
  // context's address at offset 2, so the caller must write that address back before the next
  // request.
  block::set32(block, 2, block::low(context->descriptor));
  static_cast<std::uint8_t*>(block)[7] = 0;
  block::set32(block, 8, 0);
  return kOk;
}

// The word of requests 5, 36 and 37: from start to the word end with option
// 8, else the word at start or the first one after it.
Result takeWord(SVLanguage& language, const char16_t* text, std::uint16_t start, std::uint16_t end, std::uint16_t kind,
                std::uint16_t wordEnd, std::u16string& word) {
  // The high byte of kind holds option bits and the low byte the sub-mode.
  if ((kind >> 8) & SVVerifyRequest::kEndGiven) {
    if (wordEnd <= start) return kNoWord;
    if (unsigned(wordEnd - start) > kMaxWordBytes) return kNoResult;
    // Offsets count bytes and characters take two: start 4 and word end 10 give three characters
    // from index 2.
    word.assign(text + start / 2, (wordEnd - start) / 2);
    return kOk;
  }
  if (svTextBytesFrom(text, start, kMaxWordBytes) > kMaxWordBytes) return kNoResult;
  SVWordAt at = svWordAt(language, text, start, end);
  if (!at.found) {
    // With no word at start, the search moves on once by the distance to the next word. Reaching
    // end means there is none.
    const std::uint16_t next = std::uint16_t(start + svSkipToWord(language, text, start, end));
    if (next >= end) return kNoWord;
    at = svWordAt(language, text, next, end);
    if (!at.found) return kNoWord;
  }
  word = at.word;
  return kOk;
}

// The pattern of a wildcard search: the text from start up to a blank, its end or its zero character.
Result takePattern(const char16_t* text, std::uint16_t start, std::uint16_t end, std::u16string& pattern) {
  if (svTextBytesFrom(text, start, kMaxWordBytes) > kMaxWordBytes) return kNoResult;
  // Characters are taken as they stand, without asking the language module, so that wildcards stay
  // in the pattern: "c?t dog" gives "c?t".
  for (std::uint16_t at = start; at < end && text[at / 2] != 0 && text[at / 2] != u' '; at += 2)
    pattern.push_back(text[at / 2]);
  return pattern.empty() ? kNoWord : kOk;
}

Result firstCorrection(SVContext& context, void* block) {
  const char16_t* text = block::address<const char16_t>(block, 10);
  // The fields are read before the word is taken, since a nextWord request writes over offsets 10
  // to 17.
  const std::uint16_t start = block::u16(block, 14), end = block::u16(block, 16), kind = block::u16(block, 18);
  SVOutput out{block::address<char16_t>(block, 20), block::u16(block, 24)};
  const std::uint16_t wordEnd = block::u16(block, 26);
  context.stream.freeCache();
  if (!context.lexicon) return kNoMemory;
  if (!text || !out.buffer) return kNoWord;
  SVModuleLanguage language(context);
  std::u16string word;
  // With the word end given, even a wildcard request takes its exact range through takeWord, so a
  // pattern may then contain blanks.
  const bool pattern = (kind & 0xFF) == SVCorrectionStream::kWildcards && !((kind >> 8) & SVVerifyRequest::kEndGiven);
  const Result taken = pattern ? takePattern(text, start, end, word)
                               : takeWord(language, text, start, end, kind, wordEnd, word);
  if (taken != kOk) return taken;
  // The second word of sub-mode 5 follows the zero character that ends the first.
  std::u16string_view second;
  if ((kind & 0xFF) == SVCorrectionStream::kCapitalsOfFirst) {
    // Both views find their length by scanning for a zero character, so this sub-mode needs two
    // zero-terminated strings in a row. For "ab", zero, "cd", zero at start 0, the second view
    // begins at index 3.
    const std::u16string_view first(text + start / 2);
    second = std::u16string_view(first.data() + first.size() + 1);
  }
  std::uint16_t needed = 0;
  const Result result = context.stream.start(*context.lexicon, language, word, second, std::uint8_t(kind & 0xFF), out, needed);
  // Stored after the search, whose module requests reuse offset 2, and stored whatever the result.
  block::set16(block, 2, needed);
  return result;
}

Result nextCorrection(SVContext& context, void* block) {
  SVOutput out{block::address<char16_t>(block, 10), block::u16(block, 14)};
  if (!context.lexicon) return kNoMemory;
  if (!out.buffer) return kBufferTooSmall;
  SVModuleLanguage language(context);
  std::uint16_t needed = 0;
  const Result result = context.stream.next(*context.lexicon, language, out, needed);
  block::set16(block, 2, needed);
  return result;
}

Result soundKey(SVContext& context, void* block) {
  const char16_t* text = block::address<const char16_t>(block, 10);
  const std::uint16_t start = block::u16(block, 14), end = block::u16(block, 16), kind = block::u16(block, 18);
  std::uint8_t* out = block::address<std::uint8_t>(block, 20);
  const std::uint16_t size = block::u16(block, 24), wordEnd = block::u16(block, 26);
  if (!context.lexicon) return kNoMemory;
  if (!text) return kNoWord;
  SVModuleLanguage language(context);
  std::u16string word;
  const Result taken = takeWord(language, text, start, end, kind, wordEnd, word);
  if (taken != kOk) return taken;
  const SVSoundKey key = svSoundKey(*context.lexicon, word);
  // The closing zero needs a byte too, so a key of 7 bytes fits a buffer of 8 but not of 7.
  if (!out || key.size() >= size) return kBufferTooSmall;
  std::memcpy(out, key.data(), key.size());
  out[key.size()] = 0;
  return kOk;
}

Result keyFit(SVContext& context, void* block) {
  const char16_t* text = block::address<const char16_t>(block, 10);
  const std::uint8_t* keyText = block::address<const std::uint8_t>(block, 14);
  // The key's address takes offsets 14 to 17, so start, end and kind lie four bytes further on
  // than in soundKey, while the word end is at 24 instead of 26.
  const std::uint16_t start = block::u16(block, 18), end = block::u16(block, 20), kind = block::u16(block, 22);
  const std::uint16_t wordEnd = block::u16(block, 24);
  if (!context.lexicon) return kNoMemory;
  if (!text || !keyText) return kNoWord;
  SVModuleLanguage language(context);
  std::u16string word;
  const Result taken = takeWord(language, text, start, end, kind, wordEnd, word);
  if (taken != kOk) return taken;
  // The key is read up to its zero byte, the form in which soundKey writes it.
  const SVSoundKey key(keyText, keyText + std::strlen(reinterpret_cast<const char*>(keyText)));
  return svKeyFits(*context.lexicon, svFitCodes(*context.lexicon, word), key, 0) ? kOk : kDoesNotFit;
}

Result serve(void* block, std::uint16_t code) {
  if (code == kQueryRequest) return kOk;
  if (code == kOpenRequest) return open(block);
  // Unknown codes are turned away before the context is looked up, so they get kUnknownRequest
  // even without one.
  if (code != kCloseRequest && code != kVerifyRequest && code != kFirstCorrectionRequest &&
      code != kNextCorrectionRequest && code != kSoundKeyRequest && code != kKeyFitRequest)
    return kUnknownRequest;
  SVContext* context = contextOf(block);
  if (!context) return kNoMemory;
  // Each request may arrive in a different block, and module requests must go into the current
  // one.
  context->requestBlock = block;
  switch (code) {
    case kCloseRequest: return Result(tearDown(context));
    case kVerifyRequest: {
      if (!context->lexicon) return kNoMemory;
      SVVerifyRequest request{block::address<const char16_t>(block, 10), block::u16(block, 14), block::u16(block, 16),
                              block::u16(block, 18), block::u16(block, 20)};
      if (!request.text) return kNoWord;
      context->stream.freeCache();
      SVModuleLanguage language(*context);
      const Result result = svVerify(*context->lexicon, language, request);
      // Written after the check, because module requests replace offset 2 with their own data.
      block::set16(block, 2, request.position);
      block::set16(block, 20, request.position);
      return result;
    }
    case kFirstCorrectionRequest: return firstCorrection(*context, block);
    case kNextCorrectionRequest: return nextCorrection(*context, block);
    case kSoundKeyRequest: return soundKey(*context, block);
    default: return keyFit(*context, block);
  }
}

}  // namespace

void svHandleRequest(void* block) {
  if (!block) return;
  const std::uint16_t code = block::u16(block, 0);
  // Query fills in the whole answer itself, including the 0 at offset 0, and needs no context.
  if (code == kQueryRequest) {
    query(block);
    return;
  }
  Result result;
  try {
    result = serve(block, code);
  } catch (const std::bad_alloc&) {
    result = kNoMemory;
  }
  // Must come last: module requests leave their own codes and statuses at offset 0.
  block::set16(block, 0, result);
}

}  // namespace sv
