/*
 * Compares what the parsers make of a real server's listing with the file system itself. SetUp
 * builds a temporary folder, List runs the server script and splits its output into the SYST reply
 * and the LIST text, and Parse picks the parser from that reply and collects its entries by name.
 * ExpectAsOnDisk then walks the folder and checks each entry. The two tests differ in listing
 * style and in whether links appear as links.
 */
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/text/pvutf.h"
#include "remote/ftp/pvftplistparser.h"
#include "remote/ftp/tests/utc_time_zone.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/time.h>

// Listings as a real server (pyftpdlib, in the UNIX and in the MS-DOS style)
// sends them for a folder of files old and new, a link to a folder and names
// with blanks and accents.

namespace {

namespace fs = std::filesystem;

struct Listed {
  bool directory = false;
  bool link = false;
  std::int64_t size = 0;
  std::time_t time = 0;
};

class RealListingTest : public ::testing::Test {
protected:
  void SetUp() override {
    useUtcTimeZone();
    // A writable array, because mkdtemp replaces the X characters in place.
    char pattern[] = "/tmp/qn-ftp-listing-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    const std::time_t now = std::time(nullptr);
    MakeFile("new.txt", "fresh", now);
    MakeFile("old file.txt", std::string(1024, 'o'), 984528000);  // 14 March 2001, midnight
    MakeFile("été à Noël.xml", "<a/>\n", now - 3600);
    // Early in a year, 150 days back falls in the year before, which a line with only a time of
    // day does not say.
    MakeFile("back 150 days.txt", "abc", now - 150 * 24 * 3600);
    fs::create_directory(folder_ / "docs");
    // The target is relative to the link's own folder, so pub leads to the docs beside it.
    fs::create_directory_symlink("docs", folder_ / "pub");
  }
  void TearDown() override { fs::remove_all(folder_); }

  void MakeFile(const std::string& name, const std::string& content, std::time_t modified) {
    const fs::path path = folder_ / fs::u8path(name);
    std::ofstream(path, std::ios::binary) << content;
    // The stream above is a temporary and closes at the end of its statement. Setting the time
    // before that write would lose it.
    const timeval times[2] = {{modified, 0}, {modified, 0}};
    ASSERT_EQ(utimes(path.c_str(), times), 0);
  }

  // The server's answer to SYST and its LIST text for the folder.
  std::pair<std::string, std::string> List(const char* style) {
    const std::string command = std::string("/usr/bin/python3 '") + QN_FTP_TEST_SERVER + "' '" + folder_.string() +
                                "' " + style + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    if (!pipe) return {};
    char buffer[4096];
    // Reads to the end before pclose, so the script can write everything out and exit normally.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << output;
    const std::size_t end = output.find('\n');
    if (end == std::string::npos) return {};
    return {output.substr(0, end), output.substr(end + 1)};
  }

  std::map<std::u16string, Listed> Parse(const std::string& syst, const std::string& listing, bool followLinks) {
    // atoi stops at the first non-digit, so "215 Windows_NT" gives 215.
    const auto parser = pvMakeFtpListParser(std::atoi(syst.c_str()), pvFromUtf8(syst));
    parser->SetListing(pvFromUtf8(listing));
    std::vector<std::u16string> links;
    parser->CollectLinks(links);
    // Plays the session's part of finding out which links lead to folders. It has to come before
    // the loop below, which reads IsDirectory.
    for (const auto& link : links)
      if (followLinks && fs::is_directory(folder_ / fs::u8path(pvToUtf8(link)))) parser->AddLinkedDirectory(link);
    std::map<std::u16string, Listed> entries;
    while (parser->Next())
      entries[parser->GetName()] = {parser->IsDirectory(), parser->IsLink(), parser->GetSize(), parser->GetTime()};
    EXPECT_FALSE(parser->IsUnreadable());
    return entries;
  }

  // Every entry of the folder, as the file system has it.
  void ExpectAsOnDisk(const std::map<std::u16string, Listed>& entries, bool linksAsLinks) {
    std::size_t count = 0;
    for (const auto& item : fs::directory_iterator(folder_)) {
      ++count;
      const std::u16string name = pvFromUtf8(item.path().filename().string());
      SCOPED_TRACE(item.path().filename().string());
      const auto found = entries.find(name);
      // Fatal, since found is dereferenced below.
      ASSERT_NE(found, entries.end());
      struct stat onDisk {};
      // lstat describes the link itself, stat what it leads to. With stat no entry is a link, as
      // in the MS-DOS listing.
      ASSERT_EQ((linksAsLinks ? lstat : stat)(item.path().c_str(), &onDisk), 0);
      const bool isLink = S_ISLNK(onDisk.st_mode);
      EXPECT_EQ(found->second.link, isLink);
      // is_directory follows links, so pub must read as a folder in both styles.
      EXPECT_EQ(found->second.directory, fs::is_directory(item.path()));
      // Folder sizes are left out: a <DIR> line carries none.
      if (!S_ISDIR(onDisk.st_mode)) {
        EXPECT_EQ(found->second.size, onDisk.st_size);
      }
      // Lines with a time of day stop at the minute, which loses up to 59 seconds. The 2001 file
      // is set to midnight, so a line with only its date still fits.
      EXPECT_LE(std::abs(double(found->second.time - onDisk.st_mtime)), 60.0);
    }
    // The loop finds missing entries; this finds surplus ones.
    EXPECT_EQ(entries.size(), count);
  }

  fs::path folder_;
};

TEST_F(RealListingTest, UnixStyleListingReadsAsOnDisk) {
  const auto [syst, listing] = List("unix");
  EXPECT_EQ(syst.substr(0, 3), "215");
  ExpectAsOnDisk(Parse(syst, listing, true), true);
}

TEST_F(RealListingTest, WindowsServerWithMsDosListingReadsAsOnDisk) {
  const auto [syst, listing] = List("nt");
  EXPECT_EQ(syst, "215 Windows_NT");
  ExpectAsOnDisk(Parse(syst, listing, false), false);
}

}  // namespace
