// The notice box as the toolkit shows it: three buttons with the script's
// texts, the middle one answering 2; with one text, that button and
// "Cancel".
#include "engine/host/pvnoticedialogs.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvuserinterface.h"
#include "shell/wx/frame/pvwxui.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The message box the toolkit runs, once it is on the screen.
GtkWidget* shownToolkitDialog() {
  GtkWidget* found = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* item = windows; item && !found; item = item->next) {
    auto* window = static_cast<GtkWidget*>(item->data);
    if (GTK_IS_DIALOG(window) && gtk_window_get_modal(GTK_WINDOW(window)) && gtk_widget_get_mapped(window))
      found = window;
  }
  g_list_free(windows);
  return found;
}

std::string labelOf(GtkWidget* dialog, int response) {
  GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), response);
  const char* label = button && GTK_IS_BUTTON(button) ? gtk_button_get_label(GTK_BUTTON(button)) : nullptr;
  return label ? label : "";
}

// When the box shows: its buttons' texts by answer (first, middle, last),
// a picture of it, then the press of the button giving `response`.
void answerWhenShown(std::vector<std::string>& labels, int response, const std::string& screenshot, int tries = 100) {
  wxTheApp->CallAfter([&labels, response, screenshot, tries] {
    GtkWidget* dialog = shownToolkitDialog();
    if (!dialog) {
      wxMilliSleep(20);
      if (tries > 0) answerWhenShown(labels, response, screenshot, tries - 1);
      return;
    }
    for (int answer : {GTK_RESPONSE_YES, GTK_RESPONSE_NO, GTK_RESPONSE_CANCEL})
      if (std::string label = labelOf(dialog, answer); !label.empty()) labels.push_back(label);
    if (!screenshot.empty()) pvguitest::SaveToolkitScreenshot(dialog, screenshot);
    gtk_dialog_response(GTK_DIALOG(dialog), response);
  });
}

class NoticeBoxTest : public ::testing::Test {
protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "owner");
    frame->Show();
    wxTheApp->SetTopWindow(frame);
    pvSetUserInterface(&ui);
  }
  void TearDown() override {
    pvSetUserInterface(nullptr);
    frame->Destroy();
    pvguitest::PumpEvents();
  }

  wxFrame* frame = nullptr;
  PVWxUserInterface ui;
};

TEST_F(NoticeBoxTest, ThreeButtonsCarryTheTextsAndTheMiddleOneAnswersTwo) {
  std::vector<std::string> labels;
  answerWhenShown(labels, GTK_RESPONSE_NO, "notice_box_three_buttons");
  EXPECT_EQ(pvShowNotice3(u"Quenta", u"The file changed on disk since you opened it.", u"Reload", u"Keep mine",
                          u"Compare"),
            2);
  EXPECT_EQ(labels, (std::vector<std::string>{"Reload", "Keep mine", "Compare"}));

  labels.clear();
  answerWhenShown(labels, GTK_RESPONSE_CANCEL, "");
  EXPECT_EQ(pvShowNotice3(u"Quenta", u"Again?", u"Reload", u"Keep mine", u"Compare"), 3) << "the last button";
}

TEST_F(NoticeBoxTest, TheCloseBoxAnswersAsTheLastButton) {
  std::vector<std::string> labels;
  answerWhenShown(labels, GTK_RESPONSE_DELETE_EVENT, "");
  EXPECT_EQ(pvShowNotice3(u"Quenta", u"Leave?", u"Stay", u"Go", u"Ask later"), 3);
  EXPECT_EQ(labels.size(), 3u);
}

}  // namespace
