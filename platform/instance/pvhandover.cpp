/*
 * Turns a hand-over record into one frame and back. Encoding and decoding list the same fields in
 * the same order, and that order is the only description of the layout in the bytes, so a field
 * changed in one must be changed in the other.
 */
#include "platform/instance/pvhandover.h"

#include "platform/instance/pvframing.h"

namespace {

constexpr char kMagic[] = "QNHO";

}  // namespace

// Neither encoding nor decoding applies this; a decoded record still carries the command as it was
// sent.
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

// A record with four empty strings has a payload of 3 + 4 + 4 * 4 = 23 bytes and a frame of 31.
std::vector<std::uint8_t> pvEncodeHandOver(const PVHandOverRecord& record) {
  PVFrameWriter payload;
  payload.PutByte(record.showSplash);
  payload.PutByte(record.runEmbedded);
  payload.PutByte(record.runAutomated);
  payload.PutUInt32(static_cast<std::uint32_t>(record.shellCommand));
  for (const std::u16string* text : {&record.fileName, &record.printerName, &record.driverName, &record.portName})
    payload.PutString(*text);
  return payload.Frame(kMagic);
}

std::optional<std::size_t> pvHandOverPayloadLength(const std::uint8_t* header, std::size_t size) {
  return pvFramePayloadLength(header, size, kMagic, kHandOverFrameLimit);
}

std::optional<PVHandOverRecord> pvDecodeHandOver(const std::uint8_t* frame, std::size_t size) {
  const std::optional<std::size_t> length = pvHandOverPayloadLength(frame, size);
  // A length is present only when size is at least the header's 8 bytes, so the subtraction cannot
  // wrap.
  if (!length || *length != size - kHandOverHeaderSize) return std::nullopt;
  PVFrameReader reader(frame + kHandOverHeaderSize, *length);
  PVHandOverRecord record;
  std::uint32_t command = 0;
  const bool read = reader.ReadFlag(record.showSplash) && reader.ReadFlag(record.runEmbedded) &&
                    reader.ReadFlag(record.runAutomated) && reader.ReadUInt32(command) &&
                    reader.ReadString(record.fileName) && reader.ReadString(record.printerName) &&
                    reader.ReadString(record.driverName) && reader.ReadString(record.portName);
  if (!read || !reader.AtEnd()) return std::nullopt;
  // Undoes the unsigned cast of the encoder: kNothing travels as 0xFFFFFFFF and becomes -1 again.
  record.shellCommand = static_cast<std::int32_t>(command);
  return record;
}
