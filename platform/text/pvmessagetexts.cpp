/*
 * Answers message numbers through one look-up pointer shared by the whole process. The release
 * store pairs with the acquire load, so a thread that sees the function also sees what was written
 * before it was set.
 */
#include "platform/text/pvmessagetexts.h"

#include "platform/text/pvmsgformat.h"

#include <atomic>

namespace {

// Set while static objects are made, read from any thread afterwards.
constinit std::atomic<PVMessageTextLookup> gLookup{nullptr};

}  // namespace

// Can be called from a static object's constructor, as gLookup is initialized at compile time and
// no later initializer resets it.
void pvSetMessageTextLookup(PVMessageTextLookup lookup) { gLookup.store(lookup, std::memory_order_release); }

std::optional<std::u16string_view> pvMessageText(std::uint16_t number) {
  const PVMessageTextLookup lookup = gLookup.load(std::memory_order_acquire);
  if (!lookup) return std::nullopt;
  return lookup(number);
}

std::u16string pvMessageString(std::uint16_t number) { return std::u16string(pvMessageText(number).value_or(u"")); }

std::u16string pvFormatMessageNumber(std::uint16_t number, std::span<const PVFormatArg> args) {
  std::u16string out;
  const std::optional<std::u16string_view> text = pvMessageText(number);
  if (!text || !pvFormatInserts(out, *text, args)) out.clear();
  return out;
}
