// Local copies of dropped links: fetched over http into the per-user cache
// under the link's own name, within the size and time limits; other schemes
// and failed, oversized or stalled transfers give no copy and leave no file.
#include "base/urls/pvremoteeditmgr.h"
#include "platform/text/pvutf.h"
#include "pvtestserver.h"
#include "shell/download/pvlinkcache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

class LinkCache : public ::testing::Test {
protected:
  static void SetUpTestSuite() { server_ = new TestServer("http_test_server.py"); }
  static void TearDownTestSuite() { delete server_; }
  void SetUp() override {
    ASSERT_GT(server_->Port(), 0) << "the test server did not start";
    cache = fs::temp_directory_path() / ("qn-linkcache-" + std::to_string(getpid()));
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    PVRemoteEditMgr::GetInstance().Clear();
  }
  void TearDown() override {
    PVRemoteEditMgr::GetInstance().Clear();
    unsetenv("XDG_CACHE_HOME");
    fs::remove_all(cache);
  }
  std::u16string Url(const std::string& path) const {
    return pvFromUtf8("http://127.0.0.1:" + std::to_string(server_->Port()) + path);
  }
  std::size_t FilesInCache() const {
    const fs::path folder = cache / "quenta" / "links";
    if (!fs::exists(folder)) return 0;
    return std::size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
  }

  static TestServer* server_;
  fs::path cache;
};
TestServer* LinkCache::server_ = nullptr;

TEST_F(LinkCache, APictureIsFetchedOnceIntoThePrivateCacheUnderItsOwnName) {
  const std::u16string url = Url("/picture/100/photo.png?size=large");
  const std::u16string copy = pvLocalCopyOfLink(url);
  ASSERT_FALSE(copy.empty());
  const fs::path file(pvToUtf8(copy));
  EXPECT_EQ(file.parent_path(), cache / "quenta" / "links");
  EXPECT_TRUE(pvToUtf8(copy).ends_with("-photo.png")) << pvToUtf8(copy);
  EXPECT_EQ(fs::file_size(file), 100u);
  struct stat info {};
  ASSERT_EQ(stat(file.parent_path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  EXPECT_EQ(pvLocalCopyOfLink(url), copy) << "the recorded copy serves the second drop";
  EXPECT_EQ(FilesInCache(), 1u);
}

TEST_F(LinkCache, RefusedAndFailedTransfersLeaveNoCopy) {
  const PVLinkFetchLimits small{1000, 20};
  const std::u16string refused[] = {
      Url("/picture/5000/big.png"),       // over the size limit, announced
      Url("/nolength/5000"),              // over the size limit, not announced
      Url("/lie/10"),                     // an announced length past the limit
      Url("/status/404"),                 // the server's refusal
      Url("/to-file"),                    // a redirection to a local file
      u"file:///etc/passwd",              // other schemes never
      u"ftp://127.0.0.1:1/picture.png",
      u"javascript:alert(1)",
  };
  for (const std::u16string& url : refused) {
    EXPECT_TRUE(pvLocalCopyOfLink(url, small).empty()) << pvToUtf8(url);
    EXPECT_EQ(FilesInCache(), 0u) << pvToUtf8(url);
  }
}

TEST_F(LinkCache, AStalledServerIsLeftAtTheTimeLimit) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(pvLocalCopyOfLink(Url("/stall"), PVLinkFetchLimits{1 << 20, 2}).empty());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  EXPECT_EQ(FilesInCache(), 0u);
}

}  // namespace
