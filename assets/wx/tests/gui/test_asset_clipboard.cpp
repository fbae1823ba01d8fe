// The asset formats on the desktop's clipboard, from this program and another.
#include "assets/pvfxclipboard.h"
#include "assets/wx/pvfxdragsources.h"
#include "assets/wx/pvwxclipboardport.h"
#include "platform/guitest/pvguitest.h"

#include <gtest/gtest.h>

#include <wx/clipbrd.h>

#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace qnbuild {
extern const char CLIPBOARD_HELPER[];
}

namespace {

// Each test starts and ends with an empty clipboard, so none sees what another left there. The
// fixture owns the port, so TearDown takes it out of use before the port is destroyed.
class AssetClipboardX : public ::testing::Test {
protected:
  void SetUp() override {
    FXSetClipboardPort(&port);
    FXClearClipboard();
  }
  void TearDown() override {
    FXClearClipboard();
    FXSetClipboardPort(nullptr);
  }
  PVWxClipboardPort port;
};

// Reads the clipboard without the port, to see the exact bytes another program would get. The two
// placeholder texts make a failed comparison tell whether opening or reading went wrong.
std::string rawBytes(const wxDataFormat& format) {
  if (!wxTheClipboard->Open()) return "<not open>";
  wxCustomDataObject object(format);
  const bool got = wxTheClipboard->GetData(object);
  wxTheClipboard->Close();
  return got ? std::string(static_cast<const char*>(object.GetData()), object.GetSize()) : "<none>";
}

// A Put on the port replaces the whole content, so this checks that each later writer keeps the
// formats written before it.
TEST_F(AssetClipboardX, TheThreeWritersStandSideBySideUntilCleared) {
  ASSERT_TRUE(FXPutXmlFile(u"/assets/images/caf\u00e9.gif"));
  ASSERT_TRUE(FXPutXmlText(u"<b>bold</b>"));
  ASSERT_TRUE(FXPutClipboardText(u"Quenta Script Language\r\nSelection.Text = \"x\""));
  FXSetClipboardCommand(kFXCopyCommand);

  EXPECT_TRUE(FXHasXmlFile());
  EXPECT_TRUE(FXHasXmlText());
  EXPECT_TRUE(FXHasClipboardText());
  EXPECT_FALSE(FXHasClipboardFiles());
  EXPECT_EQ(FXGetXmlText(), u"<b>bold</b>");
  EXPECT_EQ(FXGetClipboardText(), u"Quenta Script Language\r\nSelection.Text = \"x\"");
  // Reads twice, because reading the files must not use them up.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(FXGetXmlFiles(), std::vector<std::u16string>{u"/assets/images/caf\u00e9.gif"});
  EXPECT_EQ(rawBytes(wxDataFormat(wxString("FXXmlText"))), "<b>bold</b>");

  FXClearClipboard();
  EXPECT_EQ(FXGetClipboardCommand(), 0);
  EXPECT_FALSE(FXHasXmlFile() || FXHasXmlText() || FXHasClipboardText() || FXHasClipboardFiles());
  EXPECT_TRUE(FXGetXmlFiles().empty());
}

// File managers paste what the program cut, as a cut.
TEST_F(AssetClipboardX, FilesPutForFileManagers) {
  ASSERT_TRUE(FXPutClipboardFile(u"/docs/a b.xml"));
  // The command is set after the file was put, yet the record checked below must already begin
  // with "cut".
  FXSetClipboardCommand(kFXCutCommand);
  // The two formats end differently: each line of the URI list closes with a carriage return and
  // newline, the record has nothing after its last URI.
  EXPECT_EQ(rawBytes(wxDataFormat(wxDF_FILENAME)), "file:///docs/a%20b.xml\r\n");
  EXPECT_EQ(rawBytes(pvWxCopiedFilesFormat()), "cut\nfile:///docs/a%20b.xml");
  EXPECT_EQ(FXGetClipboardFiles(), std::vector<std::u16string>{u"/docs/a b.xml"});
  EXPECT_TRUE(FXClipboardFilesCut());
}

// Another program's copied files read as files; the program's own record stays as it was.
TEST_F(AssetClipboardX, FilesThatAnotherProgramCutAreRead) {
  ASSERT_TRUE(FXPutXmlText(u"ours"));
  FXSetClipboardCommand(kFXCopyCommand);

  int input[2], output[2];
  // With O_CLOEXEC the helper keeps only the ends duplicated onto its standard input and output.
  // If it also inherited input[1], its input would never end and it would not quit.
  ASSERT_EQ(::pipe2(input, O_CLOEXEC), 0);
  ASSERT_EQ(::pipe2(output, O_CLOEXEC), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  std::vector<std::string> args{qnbuild::CLIPBOARD_HELPER, "cut", "/tmp/one.txt", "/tmp/two words.txt"};
  // argv points into the strings of args, so args must stay unchanged until the spawn. The null
  // pointer marks the end of the list.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t helper = 0;
  ASSERT_EQ(posix_spawn(&helper, argv[0], &actions, nullptr, argv.data(), environ), 0);
  // Of the two closes that follow, the one of output[1] matters for the read below: if the helper
  // exits early, read returns 0 instead of blocking.
  posix_spawn_file_actions_destroy(&actions);
  ::close(input[0]);
  ::close(output[1]);
  char ready[16] = {};
  ASSERT_GT(::read(output[0], ready, sizeof ready - 1), 0);  // blocks until the helper owns the clipboard
  EXPECT_STREQ(ready, "ready\n");

  // The change of owner may reach this program a little after the helper reports it, so the check
  // is repeated for a while.
  EXPECT_TRUE(pvguitest::WaitUntil([] { return FXHasClipboardFiles(); }));
  EXPECT_EQ(FXGetClipboardFiles(), (std::vector<std::u16string>{u"/tmp/one.txt", u"/tmp/two words.txt"}));
  EXPECT_TRUE(FXClipboardFilesCut());
  EXPECT_FALSE(FXHasXmlText());
  // The helper's files are cut, but the command this program noted for its own content is still
  // copy; the two are kept apart.
  EXPECT_EQ(FXGetClipboardCommand(), kFXCopyCommand);

  ::close(input[1]);
  ::close(output[0]);
  // Closing input[1] above ends the helper's input and makes it quit; without that, waitpid would
  // not return.
  int status = 0;
  EXPECT_EQ(::waitpid(helper, &status, 0), helper);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Asking about formats must leave the render count at 0. Reading the files raises it to 1 and no
// further, although PVWxDropData asks first for the size and then for the bytes.
TEST(AssetDragSources, TheListIsMadeOnlyWhenATargetAsksForIt) {
  FXFileDragSource files({u"/a/folder", u"/b/c d.gif"});
  EXPECT_EQ(files.GetRenderCount(), 0);
  EXPECT_EQ(files.GetFormat(), wxDataFormat(wxDF_FILENAME));
  EXPECT_FALSE(files.IsSupported(wxDataFormat(wxString("PVFtpFile"))));
  PVWxDropData drop(files);
  EXPECT_TRUE(FXDataHasFiles(drop));
  EXPECT_FALSE(FXDataHasFtpFiles(drop));
  EXPECT_EQ(files.GetRenderCount(), 0);
  EXPECT_EQ(FXGetDroppedFiles(drop), (std::vector<std::u16string>{u"/a/folder", u"/b/c d.gif"}));
  EXPECT_EQ(files.GetRenderCount(), 1);

  FXFtpDragSource remote({u"ftp://host/dir/page.htm"});
  EXPECT_EQ(remote.GetFormat().GetId(), "PVFtpFile");
  PVWxDropData remoteDrop(remote);
  EXPECT_TRUE(FXDataHasFtpFiles(remoteDrop));
  EXPECT_EQ(FXGetDroppedFtpFiles(remoteDrop), std::vector<std::u16string>{u"ftp://host/dir/page.htm"});
  EXPECT_EQ(remote.GetEntryCount(), 1u);
}

}  // namespace
