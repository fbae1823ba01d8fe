/*
 * Checks the byte form of hand-over records: a good record survives encoding and decoding, and
 * damaged frames are refused. The tests start from one sample record, encode it and edit copies of
 * the bytes, first with chosen damage and then at random. A last table checks which shell commands
 * a running instance accepts.
 */
#include "platform/instance/pvhandover.h"

#include <gtest/gtest.h>

#include <random>

namespace {

PVHandOverRecord sampleRecord() {
  PVHandOverRecord record;
  record.showSplash = true;
  record.runAutomated = true;
  record.shellCommand = PVHandOverRecord::kPrintTo;
  // The accented letters and the emoji, which takes two UTF-16 units, show that text outside ASCII
  // keeps its units and its length.
  record.fileName = u"/home/ann/Dokumente/Bericht \u00e9t\u00e9 \U0001F600.xml";
  record.printerName = u"Laser";
  record.driverName = u"";
  record.portName = u"lp0";
  return record;
}

std::optional<PVHandOverRecord> decode(const std::vector<std::uint8_t>& frame) {
  return pvDecodeHandOver(frame.data(), frame.size());
}

// Writes the low byte first: 0x7fffffff is stored as ff ff ff 7f.
void setUInt32(std::vector<std::uint8_t>& frame, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) frame[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

TEST(HandOverRecord, EncodesAndDecodesEveryField) {
  const PVHandOverRecord record = sampleRecord();
  const auto decoded = decode(pvEncodeHandOver(record));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, record);
  EXPECT_EQ(decode(pvEncodeHandOver(PVHandOverRecord{})), PVHandOverRecord{});
}

TEST(HandOverRecord, RefusesDamagedFrames) {
  const std::vector<std::uint8_t> good = pvEncodeHandOver(sampleRecord());
  constexpr std::size_t kFlags = kHandOverHeaderSize;
  // The file name's length field is expected 3 + 4 = 7 bytes into the payload.
  constexpr std::size_t kFileLength = kHandOverHeaderSize + 3 + 4;
  // The largest length, 0xffffffff, is there because a 32-bit sum of offset and length would wrap:
  // offset 20 would give 19 and seem to fit.
  const struct {
    const char* what;
    void (*damage)(std::vector<std::uint8_t>&);
  } cases[] = {
      {"empty", [](std::vector<std::uint8_t>& f) { f.clear(); }},
      {"header only", [](std::vector<std::uint8_t>& f) { f.resize(kHandOverHeaderSize); }},
      {"wrong magic", [](std::vector<std::uint8_t>& f) { f[0] = 'X'; }},
      {"truncated payload", [](std::vector<std::uint8_t>& f) { f.pop_back(); }},
      {"trailing byte", [](std::vector<std::uint8_t>& f) { f.push_back(0); }},
      {"flag not 0 or 1", [](std::vector<std::uint8_t>& f) { f[kFlags + 1] = 2; }},
      {"string longer than the payload", [](std::vector<std::uint8_t>& f) { setUInt32(f, kFileLength, 0x7fffffff); }},
      {"string length wraps", [](std::vector<std::uint8_t>& f) { setUInt32(f, kFileLength, 0xffffffff); }},
      {"announced length beyond the limit",
       [](std::vector<std::uint8_t>& f) { setUInt32(f, 4, static_cast<std::uint32_t>(kHandOverFrameLimit)); }},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case, so that damage does not add up and a refusal belongs to the case
    // named in the message.
    std::vector<std::uint8_t> frame = good;
    c.damage(frame);
    EXPECT_FALSE(decode(frame)) << c.what;
  }
}

// Random damage to good frames: decoding stays inside the bytes (the sanitizers
// watch) and whatever still decodes encodes back to the same bytes.
TEST(HandOverRecord, SurvivesRandomDamage) {
  const std::vector<std::uint8_t> good = pvEncodeHandOver(sampleRecord());
  // The fixed seed repeats the same edits on each run, so a failure can be reproduced.
  std::mt19937 random(7);
  for (int round = 0; round < 5000; ++round) {
    std::vector<std::uint8_t> frame = good;
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = random() % frame.size();
      switch (random() % 3) {
        case 0: frame[at] = static_cast<std::uint8_t>(random()); break;
        case 1: frame.erase(frame.begin() + static_cast<std::ptrdiff_t>(at)); break;
        // Cuts the frame after the chosen byte, so at least one byte stays.
        default: frame.resize(at + 1); break;
      }
      // Erasing the last byte would make the next random() % frame.size() divide by zero.
      if (frame.empty()) frame.push_back(0);
    }
    if (const auto record = decode(frame)) {
      // Comparing with the damaged frame, not the good one, shows that the decoder neither ignores
      // a byte nor accepts two spellings of one value.
      EXPECT_EQ(pvEncodeHandOver(*record), frame);
    }
  }
}

// Commands 1 to 4 and 6 pass unchanged; 0, 5, 7 and the negative values come back as -1.
TEST(HandOverRecord, RunningInstanceCarriesOutOnlyOpenPrintAndUnregister) {
  const struct {
    std::int32_t given, done;
  } cases[] = {{0, -1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, -1}, {6, 6}, {-1, -1}, {7, -1}, {-100, -1}};
  for (const auto& c : cases) EXPECT_EQ(pvHandedOverShellCommand(c.given), c.done) << c.given;
}
