/*
 * Drives the header and footer dialog as a user would, to show where a page code goes and when
 * none goes in. Focus and caret are set first and events pumped, then the code is inserted, and
 * both the text box and GetTexts are read back.
 */
#include "platform/guitest/pvguitest.h"
#include "shell/wx/dialogs/pvwxheaderfooterdialog.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

namespace {

TEST(HeaderFooterDialog, APageButtonPutsItsCodeAtTheCaretOfThePartBeingEdited) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "print");
  frame->Show();
  PVHeaderFooterTexts texts;
  texts.parts[1] = u"Page  of";
  texts.fontName = u"Sans";
  texts.fontSize = u"11";
  auto* dialog = new PVWxHeaderFooterDialog(frame, texts);
  dialog->Show();
  pvguitest::PumpEvents();
  wxTextCtrl* middle = dialog->GetPart(1);
  middle->SetFocus();
  middle->SetSelection(5, 5);
  pvguitest::PumpEvents();
  auto* page = dynamic_cast<wxButton*>(dialog->FindWindow(1008));
  ASSERT_NE(page, nullptr);
  wxCommandEvent click(wxEVT_BUTTON, 1008);
  click.SetEventObject(page);
  page->ProcessWindowEvent(click);
  EXPECT_EQ(middle->GetValue(), "Page &[Page] of");
  long start = 0, end = 0;
  middle->GetSelection(&start, &end);
  // "Page " is 5 characters and "&[Page]" is 7, so the caret ends at 12, just after the code.
  EXPECT_EQ(start, 12);
  EXPECT_EQ(end, 12);
  EXPECT_EQ(dialog->GetTexts().parts[1], u"Page &[Page] of");
  EXPECT_EQ(dialog->GetTexts().fontSize, u"11");
  pvguitest::SaveScreenshot(*dialog, "header_footer_dialog");

  // With the focus on the size box, a code button does nothing.
  dialog->FindWindow(PVWxHeaderFooterDialog::kFontSizeId)->SetFocus();
  pvguitest::PumpEvents();
  // Called directly, as pressing a real button could itself move the focus.
  dialog->InsertField(1011);
  EXPECT_EQ(middle->GetValue(), "Page &[Page] of");
  dialog->Destroy();
  frame->Destroy();
  pvguitest::PumpEvents();
}

}  // namespace
