/*
 * Takes documents through opening, saving and closing by URL, against a local WebDAV server and
 * against a plain HTTP server. An open makes a local copy in the cache and a lock on the server; a
 * save updates the copy and uploads it; a close removes both. The tests look at each step from
 * three sides: the document, the copy on disk, and the server's own files or its reply to a second
 * client. The remote manager has to be installed before the first open.
 */
#include "base/urls/pvremoteeditmgr.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/net/pvhttpconnection.h"
#include "platform/net/pvhttpexceptions.h"
#include "platform/net/tests/lighttpd_server.h"
#include "platform/text/pvutf.h"
#include "remote/webdav/localcopies/pvremoteeditmanager.h"
#include "remote/webdav/pvhttpresource.h"
#include "shell/download/tests/pvtestserver.h"
#include "shell/tests/doc_road_fakes.h"

// Documents opened from a WebDAV server, edited, saved and closed through
// the document road, with their local copies and locks.

namespace docroad {
namespace {

// Answers the open's question as the author would.
class QuestionUI final : public AnsweringUI {
public:
  // Keeps only the question's own text and ignores the other two arguments. The answer is whatever
  // goOn holds at that moment, so a test sets it before the open.
  bool Confirm(std::u16string_view question, std::u16string_view, std::u16string_view) override {
    questions.emplace_back(question);
    return goOn;
  }
  std::vector<std::u16string> questions;
  bool goOn = true;
};

struct RemoteDocTest : DocRoadTest {
  void SetUp() override {
    DocRoadTest::SetUp();
    // Set after the base set-up, so that this object receives the questions and messages of the
    // remote tests.
    pvSetUserInterface(&questionUi);
    pvInstallRemoteEditManager();
  }
  void TearDown() override {
    // The manager goes first, while the server member is still running and the remote manager is
    // still installed, because letting go of a remote document involves both.
    manager.reset();
    pvRemoteEditCleanup();
    DocRoadTest::TearDown();
  }
  std::u16string Url(const char* path) const {
    return pvFromUtf8("http://127.0.0.1:" + std::to_string(server.Port()) + path);
  }
  PVDoc* OpenUrl(const std::u16string& url) {
    const int index = Manager().Open(url);
    return index >= 0 ? Manager().GetDocument(index) : nullptr;
  }
  // The status another client's PUT of the document gets.
  int OtherPut(const std::u16string& url) {
    // A second resource for the same URL that is given no lock token, so the server treats its PUT
    // as another client's.
    PVHttpResource other(url, false, false, std::make_unique<PVUiHttpAuthHandler>());
    try {
      other.Put({'<', 'x', '/', '>'});
    } catch (const IOException& refused) {
      return refused.GetCode();
    }
    // A PUT that does not throw is reported as 204, whatever success code the server sent.
    return 204;
  }
  std::string CopyOf(const std::u16string& url) {
    const PVWChar* copy = PVRemoteEditMgr::GetInstance().GetLocalCopy(url.c_str());
    // An empty string stands for having no local copy.
    return copy ? pvToUtf8(copy) : std::string();
  }

  QuestionUI questionUi;
  LighttpdServer server;
};

TEST_F(RemoteDocTest, ARemoteDocumentIsOpenedLockedSavedToItsServerAndReleasedOnClose) {
  if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
  ASSERT_TRUE(server.Running());
  std::filesystem::copy_file(std::string(QN_TESTDATA) + "/sample/book.xml", server.File("book.xml"));
  const std::u16string url = Url("/book.xml");
  PVDoc* doc = OpenUrl(url);
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(questionUi.questions.empty()) << "locked: nothing to ask";
  EXPECT_EQ(doc->GetPathName(), url);
  EXPECT_TRUE(doc->GetEditor()->IsRemote());
  EXPECT_FALSE(doc->IsModified());
  const std::string copy = CopyOf(url);
  ASSERT_EQ(copy, dir + "/cache/quenta/remote/127.0.0.1/book.xml");
  // 423 is WebDAV's Locked. The refusal also means that the other client's bytes did not reach the
  // file, so the later comparison of server and copy holds.
  EXPECT_EQ(OtherPut(url), 423) << "locked while it is open";

  TypeAt(*doc, u"A Field Guide", u'X');
  EXPECT_TRUE(doc->OnCommand(PVDoc::kCmdSave));
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(readFile(server.File("book.xml").string()), readFile(copy)) << "the server has the saved bytes";
  // Equality with the stored file shows that the typed X is the only difference the save may make.
  EXPECT_EQ(readFile(copy), readFile(std::string(QN_TESTDATA) + "/docroad/book-typed.xml"));

  EXPECT_TRUE(doc->OnCommand(PVDoc::kCmdClose));
  EXPECT_FALSE(std::filesystem::exists(copy)) << "the local copy goes with the document";
  // The same PUT that was refused above now goes through, so the lock was really released on the
  // server and not just forgotten locally.
  EXPECT_EQ(OtherPut(url), 204) << "and the lock";
}

TEST_F(RemoteDocTest, ARefusedUploadLeavesTheDocumentChangedAndTheServerAlone) {
  if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
  ASSERT_TRUE(server.Running());
  std::filesystem::create_directory(server.File("sub"));
  std::filesystem::copy_file(std::string(QN_TESTDATA) + "/sample/book.xml", server.File("sub/book.xml"));
  const std::u16string url = Url("/sub/book.xml");
  PVDoc* doc = OpenUrl(url);
  ASSERT_NE(doc, nullptr);
  // The document's folder goes: the server cannot take the document back.
  std::filesystem::remove_all(server.File("sub"));

  TypeAt(*doc, u"A Field Guide", u'X');
  // Drops earlier messages, so the one examined below comes from the save.
  questionUi.clear();
  // True says that the command was handled, not that the upload worked. The failure shows in the
  // modified flag and in the message.
  EXPECT_TRUE(doc->OnCommand(PVDoc::kCmdSave));
  EXPECT_TRUE(doc->IsModified());
  ASSERT_FALSE(questionUi.shown().empty());
  EXPECT_EQ(questionUi.shown().back().text, url + u" could not be saved.");
  const std::string copy = CopyOf(url);
  ASSERT_FALSE(copy.empty()) << "the local copy stays";
  EXPECT_NE(readFile(copy).find("XA Field Guide"), std::string::npos) << "with the edit";
  EXPECT_FALSE(std::filesystem::exists(server.File("sub"))) << "nothing was made on the server";
}

TEST_F(RemoteDocTest, ADocumentTheServerWillNotTakeBackOpensOnlyWhenTheAuthorAgrees) {
  TestServer plain("http_test_server.py");
  ASSERT_NE(plain.Port(), 0);
  const std::u16string url = pvFromUtf8("http://127.0.0.1:" + std::to_string(plain.Port()) + "/noallow/doc.xml");
  questionUi.goOn = false;
  EXPECT_EQ(OpenUrl(url), nullptr);
  // Comparing the whole list also proves that the question came exactly once.
  EXPECT_EQ(questionUi.questions, std::vector<std::u16string>{url + u" is read-only on the server and cannot be written."});
  EXPECT_TRUE(PVRemoteEditMgr::GetInstance().HasNoEntry(url.c_str()));
  EXPECT_FALSE(std::filesystem::exists(dir + "/cache/quenta/remote/127.0.0.1/noallow/doc.xml")) << "no copy is left";
}

}  // namespace
}  // namespace docroad
