/*
 * Opens the program's modal text and password prompts and answers them from inside their own event
 * loop. Since the asking call blocks until the prompt closes, each test first queues its answer
 * with CallAfter and then asks; the queued code finds the running prompt among the top-level
 * windows, records what it shows, types and presses a button. The record is compared after the
 * call has returned. Queueing after the question would leave the prompt waiting with nobody to
 * close it.
 */
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvpromptdialog.h"
#include "shell/wx/dialogs/pvwxpromptdialog.h"
#include "shell/wx/frame/pvwxui.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// What the running prompt showed, read while it runs.
struct ShownPrompt {
  std::string caption;
  std::vector<std::string> lines;
  std::string initial;
  // Length of the edit field's text after one character more than the limit was offered.
  std::size_t keptOfLongText = 0;
};

// Asks for a modal prompt, so one that is already closed but not yet deleted is passed over. Null
// when none runs.
PVWxPromptDialog* runningPrompt() {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* prompt = dynamic_cast<PVWxPromptDialog*>(window); prompt && prompt->IsModal()) return prompt;
  return nullptr;
}

// Once the prompt runs: reads it, types `typed` and presses the button.
void answerPrompt(ShownPrompt& shown, const std::string& typed, int button, const std::string& screenshot) {
  // The record is held by reference and must outlive the prompt, while the other values are copied
  // because the caller's temporaries are gone by the time this runs.
  wxTheApp->CallAfter([&shown, typed, button, screenshot] {
    PVWxPromptDialog* prompt = runningPrompt();
    ASSERT_NE(prompt, nullptr);
    shown.caption = prompt->GetTitle().utf8_string();
    for (wxWindow* child : prompt->GetChildren())
      if (auto* text = dynamic_cast<wxStaticText*>(child)) shown.lines.push_back(text->GetLabel().utf8_string());
    auto* edit = dynamic_cast<wxTextCtrl*>(prompt->FindWindow(pvprompt::kEdit));
    ASSERT_NE(edit, nullptr);
    shown.initial = edit->GetValue().utf8_string();
    // 256 characters fill the field, and the "y" is the 257th. A length still at 256 shows that it
    // was refused.
    edit->ChangeValue(wxString(256, 'x'));
    edit->AppendText("y");
    shown.keptOfLongText = edit->GetValue().length();
    edit->ChangeValue(wxString::FromUTF8(typed));
    pvguitest::PumpEvents();
    if (!screenshot.empty()) pvguitest::SaveScreenshot(*prompt, screenshot);
    wxWindow* pressed = prompt->FindWindow(button);
    ASSERT_NE(pressed, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, button);
    click.SetEventObject(pressed);
    pressed->ProcessWindowEvent(click);
  });
}

TEST(PromptDialog, AskTextShowsTheMessageAndAnswersTheTypedTextOrNoneWhenCancelled) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "owner");
  frame->Show();
  wxTheApp->SetTopWindow(frame);
  PVWxUserInterface ui;

  ShownPrompt shown;
  answerPrompt(shown, "Chapter 2: Ölmühle", wxID_OK, "prompt_dialog");
  const std::optional<std::u16string> typed =
      ui.AskText(u"Type the title of the new chapter; it goes into its heading.\nLeave it empty for none.",
                 u"Insert chapter", u"Chapter");
  ASSERT_TRUE(typed.has_value());
  EXPECT_EQ(*typed, u"Chapter 2: Ölmühle");
  EXPECT_EQ(shown.caption, "Insert chapter");
  EXPECT_EQ(shown.lines, (std::vector<std::string>{"Type the title of the new chapter; it", "goes into its heading.",
                                                   "Leave it empty for none."}));
  EXPECT_EQ(shown.initial, "Chapter");
  EXPECT_EQ(shown.keptOfLongText, 256u) << "the edit field takes at most 256 characters";

  ShownPrompt cancelled;
  answerPrompt(cancelled, "not taken", wxID_CANCEL, "");
  EXPECT_FALSE(ui.AskText(u"Name?", u"VBScript", u"").has_value());
  EXPECT_EQ(cancelled.lines, std::vector<std::string>{"Name?"});
  EXPECT_EQ(cancelled.initial, "");

  // Destroy may only schedule the deletion of a frame, so the events are pumped to carry it out
  // before the next test.
  frame->Destroy();
  pvguitest::PumpEvents();
}

TEST(PromptDialog, AskPasswordMasksWhatIsTypedAndStartsEmpty) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "owner");
  frame->Show();
  wxTheApp->SetTopWindow(frame);
  PVWxUserInterface ui;

  ShownPrompt shown;
  bool masked = false;
  // Queued before the answer and so run before it, while the prompt is still open. In the other
  // order there would be no prompt left to look at.
  wxTheApp->CallAfter([&masked] {
    if (PVWxPromptDialog* prompt = runningPrompt())
      masked = prompt->FindWindow(pvprompt::kEdit)->HasFlag(wxTE_PASSWORD);
  });
  answerPrompt(shown, "s3cret pässword", wxID_OK, "password_prompt");
  EXPECT_EQ(ui.AskPassword(u"Password for web@ftp.example.org:", u"FTP Login"), u"s3cret pässword");
  EXPECT_TRUE(masked);
  EXPECT_EQ(shown.caption, "FTP Login");
  EXPECT_EQ(shown.initial, "");

  ShownPrompt cancelled;
  answerPrompt(cancelled, "not taken", wxID_CANCEL, "");
  EXPECT_FALSE(ui.AskPassword(u"Password:", u"FTP Login").has_value());

  frame->Destroy();
  pvguitest::PumpEvents();
}

}  // namespace
