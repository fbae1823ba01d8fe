#pragma once

#include "shell/pvdocwindow.h"

#include <type_traits>  // wx/weakref.h uses it without including it

#include <wx/aui/framemanager.h>
#include <wx/aui/tabmdi.h>
#include <wx/weakref.h>

class PVDoc;
class PVDocManager;
class wxTextCtrl;

// The child frame of one document in the main frame's workbook. Until the
// editing view comes it shows the document's markup as read-only text.
class PVWxDocFrame : public wxAuiMDIChildFrame {
public:
  static constexpr int kCmdPreviousWindow = 20826;
  static constexpr int kCmdNextWindow = 20827;

  PVWxDocFrame(wxAuiMDIParentFrame* parent, PVDoc& document, PVDocManager& manager);

  // The markup of the document as it would be saved.
  void ShowMarkup();
  wxTextCtrl* GetMarkupView() const { return markup_; }
  PVDoc& GetDocument() const { return document_; }

private:
  void OnClose(wxCloseEvent& event);
  void OnActivate(wxActivateEvent& event);
  void OnWindowCommand(wxCommandEvent& event);

  PVDoc& document_;
  PVDocManager& manager_;
  wxTextCtrl* markup_;
};

// The document's window as the document sees it: it owns nothing of the
// toolkit, and destroys the frame when the document goes.
class PVWxDocWindow : public PVDocWindow {
public:
  explicit PVWxDocWindow(PVWxDocFrame* frame) : frame_(frame) {}
  ~PVWxDocWindow() override;

  void Activate() override;
  void UpdateTitle() override;
  void ShowContent() override;
  void SetRedraw(bool on) override;

private:
  wxWeakRef<PVWxDocFrame> frame_;
};
