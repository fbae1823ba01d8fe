/*
 * Gives form controls their wxWidgets windows and keeps the two in step. User input runs from a
 * widget's event handler into the control's setters and script events; a change of the control
 * comes back through OnControlChanged, which copies that one property into the widget. Since the
 * two directions could chase each other, the copying avoids raising events and skips text that
 * already matches. The maker looks windows up in a set of living ones before touching them.
 * Installing it also supplies the system colours.
 */
#include "platform/forms2/wx/pvfmwxwindows.h"

#include "platform/forms2/pvfmcontrol.h"
#include "platform/ui/pvsystemcolors.h"
#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/event.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include <set>

namespace {

// Resolves the OLE colour first, then splits it with red in the lowest byte: 0x00336699 has red
// 0x99, green 0x66 and blue 0x33.
wxColour colourOf(unsigned long oleColor) {
  const std::uint32_t rgb = pvOleColorToRgb(static_cast<std::uint32_t>(oleColor));
  return wxColour(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

long alignmentOf(const PVFmControl& control) {
  switch (control.TextAlign()) {
    case 2: return wxTE_CENTRE;
    case 3: return wxTE_RIGHT;
    default: return wxTE_LEFT;
  }
}

wxArrayString itemsOf(const PVFmControl& control) {
  wxArrayString items;
  for (const std::u16string& item : control.List()) items.Add(pvToWx(item));
  return items;
}

// What the id names of the control's state into its window, without the
// window's events reaching the control again. A text the window already
// shows (the echo of the user's typing) is left alone.
void syncWindow(PVFmControl& control, wxWindow& window, DISPID what) {
  // Null where the window is of another class. A combo box is a text entry as well, so both entry
  // and combo are set for it.
  auto* entry = dynamic_cast<wxTextEntry*>(&window);
  auto* list = dynamic_cast<wxListBox*>(&window);
  auto* combo = dynamic_cast<wxComboBox*>(&window);
  switch (what) {
    // Check boxes and option buttons keep their state as text, "-1" for on. ChangeValue is used
    // for entries because SetValue would send wxEVT_TEXT.
    case kPVFmIdText:
      if (auto* check = dynamic_cast<wxCheckBox*>(&window))
        check->SetValue(control.Text() == u"-1");
      else if (auto* option = dynamic_cast<wxRadioButton*>(&window))
        option->SetValue(control.Text() == u"-1");
      else if (entry && pvFromWx(entry->GetValue()) != control.Text())
        entry->ChangeValue(pvToWx(control.Text()));
      break;
    case kPVFmIdList:
      if (list) {
        // Setting the items loses the selection, so it is restored afterwards.
        list->Set(itemsOf(control));
        list->SetSelection(control.ListIndex());  // none is -1, wxNOT_FOUND
      } else if (combo) {
        // Setting the items empties the entry too.
        wxEventBlocker quiet(combo, wxEVT_TEXT);
        // The blocker covers both calls. Without it the emptied entry would reach the text handler
        // and overwrite the control's text before the next line reads it.
        combo->Set(itemsOf(control));
        combo->ChangeValue(pvToWx(control.Text()));
      }
      break;
    case kPVFmIdListIndex:
      if (list && list->GetSelection() != control.ListIndex()) list->SetSelection(control.ListIndex());
      break;
    case kPVFmIdCaption:
      // Text entries and lists show no caption; their content is set by the other ids.
      if (!entry && !list) window.SetLabel(pvToWx(control.Caption()));
      break;
    case kPVFmIdLocked:
      if (auto* text = dynamic_cast<wxTextCtrl*>(&window)) text->SetEditable(!control.Locked());
      break;
    case kPVFmIdBackColor:
      window.SetBackgroundColour(colourOf(control.BackColor()));
      window.Refresh();
      break;
    case kPVFmIdForeColor:
      window.SetForegroundColour(colourOf(control.ForeColor()));
      window.Refresh();
      break;
    default:
      // Place and size belong to the host, which moves the window; whether
      // the window shows and takes input is the host's to say too.
      break;
  }
}

// The whole state a new window takes from its control.
void syncWholeWindow(PVFmControl& control, wxWindow& window) {
  // The items come before the index, which has nothing to point at until they are there. Ids that
  // mean nothing to a widget fall through syncWindow without effect.
  for (DISPID what : {kPVFmIdText, kPVFmIdList, kPVFmIdListIndex, kPVFmIdCaption, kPVFmIdLocked, kPVFmIdBackColor,
                      kPVFmIdForeColor})
    syncWindow(control, window, what);
}

// The parent owns the new widget. The handlers keep a plain pointer to the control, which must
// therefore outlive the widget or destroy it first. They skip their events so that other handlers
// still see them.
wxWindow* makeWidget(PVFmControl& control, wxWindow& parent, const wxPoint& at, const wxSize& size) {
  PVFmControl* c = &control;
  switch (control.Kind()) {
    case PVFmKind::TextBox: {
      auto* text = new wxTextCtrl(&parent, wxID_ANY, pvToWx(control.Text()), at, size, alignmentOf(control));
      text->Bind(wxEVT_TEXT, [c, text](wxCommandEvent& event) {
        // Typing "ab" sets the control's text, the control reports kPVFmIdText, and syncWindow
        // finds "ab" already shown and stops there.
        c->SetText(pvFromWx(text->GetValue()));
        event.Skip();
      });
      return text;
    }
    case PVFmKind::CommandButton: {
      auto* button = new wxButton(&parent, wxID_ANY, pvToWx(control.Caption()), at, size);
      button->Bind(wxEVT_BUTTON, [c](wxCommandEvent& event) {
        c->FireEvent(kPVFmEventClick);
        event.Skip();
      });
      return button;
    }
    case PVFmKind::CheckBox: {
      auto* box = new wxCheckBox(&parent, wxID_ANY, pvToWx(control.Caption()), at, size);
      box->Bind(wxEVT_CHECKBOX, [c, box](wxCommandEvent& event) {
        // The value is set before the click fires, so a script handling the click reads the new
        // state.
        c->SetText(box->GetValue() ? u"-1" : u"0");
        c->FireEvent(kPVFmEventClick);
        event.Skip();
      });
      return box;
    }
    case PVFmKind::OptionButton: {
      // wxRB_SINGLE keeps wx from grouping neighbouring buttons by itself. A click can only turn
      // such a button on, so the handler always sets "-1".
      auto* option = new wxRadioButton(&parent, wxID_ANY, pvToWx(control.Caption()), at, size, wxRB_SINGLE);
      option->Bind(wxEVT_RADIOBUTTON, [c](wxCommandEvent& event) {
        c->SetText(u"-1");
        c->FireEvent(kPVFmEventClick);
        event.Skip();
      });
      return option;
    }
    case PVFmKind::ListBox: {
      auto* list = new wxListBox(&parent, wxID_ANY, at, size, itemsOf(control));
      list->Bind(wxEVT_LISTBOX, [c, list](wxCommandEvent& event) {
        c->SetListIndex(list->GetSelection());
        c->FireEvent(kPVFmEventClick);
        event.Skip();
      });
      return list;
    }
    case PVFmKind::ComboBox: {
      auto* combo = new wxComboBox(&parent, wxID_ANY, pvToWx(control.Text()), at, size, itemsOf(control));
      combo->Bind(wxEVT_TEXT, [c, combo](wxCommandEvent& event) {
        c->SetText(pvFromWx(combo->GetValue()));
        event.Skip();
      });
      return combo;
    }
    case PVFmKind::Frame: return new wxStaticBox(&parent, wxID_ANY, pvToWx(control.Caption()), at, size);
    // Both leave the switch and get the static text below.
    case PVFmKind::Label:
    case PVFmKind::Form: break;
  }
  return new wxStaticText(&parent, wxID_ANY, pvToWx(control.Caption()), at, size);
}

// The host's window may take the control's window with it before the
// control lets it go: only windows still alive are touched.
class WxWindowMaker final : public PVFmWindowMaker {
public:
  // The parent must have been a wxWindow pointer when it became void*, as the cast back adjusts
  // nothing.
  void* MakeWindow(PVFmControl& control, void* parent, const PVControlRect& rect) override {
    wxWindow* window = makeWidget(control, *static_cast<wxWindow*>(parent), wxPoint(rect.left, rect.top),
                                  wxSize(rect.width, rect.height));
    syncWholeWindow(control, *window);
    live_.insert(window);
    window->Bind(wxEVT_DESTROY, [this, window](wxWindowDestroyEvent& event) {
      // Destroy events travel up from child windows, so only the window's own may remove it from
      // the set.
      if (event.GetEventObject() == window) live_.erase(window);
      event.Skip();
    });
    return window;
  }
  void MoveWindow(void* window, const PVControlRect& rect) override {
    if (wxWindow* alive = find(window)) alive->SetSize(rect.left, rect.top, rect.width, rect.height);
  }
  void DestroyWindow(void* window) override {
    if (wxWindow* alive = find(window)) {
      // Taken out first, so that calls arriving during the destruction no longer find it; the
      // erase in the destroy handler then does nothing.
      live_.erase(alive);
      alive->Destroy();
    }
  }
  void OnControlChanged(PVFmControl& control, void* window, DISPID what) override {
    if (wxWindow* alive = find(window)) syncWindow(control, *alive, what);
  }

private:
  wxWindow* find(void* window) const {
    // Compares addresses only, so a pointer to a window already gone can be looked up without
    // being followed.
    const auto found = live_.find(static_cast<wxWindow*>(window));
    return found == live_.end() ? nullptr : *found;
  }
  // Windows made here and not yet destroyed; the set does not own them.
  std::set<wxWindow*> live_;
};

}  // namespace

void pvFmInstallWxWindowMaker() {
  // Static because the installed pointer and the destroy handlers refer to the maker long after
  // this function returns.
  static WxWindowMaker maker;
  pvFmSetWindowMaker(&maker);
  // The toolkit numbers its system colours as OLE_COLOR values do.
  pvSetSystemColorSource([](int index) {
    // GetRGB puts red in the lowest byte, the layout colourOf takes apart.
    return std::uint32_t(wxSystemSettings::GetColour(static_cast<wxSystemColour>(index)).GetRGB());
  });
}
