#include "panes/dialogkit/pvdynbutton.h"
#include "panes/dialogkit/pvdyndialog.h"
#include "panes/dialogkit/pvdynedit.h"
#include "panes/dialogkit/pvdynitem.h"
#include "panes/dialogkit/pvdyntemplate.h"
#include "panes/dialogkit/pvdyntext.h"
#include "panes/dialogkit/pvdynunits.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

namespace {

PVDynDialog* newDialog(bool modal, PVDynPoint* position = nullptr, bool statusLine = false) {
  return new PVDynDialog(u"Title", nullptr, position, nullptr, kDynDialog, PVDynWindow::kNoId, 0, modal, statusLine,
                         nullptr, PVDynWindow::kNoId);
}

TEST(DynUnits, WithoutAFontTheBaseUnitsAreSixAndConversionsTruncate) {
  pvSetDynTextMeter(nullptr);
  EXPECT_EQ(GetDialogBaseUnitX(), 6);
  EXPECT_EQ(GetDialogBaseUnitY(), 6);
  struct Case {
    int pixels, unitsX, unitsY;
  } cases[] = {{0, 0, 0}, {6, 4, 8}, {7, 4, 9}, {60, 40, 80}, {-7, -4, -9}};
  for (const Case& c : cases) {
    EXPECT_EQ(DynPixelsToUnitsX(c.pixels), c.unitsX) << c.pixels;
    EXPECT_EQ(DynPixelsToUnitsY(c.pixels), c.unitsY) << c.pixels;
  }
  EXPECT_EQ(DynCharsWidth(10), 10 * MeasureDynTextWidth(u"n"));
}

TEST(DynUnits, LabelAndChildIdsAreSixteenBits) {
  struct Case {
    PVUInt16 id, label;
  } cases[] = {{0, 999}, {1, 1099}, {100, 10999}, {700, 5463}};
  for (const Case& c : cases) EXPECT_EQ(DynLabelId(c.id), c.label) << c.id;
  EXPECT_EQ(DynChildId(5, 4), 1504);
}

TEST(DynWindow, SetSizeWithoutASizeTakesTheTextsSize) {
  PVDynWindow window(u"abcd", nullptr, nullptr, 35, 7);
  window.SetSize(nullptr);
  EXPECT_EQ(window.GetWidth(), 4 * GetDialogBaseUnitX());
  EXPECT_EQ(window.GetHeight(), GetDialogBaseUnitY() + 4);
  const PVDynSize size{30, 12};
  window.MoveTo({5, 9});
  window.SetSize(&size);
  EXPECT_EQ(window.GetLeft(), 5);
  EXPECT_EQ(window.GetBottom(), 21);
}

TEST(DynItem, LabelWidthIgnoresAmpersandsAndAnEmptyLabelHasNone) {
  std::unique_ptr<PVDynDialog> dialog(newDialog(true));
  PVDynEdit* marked = NewDynEdit(dialog.get(), 10, u"&Name", 5);
  PVDynEdit* plain = NewDynEdit(dialog.get(), 11, u"Name", 5);
  PVDynEdit* none = NewDynEdit(dialog.get(), 12, u"", 5);
  EXPECT_EQ(marked->LabelWidth(), plain->LabelWidth());
  EXPECT_EQ(plain->LabelWidth(), MeasureDynTextWidth(u"Name") + 5);
  EXPECT_EQ(none->LabelWidth(), 0);
}

TEST(DynDialog, GetAndSetForAnUnknownIdReportNothingThere) {
  std::unique_ptr<PVDynDialog> dialog(newDialog(true));
  NewDynEdit(dialog.get(), 10, u"Name", 5);
  EXPECT_EQ(dialog->GetInt(99), -1);
  EXPECT_EQ(dialog->GetString(99), nullptr);
  const PVWChar* text = u"kept";
  EXPECT_EQ(dialog->SetString(text, 99), text);
  EXPECT_EQ(dialog->SetInt(5, 99), 5);
  dialog->SetString(u"42", 10);
  EXPECT_EQ(dialog->GetInt(10), 42);
  EXPECT_EQ(std::u16string(dialog->GetString(10)), u"42");
}

TEST(DynTemplate, PushButtonCaptionsGetAMnemonicUnlessTheyHaveOne) {
  struct Case {
    std::u16string caption, written;
  } cases[] = {
      {u"Apply", u"&Apply"},   {u"  Apply", u"  &Apply"}, {u"Save &As", u"Save &As"},
      {u"OK", u"OK"},          {u"Cancel", u"Cancel"},    {u"Close", u"Close"},
  };
  for (const Case& c : cases) {
    std::unique_ptr<PVDynDialog> dialog(newDialog(true));
    new PVDynButton(c.caption.c_str(), nullptr, nullptr, 20, dialog.get(), true, 0);
    dialog->BuildTemplate();
    ASSERT_NE(dialog->GetTemplate(), nullptr);
    EXPECT_EQ(dialog->GetTemplate()->FindControl(20)->text, c.written) << std::string(c.caption.begin(), c.caption.end());
  }
}

TEST(DynTemplate, OnlyComboBoxesOfAnyCaseGetTheClientEdge) {
  struct Case {
    const char16_t* className;
    PVUInt32 extended;
  } cases[] = {{u"COMBOBOX", 0x200}, {u"combobox", 0x200}, {u"ComboBox", 0x200}, {u"BUTTON", 0}, {u"EDIT", 0}};
  PVDynTemplate record;
  for (const Case& c : cases) record.AppendControl(c.className, 0, u"", 0, 0, 10, 10, 1);
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(record.controls[i].extendedStyle, cases[i].extended) << i;
  EXPECT_EQ(record.controls[0].style, PVDynTemplate::kChildVisible);
}

TEST(DynTemplate, AnEditWithoutALabelWritesOnlyItsFieldAtItsLeftEdge) {
  std::unique_ptr<PVDynDialog> dialog(newDialog(true));
  dialog->SetAutoLayout(false);
  PVDynEdit* bare = NewDynEdit(dialog.get(), 10, u"", 8);
  bare->MoveTo({30, 40});
  PVDynEdit* labelled = NewDynEdit(dialog.get(), 11, u"Name", 8);
  labelled->MoveTo({30, 80});
  dialog->BuildTemplate();
  const PVDynTemplate& record = *dialog->GetTemplate();
  EXPECT_EQ(record.FindControl(DynLabelId(10)), nullptr);
  EXPECT_EQ(record.FindControl(10)->pixels.left, 30);
  ASSERT_NE(record.FindControl(DynLabelId(11)), nullptr);
  EXPECT_EQ(record.FindControl(11)->pixels.left, 30 + labelled->LabelWidth());
  EXPECT_EQ(record.controls.size(), 3u);
}

TEST(DynTemplate, TheStatusLineTakesTheLargestIdPlusTenBelowTheLowestItem) {
  std::unique_ptr<PVDynDialog> dialog(newDialog(true, nullptr, true));
  NewDynText(dialog.get(), 30, u"first");
  PVDynText* low = NewDynText(dialog.get(), 12, u"second", nullptr, nullptr);
  low->SetVerticalRefId(30, false);
  dialog->BuildTemplate();
  ASSERT_NE(dialog->GetStatusLine(), nullptr);
  EXPECT_EQ(dialog->GetStatusLine()->GetId(), 40);
  EXPECT_EQ(dialog->GetStatusLine()->GetTop(), low->GetBottom() + dialog->GetVGap());
  EXPECT_NE(dialog->GetTemplate()->FindControl(40), nullptr);
  dialog->SetStatusText(u"Ready");
  EXPECT_EQ(dialog->GetStatusLine()->GetText(), u"Ready");
}

TEST(DynTemplate, TheDialogRecordKnowsModalModelessAndTheCentredPlace) {
  struct Case {
    bool modal;
    PVDynPoint position;
    PVUInt32 style;
    PVInt16 x;
  } cases[] = {
      {true, {0, 0}, PVDynTemplate::kModalStyle, 0},
      {false, {0, 0}, PVDynTemplate::kModelessStyle, PVDynTemplate::kCentred},
      {false, {12, 0}, PVDynTemplate::kModelessStyle, 8},
  };
  for (const Case& c : cases) {
    PVDynPoint position = c.position;
    std::unique_ptr<PVDynDialog> dialog(newDialog(c.modal, &position));
    NewDynText(dialog.get(), 5, u"text");
    dialog->BuildTemplate();
    const PVDynTemplate& record = *dialog->GetTemplate();
    EXPECT_EQ(record.style, c.style);
    EXPECT_EQ(record.x, c.x);
    EXPECT_EQ(record.face, u"MS Shell Dlg");
    EXPECT_EQ(record.pointSize, 8);
    // The dialog reaches the union of its controls and a margin.
    EXPECT_EQ(record.cx, DynPixelsToUnitsX(record.unionRect.right + dialog->GetHMargin()));
  }
}

// An item whose template cannot be written for want of memory.
class StarvedItem : public PVDynText {
public:
  using PVDynText::PVDynText;
  void WriteTemplateItem(PVDynTemplate&) override { throw std::bad_alloc(); }
};

TEST(DynTemplate, RunningOutOfMemoryLeavesNoTemplateAndTheCopyIsWhole) {
  std::unique_ptr<PVDynDialog> dialog(newDialog(true));
  new StarvedItem(u"x", nullptr, nullptr, 5, dialog.get());
  dialog->BuildTemplate();
  EXPECT_TRUE(dialog->IsTemplateBuilt());
  EXPECT_EQ(dialog->GetTemplate(), nullptr);
  EXPECT_EQ(dialog->CopyTemplate(), nullptr);
  dialog->Show(true);  // nothing to show, nothing happens

  std::unique_ptr<PVDynDialog> sound(newDialog(true));
  NewDynText(sound.get(), 5, u"x");
  sound->BuildTemplate();
  const std::unique_ptr<PVDynTemplate> copy = sound->CopyTemplate();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->controls.size(), sound->GetTemplate()->controls.size());
}

}  // namespace
