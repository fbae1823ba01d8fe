#pragma once

#include "script/editctrl/slscriptsyntaxview.h"
#include "script/wx/srwxeditctrl.h"

#include <wx/font.h>
#include <wx/panel.h>

#include <functional>

class CSLScriptCombo;
class CSLToolButton;
class CSRScriptEditWnd;

// The script editor view as a window: the toolbar row (close toggle, the
// three display-mode buttons, the object and procedure combo boxes, with
// their tips) over the procedure-aware editor control with its margin.
class CSLScriptViewWnd : public wxPanel, public CSLScriptSyntaxView, public ISRDocumentView {
public:
  CSLScriptViewWnd(wxWindow* parent, wxWindowID id = wxID_ANY, bool showCloseToggle = true, bool showToolbar = true);
  ~CSLScriptViewWnd() override;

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
  void CombosChanged() override;
  void ButtonsChanged() override;
  void RequestClose() override;
  void FocusEditor() override;

private:
  void CreateControls(bool showCloseToggle, bool showToolbar);
  void OnSize(wxSizeEvent& event);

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
