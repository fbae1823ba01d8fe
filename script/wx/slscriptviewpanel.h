#pragma once

#include "script/wx/srwxeditctrl.h"

#include <wx/font.h>
#include <wx/panel.h>

#include <functional>

class CSLScriptCombo;
class CSLScriptView;
class CSLToolButton;
class CSRScriptEditWnd;

// The controls of a script editor view as a window: the toolbar row (close
// toggle, the three display-mode buttons, the object and procedure combo
// boxes, with their tips) over the procedure-aware editor control with its
// margin. The view it shows is the window's own (CSLScriptViewWindow).
class CSLScriptViewPanel : public wxPanel, public ISRDocumentView {
public:
  CSLScriptViewPanel(wxWindow* parent, wxWindowID id, CSLScriptView& view, bool showCloseToggle, bool showToolbar);

  CSLScriptView& View() { return m_view; }
  CSRScriptEditWnd& Editor() { return *m_editor; }
  CSLScriptCombo& Combo(int id);
  CSLToolButton& Button(int id);
  // The editor control sees a command first, then the view.
  bool RouteCommand(int id);
  void LayoutControls();
  // Called when the close toggle is switched off.
  std::function<void()> m_onClose;
  // The document behind the view: told when an edit changed it.
  std::function<void()> m_onDocumentModified;
  void SetDocumentModified() override;

  const wxFont& NormalFont() const { return m_normalFont; }
  const wxFont& BoldFont() const { return m_boldFont; }
  const wxFont& ItalicFont() const { return m_italicFont; }

protected:
  // The window layer of the view's models.
  void RefillCombos();
  void RefreshButtons();
  void CloseRequested();
  void FocusEditorWindow();

private:
  void CreateControls(bool showCloseToggle, bool showToolbar);
  void OnSize(wxSizeEvent& event);

  CSLScriptView& m_view;
  wxFont m_normalFont;
  wxFont m_boldFont;
  wxFont m_italicFont;
  CSRScriptEditWnd* m_editor = nullptr;
  CSLScriptCombo* m_objectCombo = nullptr;
  CSLScriptCombo* m_procedureCombo = nullptr;
  CSLToolButton* m_close = nullptr;
  CSLToolButton* m_modes[3] = {};
  bool m_bRefilling = false;
};
