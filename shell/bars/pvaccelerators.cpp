/*
 * Looks up commands by key stroke and turns the table into bytes and back. Serialize and
 * Deserialize must agree on the field order (flags, key, command) and on the entry size of 6
 * bytes.
 */
#include "shell/bars/pvaccelerators.h"

#include <algorithm>

namespace {

std::uint16_t modifierFlags(const PVKeyStroke& s) {
  return static_cast<std::uint16_t>((s.shift ? PVAccelEntry::kShift : 0) | (s.ctrl ? PVAccelEntry::kControl : 0) |
                                    (s.alt ? PVAccelEntry::kAlt : 0));
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Does not check bounds: the caller must know that at + 1 is still inside the data.
std::uint16_t get16(const std::vector<std::uint8_t>& data, std::size_t at) {
  return static_cast<std::uint16_t>(data[at] | (data[at + 1] << 8));
}

constexpr std::uint16_t kModifierMask = PVAccelEntry::kShift | PVAccelEntry::kControl | PVAccelEntry::kAlt;
constexpr std::size_t kEntryBytes = 6;

}  // namespace

std::optional<std::uint16_t> PVAccelTable::Find(const PVKeyStroke& stroke) const {
  const std::uint16_t wanted = modifierFlags(stroke);
  const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const PVAccelEntry& e) {
    // Ctrl alone (flags 0x09) does not answer Ctrl+Shift, which wants 0x0C. Among duplicates the
    // first entry wins.
    return (e.flags & PVAccelEntry::kVirtKey) && e.key == stroke.key && (e.flags & kModifierMask) == wanted;
  });
  if (found == entries_.end()) return std::nullopt;
  return found->command;
}

std::vector<std::uint8_t> PVAccelTable::Serialize() const {
  std::vector<std::uint8_t> out;
  const auto count = static_cast<std::uint32_t>(entries_.size());
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(count >> shift));
  for (const PVAccelEntry& e : entries_) {
    put16(out, e.flags);
    put16(out, e.key);
    put16(out, e.command);
  }
  return out;
}

std::optional<PVAccelTable> PVAccelTable::Deserialize(const std::vector<std::uint8_t>& data) {
  if (data.size() < 4) return std::nullopt;
  std::uint32_t count = 0;
  for (int i = 3; i >= 0; --i) count = (count << 8) | data[static_cast<std::size_t>(i)];
  // Dividing the size, rather than multiplying the count, keeps a huge count from overflowing, and
  // reserve below only sees a count the data bears out. A count of 2 needs 16 bytes: 12 / 6 is 2
  // with nothing left over, while 17 bytes leave a remainder of 1.
  if ((data.size() - 4) / kEntryBytes != count || (data.size() - 4) % kEntryBytes != 0) return std::nullopt;
  std::vector<PVAccelEntry> entries;
  entries.reserve(count);
  for (std::size_t at = 4; at < data.size(); at += kEntryBytes)
    entries.push_back({get16(data, at), get16(data, at + 2), get16(data, at + 4)});
  return PVAccelTable(std::move(entries));
}
