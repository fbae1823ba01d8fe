/*
 * Checks how saverc writes changed variables back to the user's configuration file. A typical test
 * writes a file, initialises over it, changes variables with setrc, saves, and compares the whole
 * decoded file with the expected lines. Saved files are UTF-16LE with a byte order mark and CRLF
 * line ends, whatever the input had, so comparisons go through Saved unless the file must be
 * untouched. Other tests cover failures, links and file modes.
 */
#include "base/pvrc/tests/rctestsupport.h"
#include "platform/text/pvutf.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

using ::testing::HasSubstr;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

namespace {

class SaveTest : public RcTest {
protected:
  // Initialises over the user's own file with this text.
  std::string InitUser(const std::string& text) {
    const std::string file = WriteFile("user/editor.ini", text);
    Init({});
    return file;
  }

  // The file decoded from the UTF-16LE the library saves.
  std::u16string Saved(const std::string& path) const {
    const std::string bytes = ReadFile(path);
    EXPECT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    std::u16string text;
    // The low byte comes first. The casts stop a byte such as 0xE9 from being sign-extended, which
    // would turn E9 00 into 0xFFE9 where char is signed. An odd byte at the end is left out.
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
      text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
    return text;
  }

  bool NoTemporaryFiles() const {
    for (const auto& entry : std::filesystem::directory_iterator(userDir_))
      if (entry.path().string().find(".tmp") != std::string::npos) return false;
    return true;
  }
};

TEST_F(SaveTest, ChangedVariablesReplaceTheirLinesOrAreAppended) {
  // The malformed lines in the text are reported while it is read; this capture keeps those
  // messages apart from those of the save.
  CaptureStderr();
  const std::string file =
      InitUser("# settings\nwidth = 30\n\n*.width = 20\nother = 1\nbad + 2\n= nameless\neditor -r x\n");
  GetCapturedStderr();
  ASSERT_EQ(setrc(u"width", u"40"), 1);
  ASSERT_EQ(setrc(u"fresh", u"new value"), 1);
  CaptureStderr();
  EXPECT_EQ(saverc(), 1);
  EXPECT_EQ(GetCapturedStderr(), "");
  // The plain width line is replaced where it stands and gains the program qualifier, while the
  // wildcard, the malformed lines and the blank line stay. The new variable goes to the end.
  EXPECT_EQ(Saved(file), u"# settings\r\neditor.width = 40\r\n\r\n*.width = 20\r\nother = 1\r\nbad + 2\r\n"
                         u"= nameless\r\neditor -r x\r\neditor.fresh = new value\r\n");
  EXPECT_TRUE(NoTemporaryFiles());

  closerc();
  CaptureStderr();
  Init({});
  GetCapturedStderr();
  EXPECT_EQ(Get(u"width"), u"40");
  EXPECT_EQ(Get(u"fresh"), u"new value");
  EXPECT_EQ(Get(u"other"), u"1");
}

TEST_F(SaveTest, KeepsTheProgramQualifier) {
  const std::string file = InitUser("other.width = 5\neditor.width = 10\nwidth = 30\n");
  // The change goes to the line that supplied the value, editor.width; the plain width line must
  // keep its 30.
  setrc(u"width", u"11");
  EXPECT_EQ(saverc(), 1);
  EXPECT_EQ(Saved(file), u"other.width = 5\r\neditor.width = 11\r\nwidth = 30\r\n");
}

TEST_F(SaveTest, NothingChangedIsSuccessAndTouchesNothing) {
  const std::string text = "width = 30\n";
  const std::string file = InitUser(text);
  EXPECT_EQ(saverc(), 1);
  // With nothing changed the file is not even converted to UTF-16.
  EXPECT_EQ(ReadFile(file), text);
  setrc(u"width", u"31");
  EXPECT_EQ(saverc(), 1);
  const std::string saved = ReadFile(file);
  EXPECT_EQ(saverc(), 1);  // the flags were cleared by the first save
  EXPECT_EQ(ReadFile(file), saved);
}

TEST_F(SaveTest, LongLinesStayWhole) {
  const std::string kept(400, 'k');
  const std::u16string changed(300, u'c');
  const std::string file = InitUser("kept = " + kept + "\nlong = short\n");
  setrc(u"long", changed.c_str());
  EXPECT_EQ(saverc(), 1);
  EXPECT_EQ(Saved(file), u"kept = " + pvFromUtf8(kept) + u"\r\neditor.long = " + changed + u"\r\n");
  closerc();
  Init({});
  EXPECT_EQ(Get(u"long"), changed);
  EXPECT_EQ(Get(u"kept"), pvFromUtf8(kept));
}

TEST_F(SaveTest, MissingUserFileIsCreated) {
  Init({});
  setrc(u"width", u"1");
  EXPECT_EQ(saverc(), 1);
  // A file made from nothing starts with an empty comment line.
  EXPECT_EQ(Saved(userDir_ + "/editor.ini"), u"# \r\neditor.width = 1\r\n");
}

TEST_F(SaveTest, MissingUserFolderIsCreated) {
  std::filesystem::remove_all(userDir_);
  Init({});
  setrc(u"width", u"1");
  EXPECT_EQ(saverc(), 1);
  EXPECT_EQ(Saved(userDir_ + "/editor.ini"), u"# \r\neditor.width = 1\r\n");
}

TEST_F(SaveTest, EnvironmentVariableSetLaterIsWritten) {
  setenv("QN_SAVE_X", "1", 1);
  const std::string file = InitUser("a = b\n");
  EXPECT_EQ(Get(u"QN_SAVE_X"), u"1");
  unsetenv("QN_SAVE_X");
  // Looking up an environment variable does not mark it for saving; setting it does.
  setrc(u"QN_SAVE_X", u"2");
  EXPECT_EQ(saverc(), 1);
  EXPECT_EQ(Saved(file), u"a = b\r\neditor.QN_SAVE_X = 2\r\n");
}

TEST_F(SaveTest, LineBreaksInAValueCannotAddLines) {
  const std::string file = InitUser("");
  // The carriage return and the line feed each become a blank, hence two in the saved line.
  // Written as they are, they would make PVTRACE an entry of its own at the next reading.
  setrc(u"note", u"one\r\nPVTRACE = 2");
  EXPECT_EQ(saverc(), 1);
  EXPECT_EQ(Saved(file), u"editor.note = one  PVTRACE = 2\r\n");
}

TEST_F(SaveTest, TemporaryNameNeverTheFileItself) {
  // The temporary file usually takes the name with its extension changed to .tmp, as editor.tmp
  // for editor.ini. Here that would be the configuration file itself, so another name is needed.
  const std::string file = WriteFile("settings.tmp", "a = 1\n");
  Init({"-pvconfig", file});
  setrc(u"a", u"2");
  EXPECT_EQ(saverc(), 1);
  EXPECT_EQ(Saved(file), u"editor.a = 2\r\n");
  EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
}

TEST_F(SaveTest, FailuresLeaveTheFileAndTheChanges) {
  const std::string text = "width = 30\n";
  const std::string file = InitUser(text);
  std::filesystem::create_directory(userDir_ + "/editor.tmp");  // blocks the temporary file
  setrc(u"width", u"40");
  CaptureStderr();
  EXPECT_EQ(saverc(), 0);
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("Can't create temporary file " + userDir_ + "/editor.tmp"));
  EXPECT_EQ(ReadFile(file), text);

  std::filesystem::remove(userDir_ + "/editor.tmp");
  EXPECT_EQ(saverc(), 1);  // the change was kept for the next save
  EXPECT_EQ(Saved(file), u"editor.width = 40\r\n");
}

TEST_F(SaveTest, UserFileThatBecameAFolder) {
  Init({});
  // The folder appears only after the initialisation, so it is the save that meets it. There it is
  // an ordinary failure with a return value of 0.
  std::filesystem::create_directory(userDir_ + "/editor.ini");
  setrc(u"a", u"1");
  CaptureStderr();
  EXPECT_EQ(saverc(), 0);
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("is a directory!"));
  EXPECT_TRUE(std::filesystem::is_directory(userDir_ + "/editor.ini"));
  EXPECT_TRUE(NoTemporaryFiles());
}

TEST_F(SaveTest, StrayNulKeepsTheRestOfTheFile) {
  using namespace std::string_literals;
  // The s suffix keeps the length of the literal; without it the text would end at the embedded
  // null character.
  const std::string file = InitUser("junk\0here\nwidth = 30\n"s);
  setrc(u"width", u"31");
  EXPECT_EQ(saverc(), 1);
  EXPECT_EQ(Saved(file), u"junk\0here\r\neditor.width = 31\r\n"s);
}

TEST_F(SaveTest, WithoutAUserFile) {
  Init({"-pvconfig", ""});
  setrc(u"a", u"1");
  CaptureStderr();
  EXPECT_EQ(saverc(), 0);
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("There is no user configuration file."));
}

TEST_F(SaveTest, KeepsTheModeOfTheFile) {
  const std::string file = InitUser("a = 1\n");
  // The mode differs from the 0644 a new file gets under a common umask, so a replacement file
  // that did not take over the old mode would be noticed.
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);
  setrc(u"a", u"2");
  EXPECT_EQ(saverc(), 1);
  struct stat st;
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(SaveTest, SymbolicLinkIsKept) {
  const std::string real = WriteFile("real.ini", "a = 1\n");
  const std::string link = Path("user/editor.ini");
  // Moving a new file onto the link's own name would replace the link with a regular file, so the
  // save has to go to the file it points to.
  ASSERT_EQ(symlink(real.c_str(), link.c_str()), 0);
  Init({});
  setrc(u"a", u"2");
  EXPECT_EQ(saverc(), 1);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(Saved(real), u"editor.a = 2\r\n");
}

}  // namespace
