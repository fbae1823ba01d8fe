/*
 * Checks what the font face combo box offers and shows for a document editor, and what text a
 * choice sends. The fixture writes a small page to a temporary folder, opens it in a real editor
 * and fills a table with two font names. Tests move the caret into a chosen element and read the
 * state computed from editor, view and table. The command tests then cover a face that nothing
 * carries out and the entries that stand for no choice.
 */
#include "shell/bars/pvfacecombo.h"

#include "base/memory/pvnametable.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "platform/ui/pvheadlessui.h"
#include "shell/views/pvviewmodes.h"
#include "../../engine/tests/editor_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The four paragraphs are the four cases of the caret test: no font element, a listed face with
// bold text nested in it, a face missing from the table, and a font element without a face.
constexpr const char* kPage = R"(<?xml version="1.0"?>
<!DOCTYPE doc [
<!ELEMENT doc (p)*>
<!ELEMENT p (#PCDATA|font|b)*>
<!ELEMENT b (#PCDATA)>
<!ELEMENT font (#PCDATA|b)*>
<!ATTLIST font face CDATA #IMPLIED>
]>
<doc><p>plain</p><p><font face="Serif">in <b>bold</b></font></p><p><font face="Nowhere">x</font></p><p><font>y</font></p></doc>
)";

class FaceComboTest : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so it needs the writable buffer, and dir_ may
    // take the path only after the call.
    std::string templ = std::filesystem::temp_directory_path().string() + "/qn_faces_XXXXXX";
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir_ = templ;
    // The temporary stream closes at the end of this statement, so the page is flushed to disk
    // before the editor opens it.
    std::ofstream(dir_ + "/page.xml") << kPage;
    edtest::open(editor_, dir_ + "/page.xml");
    fonts_.Add(u"Sans");
    fonts_.Add(u"Serif");
  }
  void TearDown() override {
    // The error_code overload keeps a failed removal from throwing out of the teardown.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  // The caret at the start of the nth element of the name.
  void CaretIn(const char16_t* name, int skip = 0) {
    PVNode* element = edtest::find(*editor_.GetDocument(), name, skip);
    // A fatal assertion leaves just this helper. The calling test runs on with the previous
    // selection.
    ASSERT_NE(element, nullptr);
    editor_.SetSelection(PVCaretPos(PVSpan(element, 0, 0), &editor_, false));
  }
  std::u16string Current() {
    return pvFaceComboState(&editor_, kViewNormal, fonts_).current;
  }

  std::string dir_;
  PVDocEditor editor_;
  PVNameTable fonts_;
};

TEST_F(FaceComboTest, ListsTheDefaultTheFontNamesAndTheBlankInTheViewsThatEditText) {
  const std::vector<std::u16string> names = {std::u16string(kDefaultFaceEntry), u"Sans", u"Serif",
                                             std::u16string(kBlankFaceEntry)};
  for (int view : {kViewTagsOn, kViewNormal, kViewStructure, kViewPlainText}) {
    const PVFaceComboState state = pvFaceComboState(&editor_, view, fonts_);
    EXPECT_TRUE(state.enabled) << view;
    EXPECT_EQ(state.names, names) << view;
  }
  // Plain text view still lists the names but shows the blank entry as current.
  EXPECT_EQ(pvFaceComboState(&editor_, kViewPlainText, fonts_).current, kBlankFaceEntry);
  // These views, like a missing editor, give a default-constructed state.
  for (int view : {kViewNone, kViewBrowse}) EXPECT_EQ(pvFaceComboState(&editor_, view, fonts_), PVFaceComboState());
  EXPECT_EQ(pvFaceComboState(nullptr, kViewNormal, fonts_), PVFaceComboState());
}

TEST_F(FaceComboTest, TheCurrentFaceIsTheNearestFontElementsListedFace) {
  CaretIn(u"p");
  EXPECT_EQ(Current(), kDefaultFaceEntry);  // outside any font element
  CaretIn(u"b");
  EXPECT_EQ(Current(), u"Serif");            // from the font element around the bold text
  CaretIn(u"font", 1);
  EXPECT_EQ(Current(), kDefaultFaceEntry);  // a face the list does not hold
  CaretIn(u"font", 2);
  EXPECT_EQ(Current(), kDefaultFaceEntry);  // no face at all
  // The caret stays where it was, so the change from the default entry to the blank one comes from
  // source mode alone.
  editor_.SetSourceMode(true);
  EXPECT_EQ(pvCurrentFace(&editor_, {u"Serif"}), kBlankFaceEntry);
  EXPECT_EQ(pvCurrentFace(nullptr, {u"Serif"}), kDefaultFaceEntry);
}

TEST_F(FaceComboTest, AFaceCommandNoneCarriesOutIsNotReported) {
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  CaretIn(u"b");
  EXPECT_FALSE(pvSendFaceCommand(editor_, u"Sans"));
  EXPECT_TRUE(ui.shown().empty());
  // The interface is installed globally by address and lives on this stack frame, so it must be
  // withdrawn before the test returns.
  pvSetUserInterface(nullptr);
}

TEST(FaceCommand, TheDefaultFaceIsSentEmptyAndNothingForNoChoice) {
  // An empty string is a real command that asks for the default face, whereas nullopt means there
  // is nothing to send.
  EXPECT_EQ(pvFaceCommandText(kDefaultFaceEntry), u"");
  EXPECT_EQ(pvFaceCommandText(u"Serif"), u"Serif");
  EXPECT_EQ(pvFaceCommandText(u""), std::nullopt);
  EXPECT_EQ(pvFaceCommandText(kBlankFaceEntry), std::nullopt);
}

}  // namespace
