#include "platform/instance/pvhandover.h"

#include <cstring>

namespace {

constexpr char kMagic[4] = {'Q', 'N', 'H', 'O'};

void putUInt32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void putString(std::vector<std::uint8_t>& out, const std::u16string& text) {
  putUInt32(out, static_cast<std::uint32_t>(text.size()));
  for (char16_t unit : text) {
    out.push_back(static_cast<std::uint8_t>(unit));
    out.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
}

// Reads a payload front to back; any read past its end fails the whole decode.
class PayloadReader {
public:
  PayloadReader(const std::uint8_t* bytes, std::size_t size) : at_(bytes), end_(bytes + size) {}

  bool ReadUInt32(std::uint32_t& value) {
    if (end_ - at_ < 4) return false;
    value = static_cast<std::uint32_t>(at_[0]) | static_cast<std::uint32_t>(at_[1]) << 8 |
            static_cast<std::uint32_t>(at_[2]) << 16 | static_cast<std::uint32_t>(at_[3]) << 24;
    at_ += 4;
    return true;
  }
  bool ReadFlag(bool& flag) {
    if (at_ == end_ || *at_ > 1) return false;
    flag = *at_++ == 1;
    return true;
  }
  bool ReadString(std::u16string& text) {
    std::uint32_t units = 0;
    if (!ReadUInt32(units) || static_cast<std::size_t>(end_ - at_) / 2 < units) return false;
    text.resize(units);
    for (char16_t& unit : text) {
      unit = static_cast<char16_t>(at_[0] | at_[1] << 8);
      at_ += 2;
    }
    return true;
  }
  bool AtEnd() const { return at_ == end_; }

private:
  const std::uint8_t* at_;
  const std::uint8_t* end_;
};

}  // namespace

std::int32_t pvHandedOverShellCommand(std::int32_t shellCommand) {
  switch (shellCommand) {
    case PVHandOverRecord::kOpen:
    case PVHandOverRecord::kPrint:
    case PVHandOverRecord::kPrintTo:
    case PVHandOverRecord::kDde:
    case PVHandOverRecord::kUnregister:
      return shellCommand;
    default:
      return PVHandOverRecord::kNothing;
  }
}

std::vector<std::uint8_t> pvEncodeHandOver(const PVHandOverRecord& record) {
  std::vector<std::uint8_t> payload;
  payload.push_back(record.showSplash);
  payload.push_back(record.runEmbedded);
  payload.push_back(record.runAutomated);
  putUInt32(payload, static_cast<std::uint32_t>(record.shellCommand));
  for (const std::u16string* text : {&record.fileName, &record.printerName, &record.driverName, &record.portName})
    putString(payload, *text);

  std::vector<std::uint8_t> frame(kMagic, kMagic + 4);
  putUInt32(frame, static_cast<std::uint32_t>(payload.size()));
  frame.insert(frame.end(), payload.begin(), payload.end());
  return frame;
}

std::optional<std::size_t> pvHandOverPayloadLength(const std::uint8_t* header, std::size_t size) {
  if (size < kHandOverHeaderSize || std::memcmp(header, kMagic, 4) != 0) return std::nullopt;
  std::uint32_t length = 0;
  PayloadReader(header + 4, 4).ReadUInt32(length);
  if (length > kHandOverFrameLimit - kHandOverHeaderSize) return std::nullopt;
  return length;
}

std::optional<PVHandOverRecord> pvDecodeHandOver(const std::uint8_t* frame, std::size_t size) {
  const std::optional<std::size_t> length = pvHandOverPayloadLength(frame, size);
  if (!length || *length != size - kHandOverHeaderSize) return std::nullopt;
  PayloadReader reader(frame + kHandOverHeaderSize, *length);
  PVHandOverRecord record;
  std::uint32_t command = 0;
  const bool read = reader.ReadFlag(record.showSplash) && reader.ReadFlag(record.runEmbedded) &&
                    reader.ReadFlag(record.runAutomated) && reader.ReadUInt32(command) &&
                    reader.ReadString(record.fileName) && reader.ReadString(record.printerName) &&
                    reader.ReadString(record.driverName) && reader.ReadString(record.portName);
  if (!read || !reader.AtEnd()) return std::nullopt;
  record.shellCommand = static_cast<std::int32_t>(command);
  return record;
}
