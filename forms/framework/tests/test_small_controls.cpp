// The filtered edit's character rules, the page strip's cells, hits and
// tab frames, and the file dialog's relative path.
#include "forms/framework/util/larkeditfilter.h"
#include "forms/framework/util/larkpagestrip.h"
#include "forms/framework/util/larkpaths.h"

#include <gtest/gtest.h>

namespace {

using Action = CLarkEditFilter::Action;

TEST(LarkEditFilter, KindsAndTheirCharacters) {
  // One filter value carries both the kind of characters and the length limit: this one and
  // kLarkEditInteger12 share kind 1 but differ in limit, 32 and 12.
  const CLarkEditFilter signed32(kLarkEditSigned32);
  EXPECT_EQ(signed32.GetKind(), 1);
  EXPECT_EQ(signed32.GetLimit(), 32);
  // The arguments are the character code, whether Ctrl is held and whether there is a parent to
  // receive the Tab.
  EXPECT_EQ(signed32.OnChar('a', false, true), Action::Beep);
  for (char c : std::string_view("-0123456789")) EXPECT_EQ(signed32.OnChar(PVUInt32(c), false, true), Action::Accept) << c;
  EXPECT_EQ(signed32.OnChar(8, false, true), Action::PassOn) << "backspace";
  EXPECT_EQ(signed32.OnChar(13, false, true), Action::PassOn) << "Enter";
  EXPECT_EQ(signed32.OnChar(9, false, true), Action::TabToParent);
  EXPECT_EQ(signed32.OnChar(9, true, true), Action::Ignore) << "Ctrl+Tab does nothing";
  EXPECT_EQ(signed32.OnChar(9, false, false), Action::Ignore) << "no parent to tell";

  const CLarkEditFilter integer12(kLarkEditInteger12);
  EXPECT_EQ(integer12.GetKind(), 1);
  EXPECT_EQ(integer12.GetLimit(), 12);
  const CLarkEditFilter text(kLarkEditAnyText);
  EXPECT_EQ(text.GetLimit(), 0);
  // Codes are taken as whole characters, so 0x20AC, which does not fit a byte, is accepted too.
  for (PVUInt32 code : {PVUInt32(' '), PVUInt32('~'), 0xE9u, 0x20ACu}) EXPECT_EQ(text.OnChar(code, false, true), Action::Accept) << code;
  for (PVUInt32 code : {1u, 27u, 31u}) EXPECT_EQ(text.OnChar(code, false, true), Action::Beep) << code;
  EXPECT_EQ(text.OnChar(9, false, true), Action::TabToParent) << "Tab is refused by every kind";

  const CLarkEditFilter none(0);
  for (PVUInt32 code : {PVUInt32('a'), PVUInt32('1'), PVUInt32(' ')}) EXPECT_EQ(none.OnChar(code, false, true), Action::Beep);

  // For each kind, characters that it takes and near misses that it refuses. Kind 3 allows a minus
  // and a point, kind 4 the point without the minus, and kind 5 ASCII letters but not \xE9. Kinds
  // 9 and 15 refuse everything tried here.
  const std::tuple<int, const char*, const char*> kinds[] = {
      {2, "0123456789", "-.a"}, {3, "-.0123456789", "a,"}, {4, ".0123456789", "-a"},
      {5, "azAZ", "09_\xE9"},   {6, "aZ:\\~$.09", "/ -"}, {8, "01", "2a"},
      {9, "", "a0 "},          {15, "", "a0 "},
  };
  for (const auto& [kind, accepted, refused] : kinds) {
    const CLarkEditFilter filter{PVUInt16(kind)};
    // The cast through PVUInt8 keeps \xE9 at 0xE9; where char is signed, a direct cast would give
    // 0xFFFFFFE9.
    for (char c : std::string_view(accepted)) EXPECT_TRUE(filter.Accepts(PVUInt32(PVUInt8(c)))) << kind << " " << c;
    for (char c : std::string_view(refused)) EXPECT_FALSE(filter.Accepts(PVUInt32(PVUInt8(c)))) << kind << " " << c;
  }
}

TEST(LarkPageStrip, CellsHitsAndTabFrames) {
  CLarkPageStrip strip;
  EXPECT_EQ(strip.HitTest(5, 100), -1) << "no page shown";
  strip.m_names = {"A", "B", "C", "D", "E"};
  strip.Reset();
  std::vector<PVInt32> widths;
  // 103 pixels over five pages is 20 each with 3 left over, and the first three cells take one
  // more. The cells thus fill the width without a gap at the right end.
  for (const LarkRect& cell : strip.GetCells(103, 20)) widths.push_back(cell.right - cell.left);
  EXPECT_EQ(widths, (std::vector<PVInt32>{21, 21, 21, 20, 20}));
  EXPECT_EQ(strip.GetCells(103, 20).back().right, 103);
  EXPECT_EQ(strip.HitTest(102, 103), 4) << "the last pixel: the last page";
  // Besides returning the page, the hit leaves it in m_nCurrent.
  EXPECT_EQ(strip.m_nCurrent, 4);
  EXPECT_EQ(strip.HitTest(0, 103), 0);
  // The first two cells cover pixels 0 to 41, so 42 is the first pixel of the third page.
  EXPECT_EQ(strip.HitTest(42, 103), 2);

  // An unselected tab is drawn in by one pixel for each full 40 pixels of width, at most 2. At
  // width 80 the left side starts at x 2 and the right one at 80 - 2 - 1 = 77.
  const std::pair<PVInt32, PVInt32> shrinks[] = {{39, 0}, {40, 1}, {79, 1}, {80, 2}, {200, 2}};
  for (auto [width, shrink] : shrinks) {
    const std::vector<LarkTabLine> lines = LarkTabFrameLines({0, 0, width, 20}, false);
    ASSERT_EQ(lines.size(), 6u);
    // The base line runs the full width on the last row, 19, whatever the shrink.
    EXPECT_EQ(lines[0], (LarkTabLine{LarkTabLine::Light, {0, 19}, {width, 19}})) << "the base line";
    EXPECT_EQ(lines[1].from, (LarkPoint{shrink, 17})) << width;
    EXPECT_EQ(lines[3].from, (LarkPoint{shrink + 2, 2})) << "2 pixels lower";
    EXPECT_EQ(lines[5].from, (LarkPoint{width - shrink - 1, 4})) << width;
  }
  // The selected tab has five lines: without the base line it stays open towards its page. It also
  // keeps its full width, as the left side starts at 10 although 50 pixels would shrink another
  // tab by 1. The rectangle starts at 10 to show that the lines follow its position.
  const std::vector<LarkTabLine> selected = LarkTabFrameLines({10, 0, 60, 20}, true);
  EXPECT_EQ(selected, (std::vector<LarkTabLine>{{LarkTabLine::Light, {10, 19}, {10, 2}},
                                                {LarkTabLine::Light, {10, 2}, {12, 0}},
                                                {LarkTabLine::Light, {12, 0}, {58, 0}},
                                                {LarkTabLine::Shadow, {58, 0}, {58, 20}},
                                                {LarkTabLine::Dark, {59, 2}, {59, 20}}}));
}

TEST(LarkFileDialogPaths, RelativeToTheStartFolder) {
  // The start folder must match up to a separator, so formsold is not taken as lying inside forms.
  // Case counts, and a path outside the folder comes back whole. A slash at the end of the folder,
  // as in "/home/u/forms/" or the root, must not cost the result its first letter. Backslashes
  // divide as well.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"/home/u/forms/logo.bmp", "/home/u/forms", "logo.bmp"},
      {"/home/u/forms/sub/logo.bmp", "/home/u/forms", "sub/logo.bmp"},
      {"/home/u/forms/a/b/logo.bmp", "/home/u/forms/", "a/b/logo.bmp"},
      {"/home/u/formsold/logo.bmp", "/home/u/forms", "/home/u/formsold/logo.bmp"},
      {"/home/u/Forms/logo.bmp", "/home/u/forms", "/home/u/Forms/logo.bmp"},
      {"/other/logo.bmp", "/home/u/forms", "/other/logo.bmp"},
      {"/logo.bmp", "/", "logo.bmp"},
      {"/sub/logo.bmp", "/", "sub/logo.bmp"},
      {"C:\\Forms\\Sub\\Logo.bmp", "C:\\Forms", "Sub\\Logo.bmp"},
  };
  for (const auto& [path, start, relative] : cases) EXPECT_EQ(LarkRelativePathName(path, start), relative) << path;
}

}  // namespace
