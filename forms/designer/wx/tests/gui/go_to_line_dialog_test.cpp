// The go-to-line dialog on the toolkit: a typed line in range is taken,
// one out of range keeps the dialog and tells the limits.
#include "forms/designer/wx/binding/larkwxgotolinedlg.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "resources/pvresources.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

namespace {

TEST(GoToLineDialogX, ATypedLineInRangeIsTakenAndOneOutsideIsTold) {
  ASSERT_TRUE(pvLoadDefaultResourceCatalog());
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  CLarkGoToLineDlg data;
  data.m_nValue = 2;
  data.m_nMaximum = 4;
  auto* dialog = new CLarkWxGoToLineDlg(nullptr, data);
  dialog->Show();
  pvguitest::PumpEvents();
  EXPECT_EQ(dialog->LineEdit().GetValue(), "2") << "the caret's line is offered";
  EXPECT_FALSE(pvguitest::SaveScreenshot(*dialog, "go_to_line").empty());
  dialog->LineEdit().ChangeValue("7");
  EXPECT_FALSE(dialog->TakeLine());
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_NE(ui.shown()[0].text.find(u"4"), std::u16string::npos);
  dialog->LineEdit().ChangeValue("3");
  EXPECT_TRUE(dialog->TakeLine());
  EXPECT_EQ(data.m_nValue, 3);
  dialog->Destroy();
  pvguitest::PumpEvents();
  pvSetUserInterface(nullptr);
}

}  // namespace
