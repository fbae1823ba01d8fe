/*
 * Checks how PVHttpResource reads, writes, creates and refuses documents, by comparing its state
 * and messages with the files in the server's folder. Each test starts a server of its own, builds
 * resources on its port and then changes files behind their back where a later failure is wanted.
 * The fixture loads the message texts once and installs a headless user interface for the length
 * of each test. Failures are compared by their text, which MessageOf takes from the expected
 * exception class.
 */
#include "platform/net/pvhttpconnection.h"
#include "platform/net/pvhttpexceptions.h"
#include "platform/net/tests/lighttpd_server.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "remote/webdav/pvhttpresource.h"
#include "resources/pvresources.h"
#include "remote/webdav/tests/webdav_test_support.h"
#include "shell/download/tests/pvtestserver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

// Plain HTTP resources against lighttpd with WebDAV, and against the
// download tests' server for the answers lighttpd never gives.

namespace {

using namespace webdavtest;

class HttpResourceTest : public ::testing::Test {
protected:
  // The expected texts are whole messages, so the catalog must be loaded before the first test
  // builds one.
  static void SetUpTestSuite() { ASSERT_TRUE(pvLoadDefaultResourceCatalog()); }
  HttpResourceTest() { pvSetUserInterface(&ui_); }
  // The interface is installed as a plain pointer to a member, so it is taken out before that
  // member is destroyed.
  ~HttpResourceTest() override { pvSetUserInterface(nullptr); }

  std::u16string Url(int port, const char* path) const {
    return pvFromUtf8("http://127.0.0.1:" + std::to_string(port) + path);
  }
  // The message of the failure the action raises; empty when it raises none.
  template <class Failure, class Action>
  static std::string MessageOf(Action action) {
    // Only the named exception class is caught: a failure of another class leaves the function and
    // fails the test instead of passing as an empty message.
    try {
      action();
    } catch (const Failure& failure) {
      return pvToUtf8(failure.GetMessage());
    }
    return {};
  }

  PVHeadlessUserInterface ui_{false};
};

TEST_F(HttpResourceTest, DocumentsAreReadAndWrittenWhole) {
  LighttpdServer server;
  ASSERT_TRUE(server.Running());
  std::ofstream(server.File("doc.xml")) << "<doc/>";
  std::ofstream(server.File("empty.xml"));

  PVHttpResource doc(Url(server.Port(), "/doc.xml"), true, false, prompt());
  EXPECT_FALSE(doc.IsReadOnly());
  EXPECT_FALSE(doc.IsMissing());
  EXPECT_TRUE(doc.IsLocked()) << "it tells the lock that was asked for";
  EXPECT_EQ(doc.GetUrl(), Url(server.Port(), "/doc.xml"));
  EXPECT_EQ(doc.Get(), bytes("<doc/>"));
  doc.Put(bytes("<doc>new</doc>"));
  EXPECT_EQ(fileText(server.File("doc.xml")), "<doc>new</doc>");

  PVHttpResource empty(Url(server.Port(), "/empty.xml"), false, false, prompt());
  // Get() tells an empty document (a vector of size 0) from a missing one (no value), so the
  // optional is tested before its content.
  const std::optional<Bytes> content = empty.Get();
  ASSERT_TRUE(content) << "an empty document is content";
  EXPECT_TRUE(content->empty());

  // The probe's result is kept from construction; Get() asks the server again and so notices that
  // the file went.
  std::filesystem::remove(server.File("doc.xml"));
  EXPECT_EQ(doc.Get(), std::nullopt) << "gone since it was probed";

  // The resource is probed while its folder exists, so it counts as writable and the PUT really
  // goes out; the server then answers 409 because the parent folder is gone.
  std::filesystem::create_directory(server.File("folder"));
  std::ofstream(server.File("folder/a.xml")) << "a";
  PVHttpResource inFolder(Url(server.Port(), "/folder/a.xml"), false, false, prompt());
  std::filesystem::remove_all(server.File("folder"));
  try {
    inFolder.Put(bytes("b"));
    FAIL() << "the folder is gone";
  } catch (const IOException& failure) {
    EXPECT_EQ(failure.GetCode(), 409);
    EXPECT_EQ(failure.GetMessage(), u"No Msg");
  }
}

TEST_F(HttpResourceTest, MissingDocumentsAreMadeOnlyWhenAskedFor) {
  LighttpdServer server;
  ASSERT_TRUE(server.Running());
  // With create set, the constructor itself makes the file, with 0 bytes, and the resource ends up
  // present and writable without a Put() by the caller.
  PVHttpResource made(Url(server.Port(), "/new.xml"), false, true, prompt());
  EXPECT_FALSE(made.IsMissing());
  EXPECT_FALSE(made.IsReadOnly());
  ASSERT_TRUE(std::filesystem::exists(server.File("new.xml")));
  EXPECT_EQ(std::filesystem::file_size(server.File("new.xml")), 0u);

  const std::u16string missing = Url(server.Port(), "/missing.xml");
  // The opening form raises the failure and, as the next check shows, leaves no file behind.
  EXPECT_EQ(MessageOf<CreationException>([&] { PVHttpResource(missing, false, false, prompt()); }),
            pvToUtf8(missing) + " could not be opened.");
  EXPECT_FALSE(std::filesystem::exists(server.File("missing.xml")));
  // The probing form takes the same missing URL without an exception and reports it through its
  // state.
  PVHttpResource probed(missing, prompt());
  EXPECT_TRUE(probed.IsMissing());
  EXPECT_TRUE(probed.IsReadOnly());
  EXPECT_FALSE(std::filesystem::exists(server.File("missing.xml")));

  EXPECT_EQ(MessageOf<CancelException>([&] { PVHttpResource(Url(server.Port(), "/private/x.xml"), prompt()); }),
            "No Msg") << "the headless log-in prompt is cancelled";
}

TEST_F(HttpResourceTest, ServersThatRefuseWritingGiveReadOnlyResources) {
  TestServer server("http_test_server.py");
  ASSERT_NE(server.Port(), 0);
  // Being read-only does not hinder reading: Get() still answers the content, while Put() names
  // the object path, not the whole URL, in its message.
  for (const char* path : {"/noallow/doc", "/lowerput/doc"}) {
    PVHttpResource resource(Url(server.Port(), path), false, false, prompt());
    EXPECT_TRUE(resource.IsReadOnly()) << path;
    EXPECT_FALSE(resource.IsMissing()) << path;
    EXPECT_EQ(resource.Get(), bytes("content"));
    EXPECT_EQ(MessageOf<IOException>([&] { resource.Put(bytes("x")); }),
              std::string(path) + " is read-only on the server and cannot be written.");
  }

  // The probe finds this document and the later GET does not, so the 404 must come back as no
  // value rather than as an exception.
  PVHttpResource vanishing(Url(server.Port(), "/vanishing/doc"), false, false, prompt());
  EXPECT_FALSE(vanishing.IsReadOnly());
  EXPECT_EQ(vanishing.Get(), std::nullopt) << "GET 404 reads as none";

  PVHttpResource redirected(Url(server.Port(), "/redirected/doc"), false, false, prompt());
  EXPECT_FALSE(redirected.IsMissing()) << "HEAD follows the redirection";

  // Here create is set but the server does not let the document be made, which gives the creation
  // message instead of the opening one.
  const std::u16string refusing = Url(server.Port(), "/create200/doc");
  EXPECT_EQ(MessageOf<CreationException>([&] { PVHttpResource(refusing, false, true, prompt()); }),
            pvToUtf8(refusing) + " could not be created on the server.");
  // The probing form does not raise on this status; the failure appears at Get(), with the number
  // 500 in its text.
  const std::u16string failing = Url(server.Port(), "/status/500");
  PVHttpResource probed(failing, prompt());
  EXPECT_EQ(MessageOf<IOException>([&] { probed.Get(); }), pvToUtf8(failing) + " could not be read: the server answered 500.");
  // A foreign scheme is refused while the URL is split, before a connection is needed.
  EXPECT_EQ(MessageOf<CreationException>([&] { PVHttpResource(u"ftp://127.0.0.1/doc", prompt()); }),
            "ftp://127.0.0.1/doc could not be opened.");
  // 99999 lies above the highest port, 65535, so this too fails in the URL and not on the network.
  EXPECT_EQ(MessageOf<CreationException>([&] { PVHttpResource(u"http://127.0.0.1:99999/doc", prompt()); }),
            "http://127.0.0.1:99999/doc could not be opened.");
}

TEST_F(HttpResourceTest, AnUnreachableServerFailsTheProbe) {
  // The port was free a moment ago, so nothing is expected to listen there.
  const int port = LighttpdServer::FreePort();
  const std::string text =
      MessageOf<CreationException>([&] { PVHttpResource(Url(port, "/doc.xml"), false, false, prompt()); });
  // Only the start is compared, since the reason after the colon is left open; rfind with position
  // 0 matches at the very beginning or not at all.
  EXPECT_EQ(text.rfind("http://127.0.0.1:" + std::to_string(port) + " could not be reached: ", 0), 0u) << text;
}

}  // namespace
