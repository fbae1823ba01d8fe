#include "engine/host/pvenginebase.h"
#include "panes/find/pvfindreplacepane.h"
#include "panes/wx/pvwxfindsheet.h"
#include "platform/guitest/pvguitest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/notebook.h>

namespace {

using Pane = PVFindReplacePane;

PVFindEditorState structureEditor(bool) {
  static int editor;
  PVFindEditorState state;
  state.mode = PVFindEditorState::Mode::kStructure;
  state.editor = &editor;
  state.docTypeName = u"article";
  state.elements = {{u"para", u"para"}, {u"note", u"note"}, {u"title", u"title"}};
  return state;
}

class FindSheetTest : public ::testing::Test {
protected:
  void SetUp() override {
    owner = new wxFrame(nullptr, wxID_ANY, "Owner", wxPoint(100, 80), wxSize(640, 480));
    owner->Show();
    pane = std::make_unique<Pane>(6, structureEditor);
    auto face = std::make_unique<PVWxFindFace>(owner, *pane, [this](const Pane::Command& command) {
      sent.push_back(command.id);
    });
    faceView = face.get();
    pane->SetFace(std::move(face));
    pane->Show(true);
    pvguitest::PumpEvents();
  }
  void TearDown() override {
    pane.reset();
    owner->Destroy();
    pvguitest::PumpEvents();
  }
  wxWindow* Control(int id) { return faceView->GetSheet()->FindWindow(id); }
  bool Shown(int id) { return Control(id) && Control(id)->IsShown(); }

  PVEngineBase engine{nullptr};
  wxFrame* owner = nullptr;
  std::unique_ptr<Pane> pane;
  PVWxFindFace* faceView = nullptr;
  std::vector<int> sent;
};

TEST_F(FindSheetTest, ThreePagesAndTheOptionsEachPageShows) {
  PVWxFindSheet* sheet = faceView->GetSheet();
  ASSERT_NE(sheet, nullptr);
  ASSERT_TRUE(pane->IsShown());
  EXPECT_EQ(sheet->GetNotebook()->GetPageCount(), 3u);
  if (pane->IsExpanded()) pane->ToggleExpanded();
  pvguitest::PumpEvents();
  EXPECT_FALSE(Shown(Pane::kReplaceWithMarkup));
  EXPECT_FALSE(Shown(Pane::kReplaceWithText));
  pvguitest::SaveScreenshot(*sheet, "find_sheet_collapsed");

  pane->ToggleExpanded();
  pvguitest::PumpEvents();
  EXPECT_TRUE(Shown(Pane::kReplaceWithMarkup));
  EXPECT_FALSE(Shown(Pane::kReplaceWithText));
  EXPECT_TRUE(Shown(Pane::kCaseSensitive));
  pvguitest::SaveScreenshot(*sheet, "find_sheet_text_page");

  sheet->GetNotebook()->SetSelection(Pane::kEntityPage);  // as a click on the tab does
  pvguitest::PumpEvents();
  EXPECT_EQ(pane->GetActivePage(), Pane::kEntityPage);
  EXPECT_FALSE(Shown(Pane::kReplaceWithMarkup));
  EXPECT_TRUE(Shown(Pane::kReplaceWithText));
  EXPECT_FALSE(Control(Pane::kCaseSensitive)->IsEnabled());
  pvguitest::SaveScreenshot(*sheet, "find_sheet_entity_page");
  pane->ToggleExpanded();
}

TEST_F(FindSheetTest, TypingEnablesTheButtonsAndFindSendsTheCommand) {
  PVWxFindSheet* sheet = faceView->GetSheet();
  auto* notebook = sheet->GetNotebook();
  auto* page = notebook->GetPage(Pane::kTextPage);
  auto* find = dynamic_cast<wxComboBox*>(page->FindWindow(700));
  auto* button = dynamic_cast<wxButton*>(page->FindWindow(int(Pane::Button::kFind)));
  ASSERT_NE(find, nullptr);
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->IsEnabled());
  find->SetValue("  alpha ");  // sends the text event
  pvguitest::PumpEvents();
  EXPECT_TRUE(button->IsEnabled());
  wxCommandEvent press(wxEVT_BUTTON, button->GetId());
  press.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(press);
  pvguitest::PumpEvents();
  EXPECT_EQ(sent, std::vector<int>{475});
  EXPECT_EQ(find->GetCount(), 1u);
  EXPECT_EQ(find->GetString(0), "alpha");
  EXPECT_EQ(pane->GetFindText(), u"alpha");
}

TEST_F(FindSheetTest, TheSheetTakesNoInputWhileAModalStateRuns) {
  PVWxFindSheet* sheet = faceView->GetSheet();
  engine.DisableModelessWindows();
  engine.DisableModelessWindows();
  EXPECT_FALSE(sheet->IsEnabled());
  engine.EnableModelessWindows();
  EXPECT_FALSE(sheet->IsEnabled());
  engine.EnableModelessWindows();
  EXPECT_TRUE(sheet->IsEnabled());
}

}  // namespace
