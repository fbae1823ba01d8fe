/*
 * Checks how the command line's words are divided among three readers. pvTakeShellSwitches removes
 * its switches from the list in place, pvParseCommandLine fills a PVCommandLineInfo, and
 * pvEngineWords returns the words left for the engine. The first word, "q", is kept by both
 * functions that yield words.
 */
#include "shell/startup/pvcommandlineinfo.h"

#include <gtest/gtest.h>

namespace {

struct SwitchCase {
  std::vector<std::string> words;
  std::vector<std::string> left;
  bool automation, registration, unregistration;
  // Counts the words taken out, including "-nosplash", which sets none of the three flags;
  // "-Embedding" with "-regserver" gives 2.
  int removed;
};

// "-Embedding" sets the same flag as "/AUTOMATION". The whole word must match, so "-nosplashx", a
// lone "-" and a path beginning with a slash stay in the list.
TEST(ShellSwitches, AreTakenOutInEitherFormWithoutRegardToCase) {
  const SwitchCase cases[] = {
      {{"q", "-nosplash"}, {"q"}, false, false, false, 1},
      {{"q", "/AUTOMATION", "a.xml"}, {"q", "a.xml"}, true, false, false, 1},
      {{"q", "-Embedding", "-regserver"}, {"q"}, true, true, false, 2},
      {{"q", "/UnregServer"}, {"q"}, false, false, true, 1},
      {{"q", "-nosplashx", "-", "/home/a.xml"}, {"q", "-nosplashx", "-", "/home/a.xml"}, false, false, false, 0},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    // A copy, because the call edits the list and the case is const.
    std::vector<std::string> words = c.words;
    const PVShellSwitches s = pvTakeShellSwitches(words);
    EXPECT_EQ(words, c.left);
    EXPECT_EQ(s.automation, c.automation);
    EXPECT_EQ(s.registration, c.registration);
    EXPECT_EQ(s.unregistration, c.unregistration);
    EXPECT_EQ(s.removed, c.removed);
  }
}

TEST(CommandLineInfo, ValueSwitchesTakeTheNextWord) {
  PVCommandLineInfo info;
  pvParseCommandLine({"q", "-AppName", "Ed", "/AppVersion", "5", "-AUXDLLPath", "/opt/aux.so", "doc.xml"}, info);
  EXPECT_EQ(info.appName, u"Ed");
  EXPECT_EQ(info.appVersion, u"5");
  EXPECT_EQ(info.auxDllPath, u"/opt/aux.so");
  EXPECT_EQ(info.fileName, u"doc.xml");
  EXPECT_EQ(info.shellCommand, PVCommandLineInfo::kFileOpen);
}

TEST(CommandLineInfo, SwitchNamesAreExactAndAnotherFlagClearsAPendingOne) {
  PVCommandLineInfo info;
  pvParseCommandLine({"q", "-appname", "x.xml"}, info);  // not the switch: the word is the file
  EXPECT_EQ(info.appName, u"");
  EXPECT_EQ(info.fileName, u"x.xml");
  PVCommandLineInfo other;
  // "-p" cancels the waiting "-AppName", so "y.xml" becomes the file to print and not the
  // application's name.
  pvParseCommandLine({"q", "-AppName", "-p", "y.xml"}, other);
  EXPECT_EQ(other.appName, u"");
  EXPECT_EQ(other.fileName, u"y.xml");
  EXPECT_EQ(other.shellCommand, PVCommandLineInfo::kFilePrint);
}

TEST(CommandLineInfo, AnAbsolutePathIsAFileNameAndNoFileMeansANewDocument) {
  PVCommandLineInfo info;
  // A slash also begins a switch, yet this word must come through whole as the file name.
  pvParseCommandLine({"q", "/home/user/book.xml"}, info);
  EXPECT_EQ(info.fileName, u"/home/user/book.xml");
  EXPECT_EQ(info.shellCommand, PVCommandLineInfo::kFileOpen);
  PVCommandLineInfo none;
  pvParseCommandLine({"q"}, none);
  EXPECT_EQ(none.shellCommand, PVCommandLineInfo::kFileNew);
  EXPECT_TRUE(none.showSplash);
}

TEST(EngineWords, LeaveOutTheValueSwitchesAndTheirValues) {
  // "Ed" goes as the value of "-AppName", but "-q" after "-AUXDLLPath" is a flag and no value: the
  // switch is dropped alone and "-q" and "x" stay.
  EXPECT_EQ(pvEngineWords({"q", "-AppName", "Ed", "-i", "f", "-AUXDLLPath", "-q", "x"}),
            (std::vector<std::string>{"q", "-i", "f", "-q", "x"}));
  // A value switch at the end, with no word after it, is dropped without reading past the list.
  EXPECT_EQ(pvEngineWords({"q", "-AppVersion"}), (std::vector<std::string>{"q"}));
}

TEST(EngineWords, LeaveOutThePrintFlagsAndKeepTheirWords) {
  EXPECT_EQ(pvEngineWords({"q", "-p", "a.xml"}), (std::vector<std::string>{"q", "a.xml"}));
  // The flag goes but its four words remain, since they are not treated as values the way the word
  // after "-AppName" is.
  EXPECT_EQ(pvEngineWords({"q", "/PT", "a.xml", "Office", "drv", "port"}),
            (std::vector<std::string>{"q", "a.xml", "Office", "drv", "port"}));
  EXPECT_EQ(pvEngineWords({"q", "-q", "-dde"}), (std::vector<std::string>{"q", "-q"}));
}

}  // namespace
