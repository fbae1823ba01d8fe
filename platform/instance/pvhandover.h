#pragma once

#include "platform/instance/pvframing.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a second start of the program hands to the running one: its command
// line as the class library reads it.
struct PVHandOverRecord {
  // Shell commands of the command line.
  static constexpr std::int32_t kNewFile = 0;
  static constexpr std::int32_t kOpen = 1;
  static constexpr std::int32_t kPrint = 2;
  static constexpr std::int32_t kPrintTo = 3;
  static constexpr std::int32_t kDde = 4;
  static constexpr std::int32_t kRegister = 5;
  static constexpr std::int32_t kUnregister = 6;
  static constexpr std::int32_t kNothing = -1;

  bool showSplash = false;
  bool runEmbedded = false;
  bool runAutomated = false;
  std::int32_t shellCommand = kNothing;
  std::u16string fileName;
  std::u16string printerName;
  std::u16string driverName;
  std::u16string portName;

  bool operator==(const PVHandOverRecord&) const = default;
};

// The command the running instance carries out for a handed-over one: open,
// print, print to, DDE and unregister as they are; a new file, a registration
// and anything unknown become nothing.
std::int32_t pvHandedOverShellCommand(std::int32_t shellCommand);

// The largest frame either side accepts (strings are paths and printer names).
inline constexpr std::size_t kHandOverFrameLimit = 256 * 1024;
// Magic and length that open every frame.
inline constexpr std::size_t kHandOverHeaderSize = kFrameHeaderSize;

// A frame: "QNHO", the payload's length (32-bit little-endian), the payload:
// three flag bytes (0 or 1), the shell command (32-bit little-endian, signed),
// then the four strings, each as its length in UTF-16 units (32-bit) and the
// units (16-bit little-endian each).
std::vector<std::uint8_t> pvEncodeHandOver(const PVHandOverRecord& record);

// The payload's length from a frame's header; nothing when the header is not
// one of ours or announces more than the limit.
std::optional<std::size_t> pvHandOverPayloadLength(const std::uint8_t* header, std::size_t size);

// The record of a whole frame; nothing when any length, flag or the magic is
// wrong or bytes are left over.
std::optional<PVHandOverRecord> pvDecodeHandOver(const std::uint8_t* frame, std::size_t size);
