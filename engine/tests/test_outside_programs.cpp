// Handing files to outside programs: argument vectors, never a shell.
#include <gtest/gtest.h>

#include "engine/host/pvoutsideprograms.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/os/pvspawn.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Argv = std::vector<std::string>;

// Takes the place of the real launcher: Launch starts no process, it keeps the argument vector and
// returns the preset answer, so a test can compare exact arguments or play a failed start.
class RecordingLauncher : public PVProgramLauncher {
public:
  bool Launch(const Argv& argv) override {
    launches.push_back(argv);
    return answer;
  }
  std::vector<Argv> launches;
  bool answer = true;
};

class OutsideProgramsTest : public testing::Test {
protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array.
    char pattern[] = "/tmp/qn-launch-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir = pattern;
    previous = pvSetProgramLauncher(&recorder);
  }
  void TearDown() override {
    // The launcher is set process-wide and the recorder dies with the fixture, so the previous one
    // goes back first.
    pvSetProgramLauncher(previous);
    pvSettings().document_path.reset();
    fs::remove_all(dir);
  }
  std::u16string MakeFile(const std::string& name, const std::string& bytes = "x") {
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return (dir / name).u16string();
  }

  fs::path dir;
  RecordingLauncher recorder;
  PVProgramLauncher* previous = nullptr;
};

TEST_F(OutsideProgramsTest, TheFileIsOneArgumentWhateverItsNameHolds) {
  const std::u16string file = MakeFile("my pic; rm -rf $HOME `x`.png");
  // Quotes keep the program's path with its space as one word and are dropped; %lfn% becomes the
  // file's path in place, so -b still follows it.
  EXPECT_EQ(pvOpenWithProgram(file.c_str(), u"\"/opt/my viewer/view\" -a %lfn% -b"), kProgramStarted);
  ASSERT_EQ(recorder.launches.size(), 1u);
  const std::string native = fs::path(file).string();
  EXPECT_EQ(recorder.launches[0], (Argv{"/opt/my viewer/view", "-a", native, "-b"}));

  // Without a placeholder the file is appended as the last argument.
  EXPECT_EQ(pvRunProgram(file.c_str(), u"gimp --new"), kProgramStarted);
  EXPECT_EQ(recorder.launches[1], (Argv{"gimp", "--new", native}));
}

TEST_F(OutsideProgramsTest, PlaceholderInsideAWordIsReplacedInPlace) {
  // The space in "/a b/c.gif" does not split the word it is put into, and the placeholder works in
  // capitals too.
  EXPECT_EQ(pvProgramArguments(u"tool --input=%SFN%", u"/a b/c.gif"),
            (std::vector<std::u16string>{u"tool", u"--input=/a b/c.gif"}));
}

TEST_F(OutsideProgramsTest, EmptyProgramOpensDocumentsOnTheDesktopButRunsNoExecutable) {
  const std::u16string document = MakeFile("page.html");
  EXPECT_EQ(pvRunProgram(document.c_str(), u""), kProgramStarted);
  EXPECT_EQ(recorder.launches.back(), (Argv{"xdg-open", fs::path(document).string()}));

  const std::u16string script = MakeFile("run.sh", "#!/bin/sh\n");
  fs::permissions(fs::path(script), fs::perms::owner_exec, fs::perm_options::add);
  const std::u16string entry = MakeFile("evil.DESKTOP");
  std::string pe(64 + 248, '\0');
  // Byte 60 of the MZ header holds the offset of the PE signature, here 64, just where the two
  // letters are put.
  pe[0] = 'M', pe[1] = 'Z', pe[60] = 64, pe[64] = 'P', pe[65] = 'E';
  const std::u16string image = MakeFile("setup.exe", pe);
  // Forgets the page opened above, so the final check speaks for the three refused files alone.
  recorder.launches.clear();
  for (const std::u16string& runnable : {script, entry, image}) {
    EXPECT_EQ(pvOpenWithProgram(runnable.c_str(), u""), kProgramNotStarted) << fs::path(runnable);
  }
  EXPECT_TRUE(pvIsWin32Executable(image.c_str()));
  EXPECT_TRUE(recorder.launches.empty());
}

TEST_F(OutsideProgramsTest, OverlongCommandsAndFailedStartsReportNotStarted) {
  const std::u16string file(300, u'f');
  // With the 300-character file, 213 characters of program (513 together) are refused and 212
  // (512) still start.
  const std::u16string program(213, u'p');
  EXPECT_EQ(pvRunProgram(file.c_str(), program.c_str()), kProgramNotStarted);
  EXPECT_TRUE(recorder.launches.empty());
  EXPECT_EQ(pvRunProgram(file.c_str(), program.substr(1).c_str()), kProgramStarted);
  recorder.answer = false;
  EXPECT_EQ(pvRunProgram(u"a.gif", u"viewer"), kProgramNotStarted);
  EXPECT_EQ(pvRunProgram(u"", u""), kProgramNotStarted);
}

TEST_F(OutsideProgramsTest, UnreadableFileIsTakenRelativeToTheDocumentsFolder) {
  MakeFile("logo.gif");
  pvSettings().document_path = dir.u16string();
  // The bare name is not readable from the current folder, so it is joined to document_path.
  EXPECT_EQ(pvOpenWithProgram(u"logo.gif", u"viewer"), kProgramStarted);
  EXPECT_EQ(recorder.launches.back().back(), (dir / "logo.gif").string());
}

TEST(SpawnTest, RunsRealProgramsWithoutAShell) {
  // Real processes run here: the exit code comes back as it is, and -1 means the program could not
  // be started.
  EXPECT_EQ(pvRunProgramAndWait({"/bin/true"}), 0);
  EXPECT_EQ(pvRunProgramAndWait({"sh", "-c", "exit 3"}), 3);
  EXPECT_EQ(pvRunProgramAndWait({"/no/such/program"}), -1);
  EXPECT_TRUE(pvProgramLauncher().Launch({"true"}));
}

}  // namespace
