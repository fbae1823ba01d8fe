#include "panes/dialogkit/pvdynbutton.h"
#include "panes/dialogkit/pvdyndialog.h"
#include "panes/dialogkit/pvdynedit.h"
#include "panes/dialogkit/pvdyntext.h"
#include "panes/dialogkit/pvdynunits.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class DynPlacement : public ::testing::Test {
protected:
  PVDynText* text(PVUInt16 id, const char16_t* caption, PVDynPoint at = {}) {
    PVDynText* item = NewDynText(dialog.get(), id, caption);
    item->MoveTo(at);
    return item;
  }
  std::unique_ptr<PVDynDialog> dialog{new PVDynDialog(u"Place", nullptr, nullptr, nullptr, kDynDialog,
                                                      PVDynWindow::kNoId, 0, true, false, nullptr, PVDynWindow::kNoId)};
};

TEST_F(DynPlacement, ReferencesByPointerAndByIdPlaceBelowOrRightOfTheReference) {
  PVDynText* top = text(1, u"top");
  top->SetVerticalRef(nullptr, false);
  top->SetHorizontalRef(nullptr, false);
  PVDynText* below = text(2, u"below");
  below->SetVerticalRef(top, false);
  below->SetHorizontalRef(top, true);
  PVDynText* byId = text(3, u"by id");
  byId->SetVerticalRefId(2, false);
  byId->SetHorizontalRefId(2, false);
  dialog->AutoLayout();
  EXPECT_EQ(top->GetTop(), dialog->GetVGap());
  EXPECT_EQ(top->GetLeft(), dialog->GetHGap());
  EXPECT_EQ(below->GetTop(), top->GetBottom() + dialog->GetVGap());
  EXPECT_EQ(below->GetLeft(), top->GetLeft());  // aligned: no gap
  EXPECT_EQ(byId->GetTop(), below->GetBottom() + dialog->GetVGap());
  EXPECT_EQ(byId->GetLeft(), below->GetRight() + dialog->GetHGap());
}

TEST_F(DynPlacement, AnItemAlignedToTheDialogsBottomEndsWithTheLowestItemPlacedBefore) {
  PVDynText* tall = text(1, u"tall");
  const PVDynSize size{40, 50};
  tall->SetSize(&size);
  tall->SetVerticalRef(nullptr, false);
  PVDynText* aligned = text(2, u"aligned");
  aligned->SetVerticalRef(dialog.get(), true);
  dialog->AutoLayout();
  EXPECT_EQ(aligned->GetBottom(), tall->GetBottom());
}

TEST_F(DynPlacement, ACycleAndAnUnknownIdKeepWhatTheyCannotPlace) {
  PVDynText* first = text(1, u"first", {0, 0});
  PVDynText* second = text(2, u"second", {0, 0});
  first->SetVerticalRef(second, false);
  second->SetVerticalRef(first, false);
  PVDynText* lost = text(3, u"lost", {70, 90});
  lost->SetVerticalRefId(999, false);
  lost->SetHorizontalRefId(998, false);
  dialog->AutoLayout();
  // The second item meets the first while it is being placed: it goes below its current place.
  EXPECT_EQ(second->GetTop(), dialog->GetVGap() + GetDialogBaseUnitY());
  EXPECT_EQ(first->GetTop(), second->GetBottom() + dialog->GetVGap());
  EXPECT_EQ(lost->GetLeft(), 70);
  EXPECT_EQ(lost->GetTop(), 90);
}

TEST_F(DynPlacement, ArrangeItemsMakesARowOrAColumnOfTheLargestSize) {
  PVDynButton* ok = NewDynButton(dialog.get(), 1, u"OK", 0);
  PVDynButton* cancel = NewDynButton(dialog.get(), 2, u"Cancel", 0);
  PVDynButton* longer = NewDynButton(dialog.get(), 4, u"Much longer", 0);
  PVDynItem* column[] = {ok, cancel, longer};
  dialog->ArrangeItems(column, 3, nullptr, nullptr, true);
  dialog->AutoLayout();
  EXPECT_EQ(dialog->GetDefaultId(), 1);
  for (PVDynItem* item : column) {
    EXPECT_EQ(item->GetWidth(), longer->GetWidth());
    EXPECT_EQ(item->GetLeft(), ok->GetLeft());
  }
  EXPECT_EQ(cancel->GetTop(), ok->GetBottom() + dialog->GetVGap() / 2);
  EXPECT_EQ(longer->GetTop(), cancel->GetBottom() + dialog->GetVGap() / 2);

  std::unique_ptr<PVDynDialog> rowDialog(new PVDynDialog(u"Row", nullptr, nullptr, nullptr, kDynDialog,
                                                         PVDynWindow::kNoId, 0, true, false, nullptr,
                                                         PVDynWindow::kNoId));
  PVDynButton* a = NewDynButton(rowDialog.get(), 1, u"A", 0);
  PVDynButton* b = NewDynButton(rowDialog.get(), 2, u"Bbbb", 0);
  PVDynItem* row[] = {a, nullptr, b};
  rowDialog->ArrangeItems(row, 3, nullptr, nullptr, false);
  rowDialog->AutoLayout();
  EXPECT_EQ(b->GetTop(), a->GetTop());
  EXPECT_EQ(b->GetLeft(), a->GetRight() + rowDialog->GetHGap());
  EXPECT_NE(a->GetWidth(), b->GetWidth());
}

TEST_F(DynPlacement, ArrangeFieldsStartsEveryFieldAtOneX) {
  PVDynItem* fields[] = {NewDynEdit(dialog.get(), 1, u"Name", 10), NewDynEdit(dialog.get(), 2, u"Long label", 10),
                         NewDynEdit(dialog.get(), 3, u"Id", 10)};
  dialog->ArrangeFields(fields, 3, nullptr, nullptr);
  dialog->BuildTemplate();
  const PVDynTemplate& record = *dialog->GetTemplate();
  const PVInt16 x = record.FindControl(1)->pixels.left;
  EXPECT_EQ(record.FindControl(2)->pixels.left, x);
  EXPECT_EQ(record.FindControl(3)->pixels.left, x);
  EXPECT_EQ(x, dialog->GetHMargin() + fields[1]->LabelWidth());
  EXPECT_GT(fields[1]->GetTop(), fields[0]->GetTop());
  EXPECT_GT(fields[2]->GetTop(), fields[1]->GetTop());
}

}  // namespace
