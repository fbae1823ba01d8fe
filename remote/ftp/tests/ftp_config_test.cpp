#include "remote/ftp/neighborhood/pvftpconfig.h"
#include "remote/ftp/neighborhood/pvftpserverinfo.h"
#include "remote/ftp/tests/ftp_config_fixture.h"

#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// FtpConfig.xml in a temporary asset folder: as created, as edited by hand,
// and as the ZAR Uzevuvidevoz's changes write it.

namespace {

constexpr char kNewFile[] =
    "<?xml version=\"1.0\" standalone=\"yes\"?>\r\n\r\n<FtpNeighborhood>\r\n</FtpNeighborhood>\r\n";

PVFtpServerInfo named(std::u16string name) {
  PVFtpServerInfo info;
  info.name = std::move(name);
  return info;
}

std::vector<std::u16string> listed(const PVFtpConfig& config, std::u16string_view folder) {
  std::vector<std::u16string> children;
  EXPECT_TRUE(config.ListFolder(folder, children));
  return children;
}

using Names = std::vector<std::u16string>;

}  // namespace

TEST_F(FtpConfigTest, FirstUseCreatesTheFourLinesAndAnEmptyRoot) {
  PVFtpConfig& config = *PVFtpConfig::Instance();
  EXPECT_EQ(ConfigBytes(), kNewFile);
  EXPECT_NE(config.FindFolder(u"\\FtpNeighborhood"), nullptr);
  EXPECT_TRUE(listed(config, u"\\FtpNeighborhood").empty());
  std::vector<std::u16string> none;
  EXPECT_FALSE(config.ListFolder(u"\\FtpNeighborhood\\Missing", none));
}

TEST_F(FtpConfigTest, NamesInAnyCaseReadTheSame) {
  WriteConfig("<ftpneighborhood><FTPFOLDER name=\"Work\"><ftpserver NAME=\"box\"><HOST name=\"h.example\" "
              "port=\"2121\"/></ftpserver></FTPFOLDER></ftpneighborhood>");
  PVFtpConfig& config = *PVFtpConfig::Instance();
  EXPECT_EQ(listed(config, u"\\FtpNeighborhood"), Names{u"\\FtpNeighborhood\\Work"});
  EXPECT_EQ(listed(config, u"\\FtpNeighborhood\\Work"), Names{u"box"});
  PVFtpServerInfo info;
  ASSERT_TRUE(pvFtpGetServerInfo(u"box", info));
  EXPECT_EQ(info.host, u"h.example");
  EXPECT_EQ(info.port, 2121);
}

TEST_F(FtpConfigTest, ASiteWinsOverInlineSettings) {
  PVSite& site = AddSite(u"Office", u"secret", u"", u"");
  site.Values().timeout = u"0";
  site.Values().port = u"";
  site.Values().connectionCount = 0;
  WriteConfig("<FtpNeighborhood><FtpServer Name=\"Office\"><Host Name=\"inline.example\" Port=\"99\"/>"
              "<User Name=\"inline\"/></FtpServer></FtpNeighborhood>");
  PVFtpServerInfo info;
  ASSERT_TRUE(pvFtpGetServerInfo(u"office", info));
  EXPECT_EQ(info.name, u"office");
  EXPECT_EQ(info.host, u"ftp.example.org");
  EXPECT_EQ(info.user, u"web");
  EXPECT_EQ(info.password, u"secret");
  EXPECT_EQ(info.port, 21);
  EXPECT_EQ(info.connectionCount, 1);
  EXPECT_EQ(info.idleDisconnect, 600);
  EXPECT_EQ(info.networkTimeout, 60);
  EXPECT_EQ(info.firewallKind, -1);
}

TEST_F(FtpConfigTest, AServerWithOnlyAHostGetsTheNewRecordValues) {
  WriteConfig("<FtpNeighborhood><FtpServer Name=\"bare\"><Host Name=\"bare.example\"/></FtpServer>"
              "</FtpNeighborhood>");
  PVFtpServerInfo info;
  ASSERT_TRUE(pvFtpGetServerInfo(u"bare", info));
  EXPECT_EQ(info.host, u"bare.example");
  EXPECT_EQ(info.port, 21);  // no Port: the new record's value, not 0
  EXPECT_EQ(info.passive, 0);
  EXPECT_EQ(info.user, u"");
  EXPECT_EQ(info.password, u"");
  EXPECT_EQ(info.account, u"");
  EXPECT_EQ(info.connectionCount, 1);
  EXPECT_EQ(info.idleDisconnect, 600);
  EXPECT_EQ(info.networkTimeout, 30);
  EXPECT_FALSE(pvFtpGetServerInfo(u"Bare", info));  // server names are exact
}

TEST_F(FtpConfigTest, HandEditedFileLoadsWithItsMends) {
  WriteConfig("<?xml version=\"1.0\"?>\n<FtpNeighborhood>\n"
              " <FtpFolder Name=\"A\"><FtpFolder Name=\"B\"><FtpFolder Name=\"C\">\n"
              "  <FtpServer Name=\"deep\"><Host Name=\"first.example\" Port=\"21\"/>"
              "<User Name=\"u\" Password=\"" + pvToUtf8(pvFtpScramblePassword(u"pw")) + "\" Account=\"acc\"/>"
              "<Connection Count=\"3\" IdleDisconnect=\"120\" NetworkTimeout=\"45\"/><Other/></FtpServer>\n"
              " </FtpFolder></FtpFolder></FtpFolder>\n"
              " <FtpServer><Host Name=\"unnamed.example\"/></FtpServer>\n"
              " <FtpServer Name=\"twice\"><Host Name=\"old.example\"/></FtpServer>\n"
              " <FtpServer Name=\"twice\"><Host Name=\"new.example\" Port=\" 2121x\"/></FtpServer>\n"
              "</FtpNeighborhood>\n");
  PVFtpConfig& config = *PVFtpConfig::Instance();
  EXPECT_EQ(listed(config, u"\\FtpNeighborhood\\A\\B\\C"), Names{u"deep"});
  EXPECT_EQ(listed(config, u"\\FtpNeighborhood"), (Names{u"\\FtpNeighborhood\\A", u"twice", u"twice"}));
  PVFtpServerInfo deep;
  ASSERT_TRUE(pvFtpGetServerInfo(u"deep", deep));
  EXPECT_EQ(deep.password, u"pw");
  EXPECT_EQ(deep.account, u"acc");
  EXPECT_EQ(deep.connectionCount, 3);
  EXPECT_EQ(deep.idleDisconnect, 120);
  EXPECT_EQ(deep.networkTimeout, 45);
  PVFtpServerInfo twice;
  ASSERT_TRUE(pvFtpGetServerInfo(u"twice", twice));
  EXPECT_EQ(twice.host, u"new.example");  // the later element wins
  EXPECT_EQ(twice.port, 2121);
  EXPECT_EQ(config.FindServer(u""), nullptr);
}

TEST_F(FtpConfigTest, AddServerRefusesANameUsedInAnotherFolder) {
  PVFtpConfig& config = *PVFtpConfig::Instance();
  ASSERT_TRUE(config.AddFolder(u"\\FtpNeighborhood", u"\\FtpNeighborhood\\One"));
  ASSERT_TRUE(config.AddServer(u"\\FtpNeighborhood\\One", named(u"srv")));
  const std::string before = ConfigBytes();
  EXPECT_FALSE(config.AddServer(u"\\FtpNeighborhood", named(u"srv")));
  EXPECT_FALSE(config.AddServer(u"\\FtpNeighborhood\\Missing", named(u"other")));
  EXPECT_EQ(ConfigBytes(), before);
}

TEST_F(FtpConfigTest, NewElementsSitOnTheirOwnLinesWithStartAndEndTags) {
  PVFtpConfig& config = *PVFtpConfig::Instance();
  ASSERT_TRUE(config.AddFolder(u"\\FtpNeighborhood", u"\\FtpNeighborhood\\Web"));
  EXPECT_EQ(ConfigBytes(),
            "<?xml version=\"1.0\" standalone=\"yes\"?>\r\n\r\n<FtpNeighborhood>\r\n"
            "  <FtpFolder Name=\"Web\"></FtpFolder>\r\n</FtpNeighborhood>\r\n");
  ASSERT_TRUE(config.AddServer(u"\\FtpNeighborhood\\Web", named(u"live")));
  ASSERT_TRUE(config.AddServer(u"\\FtpNeighborhood", named(u"top")));
  EXPECT_EQ(ConfigBytes(),
            "<?xml version=\"1.0\" standalone=\"yes\"?>\r\n\r\n<FtpNeighborhood>\r\n"
            "  <FtpFolder Name=\"Web\">\r\n    <FtpServer Name=\"live\"></FtpServer>\r\n  </FtpFolder>\r\n"
            "  <FtpServer Name=\"top\"></FtpServer>\r\n</FtpNeighborhood>\r\n");
  PVFtpConfig& reloaded = Reload();
  EXPECT_NE(reloaded.FindFolder(u"\\FtpNeighborhood\\Web"), nullptr);
  EXPECT_EQ(listed(reloaded, u"\\FtpNeighborhood\\Web"), Names{u"live"});
}

TEST_F(FtpConfigTest, DeletingAFolderForgetsEverythingInside) {
  PVFtpConfig& config = *PVFtpConfig::Instance();
  ASSERT_TRUE(config.AddFolder(u"\\FtpNeighborhood", u"\\FtpNeighborhood\\Out"));
  ASSERT_TRUE(config.AddFolder(u"\\FtpNeighborhood\\Out", u"\\FtpNeighborhood\\Out\\In"));
  ASSERT_TRUE(config.AddServer(u"\\FtpNeighborhood\\Out", named(u"a")));
  ASSERT_TRUE(config.AddServer(u"\\FtpNeighborhood\\Out\\In", named(u"b")));
  ASSERT_TRUE(config.AddServer(u"\\FtpNeighborhood", named(u"kept")));
  ASSERT_TRUE(config.DeleteFolder(u"\\FtpNeighborhood\\Out"));
  const auto expectGone = [](const PVFtpConfig& c) {
    EXPECT_EQ(c.FindServer(u"a"), nullptr);
    EXPECT_EQ(c.FindServer(u"b"), nullptr);
    EXPECT_EQ(c.FindFolder(u"\\FtpNeighborhood\\Out\\In"), nullptr);
    EXPECT_EQ(listed(c, u"\\FtpNeighborhood"), Names{u"kept"});
  };
  expectGone(config);
  expectGone(Reload());
  EXPECT_EQ(ConfigBytes(),
            "<?xml version=\"1.0\" standalone=\"yes\"?>\r\n\r\n<FtpNeighborhood>\r\n"
            "  <FtpServer Name=\"kept\"></FtpServer>\r\n</FtpNeighborhood>\r\n");
  PVFtpConfig& again = *PVFtpConfig::Instance();
  ASSERT_TRUE(again.DeleteServer(u"kept"));
  EXPECT_FALSE(again.DeleteServer(u"kept"));
  EXPECT_FALSE(again.DeleteFolder(u"\\FtpNeighborhood"));
}

TEST_F(FtpConfigTest, RenamingAFolderMovesTheFoldersInsideIt) {
  PVFtpConfig& config = *PVFtpConfig::Instance();
  ASSERT_TRUE(config.AddFolder(u"\\FtpNeighborhood", u"\\FtpNeighborhood\\Old"));
  ASSERT_TRUE(config.AddFolder(u"\\FtpNeighborhood\\Old", u"\\FtpNeighborhood\\Old\\Sub"));
  ASSERT_TRUE(config.RenameFolder(u"\\FtpNeighborhood\\Old", u"\\FtpNeighborhood\\New"));
  EXPECT_EQ(config.FindFolder(u"\\FtpNeighborhood\\Old"), nullptr);
  EXPECT_EQ(config.FindFolder(u"\\FtpNeighborhood\\Old\\Sub"), nullptr);
  EXPECT_NE(config.FindFolder(u"\\FtpNeighborhood\\New\\Sub"), nullptr);
  EXPECT_EQ(listed(config, u"\\FtpNeighborhood\\New"), Names{u"\\FtpNeighborhood\\New\\Sub"});
  ASSERT_TRUE(config.AddServer(u"\\FtpNeighborhood\\New", named(u"s")));
  ASSERT_TRUE(config.RenameServer(u"s", u"t"));
  EXPECT_EQ(config.FindServer(u"s"), nullptr);
  EXPECT_EQ(listed(Reload(), u"\\FtpNeighborhood\\New"), (Names{u"\\FtpNeighborhood\\New\\Sub", u"t"}));
}

TEST_F(FtpConfigTest, TextBeyondLatin1MakesTheNextSaveUtf16WithAMark) {
  PVFtpConfig& config = *PVFtpConfig::Instance();
  ASSERT_TRUE(config.AddFolder(u"\\FtpNeighborhood", u"\\FtpNeighborhood\\Caf\u00e9"));
  const std::string latin1 = ConfigBytes();
  EXPECT_NE(latin1.find("Caf\xe9\""), std::string::npos);  // one byte, no mark
  EXPECT_EQ(latin1.substr(0, 5), "<?xml");
  ASSERT_TRUE(config.AddFolder(u"\\FtpNeighborhood", u"\\FtpNeighborhood\\\u0141\u00f3d\u017a"));
  const std::string wide = ConfigBytes();
  ASSERT_GE(wide.size(), 4u);
  EXPECT_EQ(wide.substr(0, 4), std::string("\xff\xfe<\0", 4));
  EXPECT_NE(Reload().FindFolder(u"\\FtpNeighborhood\\\u0141\u00f3d\u017a"), nullptr);
}

TEST_F(FtpConfigTest, MarkupCharactersInANameSurviveASaveAndAReload) {
  ASSERT_TRUE(PVFtpConfig::Instance()->AddFolder(u"\\FtpNeighborhood", u"\\FtpNeighborhood\\R&D <1>"));
  EXPECT_NE(ConfigBytes().find("Name=\"R&amp;D &lt;1>\""), std::string::npos);
  PVFtpConfig& reloaded = Reload();
  EXPECT_NE(reloaded.FindFolder(u"\\FtpNeighborhood\\R&D <1>"), nullptr);
  EXPECT_EQ(listed(reloaded, u"\\FtpNeighborhood"), Names{u"\\FtpNeighborhood\\R&D <1>"});
}

// Read-only folders hold the super-user back from nothing: a child process
// that leaves the super-user first runs the check.
static bool asUnprivilegedChild(const std::function<bool()>& check) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    ::_exit(check() ? 0 : 1);
  }
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(FtpConfigTest, AnAssetFolderThatCannotBeWrittenSendsTheFileToThePerUserFolder) {
  const std::string userConfig = folder_ + "/config";
  ASSERT_EQ(::chmod(folder_.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(assets_.c_str(), 0555), 0);
  ASSERT_EQ(::setenv("XDG_CONFIG_HOME", userConfig.c_str(), 1), 0);
  EXPECT_TRUE(asUnprivilegedChild([&] {
    PVFtpConfig& config = *PVFtpConfig::Instance();
    return config.FilePath() == pvFromUtf8(userConfig + "/quenta/FtpConfig.xml") &&
           config.AddServer(u"\\FtpNeighborhood", named(u"mine")) && Reload().FindServer(u"mine");
  }));
  EXPECT_FALSE(std::filesystem::exists(ConfigPath()));
  EXPECT_NE(readFileBytes(userConfig + "/quenta/FtpConfig.xml").find("<FtpServer Name=\"mine\">"), std::string::npos);
}

TEST_F(FtpConfigTest, AFailedSaveIsReportedOnce) {
  PVFtpConfig::Instance();
  ASSERT_EQ(::chmod(folder_.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(assets_.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(ConfigPath().c_str(), 0666), 0);
  ASSERT_EQ(::chmod(assets_.c_str(), 0555), 0);
  EXPECT_TRUE(asUnprivilegedChild([&] {
    PVFtpConfig& config = *PVFtpConfig::Instance();
    const bool added = config.AddFolder(u"\\FtpNeighborhood", u"\\FtpNeighborhood\\Lost");
    const bool reported = config.TakeSaveFailure();
    return !added && reported && !config.TakeSaveFailure() && config.FindFolder(u"\\FtpNeighborhood\\Lost");
  }));
  EXPECT_EQ(ConfigBytes(), kNewFile);
}

TEST(FtpPasswordScramble, FlipsTheLowFiveBitsByTheKeyAndUndoesItself) {
  EXPECT_EQ(pvFtpScramblePassword(u""), u"");
  EXPECT_EQ(pvFtpScramblePassword(u"a"), u"p");  // 0x61 with 'Q': 0x60 | ((0x61 ^ 0x51) & 0x1F)
  for (const std::u16string text : {u"secret", u"A much longer password~", u"\u00e9t\u00e9 \u00ff"}) {
    const std::u16string scrambled = pvFtpScramblePassword(text);
    EXPECT_EQ(scrambled.size(), text.size());
    EXPECT_NE(scrambled, text);
    EXPECT_EQ(pvFtpScramblePassword(scrambled), text);
  }
}
