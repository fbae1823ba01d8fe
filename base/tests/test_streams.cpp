/*
 * Checks that streams over files, wide text and bytes in memory store and return typed values, and
 * that file signatures are written, accepted or refused. File tests use a fixture with a temporary
 * folder and plain standard-library access to the raw bytes, so the streams are not checked
 * against themselves. Writers sit in inner blocks because the file has to be closed before its
 * bytes are compared. Errors arrive as thrown pointers: Raised() catches one and clears the
 * current failure, and Release() frees it unless it is a shared static object.
 */
#include "base/streams/pvbytestream.h"
#include "base/streams/pvfilestream.h"
#include "base/core/pviofailure.h"
#include "base/streams/pvmemstream.h"
#include "base/core/pvmessages.h"
#include "base/memory/pvheap.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

class StreamFiles : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "qn_streams_XXXXXX";
    // mkdtemp replaces the X characters in place, so it needs a writable string, and dir_ can be
    // set only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // Files go first, since a folder must be empty to be removed. A name that was never created
    // just makes remove fail, which does no harm.
    for (const std::string& f : files_) std::remove(f.c_str());
    std::remove(dir_.c_str());
  }
  // Registers the name for removal whether or not the test creates the file. A file made in the
  // folder without this call would keep the folder from being removed.
  std::u16string Path(const char* name) {
    files_.push_back(dir_ + "/" + name);
    return pvFromUtf8(files_.back());
  }
  static std::string Bytes(const std::u16string& path) {
    std::ifstream in(pvToUtf8(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void Put(const std::u16string& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are on file when the
    // caller opens it.
    std::ofstream(pvToUtf8(path), std::ios::binary) << bytes;
  }

  std::string dir_;
  std::vector<std::string> files_;
};

// Runs f, expecting a raised PVIOFailure, and returns it (owned by the caller
// unless it is one of the static objects).
template <class F>
PVIOFailure* Raised(F f) {
  try {
    f();
  } catch (Failure* failure) {
    // The exception ends here, so the current failure is reset too; later checks compare
    // gCurrentFailure with null.
    pvSetFailure(nullptr);
    // The throw uses the base pointer type. A failure of another class fails the test and comes
    // back as null.
    auto* io = dynamic_cast<PVIOFailure*>(failure);
    EXPECT_NE(io, nullptr);
    return io;
  }
  ADD_FAILURE() << "no failure raised";
  return nullptr;
}

void Release(PVIOFailure* failure) {
  // The two globals are static objects and must not be deleted. Null may be passed, because
  // deleting it does nothing.
  if (failure != &gIOFailure && failure != &gSignatureFailure) delete failure;
}

// Values are stored one after another with no type, count or padding: the array starts at byte 15,
// the 8-bit string at 21 and the wide string at 25. Reading therefore has to repeat the same order
// and widths.
TEST_F(StreamFiles, TypedValuesRoundTripLittleEndian) {
  const std::u16string path = Path("values.bin");
  {
    PVFileStream out(path.c_str(), PVStream::kWriteBinary);
    // The cast fixes the width written; the type of the argument decides how many bytes go out.
    out.WriteValue(PVInt64(0x0102030405060708));
    out.WriteValue(PVInt32(-2));
    out.WriteValue(PVUInt16(0xABCD));
    out.WriteValue(char('x'));
    const PVUInt16 ids[] = {1, 2, 0xFFFF};
    out.WriteArray(ids, 3);
    out.WriteString("abc");
    out.WriteString(u"\u00e9t\u00e9");
    out.WriteValue(2.5);
  }
  const std::string bytes = Bytes(path);
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x08\x07\x06\x05\x04\x03\x02\x01", 8));
  EXPECT_EQ(bytes.substr(8, 4), std::string("\xFE\xFF\xFF\xFF", 4));
  EXPECT_EQ(bytes.substr(12, 2), "\xCD\xAB");
  EXPECT_EQ(bytes.substr(21, 4), std::string("abc\0", 4));  // 8-bit strings keep their terminator
  // The array takes 3 * 2 = 6 bytes, "abc" with its zero 4, and three wide characters with their
  // zero 8, for 41 bytes in all.
  EXPECT_EQ(bytes.size(), 8 + 4 + 2 + 1 + 6 + 4 + 8 + 8u);

  PVFileStream in(path.c_str(), PVStream::kReadBinary);
  PVInt64 big;
  EXPECT_EQ(in.ReadValue(big), 0x0102030405060708);
  EXPECT_EQ(in.ReadInt32(), -2);
  EXPECT_EQ(in.ReadUInt16(), 0xABCD);
  char c;
  EXPECT_EQ(in.ReadValue(c), 'x');
  PVUInt16 ids[3];
  in.ReadArray(ids, 3);
  EXPECT_EQ(ids[2], 0xFFFF);
  char narrow[8];
  in.ReadString(narrow, sizeof narrow);
  EXPECT_STREQ(narrow, "abc");
  PVWChar wide[8];
  // The size is in characters, not bytes; for the narrow buffer above the two are the same.
  in.ReadString(wide, 8);
  EXPECT_EQ(std::u16string(wide), u"\u00e9t\u00e9");
  double d;
  EXPECT_EQ(in.ReadValue(d), 2.5);
  EXPECT_TRUE(in.AtEnd());
}

TEST_F(StreamFiles, ReadPastEndRaisesAndZeroesTheRest) {
  const std::u16string path = Path("short.bin");
  Put(path, "12345");
  PVFileStream in(path.c_str(), PVStream::kReadBinary);
  char buffer[8];
  // Filled with z so that the three zeros expected at the end can only come from the read.
  std::memset(buffer, 'z', sizeof buffer);
  // Five of the eight bytes exist. They are delivered before the failure is raised, and the other
  // three are zeroed, so the buffer holds no old content.
  PVIOFailure* failure = Raised([&] { in.ReadArray(buffer, 8); });
  ASSERT_NE(failure, nullptr);
  EXPECT_EQ(failure->GetOperation(), PVIOFailure::kRead);
  EXPECT_EQ(failure->GetDetail(), PVIOFailure::kEndOfData);
  EXPECT_EQ(std::u16string(failure->GetFileName()), path);
  EXPECT_EQ(std::string(buffer, 8), std::string("12345\0\0\0", 8));
  EXPECT_TRUE(in.AtEnd());
  EXPECT_NE(std::u16string(failure->GetDescription()), u"");
  Release(failure);
  EXPECT_EQ(Bytes(path), "12345");  // reading never changes the file
}

TEST_F(StreamFiles, StoredLengthBeyondTheFileIsDamagedData) {
  const std::u16string path = Path("length.bin");
  // The length is given because the bytes contain zeros. The first four are the count 16 in
  // little-endian order, with three bytes of data behind it.
  Put(path, std::string("\x10\0\0\0abc", 7));
  PVFileStream in(path.c_str(), PVStream::kReadBinary);
  const PVInt32 length = in.ReadInt32();
  EXPECT_EQ(in.Remaining(), 3);
  // The count is compared with what remains, 16 against 3, so a damaged length can be refused
  // before it is used for a read.
  PVIOFailure* failure = Raised([&] { in.CheckStoredLength(length); });
  ASSERT_NE(failure, nullptr);
  EXPECT_EQ(failure->GetDetail(), PVIOFailure::kDamagedData);
  Release(failure);
  Release(Raised([&] { in.CheckStoredLength(-1); }));
}

TEST_F(StreamFiles, LargeReadsAreComplete) {
  const std::u16string path = Path("large.bin");
  std::string data(100000, '\0');
  // The factor 7 is odd, so the pattern runs through all 256 byte values before it repeats. Data
  // shifted by anything but a multiple of 256 bytes would differ.
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = char(i * 7);
  Put(path, data);
  PVFileStream in(path.c_str(), PVStream::kReadBinary);
  std::vector<char> read(data.size());
  in.ReadArray(read.data(), read.size());
  EXPECT_EQ(std::string(read.begin(), read.end()), data);
  EXPECT_EQ(in.Tell(), 100000);
}

// A failed open raises the shared gIOFailure, which the next failed open fills again. Its texts
// are therefore read before the next attempt, and it is not passed to Release().
TEST_F(StreamFiles, OpenFailureFillsTheStaticFailureWithErrno) {
  const std::u16string path = Path("missing.bin");
  PVIOFailure* failure = Raised([&] { PVFileStream in(path.c_str(), PVStream::kReadBinary); });
  ASSERT_EQ(failure, &gIOFailure);
  EXPECT_EQ(failure->GetOperation(), PVIOFailure::kOpenRead);
  EXPECT_EQ(failure->GetErrno(), ENOENT);
  EXPECT_EQ(failure->GetKind(), Failure::kSystemError);
  const std::u16string remedy = failure->GetRemedy();
  EXPECT_NE(remedy.find(path), std::u16string::npos) << pvToUtf8(remedy);

  // The parent folder does not exist, so even a mode that creates files cannot open this one.
  const std::u16string folder = pvFromUtf8(dir_ + "/none/x.bin");
  failure = Raised([&] { PVFileStream out(folder.c_str(), PVStream::kWriteBinary); });
  EXPECT_EQ(failure->GetOperation(), PVIOFailure::kOpenWrite);
  // Updating needs an existing file: this mode fails on the missing name and does not create it.
  failure = Raised([&] { PVFileStream out(path.c_str(), PVStream::kUpdateBinary); });
  EXPECT_EQ(failure->GetOperation(), PVIOFailure::kOpenUpdate);
}

TEST(IOFailureTexts, RemedyStandsInForAMissingName) {
  // With no file name, message 4740 takes its place in the remedy, so the text has no gap.
  PVIOFailure failure(PVIOFailure::kSeek, nullptr);
  const std::u16string remedy = failure.GetRemedy();
  EXPECT_NE(remedy.find(pvLoadMessage(4740)), std::u16string::npos);
  EXPECT_EQ(std::u16string(failure.GetDescription()), pvLoadMessage(4752));
  EXPECT_EQ(std::u16string(failure.GetCause()), pvLoadMessage(4751));
  PVIOFailure other(99, u"f.bin");
  EXPECT_NE(std::u16string(other.GetRemedy()).find(u"f.bin"), std::u16string::npos);
}

// In memory a line ends in CR, on disk in LF. Writing turns both CR and CR LF into one LF, so 6
// characters become 5 bytes; reading turns both LF and CR LF into one CR.
TEST_F(StreamFiles, TextModeTranslatesLineEnds) {
  const std::u16string path = Path("text.txt");
  {
    PVFileStream out(path.c_str(), PVStream::kWriteText);
    out.WriteArray("a\rb\r\nc", 6);
  }
  EXPECT_EQ(Bytes(path), "a\nb\nc");
  Put(path, "x\r\ny\nz");
  PVFileStream in(path.c_str(), PVStream::kReadText);
  char read[5];
  // The count is in characters after translation: the file has 6 bytes, but 5 characters come out.
  in.ReadArray(read, 5);
  EXPECT_EQ(std::string(read, 5), "x\ry\rz");
}

TEST_F(StreamFiles, SeekAndCopy) {
  const std::u16string path = Path("seek.bin");
  PVFileStream file(path.c_str(), PVStream::kCreateUpdateBinary);
  PVByteStream source;
  const std::string text(3000, 'q');
  source.WriteArray(text.data(), text.size());
  // Copying starts at the source's current position, which the write has moved past the data.
  source.Rewind();
  file.CopyFrom(source, text.size());
  EXPECT_EQ(file.Tell(), 3000);
  file.SeekTo(10);
  file.SeekBy(-5);
  EXPECT_EQ(file.Tell(), 5);
  file.SeekEnd();
  EXPECT_TRUE(file.AtEnd());
  PVIOFailure* failure = Raised([&] { file.SeekTo(-10); });
  ASSERT_NE(failure, nullptr);
  EXPECT_EQ(failure->GetOperation(), PVIOFailure::kSeek);
  Release(failure);
}

TEST(MemStream, WritesReadsAndEnds) {
  PVMemStream stream(2);
  stream.WriteString("abc");  // memory streams append the characters alone
  stream.WriteString(u"\u20ac");
  stream.WriteValue(PVWChar(u'!'));
  stream.WriteValue(PVInt32(7));  // other widths do nothing
  EXPECT_EQ(std::u16string(stream.GetText()), u"abc\u20ac!");
  EXPECT_TRUE(stream.IsWideText());
  // A position past the end stops at the end, here 5. Reads there raise no failure, unlike file
  // reads: a byte comes back as 255 and a char as 0.
  stream.SeekTo(100);
  EXPECT_EQ(stream.Tell(), 5);
  PVUInt8 byte;
  EXPECT_EQ(stream.ReadValue(byte), 255);
  char c;
  EXPECT_EQ(stream.ReadValue(c), 0);
  stream.SeekTo(1);
  PVWChar two[4] = {u'x', u'x', u'x', u'x'};
  stream.ReadArray(two, 2);
  EXPECT_EQ(two[0], u'b');
  EXPECT_EQ(two[2], u'x');  // a full read stores nothing after the values
  // The position is now 3, so two of the four characters asked for are left, the euro sign and the
  // exclamation mark.
  stream.ReadArray(two, 4);
  EXPECT_EQ(two[0], u'\u20ac');
  EXPECT_EQ(two[2], 0);  // the values not read are zeros
  stream.SeekTo(2);
  stream.WriteValue(PVWChar(u'Z'));  // writing inside the text keeps its end
  EXPECT_EQ(std::u16string(stream.GetText()), u"abZ\u20ac!");
  // Detach hands the text to the caller, who frees it with pvFree, and leaves the stream empty.
  // Detaching again still gives an allocated empty text, not null.
  PVWChar* text = stream.Detach();
  EXPECT_EQ(std::u16string(text), u"abZ\u20ac!");
  pvFree(text);
  EXPECT_EQ(stream.GetLength(), 0u);
  PVWChar* empty = stream.Detach();
  EXPECT_EQ(empty[0], 0);
  pvFree(empty);
}

TEST(ByteStream, CarriesBytesOnly) {
  PVByteStream stream;
  stream.WriteString("hello");
  // A four-byte value is dropped without a failure, so only the string comes back.
  stream.WriteValue(PVInt32(5));
  EXPECT_EQ(std::string(stream.GetData()), "hello");
  stream.Rewind();
  char read[8];
  stream.ReadString(read, sizeof read);
  EXPECT_STREQ(read, "hello");
  PVUInt8 byte;
  EXPECT_EQ(stream.ReadValue(byte), 255);
  PVByteStream copy(stream);
  EXPECT_EQ(std::string(copy.GetData()), "hello");
  stream.Reset();
  EXPECT_EQ(stream.GetLength(), 0u);
}

// Eight bytes without a terminator are read into room for four. Three characters and a zero are
// stored before the failure is raised, so the buffer is a valid string even then.
TEST(ByteStream, UnterminatedStringIsDamagedNotOverrun) {
  PVByteStream stream;
  stream.WriteArray("abcdefgh", 8);
  stream.Rewind();
  char read[4];
  PVIOFailure* failure = Raised([&] { stream.ReadString(read, sizeof read); });
  ASSERT_NE(failure, nullptr);
  EXPECT_EQ(failure->GetDetail(), PVIOFailure::kDamagedData);
  EXPECT_STREQ(read, "abc");
  Release(failure);
}

// The block holds a four-byte count and then that many characters. The count sets the length; no
// terminator is looked for.
std::u16string CountedChars(void* block) {
  PVInt32 count;
  std::memcpy(&count, block, 4);
  return std::u16string(reinterpret_cast<PVWChar*>(static_cast<char*>(block) + 4), std::size_t(count));
}

TEST_F(StreamFiles, CountedTextWideAndNarrowForms) {
  const std::u16string path = Path("counted.bin");
  // Three records in 19 bytes. The first count, 4, is in bytes and covers two wide characters; the
  // second, 2, covers two 8-bit characters; the third is 2147483647 with a single byte behind it.
  Put(path, std::string("\x04\0\0\0h\0i\0\x02\0\0\0o\xe9\xff\xff\xff\x7fx", 19));
  PVFileStream in(path.c_str(), PVStream::kReadBinary);
  std::unique_ptr<void, PVFreeDeleter> wide(pvReadCountedText(in));
  EXPECT_EQ(CountedChars(wide.get()), u"hi");
  // The stream's version picks the stored form: from here on characters are read as one byte each
  // and widened, so 0xE9 becomes U+00E9. The resulting block has the same layout in both forms.
  in.SetVersion(3);
  std::unique_ptr<void, PVFreeDeleter> narrow(pvReadCountedText(in));
  EXPECT_EQ(CountedChars(narrow.get()), u"o\u00e9");
  PVIOFailure* failure = Raised([&] { pvReadCountedText(in); });  // a count far past the end
  ASSERT_NE(failure, nullptr);
  EXPECT_EQ(failure->GetDetail(), PVIOFailure::kDamagedData);
  Release(failure);
}

const char* const kDtdTypes[] = {"DTD"};

TEST_F(StreamFiles, SignatureWrittenAndAccepted) {
  const std::u16string path = Path("rules.rls");
  {
    PVFileStream out(path.c_str(), PVStream::kCreateUpdateBinary);
    out.WriteSignature("DTD", "3.0", 4, "80386");
    EXPECT_STREQ(out.GetSignatureType(), "DTD");
    out.WriteValue(PVInt32(42));
  }
  // The signature is 22 characters and a zero, so the data after it starts at byte 23.
  EXPECT_EQ(Bytes(path).substr(0, 23), std::string("<!PV DTD>3.0//4//80386\0", 23));
  // Versions 3 to 4 are accepted. The version found in the file becomes the stream's version, and
  // the caller owns the returned stream, left just after the signature.
  std::unique_ptr<PVFileStream> in(pvOpenSignedFile(path.c_str(), kDtdTypes, 1, "3.0", 3, 4, "80386", true));
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(in->Tell(), 23);
  EXPECT_EQ(in->GetVersion(), 4);
  EXPECT_STREQ(in->GetSignatureType(), "DTD");
  EXPECT_EQ(in->ReadInt32(), 42);
}

// Each case is opened twice. With the last argument false a refusal is a plain null with no
// current failure; with true it raises the shared gSignatureFailure. A wrong machine counts as a
// wrong version, a wrong type reports no found text, and an overlong signature reports only its
// first part.
TEST_F(StreamFiles, SignatureRefusals) {
  const std::u16string path = Path("refused.rls");
  struct Case {
    std::string bytes;
    PVUInt16 lowest, highest;
    const char* machine;
    PVInt32 problem;
    const char16_t* found;
  };
  const Case cases[] = {
      {std::string("<!PV DTD>3.0//4//80386\0", 23), 5, 6, "80386", PVSignatureFailure::kWrongVersion,
       u"3.0//4//80386"},
      {std::string("<!PV DTD>3.0//4//80386\0", 23), 3, 4, "x64", PVSignatureFailure::kWrongVersion,
       u"3.0//4//80386"},
      {"GIF89a and more bytes", 3, 4, "80386", PVSignatureFailure::kWrongType, u""},
      {"<!PV DT", 3, 4, "80386", PVSignatureFailure::kWrongType, u""},  // truncated header
      {"<!PV DTD>" + std::string(40, 'a'), 3, 4, "80386", PVSignatureFailure::kMalformed,
       u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
      {"<!PV DTD>3.0//4//", 3, 4, "80386", PVSignatureFailure::kMalformed, u"3.0//4//"},  // file ends
      {std::string("<!PV DTD>3.0/4/80386\0", 21), 3, 4, "80386", PVSignatureFailure::kMalformed,
       u"3.0/4/80386"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    Put(path, c.bytes);
    EXPECT_EQ(pvOpenSignedFile(path.c_str(), kDtdTypes, 1, "3.0", c.lowest, c.highest, c.machine, false),
              nullptr);
    EXPECT_EQ(gCurrentFailure, nullptr);
    PVIOFailure* failure = Raised([&] {
      pvOpenSignedFile(path.c_str(), kDtdTypes, 1, "3.0", c.lowest, c.highest, c.machine, true);
    });
    ASSERT_EQ(failure, &gSignatureFailure);
    EXPECT_EQ(gSignatureFailure.GetProblem(), c.problem);
    EXPECT_EQ(std::u16string(PVSignatureFailure::FoundText()), c.found);
    EXPECT_NE(std::u16string(gSignatureFailure.GetDescription()), u"");
    // Neither attempt may change the refused file.
    EXPECT_EQ(Bytes(path), c.bytes);
  }
  // Left from the last case: the expected text names the highest accepted version, 4, and not the
  // range 3 to 4.
  EXPECT_EQ(std::u16string(PVSignatureFailure::ExpectedText()), u"3.0//4//80386");
}

// A null path gives null even when failures are to be raised. A missing file is an open failure
// and so raises gIOFailure, not the signature failure.
TEST_F(StreamFiles, SignedOpenOfMissingFile) {
  const std::u16string path = Path("absent.rls");
  EXPECT_EQ(pvOpenSignedFile(nullptr, kDtdTypes, 1, "3.0", 3, 4, "80386", true), nullptr);
  EXPECT_EQ(pvOpenSignedFile(path.c_str(), kDtdTypes, 1, "3.0", 3, 4, "80386", false), nullptr);
  EXPECT_EQ(gCurrentFailure, nullptr);
  EXPECT_EQ(Raised([&] { pvOpenSignedFile(path.c_str(), kDtdTypes, 1, "3.0", 3, 4, "80386", true); }),
            &gIOFailure);
}

TEST(SignatureMessages, DescriptionCarriesBothTexts) {
  PVSignatureFailure failure;
  failure.Set(PVIOFailure::kRead, u"f.rls", PVSignatureFailure::kWrongVersion, "3.0//6//80386",
              "3.0//4//80386");
  // Copied, because the second Set below changes the texts. Found and expected text are reached
  // through the class, not through one object.
  const std::u16string text = failure.GetDescription();
  EXPECT_NE(text.find(u"3.0//6//80386"), std::u16string::npos) << pvToUtf8(text);
  EXPECT_NE(text.find(u"3.0//4//80386"), std::u16string::npos);
  // For a wrong type the found text is dropped, although "a" is passed in.
  failure.Set(PVIOFailure::kRead, u"f.rls", PVSignatureFailure::kWrongType, "a", nullptr);
  EXPECT_EQ(std::u16string(failure.GetDescription()), pvLoadMessage(4761));
  EXPECT_EQ(std::u16string(PVSignatureFailure::FoundText()), u"");
}

}  // namespace
