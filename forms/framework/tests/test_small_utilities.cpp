// The remembered dialog sizes, the path functions, the glyph tables and the layer item.
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larkformats.h"
#include "forms/framework/util/larkflexsize.h"
#include "forms/framework/util/larkglyph.h"
#include "forms/framework/util/larkpaths.h"
#include "platform/registry/pvappprofile.h"
#include "platform/registry/pvregistry.h"
#include "script/slarchive.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace {

TEST(LarkPaths, KeepTheCaseOfTheirParts) {
  // Slash, backslash and colon all divide. The folder comes without its closing slash, except that
  // the root keeps it, and a path that ends in a slash has an empty file name.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"/forms/My.Frm", "My.Frm", "/forms"},
      {"/forms/", "", "/forms"},
      {"C:\\Forms\\My.Frm", "My.Frm", "C:\\Forms"},
      {"C:abc", "abc", "C"},
      {"plain", "plain", ""},
      {"/top", "top", "/"},
      {"", "", ""},
  };
  for (const auto& [path, file, dir] : cases) {
    EXPECT_EQ(LarkFileNameFromPath(path), file) << path;
    EXPECT_EQ(LarkDirFromPath(path), dir) << path;
  }
}

TEST(LarkGlyph, LinesFromTheOffsetOriginInTheTablesColours) {
  LarkRecordingDC dc;
  // A pen unlike any in the table, so that the last call shows it restored: 1193046 is 0x123456.
  // Clearing the calls drops this setup from the comparison.
  dc.SetPen({LarkPenStyle::Dash, 3, 0x123456});
  dc.calls.clear();
  // The table opens with an offset, here 2,3, which is added to the origin 10,20. The line from
  // 0,0 to 4,0 is therefore drawn from 12,23 to 16,23.
  const PVInt32 table[] = {2, 3, 0, 0, 4, 0, -1, 0xFF, 0, 1, 0, 5, -1, 0xFF, 1, 1, 2, 2, 0, -1};
  LarkDrawGlyph(dc, 10, 20, table);
  EXPECT_EQ(dc.calls, (std::vector<std::string>{"Pen 0 1 0", "MoveTo 12,23", "LineTo 16,23", "Pen 0 1 255",
                                                "MoveTo 12,24", "LineTo 12,28", "MoveTo 13,24", "LineTo 14,25",
                                                "Pen 1 3 1193046"}))
      << "one pen for a colour that repeats; the old pen comes back";

  dc.calls.clear();
  // After the offset come a start point and half of an end point, with no end mark. Drawing must
  // stop at the length of the table and not read on.
  const PVInt32 unended[] = {0, 0, 1, 1, 2};
  LarkDrawGlyph(dc, 0, 0, unended);
  EXPECT_EQ(dc.CallsStartingWith("LineTo").size(), 0u) << "a cut-off entry draws nothing";
}

TEST(LarkLayerItem, RecordCopyAndEquality) {
  CLarkLayerItem item;
  item.m_nID = 0xFFFF;
  item.m_strName = "Back";
  item.m_bVisible = 0;
  item.m_bLocked = 7;
  CSLArchiveWriter writer;
  item.Serialize(writer);
  // The id takes two bytes, the name a length byte and its text, and each flag four bytes. The
  // flag 7 is stored as it is and not reduced to 1.
  EXPECT_EQ(writer.Bytes(), (std::vector<PVUInt8>{0xFF, 0xFF, 4, 'B', 'a', 'c', 'k', 0, 0, 0, 0, 7, 0, 0, 0}));
  CSLArchiveReader reader(writer.Bytes());
  CLarkLayerItem read;
  read.Serialize(reader);
  EXPECT_EQ(read.m_nID, 0xFFFF) << "read back without sign";
  EXPECT_TRUE(read.IsEqual(item));
  CLarkLayerItem copy;
  copy.Copy(item);
  // Copy does take the id along, although IsEqual leaves it out.
  EXPECT_EQ(copy.m_nID, item.m_nID);
  copy.m_nID = 3;
  EXPECT_TRUE(copy.IsEqual(item)) << "the id is not compared";
  copy.m_bLocked = 0;
  EXPECT_FALSE(copy.IsEqual(item));
}

// Remembered sizes and the forms profile belong to the whole process, so they are reset on both
// sides of each test. The profile is taken away in TearDown, before profile_ is destroyed, so that
// no pointer to it stays behind.
class FlexDialogSize : public ::testing::Test {
protected:
  void SetUp() override {
    LarkForgetDialogSizes();
    LarkSetFormsProfile(&profile_);
  }
  void TearDown() override {
    LarkSetFormsProfile(nullptr);
    LarkForgetDialogSizes();
    std::filesystem::remove(path_);
  }
  // A dialog opened, set up at its template size and shown.
  static CLarkFlexDialogSize Open(PVUInt32 id) {
    CLarkFlexDialogSize dialog(id);
    // The size that arrives before OnInitialized is the template's: it becomes the minimum size
    // and is not remembered. Later sizes count as the user's.
    dialog.OnSize(CLarkFlexDialogSize::kRestored, 200, 100);
    dialog.OnInitialized();
    return dialog;
  }

  // The order of these members matters: registry_ is built from path_ and profile_ from registry_.
  // The process id in the name keeps test processes that run at the same time apart.
  std::string path_ = (std::filesystem::temp_directory_path() / ("lark-dlgres-" + std::to_string(::getpid()))).string();
  PVRegistry registry_{path_};
  PVAppProfile profile_{registry_, u"Quenta"};
};

TEST_F(FlexDialogSize, ADialogNeverResizedWritesNothing) {
  CLarkFlexDialogSize dialog = Open(27960);
  EXPECT_FALSE(dialog.HasSavedSize());
  EXPECT_EQ(dialog.GetMinSize(), (LarkSize{200, 100}));
  EXPECT_FALSE(profile_.HasValue(u"DLGRES27960", u"Width"));
}

TEST_F(FlexDialogSize, AResizeIsRememberedInTheProcessAndTheProfile) {
  CLarkFlexDialogSize dialog = Open(27960);
  dialog.OnSize(CLarkFlexDialogSize::kRestored, 340, 260);
  // Minimising reports 0 by 0, which must not replace the remembered 340 by 260.
  dialog.OnSize(CLarkFlexDialogSize::kMinimized, 0, 0);
  EXPECT_EQ(profile_.GetInt(u"DLGRES27960", u"Width", -1), 340);
  EXPECT_EQ(profile_.GetInt(u"DLGRES27960", u"Height", -1), 260);
  EXPECT_EQ(dialog.GetSavedSize(), (LarkSize{340, 260})) << "minimising changes nothing";

  // A second dialog of the same template finds the size when it is made, before any OnSize.
  CLarkFlexDialogSize next(27960);
  EXPECT_EQ(next.GetSavedSize(), (LarkSize{340, 260}));
  EXPECT_FALSE(CLarkFlexDialogSize(27961).HasSavedSize()) << "another template";

  // A new process: only the profile knows.
  LarkForgetDialogSizes();
  // Changing the width in the profile alone tells the two sources apart: 500 can come from nowhere
  // else, while the height is still the 260 written by the resize.
  profile_.WriteInt(u"DLGRES27960", u"Width", 500);
  EXPECT_EQ(CLarkFlexDialogSize(27960).GetSavedSize(), (LarkSize{500, 260}));
}

}  // namespace
