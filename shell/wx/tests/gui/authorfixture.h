#pragma once

#include "engine/caret/pvcaretpos.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguitest.h"
#include "shell/docroad/pvdocument.h"
#include "shell/docroad/pvdocumenteditor.h"
#include "shell/wx/docwindow/pvwxbottombar.h"
#include "shell/wx/docwindow/pvwxdocframe.h"
#include "shell/wx/docwindow/pvwxsubviews.h"
#include "shell/wx/docwindow/pvwxviewhost.h"
#include "shell/wx/tests/gui/docwindowsfixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include <wx/event.h>

// The program as an author meets it: a document opened from its command
// line with the program's display styles, and the author's menu choices,
// keys and clicks sent to its windows.
class AuthorRoadTest : public DocWindowsTest {
protected:
  // Copies the file into the test's folder and starts the program on it.
  void StartWith(const std::string& source, const std::string& name) {
    std::filesystem::create_directory(dir_ + "/Display");
    for (const auto& sheet : std::filesystem::directory_iterator(std::string(QN_DATA_DIR) + "/Display"))
      std::filesystem::copy_file(sheet.path(), dir_ + "/Display/" + sheet.path().filename().string());
    path_ = dir_ + "/" + name;
    std::filesystem::copy_file(source, path_);
    ASSERT_TRUE(app_->InitApplication({"quenta4", path_}));
    ASSERT_TRUE(app_->InitInstance());
    frame_ = front_.GetFrame();
    ASSERT_NE(frame_, nullptr);
    frame_->SetSize(1000, 700);
    pvguitest::PumpEvents();
    child_ = dynamic_cast<PVWxDocFrame*>(frame_->GetActiveChild());
    ASSERT_NE(child_, nullptr);
  }
  PVDoc* Doc() { return documents_->GetManager().GetDocument(0); }
  PVShellDocEditor& Editor() { return *Doc()->GetEditor(); }
  PVWxDisplayWindow& Display() { return *child_->GetDisplayWindow(); }

  // A menu item or toolbar button chosen.
  void Choose(int command) {
    wxCommandEvent event(wxEVT_MENU, frame_->ToWindowId(command));
    event.SetEventObject(frame_);
    EXPECT_TRUE(frame_->ProcessWindowEvent(event)) << "command " << command;
    pvguitest::PumpEvents();
  }
  // Characters typed as the keyboard gives them to the window.
  static void Type(wxWindow& window, std::u16string_view text) {
    for (char16_t c : text) {
      wxKeyEvent key(wxEVT_CHAR);
      key.m_uniChar = c;
      key.m_keyCode = c;
      key.SetEventObject(&window);
      window.ProcessWindowEvent(key);
    }
    pvguitest::PumpEvents();
  }
  // A click (or a double click) as the mouse gives it, at a point of the window.
  static void Click(wxWindow& window, wxPoint at, bool twice = false) {
    const wxEventType down = twice ? wxEventType(wxEVT_LEFT_DCLICK) : wxEventType(wxEVT_LEFT_DOWN);
    for (wxEventType type : {down, wxEventType(wxEVT_LEFT_UP)}) {
      wxMouseEvent event(type);
      event.SetPosition(at);
      event.m_leftDown = type == down;
      event.SetEventObject(&window);
      window.ProcessWindowEvent(event);
    }
    pvguitest::PumpEvents();
  }
  // The element chain at the caret, as the context line shows it.
  std::u16string CaretChain() {
    PVWxMainView* main = child_->GetViewHost()->GetMainView();
    wxIdleEvent idle;
    main->ProcessWindowEvent(idle);
    return main->GetContextLine()->GetText();
  }
  static void ClickMiddle(wxWindow& window) {
    Click(window, wxPoint(window.GetClientSize().x / 2, window.GetClientSize().y / 2));
  }
  void Shoot(const std::string& name) {
    frame_->Refresh();
    frame_->Update();
    pvguitest::PumpEvents();
    EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, name).empty());
  }

  std::string path_;
  PVMainFrame* frame_ = nullptr;
  PVWxDocFrame* child_ = nullptr;
};
