/*
 * Runs an FTP session class against a live server process and checks each outcome from several
 * sides: the completion, the files on disk, the server's log and the client's recorded
 * conversation. A test starts the server, opens a session by the name of a configured server, and
 * passes requests to Run, which pumps queued tasks on the test's own thread until the completion
 * is there. The server must be started before a session is opened, because starting it writes the
 * configuration with the port in use. Sessions opened under one server name share a pooled
 * connection, so the log's command counts show whether a login was repeated.
 */
#include "remote/ftp/log/pvftptransactions.h"
#include "remote/ftp/pvftplistparser.h"
#include "remote/ftp/tests/ftp_session_fixture.h"

#include <algorithm>
#include <random>
#include <thread>

// The FTP client against pyftpdlib on 127.0.0.1: logins, transfers, listings,
// file commands, broken and frozen servers.

namespace {

namespace fs = std::filesystem;

// The seed is fixed, so each run sends the same bytes and a failure can be repeated. The cast
// keeps the low eight bits of each number, so zeros and line ends turn up too, which a transfer in
// text mode could change.
std::string randomBytes(std::size_t size) {
  std::mt19937 generator(7);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(generator());
  return bytes;
}

// Moves the parser through its whole listing: Next is called before the first entry is read.
// Sorting by name takes the server's order out of the comparison.
std::vector<std::pair<std::u16string, bool>> namesOf(PVFtpListParser& parser) {
  std::vector<std::pair<std::u16string, bool>> names;
  for (parser.First(); parser.Next();) names.emplace_back(parser.GetName(), parser.IsDirectory());
  std::ranges::sort(names);
  return names;
}

}  // namespace

TEST_F(FtpSessionTest, LogsInOnceAndAsksTheHomeDirectoryOncePerServer) {
  StartServer();
  WriteBytes(ServedPath("top/a.htm"), "a");
  PVFtpSession& session = NewSession(u"passive");
  const PVFtpCompletion first = Run([&](auto target) { return session.List(target, kMessage, u"top"); });
  EXPECT_EQ(first.code, 0) << pvToUtf8(first.text);
  EXPECT_EQ(first.message, kMessage);
  ASSERT_NE(first.parser, nullptr);
  EXPECT_EQ(namesOf(*first.parser), (std::vector<std::pair<std::u16string, bool>>{{u"a.htm", false}}));
  const PVFtpCompletion second = Run([&](auto target) { return session.List(target, kMessage, u"top"); });
  EXPECT_EQ(second.code, 0);
  // A second session object under the same name takes over the connection that is already logged
  // in. Its question adds one PWD to the log but no USER, which gives the counts of 2 and 1 below.
  PVFtpSession& other = NewSession(u"passive");
  EXPECT_EQ(Run([&](auto target) { return other.PresentDirectory(target, kMessage); }).text, u"/");
  EXPECT_EQ(ServerCount("USER"), 1) << "the pooled connection stays logged in";
  EXPECT_EQ(ServerCount("PWD"), 2) << "once at the login, once asked for";
  const std::string conversation = Conversation();
  // The conversation is text a user may see, so the PASS command must appear there with dots in
  // place of the password.
  EXPECT_EQ(conversation.find(kPassword), std::string::npos);
  EXPECT_NE(conversation.find("PASS ... \r\n"), std::string::npos);
  EXPECT_NE(conversation.find("\r\n*** Ftp Client - Executing List Command\r\n"), std::string::npos);
}

TEST_F(FtpSessionTest, AWrongPasswordGivesTheServersRefusalAndTheNextLoginStartsAfresh) {
  StartServer();
  PVFtpSession& session = NewSession(u"wrong");
  const PVFtpCompletion refused = Run([&](auto target) { return session.List(target, kMessage, u"/"); });
  EXPECT_EQ(refused.code, 530);
  EXPECT_EQ(refused.text.substr(0, 4), u"530 ");
  // A refused login must not stay in the pool as a usable connection. The next request has to send
  // USER again, which is why the log holds two of them at the end.
  EXPECT_FALSE(PVFtpConnMgrWnd::Current()->IsConnected(u"wrong"));
  // The order matters: the file is written, then reloaded, and only then is the session configured
  // again, so that it picks up the corrected password.
  WriteConfig("<FtpNeighborhood>" + ServerElement("wrong", 1, kPassword) + "</FtpNeighborhood>");
  Reload();
  session.Configure(u"wrong", true);
  EXPECT_EQ(Run([&](auto target) { return session.List(target, kMessage, u"/"); }).code, 0);
  EXPECT_EQ(ServerCount("USER"), 2);
}

TEST_F(FtpSessionTest, AMissingPasswordIsAskedOnTheOwnersThreadAndNeverKept) {
  struct TypingUi : PVHeadlessUserInterface {
    TypingUi() : PVHeadlessUserInterface(false) {}
    std::optional<std::u16string> AskPassword(std::u16string_view prompt, std::u16string_view) override {
      prompts.emplace_back(prompt);
      askedOn = std::this_thread::get_id();
      // The answer starts without a value, which stands for a cancelled prompt; the test fills it
      // in before the second request.
      return answer;
    }
    std::vector<std::u16string> prompts;
    std::thread::id askedOn;
    std::optional<std::u16string> answer;
  } ui;
  pvSetUserInterface(&ui);
  StartServer({"--no-password-user", "free"});
  PVFtpSession& session = NewSession(u"nopassword");
  const PVFtpCompletion cancelled = Run([&](auto target) { return session.List(target, kMessage, u"/"); });
  EXPECT_EQ(cancelled.code, PVFtpSession::kNoPassword);
  EXPECT_EQ(cancelled.text, u"No password specified.\r\n");
  ASSERT_EQ(ui.prompts.size(), 1u);
  EXPECT_EQ(ui.prompts[0], u"Please enter your password to _taccess 127.0.0.1");
  // Run makes the request and pumps the queue on this thread. The ids are equal only if the
  // question is asked here and not on some other thread that does the network work.
  EXPECT_EQ(ui.askedOn, std::this_thread::get_id());
  ui.answer = u"secret";
  EXPECT_EQ(Run([&](auto target) { return session.List(target, kMessage, u"/"); }).code, 0);
  // One prompt came from the cancelled request and one from the typed answer, so neither outcome
  // was remembered from the first request to the second.
  EXPECT_EQ(ui.prompts.size(), 2u) << "a typed password serves one login";
  EXPECT_EQ(Conversation().find("secret"), std::string::npos);

  // This user is let in by the USER command alone. The configured password is empty here as well,
  // yet the number of prompts must stay at 2.
  WriteConfig("<FtpNeighborhood>" + ServerElement("free", 1, "", "free") + "</FtpNeighborhood>");
  Reload();
  PVFtpConnMgrWnd::Current()->AddServer(u"free");
  session.Configure(u"free");
  EXPECT_EQ(Run([&](auto target) { return session.List(target, kMessage, u"/"); }).code, 0);
  EXPECT_EQ(ui.prompts.size(), 2u) << "USER answered 230 needs no PASS";
  pvSetUserInterface(&ui_);
}

TEST_F(FtpSessionTest, FilesGoAndComeBackByteIdenticalInPassiveAndActiveMode) {
  StartServer();
  const std::string bytes = randomBytes(3 * 1024 * 1024);
  WriteBytes(folder_ + "/big.bin", bytes);
  for (const char16_t* server : {u"passive", u"active"}) {
    SCOPED_TRACE(pvToUtf8(server));
    PVFtpSession& session = NewSession(server);
    struct Progress {
      std::uint64_t last = 0;
      int calls = 0;
    } progress;
    // The callback receives the running total, not the size of the last block: after the upload
    // the last value must equal the file's size. The record lives outside the session, so it has
    // to last as long as the transfers that report to it.
    session.SetProgressCallback(
        [](std::uint64_t total, void* context) {
          auto* p = static_cast<Progress*>(context);
          p->last = total, ++p->calls;
        },
        &progress);
    // The folder "up" does not exist at first, so the first upload also has to make it. The
    // success text names only the last part of the path, as in "STOR passive.bin".
    const std::u16string remote = std::u16string(u"up/") + server + u".bin";
    const PVFtpCompletion stored = Run([&](auto target) {
      return session.StoreFile(target, kMessage, remote, pvFromUtf8(folder_ + "/big.bin"));
    });
    ASSERT_EQ(stored.code, 0) << pvToUtf8(stored.text);
    EXPECT_EQ(stored.text, u"STOR " + std::u16string(server) + u".bin completed successfully\r\n\r\n");
    EXPECT_EQ(readFileBytes(ServedPath("up/" + pvToUtf8(server) + ".bin")), bytes);
    EXPECT_EQ(progress.last, bytes.size());
    // For 3 MiB this asks for at least 3145728 / 512 = 6144 reports, so progress has to come in
    // small steps and not once at the end.
    EXPECT_GE(progress.calls, int(bytes.size() / 512));
    const std::string back = folder_ + "/back-" + pvToUtf8(server) + ".bin";
    const PVFtpCompletion retrieved =
        Run([&](auto target) { return session.RetrieveFile(target, kMessage, remote, pvFromUtf8(back)); });
    ASSERT_EQ(retrieved.code, 0) << pvToUtf8(retrieved.text);
    EXPECT_TRUE(readFileBytes(back) == bytes);
  }
  const std::string conversation = Conversation();
  EXPECT_NE(conversation.find("TYPE I\r\n"), std::string::npos);
  EXPECT_NE(conversation.find("PASV\r\n"), std::string::npos);
  // PORT sends the address and then the port as two more numbers, all separated by commas. The
  // search stops after the address because the port differs from run to run.
  EXPECT_NE(conversation.find("PORT 127,0,0,1,"), std::string::npos);
  EXPECT_NE(pvToUtf8(pvFtpTransactions()).find("Uploaded " + folder_ + "/big.bin as ftp://127.0.0.1/up/passive.bin"),
            std::string::npos);
}

TEST_F(FtpSessionTest, StoringIntoAMissingFolderMakesEachFolderDownThePath) {
  StartServer();
  WriteBytes(folder_ + "/x.bin", "x");
  PVFtpSession& session = NewSession(u"passive");
  EXPECT_EQ(Run([&](auto target) {
              return session.StoreFile(target, kMessage, u"a/b/c/x.bin", pvFromUtf8(folder_ + "/x.bin"));
            }).code,
            0);
  EXPECT_EQ(readFileBytes(ServedPath("a/b/c/x.bin")), "x");
  const std::string log = server_->Log();
  // The client climbs from the wanted folder until a CWD works, here at the root, then goes down
  // again with MKD and CWD for each missing part.
  const std::vector<std::string> expected{"CWD /a/b/c", "CWD /a/b/c", "CWD /a/b", "CWD /a", "CWD /",   "MKD a",
                                          "CWD /a",     "MKD b",      "CWD /a/b", "MKD c",  "CWD /a/b/c", "STOR x.bin"};
  std::size_t at = 0;
  for (const std::string& line : expected) {
    // The line end is part of the search, so "CWD /a" is not satisfied by "CWD /a/b". Searching on
    // from the last hit lets other log lines lie between the expected ones.
    at = log.find(line + "\n", at);
    ASSERT_NE(at, std::string::npos) << line << " in\n" << log;
  }
}

TEST_F(FtpSessionTest, RetrievingOverAnExistingFileThatMustNotBeReplacedKeepsIt) {
  StartServer();
  WriteBytes(ServedPath("doc.xml"), "<new/>");
  const std::string local = folder_ + "/doc.xml";
  WriteBytes(local, "<old/>");
  PVFtpSession& session = NewSession(u"passive");
  // The last argument forbids replacing a local file. The later call leaves it out, and the same
  // file is then overwritten.
  const PVFtpCompletion refused = Run(
      [&](auto target) { return session.RetrieveFile(target, kMessage, u"doc.xml", pvFromUtf8(local), 1, true); });
  EXPECT_EQ(refused.code, PVFtpSession::kCannotOpenFile);
  EXPECT_EQ(refused.text, u"Unable to open file " + pvFromUtf8(local) + u" for writing.\r\n");
  EXPECT_EQ(readFileBytes(local), "<old/>");
  // The transfer's last reply was read: the next exchange is in step.
  EXPECT_EQ(Run([&](auto target) { return session.RetrieveFile(target, kMessage, u"doc.xml", pvFromUtf8(local)); })
                .code,
            0);
  EXPECT_EQ(readFileBytes(local), "<new/>");
  EXPECT_NE(pvToUtf8(pvFtpTransactions()).find("Downloaded ftp://127.0.0.1/doc.xml as " + local), std::string::npos);
}

TEST_F(FtpSessionTest, ListAllWalksEachRealFolderOnceThroughLinksAndLoops) {
  StartServer();
  WriteBytes(ServedPath("top/a/one.txt"), "1");
  WriteBytes(ServedPath("top/b/two.txt"), "2");
  fs::create_directory_symlink("..", ServedPath("top/a/up"));   // a loop back to top
  fs::create_directory_symlink("a", ServedPath("top/also-a"));  // a second way into a
  fs::create_directory(ServedPath("top/empty"));
  PVFtpSession& session = NewSession(u"passive");
  // The request fills this list through a pointer, so the list must exist until the completion has
  // arrived.
  std::vector<PVFtpItem> items;
  const PVFtpCompletion done =
      Run([&](auto target) { return session.ListAll(target, kMessage, u"top", &items); });
  ASSERT_EQ(done.code, 0) << pvToUtf8(done.text);
  std::vector<std::u16string> paths;
  for (const PVFtpItem& item : items) paths.push_back(item.remotePath + (item.isDirectory ? u"/" : u""));
  std::ranges::sort(paths);
  // Both links are reported as folders, but nothing is listed below them: the file in "a" appears
  // once, under its real path, and "up" does not lead back into "top".
  EXPECT_EQ(paths, (std::vector<std::u16string>{u"top/a/", u"top/a/one.txt", u"top/a/up/", u"top/also-a/", u"top/b/",
                                                u"top/b/two.txt", u"top/empty/"}));
  EXPECT_EQ(ServerCount("LIST"), 4) << "top, a, b and empty";
  const auto link = std::ranges::find(items, u"top/also-a", &PVFtpItem::remotePath);
  ASSERT_NE(link, items.end());
  EXPECT_TRUE(link->isLink);
  EXPECT_EQ(link->kind, PVFtpItem::kRemoteDirectory);
  EXPECT_EQ(link->serverName, u"passive");

  std::vector<PVFtpItem> entry;
  // For a folder the result is its contents, so an empty one gives no items at all; for a file it
  // is the file itself.
  EXPECT_EQ(Run([&](auto target) { return session.ListEntry(target, kMessage, u"top/empty", &entry); }).code, 0);
  EXPECT_TRUE(entry.empty());
  EXPECT_EQ(Run([&](auto target) { return session.ListEntry(target, kMessage, u"top/b/two.txt", &entry); }).code, 0);
  ASSERT_EQ(entry.size(), 1u);
  EXPECT_EQ(entry[0].remotePath, u"top/b/two.txt");
  EXPECT_EQ(entry[0].size, 1);
  // The two blanks are part of the expected text: this heading is logged with no command name
  // between them.
  EXPECT_NE(Conversation().find("\r\n*** Ftp Client - Executing  Command\r\n"), std::string::npos);
}

TEST_F(FtpSessionTest, AWindowsServerListsTheSameItemsAsAUnixOne) {
  WriteBytes(ServedPath("f.txt"), "12345");
  fs::create_directory(ServedPath("sub"));
  std::vector<std::vector<std::pair<std::u16string, bool>>> listings;
  for (const bool windows : {false, true}) {
    // The first round's session goes before its server is replaced, and the next one is configured
    // from the file that StartServer writes anew.
    sessions_.clear();
    StartServer(windows ? std::vector<std::string>{"--windows"} : std::vector<std::string>{});
    PVFtpSession& session = NewSession(u"passive");
    const PVFtpCompletion listed = Run([&](auto target) { return session.List(target, kMessage, u"/"); });
    ASSERT_EQ(listed.code, 0) << pvToUtf8(listed.text);
    ASSERT_NE(listed.parser, nullptr);
    listings.push_back(namesOf(*listed.parser));
  }
  // The first listing is checked against fixed names before the two are compared, so two equally
  // empty listings cannot pass.
  EXPECT_EQ(listings[0], (std::vector<std::pair<std::u16string, bool>>{{u"f.txt", false}, {u"sub", true}}));
  EXPECT_EQ(listings[1], listings[0]);
}
