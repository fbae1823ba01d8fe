// What the kinds' live windows take from their objects: the object's font,
// at creation and after a change, and the combo box's edit part in the
// view's control map; and where the edit box's design picture puts its text.
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/kinds/larkcheck.h"
#include "forms/kinds/larkcombo.h"
#include "forms/kinds/larkedit.h"
#include "forms/kinds/larklistbox.h"
#include "forms/kinds/larkmledit.h"
#include "forms/kinds/larkradio.h"
#include "forms/kinds/tests/kindtestsupport.h"

namespace {

// Builds control objects on a test view and reads back what their in-memory windows were given, or
// the rectangles their design picture leaves behind. In KindWindows, Made sets the font first and
// then has the window made, and FontsOf collects the fonts from the window specifications.
// EditPicture switches the view to design mode and draws into a recording device, after which the
// tests read the edit's feedback rectangles. An object's settings must be in place before its
// window is made or refreshed, since that is when the window takes them.
LarkLogFont serif(PVInt32 height) {
  LarkLogFont font;
  font.lfHeight = height;
  font.lfWeight = 700;
  font.lfFaceName = "DejaVu Serif";
  return font;
}

class KindWindows : public KindTest {
protected:
  // The object on the view in the font, its windows made.
  template <class T>
  T* Made(const LarkLogFont& font, std::vector<CChoiceItem> items = {}) {
    // The view takes the object, and no test here discards one that was passed to Adopt.
    auto* made = static_cast<T*>(view_.Adopt(static_cast<CLarkOb*>(T::CreateObject()), "Ob", {10, 10, 130, 70}));
    made->m_font.m_logFont = font;
    // Compiled just for the radio kinds, so other types need no member of this name. Items passed
    // for another kind, a combo box included, are ignored.
    if constexpr (std::is_base_of_v<CRadioOb, T>) made->m_items.m_items = std::move(items);
    made->ReleaseBindings(false);
    // Releasing the bindings may already have made the window. The test for null keeps a second
    // one from being made for the same object.
    if (!made->GetChildWindow()) made->CreateControlWindow();
    return made;
  }
  // The fonts of the object's live windows (each button of a radio group).
  static std::vector<LarkLogFont> FontsOf(const CLarkCtrl& ctrl) {
    std::vector<const ILarkChildWindow*> live = {ctrl.GetChildWindow()};
    // The count starts at 1 because the group's own child window, already in the list, stands for
    // button 0. With two buttons the loop adds one window and the list holds two.
    if (const auto* radio = dynamic_cast<const CRadioOb*>(&ctrl))
      for (std::size_t i = 1; i < radio->ButtonCount(); ++i) live.push_back(radio->ButtonWindow(i));
    std::vector<LarkLogFont> fonts;
    // The cast is unchecked and relies on the test view making in-memory windows. The font read is
    // the one in the window's specification.
    for (const ILarkChildWindow* window : live) fonts.push_back(static_cast<const LarkMemoryChildWindow*>(window)->spec.font);
    return fonts;
  }
};

TEST_F(KindWindows, EveryLiveKindsWindowWritesInTheObjectsFont) {
  const LarkLogFont font = serif(-20);
  // The radio group must stay last, because the count after the loop takes it with back().
  std::vector<CLarkCtrl*> made = {Made<CComboRt>(font), Made<CEditCtrlOb>(font), Made<CMLEditOb>(font),
                                  Made<CListBoxRt>(font), Made<CCheckRt>(font),
                                  Made<CRadioRt>(font, {{"One", 1}, {"Two", 2}})};
  for (CLarkCtrl* ctrl : made) {
    // This has to come before FontsOf, which reads through the window pointer without testing it.
    ASSERT_NE(ctrl->GetChildWindow(), nullptr) << ctrl->GetFormClass().name;
    const std::vector<LarkLogFont> fonts = FontsOf(*ctrl);
    ASSERT_FALSE(fonts.empty()) << ctrl->GetFormClass().name;
    for (const LarkLogFont& used : fonts) EXPECT_EQ(used, font) << ctrl->GetFormClass().name;
  }
  EXPECT_EQ(FontsOf(*made.back()).size(), 2u) << "both radio buttons";
}

TEST_F(KindWindows, AMultiLineEditTakesEnterItselfAndASingleLineOneLeavesItToTheForm) {
  CLarkCtrl* multi = Made<CMLEditOb>(serif(-12));
  CLarkCtrl* single = Made<CEditCtrlOb>(serif(-12));
  EXPECT_TRUE(multi->WantsReturnKey());
  // Asking the object is not enough: the window needs the style too, or Enter would not reach the
  // text as a new line.
  EXPECT_NE(multi->GetChildWindow()->GetStyle() & kLarkEsWantReturn, 0u) << "its window takes Enter for a new line";
  EXPECT_FALSE(single->WantsReturnKey());
}

TEST_F(KindWindows, ANewFontReachesTheLiveWindows) {
  const LarkLogFont larger = serif(-26);
  auto* list = Made<CListBoxRt>(serif(-20));
  auto* check = Made<CCheckRt>(serif(-20));
  auto* radio = Made<CRadioRt>(serif(-20), {{"One", 1}, {"Two", 2}});
  auto* edit = Made<CEditCtrlOb>(serif(-20));
  // The list type is spelled out because the four pointers have different types, from which a
  // plain braced list could not be deduced.
  for (CLarkCtrl* ctrl : std::initializer_list<CLarkCtrl*>{list, check, radio, edit}) {
    ctrl->m_font.m_logFont = larger;
    // Writing the font field changes the object alone. This call is the step under test that
    // carries it to windows already made.
    ctrl->RefreshAppearance();
    for (const LarkLogFont& used : FontsOf(*ctrl)) EXPECT_EQ(used, larger) << ctrl->GetFormClass().name;
  }
  EXPECT_EQ(FontsOf(*radio).size(), 2u);
}

TEST_F(KindWindows, AnEditableComboPutsItsEditPartInTheControlMap) {
  // Made is not used here because the combo type has to be set between adoption and the release of
  // the bindings, when the windows come into being.
  auto* editable = static_cast<CComboRt*>(view_.Adopt(static_cast<CLarkOb*>(CComboRt::CreateObject()), "Editable", {10, 10, 130, 34}));
  editable->m_nComboType = PVInt32(kLarkCbsDropDown);
  editable->ReleaseBindings(false);
  EXPECT_EQ(view_.held[CLarkCtrl::kComboEditPart], editable);
  // Emptied so that the next check sees just what the second combo box enters. Otherwise the
  // editable one's entry would still be found.
  view_.held.clear();
  Made<CComboRt>(LarkLogFont{});
  EXPECT_FALSE(view_.held.contains(CLarkCtrl::kComboEditPart)) << "a drop-down list has no edit part";
}

class EditPicture : public KindTest {
protected:
  void SetUp() override { view_.designMode = true; }
  CEditCtrlL0* Drawn(CEditCtrlL0* edit, std::string text, PVInt32 align) {
    edit->m_strText = std::move(text);
    edit->m_nAlign = align;
    // The device is local and its recorded calls are dropped. What the callers need are the two
    // rectangles that Draw stores in the edit, and the next drawing replaces them.
    LarkRecordingDC dc;  // 6 units a character, 13 a line
    edit->Draw(dc);
    return edit;
  }
};

TEST_F(EditPicture, RecordsTheTextAreaOneLineHighAndTheTextPlacedByItsAlignment) {
  auto* edit = Place<CEditCtrlOb>({10, 10, 130, 60});
  struct Case {
    PVInt32 align;
    int share;  // of the free width the text moves right, in halves
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}}) {
    Drawn(edit, "abc", c.align);
    const LarkRect area = edit->m_rcFeedback1;
    EXPECT_EQ(area.Height(), edit->m_nLineHeight) << "one line of a one-line edit";
    const LarkRect extent = edit->m_rcFeedback2;
    // Three characters of 6 units each give 18, and one line gives the height of 13.
    EXPECT_EQ(extent.Width(), 18);
    EXPECT_EQ(extent.Height(), 13);
    EXPECT_EQ(extent.top, area.top);
    // In an area 100 wide, 82 units are free: share 0 moves the text by 0, share 1 by 41 and share
    // 2 by 82. Multiplying before halving keeps share 2 exact when the free width is odd.
    EXPECT_EQ(extent.left, area.left + (area.Width() - 18) * c.share / 2) << c.align;
  }
  // Drawn with the alignment that moves text furthest right, so the rectangle below shows that an
  // empty text stays at the left whatever the alignment.
  Drawn(edit, "", 2);
  const LarkRect area = edit->m_rcFeedback1;
  EXPECT_EQ(edit->m_rcFeedback2, (LarkRect{area.left, area.top, area.left + area.Width() / 4, area.top + edit->m_nLineHeight}))
      << "an empty text: a quarter of the width, one line, at the top left";
}

TEST_F(EditPicture, AMultiLineEditsAreaIsItsWholeInside) {
  auto* multi = Place<CMLEditOb>({10, 10, 130, 90});
  // Both edits get the same rectangle, text and alignment, which leaves the kind as the one
  // difference between the two areas.
  auto* single = Place<CEditCtrlOb>({10, 10, 130, 90});
  Drawn(multi, "one two three four", 0);
  Drawn(single, "one two three four", 0);
  EXPECT_GT(multi->m_rcFeedback1.Height(), multi->m_nLineHeight);
  EXPECT_EQ(multi->m_rcFeedback1.top, single->m_rcFeedback1.top);
}

}  // namespace
