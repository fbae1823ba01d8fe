/*
 * Checks how the toolbar writer behaves when a write fails and how it treats empty macros. The
 * fixture builds one bar set whose controls lead the writer through several kinds of element, and
 * a writer subclass throws at the first line holding a chosen marker, which places the failure at
 * that element. The tests then compare the returned result with the messages the headless user
 * interface recorded and, in one test, with those the writer kept. The interface pointer is
 * global, so the fixture installs it before each test and takes it out afterwards.
 */
#include "cmdbars/pvtbrwriter.h"

#include "base/tests/temp_folder.h"
#include "cmdbars/pvcbpopup.h"
#include "cmdbars/pvcmdbarmodel.h"
#include "cmdbars/pvtbrfile.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr int kWrittenProduct = 20;

// A writer whose output fails at the first line holding the marker, with
// the text given (none: the level's own text is shown).
class FailingWriter : public PVTbrWriter {
public:
  FailingWriter(std::u16string& out, std::u16string marker, std::u16string text = {})
      : PVTbrWriter(out), marker_(std::move(marker)), text_(std::move(text)) {}

protected:
  void Put(const std::u16string& line) override {
    // Throws before the base Put runs, so the marked line is not passed on.
    if (line.find(marker_) != std::u16string::npos) throw PVTbrWriteError(text_);
    PVTbrWriter::Put(line);
  }

private:
  std::u16string marker_, text_;
};

class TbrWriterTest : public ::testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    // The bar supplies the elements the failure cases look for. Dropping a control would leave its
    // marker unmatched, so that write would succeed and the case would fail.
    PVCmdBar& tools = set.AddBar(u"Tools", false);
    tools.Controls().AddControl(PVCBControl::kButton, 57600);
    tools.Controls().AddControl(PVCBControl::kEdit, 20418);
    tools.Controls().AddControl(PVCBControl::kComboBox, 20417);
    PVCBControl& menu = *tools.Controls().AddPopup(PVCBControl::kPopupMenu, 0x88000001);
    menu.SetCaption(PVCBText::Of(u"&File"));
    PVCBControl& sub = *menu.GetChildren().AddPopup(PVCBControl::kSubMenu, 0);
    sub.SetCaption(PVCBText::Of(u"Recent"));
    sub.GetChildren().AddPopup(PVCBControl::kMenuItem, 57616);
  }
  // The interface is a member of the fixture, so the global pointer is cleared before the object
  // goes away.
  void TearDown() override { pvSetUserInterface(nullptr); }

  std::vector<std::u16string> ShownTexts() const {
    std::vector<std::u16string> texts;
    for (const auto& shown : ui.shown()) texts.push_back(shown.text);
    return texts;
  }

  PVHeadlessUserInterface ui{false};
  PVCmdBars set;
};

TEST_F(TbrWriterTest, AFailureIsShownOnceWithTheTextOfItsLevelAndFailsTheWrite) {
  // A text can belong to two elements: failures at <Controls> and <MenuControls> read the same, as
  // do those at <PopupMenu> and <PopupMenuItem>.
  struct Case {
    std::u16string marker;
    std::u16string shown;
  } cases[] = {
      {u"<CommandBar>", u"Unable to write COMMANDBAR data!"},
      {u"<Controls>", u"Unable to write CONTROLS data!"},
      {u"<MenuControls>", u"Unable to write CONTROLS data!"},
      {u"<Button>", u"Unknown error while writing BUTTON data!"},
      {u"<Edit>", u"Unknown error while writing EDIT data!"},
      {u"<ComboBox>", u"Unknown error while writing COMBOBOX data!"},
      {u"<PopupMenu>", u"Unknown error while writing POPUPMENU data!"},
      {u"<PopupSubMenu>", u"Unknown error while writing POPUPSUBMENU data!"},
      {u"<PopupMenuItem>", u"Unknown error while writing POPUPMENU data!"},
      {u"<Version>", u"Unable to write COMMANDBARS data!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pvToUtf8(c.marker));
    // Without clearing, the second case would find two texts where exactly one is expected.
    ui.clear();
    std::u16string out;
    FailingWriter writer(out, c.marker);
    EXPECT_FALSE(pvtbr::WriteDocument(writer, set, u"", kWrittenProduct));
    EXPECT_EQ(ShownTexts(), std::vector<std::u16string>{c.shown});
    EXPECT_EQ(writer.ShownFailures(), std::vector<std::u16string>{c.shown});
  }
}

TEST_F(TbrWriterTest, AFailureWithATextOfItsOwnShowsThatText) {
  std::u16string out;
  FailingWriter writer(out, u"<Edit>", u"The disk is full.");
  EXPECT_FALSE(pvtbr::WriteDocument(writer, set, u"", kWrittenProduct));
  EXPECT_EQ(ShownTexts(), std::vector<std::u16string>{u"The disk is full."});
  // What the other controls wrote stays.
  EXPECT_NE(out.find(u"<ComboBox>"), std::u16string::npos);
}

TEST_F(TbrWriterTest, AnUnknownProductWritesNoFile) {
  EXPECT_FALSE(pvtbr::Write(set, u"", 30).has_value());
  EXPECT_EQ(ShownTexts(), std::vector<std::u16string>{u"Unable to write COMMANDBARS data!"});

  // The folder starts without the file, so finding none afterwards shows that the refusal came
  // before a file was made.
  TempFolder folder;
  EXPECT_FALSE(pvtbr::WriteFile(set, u"", 30, folder.Wide("default.tbr")));
  EXPECT_FALSE(std::filesystem::exists(folder.Native("default.tbr")));
}

TEST_F(TbrWriterTest, AnEmptyMacroIsNotWrittenAndAnOwnOneIs) {
  PVCBControl& button = *set.FindBar(u"Tools")->Controls().Item(1);
  // The same button is written twice as a control that is not built in, so the macro text alone
  // decides whether the element appears.
  button.SetBuiltIn(false);
  button.SetOnAction(PVCBText::Of(u""));
  std::u16string text = pvtbr::Write(set, u"", kWrittenProduct).value();
  EXPECT_EQ(text.find(u"<OnAction>"), std::u16string::npos);
  button.SetOnAction(PVCBText::Of(u"Hello"));
  text = pvtbr::Write(set, u"", kWrittenProduct).value();
  EXPECT_NE(text.find(u"<OnAction><![CDATA[Hello]]></OnAction>"), std::u16string::npos);
  EXPECT_TRUE(ui.shown().empty());
}

}  // namespace
