// The formatter runner: command lines split as macros write them, programs
// started without a shell and waited for within a time-out (a program left
// running is reaped when it ends), and the probes for a Java runtime and a
// PDF viewer.
#include "output/runner/pvcommandline.h"
#include "output/runner/pvinstallprobes.h"
#include "output/server/pvfopshell.h"
#include "output/tests/sheet_support.h"
#include "platform/com/pvbstr.h"
#include "platform/os/pvspawn.h"
#include "platform/registry/pvregistry.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Gives each test a new folder of its own and removes it afterwards with everything in it.
class RunnerTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "runner-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the string must be writable and holds the
    // real folder name only after this call.
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path Executable(const std::string& relative, const std::string& text = "#!/bin/sh\n") const {
    const fs::path file = folder_ / relative;
    fs::create_directories(file.parent_path());
    // The unnamed stream closes at the end of the statement. That matters for scripts, because
    // Linux refuses to run a file that is still open for writing.
    std::ofstream(file) << text;
    ::chmod(file.c_str(), 0755);
    return file;
  }
  // FOPShell.Run as a macro calls it.
  static bool Run(const std::string& line, int seconds) {
    PVComPtr<FOPShell> shell(new FOPShell);
    shell->AddRef();
    BSTR text = pvAllocBstr(pvFromUtf8(line));
    // Starts as true, so a false answer can only come from Run itself.
    VARIANT_BOOL ran = VARIANT_TRUE;
    EXPECT_EQ(shell->Run(text, VARIANT_TRUE, seconds, &ran), S_OK);
    SysFreeString(text);
    return ran == VARIANT_TRUE;
  }

  fs::path folder_;
};

// A backslash is special only before a double quote, where each pair gives one backslash and an
// odd one left over makes the quote literal. Three and a quote give a backslash and a quote; two
// and a quote give a backslash and end the quoted part; the one in d\e stays. An empty pair of
// quotes is an empty word, quoted parts join the text around them, and an unclosed quote runs to
// the end.
TEST(CommandLine, SplitByTheMacrosRules) {
  const struct {
    const char* line;
    std::vector<std::string> words;
  } cases[] = {
      {R"(fop  -fo in.fo	-pdf out.pdf)", {"fop", "-fo", "in.fo", "-pdf", "out.pdf"}},
      {R"("C:\Program Files\fop" "a b" c)", {R"(C:\Program Files\fop)", "a b", "c"}},
      {R"(a\\\"b "c\\" d\e)", {R"(a\"b)", R"(c\)", R"(d\e)"}},
      {R"(x "" y"z w"v)", {"x", "", "yz wv"}},
      {R"(say \"hi\" "odd)", {"say", R"("hi")", "odd"}},
      {"   ", {}},
  };
  for (const auto& split : cases) EXPECT_EQ(splitCommandLine(split.line), split.words) << split.line;
}

TEST_F(RunnerTest, AQuotedWordReachesTheProgramWhole) {
  // The script takes its first argument as the output file and prints the others in brackets, one
  // per line, which makes the word borders visible.
  const fs::path script = Executable("args.sh", "#!/bin/sh\nout=$1; shift\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$out\"\n");
  const fs::path out = folder_ / "argv.txt";
  ASSERT_TRUE(Run(script.string() + " " + out.string() + R"( "two words\with a backslash" "say \"hi\"" x;rm\ -rf)", 60));
  // The semicolon arrives as plain text because no shell reads the line. The backslash does not
  // protect the space after it, so the last part splits into two words.
  EXPECT_EQ(outputtest::readBytes(out), "[two words\\with a backslash]\n[say \"hi\"]\n[x;rm\\]\n[-rf]\n");
}

TEST_F(RunnerTest, MissingProgramsAndTimeOuts) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(Run("no-such-program-of-the-tests --version", 60));
  EXPECT_FALSE(Run("", 60));
  // Both failures must come back at once; a runner that waited out its 60 seconds would break this
  // bound.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
  EXPECT_TRUE(Run("true", 60));
  EXPECT_TRUE(Run("false", 60));  // the exit status is not read
  EXPECT_TRUE(Run("sleep 0", -1));

  // A program still running at the time-out is left running, then reaped.
  const PVWaitedRun left = pvRunProgramWaiting({"sleep", "1"}, 0ms);
  EXPECT_EQ(left.outcome, PVWaitedRun::kStillRunning);
  ASSERT_GT(left.pid, 0);
  const fs::path process = "/proc/" + std::to_string(left.pid);
  // An ended process keeps its /proc entry until its parent collects it. The entry vanishing below
  // therefore proves both that the program ended and that it was reaped.
  EXPECT_TRUE(fs::exists(process));
  // The deadline keeps a missing reap from hanging the test; the expectation after the loop then
  // reports it.
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (fs::exists(process) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
  EXPECT_FALSE(fs::exists(process)) << "the finished program was not reaped";
  // A program that outlasts its time-out counts as not run, even though it was started.
  EXPECT_FALSE(Run("sleep 1", 0));
}

TEST_F(RunnerTest, JavaRuntimeAlongTheLookup) {
  JavaLookup lookup;
  // Each step below makes one source valid while the others fail: first the home folder, then the
  // search path, then the default. At this point none of the named folders exists.
  lookup.path = (folder_ / "bin").string() + ":" + (folder_ / "empty").string();
  lookup.defaultJava = (folder_ / "no-default").string();
  EXPECT_FALSE(javaRuntimeInstalled(lookup));
  Executable("home/bin/java");
  lookup.javaHome = (folder_ / "home").string();
  EXPECT_TRUE(javaRuntimeInstalled(lookup));
  lookup.javaHome.clear();
  Executable("bin/java");
  EXPECT_TRUE(javaRuntimeInstalled(lookup));
  // Without this the search path would still succeed and hide whether the default is looked at.
  fs::remove(folder_ / "bin/java");
  Executable("default/bin/java");
  lookup.defaultJava = (folder_ / "default").string();
  EXPECT_TRUE(javaRuntimeInstalled(lookup));
}

TEST_F(RunnerTest, RegisteredInstallationsByVersionText) {
  PVRegistry registry("");
  const std::u16string java = u"Machine\\SOFTWARE\\JavaSoft\\JRE\\";
  const std::u16string home = (folder_ / "jre").u16string();
  // The folder of 1.2 exists, so only its version can rule it out. The folder of 1.4 is created
  // later, which turns the answer round without touching the registry.
  registry.SetString(java + u"1.2", u"JavaHome", folder_.u16string());
  registry.SetString(java + u"1.4", u"JavaHome", home);
  JavaLookup lookup;
  lookup.defaultJava.clear();
  lookup.registry = &registry;
  EXPECT_FALSE(javaRuntimeInstalled(lookup));  // 1.2 is too old, 1.4's folder is gone
  fs::create_directories(folder_ / "jre");
  EXPECT_TRUE(javaRuntimeInstalled(lookup));

  const std::u16string reader = u"Machine\\SOFTWARE\\Adobe\\Acrobat Reader\\";
  // Versions are compared as text: "10.0" sorts before "4.0" because 1 comes before 4, so it fails
  // the minimum although its folder exists. "5.0" passes.
  registry.SetString(reader + u"10.0\\InstallPath", u"", folder_.u16string());
  EXPECT_FALSE(probeRegisteredInstallation(registry, u"SOFTWARE\\Adobe\\Acrobat Reader", u"InstallPath", u"", u"4.0"));
  registry.SetString(reader + u"5.0\\InstallPath", u"", folder_.u16string());
  EXPECT_TRUE(probeRegisteredInstallation(registry, u"SOFTWARE\\Adobe\\Acrobat Reader", u"InstallPath", u"", u"4.0"));
  EXPECT_FALSE(probeRegisteredInstallation(registry, u"SOFTWARE\\Nobody", u"", u"", u"1.0"));
}

TEST_F(RunnerTest, PdfViewerByDesktopFileOrProgram) {
  PdfViewerLookup lookup;
  lookup.defaultApplication = "viewer.desktop";
  lookup.dataHome = (folder_ / "home-data").string();
  lookup.dataDirs = (folder_ / "data").string();
  lookup.path = (folder_ / "bin").string();
  EXPECT_FALSE(pdfViewerInstalled(lookup));
  // The file is found in the applications folder below a data folder; the home data folder does
  // not exist here.
  Executable("data/applications/viewer.desktop");
  EXPECT_TRUE(pdfViewerInstalled(lookup));
  // A name with folder parts finds nothing, though viewer.desktop is still in place.
  lookup.defaultApplication = "../data/applications/viewer.desktop";
  EXPECT_FALSE(pdfViewerInstalled(lookup));
  // A known viewer program on the search path is enough, even while the default application still
  // names nothing usable.
  Executable("bin/mupdf");
  EXPECT_TRUE(pdfViewerInstalled(lookup));
}

}  // namespace
