/*
 * Creates toolkit controls of several kinds, asks for the window-class name of each, and feeds
 * that name to the run view's edit and button tests, so the names and the tests that read them are
 * checked together.
 */
#include "forms/runtime/view/larkrunview.h"
#include "forms/runtime/view/wx/larkwxwindowclass.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>

namespace {

TEST(RunViewWindowClasses, TheToolkitsControlsAnswerTheEditAndButtonTests) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Window classes");
  struct Case {
    wxWindow* window;
    const char* windowClass;
    bool edit, button;
  };
  // The multi-line text control still counts as an edit, and a combo box as neither edit nor
  // button. The panel matches no family and answers with its toolkit class name, and the null row
  // expects an empty name.
  const Case cases[] = {
      {new wxTextCtrl(frame, wxID_ANY), "Edit", true, false},
      {new wxTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE), "Edit", true, false},
      {new wxButton(frame, wxID_ANY, "OK"), "Button", false, true},
      {new wxCheckBox(frame, wxID_ANY, "Check"), "Button", false, true},
      {new wxRadioButton(frame, wxID_ANY, "Radio"), "Button", false, true},
      {new wxComboBox(frame, wxID_ANY), "ComboBox", false, false},
      {new wxListBox(frame, wxID_ANY), "ListBox", false, false},
      {new wxStaticText(frame, wxID_ANY, "Label"), "Static", false, false},
      {new wxPanel(frame), "wxPanel", false, false},
      {nullptr, "", false, false},
  };
  for (const Case& c : cases) {
    const std::string windowClass = LarkWindowClassOf(c.window);
    EXPECT_EQ(windowClass, c.windowClass);
    EXPECT_EQ(CLarkRunView::IsEditWindow(windowClass), c.edit) << c.windowClass;
    EXPECT_EQ(CLarkRunView::IsButtonWindow(windowClass), c.button) << c.windowClass;
  }
  // The controls are children of the frame and go with it.
  frame->Destroy();
}

}  // namespace
