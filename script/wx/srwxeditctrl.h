#pragma once

#include "script/editctrl/srfindstate.h"
#include "script/textblock/srtextblockview.h"
#include "script/wx/sreditsettingsdlg.h"
#include "script/wx/srfinddlg.h"
#include "script/wx/srsyntaxeditprintout.h"

#include <wx/gdicmn.h>
#include <wx/window.h>

#include <optional>

// A window that shows a document: the script edit controls inside it mark
// the document modified through it.
class ISRDocumentView {
public:
  virtual ~ISRDocumentView() = default;
  virtual void SetDocumentModified() = 0;
};

// A script edit control's logic with its dialogs over its window: settings,
// find, replace and page set-up.
template <class Base>
class CSRWxEditCtrl : public Base {
public:
  // The extra arguments go to the control between its view and its id.
  template <class... Extra>
  CSRWxEditCtrl(ISRTextBlockView& view, wxWindow& window, int id, Extra&... extra)
      : Base(view, extra..., id), m_window(window) {}

  bool EditSettings() override {
    CSREditSettingsDlg dialog(&m_window, this->Settings());
    if (dialog.ShowModal() != wxID_OK) return false;
    this->ApplySettings(dialog.Values());
    return true;
  }

  void FindDialog() override {
    CSRFindDlg dialog(&m_window);
    const int button = dialog.ShowModal();
    if (button == CSRFindDlg::kFindNext) this->OnFindButton(button);
    if (button == CSRFindDlg::kMarkAll) this->MarkAll(CSRFindState::Instance());
  }

  void SetUpPrintPage() override { SRRunScriptPageSetup(&m_window, *this); }

  // The first view among the parent windows marks its document.
  void SetDocumentModified() override {
    for (wxWindow* parent = m_window.GetParent(); parent; parent = parent->GetParent()) {
      if (auto* view = dynamic_cast<ISRDocumentView*>(parent)) {
        view->SetDocumentModified();
        return;
      }
    }
  }

  void ReplaceDialog() override {
    int s = 0;
    int e = 0;
    this->GetSel(s, e, true);
    const bool multiLine = this->LineFromChar(s) != this->LineFromChar(e);
    CSRReplaceDlg* shown = nullptr;
    CSRReplaceDlg dialog(&m_window, multiLine, [this, &shown](int id) {
      const bool done = this->OnFindButton(id);
      if (done && id != CSRReplaceDlg::kReplaceAll && shown) MoveOutOfTheWay(*shown);
      return done;
    });
    shown = &dialog;
    dialog.ShowModal();
  }

private:
  // Keeps the selected match visible beside the dialog.
  void MoveOutOfTheWay(wxWindow& dialog) {
    int s = 0;
    int e = 0;
    this->GetSel(s, e, true);
    const SRPoint at = this->PosFromChar(s);
    const wxPoint point = m_window.ClientToScreen(wxPoint(at.x, at.y));
    const wxRect rect = dialog.GetScreenRect();
    const std::optional<int> top = SRTopOutOfTheWay({rect.x, rect.y, rect.width, rect.height}, point.x, point.y,
                                                    wxGetDisplaySize().y);
    if (top) dialog.Move(rect.x, *top);
  }

  wxWindow& m_window;
};

