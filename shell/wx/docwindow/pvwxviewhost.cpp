/*
 * Builds the sub-views of a document window and turns menu, mode-button and focus events into
 * calls on the view host, which knows the current view. CreateViews must run before the views can
 * do anything; until then the view pointers are null and the methods test for that. A mode change
 * travels as an editor command through the engine's dispatch, and the host then brings the view
 * forward. Panes lets the host's column rules work on the toolkit's splitter. DetachEditor ends
 * the life of the views' displays and has to come before the editor goes.
 */
#include "shell/wx/docwindow/pvwxviewhost.h"

#include "base/commands/pvcommand.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/qftforms/pvrunformoperation.h"
#include "layout/display/pvdocdisplay.h"
#include "style/pvdoctypesheet.h"
#include "style/pvstyle.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "shell/app/pvapp.h"
#include "shell/docroad/pvbrowsepreview.h"
#include "shell/docroad/pvdocumenteditor.h"
#include "shell/views/pvstylesheetcommands.h"
#include "shell/views/pvviewchange.h"
#include "shell/views/pvviewcommands.h"
#include "shell/views/pvviewmodes.h"
#include "platform/wx/browser/pvwxwebbrowser.h"
#include "shell/wx/docwindow/pvwxstylesheetsite.h"
#include "shell/wx/docwindow/pvwxsubviews.h"
#include "styleeditor/pvstyleeditorhost.h"

#include <wx/menu.h>
#include <wx/splitter.h>

// The splitter's columns as the view host's rules see them: a collapsed
// column is the window the toolkit's splitter has unsplit.
class PVWxViewHost::Panes : public PVSplitterPanes {
public:
  // Holds references only: the splitter and both columns are child windows that the window tree
  // destroys, so a Panes object must not be used after them.
  Panes(wxSplitterWindow& splitter, wxWindow& structure, wxWindow& main)
      : splitter_(splitter), structure_(structure), main_(main) {}

  // Split, the left column is as wide as the sash position and the right one takes the rest: with
  // a client width of 1000, a sash at 200 and a sash 5 wide, column 0 gives 200 and column 1 gives
  // 795. Unsplit, the window left over has the whole width and the other gives 0, which is how a
  // collapsed column is told. A shown column never gives less than 1, so a splitter without size
  // yet does not look collapsed.
  int GetColumnWidth(int column) const override {
    const int width = splitter_.GetClientSize().x;
    if (splitter_.IsSplit()) {
      const int sash = splitter_.GetSashPosition();
      return column == 0 ? sash : std::max(1, width - sash - splitter_.GetSashSize());
    }
    wxWindow* shown = splitter_.GetWindow1();
    const bool onlyThis = shown == (column == 0 ? &structure_ : &main_);
    return onlyThis ? std::max(1, width) : 0;
  }

  // A width of zero or less collapses the column. Otherwise the width becomes a sash position: 700
  // for column 1 in a client width of 1000 with a sash of 5 puts the sash at 295. A collapsed
  // column comes back by splitting again, always with the structure on the left.
  void SetColumnIdealWidth(int column, int width) override {
    if (width <= 0) {
      Collapse(column == 0 ? structure_ : main_, column == 0 ? main_ : structure_);
      return;
    }
    const int sash = column == 0 ? width : splitter_.GetClientSize().x - width - splitter_.GetSashSize();
    if (splitter_.IsSplit()) splitter_.SetSashPosition(sash);
    else splitter_.SplitVertically(&structure_, &main_, sash);
  }

  void RecalcLayout() override { splitter_.UpdateSize(); }
  void ShowSplitter(bool show) override { splitter_.Show(show); }

private:
  // One window stays in the splitter whatever is asked. If the splitter is already down to one
  // window and that is the one to go, the other takes its place; if the one to go is not shown,
  // there is nothing to do.
  void Collapse(wxWindow& gone, wxWindow& kept) {
    if (splitter_.IsSplit()) {
      splitter_.Unsplit(&gone);
      return;
    }
    if (splitter_.GetWindow1() != &gone) return;
    gone.Hide();
    splitter_.Initialize(&kept);
    kept.Show();
  }

  wxSplitterWindow& splitter_;
  wxWindow& structure_;
  wxWindow& main_;
};

PVWxViewHost::PVWxViewHost(wxWindow* parent) : wxWindow(parent, wxID_ANY) {
  Bind(wxEVT_SIZE, &PVWxViewHost::OnSize, this);
}

// The sub-views are child windows, destroyed by the base class after this body, so they can still
// be released here.
PVWxViewHost::~PVWxViewHost() { DetachEditor(); }

// The structure view and the main view are children of the splitter, the plain-text and browse
// views children of this window, laid over the same area and hidden until chosen. The host gets
// its pointers last, when everything they refer to exists.
void PVWxViewHost::CreateViews(PVDocEditor& editor, const std::u16string& styleSheet, int firstType) {
  styleSheet_ = styleSheet;
  const wxSize size = GetClientSize();
  splitter_ = new wxSplitterWindow(this, wxID_ANY, wxPoint(0, 0), size, wxSP_3D | wxSP_LIVE_UPDATE);
  // A minimum of one pixel keeps the user from dragging a column shut; collapsing is left to the
  // host through Panes.
  splitter_->SetMinimumPaneSize(1);
  splitter_->Hide();
  // Each view takes its own sheet beside the type's when there is one.
  const PVDocument& document = *editor.GetDocument();
  structure_ = new PVWxStructView(splitter_, editor, pvViewStyleSheet(document, styleSheet, u"_structure"));
  main_ = new PVWxMainView(splitter_, editor, styleSheet);
  if (PVDocDisplay* display = main_->GetDisplayWindow()->GetDisplay())
    display->SetTagsOnSheet(pvViewStyleSheet(document, styleSheet, u"_tagson"));
  panes_ = std::make_unique<Panes>(*splitter_, *structure_, *main_);
  source_ = new PVWxSourceView(this);
  browse_ = new PVWxBrowseView(this, IsBrowserAvailable());
  for (wxWindow* view : {static_cast<wxWindow*>(source_), static_cast<wxWindow*>(browse_)}) {
    view->Hide();
    view->SetSize(0, 0, size.x, size.y);
  }
  splitter_->Bind(wxEVT_SPLITTER_SASH_POS_CHANGED, &PVWxViewHost::OnSashChanged, this);
  // The toolkit may unsplit on a double click on the sash; the veto prevents it.
  splitter_->Bind(wxEVT_SPLITTER_DOUBLECLICKED, [](wxSplitterEvent& event) { event.Veto(); });
  // Both columns exist before the host decides which of them shows.
  splitter_->SplitVertically(structure_, main_, pvDefaultStructureWidth());
  host_.CreateViews(&editor, {panes_.get(), structure_, main_, source_, browse_}, firstType);
}

// The editor is fetched first because the views need it for their release and the host gives it up
// at the end. Without CreateViews there are no views to release.
void PVWxViewHost::DetachEditor() {
  PVDocEditor* editor = host_.GetDocEditor();
  if (main_) main_->Release(editor);
  if (structure_) structure_->Release(editor);
  host_.DetachEditor();
}

PVWxDisplayWindow* PVWxViewHost::GetMainDisplayWindow() const {
  return main_ ? main_->GetDisplayWindow() : nullptr;
}

// The cast finds a display pane among the sub-views; a current view of another kind, or none,
// gives null.
PVWxDisplayWindow* PVWxViewHost::GetCurrentDisplayWindow() const {
  const auto* pane = dynamic_cast<const PVWxDisplayPane*>(host_.GetCurrentView());
  return pane ? pane->GetDisplayWindow() : nullptr;
}

bool PVWxViewHost::IsBrowserAvailable() const { return gApp ? gApp->IsBrowserAvailable() : false; }

void PVWxViewHost::FocusHost() {
  if (auto* view = dynamic_cast<PVWxSubView*>(host_.GetCurrentView())) view->FocusContent();
}

void PVWxViewHost::SetViewMode(int type) { ChangeViewMode(type); }

// An editor that is not the shell's own has no custom properties to consult, and the rule is then
// asked with null.
bool PVWxViewHost::AllowViewChange() {
  auto* shellEditor = dynamic_cast<PVShellDocEditor*>(host_.GetDocEditor());
  return pvViewChangeAllowed(shellEditor ? shellEditor->GetCustomProperties() : nullptr, AppRunNamedMacro);
}

void PVWxViewHost::OnFrameActivate(bool active) {
  auto* view = dynamic_cast<PVWxSubView*>(host_.GetCurrentView());
  if (!view || !host_.GetDocEditor()) return;
  if (!active) {
    view->OnFrameDeactivate();
    return;
  }
  // Back in front: the display is the active one again and takes the focus.
  view->ActivateDisplay(true);
  view->OnActivate();
}

// Nothing is written unless there is an editor and a browser to show it. The view switches only
// once there is an address, so a failed preview leaves the current view as it was. The controls
// are laid out before the browser is sent to the address.
bool PVWxViewHost::ShowBrowsePreview() {
  PVDocEditor* editor = host_.GetDocEditor();
  if (!editor || !browse_ || !browse_->GetBrowser()) return false;
  const std::u16string url = pvPreviewAddress(*editor, pvWriteBrowsePreview(*editor, styleSheet_), AppRunNamedMacro);
  if (url.empty()) return false;
  host_.SetViewType(kViewBrowse);
  browse_->LayoutControls();
  return browse_->GetBrowser()->Navigate2(url);
}

// Tags-on and normal share the main display, so both flush the same window. The result tells
// whether the view is one for editing, not whether a composition was pending.
bool PVWxViewHost::FlushImeComposition() {
  const PVSubView* const current = host_.GetCurrentView();
  if (!current) return false;
  switch (current->GetViewType()) {
    case kViewTagsOn: case kViewNormal:
      if (main_ && main_->GetDisplayWindow()) main_->GetDisplayWindow()->FlushComposition();
      return true;
    case kViewStructure:
      if (structure_ && structure_->GetDisplayWindow()) structure_->GetDisplayWindow()->FlushComposition();
      return true;
    case kViewPlainText:
      return true;  // the text control composes through its own input method
    default:
      return false;
  }
}

void PVWxViewHost::ChangeViewMode(int type) {
  // A pending composition goes into the document before its view goes.
  FlushImeComposition();
  // Without an editor no command is sent, yet the current view still gets the focus.
  if (PVDocEditor* editor = host_.GetDocEditor()) {
    PVCommand command(pvModeCommandOf(type), nullptr);
    pvDispatchCommand(*editor, command);
  }
  FocusHost();
}

// Only a mode change is checked for availability here; SetViewMode goes straight to the switch.
// The action depends on the current view type as well as on the command.
bool PVWxViewHost::RunViewCommand(int id) {
  switch (pvViewCommandAction(id, host_.GetViewType())) {
    case PVViewCommandAction::kModeChange: {
      const int type = pvViewTypeOfModeCommand(id);
      if (!host_.IsViewTypeAvailable(type)) return false;
      ChangeViewMode(type);
      return true;
    }
    case PVViewCommandAction::kToggleStructure: host_.ToggleStructurePane(); return true;
    case PVViewCommandAction::kStyleSheet: return RunStyleSheetCommand(id);
    case PVViewCommandAction::kRunForm: return pvRunFormForElement(host_.GetDocEditor(), kFormCommandMode);
    default: return false;
  }
}

bool PVWxViewHost::DispatchEditorCommand(int id) {
  PVDocEditor* editor = host_.GetDocEditor();
  return editor && pvWxDispatchEditorCommand(*this, *editor, host_.GetViewType(), id);
}

// The focus decides who owns the command. A command with the inside-view rule needs the focus in
// this view; others also pass with no focus at all or with the focus anywhere in the workbook,
// taken as the parent of the view's frame, or the frame itself when it has no parent.
bool pvWxDispatchEditorCommand(wxWindow& view, PVDocEditor& editor, int viewType, int id) {
  const PVEditorFocusRule rule = pvEditorFocusRule(id, viewType);
  if (rule == PVEditorFocusRule::kNotHanded) return false;
  wxWindow* focus = wxWindow::FindFocus();
  if (rule == PVEditorFocusRule::kInsideView && (!focus || (focus != &view && !view.IsDescendant(focus)))) return false;
  // With the focus in a pane the command is the pane's; the document's own
  // windows (its frame and tab in the workbook) pass it to the editor.
  wxWindow* frame = view.GetParent();
  wxWindow* workbook = frame && frame->GetParent() ? frame->GetParent() : frame;
  if (focus && workbook && focus != workbook && !workbook->IsDescendant(focus)) return false;
  // The paragraph-type commands are one command to the editor: the id picks an element name, and
  // that name travels with kCmdParagraphType. Other ids go through unchanged.
  const char16_t* paragraphType = pvParagraphTypeElement(id);
  PVCommand command(paragraphType ? kCmdParagraphType : id, nullptr);
  if (paragraphType) command.SetQNameFromText(paragraphType);
  return pvDispatchCommand(editor, command);
}

bool PVWxViewHost::RunStyleSheetCommand(int id) {
  PVDocEditor* editor = host_.GetDocEditor();
  if (!editor) return false;
  // Both helpers live only for this call. The toolkit's site is made in any case but serves only
  // when SetStyleSheetSite has set no other.
  PVWxStyleSheetSite toolkitSite(this, *editor);
  PVStyleEditorHost styleEditor;
  if (!pvRunStyleSheetCommand(id, *editor, styleSheetSite_ ? *styleSheetSite_ : toolkitSite, styleEditor))
    return false;
  // A sheet linked or edited draws the document from now on.
  if (PVDocDisplay* display = main_ ? main_->GetDisplay() : nullptr) display->Relayout(true);
  return true;
}

void PVWxViewHost::UpdateStyleSheetMenu(wxUpdateUIEvent& event) {
  // The plain-text view edits no style sheets.
  event.Enable(host_.GetViewType() != kViewPlainText);
  // The first entry's update fills the menu: the entries after it are
  // still to be updated when it changes them.
  auto* menu = wxDynamicCast(event.GetEventObject(), wxMenu);
  PVDocEditor* editor = host_.GetDocEditor();
  // Only the menu that directly holds the link command is filled, and only on that command's
  // update, so one opening of the menu does not fill it once for each entry. Without a document
  // the list is empty and the menu is still filled from it.
  if (event.GetId() != kCmdLinkStyleSheet || !menu || !menu->FindChildItem(kCmdLinkStyleSheet)) return;
  std::vector<PVSheetMenuEntry> entries;
  if (editor && editor->GetDocument())
    entries = pvStyleSheetMenuEntries(*editor->GetDocument(), editor->GetDocumentPath());
  pvFillStyleSheetMenu(*menu, entries);
}

// Style-sheet commands and the form command are answered before the mode commands because their
// states come from other rules. False leaves the event for another handler.
bool PVWxViewHost::UpdateViewCommand(wxUpdateUIEvent& event) {
  const PVViewCommandAction action = pvViewCommandAction(event.GetId(), host_.GetViewType());
  if (action == PVViewCommandAction::kStyleSheet) {
    UpdateStyleSheetMenu(event);
    return true;
  }
  if (event.GetId() == kCmdRunForm) {
    event.Enable(pvFormCommandState(host_).enabled);
    return true;
  }
  const std::optional<PVCommandState> state = pvViewModeCommandState(event.GetId(), host_);
  if (!state) return false;
  event.Enable(state->enabled);
  event.Check(state->checked);
  return true;
}

// Sizes also arrive before CreateViews, when there is no view to resize. Hidden views are resized
// too, so each has the right size when it comes forward.
void PVWxViewHost::OnSize(wxSizeEvent& event) {
  event.Skip();
  const wxSize size = GetClientSize();
  for (wxWindow* view : {static_cast<wxWindow*>(splitter_), static_cast<wxWindow*>(source_),
                         static_cast<wxWindow*>(browse_)})
    if (view) view->SetSize(0, 0, size.x, size.y);
}

void PVWxViewHost::OnSashChanged(wxSplitterEvent& event) {
  // The sash position is the structure column's new width, as GetColumnWidth reads it.
  if (PVViewSplitter* columns = host_.GetSplitter()) columns->TrackColumnSize(event.GetSashPosition(), 0);
}
