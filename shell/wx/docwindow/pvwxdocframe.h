#pragma once

#include "shell/docroad/pvdocwindow.h"
#include "shell/wx/docwindow/pvwxprinting.h"

#include <memory>
#include <string>
#include <type_traits>  // wx/weakref.h uses it without including it

#include <wx/aui/framemanager.h>
#include <wx/aui/tabmdi.h>
#include <wx/weakref.h>

class PVDoc;
class PVDocEditor;
class PVDocManager;
class PVWxDisplayWindow;
class PVShellDocEditor;
class PVWxSourceView;
class PVWxViewHost;
class SrcEditWnd;
struct PVCommandState;
class wxUpdateUIEvent;

// The child frame of one document in the main frame's workbook. Its editing
// view shows the document laid out with its type's style sheet, in the view
// mode the author picks; a document that cannot be laid out is shown in
// the plain-text view alone, where its text is edited.
class PVWxDocFrame : public wxAuiMDIChildFrame {
public:
  static constexpr int kCmdPreviousWindow = 20826;
  static constexpr int kCmdNextWindow = 20827;

  PVWxDocFrame(wxAuiMDIParentFrame* parent, PVDoc& document, PVDocManager& manager);
  ~PVWxDocFrame() override;

  // Shows the document's editor: in the display window, else as plain text.
  void ShowContent();
  // The keyboard to the view shown: the plain text or the document's display.
  void FocusShownView();
  // The layout refused the document: its plain text is shown instead.
  void ShowLayoutRefused();
  // Lets go of the editor before the document's editor goes away.
  void DetachEditor();
  // The main display's window, null while the document shows as plain text alone.
  PVWxDisplayWindow* GetDisplayWindow() const;
  PVWxViewHost* GetViewHost() const { return viewHost_; }
  // The plain-text view of a document shown as plain text alone; null otherwise.
  PVWxSourceView* GetPlainTextView() const { return plainText_; }
  // The editor whose views show (null: none), and an editor command to it
  // from the keyboard focus in them; false when the editor did not take it.
  PVDocEditor* GetShownEditor() const;
  bool DispatchEditorCommand(int id);
  // The print commands on the display of the current view; false for
  // other commands.
  bool RunPrintCommand(int id);
  // The shown view printed without the dialog (see pvprint::PrintTo).
  bool PrintTo(const std::u16string& printer, const std::u16string& file);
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
  // The document's text in the plain-text view alone, edited there.
  void ShowPlainText();
  // The plain text, with the reason it is not laid out on the error stream.
  void ShowPlainTextFor(const std::string& reason);
  // The editor of the plain-text view alone while it shows; null otherwise.
  PVShellDocEditor* GetPlainTextEditor() const;
  // A view command there: the structured views read a file that could not
  // be read again; false for a command the view does not take.
  bool RunPlainTextViewCommand(int id);
  // Whether the view type can be shown from there: the plain text itself,
  // and the structured views for a file that could not be read, which read
  // it again.
  bool IsAvailableAsPlainText(int viewType) const;
  void Place(wxWindow* view);
  // The display window printing prints; null in plain text or browse.
  PVWxDisplayWindow* GetPrintedWindow() const;
  // The plain-text view that shows, in the view host or alone; null for none.
  PVWxSourceView* GetShownSourceView() const;
  // Its source editor, which printing prints in plain text.
  SrcEditWnd* GetPrintedSource() const;
  pvprint::PrintoutMaker PrintoutsOfShownView() const;

  PVDoc& document_;
  PVDocManager& manager_;
  // The editing view; its displays are the editor's, taken back when the
  // frame lets the editor go.
  PVWxViewHost* viewHost_ = nullptr;
  PVDocEditor* shownEditor_ = nullptr;
  PVWxSourceView* plainText_ = nullptr;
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
