#pragma once

#include "shell/docroad/pvdocwindow.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>  // wx/weakref.h uses it without including it

#include <wx/aui/framemanager.h>
#include <wx/aui/tabmdi.h>
#include <wx/weakref.h>

class PVDoc;
class PVDocEditor;
class PVDocManager;
class PVWxDisplayWindow;
class PVWxViewHost;
struct PVCommandState;
class wxTextCtrl;
class wxTextEntryBase;
class wxUpdateUIEvent;

// The child frame of one document in the main frame's workbook. Its editing
// view shows the document laid out with its type's style sheet, in the view
// mode the author picks; a document that cannot be laid out is shown as
// read-only markup.
class PVWxDocFrame : public wxAuiMDIChildFrame {
public:
  static constexpr int kCmdPreviousWindow = 20826;
  static constexpr int kCmdNextWindow = 20827;

  PVWxDocFrame(wxAuiMDIParentFrame* parent, PVDoc& document, PVDocManager& manager);
  ~PVWxDocFrame() override;

  // Shows the document's editor: in the display window, else as markup.
  void ShowContent();
  // The layout refused the document: its markup is shown instead.
  void ShowLayoutRefused();
  // Lets go of the editor before the document's editor goes away.
  void DetachEditor();
  // The main display's window, null while the document shows as markup.
  PVWxDisplayWindow* GetDisplayWindow() const;
  PVWxViewHost* GetViewHost() const { return viewHost_; }
  wxTextCtrl* GetMarkupView() const { return markup_; }
  // The print commands on the display of the current view; false for
  // other commands.
  bool RunPrintCommand(int id);
  bool UpdatePrintCommand(int id, PVCommandState& state) const;
  PVDoc& GetDocument() const { return document_; }
  // The tab shows the document's title, with "*" before it while the
  // document has changes not saved.
  void UpdateTitle();

private:
  void OnClose(wxCloseEvent& event);
  void OnActivate(wxActivateEvent& event);
  void OnWindowCommand(wxCommandEvent& event);
  void OnViewCommand(wxCommandEvent& event);
  void OnUpdateViewCommand(wxUpdateUIEvent& event);
  // The display over the editor; empty with the reason when it cannot lay
  // the document out.
  std::string ShowDisplay();
  // The markup of the document as it would be saved.
  void ShowMarkup();
  // The markup, with the reason it is not laid out on the error stream.
  void ShowMarkupFor(const std::string& reason);
  void Place(wxWindow* view);
  // The display window printing prints; null in plain text, browse or markup.
  PVWxDisplayWindow* GetPrintedWindow() const;
  // The text printing prints in plain text, or of a document shown as markup.
  std::optional<std::u16string> GetPrintedText() const;

  PVDoc& document_;
  PVDocManager& manager_;
  // The editing view; its displays are the editor's, taken back when the
  // frame lets the editor go.
  PVWxViewHost* viewHost_ = nullptr;
  PVDocEditor* shownEditor_ = nullptr;
  wxTextCtrl* markup_ = nullptr;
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
  void ShowLayoutRefused() override;
  void ReleaseEditor() override;
  bool Post(std::function<void()> work) override;
  void SetRedraw(bool on) override;
  bool OnCommand(int id) override;
  bool OnUpdateCommand(int id, PVCommandState& state) override;
  int GetViewType() const override;

private:
  wxWeakRef<PVWxDocFrame> frame_;
};
