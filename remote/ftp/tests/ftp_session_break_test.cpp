#include "remote/ftp/session/pvftpfetch.h"
#include "remote/ftp/tests/ftp_session_fixture.h"

#include <atomic>
#include <thread>

// The FTP client when servers break, freeze or time out; requests that
// overlap; paths against the home directory; what it refuses to send.

namespace {

namespace fs = std::filesystem;

using namespace std::chrono_literals;


bool noPartialFilesIn(const std::string& folder) {
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".part") return false;
  return true;
}

}  // namespace

TEST_F(FtpSessionTest, AServerKilledDuringADownloadLeavesTheLocalFileAsItWas) {
  StartServer();
  WriteBytes(ServedPath("big.bin"), std::string(8 * 1024 * 1024, 'n'));
  const std::string local = folder_ + "/big.bin";
  WriteBytes(local, "the user's file");
  PVFtpSession& session = NewSession(u"passive");
  session.SetProgressCallback([](std::uint64_t, void* server) { static_cast<FtpServerProcess*>(server)->Kill(); },
                              server_.get());
  const PVFtpCompletion broken =
      Run([&](auto target) { return session.RetrieveFile(target, kMessage, u"big.bin", pvFromUtf8(local)); });
  EXPECT_GE(broken.code, 10000);
  EXPECT_FALSE(broken.text.empty());
  EXPECT_EQ(readFileBytes(local), "the user's file");
  EXPECT_TRUE(noPartialFilesIn(folder_));
}

TEST_F(FtpSessionTest, ADownloadBrokenByADroppedConnectionRunsWholeAgainOnAFreshLogin) {
  StartServer({}, "1");
  const std::string bytes(2 * 1024 * 1024, 'b');
  WriteBytes(ServedPath("doc.bin"), bytes);
  PVFtpSession& session = NewSession(u"passive");
  EXPECT_EQ(Run([&](auto target) { return session.List(target, kMessage, u"/"); }).code, 0);
  // The server closes the idle connection: the pool lets it go.
  ASSERT_TRUE(eventually([] { return !PVFtpConnMgrWnd::Current()->IsConnected(u"passive"); }));
  const std::string local = folder_ + "/doc.bin";
  EXPECT_EQ(Run([&](auto target) { return session.RetrieveFile(target, kMessage, u"doc.bin", pvFromUtf8(local)); })
                .code,
            0);
  EXPECT_TRUE(readFileBytes(local) == bytes);
  EXPECT_EQ(ServerCount("USER"), 2);
  EXPECT_EQ(ServerCount("PWD"), 1) << "the home directory is known for the life of the pool";
}

TEST_F(FtpSessionTest, AFrozenServerTimesOutAndAnAbortEndsTheWait) {
  PVFtpSession::SetSocketTimeoutForTests(2);
  StartServer();
  PVFtpSession& session = NewSession(u"passive");
  EXPECT_EQ(Run([&](auto target) { return session.List(target, kMessage, u"/"); }).code, 0);
  server_->Freeze();
  const PVFtpCompletion timedOut = Run([&](auto target) { return session.List(target, kMessage, u"/"); });
  EXPECT_EQ(timedOut.code, 10004);
  EXPECT_EQ(timedOut.text, u"Blocking call cancelled\r\n");

  PVFtpSession::SetSocketTimeoutForTests(3600);
  PVFtpSession& patient = NewSession(u"active");
  const std::size_t before = recorder_->got.size();
  ASSERT_TRUE(patient.List(Target(), kMessage, u"/"));
  patient.Abort();
  const PVFtpCompletion aborted = AwaitCompletion(before);
  EXPECT_NE(aborted.code, 0);
}

TEST_F(FtpSessionTest, DestroyingASessionDuringATransferEndsItAndKeepsNoPartOfTheFile) {
  StartServer();
  WriteBytes(ServedPath("big.bin"), std::string(16 * 1024 * 1024, 'd'));
  const std::string local = folder_ + "/big.bin";
  std::atomic<bool> started{false};
  {
    auto session = std::make_unique<PVFtpSession>();
    session->Configure(u"passive");
    session->SetProgressCallback([](std::uint64_t, void* flag) { *static_cast<std::atomic<bool>*>(flag) = true; },
                                 &started);
    ASSERT_TRUE(session->RetrieveFile(Target(), kMessage, u"big.bin", pvFromUtf8(local)));
    ASSERT_TRUE(eventually([&] { return started.load(); }));
  }
  EXPECT_FALSE(fs::exists(local));
  EXPECT_TRUE(noPartialFilesIn(folder_));
}

TEST_F(FtpSessionTest, OneRequestAtATimeAndTheUnknownServerHasNoConnection) {
  StartServer();
  WriteBytes(ServedPath("top/x.txt"), "x");
  PVFtpSession& session = NewSession(u"passive");
  const std::size_t before = recorder_->got.size();
  ASSERT_TRUE(session.List(Target(), kMessage, u"/"));
  EXPECT_FALSE(session.List(Target(), kMessage + 1, u"/"));
  EXPECT_EQ(AwaitCompletion(before).message, kMessage);

  // After any request but Change Directory the next starts in the base directory.
  EXPECT_EQ(Run([&](auto target) { return session.ChangeDirectory(target, kMessage, u"top"); }).code, 0);
  EXPECT_EQ(Run([&](auto target) { return session.PresentDirectory(target, kMessage); }).text, u"/top");
  EXPECT_EQ(Run([&](auto target) { return session.PresentDirectory(target, kMessage); }).text, u"/");

  PVFtpSession& unknown = NewSession(u"nowhere");
  const PVFtpCompletion none = Run([&](auto target) { return unknown.List(target, kMessage, u"/"); });
  EXPECT_EQ(none.code, PVFtpSession::kNoConnection);
  EXPECT_EQ(none.text, u"Unable to acquire an FTP connection.\r\n");
  EXPECT_NE(Conversation().find("\r\nUnable to acquire an FTP connection for the List command.\r\n"),
            std::string::npos);
}

TEST_F(FtpSessionTest, PathsStayInsideTheHomeDirectoryAndCommandsWorkInTheirFolder) {
  StartServer();
  WriteBytes(ServedPath("home/u/docs/a.htm"), "a");
  PVFtpSession& session = NewSession(u"passive");
  PVFtpConnMgrWnd::Current()->SetHomeDirectory(u"passive", u"/home/u");  // known before the first login
  for (const char16_t* path : {u"docs/a.htm", u"/docs/a.htm"}) {
    WriteBytes(ServedPath("home/u/docs/a.htm"), "a");
    const PVFtpCompletion deleted = Run([&](auto target) { return session.DeleteFile(target, kMessage, path); });
    EXPECT_EQ(deleted.code, 0) << pvToUtf8(deleted.text);
    EXPECT_EQ(deleted.text, u"DELE a.htm completed successfully\r\n\r\n");
    EXPECT_FALSE(fs::exists(ServedPath("home/u/docs/a.htm")));
  }
  EXPECT_EQ(ServerCount("CWD /home/u/docs"), 2);
  EXPECT_EQ(ServerCount("PWD"), 0);

  WriteBytes(ServedPath("home/u/a/x.htm"), "x");
  fs::create_directory(ServedPath("home/u/b"));
  EXPECT_EQ(Run([&](auto target) { return session.Rename(target, kMessage, u"a/x.htm", u"b/y.htm"); }).text,
            u"RNFR x.htm RNTO y.htm completed successfully\r\n\r\n");
  EXPECT_TRUE(fs::exists(ServedPath("home/u/a/y.htm"))) << "renamed inside the old path's folder";
  EXPECT_EQ(Run([&](auto target) { return session.Rename(target, kMessage, u"a/missing", u"a/z"); }).code, 550);
  EXPECT_EQ(ServerCount("RNTO"), 1);
  EXPECT_EQ(Run([&](auto target) { return session.MakeDirectory(target, kMessage, u"a/new"); }).code, 0);
  EXPECT_TRUE(fs::is_directory(ServedPath("home/u/a/new")));
  EXPECT_EQ(Run([&](auto target) { return session.DeleteDirectory(target, kMessage, u"a/new"); }).code, 0);
  EXPECT_FALSE(fs::exists(ServedPath("home/u/a/new")));
  const int mkdBefore = ServerCount("MKD");
  EXPECT_EQ(Run([&](auto target) { return session.MakeFullPath(target, kMessage, u"a"); }).code, 0);
  EXPECT_EQ(ServerCount("MKD"), mkdBefore) << "a path that exists is only visited";
  EXPECT_EQ(Run([&](auto target) { return session.Quit(target, kMessage); }).text, u"QUIT command was successful.\r\n");
}

TEST_F(FtpSessionTest, ArgumentsThatWouldEndTheCommandLineAreNeverSent) {
  StartServer();
  WriteBytes(ServedPath("keep.txt"), "k");
  PVFtpSession& session = NewSession(u"passive");
  for (const std::u16string& path : {std::u16string(u"x\r\nDELE keep.txt"), std::u16string(u"x\nDELE keep.txt"),
                                    std::u16string(u"x\0DELE keep.txt", 15)}) {
    const PVFtpCompletion refused = Run([&](auto target) { return session.DeleteFile(target, kMessage, path); });
    EXPECT_EQ(refused.code, PVFtpSession::kUnsafeArgument);
    EXPECT_FALSE(refused.text.empty());
  }
  EXPECT_EQ(ServerCount("DELE"), 0);
  EXPECT_TRUE(fs::exists(ServedPath("keep.txt")));
}

TEST_F(FtpSessionTest, APassiveReplyNamingAnotherHostStillTalksToTheControlPeer) {
  StartServer({"--masquerade", "10.255.255.1"});
  WriteBytes(ServedPath("f.txt"), "f");
  PVFtpSession& session = NewSession(u"passive");
  const PVFtpCompletion listed = Run([&](auto target) { return session.List(target, kMessage, u"/"); });
  EXPECT_EQ(listed.code, 0) << pvToUtf8(listed.text);
  EXPECT_NE(Conversation().find("10,255,255,1"), std::string::npos);
}

TEST_F(FtpSessionTest, FilesWithTheTextExtensionsGoAsText) {
  StartServer();
  AddTestSite(u"site");
  pvSetTextExtensions({u"*.htm"});
  PVFtpSession& session = NewSession(u"site");
  const std::string text = "<p>one</p>\r\n<p>two</p>\r\n";
  WriteBytes(folder_ + "/x.HTM", text);
  WriteBytes(folder_ + "/y.bin", text);
  for (const char* name : {"x.HTM", "y.bin"}) {
    const std::u16string local = pvFromUtf8(folder_ + "/" + name);
    ASSERT_EQ(Run([&](auto target) { return session.StoreFile(target, kMessage, pvFromUtf8(name), local); }).code, 0);
  }
  EXPECT_EQ(readFileBytes(ServedPath("y.bin")), text);
  EXPECT_EQ(readFileBytes(ServedPath("x.HTM")), "<p>one</p>\n<p>two</p>\n") << "the server stores text its way";
  const std::string back = folder_ + "/back.htm";
  ASSERT_EQ(Run([&](auto target) { return session.RetrieveFile(target, kMessage, u"x.HTM", pvFromUtf8(back)); }).code,
            0);
  EXPECT_EQ(readFileBytes(back), text);
  const std::string conversation = Conversation();
  EXPECT_LT(conversation.find("TYPE A\r\n"), conversation.find("STOR x.HTM"));
  EXPECT_LT(conversation.find("TYPE I\r\n", conversation.find("STOR x.HTM")), conversation.find("STOR y.bin"));
}

TEST_F(FtpSessionTest, AUrlNamingASiteIsFetchedThroughThatSitesSession) {
  StartServer();
  pvSetFtpPoster(nullptr);  // as in the command-line tools: completions come on the worker
  AddTestSite(u"docsite");
  EXPECT_EQ(pvFtpServerOfUrl(u"ftp://docsite/doc.xml"), u"docsite");
  EXPECT_EQ(pvFtpServerOfUrl(u"ftp://passive/doc.xml"), u"passive");
  EXPECT_EQ(pvFtpServerOfUrl(u"ftp://127.0.0.1/doc.xml"), u"");
  EXPECT_EQ(pvFtpServerOfUrl(u"http://docsite/doc.xml"), u"");

  WriteBytes(ServedPath("docs/my doc.xml"), "<doc>remote</doc>");
  const std::string local = folder_ + "/copy.xml";
  WriteBytes(local, "<doc>old copy</doc>");
  int waits = 0;
  pvSetFtpWait([&](const std::function<bool()>& done, std::u16string_view what, const std::function<void()>&) {
    ++waits;
    EXPECT_EQ(what, u"ftp://docsite/docs/my%20doc.xml");
    eventually(done);
  });
  const PVFtpFetchResult fetched = pvFtpFetchFile(u"ftp://docsite/docs/my%20doc.xml", pvFromUtf8(local));
  EXPECT_EQ(fetched.code, 0) << pvToUtf8(fetched.text);
  EXPECT_EQ(readFileBytes(local), "<doc>remote</doc>");
  EXPECT_EQ(waits, 1);
  pvSetFtpWait(nullptr);

  const PVFtpFetchResult missing = pvFtpFetchFile(u"ftp://docsite/docs/missing.xml", pvFromUtf8(local));
  EXPECT_EQ(missing.code, 550);
  EXPECT_EQ(readFileBytes(local), "<doc>remote</doc>");
  EXPECT_EQ(pvFtpFetchFile(u"ftp://nowhere/doc.xml", pvFromUtf8(local)).code, PVFtpSession::kNoConnection);
}

TEST_F(FtpSessionTest, FirewallLoginsSpeakToTheFirewallFirst) {
  StartServer({"--proxy-for", "target.example", "--user", "fw:fwpass", "--user", "tester@target.example:secret"});
  const struct {
    int kind;
    std::vector<std::string> conversation;
  } cases[] = {
      {0, {"USER fw", "PASS fwpass", "SITE target.example", "USER tester", "PASS secret"}},
      {2, {"OPEN target.example", "USER tester", "PASS secret"}},
      {4, {"USER tester@target.example", "PASS secret"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::u16string name = u"firewall" + pvFromUtf8(std::to_string(c.kind));
    AddTestSite(name, [&](PVSiteValues& values) {
      values.host = u"target.example";  // reached through the firewall only
      values.useFirewall = true;
      values.firewallType = c.kind;
      values.firewallHost = u"127.0.0.1";
      values.firewallPort = pvFromUtf8(std::to_string(server_->Port()));
      values.firewallUser = u"fw";
      values.firewallPassword = u"fwpass";
    });
    PVFtpSession& session = NewSession(name);
    const int before = ServerCount("");
    const PVFtpCompletion listed = Run([&](auto target) { return session.List(target, kMessage, u"/"); });
    EXPECT_EQ(listed.code, 0) << pvToUtf8(listed.text);
    const std::string log = server_->Log();
    std::size_t at = 0;
    for (int skipped = 0; skipped < before; ++skipped) at = log.find('\n', at) + 1;
    for (const std::string& line : c.conversation) {
      at = log.find(line + "\n", at);
      ASSERT_NE(at, std::string::npos) << line << " in\n" << log;
    }
    sessions_.clear();
  }
  EXPECT_EQ(Conversation().find("fwpass"), std::string::npos);
}
