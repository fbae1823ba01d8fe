/*
 * Runs the FX clipboard functions against a clipboard in memory that the fixture installs for one
 * test. Clearing starts a new set of offers, and each put after it adds one more format beside the
 * others. The fake expects to be open whenever it is emptied or written, so a function that
 * forgets to open it fails the test. Tests also write the fake's fields directly, to act as
 * another program.
 */
#include "assets/pvfxclipboard.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A clipboard in memory: what was put, and what another program put.
class FakeClipboard : public FXClipboardPort {
public:
  bool Open() override {
    // A second Open without a Close is refused as well, so a call that leaves the clipboard open
    // makes the next one fail.
    if (refuse || open) return false;
    return open = true;
  }
  void Close() override { open = false; }
  void Empty() override {
    EXPECT_TRUE(open);
    offered.clear();
    cut.reset();
  }
  // Replaces everything offered before. Formats can therefore stand side by side only if each call
  // brings the earlier ones along in its content.
  bool Put(const FXClipboardContent& content) override {
    EXPECT_TRUE(open);
    offered.clear();
    if (content.text) offered[FXClipboardFormat::kUnicodeText] = *content.text;
    if (content.xmlText) offered[FXClipboardFormat::kXmlText] = *content.xmlText;
    if (content.xmlFile) offered[FXClipboardFormat::kXmlFile] = *content.xmlFile;
    if (!content.files.empty()) offered[FXClipboardFormat::kFiles] = FXUriList(content.files);
    cut = content.filesCut;
    ++puts;
    return true;
  }
  bool Offers(FXClipboardFormat format) override { return offered.count(format) > 0; }
  std::optional<std::u16string> Get(FXClipboardFormat format) override {
    auto found = offered.find(format);
    if (found == offered.end()) return std::nullopt;
    return found->second;
  }
  std::optional<bool> FilesCut() override { return cut; }

  std::map<FXClipboardFormat, std::u16string> offered;
  std::optional<bool> cut;
  bool open = false;
  bool refuse = false;
  int puts = 0;
};

class FxClipboard : public ::testing::Test {
protected:
  void SetUp() override { FXSetClipboardPort(&clipboard); }
  void TearDown() override {
    // Done while the port is still set, so that neither the contents nor the command carry over
    // into the next test. The port is then dropped because the fake dies with the fixture.
    FXClearClipboard();
    FXSetClipboardPort(nullptr);
  }
  FakeClipboard clipboard;
};

TEST_F(FxClipboard, WritersAfterOneClearingStandSideBySide) {
  FXClearClipboard();
  ASSERT_TRUE(FXPutXmlFile(u"/assets/a.gif"));
  ASSERT_TRUE(FXPutXmlText(u"snippet"));
  ASSERT_TRUE(FXPutClipboardText(u"Quenta Script Language\r\nrun"));
  FXSetClipboardCommand(kFXCopyCommand);
  EXPECT_TRUE(FXHasXmlFile() && FXHasXmlText() && FXHasClipboardText());
  EXPECT_FALSE(FXHasClipboardFiles());
  EXPECT_EQ(FXGetXmlText(), u"snippet");
  EXPECT_EQ(FXGetClipboardText(), u"Quenta Script Language\r\nrun");
  // The list of the one file, the same each time it is read.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(FXGetXmlFiles(), std::vector<std::u16string>{u"/assets/a.gif"});
  EXPECT_EQ(FXGetClipboardCommand(), kFXCopyCommand);
  // The calls above have all closed the clipboard behind them.
  EXPECT_FALSE(clipboard.open);

  FXClearClipboard();
  EXPECT_TRUE(clipboard.offered.empty());
  EXPECT_EQ(FXGetClipboardCommand(), 0);
  EXPECT_FALSE(FXHasXmlFile() || FXHasXmlText() || FXHasClipboardText() || FXHasClipboardFiles());
  EXPECT_TRUE(FXGetXmlFiles().empty());
  EXPECT_EQ(FXGetXmlText(), u"");
}

// A cut marks the files for file managers; another program's files leave the command as it was.
TEST_F(FxClipboard, FilesAndTheirCut) {
  FXClearClipboard();
  ASSERT_TRUE(FXPutClipboardFile(u"/docs/a b.xml"));
  EXPECT_FALSE(FXClipboardFilesCut());
  // The command comes after the file was put, so it has to reach the files already on the
  // clipboard.
  FXSetClipboardCommand(kFXCutCommand);
  EXPECT_TRUE(FXClipboardFilesCut());
  // A path becomes a file address with its space escaped, and even a single entry ends with a line
  // break.
  EXPECT_EQ(clipboard.offered[FXClipboardFormat::kFiles], u"file:///docs/a%20b.xml\r\n");
  EXPECT_EQ(FXGetClipboardFiles(), std::vector<std::u16string>{u"/docs/a b.xml"});

  FXClearClipboard();
  // The "#" line is skipped, the last line needs no line break, and "%25" is decoded once, to a
  // single "%".
  clipboard.offered[FXClipboardFormat::kFiles] = u"# from a file manager\r\nfile:///x/1.txt\r\nfile:///x/2%25.txt";
  clipboard.cut = true;
  EXPECT_EQ(FXGetClipboardFiles(), (std::vector<std::u16string>{u"/x/1.txt", u"/x/2%.txt"}));
  EXPECT_TRUE(FXClipboardFilesCut());
  // The cut mark is the other program's; the command is this program's own and stays 0 after the
  // clearing.
  EXPECT_EQ(FXGetClipboardCommand(), 0);
}

TEST_F(FxClipboard, AClipboardThatWillNotOpenGivesNothing) {
  FXClearClipboard();
  FXPutXmlText(u"kept");
  clipboard.refuse = true;
  EXPECT_FALSE(FXPutXmlFile(u"/a"));
  // The text is still in the fake, but it cannot be seen while opening is refused.
  EXPECT_FALSE(FXHasXmlText());
  EXPECT_EQ(FXGetXmlText(), u"");
  EXPECT_TRUE(FXGetClipboardFiles().empty());
  FXSetClipboardPort(nullptr);
  EXPECT_FALSE(FXPutClipboardText(u"t"));
  EXPECT_TRUE(FXGetXmlFiles().empty());
}

// The drop is handed over as its own data source, apart from the installed clipboard. Remote
// addresses come back as they were written, "%20" included, and remote files do not count as local
// ones.
TEST_F(FxClipboard, DropsOfFilesAndRemoteFiles) {
  FakeClipboard drop;
  drop.offered[FXClipboardFormat::kFtpFiles] = u"ftp://host/dir/a.htm\r\nftp://host/dir/b%20c.htm\r\n";
  EXPECT_TRUE(FXDataHasFtpFiles(drop));
  EXPECT_FALSE(FXDataHasFiles(drop));
  EXPECT_EQ(FXGetDroppedFtpFiles(drop),
            (std::vector<std::u16string>{u"ftp://host/dir/a.htm", u"ftp://host/dir/b%20c.htm"}));
  EXPECT_TRUE(FXGetDroppedFiles(drop).empty());
  EXPECT_EQ(FXUriList({u"/a/b.gif", u"ftp://h/x"}), u"file:///a/b.gif\r\nftp://h/x\r\n");
}

}  // namespace
