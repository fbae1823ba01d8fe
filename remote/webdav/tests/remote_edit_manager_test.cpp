/*
 * Checks the whole path of remote editing: a document is fetched into a local copy, locked on its
 * server, edited as a file, written back and forgotten. The manager is a single shared instance,
 * so each test gives it a fresh cache folder and cleans it up afterwards. Results are read from
 * three places: the files on the server, the files in the cache, and the questions and messages
 * collected by the headless interface. A second client shows whether the lock is held.
 */
#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "base/urls/pvremoteeditmgr.h"
#include "platform/net/pvhttpexceptions.h"
#include "platform/net/tests/lighttpd_server.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "remote/webdav/localcopies/pvremoteeditmanager.h"
#include "remote/webdav/pvhttpresource.h"
#include "remote/webdav/tests/webdav_test_support.h"
#include "resources/pvresources.h"
#include "shell/download/pvdownload.h"
#include "shell/download/pvurldownload.h"
#include "shell/download/tests/pvtestserver.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <thread>

// Remote editing through local copies, against lighttpd with mod_webdav, a
// plain HTTP server and an FTP server.

namespace {

using namespace webdavtest;
namespace fs = std::filesystem;

// The headless interface whose questions are refused when asked to.
class AnsweringUi final : public PVHeadlessUserInterface {
public:
  AnsweringUi() : PVHeadlessUserInterface(false) {}
  bool Confirm(std::u16string_view question, std::u16string_view, std::u16string_view) override {
    // The question is recorded before the answer is given, so refused questions can be checked
    // too.
    questions.emplace_back(question);
    return goOn;
  }
  std::vector<std::u16string> questions;
  bool goOn = true;
};

class RemoteEditManagerTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { ASSERT_TRUE(pvLoadDefaultResourceCatalog()); }
  RemoteEditManagerTest() {
    char pattern[] = "/tmp/qn-cache-XXXXXX";
    cache_ = mkdtemp(pattern);
    // The cache folder is set before the manager is installed, so the copies land in the test's
    // folder and not in the user's own cache.
    setenv("XDG_CACHE_HOME", cache_.c_str(), 1);
    pvSetUserInterface(&ui_);
    pvInstallRemoteEditManager();
  }
  ~RemoteEditManagerTest() override {
    // Cleanup comes first, while the server, the interface and the cache folder still exist:
    // copies have to be deleted and locks released on a server that still answers.
    pvRemoteEditCleanup();
    // The FTP fetch is shared by the whole process; left in place, it would change what a later
    // test sees.
    pvSetRemoteFtpFetch(nullptr);
    pvSetUserInterface(nullptr);
    unsetenv("XDG_CACHE_HOME");
    fs::remove_all(cache_);
  }

  PVRemoteEditMgr& Copies() { return PVRemoteEditMgr::GetInstance(); }
  std::u16string Url(const char* path) const {
    return pvFromUtf8("http://127.0.0.1:" + std::to_string(dav_.Port()) + path);
  }
  // The local copy's path, or empty after a failure (raised or not).
  std::string Fetch(const std::u16string& url, const PVWChar* referrer = nullptr, bool ask = true) {
    // The path starts as null, so a call that reports success without setting it still gives an
    // empty result.
    PVWChar* path = nullptr;
    const int answer = Copies().TryFetchLocalCopy(&path, url.c_str(), referrer, 0, ask, 1);
    const std::string text = answer == 0 && path ? pvToUtf8(path) : std::string();
    // The path is handed over to the caller, who frees it with pvFree after the text has been
    // copied out.
    pvFree(path);
    return text;
  }
  std::vector<std::u16string> MessagesShown() const {
    std::vector<std::u16string> texts;
    for (const PVHeadlessUserInterface::Shown& shown : ui_.shown()) texts.push_back(shown.text);
    return texts;
  }
  // How many requests of the log hold the text, once the sentinel request
  // sent now is logged: the log is complete up to here.
  int Requests(const std::string& text) {
    // The counter makes each mark new; a mark used twice would be found in the older part of the
    // log and end the wait too early.
    static int sentinel = 0;
    const std::string mark = "/sentinel-" + std::to_string(++sentinel);
    // The probing form is used because it does not raise for a missing document; the request
    // matters here just for its line in the log.
    PVHttpResource(Url(mark.c_str()), prompt());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::string log = dav_.AccessLog();
    while (log.find(mark) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::yield();
      log = dav_.AccessLog();
    }
    int count = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
  }

  fs::path cache_;
  AnsweringUi ui_;
  LighttpdServer dav_;
};

TEST_F(RemoteEditManagerTest, ADocumentIsEditedThroughALockedLocalCopy) {
  ASSERT_TRUE(dav_.Running());
  std::ofstream(dav_.File("doc.xml")) << "<doc/>";
  const std::u16string url = Url("/doc.xml");
  const std::string copy = Fetch(url);
  // The copy's path is the URL's host and path below quenta/remote, without the port.
  ASSERT_EQ(copy, (cache_ / "quenta/remote/127.0.0.1/doc.xml").string());
  EXPECT_EQ(fileText(copy), "<doc/>");
  EXPECT_TRUE(ui_.questions.empty()) << "the server locked it: nothing to ask";
  // The mapping must also work backwards, from the copy's path to the URL with its port.
  EXPECT_EQ(pvToUtf8(Copies().UrlForLocalCopy(pvFromUtf8(copy).c_str())), pvToUtf8(url));
  struct stat status {};
  ASSERT_EQ(stat((cache_ / "quenta/remote").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u) << "the copies are the user's alone";

  // The second client probes while the lock is held and is reused below, where the same object can
  // write once the lock is gone.
  PVHttpResource other(url, false, false, prompt());
  EXPECT_THROW(other.Put(bytes("<theirs/>")), IOException) << "locked while open";

  // The editor's work is played by rewriting the copy as a plain file; SaveToRemote then reads it
  // from disk.
  std::ofstream(copy, std::ios::binary | std::ios::trunc) << "<doc>edited</doc>\n";
  EXPECT_TRUE(Copies().SaveToRemote(url.c_str()));
  EXPECT_EQ(fileText(dav_.File("doc.xml")), "<doc>edited</doc>\n");

  // Forgetting a URL does three things the next checks follow: the copy is deleted, the entry goes
  // and the lock is released.
  Copies().ForgetUrl(url.c_str());
  EXPECT_FALSE(fs::exists(copy));
  EXPECT_TRUE(Copies().HasNoEntry(url.c_str()));
  other.Put(bytes("<theirs/>"));
  EXPECT_EQ(fileText(dav_.File("doc.xml")), "<theirs/>") << "the lock went with the copy";
}

TEST_F(RemoteEditManagerTest, ARefusedUploadIsReportedAndChangesNothing) {
  ASSERT_TRUE(dav_.Running());
  std::ofstream(dav_.File("doc.xml")) << "<doc/>";
  const std::u16string url = Url("/doc.xml");
  const std::string copy = Fetch(url);
  ASSERT_FALSE(copy.empty());
  // Another client finds the lock, takes it away and locks the document itself.
  PVHttpResource thief(url, false, false, prompt());
  // A PROPFIND with depth 0 asks for the properties of this one document, among them the token of
  // the lock the manager holds.
  PVHttpRequest discover;
  discover.SetObject("/doc.xml");
  discover.SetVerb("PROPFIND");
  discover.SetHeader("Depth", "0");
  const PVHttpResponse found = thief.GetConnection().Send(discover);
  const std::vector<std::uint8_t> answer = found.ReadBody();
  const std::string text(answer.begin(), answer.end());
  // The search for the token begins at the locktoken element, so a similar text earlier in the
  // answer is not taken. When that element is missing, the position stays npos and the assertion
  // below stops the test.
  const std::size_t start = text.find("urn:uuid:", text.find("locktoken>"));
  ASSERT_NE(start, std::string::npos) << text;
  const std::string token = text.substr(start, text.find('<', start) - start);
  PVHttpRequest release;
  release.SetObject("/doc.xml");
  release.SetVerb("UNLOCK");
  // The Lock-Token field carries the token in angle brackets, which the property's text does not
  // have.
  release.SetHeader("Lock-Token", "<" + token + ">");
  ASSERT_EQ(thief.GetConnection().Send(release).GetStatus(), 204);
  PVHttpRequest lock;
  lock.SetObject("/doc.xml");
  lock.SetVerb("LOCK");
  const std::string info = "<?xml version=\"1.0\"?><D:lockinfo xmlns:D=\"DAV:\"><D:lockscope><D:exclusive/>"
                           "</D:lockscope><D:locktype><D:write/></D:locktype></D:lockinfo>";
  lock.SetBody(bytes(info));
  // After this the document is locked under another token, so the one the manager still holds no
  // longer fits.
  ASSERT_EQ(thief.GetConnection().Send(lock).GetStatus(), 200);

  std::ofstream(copy, std::ios::binary | std::ios::trunc) << "<doc>mine</doc>";
  // Earlier messages are cleared so that the list holds just what the save shows.
  ui_.clear();
  // A refused save is told by the result and one message, not by an exception, and neither the
  // server's file nor the author's copy is changed.
  EXPECT_FALSE(Copies().SaveToRemote(url.c_str()));
  EXPECT_EQ(MessagesShown(), std::vector<std::u16string>{url + u" could not be saved."});
  EXPECT_EQ(fileText(dav_.File("doc.xml")), "<doc/>");
  EXPECT_EQ(fileText(copy), "<doc>mine</doc>") << "the local copy stays";
}

TEST_F(RemoteEditManagerTest, ADocumentThatCannotBeWrittenBackIsOpenedOnlyWhenTheAuthorAgrees) {
  TestServer plain("http_test_server.py");
  ASSERT_NE(plain.Port(), 0);
  const std::u16string url = pvFromUtf8("http://127.0.0.1:" + std::to_string(plain.Port()) + "/noallow/doc.xml");
  // The answer no must undo the whole fetch: no path, no entry and no file, though the folder made
  // for the copy stays.
  ui_.goOn = false;
  EXPECT_EQ(Fetch(url), "");
  EXPECT_EQ(ui_.questions, std::vector<std::u16string>{url + u" is read-only on the server and cannot be written."});
  EXPECT_TRUE(Copies().HasNoEntry(url.c_str()));
  EXPECT_TRUE(fs::is_empty(cache_ / "quenta/remote/127.0.0.1/noallow")) << "no local copy is left";

  ui_.goOn = true;
  const std::string copy = Fetch(url);
  EXPECT_EQ(fileText(copy), "content");
  // The question comes once per fetch: one from the refused attempt and one from this one.
  EXPECT_EQ(ui_.questions.size(), 2u);

  // A long URL is shown by its end.
  const std::u16string longUrl = url.substr(0, url.size() - 7) + std::u16string(200, u'x') + u".xml";
  ui_.goOn = false;
  // The last 7 characters, doc.xml, were replaced by 200 letters and .xml. The question then shows
  // three dots and the last 125 characters, which here are 121 letters and .xml.
  Fetch(longUrl);
  EXPECT_EQ(ui_.questions.back(),
            u"..." + longUrl.substr(longUrl.size() - 125) + u" is read-only on the server and cannot be written.");
}

TEST_F(RemoteEditManagerTest, AReferenceThatFailedIsNotFetchedAgainForTheSameDocument) {
  ASSERT_TRUE(dav_.Running());
  std::ofstream(dav_.File("doc.xml")) << "<doc/>";
  std::ofstream(dav_.File("other.xml")) << "<other/>";
  const std::u16string doc = Url("/doc.xml");
  const std::u16string other = Url("/other.xml");
  // Both documents are opened first, so that each can serve as the referring document for the
  // failed URL.
  ASSERT_FALSE(Fetch(doc).empty());
  ASSERT_FALSE(Fetch(other).empty());
  const std::u16string missing = Url("/missing.dtd");

  EXPECT_EQ(Fetch(missing, doc.c_str(), false), "");
  // Requests() waits for its own mark in the log, so this count is complete and a repeated request
  // could not slip in later unseen.
  EXPECT_EQ(Requests("/missing.dtd"), 1);
  EXPECT_EQ(Fetch(missing, doc.c_str(), false), "");
  // The server would treat this spelling as another file; the manager does not ask, because
  // failures are remembered without regard to case.
  EXPECT_EQ(Fetch(Url("/MISSING.dtd"), doc.c_str(), false), "");
  EXPECT_EQ(Requests("/missing.dtd"), 1) << "not asked again for the same document";
  EXPECT_EQ(Requests("/MISSING.dtd"), 0) << "failed URLs compare without regard to case";
  // The failure is remembered for each referring document, so another one leads to a new request.
  EXPECT_EQ(Fetch(missing, other.c_str(), false), "");
  EXPECT_EQ(Requests("/missing.dtd"), 2) << "asked again for another document";
  // Without a referring document the earlier failures do not count, and the URL is asked for
  // again.
  EXPECT_EQ(Fetch(missing, nullptr, false), "");
  EXPECT_EQ(Requests("/missing.dtd"), 3) << "and without a referring document";
}

TEST_F(RemoteEditManagerTest, AnFtpDocumentIsReadButNeverWrittenBack) {
  // The served folder lies inside the test's cache folder, so it is removed together with it.
  const fs::path served = cache_ / "served";
  fs::create_directories(served);
  std::ofstream(served / "doc.xml") << "<ftp/>";
  TestServer ftp("ftp_test_server.py", {served.string()});
  ASSERT_NE(ftp.Port(), 0);
  const std::u16string url = pvFromUtf8("ftp://127.0.0.1:" + std::to_string(ftp.Port()) + "/doc.xml");
  // No fetch function is installed yet, so the URL fails with a message instead of being read.
  EXPECT_EQ(Fetch(url), "") << "without a fetch FTP documents cannot be read";
  EXPECT_EQ(MessagesShown(), std::vector<std::u16string>{url + u" could not be opened."});

  pvSetRemoteFtpFetch([](const std::u16string& address) -> std::optional<std::vector<std::uint8_t>> {
    int status = 0;
    std::vector<std::uint8_t> content = pvDownloadUrl(pvToUtf8(address), &status);
    // The status decides, not the size: a failed download becomes no value, while an empty file
    // read successfully stays content.
    if (status != kDownloadOk) return std::nullopt;
    return content;
  });
  const std::string copy = Fetch(url);
  ASSERT_EQ(fileText(copy), "<ftp/>");
  std::ofstream(copy, std::ios::trunc) << "<ftp>changed</ftp>";
  // The message of the first, failed fetch is cleared before the save shows its own.
  ui_.clear();
  // The copy can be edited, but the save stops with a message that points to Save As, and the
  // served file keeps its text.
  EXPECT_FALSE(Copies().SaveToRemote(url.c_str()));
  EXPECT_EQ(MessagesShown(),
            std::vector<std::u16string>{u"You cannot directly save \"" + url +
                                        u"\" to the ftp site.\nHowever, you can click Save As from the File menu "
                                        u"to save this file as a local copy"});
  EXPECT_EQ(fileText(served / "doc.xml"), "<ftp/>");
}

TEST_F(RemoteEditManagerTest, CleanupDeletesEveryCopyAndKeepsFilesItDidNotMake) {
  ASSERT_TRUE(dav_.Running());
  std::ofstream(dav_.File("doc.xml")) << "<doc/>";
  const std::string copy = Fetch(Url("/doc.xml"));
  ASSERT_TRUE(fs::exists(copy));
  const fs::path mine = cache_ / "mine.xml";
  std::ofstream(mine) << "mine";
  // A file outside the cache folder may be recorded as a copy, so an entry alone does not give the
  // manager the right to delete the file.
  EXPECT_TRUE(Copies().RecordLocalCopy(u"http://example.org/mine.xml", pvFromUtf8(mine.string()).c_str()));
  pvRemoteEditCleanup();
  EXPECT_FALSE(fs::exists(copy));
  EXPECT_TRUE(fs::exists(mine)) << "a file outside the local-copy folder is not the manager's to delete";
  // The plain client holds no token, so its PUT goes through just when cleanup has released the
  // lock as well as deleted the copy.
  PVHttpResource(Url("/doc.xml"), false, false, prompt()).Put(bytes("<free/>"));
  EXPECT_EQ(fileText(dav_.File("doc.xml")), "<free/>");
}

}  // namespace
