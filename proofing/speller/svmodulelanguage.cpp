/*
 * Turns each language call into a numbered request written over the block being served, hands it
 * to the module's entry, and reads the status and results back from the same bytes. Callers must
 * copy the fields they need out of the block before the first call here, and write their own
 * results after the last.
 */
#include "proofing/speller/svmodulelanguage.h"

#include "proofing/speller/svrequestblock.h"

namespace sv {
namespace {

enum ModuleRequest : std::uint16_t { kQuery = 0, kOpen = 1, kClose = 3, kCharacterClass = 13, kNextWord = 21 };

}  // namespace

void* SVModuleLanguage::begin(std::uint16_t code) {
  void* block = context_.requestBlock;
  block::set16(block, 0, code);
  // Written again for each request, because answers come back at offset 2 and replace the address.
  block::set32(block, 2, block::low(context_.moduleMemory));
  return block;
}

std::uint16_t SVModuleLanguage::send(void* block) {
  context_.module.entry(block);
  return block::u16(block, 0);
}

std::uint16_t SVModuleLanguage::query(std::uint16_t& memorySize) {
  void* block = begin(kQuery);
  // A module that leaves this field alone then reports a size of 0.
  block::set16(block, 2, 0);
  const std::uint16_t status = send(block);
  memorySize = block::u16(block, 2);
  return status;
}

std::uint16_t SVModuleLanguage::open() {
  void* block = begin(kOpen);
  for (std::size_t offset : {10, 14, 18}) block::set32(block, offset, block::low(&context_.zero));
  block::set16(block, 22, 0);
  block::set16(block, 24, 0);
  return send(block);
}

std::uint16_t SVModuleLanguage::close() { return send(begin(kClose)); }

std::uint16_t SVModuleLanguage::characterClass(char16_t c, std::uint16_t& flags) {
  void* block = begin(kCharacterClass);
  block::set16(block, 10, c);
  const std::uint16_t status = send(block);
  flags = block::u16(block, 2);
  return status;
}

SVLanguage::Token SVModuleLanguage::nextWord(const char16_t* text, std::uint16_t start, std::uint16_t end) {
  void* block = begin(kNextWord);
  block::set32(block, 10, block::low(text));
  block::set16(block, 14, start);
  block::set16(block, 16, end);
  Token token;
  token.status = send(block);
  token.start = block::u16(block, 2);
  token.length = block::u16(block, 4);
  token.check = block::u16(block, 6) != 0;
  return token;
}

}  // namespace sv
