#pragma once

#include "shell/app/pvkeys.h"

#include <cstdint>
#include <optional>
#include <vector>

// An accelerator table: entries of flags, key and command. Flag bits: 1 the
// key is a virtual key, 4 Shift, 8 Ctrl, 0x10 Alt.
struct PVAccelEntry {
  static constexpr std::uint16_t kVirtKey = 0x01;
  static constexpr std::uint16_t kShift = 0x04;
  static constexpr std::uint16_t kControl = 0x08;
  static constexpr std::uint16_t kAlt = 0x10;

  std::uint16_t flags = 0;
  std::uint16_t key = 0;
  std::uint16_t command = 0;
};

class PVAccelTable {
public:
  PVAccelTable() = default;
  explicit PVAccelTable(std::vector<PVAccelEntry> entries) : entries_(std::move(entries)) {}

  // The command of a virtual-key entry with exactly these modifiers.
  std::optional<std::uint16_t> Find(const PVKeyStroke& stroke) const;

  // The stored form: the entry count (32 bits) and the entries, 6 bytes each,
  // little-endian.
  std::vector<std::uint8_t> Serialize() const;
  // None for data that is not a whole table.
  static std::optional<PVAccelTable> Deserialize(const std::vector<std::uint8_t>& data);

  const std::vector<PVAccelEntry>& Entries() const { return entries_; }

private:
  std::vector<PVAccelEntry> entries_;
};
