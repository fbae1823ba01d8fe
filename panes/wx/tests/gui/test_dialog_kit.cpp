#include "engine/host/pvenginebase.h"
#include "panes/dialogkit/pvdynbutton.h"
#include "panes/dialogkit/pvdyncombo.h"
#include "panes/dialogkit/pvdyndialog.h"
#include "panes/dialogkit/pvdynlist.h"
#include "panes/dialogkit/pvdynstdbuttons.h"
#include "panes/dialogkit/pvdyntext.h"
#include "panes/dialogkit/pvdynunits.h"
#include "panes/wx/pvwxdyndialog.h"
#include "panes/wx/pvwxdynsystem.h"
#include "platform/guitest/pvguitest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/image.h>
#include <wx/panel.h>

namespace {

// A kit dialog that remembers which item acted last.
class AnswerDialog : public PVDynDialog {
public:
  AnswerDialog(bool modal, void* owner)
      : PVDynDialog(u"Confirm", owner, nullptr, nullptr, kDynDialog, kNoId, 0, modal, false, nullptr, kNoId) {}
  bool AfterItemAction(PVUInt16 id, int, PVInt32) override {
    answers.push_back(id);
    return true;
  }
  std::vector<PVUInt16> answers;
};

// A modeless window that a modal state disables.
struct WatchedWindow : PVModelessWindow {
  void EnableModeless(bool enable) override { states.push_back(enable); }
  std::vector<bool> states;
};

class DialogKitTest : public ::testing::Test {
protected:
  void SetUp() override {
    pvInstallWxDialogKit();
    owner = new wxFrame(nullptr, wxID_ANY, "Owner", wxPoint(100, 80), wxSize(640, 480));
    owner->Show();
    pvguitest::PumpEvents();
  }
  void TearDown() override {
    owner->Destroy();
    pvguitest::PumpEvents();
  }
  // Runs `step` once the modal loop of the kit dialog has started.
  static void WhenShown(PVDynDialog& dialog, std::function<void(PVWxDynDialog&)> step) {
    wxTheApp->CallAfter([&dialog, step] {
      auto* window = dynamic_cast<PVWxDynDialog*>(dialog.GetLiveWindow());
      ASSERT_NE(window, nullptr);
      pvguitest::PumpEvents();
      step(*window);
    });
  }
  static void Press(PVWxDynDialog& window, PVUInt16 id) {
    auto* button = dynamic_cast<wxButton*>(window.ControlWindow(id));
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
  }

  PVEngineBase engine{nullptr};
  wxFrame* owner = nullptr;
};

TEST_F(DialogKitTest, AConfirmationOpensModalOverItsOwnerAndAnswers) {
  AnswerDialog dialog(true, owner);
  NewDynText(&dialog, 10, u"Replace the file that is there?");
  PVDynItem* buttons[] = {AddDynDialogOkButton(nullptr, &dialog, 0), AddDynDialogStdButton(nullptr, &dialog),
                          AddDynDialogExtraButton(nullptr, &dialog)};
  buttons[0]->SetVerticalRefId(10, false);
  dialog.ArrangeItems(buttons, 3, dialog.FindById(10), nullptr, true);
  bool seen = false;
  WhenShown(dialog, [&](PVWxDynDialog& window) {
    seen = true;
    EXPECT_TRUE(window.IsModal());
    EXPECT_EQ(window.GetParent(), owner);
    const wxRect ok = window.ControlWindow(1)->GetRect(), cancel = window.ControlWindow(2)->GetRect(),
                 extra = window.ControlWindow(4)->GetRect();
    EXPECT_EQ(ok.width, extra.width);
    EXPECT_EQ(ok.x, cancel.x);
    EXPECT_LT(ok.y, cancel.y);
    EXPECT_LT(cancel.y, extra.y);
    EXPECT_GT(ok.y, window.ControlWindow(10)->GetRect().y);
    // Centred over the owner.
    const wxRect over = owner->GetScreenRect(), shown = window.GetScreenRect();
    EXPECT_NEAR(shown.x + shown.width / 2, over.x + over.width / 2, 40);
    pvguitest::SaveScreenshot(window, "dialog_kit_confirmation");
    Press(window, 4);  // the extra button leaves the dialog open
    EXPECT_TRUE(window.IsModal());
    Press(window, 1);
  });
  dialog.Show(true);
  EXPECT_TRUE(seen);
  EXPECT_EQ(dialog.answers, (std::vector<PVUInt16>{4, 1}));
  EXPECT_EQ(dialog.GetLiveWindow(), nullptr);
}

TEST_F(DialogKitTest, EscapeClosesADialogWithoutACancelButton) {
  AnswerDialog dialog(true, owner);
  AddDynDialogOkButton(nullptr, &dialog, 0);
  WhenShown(dialog, [](PVWxDynDialog& window) {
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(&window);
    window.ProcessWindowEvent(escape);
  });
  dialog.Show(true);
  EXPECT_TRUE(dialog.answers.empty());
}

TEST_F(DialogKitTest, AModelessDialogOpensBelowTheOwnersTopAndReopensWhereItWasMoved) {
  AnswerDialog dialog(false, owner);
  NewDynText(&dialog, 10, u"A modeless kit dialog");
  AddDynDialogDismissButton(nullptr, &dialog)->SetVerticalRefId(10, false);
  dialog.Show(true);
  auto* window = dynamic_cast<PVWxDynDialog*>(dialog.GetLiveWindow());
  ASSERT_NE(window, nullptr);
  pvguitest::PumpEvents();
  EXPECT_TRUE(dialog.IsVisible());
  const wxRect over = owner->GetScreenRect(), shown = window->GetScreenRect();
  EXPECT_NEAR(shown.x + shown.width / 2, over.x + over.width / 2, 2 * GetDialogBaseUnitX() + 10);
  EXPECT_NEAR(shown.y, over.y + 90, GetDialogBaseUnitY() + 40);
  pvguitest::SaveScreenshot(*window, "dialog_kit_modeless");
  ASSERT_EQ(engine.GetModelessDisableDepth(), 0);

  window->wxDialog::Move(wxPoint(300, 260));
  pvguitest::PumpEvents();
  const wxPoint moved = window->GetScreenPosition();
  dialog.Show(false);
  pvguitest::PumpEvents();
  EXPECT_FALSE(dialog.IsVisible());
  dialog.Show(true);
  window = dynamic_cast<PVWxDynDialog*>(dialog.GetLiveWindow());
  ASSERT_NE(window, nullptr);
  pvguitest::PumpEvents();
  EXPECT_NEAR(window->GetScreenPosition().x, moved.x, GetDialogBaseUnitX());
  EXPECT_NEAR(window->GetScreenPosition().y, moved.y, GetDialogBaseUnitY());
  dialog.Show(false);
}

TEST_F(DialogKitTest, AModelessDialogThatWentWithItsOwnerIsForgotten) {
  auto* other = new wxFrame(nullptr, wxID_ANY, "Other owner", wxPoint(200, 120), wxSize(400, 300));
  other->Show();
  {
    AnswerDialog dialog(false, other);
    NewDynText(&dialog, 10, u"Goes with the frame");
    dialog.Show(true);
    ASSERT_NE(dialog.GetLiveWindow(), nullptr);
    other->Destroy();
    pvguitest::PumpEvents();
    EXPECT_EQ(dialog.GetLiveWindow(), nullptr);
    EXPECT_FALSE(dialog.IsVisible());
  }
  pvguitest::PumpEvents();
}

TEST_F(DialogKitTest, AModalDialogDisablesTheRegisteredModelessWindowsWhileItRuns) {
  AnswerDialog modeless(false, owner);
  NewDynText(&modeless, 10, u"Beside the document");
  modeless.Show(true);
  auto* besideWindow = dynamic_cast<PVWxDynDialog*>(modeless.GetLiveWindow());
  ASSERT_NE(besideWindow, nullptr);
  WatchedWindow watched;
  engine.AddModelessWindow(&watched);

  AnswerDialog modal(true, owner);
  AddDynDialogOkButton(nullptr, &modal, 0);
  WhenShown(modal, [&](PVWxDynDialog& window) {
    EXPECT_FALSE(besideWindow->IsEnabled());
    EXPECT_EQ(watched.states, std::vector<bool>{false});
    Press(window, 1);
  });
  modal.Show(true);
  EXPECT_TRUE(besideWindow->IsEnabled());
  EXPECT_EQ(watched.states, (std::vector<bool>{false, true}));
  engine.RemoveModelessWindow(&watched);
  modeless.Show(false);
}

TEST_F(DialogKitTest, AListWithAHeaderShowsItsColumnsAndRowsInOrder) {
  AnswerDialog dialog(true, owner);
  const int widths[] = {20, 12};
  auto* list = new PVDynList(u"Entities", nullptr, nullptr, 2, widths, 20, &dialog, false, 0, nullptr, true, 0, 6);
  list->SetHeaderId(21);
  list->SetColumnTitles(u"Name\tType");
  list->ClearRows();
  for (const auto& row : {std::pair{u"nbsp", u"text"}, std::pair{u"Amp", u"text"}, std::pair{u"logo", u"data"}}) {
    const PVWChar* cells[] = {row.first, row.second};
    list->AddRow(cells, 2);
  }
  AddDynDialogOkButton(nullptr, &dialog, 0)->SetVerticalRefId(20, false);
  WhenShown(dialog, [&](PVWxDynDialog& window) {
    auto* control = dynamic_cast<wxListCtrl*>(window.ControlWindow(20));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetItemCount(), 3);
    EXPECT_EQ(control->GetItemText(0), "Amp");
    EXPECT_EQ(control->GetItemText(2, 1), "text");
    EXPECT_EQ(control->GetColumnCount(), 2);
    EXPECT_EQ(list->GetInt(), 0);  // a list that keeps its selection starts at the first row
    pvguitest::SaveScreenshot(window, "dialog_kit_list");
    Press(window, 1);
  });
  dialog.Show(true);
}

TEST_F(DialogKitTest, AComboMadeForAToolPanelTakesTheKitFont) {
  auto* panel = new wxPanel(owner);
  AnswerDialog host(false, panel);
  PVDynCombo* combo = AddDynCombo(&host, 14, u"", 16, nullptr, nullptr);
  combo->MoveTo({4, 8});
  combo->AddEntry(u"Normal", 0);
  combo->AddEntry(u"Heading 1", 1);
  combo->CreateControl(panel);
  wxChoice* made = nullptr;
  for (wxWindow* child : panel->GetChildren())
    if (auto* c = dynamic_cast<wxChoice*>(child)) made = c;
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetFont().GetPointSize(), GetDynDialogFontSize());
  EXPECT_EQ(made->GetCount(), 2u);
  EXPECT_EQ(made->GetSelection(), 0);
  EXPECT_EQ(made->GetPosition(), wxPoint(6, 5));
}

}  // namespace

namespace {

TEST_F(DialogKitTest, PictureButtonsAndStyledTextsArePaintedByTheirItemsAndClickable) {
  wxImage image(60, 24);
  image.SetRGB(wxRect(0, 0, 20, 24), 200, 40, 40);
  image.SetRGB(wxRect(20, 0, 20, 24), 40, 160, 40);
  image.SetRGB(wxRect(40, 0, 20, 24), 40, 40, 200);
  const wxBitmap faces(image);
  AnswerDialog dialog(false, owner);
  NewDynText(&dialog, 10, u"Kit picture buttons:");
  auto* title = NewDynText(&dialog, 11, u"Styled heading;255 700 0 11 Sans");
  title->SetOwnerDrawn(true);
  title->SetSize(nullptr);
  title->SetVerticalRefId(10, false);
  PVDynButton* previous = nullptr;
  for (PVUInt16 index = 0; index < 3; ++index) {
    auto* button = new PVDynButton(u"", nullptr, nullptr, static_cast<PVUInt16>(20 + index), &dialog, false, 0);
    button->SetPicture({const_cast<wxBitmap*>(&faces), 20, 24});
    button->SetImageIndex(index);
    button->SetVerticalRefId(11, false);
    if (previous) button->SetHorizontalRef(previous, false);
    previous = button;
  }
  dialog.Show(true);
  auto* window = dynamic_cast<PVWxDynDialog*>(dialog.GetLiveWindow());
  ASSERT_NE(window, nullptr);
  pvguitest::PumpEvents();
  wxWindow* second = window->ControlWindow(21);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(dynamic_cast<wxButton*>(second), nullptr);  // painted by the kit
  pvguitest::SaveScreenshot(*window, "dialog_kit_pictures");

  wxMouseEvent down(wxEVT_LEFT_DOWN), up(wxEVT_LEFT_UP);
  down.SetPosition(wxPoint(5, 5));
  up.SetPosition(wxPoint(5, 5));
  second->ProcessWindowEvent(down);
  second->ProcessWindowEvent(up);
  EXPECT_EQ(dialog.answers, std::vector<PVUInt16>{21});
  dialog.Show(false);
}

}  // namespace
