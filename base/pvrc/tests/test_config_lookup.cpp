/*
 * Checks how variables are found and how the files, command line and environment that supply them
 * are read. Most tests initialise from a text or from files written to a scratch folder, then look
 * names up with Get and compare values, messages or trace lines. Later tests use the same
 * initialised state for program options, file searches and the typed getters. Tests that change
 * the environment or install a value source undo it themselves, because both outlive a single
 * initialisation.
 */
#include "base/memory/pvheap.h"
#include "base/pvrc/pvinigetters.h"
#include "base/pvrc/tests/rctestsupport.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/text/pvutf.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

using ::testing::HasSubstr;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

namespace {

using LookupTest = RcTest;

struct PrecedenceCase {
  const char* file;
  const char16_t* expected;
};

TEST_F(LookupTest, ProgramQualifiedThenWildcardThenPlain) {
  const PrecedenceCase cases[] = {
      {"editor.width = 10\n*.width = 20\nwidth = 30\n", u"10"},
      {"*.width = 20\nwidth = 30\n", u"20"},
      {"width = 30\n", u"30"},
      {"width = 30\nother.width = 40\n", u"30"},
  };
  // A line for another program is never a candidate: with width = 30 and other.width = 40 the
  // editor still gets 30.
  for (const PrecedenceCase& c : cases) {
    SCOPED_TRACE(c.file);
    InitWith(c.file);
    EXPECT_EQ(Get(u"width"), c.expected);
    // Qualifying the name with the running program's own name changes nothing; it still falls back
    // to the wildcard and then to the plain line.
    EXPECT_EQ(Get(u"editor.width"), c.expected);
    closerc();
  }
}

TEST_F(LookupTest, AnyProgramFlagAdmitsWildcardFirst) {
  InitWith("*.width = 20\neditor.width = 10\n");
  // Same names sort newest first, so the wildcard record comes first in the list.
  EXPECT_EQ(Get(u"width", nullptr, kRcAnyProgram), u"10");
  EXPECT_EQ(Get(u"width"), u"10");
}

TEST_F(LookupTest, UserFileOfDefaultListWins) {
  const std::string pvdir = Path("install");
  std::filesystem::create_directory(pvdir);
  WriteFile("install/editor.ini", "width = 1\nonly_installed = yes\n");
  WriteFile("user/editor.ini", "width = 2\n");
  // With no -pvconfig the default list applies, which takes in the installed file under PVDIR and
  // the user's file. Both are read, so a name that only the installed file defines is still found,
  // while the user's value wins for width.
  Init({"-pvdir", pvdir});
  EXPECT_EQ(Get(u"width"), u"2");
  EXPECT_EQ(Get(u"only_installed"), u"yes");
  EXPECT_EQ(Get(u"PVDIR"), pvFromUtf8(pvdir));
}

TEST_F(LookupTest, ADefaultFileNamedInLowerCaseIsReadWhenOnlyItIsThere) {
  const std::string pvdir = Path("install");
  std::filesystem::create_directory(pvdir);
  WriteFile("install/editor4.ini", "width = 1\nonly_installed = yes\n");  // only in lower case
  WriteFile("user/Editor4.ini", "width = 2\n");                            // as the program is named
  // This needs a file system that distinguishes case; elsewhere this write would replace the file
  // written just before it.
  WriteFile("user/editor4.ini", "width = 3\nnever_read = yes\n");
  // The lower-case name is a fallback decided folder by folder. The installed folder has only
  // editor4.ini, so that is read; the user folder has Editor4.ini, so its lower-case neighbour is
  // ignored.
  Init({"-pvdir", pvdir}, u"Editor4");
  EXPECT_EQ(Get(u"width"), u"2");
  EXPECT_EQ(Get(u"only_installed"), u"yes");
  EXPECT_EQ(Get(u"never_read"), std::nullopt);
}

TEST_F(LookupTest, JoiningForms) {
  // The side of the plus sign decides the order: += puts the new text in front, giving /opt/usr,
  // and =+ puts it behind, giving /usr/opt. Joining to a name with no earlier value simply sets it
  // and leaves a note in the trace.
  InitWith("list = /usr\nlist += /opt\nother = /usr\nother =+ /opt\nfresh +: alone\n", {"-pvtrace", "1"});
  EXPECT_EQ(Get(u"list"), u"/opt/usr");
  EXPECT_EQ(Get(u"other"), u"/usr/opt");
  EXPECT_EQ(Get(u"fresh"), u"alone");
  EXPECT_THAT(TraceSinceStart(), HasSubstr("set with +=, but had no previous value."));
}

TEST_F(LookupTest, LineSyntax) {
  // Blanks before the name and after the separator are dropped, but blanks at the end belong to
  // the value; only the line end goes. The first dot separates the program from the name, later
  // dots are part of the name, and an empty qualifier as in ".lead" counts as none.
  InitWith("# comment\n   \n\tname:  value with trailing  \r\nsep.dots.in.name = v\n"
           "colon : c\n.lead = no qualifier\n");
  EXPECT_EQ(Get(u"name"), u"value with trailing  ");
  EXPECT_EQ(Get(u"dots.in.name"), std::nullopt);  // qualified for the program "sep"
  EXPECT_EQ(Get(u"colon"), u"c");
  EXPECT_EQ(Get(u"lead"), u"no qualifier");
}

TEST_F(LookupTest, LongLineStaysOneValue) {
  const std::string value(300, 'x');
  InitWith("long = " + value + "\nafter = 1\n");
  EXPECT_EQ(Get(u"long"), pvFromUtf8(value));
  EXPECT_EQ(Get(u"after"), u"1");
  // If the line were cut into pieces, part of the value could end up as a name of its own.
  EXPECT_EQ(Get(pvFromUtf8(value.substr(0, 40)).c_str()), std::nullopt);
}

TEST_F(LookupTest, Utf16FileWithMark) {
  WriteFile("user/editor.ini", rcUtf16LE(u"caf\u00e9 = \u4e2d\u6587\r\n"));
  Init({});
  EXPECT_EQ(Get(u"caf\u00e9"), u"\u4e2d\u6587");
}

TEST_F(LookupTest, EnvironmentAndDefaults) {
  setenv("QN_TEST_FROM_ENV", "1", 1);
  InitWith("");
  EXPECT_EQ(Get(u"QN_TEST_FROM_ENV"), u"1");
  unsetenv("QN_TEST_FROM_ENV");
  EXPECT_EQ(Get(u"QN_TEST_FROM_ENV"), u"1");  // installed by the first lookup
  EXPECT_EQ(Get(u"unset_name"), std::nullopt);
  // Defaults are expanded like values from a file, so ${PVDIR} in a default is replaced too.
  EXPECT_EQ(Get(u"unset_name", u"${PVDIR}\\Rules"), pvFromUtf8(QN_DATA_DIR) + u"\\Rules");
}

TEST_F(LookupTest, TrailingDotAndEmptyNames) {
  InitWith("width = 1\n", {"-pvtrace", "on"});
  EXPECT_EQ(Get(u"editor."), std::nullopt);
  EXPECT_THAT(TraceSinceStart(), HasSubstr("but this has a trailing dot and"));
  CaptureStderr();
  EXPECT_EQ(Get(u""), std::nullopt);
  // A null name gives null even though a second argument is supplied.
  EXPECT_EQ(getrc(nullptr, u"x"), nullptr);
  EXPECT_EQ(install(nullptr, u"", u"v", kRcOrdinary, u"test", kRcOriginFile, false), 0);
  const std::string errors = GetCapturedStderr();
  EXPECT_THAT(errors, HasSubstr("looking up an empty PVCONFIG name"));
  EXPECT_THAT(errors, HasSubstr("looking up a NULL PVCONFIG name"));
  EXPECT_THAT(errors, HasSubstr("install() called with empty name"));
}

TEST_F(LookupTest, PvdirAndPvconfigCannotBeRedefined) {
  // Both names are fixed by the initialisation itself. Lines in a file and direct calls to install
  // are ignored for them, and install reports that by returning 0.
  InitWith("PVDIR = /elsewhere\nPVCONFIG = /other.ini\n", {"-pvtrace", "1"});
  EXPECT_EQ(Get(u"PVDIR"), pvFromUtf8(QN_DATA_DIR));
  EXPECT_EQ(Get(u"PVCONFIG"), pvFromUtf8(Path("test.ini")));
  EXPECT_EQ(install(nullptr, u"PVDIR", u"/x", kRcOrdinary, u"test", kRcOriginFile, false), 0);
  EXPECT_THAT(TraceSinceStart(), HasSubstr("Warning: ignoring attempt to redefine PVDIR"));
  // The warning was written during InitWith, so this relies on TraceSinceStart returning the whole
  // trace again and not only what was added since the last call.
  EXPECT_THAT(TraceSinceStart(), HasSubstr("Warning: ignoring attempt to redefine PVCONFIG"));
}

TEST_F(LookupTest, OptionsAreTakenOutOfTheArguments) {
  setenv("PVCONFIG", "/nonexistent/from-env.ini", 1);
  // Options are recognised in any case and removed together with their values. The "--" ends the
  // scan, so the -pvdir after it stays with the program's arguments and has no effect here. The
  // -pvconfig option also beats the environment variable set above.
  Init({"keep", "-PVTRACE", "1", "-pvconfig", WriteFile("a.ini", "x = 1\n"), "--", "-pvdir", "/x"});
  EXPECT_EQ(leftOver_, (std::vector<std::string>{"keep", "--", "-pvdir", "/x"}));
  EXPECT_EQ(pvGetTraceLevel(), 1);
  EXPECT_EQ(Get(u"x"), u"1");
  // The environment belongs to the whole test process, so a value left here would redirect later
  // tests.
  unsetenv("PVCONFIG");
}

TEST_F(LookupTest, MalformedLinesAreReportedWithTheirNumbers) {
  const std::string text = "= nothing\nok = 1\n  : nothing\nbad + 2\nlast = 3\n";
  CaptureStderr();
  InitWith(text);
  const std::string errors = GetCapturedStderr();
  const std::string file = Path("test.ini");
  EXPECT_THAT(errors, HasSubstr(file + ": 1: pvconfig entries must have a name before the \"=\""));
  EXPECT_THAT(errors, HasSubstr(file + ": 3: pvconfig entries must have a name before the \":\""));
  EXPECT_THAT(errors, HasSubstr(file + ": 4: Use += to prepend, =+ to append to variables."));
  EXPECT_EQ(Get(u"ok"), u"1");
  EXPECT_EQ(Get(u"bad"), std::nullopt);
  EXPECT_EQ(Get(u"last"), u"3");
  // Reading must leave the file as it was, bad lines included.
  EXPECT_EQ(ReadFile(file), text);
}

TEST_F(LookupTest, UnreadableConfigFiles) {
  // A link that points to itself exists but cannot be opened, which is a different failure from a
  // missing file. Neither stops the list, so the third file is still read.
  ASSERT_EQ(symlink("loop.ini", Path("loop.ini").c_str()), 0);
  CaptureStderr();
  Init({"-pvconfig", Path("loop.ini") + ";" + Path("missing.ini") + ";" + WriteFile("ok.ini", "ok = 1\n")});
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("warning: can't fstat PVCONFIG file \"" + Path("loop.ini") + "\" ("));
  EXPECT_EQ(Get(u"ok"), u"1");
}

TEST_F(LookupTest, FatalErrorsEndTheProcess) {
  const std::string file = WriteFile("plain", "x");
  // The statement runs in a child process, so the exit does not end the test and the parent is
  // still uninitialised when InitWith is called below.
  EXPECT_EXIT(Init({"-pvdir", file}), ::testing::ExitedWithCode(1), "exists but is not a directory");
  EXPECT_EXIT(Init({"-pvconfig", dir_}), ::testing::ExitedWithCode(1), "is a directory!");
  InitWith("");
  closerc();
  EXPECT_EXIT(Get(u"x"), ::testing::ExitedWithCode(1), "getrc called after closerc");
}

TEST_F(LookupTest, SecondInitialisationIsRefused) {
  InitWith("");
  int argc = 1;
  char name[] = "editor";
  char* argv[] = {name, nullptr};
  CaptureStderr();
  // The refusal is a return value of -1 and a message, not an exit.
  EXPECT_EQ(initrc(argc, argv, nullptr), -1);
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("initrc called after already inited"));
}

TEST_F(LookupTest, ProgramOptionsComeBeforeTheCommandLine) {
  InitWith("editor -r name -q \"two words\"\n");
  // The configuration line for "editor" applies to this argument too, so the folder, the extension
  // and the case of the program name do not matter.
  std::string a0 = "/usr/bin/Editor.exe", a1 = "-v", a2 = "file";
  char* argv[] = {a0.data(), a1.data(), a2.data(), nullptr};
  // The options of the configuration line are delivered first, then those of the command line, all
  // through the same calls.
  EXPECT_EQ(getrcopt(3, argv, "r:q:v"), 'r');
  EXPECT_EQ(pvU16View(rcoptarg()), u"name");
  EXPECT_EQ(getrcopt(3, argv, "r:q:v"), 'q');
  EXPECT_EQ(pvU16View(rcoptarg()), u"two words");
  EXPECT_EQ(getrcopt(3, argv, "r:q:v"), 'v');
  EXPECT_EQ(getrcopt(3, argv, "r:q:v"), -1);
  // Index 2 is "file", the first argument that is not an option; options from the configuration do
  // not count towards it.
  EXPECT_EQ(rcoptind(), 2);
}

class OptionTest : public RcTest {
protected:
  // This must stay declared before missingArgument_, whose initialiser takes pointers into these
  // strings.
  std::string words_[2] = {"editor", "-o"};
  char* missingArgument_[3] = {words_[0].data(), words_[1].data(), nullptr};
};

TEST_F(OptionTest, CommandLineOptionParsing) {
  InitWith("");
  std::string words[] = {"editor", "-x", "-ab", "-o", "out", "--", "-v"};
  char* argv[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(),
                  words[4].data(), words[5].data(), words[6].data(), nullptr};
  // The unknown words "-x" and "-ab" give one '?' each; "-ab" is not split into two letters, as
  // the third call already returns 'o'.
  EXPECT_EQ(getrcopt(7, argv, "o:v"), '?');
  EXPECT_EQ(getrcopt(7, argv, "o:v"), '?');
  EXPECT_EQ(getrcopt(7, argv, "o:v"), 'o');
  EXPECT_EQ(pvU16View(rcoptarg()), u"out");
  EXPECT_EQ(getrcopt(7, argv, "o:v"), -1);
  // Index 6 is the "-v" after "--": the marker is consumed, and what follows is left as an
  // argument although v is a known option.
  EXPECT_EQ(rcoptind(), 6);
  closerc();
  InitWith("");
  EXPECT_EXIT(getrcopt(2, missingArgument_, "o:"), ::testing::ExitedWithCode(1),
              "option -o requires an argument");
}

TEST_F(LookupTest, FindFileAlongAPath) {
  std::filesystem::create_directories(Path("a"));
  std::filesystem::create_directories(Path("b"));
  WriteFile("b/target.txt", "x");
  InitWith("");
  // The backslash ending the second folder must not lead to a doubled separator in the path that
  // is found.
  const std::u16string list = pvFromUtf8(Path("a") + ";" + Path("b") + "\\");
  EXPECT_EQ(pvU16View(rcfindfile(u"target.txt", list.c_str())), pvFromUtf8(Path("b") + "/target.txt"));
  EXPECT_EQ(rcfindfile(u"none.txt", list.c_str()), nullptr);
  // An empty name finds nothing, rather than the first folder of the list.
  EXPECT_EQ(rcfindfile(u"", list.c_str()), nullptr);
  const std::u16string absolute = pvFromUtf8(Path("b/target.txt"));
  // An absolute name is found without any folder in the list.
  EXPECT_EQ(pvU16View(rcfindfile(absolute.c_str(), u"")), absolute);

  const std::unique_ptr<PVWChar, PVFreeDeleter> relative(pvPrependPvdir(u"Rules\\x.rls"));
  EXPECT_EQ(pvU16View(relative.get()), pvFromUtf8(QN_DATA_DIR) + u"/Rules\\x.rls");
  // An absolute path comes back unchanged but is still released with the heap deleter, like the
  // joined one above.
  const std::unique_ptr<PVWChar, PVFreeDeleter> kept(pvPrependPvdir(u"/abs/x"));
  EXPECT_EQ(pvU16View(kept.get()), u"/abs/x");
  EXPECT_EQ(pvPrependPvdir(nullptr), nullptr);
}

// Knows a single name and returns no value for others, which lets the test see the getters fall
// back to the configuration.
class TestValueSource : public PVIniValueSource {
public:
  std::optional<std::u16string> FindValue(std::u16string_view name) const override {
    if (name == u"packaged") return u"from package";
    return std::nullopt;
  }
};

TEST_F(LookupTest, TypedGetters) {
  // Not initialised yet: the defaults, from the first call.
  EXPECT_EQ(pvU16View(std::unique_ptr<PVWChar, PVFreeDeleter>(pvGetIniString(u"x", u"d")).get()), u"d");
  EXPECT_EQ(pvGetIniString(u"x", nullptr), nullptr);
  EXPECT_EQ(pvGetIniInt(u"x", 10, 0, 3), 3);  // the default kept in its range, as when unset
  EXPECT_TRUE(pvGetIniBool(u"x", true));

  InitWith("seven = 7\nminus = -5\nwords = abc\nlead = 12px\nhuge = 99999999999999\n"
           "b_yes = yes\nb_true = True\nb_one = 1\nb_no = no\nb_false = FALSE\nb_zero = 0\n"
           "b_on = on\nb_two = 2\npackaged = from file\n");
  // Blanks after the separator are dropped when a file is read, so a value with a leading blank
  // has to be set directly.
  setrc(u"b_blank", u" yes");
  struct IntCase {
    const char16_t* name;
    int dflt, minimum, maximum, expected;
  };
  // The number is read first and then moved into the range, and the default is treated the same
  // way: unset gives 10, then 3. Text without leading digits counts as 0, so "words" becomes 2 in
  // the range 2 to 9. "12px" gives 12, and a number too large for an int ends at the maximum.
  const IntCase ints[] = {
      {u"seven", 10, 0, 3, 3}, {u"minus", 10, 0, 3, 0},  {u"words", 10, 0, 3, 0},
      {u"words", 10, 2, 9, 2}, {u"unset", 10, 0, 3, 3},  {u"lead", 0, 0, 100, 12},
      {u"huge", 0, 0, 2147483647, 2147483647},
  };
  for (const IntCase& c : ints) {
    SCOPED_TRACE(pvToUtf8(c.name));
    EXPECT_EQ(pvGetIniInt(c.name, c.dflt, c.minimum, c.maximum), c.expected);
  }
  struct BoolCase {
    const char16_t* name;
    bool expectedWithFalseDefault, expectedWithTrueDefault;
  };
  // Only recognised words decide the result; "on", "2" and " yes" with its leading blank behave
  // like an unset name and give the default.
  const BoolCase bools[] = {
      {u"b_yes", true, true},  {u"b_true", true, true},   {u"b_one", true, true},  {u"b_no", false, false},
      {u"b_false", false, false}, {u"b_zero", false, false}, {u"b_on", false, true}, {u"b_blank", false, true},
      {u"b_two", false, true}, {u"unset", false, true},
  };
  for (const BoolCase& c : bools) {
    SCOPED_TRACE(pvToUtf8(c.name));
    EXPECT_EQ(pvGetIniBool(c.name, false), c.expectedWithFalseDefault);
    EXPECT_EQ(pvGetIniBool(c.name, true), c.expectedWithTrueDefault);
  }

  const TestValueSource source;
  // While installed, the source is asked before the configuration, so "packaged" does not give the
  // value from the file.
  pvSetIniValueSource(&source);
  const std::unique_ptr<PVWChar, PVFreeDeleter> packaged(pvGetIniString(u"packaged", nullptr));
  const std::unique_ptr<PVWChar, PVFreeDeleter> fromFile(pvGetIniString(u"seven", nullptr));
  // The source is a local object, so it is taken out while it still exists; both results have been
  // fetched by now.
  pvSetIniValueSource(nullptr);
  EXPECT_EQ(pvU16View(packaged.get()), u"from package");
  EXPECT_EQ(pvU16View(fromFile.get()), u"7");
  const std::unique_ptr<PVWChar, PVFreeDeleter> unset(pvGetIniString(u"unset", nullptr));
  EXPECT_EQ(unset, nullptr);
}

}  // namespace
