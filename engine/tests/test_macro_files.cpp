// Macros files: what a macro shows, which file of a set answers, the writer
// (CDATA sections, encodings, a new file), the remover and save failures.
#include "base/core/pvformat.h"
#include "base/xml/pvxmlelement.h"
#include "engine/macros/pvmacrofile.h"
#include "engine/macros/pvmacroset.h"
#include "engine/tests/recording_script_host.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

const std::string kData = std::string(qnbuild::TESTDATA) + "/macros";

// Binary mode keeps line breaks and encoding bytes as they lie on disk. A file that cannot be
// opened gives an empty string, so callers notice it only through their comparison.
std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MacroFileTest : public testing::Test {
protected:
  void SetUp() override {
    // mkdtemp writes the folder's real name over the six X's in place, so it needs a writable
    // string, and dir_ is taken from that string afterwards.
    std::string templ = std::filesystem::temp_directory_path().string() + "/qn_macros_XXXXXX";
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir_ = templ;
    pvSetUserInterface(&ui_);
  }
  void TearDown() override {
    pvSetUserInterface(nullptr);
    // With an error code, remove_all reports a failed removal there instead of throwing out of
    // TearDown.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  // A copy of a testdata file in the private folder.
  std::u16string Copy(const std::string& name) {
    std::filesystem::copy_file(kData + "/" + name, dir_ + "/" + name);
    return pvFromUtf8(dir_ + "/" + name);
  }
  // Builds the text of message 7007 for this path and counts the boxes that match it exactly, so
  // other messages and other files do not disturb the count.
  int ErrorBoxes(const std::string& path) const {
    std::u16string text;
    pvFormatMessageString(text, 7007, pvFromUtf8(path).c_str());
    int count = 0;
    for (const auto& shown : ui_.shown()) count += shown.text == text;
    return count;
  }
  static bool WellFormed(const std::string& path) {
    // No option asks for the DTD to be loaded, so the macros.dtd that written files name is not
    // needed and the check is for well-formedness alone.
    xmlDocPtr document = xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    // xmlFreeDoc accepts null, so a failed parse needs no branch; afterwards the pointer is only
    // compared with null.
    xmlFreeDoc(document);
    return document != nullptr;
  }

  std::string dir_;
  PVHeadlessUserInterface ui_{false};
};

TEST_F(MacroFileTest, MacrosShowTheirTextsAndScripts) {
  PVMacroFile file(pvFromUtf8(kData + "/application.mcr"), u"Macros", nullptr, true);
  ASSERT_TRUE(file.HasTree());
  EXPECT_EQ(file.GetProjectId(), u"AppProject");
  struct Case {
    const char16_t* name;
    const char16_t* display;
    const char16_t* status;
    bool visible;
    const char16_t* text;
  };
  // Fix shows its name with its key added. Tidy has a key too, but a display text of its own takes
  // the place of both. A macro without a status text gets one made from its name.
  const Case cases[] = {
      {u"Fix", u"Fix (Ctrl+M)", u"Runs Macro: \"Fix\"", true, u"\r\nSelection.Text = \"app\"\r\n"},
      {u"Tidy", u"Tidy up", u"Tidies the section", true, u"a < b;"},
      {u"Secret", u"Secret", u"Runs Macro: \"Secret\"", false, u""},
      {u"Shown", u"Shown", u"Runs Macro: \"Shown\"", true, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pvToUtf8(c.name));
    const PVMacro* macro = file.FindMacroByName(c.name);
    ASSERT_NE(macro, nullptr);
    EXPECT_EQ(macro->GetDisplayText(), c.display);
    EXPECT_EQ(macro->GetStatusText(), c.status);
    EXPECT_EQ(macro->IsVisible(), c.visible);
    EXPECT_EQ(macro->GetText(), c.text);
  }
  // Names are matched by case, keys are not: "fix" finds nothing, while "ctrl+t" on the next line
  // finds Tidy.
  EXPECT_EQ(file.FindMacroByName(u"fix"), nullptr);
  EXPECT_EQ(file.NameForKey(u"ctrl+t"), u"Tidy");
  // An empty key must match nothing, or it would pick out a macro that has no key.
  EXPECT_EQ(file.FindMacroByKey(u""), nullptr);
}

TEST_F(MacroFileTest, TheLaterFileRunsAndTheEarlierIsFound) {
  // The set has room for three files. AddFile gives the number of files held after the call, so
  // the missing none.mcr still counts as the third and the fourth file leaves the number at 3.
  PVMacroSet set(u"Application Macros", u"Application Macros", 3);
  EXPECT_EQ(set.AddFile(pvFromUtf8(kData + "/application.mcr"), u"shared", true), 1u);
  EXPECT_EQ(set.AddFile(pvFromUtf8(kData + "/article.mcr"), u"user", true), 2u);
  EXPECT_EQ(set.AddFile(pvFromUtf8(dir_ + "/none.mcr"), u"hidden", false), 3u);
  EXPECT_EQ(set.AddFile(pvFromUtf8(dir_ + "/full.mcr"), u"full", true), 3u);

  RecordingScriptHost host;
  // The first run takes only the later file's Fix. The second, with true, runs both, the earlier
  // file first. The key then reaches the application's Fix, because the article's Fix has another
  // key, as the conflict check below shows.
  EXPECT_TRUE(set.RunByName(&host, u"Fix", 0, false));
  EXPECT_TRUE(set.RunByName(&host, u"Fix", 2, true));
  EXPECT_TRUE(set.RunByKey(&host, u"CTRL+M", 1));
  EXPECT_EQ(host.log, (std::vector<std::string>{"0:article:Fix", "2:application:Fix", "2:article:Fix",
                                                "1:application:Fix"}));
  // Finding goes from the front of the set, so it gives the first file's Fix although a plain run
  // by name takes the second file's.
  EXPECT_EQ(&set.FindMacroByName(u"Fix")->GetFile(), set.GetFile(0));
  EXPECT_EQ(set.FindFileByName(u"user"), set.GetFile(1));
  EXPECT_EQ(set.GetSecondFilePath(), pvFromUtf8(kData + "/article.mcr"));

  std::vector<std::u16string> all, visible;
  // Null starts the walk; after the last macro of one file it goes on with the next file, and it
  // ends with null. Both files' Fix appear, since equal names are not merged.
  for (const PVMacro* m = set.NextMacro(nullptr); m; m = set.NextMacro(m)) all.push_back(m->GetName());
  for (const PVMacro* m = set.NextVisibleMacro(nullptr); m; m = set.NextVisibleMacro(m)) visible.push_back(m->GetName());
  EXPECT_EQ(all, (std::vector<std::u16string>{u"Fix", u"Tidy", u"Secret", u"Shown", u"Fix", u"On_Macro_File_Load"}));
  EXPECT_EQ(visible, (std::vector<std::u16string>{u"Fix", u"Tidy", u"Shown", u"Fix", u"On_Macro_File_Load"}));

  const PVMacro* fix = set.FindMacroByName(u"Fix");
  // The macro passed first is left out of the comparison, so only the article's Fix conflicts.
  // With null, as on the next line, the application's own Fix counts as well and both flags come
  // back.
  EXPECT_EQ(set.FindConflicts(fix, u"Fix", u"Ctrl+M"), PVMacroSet::kSameNameOtherKey);
  EXPECT_EQ(set.FindConflicts(nullptr, u"Fix", u"Ctrl+M"), PVMacroSet::kSameNameAndKey | PVMacroSet::kSameNameOtherKey);
  EXPECT_EQ(set.FindConflicts(nullptr, u"New", u"Ctrl+T"), PVMacroSet::kSameKeyOtherName);
  // Conflicts compare keys by exact case: "Ctrl+T" meets Tidy's key but "ctrl+t" does not, unlike
  // the lookup by key, which ignores case.
  EXPECT_EQ(set.FindConflicts(nullptr, u"New", u"ctrl+t"), 0);
  EXPECT_EQ(set.FindConflicts(nullptr, u"", u""), 0);
}

TEST_F(MacroFileTest, AMissingFileReadsEmptyAndTheFirstMacroCreatesIt) {
  const std::string path = dir_ + "/new.mcr";
  PVMacroFile file(pvFromUtf8(path), u"Macros", nullptr, true);
  ASSERT_TRUE(file.HasTree());
  EXPECT_EQ(file.NextMacro(nullptr), nullptr);
  EXPECT_FALSE(std::filesystem::exists(path));

  file.AddMacro(u"Fix", u"Ctrl+M", u"\r\nSelection.Text = \"x\"\r\n", u"");
  file.AddMacro(u"Caf\u00e9", u"", u"\r\nx = \"\u00e9\"\r\n", u"12");
  // AddMacro writes the file itself, so no change is left to save.
  EXPECT_FALSE(file.IsModified());
  // An empty key is written as an empty attribute, but an empty id is left out. The writer puts a
  // line break of its own before the script, so a script that starts with one reads back with two.
  // The \xe9 is a single byte, as the declared encoding requires.
  EXPECT_EQ(readBytes(path),
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<!DOCTYPE MACROS SYSTEM \"macros.dtd\">\r\n"
            "<MACROS>\r\n<MACRO name=\"Fix\" key=\"Ctrl+M\" lang=\"VBScript\"><![CDATA[\r\n\r\n"
            "Selection.Text = \"x\"\r\n]]></MACRO>\r\n<MACRO name=\"Caf\xe9\" key=\"\" lang=\"VBScript\" id=\"12\">"
            "<![CDATA[\r\n\r\nx = \"\xe9\"\r\n]]></MACRO>\r\n</MACROS>");
  EXPECT_TRUE(WellFormed(path));

  PVMacroFile again(pvFromUtf8(path), u"Macros", nullptr, true);
  ASSERT_NE(again.FindMacroByName(u"Caf\u00e9"), nullptr);
  EXPECT_EQ(again.FindMacroByName(u"Caf\u00e9")->GetText(), u"\r\n\r\nx = \"\u00e9\"\r\n");
  EXPECT_EQ(again.FindMacroByName(u"Caf\u00e9")->GetId(), u"12");
}

TEST_F(MacroFileTest, ACharacterAboveLatin1WritesUtf16WithAMark) {
  const std::string path = dir_ + "/wide.mcr";
  PVMacroFile file(pvFromUtf8(path), u"Macros", nullptr, true);
  file.AddMacro(u"Euro", u"", u"\r\nx = \"\u20ac\"\r\n", u"");
  const std::string bytes = readBytes(path);
  ASSERT_GE(bytes.size(), 4u);
  // The euro sign lies above U+00FF, so one byte per character no longer suffices. The bytes FF FE
  // mark little-endian UTF-16, and "<" follows as 3C 00. The length 4 is given because the literal
  // contains a zero byte.
  EXPECT_EQ(bytes.substr(0, 4), std::string("\xff\xfe<\0", 4));
  EXPECT_TRUE(WellFormed(path));
  PVMacroFile again(pvFromUtf8(path), u"Macros", nullptr, true);
  ASSERT_NE(again.FindMacroByName(u"Euro"), nullptr);
  EXPECT_EQ(again.FindMacroByName(u"Euro")->GetText(), u"\r\n\r\nx = \"\u20ac\"\r\n");
}

TEST_F(MacroFileTest, ASectionEndInTheScriptKeepsTheFileWellFormed) {
  const std::string path = dir_ + "/cdata.mcr";
  // Holds the end mark of a CDATA section twice, once between letters and once just before the
  // closing quote.
  const std::u16string script = u"\r\nSelection.TypeText \"a]]>b]]>\"\r\n";
  PVMacroFile file(pvFromUtf8(path), u"Macros", nullptr, true);
  file.AddMacro(u"Typed", u"", script, u"");
  // A second macro shows that the section closes where it should: if the end went wrong, this
  // macro would be lost or misread.
  file.AddMacro(u"After", u"", u"\r\nx\r\n", u"");
  EXPECT_TRUE(WellFormed(path));
  PVMacroFile again(pvFromUtf8(path), u"Macros", nullptr, true);
  ASSERT_NE(again.FindMacroByName(u"Typed"), nullptr);
  EXPECT_EQ(again.FindMacroByName(u"Typed")->GetText(), u"\r\n" + script);
  ASSERT_NE(again.FindMacroByName(u"After"), nullptr);
}

TEST_F(MacroFileTest, RemovingAMacroBetweenTwoLineBreaksLeavesOne) {
  const std::u16string path = Copy("application.mcr");
  PVMacroFile file(path, u"Macros", nullptr, true);
  // Removing only marks the file as changed, unlike adding, which saves at once; the Save below is
  // what writes it.
  file.RemoveMacro(file.FindMacroByName(u"Tidy"));
  EXPECT_TRUE(file.IsModified());
  EXPECT_EQ(file.FindMacroByName(u"Tidy"), nullptr);
  ASSERT_TRUE(file.Save());
  const std::string text = readBytes(pvToUtf8(path));
  // Tidy stood between two line breaks. Exactly one may remain, so Secret follows directly after
  // it.
  EXPECT_NE(text.find("]]></MACRO>\r\n<MACRO name=\"Secret\""), std::string::npos) << text;
  EXPECT_NE(text.find("<!-- kept as read -->"), std::string::npos);
  EXPECT_NE(text.find("PROJECTID=\"AppProject\""), std::string::npos);
}

// The first macro of a file whose folder is not there yet makes both.
TEST_F(MacroFileTest, AMacroAddedToAFileInAMissingFolderMakesTheFolderAndTheFile) {
  const std::string path = dir_ + "/missing/deeper/new.mcr";
  PVMacroFile file(pvFromUtf8(path), u"Macros", nullptr, true);
  EXPECT_TRUE(file.AddMacro(u"One", u"", u"x", u""));
  EXPECT_FALSE(file.IsModified());
  EXPECT_NE(readBytes(path).find("One"), std::string::npos);
  EXPECT_EQ(ErrorBoxes(path), 0);
}

// A file that cannot be written (a file lies where its folder should be):
// each try says so, and the macro is not kept half-stored; a save of the
// same change says so once.
TEST_F(MacroFileTest, ASaveFailureIsShownOncePerChangeAndKeepsNoMacroHalfStored) {
  // Creating a folder below a regular file fails even for a user whom permission bits would not
  // stop.
  std::ofstream(dir_ + "/blocked") << "a file where the folder should be";
  const std::string path = dir_ + "/blocked/new.mcr";
  PVMacroFile file(pvFromUtf8(path), u"Macros", nullptr, true);
  EXPECT_FALSE(file.AddMacro(u"One", u"", u"x", u""));
  // The failed add takes its macro out again and leaves the file unmodified, so a later save does
  // not try to write it.
  EXPECT_EQ(file.FindMacroByName(u"One"), nullptr);
  EXPECT_FALSE(file.IsModified());
  EXPECT_EQ(ErrorBoxes(path), 1);
  EXPECT_FALSE(file.AddMacro(u"Two", u"", u"y", u""));
  EXPECT_EQ(ErrorBoxes(path), 2);
  file.MarkModified();
  EXPECT_FALSE(file.Save());
  // MarkModified began a new change. The first Save shows the third box, and this repeat on the
  // same change fails without another.
  EXPECT_FALSE(file.Save());
  EXPECT_EQ(ErrorBoxes(path), 3);
}

TEST_F(MacroFileTest, AFileWithAnotherRootHasNoMacrosAndTakesNone) {
  const std::string path = dir_ + "/other.mcr";
  std::ofstream(path) << "<Other><MACRO name=\"X\"/></Other>";
  PVMacroFile file(pvFromUtf8(path), u"Macros", nullptr, true);
  EXPECT_FALSE(file.HasTree());
  file.AddMacro(u"New", u"", u"x", u"");
  EXPECT_EQ(file.NextMacro(nullptr), nullptr);
  // The refused macro must leave the foreign file byte for byte as it was; writing an empty macros
  // tree here would destroy its content.
  EXPECT_EQ(readBytes(path), "<Other><MACRO name=\"X\"/></Other>");
  EXPECT_EQ(ErrorBoxes(path), 1);
}

TEST_F(MacroFileTest, AnOldSingleByteFileWithoutEncodingStillReads) {
  const std::string path = dir_ + "/old.mcr";
  // Without a declared encoding XML means UTF-8, in which a lone \xe9 is invalid, so reading this
  // needs the single-byte fallback. The element names are in mixed case here and in capitals in
  // written files; both are read.
  std::ofstream(path) << "<?xml version=\"1.0\"?>\r\n<Macros><Macro name=\"Caf\xe9\" lang=\"VBScript\">x</Macro></Macros>";
  PVMacroFile file(pvFromUtf8(path), u"Macros", nullptr, true);
  EXPECT_NE(file.FindMacroByName(u"Caf\u00e9"), nullptr);
}

}  // namespace
