/*
 * Checks the way from bytes to UTF-16 and back. A sniffer decides the encoding of a buffer and
 * decodes it, codecs convert single encodings, a text encoder writes characters to a stream under
 * a numeric output code, and a wide buffer collects text and hands it out by line. Most tests are
 * tables whose rows hold the input next to the exact bytes or characters expected. Small helpers
 * turn the pointer and length interfaces into vectors and strings that compare by value.
 */
#include "base/streams/pvbytestream.h"
#include "base/encoding/pvcharcodec.h"
#include "base/encoding/pvencodingsniffer.h"
#include "base/memory/pvheap.h"
#include "base/streams/pvmemstream.h"
#include "base/encoding/pvtextencoder.h"
#include "base/memory/pvwidebuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<PVUInt8>;
using Enc = PVFileEncoding;

Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::u16string decodeWith(PVEncodingSniffer& sniffer) {
  // The caller owns the decoded text and frees it through the deleter. The length is asked for
  // after Decode has run.
  std::unique_ptr<PVWChar, PVFreeDeleter> text(sniffer.Decode());
  return std::u16string(text.get(), sniffer.GetDecodedLength());
}

TEST(Sniffer, DecidesTheEncodingOfABuffer) {
  struct Case {
    const char* what;
    Bytes bytes;
    Enc encoding;
    bool bom;
    bool fits;
    std::u16string text;
  };
  // The fits column tells whether the decoded characters all lie at or below U+00FF. Pure ASCII is
  // reported as SingleByte, and UTF-8 without a mark needs at least one valid multi-byte sequence.
  // One bad byte turns the whole buffer to SingleByte, and then the bytes of a UTF-8 mark come out
  // as three characters. F4 90 80 80 has the form of UTF-8 but means 0x110000, so it counts as
  // Utf8 and decodes to U+FFFD.
  const Case cases[] = {
      {"empty", {}, Enc::SingleByte, false, true, u""},
      {"UTF-8 mark alone", {0xEF, 0xBB, 0xBF}, Enc::Utf8, true, true, u""},
      {"odd count after FF FE", {0xFF, 0xFE, 0x41}, Enc::SingleByte, false, true, u"\u00FF\u00FEA"},
      {"UTF-16LE by hint", {0x41, 0x00, 0x42, 0x00}, Enc::Utf16LE, false, true, u"AB"},
      {"UTF-16BE by hint", {0x00, 0x41, 0x01, 0x41}, Enc::Utf16BE, false, false, u"A\u0141"},
      {"UTF-16LE mark", {0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE}, Enc::Utf16LE, true, false, u"\U0001F600"},
      {"UTF-16BE mark", {0xFE, 0xFF, 0x00, 0xE9}, Enc::Utf16BE, true, true, u"\u00E9"},
      {"ASCII", bytesOf("plain text"), Enc::SingleByte, false, true, u"plain text"},
      {"U+00E9 in UTF-8", {0xC3, 0xA9}, Enc::Utf8, false, true, u"\u00E9"},
      {"U+0141 in UTF-8", {0xC5, 0x81}, Enc::Utf8, false, false, u"\u0141"},
      {"non-BMP in UTF-8", {0xF0, 0x9F, 0x98, 0x80}, Enc::Utf8, false, false, u"\U0001F600"},
      {"above U+10FFFF", {0xF4, 0x90, 0x80, 0x80}, Enc::Utf8, false, false, u"\uFFFD"},
      {"mark then invalid", {0xEF, 0xBB, 0xBF, 0x41, 0xFF}, Enc::SingleByte, false, true,
       u"\u00EF\u00BB\u00BFA\u00FF"},
      {"Latin-1 text", bytesOf("caf\xE9"), Enc::SingleByte, false, true, u"caf\u00E9"},
      {"truncated sequence", {0x41, 0xE2, 0x82}, Enc::SingleByte, false, true, u"A\u00E2\u0082"},
  };
  for (const Case& c : cases) {
    PVEncodingSniffer sniffer(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(sniffer.GetEncoding(), c.encoding) << c.what;
    EXPECT_EQ(sniffer.HasBOM(), c.bom) << c.what;
    EXPECT_EQ(sniffer.FitsInByte(), c.fits) << c.what;
    EXPECT_EQ(decodeWith(sniffer), c.text) << c.what;
  }
}

TEST(Sniffer, StyleSheetAndXmlVariantsWantTheirOpeningWord) {
  const std::u16string xml = u"<?xml version='1.0'?>";
  Bytes le, be;
  for (char16_t c : xml) {
    le.insert(le.end(), {static_cast<PVUInt8>(c), 0});
    be.insert(be.end(), {0, static_cast<PVUInt8>(c)});
  }
  PVXmlEncodingSniffer xmlLE(le.data(), le.size()), xmlBE(be.data(), be.size());
  EXPECT_EQ(xmlLE.GetEncoding(), Enc::Utf16LE);
  EXPECT_EQ(xmlBE.GetEncoding(), Enc::Utf16BE);
  EXPECT_EQ(decodeWith(xmlBE), xml);

  // Two letters in UTF-16 are not "<?xml": the XML sniffer falls to the UTF-8
  // check, where the zero bytes are plain ASCII.
  const Bytes letters = {0x41, 0x00, 0x42, 0x00};
  PVXmlEncodingSniffer notXml(letters.data(), letters.size());
  EXPECT_EQ(notXml.GetEncoding(), Enc::SingleByte);

  // UTF-16 bytes that open with "<?xml" do not satisfy the style sheet variant, which looks for
  // "@charset".
  PVCssEncodingSniffer css(le.data(), le.size());
  EXPECT_EQ(css.GetEncoding(), Enc::SingleByte);
  const std::u16string charset = u"@charset \"x\";";
  Bytes cssLE;
  for (char16_t c : charset) cssLE.insert(cssLE.end(), {static_cast<PVUInt8>(c), 0});
  // Giving the same sniffer a new buffer makes it decide again; the earlier SingleByte does not
  // stick.
  css.SetBuffer(cssLE.data(), cssLE.size());
  EXPECT_EQ(css.GetEncoding(), Enc::Utf16LE);
  EXPECT_EQ(decodeWith(css), charset);
}

Bytes encodeAll(Enc encoding, std::u16string_view text, std::size_t room = 64) {
  const PVCharCodec* codec = pvFindCodec(encoding);
  Bytes out(room);
  const PVWChar* cursor = text.data();
  // Encode moves the cursor forward and returns the number of bytes written, to which the output
  // is cut. Text that needs more than the given room would be encoded only in part.
  out.resize(codec->Encode(cursor, text.data() + text.size(), out.data(), out.data() + out.size()));
  return out;
}

TEST(Codec, EncodesEachEncoding) {
  struct Case {
    Enc encoding;
    std::u16string text;
    Bytes bytes;
  };
  // A character above U+00FF becomes a question mark in SingleByte. A lone surrogate is not
  // replaced in UTF-8 but written as its own three bytes, ED A0 80.
  const Case cases[] = {
      {Enc::SingleByte, u"a\u00E9\u0141", {0x61, 0xE9, '?'}},
      {Enc::Utf8, u"\u00E9\u20AC", {0xC3, 0xA9, 0xE2, 0x82, 0xAC}},
      {Enc::Utf8, u"\U0001F600", {0xF0, 0x9F, 0x98, 0x80}},
      {Enc::Utf8, u"a\xD800", {0x61, 0xED, 0xA0, 0x80}},  // lone high surrogate at the end
      {Enc::Utf16LE, u"A\u0141", {0x41, 0x00, 0x41, 0x01}},
      {Enc::Utf16BE, u"A\u0141", {0x00, 0x41, 0x01, 0x41}},
  };
  for (const Case& c : cases) EXPECT_EQ(encodeAll(c.encoding, c.text), c.bytes);
}

TEST(Codec, LeavesACharacterThatDoesNotFitForTheNextCall) {
  const std::u16string text = u"a\U0001F600";
  const PVCharCodec* utf8 = pvFindCodec(Enc::Utf8);
  PVUInt8 out[4];
  const PVWChar* cursor = text.data();
  // After the "a" three bytes are left and the pair needs four, so the call stops with the cursor
  // before the pair, not between its halves. The next call starts with all four bytes free and
  // finishes the text.
  EXPECT_EQ(utf8->Encode(cursor, text.data() + text.size(), out, out + 4), 1u);
  EXPECT_EQ(cursor, text.data() + 1);
  EXPECT_EQ(utf8->Encode(cursor, text.data() + text.size(), out, out + 4), 4u);
  EXPECT_EQ(cursor, text.data() + text.size());

  const char narrow[] = "\xE9!";
  const char* n = narrow;
  // Narrow input is read as Latin-1: E9 becomes the two bytes C3 A9, and with the "!" that makes
  // 3.
  EXPECT_EQ(utf8->EncodeNarrow(n, narrow + 2, out, out + 4), 3u);
  EXPECT_EQ(n, narrow + 2);
  EXPECT_EQ(out[0], 0xC3);
  EXPECT_EQ(pvFindCodec(static_cast<Enc>(7)), nullptr);
}

TEST(Codec, RoundTripsEveryEncoding) {
  const std::u16string wide = u"x\u00E9\u0141\u20AC\U0001F600\r\n";
  // SingleByte is left out because it would turn U+0141 and the characters after it into question
  // marks.
  for (Enc e : {Enc::Utf8, Enc::Utf16LE, Enc::Utf16BE}) {
    const Bytes bytes = encodeAll(e, wide);
    std::size_t length = 0;
    std::unique_ptr<PVWChar, PVFreeDeleter> back(pvFindCodec(e)->DecodeAll(bytes.data(), bytes.size(), false, &length));
    EXPECT_EQ(std::u16string(back.get(), length), wide) << static_cast<int>(e);
  }
}

TEST(Codec, Utf8ToUtf16CountsAndSurvivesBadBytes) {
  const Bytes bytes = {0x41, 0xF0, 0x9F, 0x98, 0x80, 0xFF, 0x80, 0xC3};
  // A null output with no room only counts, and the count equals what the writing call below
  // returns, so it can size the buffer.
  EXPECT_EQ(pvUtf8ToUtf16(bytes.data(), bytes.size(), nullptr, 0), 5u);  // A, pair, FFFD, FFFD; C3 runs past the end
  PVWChar out[8];
  ASSERT_EQ(pvUtf8ToUtf16(bytes.data(), bytes.size(), out, 8), 5u);
  EXPECT_EQ(std::u16string(out, 5), u"A\U0001F600\uFFFD\uFFFD");
  EXPECT_EQ(pvUtf8ToUtf16(bytes.data(), bytes.size(), out, 2), 1u);  // the pair does not fit

  PVWChar units[] = {0x1234, 0x00FF};
  pvSwapBytes16(units, 2);
  EXPECT_EQ(units[0], 0x3412);
  EXPECT_EQ(units[1], 0xFF00);
  EXPECT_TRUE(pvHasWideChars(2, units));
}

Bytes encoded(PVInt32 code, std::u16string_view text, bool bom = false) {
  PVByteStream stream;
  PVTextEncoder encoder(code, stream);
  // The mark has to come before the text, since the encoder writes to the stream in call order.
  if (bom) encoder.WriteBOM();
  encoder.WriteChars(text.data(), text.size());
  const auto* data = reinterpret_cast<const PVUInt8*>(stream.GetData());
  return Bytes(data, data + stream.GetLength());
}

TEST(TextEncoder, WritesEachOutputCode) {
  struct Case {
    PVInt32 code;
    std::u16string text;
    bool bom;
    Bytes bytes;
  };
  // Codes 4, 5 and 6 write UTF-8, UTF-16LE and UTF-16BE, and read U+0080 to U+009F as Windows-1252
  // where it has a character: U+0099 becomes 21 22, the trade mark sign. Codes 1 and 2 write no
  // mark even when asked. Code 2 keeps 0x80 as a byte, and code 3 gives one question mark for each
  // half of a pair.
  const Case cases[] = {
      {4, u"\u0080", false, {0xE2, 0x82, 0xAC}},  // the byte 0x80 read as Windows-1252
      {4, u"\u0081\u008E", false, {0xC2, 0x81, 0xC2, 0x8E}},  // no Windows-1252 character
      {4, u"\U0001F600", false, {0xF0, 0x9F, 0x98, 0x80}},  // one 4-byte sequence for a pair
      {4, std::u16string(1, u'\0'), false, {'?'}},
      {4, u"a", true, {0xEF, 0xBB, 0xBF, 'a'}},
      {5, u"\U0001F600", true, {0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE}},
      {6, u"\U0001F600", true, {0xFE, 0xFF, 0xD8, 0x3D, 0xDE, 0x00}},
      {6, u"\u0099", false, {0x21, 0x22}},
      {2, u"\u0080\u00E9\u0141", true, {0x80, 0xE9, '?'}},
      {1, u"ab", true, {'a', 'b'}},
      {3, u"\U0001F600", false, {'?', '?'}},
      {0, u"\u00FF", false, {0xFF}},
  };
  for (const Case& c : cases) EXPECT_EQ(encoded(c.code, c.text, c.bom), c.bytes) << c.code;
}

TEST(TextEncoder, CodePoints) {
  PVByteStream bytes;
  PVTextEncoder utf16(5, bytes);
  utf16.WriteCodePoint(0x1F600);
  // A negative code point writes nothing: the six bytes below are four for the pair and two for
  // U+FFFD.
  utf16.WriteCodePoint(-1);
  utf16.WriteCodePoint(0x110000);  // beyond Unicode: U+FFFD
  EXPECT_EQ(std::string(bytes.GetData(), bytes.GetLength()), std::string("\x3D\xD8\x00\xDE\xFD\xFF", 6));

  PVByteStream bytes8;
  PVTextEncoder utf8(4, bytes8);
  utf8.WriteCodePoint(0x7FFFFFFF);
  EXPECT_EQ(std::string(bytes8.GetData(), bytes8.GetLength()), "\xEF\xBF\xBD");

  // A wide-text stream takes the characters unchanged in the 8-bit codes.
  PVMemStream wide;
  PVTextEncoder latin(2, wide);
  latin.WriteChars(u"\u0141x", 2);
  latin.WriteCodePoint(0x1F600);
  // No mark reaches the wide stream; its text ends with the pair written just before.
  latin.WriteBOM();
  EXPECT_EQ(std::u16string(wide.GetText(), wide.GetLength()), u"\u0141x\U0001F600");
}

PVWChar* heapCopy(std::u16string_view text) {
  // Allocated with pvMalloc, with one unit more for the terminator. The tests pass the copy to
  // Attach and do not free it themselves.
  auto* copy = static_cast<PVWChar*>(pvMalloc((text.size() + 1) * sizeof(PVWChar)));
  std::copy(text.begin(), text.end(), copy);
  copy[text.size()] = 0;
  return copy;
}

std::vector<std::u16string> lines(PVWideBuffer& buffer, std::size_t limit) {
  std::vector<std::u16string> out;
  // The array is reused by each ReadLine call, so a line is copied out before the next one is
  // read.
  std::vector<PVWChar> line(limit);
  while (PVWChar* l = buffer.ReadLine(line.data(), limit)) out.emplace_back(l);
  return out;
}

TEST(WideBuffer, ReadLine) {
  struct Case {
    std::u16string text;
    std::size_t limit;
    std::vector<std::u16string> lines;
  };
  // The limit counts the terminator, so 3 gives pieces of at most two characters and 1 gives no
  // line at all. CR LF becomes a single LF, while a CR alone stays inside its line. In the row
  // with a NUL, reading ends there and the "b" before it is not returned.
  const Case cases[] = {
      {u"a\r\nb", 10, {u"a\n", u"b"}},
      {u"a\rb", 10, {u"a\rb"}},
      {u"abcd\n", 3, {u"ab", u"cd", u"\n"}},
      {std::u16string(u"a\nb\0c", 5), 10, {u"a\n"}},
      {u"", 10, {}},
      {u"abc", 1, {}},
  };
  for (const Case& c : cases) {
    PVWideBuffer buffer;
    buffer.Attach(heapCopy(c.text), c.text.size());
    EXPECT_EQ(lines(buffer, c.limit), c.lines);
  }
}

TEST(WideBuffer, AppendsGrowAndFormat) {
  PVWideBuffer buffer(2);
  buffer.AppendString(u"abc");
  EXPECT_EQ(buffer.GetCapacity(), 8u);  // twice the need of 4
  buffer.AppendChar(u'\u00E9');
  EXPECT_TRUE(buffer.AppendFormat(u"[%d|%-3s|%ls]", 42, "n", u"w"));
  EXPECT_EQ(std::u16string(buffer.GetData()), u"abc\u00E9[42|n  |w]");
  // Four characters from the first two appends and ten from the formatted text, whose "n" is
  // padded to three.
  EXPECT_EQ(buffer.GetLength(), 14u);
  // U+00E9 still fits in a byte; U+0141 is the first that does not. Clear resets this answer along
  // with the text.
  EXPECT_FALSE(buffer.HasWideChars());
  buffer.AppendChar(u'\u0141');
  EXPECT_TRUE(buffer.HasWideChars());

  buffer.Clear();
  EXPECT_EQ(buffer.GetLength(), 0u);
  EXPECT_EQ(std::u16string(buffer.GetData()), u"");
  EXPECT_FALSE(buffer.HasWideChars());

  buffer.Attach(heapCopy(u"h\n"), 2);
  EXPECT_EQ(lines(buffer, 10), std::vector<std::u16string>{u"h\n"});
}

}  // namespace
