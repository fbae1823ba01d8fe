/*
 * Tests the archive reader on real archives: each test writes files below "in", packs them with
 * the zip program and opens the result. Name lookup, chunked reading, the four limits and damaged
 * input are covered. ReadAll returns the bytes and the outcome separately, so a test can check
 * either.
 */
#include "packages/zip/pvziparchive.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Archives made by the zip program from files written here.
class ZipArchiveTest : public ::testing::Test {
protected:
  // The process id keeps parallel runs apart. Tests in one process share the folder name, so
  // leftovers are removed first.
  void SetUp() override {
    root_ = fs::path(::testing::TempDir()) / ("zip-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "in");
  }
  void TearDown() override { fs::remove_all(root_); }

  void Write(const std::string& name, const std::string& bytes) {
    const fs::path path = root_ / "in" / name;
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so zip finds the complete file.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // `options`: "-0" stores the entries.
  std::string Zip(const std::string& options = "") {
    const std::string archive = (root_ / "test.zip").string();
    // zip adds to an archive that already exists, so an old one would keep its entries.
    fs::remove(archive);
    // Running inside "in" makes the entry names relative to it, as in "meta-inf.xml". The archive
    // lies one level up and so does not pack itself.
    const std::string command = "cd '" + (root_ / "in").string() + "' && zip -q -r -X " + options + " '" + archive + "' .";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return archive;
  }
  static std::string ReadAll(PVZipArchive& archive, const std::string& name, PVZipReadResult& result) {
    std::string bytes;
    result = archive.Read(name, [&bytes](std::span<const char> chunk) {
      EXPECT_LE(chunk.size(), PVZipArchive::kChunkBytes);
      bytes.append(chunk.data(), chunk.size());
      return true;
    });
    return bytes;
  }

  fs::path root_;
};

TEST_F(ZipArchiveTest, FindsEntriesWithoutRegardToCaseAndReadsThemInChunks) {
  // 28890 bytes, a little more than seven chunks of 4096, so the receiver is called repeatedly and
  // has to join the pieces.
  std::string large;
  for (int i = 0; i < 3000; ++i) large += "line " + std::to_string(i) + "\n";
  Write("data/Display/docbookx.css", large);
  Write("meta-inf.xml", "<QPS_ROOT/>");
  // 120 + 1 + 134 bytes. The slash is needed because Linux limits a single file name to 255 bytes,
  // and the variant with "c" added has 256.
  const std::string longName = std::string(120, 'a') + "/" + std::string(134, 'b');  // 255 bytes
  Write(longName, "fits");
  Write(longName + "c", "too long");
  const std::unique_ptr<PVZipArchive> archive = PVZipArchive::Open(Zip());
  ASSERT_TRUE(archive);

  EXPECT_EQ(archive->Find("DATA/display/DOCBOOKX.css"), "data/Display/docbookx.css");
  EXPECT_EQ(archive->Find("META-INF.XML"), "meta-inf.xml");
  EXPECT_EQ(archive->Find("data\\Display\\docbookx.css"), std::nullopt) << "names are compared as stored";
  EXPECT_EQ(archive->Find(longName), longName);
  EXPECT_EQ(archive->Find(longName + "c"), std::nullopt) << "names of 256 bytes are never found";
  PVZipReadResult result{};
  EXPECT_EQ(ReadAll(*archive, "data/display/docbookx.css", result), large);
  EXPECT_EQ(result, PVZipReadResult::kRead);
  EXPECT_EQ(archive->Read("missing", [](std::span<const char>) { return true; }), PVZipReadResult::kNotFound);
  EXPECT_EQ(archive->Read("meta-inf.xml", [](std::span<const char>) { return false; }), PVZipReadResult::kRefused);
}

TEST_F(ZipArchiveTest, LimitsAreCountedWhileInflating) {
  Write("a.txt", std::string(3000, 'a'));
  Write("b.txt", std::string(3000, 'b'));
  // 3 MiB is past the grace of 1 MiB, below which the ratio is not checked. Deflate shrinks zeros
  // by about 1000 to 1, far over a limit of 200 but under 10000.
  Write("zeros", std::string(3 << 20, '\0'));
  const std::string path = Zip();
  struct Case {
    const char* what;
    PVZipLimits limits;
    std::vector<std::string> reads;
    PVZipReadResult last;
  };
  // The limits stand in the order entries, bytes per entry, bytes per archive, ratio. 2999 is one
  // byte less than a.txt holds. 5999 is one less than a.txt and b.txt together, so the first read
  // passes and the second fails.
  const Case cases[] = {
      {"within the limits", {10, 10000000, 10000000, 10000}, {"a.txt", "b.txt", "zeros"}, PVZipReadResult::kRead},
      {"an entry past its limit", {10, 2999, 1 << 30, 10000}, {"a.txt"}, PVZipReadResult::kTooLarge},
      {"the archive past its limit", {10, 1 << 30, 5999, 10000}, {"a.txt", "b.txt"}, PVZipReadResult::kTooLarge},
      {"a compression ratio past 1:200", {10, 1 << 30, 1 << 30, 200}, {"zeros"}, PVZipReadResult::kTooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Opened anew for each case, because the limits and the running byte count belong to the
    // archive object.
    const std::unique_ptr<PVZipArchive> archive = PVZipArchive::Open(path, c.limits);
    ASSERT_TRUE(archive);
    PVZipReadResult result{};
    // Each read overwrites the result, so only the outcome of the last one is compared.
    for (const std::string& name : c.reads) ReadAll(*archive, name, result);
    EXPECT_EQ(result, c.last);
  }
  // The archive holds three files, one more than the two entries allowed here, so opening already
  // fails.
  EXPECT_FALSE(PVZipArchive::Open(path, {2, 1 << 30, 1 << 30, 200})) << "more entries than allowed";
}

TEST_F(ZipArchiveTest, DamagedEntriesAndFilesThatAreNoArchivesFail) {
  const std::string text(5000, 'x');
  Write("stored.txt", text);
  // Stored entries keep their bytes uncompressed, so the text can be found and changed in the
  // archive file.
  const std::string path = Zip("-0");
  std::string bytes;
  {
    // The inner block closes the input stream before the same file is rewritten.
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const std::size_t data = bytes.find(text.substr(0, 100));
  ASSERT_NE(data, std::string::npos);
  // One byte in the middle of the 5000 changes while sizes and directory stay intact. The archive
  // therefore still opens, and only the CRC reveals the damage.
  bytes[data + 2500] = 'y';
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  const std::unique_ptr<PVZipArchive> archive = PVZipArchive::Open(path);
  ASSERT_TRUE(archive);
  PVZipReadResult result{};
  ReadAll(*archive, "stored.txt", result);
  EXPECT_EQ(result, PVZipReadResult::kDamaged) << "a CRC error";

  Write("plain.txt", "no archive");
  EXPECT_FALSE(PVZipArchive::Open((root_ / "in" / "plain.txt").string()));
  EXPECT_FALSE(PVZipArchive::Open((root_ / "missing.zip").string()));
}

}  // namespace
