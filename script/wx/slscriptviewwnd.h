#pragma once

#include "script/editctrl/slscriptsyntaxview.h"
#include "script/wx/slscriptviewpanel.h"

// A script editor view of the given class in its window: the view's models
// drive the panel's controls.
template <class View>
class CSLScriptViewWindow : public View, public CSLScriptViewPanel {
public:
  explicit CSLScriptViewWindow(wxWindow* parent, wxWindowID id = wxID_ANY, bool showCloseToggle = true,
                               bool showToolbar = true)
      : CSLScriptViewPanel(parent, id, *this, showCloseToggle, showToolbar) {
    RefreshButtons();
    this->ResetContent();
    LayoutControls();
  }
  ~CSLScriptViewWindow() override {
    this->Notify(View::kDestroyed);
    // The editor control goes with the panel's children, before the view.
    this->SetEditCtrl(nullptr);
    this->Notify(View::kDeleted);
  }

protected:
  void CombosChanged() override { RefillCombos(); }
  void ButtonsChanged() override { RefreshButtons(); }
  void RequestClose() override { CloseRequested(); }
  void FocusEditor() override { FocusEditorWindow(); }
};

// The script view that checks its procedures with an engine of its own.
class CSLScriptViewWnd : public CSLScriptViewWindow<CSLScriptSyntaxView> {
public:
  using CSLScriptViewWindow::CSLScriptViewWindow;
};
