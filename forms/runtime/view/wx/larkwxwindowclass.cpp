/*
 * Finds the window-class name of a toolkit window by trying a table of toolkit classes from top to
 * bottom, and falls back on the window's own toolkit class name when no row matches.
 */
#include "forms/runtime/view/wx/larkwxwindowclass.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

namespace {

struct Family {
  wxClassInfo* toolkitClass;
  const char* windowClass;
};

}  // namespace

std::string LarkWindowClassOf(const wxWindow* window) {
  if (!window) return {};
  const Family families[] = {
      {wxCLASSINFO(wxTextCtrl), "Edit"},        {wxCLASSINFO(wxButton), "Button"},
      {wxCLASSINFO(wxCheckBox), "Button"},      {wxCLASSINFO(wxRadioButton), "Button"},
      {wxCLASSINFO(wxToggleButton), "Button"},  {wxCLASSINFO(wxComboBox), "ComboBox"},
      {wxCLASSINFO(wxChoice), "ComboBox"},      {wxCLASSINFO(wxListBox), "ListBox"},
      {wxCLASSINFO(wxStaticText), "Static"},    {wxCLASSINFO(wxScrollBar), "ScrollBar"},
  };
  // IsKindOf accepts derived classes as well, so a subclass of wxTextCtrl still answers "Edit".
  // The first matching row decides.
  for (const Family& family : families)
    if (window->IsKindOf(family.toolkitClass)) return family.windowClass;
  return std::string(wxString(window->GetClassInfo()->GetClassName()).utf8_str());
}
