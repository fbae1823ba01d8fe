/*
 * Checks the life of a WebDAV lock: taken on opening, sent along with writes, refreshed by a
 * background thread and released when the resource is destroyed. A second, plain client shows from
 * outside whether the lock stands: its PUT gets 423 while it does and goes through afterwards. The
 * waiting function handed to PVWebDavLockingResource replaces real time, so the tests steer the
 * refresh thread: false lets it refresh again, true ends it. The access log shows which requests
 * reached the server.
 */
#include "platform/net/pvhttpconnection.h"
#include "platform/net/pvhttpexceptions.h"
#include "platform/net/tests/lighttpd_server.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "remote/webdav/locking/pvwebdavlockingresource.h"
#include "remote/webdav/locking/pvwebdavopen.h"
#include "remote/webdav/pvhttpresource.h"
#include "resources/pvresources.h"
#include "remote/webdav/tests/webdav_test_support.h"
#include "shell/download/tests/pvtestserver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

// Locked editing against lighttpd with mod_webdav, and a plain HTTP server
// without WebDAV.

namespace {

using namespace webdavtest;

// How many lines of the log hold the text; waits until there are at least
// `least` of them (only a server that never logs reaches the limit).
int logged(const LighttpdServer& server, const std::string& text, int least) {
  // The deadline turns a missing log line into a failed count instead of an endless loop.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (;;) {
    const std::string log = server.AccessLog();
    int count = 0;
    // The search goes on one character after the last hit, so two entries cannot be counted as
    // one.
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    // The count is returned as soon as it reaches the minimum, and it may be higher; comparing it
    // for equality therefore also catches extra requests already logged.
    if (count >= least || std::chrono::steady_clock::now() > deadline) return count;
    std::this_thread::yield();
  }
}

class LockingResourceTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { ASSERT_TRUE(pvLoadDefaultResourceCatalog()); }
  LockingResourceTest() { pvSetUserInterface(&ui_); }
  ~LockingResourceTest() override { pvSetUserInterface(nullptr); }

  std::u16string Url(const char* path) const {
    return pvFromUtf8("http://127.0.0.1:" + std::to_string(server_.Port()) + path);
  }
  // The status a second client's PUT gets.
  int OtherClientPut(const char* path) {
    // The second client asks for no lock and sends no token, so the server treats it as a stranger
    // to the lock.
    PVHttpResource other(Url(path), false, false, prompt());
    try {
      other.Put(bytes("<other/>"));
    } catch (const IOException& refused) {
      return refused.GetCode();
    }
    // Put() gives no status on success, so 204 here stands for any answer it accepted.
    return 204;
  }
  template <class Action>
  static std::string MessageOf(Action action) {
    // XException is the common base, so one helper serves for creation and I/O failures alike.
    try {
      action();
    } catch (const XException& failure) {
      return pvToUtf8(failure.GetMessage());
    }
    return {};
  }

  // A refresh wait that holds the refresh thread until Held() goes (declared
  // after the resource, so before the resource stops its refresh); the first
  // wait is told through waiting_.
  struct Held {
    std::promise<void>& release;
    ~Held() { release.set_value(); }
  };
  PVWebDavLockingResource::Wait HeldWait() {
    // A promise hands out its future once, so this can be called once in a test. share() gives a
    // copyable future, which keeps the lambda itself copyable.
    return [this, released = release_.get_future().share(), first = true](std::chrono::milliseconds) mutable {
      // A promise can be set once; without the exchange a second wait would throw.
      if (std::exchange(first, false)) waiting_.set_value();
      released.wait();
      return true;
    };
  }

  PVHeadlessUserInterface ui_{false};
  std::promise<void> waiting_;
  std::promise<void> release_;
  LighttpdServer server_;
};

TEST_F(LockingResourceTest, AnOpenedDocumentIsLockedWrittenWithItsTokenAndReleased) {
  ASSERT_TRUE(server_.Running());
  std::ofstream(server_.File("doc.xml")) << "<doc/>";
  {
    std::unique_ptr<PVWebDavResource> doc = PVWebDavOpenResource(Url("/doc.xml"), true, false);
    // The factory returns the base class; the cast shows which kind of resource it chose and gives
    // access to the token.
    auto* locking = dynamic_cast<PVWebDavLockingResource*>(doc.get());
    ASSERT_NE(locking, nullptr) << "lighttpd announces class 1";
    EXPECT_TRUE(doc->IsLocked());
    EXPECT_FALSE(doc->IsReadOnly());
    EXPECT_EQ(locking->Token().rfind(u"urn:uuid:", 0), 0u);
    EXPECT_EQ(doc->Get(), bytes("<doc/>"));

    EXPECT_EQ(OtherClientPut("/doc.xml"), 423) << "a second client cannot write";
    std::unique_ptr<PVWebDavResource> second = PVWebDavOpenResource(Url("/doc.xml"), true, false);
    EXPECT_FALSE(second->IsLocked()) << "a second lock is refused";
    // The refused resource is destroyed before the next check, so that an UNLOCK sent by its
    // destructor would show as a successful PUT.
    second.reset();
    EXPECT_EQ(OtherClientPut("/doc.xml"), 423) << "the refused second lock released nothing";

    // Line breaks, indentation and a two-byte UTF-8 letter show that the bytes arrive unchanged.
    const std::string saved = "<doc>\n  <p>caf\xc3\xa9</p>\n</doc>\n";
    doc->Put(bytes(saved));
    EXPECT_EQ(fileText(server_.File("doc.xml")), saved);
  }
  // The inner block has ended, so the destructor has sent its UNLOCK. The log is waited for, as
  // the server may write the line after it has answered.
  EXPECT_EQ(logged(server_, "UNLOCK /doc.xml 204", 1), 1);
  EXPECT_EQ(OtherClientPut("/doc.xml"), 204) << "released when the resource went";
}

TEST_F(LockingResourceTest, TheLockIsRefreshedAtOnceThenBeforeItTimesOut) {
  ASSERT_TRUE(server_.Running());
  std::ofstream(server_.File("doc.xml")) << "<doc/>";
  // The promise and the list are declared before the resource, so they outlive the refresh thread
  // that uses them.
  std::promise<void> stopped;
  std::vector<std::chrono::milliseconds> waits;
  auto inner = std::make_unique<PVHttpResource>(Url("/doc.xml"), true, false, prompt());
  // The first wait returns false, which leads to one more refresh; the second tells the test and
  // returns true, which ends the thread.
  PVWebDavLockingResource doc(inner, true, false, [&](std::chrono::milliseconds time) {
    waits.push_back(time);
    if (waits.size() < 2) return false;
    stopped.set_value();
    return true;
  });
  ASSERT_TRUE(doc.IsLocked());
  // The list is filled by the refresh thread. It is read once the second wait has been signalled
  // and the refresh stopped.
  stopped.get_future().wait();
  doc.StopRefresh();
  // lighttpd grants at most 600 seconds.
  EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(540000),
                                                           std::chrono::milliseconds(540000)}));
  // The initial lock and the two refreshes are all LOCK requests answered 200, hence 3.
  EXPECT_EQ(logged(server_, "LOCK /doc.xml 200", 3), 3) << "the lock, the refresh at once, one after the wait";
  EXPECT_EQ(MessageOf([&] { doc.Put(bytes("<late/>")); }),
            pvToUtf8(Url("/doc.xml")) +
                " could not be locked on the server: someone else may be editing it, and saving may overwrite "
                "their changes. Open it anyway?")
      << "a lock no longer refreshed counts as lost";
}

TEST_F(LockingResourceTest, ARefreshAnswersTheSameTokenAndTheLockStands) {
  ASSERT_TRUE(server_.Running());
  std::ofstream(server_.File("doc.xml")) << "<doc/>";
  auto inner = std::make_unique<PVHttpResource>(Url("/doc.xml"), true, false, prompt());
  // The held wait stops the background thread after its refresh at once, so no further one comes
  // from it while the test refreshes by hand.
  PVWebDavLockingResource doc(inner, true, false, HeldWait());
  const Held held{release_};
  const std::u16string token = doc.Token();
  // The answer is the granted time in seconds, the server's limit of 600.
  EXPECT_EQ(doc.RefreshLock(), 600);
  EXPECT_EQ(doc.Token(), token);
  EXPECT_EQ(OtherClientPut("/doc.xml"), 423);
}

TEST_F(LockingResourceTest, ARefusedRefreshEndsTheRefreshAndThePutSendsNothing) {
  // lighttpd grants every refresh: this server refuses them.
  TestServer plain("http_test_server.py");
  ASSERT_NE(plain.Port(), 0);
  const std::u16string url = pvFromUtf8("http://127.0.0.1:" + std::to_string(plain.Port()) + "/lostlock/doc");
  std::vector<std::chrono::milliseconds> waits;
  auto inner = std::make_unique<PVHttpResource>(url, true, false, prompt());
  PVWebDavLockingResource doc(inner, true, false, [&waits](std::chrono::milliseconds time) {
    waits.push_back(time);
    return false;
  });
  ASSERT_TRUE(doc.IsLocked()) << "the lock itself was granted";
  EXPECT_EQ(doc.Token(), u"opaquelocktoken:lost");
  // The refusal arrives on the refresh thread at a time the test cannot know, so HoldsLock() is
  // polled until it changes or a minute has passed.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (doc.HoldsLock() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  EXPECT_FALSE(doc.HoldsLock()) << "the refresh at once was refused";
  // The wait function runs after a successful refresh, so a refusal at once leaves the list empty.
  EXPECT_TRUE(waits.empty()) << "no wait followed the refused refresh";
  EXPECT_EQ(MessageOf([&] { doc.Put(bytes("<mine/>")); }),
            pvToUtf8(url) +
                " could not be locked on the server: someone else may be editing it, and saving may overwrite "
                "their changes. Open it anyway?")
      << "refused before sending: the server would answer 403";
}

TEST_F(LockingResourceTest, ADocumentWrittenWithoutItsLockIsRefusedBeforeAnyRequest) {
  ASSERT_TRUE(server_.Running());
  std::ofstream(server_.File("doc.xml")) << "<doc/>";
  auto inner = std::make_unique<PVHttpResource>(Url("/doc.xml"), false, false, prompt());
  // Opened without a lock, the locking resource reports itself read-only even though a plain
  // client could write this file.
  PVWebDavLockingResource doc(inner, false, false);
  EXPECT_TRUE(doc.IsReadOnly());
  EXPECT_FALSE(doc.IsLocked());
  EXPECT_EQ(MessageOf([&] { doc.Put(bytes("<x/>")); }),
            pvToUtf8(Url("/doc.xml")) + " is read-only on the server and cannot be written.");
  EXPECT_EQ(fileText(server_.File("doc.xml")), "<doc/>");
}

TEST_F(LockingResourceTest, ANewDocumentIsLockedOnceItsFirstPutMadeIt) {
  ASSERT_TRUE(server_.Running());
  // The document does not exist yet, so there is nothing to lock: the lock follows the first
  // Put(), which makes the file.
  std::unique_ptr<PVWebDavResource> made = PVWebDavNewResource(Url("/new.xml"));
  ASSERT_NE(dynamic_cast<PVWebDavLockingResource*>(made.get()), nullptr) << "judged by its folder";
  EXPECT_TRUE(made->IsMissing());
  EXPECT_FALSE(made->IsLocked());
  made->Put(bytes("<new/>"));
  EXPECT_FALSE(made->IsMissing());
  EXPECT_TRUE(made->IsLocked());
  EXPECT_EQ(fileText(server_.File("new.xml")), "<new/>");
  EXPECT_EQ(OtherClientPut("/new.xml"), 423);
  // The second Put() writes to a document that is now locked, so it succeeds just with the lock's
  // own token.
  made->Put(bytes("<new>2</new>"));
  EXPECT_EQ(fileText(server_.File("new.xml")), "<new>2</new>");

  // Making a new document refuses a URL that already exists and so does not overwrite it.
  EXPECT_EQ(MessageOf([&] { PVWebDavNewResource(Url("/new.xml")); }),
            pvToUtf8(Url("/new.xml")) + " could not be created on the server.");
}

TEST_F(LockingResourceTest, AServerWithoutWebDavGivesThePlainResource) {
  TestServer plain("http_test_server.py");
  ASSERT_NE(plain.Port(), 0);
  // A lock is asked for, but without WebDAV the factory falls back to the plain resource, and its
  // read-only state comes through.
  const std::u16string url = pvFromUtf8("http://127.0.0.1:" + std::to_string(plain.Port()) + "/noallow/doc");
  std::unique_ptr<PVWebDavResource> doc = PVWebDavOpenResource(url, true, false);
  EXPECT_NE(dynamic_cast<PVHttpResource*>(doc.get()), nullptr);
  EXPECT_TRUE(doc->IsReadOnly());
  // The factory answers null where the constructors of PVHttpResource raise: for a URL it cannot
  // take and for a cancelled log-in. Callers must test the pointer before using it.
  EXPECT_EQ(PVWebDavOpenResource(u"ftp://127.0.0.1/doc", true, false), nullptr);
  EXPECT_EQ(PVWebDavOpenResource(Url("/private/doc.xml"), true, false), nullptr) << "the log-in was cancelled";
}

}  // namespace
