// The description in a form file's stream: the three versions read (their
// fixtures written here byte by byte), what an unknown version or a count
// beyond the stream leaves, what Save writes and the size it announces.
#include "formsdata/datasource/pvdescriptionformat.h"

#include <gtest/gtest.h>

namespace {

// The bytes of a stream as an older version wrote it.
class Fixture {
public:
  // Appends the value least significant byte first, whatever the host's own order: 258 (0x0102)
  // becomes 02 01 00 00. Returning the fixture lets a whole stream be written as one chained
  // expression.
  Fixture& U32(ULONG value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(BYTE(value >> (8 * i)));
    return *this;
  }
  // The count in front is in bytes, and no terminator follows the text.
  Fixture& Narrow(const std::string& text) {
    U32(ULONG(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }
  // The count is in 16-bit units, not bytes, and each unit goes low byte first. The default ~0u
  // stands for the text's real length; any other value is written as given, so Wide(u"ab", 1000)
  // announces 1000 units and supplies two.
  Fixture& Wide(const std::u16string& text, ULONG count = ~0u) {
    U32(count == ~0u ? ULONG(text.size()) : count);
    for (char16_t c : text) {
      bytes.push_back(BYTE(c));
      bytes.push_back(BYTE(c >> 8));
    }
    return *this;
  }
  std::vector<BYTE> bytes;
};

// Mostly non-empty, so that a read which clears or replaces a field before failing shows up in the
// comparison.
QFDataSourceDesc known() {
  return {u"before", u"driver", u"user", u"", u"table", u"query"};
}

TEST(DescriptionStream, EachVersionReads) {
  const struct {
    const char* what;
    std::vector<BYTE> bytes;
    QFDataSourceDesc expected;
  } cases[] = {
      {"version 1 skips its sixth string",
       Fixture().U32(1).U32(1).Narrow("Orders").Narrow("Text").Narrow("u").Narrow("p").Narrow("t").Narrow("ignored").bytes,
       {u"Orders", u"Text", u"u", u"p", u"t", u""}},
      {"version 2 reads 8-bit text",
       Fixture().U32(2).U32(1).Narrow("Caf\xe9\x80").Narrow("d").Narrow("").Narrow("").Narrow("").Narrow("SELECT 1").bytes,
       {u"Caf\u00e9\u20ac", u"d", u"", u"", u"", u"SELECT 1"}},
      {"version 3 ends a string at its first NUL",
       Fixture().U32(3).U32(1).Wide(u"tcdsn").Wide(u"d\0junk").Wide(u"").Wide(u"").Wide(u"people").Wide(u"").bytes,
       {u"tcdsn", u"d", u"", u"", u"people", u""}},
  };
  // The trace names the row in a failure report. The ASSERT ends the whole test at the first row
  // that cannot be read, while a wrong description lets the later rows run.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PVComPtr<IStream> stream = pvCreateMemoryStream(c.bytes);
    PVPersistedSource read;
    ASSERT_EQ(pvReadSourceDescription(*stream.Get(), read), PVSourceRead::kRead);
    EXPECT_EQ(read.description, c.expected);
  }
}

// The 70000-byte string is wholly present in its stream, so only the limit on the count can refuse
// it; the 1000-unit count is under that limit and fails for lack of data. Version 0 has no strings
// after it, yet the expected answer is the unknown version.
TEST(DescriptionStream, AFailedReadChangesNothing) {
  const struct {
    const char* what;
    std::vector<BYTE> bytes;
    PVSourceRead result;
  } cases[] = {
      {"an unknown version", Fixture().U32(4).U32(1).Wide(u"new").Wide(u"").Wide(u"").Wide(u"").Wide(u"").Wide(u"").bytes,
       PVSourceRead::kUnknownVersion},
      {"version 0", Fixture().U32(0).U32(1).bytes, PVSourceRead::kUnknownVersion},
      {"a count beyond the stream", Fixture().U32(3).U32(1).Wide(u"ab", 1000).bytes, PVSourceRead::kUnreadable},
      {"a count above 64 Ki units", Fixture().U32(2).U32(1).Narrow(std::string(70000, 'x')).bytes,
       PVSourceRead::kUnreadable},
      {"a stream that ends early", Fixture().U32(3).U32(1).Wide(u"tcdsn").bytes, PVSourceRead::kUnreadable},
      {"an empty stream", {}, PVSourceRead::kUnreadable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PVComPtr<IStream> stream = pvCreateMemoryStream(c.bytes);
    PVPersistedSource read;
    read.description = known();
    EXPECT_EQ(pvReadSourceDescription(*stream.Get(), read), c.result);
    EXPECT_EQ(read.description, known());
  }
}

TEST(DescriptionStream, SaveWritesVersion3WithoutThePasswordAndItsSizeIsAnnounced) {
  QFDataSourceDesc description{u"tcdsn", u"SQLite3 ODBC Driver", u"reader", u"secret", u"", u"SELECT name FROM people"};
  PVComPtr<IStream> stream = pvCreateMemoryStream();
  ASSERT_EQ(pvWriteSourceDescription(*stream.Get(), 1, description), S_OK);
  const std::vector<BYTE> bytes = pvMemoryStreamBytes(*stream.Get());
  EXPECT_EQ(bytes.size(), pvSourceDescriptionSize(description));
  const std::u16string secret = u"secret";
  // Compares raw bytes at every offset, odd ones too, so the six units of the password are looked
  // for as one run of twelve bytes.
  EXPECT_EQ(std::search(bytes.begin(), bytes.end(), reinterpret_cast<const BYTE*>(secret.data()),
                        reinterpret_cast<const BYTE*>(secret.data() + secret.size())),
            bytes.end());
  PVComPtr<IStream> again = pvCreateMemoryStream(bytes);
  PVPersistedSource read;
  ASSERT_EQ(pvReadSourceDescription(*again.Get(), read), PVSourceRead::kRead);
  // The 1 handed to the write is not the format version; the stream is read back as version 3.
  EXPECT_EQ(read.version, 3u);
  // Only the password is cleared in the expected value, so the comparison shows both that it reads
  // back empty and that the other five fields survive.
  description.password.clear();
  EXPECT_EQ(read.description, description);
}

}  // namespace
