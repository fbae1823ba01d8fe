// The style sheet editor's number, unit and colour pairs, and its preview
// page, driven by control number as the window drives them.
#include "styleeditor/csseditor/pvcsseditorwnd.h"

#include "platform/text/pvutf.h"
#include "platform/ui/pvsystemcolors.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace {

// Checks how a number, its unit and a colour follow each other, and what page the preview gets.
// Open sets the editor up step by step without InitEditor and ends with P selected. Pick and Type
// then change controls by number, RefreshValueStates brings the dependent ones into line, and Text
// reads the outcome. The preview tests collect pages through a callback or ask PreviewPage for one
// directly.
class CssEditorValuesTest : public ::testing::Test {
protected:
  void Open(std::u16string_view css, std::u16string names = u"P") {
    editor.SetElementNames(std::move(names));
    editor.LoadWorkingCopy(css);
    editor.CreatePages();
    editor.FillValueLists({});
    editor.RefreshRuleList();
    editor.SelectElement(u"P");
  }
  void Pick(int id, std::u16string_view entry) {
    // FindExact wants the whole entry, such as "pt (points)"; a negative index means that the list
    // has no such entry.
    const int index = editor.Fields().FindExact(id, entry);
    ASSERT_GE(index, 0) << pvToUtf8(std::u16string(entry));
    editor.Fields().Select(id, index);
  }
  // The author types into a box: its text, the caret at the end, the focus there.
  void Type(int box, std::u16string_view text) {
    PVEditorField& field = editor.Fields()[box];
    field.text = std::u16string(text);
    // The caret counts UTF-16 units. After "12p" it stands at 3, and the refresh has to move it to
    // 2 when the letter leaves the box.
    field.caretStart = field.caretEnd = int(text.size());
    editor.SetFocusOwner(box);
  }
  std::string Text(int id) { return pvToUtf8(editor.Fields().Text(id)); }

  PVCssEditorWnd editor;
};

TEST_F(CssEditorValuesTest, ValueBoxesAndTheirUnitLists) {
  struct Case {
    const char* label;
    int box, units;
    std::u16string_view startUnit;  // empty: entry 0
    std::u16string_view typed;
    int focus;  // 0: elsewhere
    std::string box_after, unit_after;
    int caret_after;
  };
  // In the first row "12p" splits into the number 12 and the letter p, which picks points. In the
  // third the list stands at a keyword that takes no number and has the focus, so the 12 goes and
  // the keyword stays.
  const Case cases[] = {
      {"a unit letter picks the unit", 5027, 5026, u"", u"12p", 5027, "12", "pt (points)", 2},
      {"a number in an empty box gets points", 5027, 5026, u"", u"12", 5027, "12", "pt (points)", 2},
      {"a keyword unit empties the box", 5033, 5032, u"auto", u"12", 5032, "", "auto", 2},
      {"an emptied box goes back to not set", 5045, 5046, u"pt (points)", u"", 0, "", "(not set)", 0},
      {"a number whose list is unset gets points", 5045, 5046, u"", u"3", 0, "3", "pt (points)", 1},
      {"the caret stays after the digits", 2046, 2045, u"", u"1e", 2046, "1", "em (font heights)", 1},
  };
  for (const Case& c : cases) {
    // All cases share one editor, so the sheet is loaded and the lists are filled again for each.
    Open(u"P { color: red }");
    if (!c.startUnit.empty()) Pick(c.units, c.startUnit);
    Type(c.box, c.typed);
    // Type has just given the focus to the box, so the focus of the case must be set after it.
    editor.SetFocusOwner(c.focus);
    editor.RefreshValueStates();
    EXPECT_EQ(Text(c.box), c.box_after) << c.label;
    EXPECT_EQ(Text(c.units), c.unit_after) << c.label;
    EXPECT_EQ(editor.Fields()[c.box].caretStart, c.caret_after) << c.label;
  }
}

TEST_F(CssEditorValuesTest, ColourBoxesShowTheNamedColourAndAreEditableOnlyForRgb) {
  Open(u"P { color: red }");
  Pick(5042, u"red");
  editor.RefreshValueStates();
  EXPECT_EQ(Text(5041), "#FF0000");
  EXPECT_FALSE(editor.Fields()[5041].enabled);

  // RGB has to be picked before the refresh: under a colour name the refresh writes that colour's
  // value into the box, under RGB it leaves the typed one.
  Pick(5042, u"RGB");
  editor.Fields().SetText(5041, u"#123456");
  editor.RefreshValueStates();
  EXPECT_TRUE(editor.Fields()[5041].enabled);
  EXPECT_EQ(Text(5041), "#123456");

  // Not set: black for the text, white for the background.
  editor.Fields().Select(5042, 0);
  editor.Fields().Select(5053, 0);
  editor.RefreshValueStates();
  EXPECT_EQ(Text(5041), "#000000");
  EXPECT_EQ(Text(5060), "#FFFFFF");
}

TEST_F(CssEditorValuesTest, TransparentBackgroundShowsTheThemesButtonFace) {
  // Red is the lowest byte of the number, so 0x00332211 must appear as #112233. Three different
  // bytes make a swapped order show.
  pvSetButtonFaceColorSource([] { return std::uint32_t(0x00332211); });  // red 11, green 22, blue 33
  Open(u"P { color: red }");
  Pick(5053, u"transparent");
  editor.RefreshValueStates();
  EXPECT_EQ(Text(5060), "#112233");
  // The source is shared by the whole process and would otherwise reach later tests.
  pvSetButtonFaceColorSource(nullptr);
}

// --- Preview -------------------------------------------------------------------

// The temporary folder of one test alone: other programs' files come and go
// in the shared one while the tests run.
class PrivateTemporaryFolder {
public:
  PrivateTemporaryFolder() {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/qn-css-preview-XXXXXX";
    path_ = ::mkdtemp(pattern) ? pattern : "";
    // The old value is copied because setenv may invalidate the pointer from getenv. No value
    // means that the variable was not set, and the destructor then unsets it instead of leaving it
    // empty.
    if (const char* previous = std::getenv("TMPDIR")) previous_ = previous;
    ::setenv("TMPDIR", path_.c_str(), 1);
  }
  ~PrivateTemporaryFolder() {
    if (previous_)
      ::setenv("TMPDIR", previous_->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

private:
  std::string path_;
  std::optional<std::string> previous_;
};

// temp_directory_path follows TMPDIR, so this lists the private folder while a
// PrivateTemporaryFolder lives. A set makes the comparison independent of the listing order.
std::set<std::filesystem::path> temporaryFolderEntries() {
  std::set<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
    files.insert(entry.path());
  return files;
}

TEST_F(CssEditorValuesTest, PreviewShowsTheRuleUnderBodyOnTheSampleAndWritesNothing) {
  const PrivateTemporaryFolder temporary;
  std::vector<std::string> pages;
  editor.SetPreview([&](const std::u16string& page) { pages.push_back(pvToUtf8(page)); });
  Open(u"P { color: red }\nQ { }", u"P Q");
  // Taken after Open, so the comparison at the end covers just the preview's own work.
  const std::set<std::filesystem::path> before = temporaryFolderEntries();

  editor.Fields().Check(5253, false);
  editor.Fields().SetText(5027, u"12");
  editor.OnPagesChanged();
  EXPECT_TRUE(pages.empty()) << "automatic preview is off";

  editor.Fields().Check(5253, true);
  editor.SelectElement(u"P");
  ASSERT_FALSE(pages.empty());
  // A copy, because the next selection may add to the vector and move its strings.
  const std::string page = pages.back();
  EXPECT_NE(page.find("<STYLE>BODY {"), std::string::npos) << page;
  EXPECT_NE(page.find("color: red;"), std::string::npos) << page;
  EXPECT_NE(page.find("<P>This is sample text in the selected style.</P>"), std::string::npos) << page;
  EXPECT_NE(page.find("script-src 'none'"), std::string::npos);
  EXPECT_NE(page.find("charset=\"utf-8\""), std::string::npos);

  // Q has an empty rule: the page must say so and carry nothing over from P.
  editor.SelectElement(u"Q");
  EXPECT_NE(pages.back().find("<P>No style is set for this selector yet.</P>"), std::string::npos) << pages.back();
  EXPECT_EQ(pages.back().find("color"), std::string::npos);
  EXPECT_EQ(temporaryFolderEntries(), before);
}

TEST_F(CssEditorValuesTest, StyleTextCannotCloseTheStyleElement) {
  Open(u"P { content: \"</STYLE><SCRIPT>x</SCRIPT>\" }");
  const std::string page = pvToUtf8(editor.PreviewPage());
  EXPECT_EQ(page.find("</STYLE><SCRIPT>"), std::string::npos) << page;
  // \3C is the CSS escape for the less-than sign, and the space ends its digits. The style value
  // stays the same, but the HTML parser finds no end tag in it.
  EXPECT_NE(page.find("\\3C /STYLE>"), std::string::npos) << page;
}

}  // namespace
