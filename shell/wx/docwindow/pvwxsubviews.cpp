/*
 * Builds the child windows that show one document in a document window: styled main and outline
 * displays, a source editor and a web preview, each with a bottom bar or scroll bars. A size event
 * or a showing leads to LayoutControls, which gathers sizes and permissions, has a shared layout
 * function compute the rectangles and then applies them. Activation ends in FocusContent, and a
 * focused display window makes its view the host's current one. The styled displays belong to the
 * editor, so the panes keep plain pointers that must be released before the editor goes. Most
 * steps test host_, since a view can also stand without one.
 */
#include "shell/wx/docwindow/pvwxsubviews.h"

#include "base/core/pvmessages.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "layout/display/pvdocdisplay.h"
#include "style/pvstyle.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "model/document/pvdocument.h"
#include "platform/text/pvutf.h"
#include "platform/wx/pvwxtext.h"
#include "shell/app/pvapp.h"
#include "shell/views/pvcontextline.h"
#include "shell/views/pvstylesheetcommands.h"
#include "shell/views/pvviewfocus.h"
#include "shell/views/pvviewhost.h"
#include "shell/views/pvviewmodes.h"
#include "platform/wx/browser/pvwxwebbrowser.h"
#include "shell/wx/docwindow/pvwxbottombar.h"
#include "shell/wx/docwindow/pvwxcontextmenu.h"
#include "shell/wx/docwindow/pvwxdisplaydroptarget.h"
#include "engine/editor/pvsourcemodefactory.h"
#include "sourceview/controller/pvsourcecontroller.h"
#include "sourceview/wx/srceditwnd.h"

#include <wx/weakref.h>
#include "sourceview/buffer/srceditbuffer.h"
#include "base/memory/pvheap.h"

#include <wx/dcbuffer.h>
#include <wx/scrolbar.h>
#include <wx/settings.h>

#include <utility>

namespace {

constexpr PVUInt16 kMsgBrowseStrip = 8847;

// The command is also the id under which the constructor binds OnModeCommand, and toolTip is a
// message number loaded when the button is made. A row's index is shared with buttons_ and with
// the button arrays of the bar layout's input and output, so the rows and the size of buttons_
// must change together.
struct ButtonEntry {
  int type;
  int command;
  PVUInt16 toolTip;
};
// Left to right on the bar.
constexpr ButtonEntry kButtons[] = {
    {kViewPlainText, kCmdViewPlainText, 3242},
    {kViewTagsOn, kCmdViewTagsOn, 3749},
    {kViewNormal, kCmdViewNormal, 3226},
    {kViewBrowse, kCmdViewBrowse, 3751},
};

std::u16string message(PVUInt16 number) { return std::u16string(pvU16View(pvLoadMessage(number))); }

// Every ampersand goes, not just the one before a shortcut letter: "&Normal" becomes "Normal", and
// a doubled "&&" leaves nothing. The text is taken by value because it is edited in place.
wxString withoutAmpersands(std::u16string text) {
  std::erase(text, u'&');
  return pvToWx(text);
}

wxRect toWx(const PVBarRect& r) { return wxRect(r.x, r.y, r.width, r.height); }

}  // namespace

// ---- PVWxSubView ----

PVWxSubView::PVWxSubView(wxWindow* parent, Scrolls scrolls) : wxWindow(parent, wxID_ANY) {
  // With kWhenNeeded the three pointers stay null until GetScrollBarCtrl, GetCornerFiller or a
  // visible layout asks for the controls.
  if (scrolls == Scrolls::kAtOnce) MakeScrollControls();
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    LayoutControls();
  });
  // The sub-view's own window keeps no focus: it goes on to what shows the
  // document in the current sub-view (this one, outside a view host).
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    event.Skip();
    if (host_) host_->FocusHost();
    else FocusContent();
  });
}

// Safe to call repeatedly: hBar_ stands for all three controls, which are made together. They are
// children of this window, so wx destroys them with it. They start hidden, and PlaceScrollControls
// shows them once they have a place.
void PVWxSubView::MakeScrollControls() {
  if (hBar_) return;
  hBar_ = new wxScrollBar(this, kHScrollId, wxDefaultPosition, wxDefaultSize, wxSB_HORIZONTAL);
  vBar_ = new wxScrollBar(this, kVScrollId, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL);
  // The square between the two bars: it takes no input.
  filler_ = new wxWindow(this, wxID_ANY);
  filler_->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
  filler_->Disable();
  for (wxWindow* control : {static_cast<wxWindow*>(hBar_), static_cast<wxWindow*>(vBar_), filler_}) control->Hide();
}

wxScrollBar* PVWxSubView::GetScrollBarCtrl(bool vertical) {
  MakeScrollControls();
  return vertical ? vBar_ : hBar_;
}

wxWindow* PVWxSubView::GetCornerFiller() {
  MakeScrollControls();
  return filler_;
}

// Show comes first because PlaceScrollControls tests IsShown and makes no bars for a hidden view.
// The layout that follows then catches up on what was put off.
void PVWxSubView::ShowView(bool show) {
  Show(show);
  if (show) LayoutControls();
}

PVDocEditor* PVWxSubView::GetDocEditor() const { return host_ ? host_->GetDocEditor() : nullptr; }

// Bars that already exist are updated even in a hidden view; only their first making is put off.
// Hidden controls keep their last rectangle, since a size is set only when shown is true.
void PVWxSubView::PlaceScrollControls(const PVBottomBarLayout& layout, bool shown) {
  // A hidden view places them once it shows.
  if (!hBar_ && (!shown || !IsShown())) return;
  MakeScrollControls();
  const std::pair<wxWindow*, const PVBarRect*> controls[] = {
      {hBar_, &layout.hScroll}, {vBar_, &layout.vScroll}, {filler_, &layout.filler}};
  for (const auto& [control, rect] : controls) {
    control->Show(shown);
    if (shown) control->SetSize(toWx(*rect));
  }
}

// The metric can be -1 where the platform does not know it, so 16 is the floor: -1 or 12 gives 16,
// while 21 stays 21.
int PVWxSubView::BarHeight() { return std::max(16, wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y)); }

// The switchable views ask for state 2 and the structure view for state 1, so at most one of the
// two columns shows its box at a time. Without a host or a splitter the answer is false.
bool PVWxSubView::ShowsSplitBox(int paneState) const {
  const PVViewSplitter* splitter = host_ ? host_->GetSplitter() : nullptr;
  return splitter && splitter->GetPaneState() == paneState && host_->IsStructureViewAllowed();
}

void PVWxSubView::SplitBoxDropped(int screenX) {
  PVViewSplitter* splitter = host_ ? host_->GetSplitter() : nullptr;
  // The structure and main sub-views sit in the splitter's window.
  if (!splitter || !GetParent()) return;
  // The splitter takes x in the client coordinates of the parent, not of this view. The 0 given as
  // the screen y has no effect, because only x is read from the result.
  splitter->TrackColumnSize(GetParent()->ScreenToClient(wxPoint(screenX, 0)).x, 0);
}

// ---- PVWxDisplayPane ----

void PVWxDisplayPane::MakeDisplay(PVWxSubView& view, PVDocEditor& editor, const std::u16string& styleSheet,
                                  bool structure) {
  // Set before the focus rule is installed, since StopsCaretOnFocusLoss reads view_ without a null
  // test.
  view_ = &view;
  window_ = new PVWxDisplayWindow(&view, view.GetScrollBarCtrl(false), view.GetScrollBarCtrl(true));
  // The window asks while it is alive; the view holds it and this pane.
  window_->SetFocusLossRule([this](wxWindow* focus) { return StopsCaretOnFocusLoss(focus); });
  auto display = std::make_unique<PVDocDisplay>(window_->GetSurface(), styleSheet,
                                                structure ? kStructureDisplay : kDocumentDisplay);
  // The plain pointer is taken here because the unique_ptr is moved into the editor's slot at the
  // end. From then on display_ is valid only while the editor keeps that display.
  display_ = display.get();
  window_->SetDisplay(display_);
  window_->SetImeView(&editor, structure ? kViewStructure : kViewNormal);
  window_->SetDropTarget(new PVWxDisplayDropTarget(gApp, *window_));
  window_->Bind(wxEVT_CONTEXT_MENU, [this, structure](wxContextMenuEvent& event) {
    PVDocEditor* editor = display_ ? display_->GetEditor() : nullptr;
    if (!editor) return event.Skip();
    // From the keyboard the menu opens at the caret.
    wxPoint at = event.GetPosition() == wxDefaultPosition ? wxDefaultPosition
                                                          : window_->ScreenToClient(event.GetPosition());
    // Only a menu opened with the mouse is refused during macro recording; one opened from the
    // keyboard has the default position and goes on.
    if (at != wxDefaultPosition && display_->IsRecordingMacro())
      return display_->WarnClickWhileRecording(kMessageRecordingContextMenu);
    // Selection rectangles are in document coordinates, so the scroll offset is taken off. A
    // rectangle with left 120, top 300 and height 16, scrolled by 100 and 200, puts the menu at
    // (20, 116), just under the caret. With no rectangle the default position is passed on.
    if (at == wxDefaultPosition && !display_->GetSelectionRects().empty()) {
      const PVDocRect& caret = display_->GetSelectionRects().front();
      at = wxPoint(caret.left - display_->GetScrollX(), caret.top + caret.height - display_->GetScrollY());
    }
    pvShowContextMenu(*window_, *editor, structure ? kContextViewStructure : kContextViewNormal, at);
  });
  // An HTML-like document's own sheets draw it over its type's sheet; the
  // outline keeps the type's sheet alone.
  if (!structure)
    display_->SetAuthorSheets([&editor] {
      // Runs when the display asks, not now, so it sees the document the editor holds at that
      // time. The editor is captured by reference and has to outlive the display, which it owns.
      PVDocument* document = editor.GetDocument();
      return document ? pvReadableLinkedStyleSheets(*document, editor.GetDocumentPath())
                      : std::vector<std::u16string>();
    });
  // The editor tells its displays of every change.
  if (structure) editor.SetSecondDisplay(std::move(display));
  else editor.SetMainDisplay(std::move(display));
}

// Collects the facts about where the focus goes and leaves the decision to
// pvStopsCaretOnFocusLoss. A null focus makes both facts about the target false, so only the
// selection counts then.
bool PVWxDisplayPane::StopsCaretOnFocusLoss(wxWindow* focus) const {
  PVFocusLoss loss;
  // Direct children of the view, such as its scroll bars and the display window, do not count as
  // below it.
  loss.belowViewChildren = focus && view_->IsDescendant(focus) && focus->GetParent() != view_;
  const wxWindow* holder = view_->GetParent();
  // Another sub-view is recognised by place: inside the window that holds this view, but outside
  // the view itself.
  loss.toOtherSubView = focus && holder && holder->IsDescendant(focus) && !view_->IsDescendant(focus);
  const PVDocEditor* owner = window_ && window_->GetDisplay() ? window_->GetDisplay()->GetEditor() : nullptr;
  // A missing display, editor or selection counts as collapsed, the same as a plain caret.
  loss.selectionCollapsed = !owner || !owner->GetSelection() || owner->GetSelection()->IsCollapsed();
  return pvStopsCaretOnFocusLoss(loss);
}

void PVWxDisplayPane::StopCaretOnDeactivate() {
  if (display_ && StopsCaretOnFocusLoss(nullptr)) display_->StopCaretBlink();
}

// Must run while the editor is still alive, or with null once it is gone. The window lets go
// first, because emptying the slot gives up the editor's ownership of the display. A slot that
// meanwhile holds another display is left alone.
void PVWxDisplayPane::ReleaseDisplay(PVDocEditor* editor, bool structure) {
  // The window outlives this call: it must not keep the display, nor the
  // display an editor that is going.
  if (window_) window_->SetDisplay(nullptr);
  if (editor && display_) {
    if (structure && editor->GetSecondDisplay() == display_) editor->SetSecondDisplay(nullptr);
    if (!structure && editor->GetMainDisplay() == display_) editor->SetMainDisplay(nullptr);
  }
  display_ = nullptr;
}

// ---- PVWxSwitchableView ----

PVWxSwitchableView::PVWxSwitchableView(wxWindow* parent, Scrolls scrolls) : PVWxSubView(parent, scrolls) {
  // wxAutoBufferedPaintDC in OnPaint requires this style, which also stops the system from erasing
  // the background first.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const ButtonEntry& entry = kButtons[i];
    buttons_[i] = new PVWxModeButton(this, entry.command, entry.type, withoutAmpersands(message(entry.toolTip)));
    Bind(wxEVT_MENU, &PVWxSwitchableView::OnModeCommand, this, entry.command);
  }
  context_ = new PVWxContextLine(this, kContextLineId);
  browseStrip_ = new PVWxContextLine(this, kBrowseStripId);
  browseStrip_->SetText(message(kMsgBrowseStrip));
  tracker_ = new PVWxContextTracker(this, [this] { OnTrackerMoved(); });
  splitBox_ = new PVWxSplitBox(this, [this](int screenX) { SplitBoxDropped(screenX); });
  splitBox_->Hide();
  Bind(wxEVT_IDLE, &PVWxSwitchableView::OnIdle, this);
  Bind(wxEVT_PAINT, &PVWxSwitchableView::OnPaint, this);
}

bool PVWxSwitchableView::IsBrowse() const { return GetViewType() == kViewBrowse; }

// Null for a type without a row in kButtons, such as kViewStructure.
PVWxModeButton* PVWxSwitchableView::GetModeButton(int viewType) const {
  for (PVWxModeButton* button : buttons_)
    if (button->GetViewType() == viewType) return button;
  return nullptr;
}

void PVWxSwitchableView::UpdateModeButtons() {
  for (PVWxModeButton* button : buttons_) button->SetSelected(button->GetViewType() == GetViewType());
}

// Works in three steps: fill the input from the window, the host and the system metrics, let
// pvLayoutBottomBar compute, then show and size each control. It reads the whole state afresh, so
// it can be called again after any change.
void PVWxSwitchableView::LayoutControls() {
  const wxSize size = GetClientSize();
  PVBottomBarInput in;
  in.right = size.x;
  in.bottom = size.y;
  in.barHeight = BarHeight();
  in.vScrollWidth = std::max(16, wxSystemSettings::GetMetric(wxSYS_VSCROLL_X));
  in.splitBox = ShowsSplitBox(2);
  for (std::size_t i = 0; i < buttons_.size(); ++i) in.buttons[i] = ShowsModeButton(kButtons[i].type);
  // A view without a host may show its context line; with one, the host decides.
  in.contextAllowed = !host_ || host_->IsMiniContextAllowed();
  in.contextWidth = contextWidth_.GetWidth(size.x);
  in.trackerWidth = PVWxContextTracker::kWidth;
  const PVBottomBarLayout out = pvLayoutBottomBar(in);

  splitBox_->Show(out.splitBoxShown);
  if (out.splitBoxShown) splitBox_->SetSize(toWx(out.splitBox));
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->Show(out.buttonShown[i]);
    if (out.buttonShown[i]) buttons_[i]->SetSize(toWx(out.buttons[i]));
  }
  // The lookup cannot give null, as kButtons has a row for kViewBrowse. The button stays visible
  // but is disabled where there is no browser.
  if (host_ && GetDocEditor()) GetModeButton(kViewBrowse)->Enable(host_->GetSite().IsBrowserAvailable());
  const bool browse = IsBrowse();
  // The browse view shows its strip in place of the context line and tracker. These two are still
  // sized below, though hidden.
  context_->Show(out.contextShown && !browse);
  tracker_->Show(out.contextShown && !browse);
  if (out.contextShown) {
    context_->SetSize(toWx(out.contextLine));
    tracker_->SetSize(toWx(out.tracker));
    tracker_->SetLimits(out.trackerLeftLimit, out.trackerRightLimit);
  }
  browseStrip_->Show(browse);
  browseStrip_->SetSize(toWx(out.browseStrip));
  const bool bars = UsesScrollBars();
  PlaceScrollControls(out, bars);
  // Content that does not use the view's bars gets the full client width but only the layout's
  // content height, so it covers the vertical bar's column and stays above the bottom bar. Content
  // can still be null here, before a source editor or browser is made.
  if (wxWindow* content = GetContent())
    content->SetSize(bars ? toWx(out.content) : wxRect(0, 0, size.x, out.content.height));
  UpdateModeButtons();
  Refresh();
}

bool PVWxSwitchableView::ShowsModeButton(int viewType) const { return host_ && host_->IsViewTypeAvailable(viewType); }

// The handler is bound under the command ids of kButtons, so the event id is the command itself.
// Without a host, Skip lets the command event travel up to the parent windows.
void PVWxSwitchableView::OnModeCommand(wxCommandEvent& event) {
  if (host_) host_->SendViewCommand(event.GetId());
  else event.Skip();
}

// Adjusts only the two neighbours of the tracker instead of laying out everything. With the line
// at x 80, the tracker at 200 and 6 wide, and the bar's right edge at 500, the line becomes 120
// wide and the bar runs from 206 for 294.
void PVWxSwitchableView::OnTrackerMoved() {
  // The context line ends where the tracker begins, the horizontal bar
  // begins where it ends.
  const wxRect line = context_->GetRect();
  const wxRect tracker = tracker_->GetRect();
  const int width = std::max(0, tracker.x - line.x);
  context_->SetSize(line.x, line.y, width, line.height);
  // Kept so that the next LayoutControls, which asks contextWidth_ for the width, starts from the
  // dragged position.
  contextWidth_.SetWidth(width, GetClientSize().x);
  wxScrollBar* bar = GetScrollBarCtrl(false);
  const wxRect barRect = bar->GetRect();
  const int barLeft = tracker.x + tracker.width;
  bar->SetSize(barLeft, barRect.y, std::max(0, barRect.x + barRect.width - barLeft), barRect.height);
}

// The context text is polled whenever the program falls idle, so caret moves need not be reported
// to the bar. Nothing is computed while the view or its context line is hidden.
void PVWxSwitchableView::OnIdle(wxIdleEvent& event) {
  event.Skip();
  if (IsShown() && context_->IsShown()) context_->SetText(GetContextText());
}

void PVWxSwitchableView::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
  dc.Clear();
}

// ---- PVWxMainView ----

PVWxMainView::PVWxMainView(wxWindow* parent, PVDocEditor& editor, const std::u16string& styleSheet)
    : PVWxSwitchableView(parent, Scrolls::kAtOnce) {
  MakeDisplay(*this, editor, styleSheet, false);
  window_->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    event.Skip();
    // A click into the display makes this view current. The test keeps a view that is already
    // current from being switched to again when it gets the focus.
    if (host_ && host_->GetCurrentView() != this) host_->SwitchToView(this);
  });
}

// Types outside the WYSIWYG ones are ignored and the old type stays. The display, the input method
// and the buttons are told even when there is no document yet.
void PVWxMainView::SetViewType(int type) {
  if (!IsWysiwygViewType(type)) return;
  type_ = type;
  // The editor folds comments and hidden elements for the mode asked.
  if (PVDocEditor* editor = GetDocEditor(); editor && editor->GetDocument()) {
    // The option has to be set before ApplyViewMode, which puts the options into effect.
    editor->GetViewOptions().tagsWanted = type == kViewTagsOn;
    editor->ApplyViewMode();
  }
  if (display_) display_->SetTagsOn(type == kViewTagsOn);
  if (window_) window_->SetImeView(GetDocEditor(), type);
  UpdateModeButtons();
}

void PVWxMainView::ActivateDisplay(bool active) {
  if (display_) display_->SetActive(active);
}

void PVWxMainView::FocusContent() {
  if (window_) window_->SetFocus();
}

wxWindow* PVWxMainView::GetContent() const { return window_; }

std::u16string PVWxMainView::GetContextText() const {
  const PVDocEditor* editor = GetDocEditor();
  if (!editor || !editor->GetSelection() || !editor->GetDocument()) return {};
  return pvElementChainText(editor->GetSelection()->GetContainer(), editor->GetDocument()->GetDocType());
}

// ---- PVWxSourceView ----

PVWxSourceView::PVWxSourceView(wxWindow* parent) : PVWxSwitchableView(parent, Scrolls::kWhenNeeded) {}

int PVWxSourceView::GetViewType() const { return kViewPlainText; }

bool PVWxSourceView::ShowsModeButton(int viewType) const {
  // The predicate is asked only when there is no host and one was set. Without either, the base
  // answers false and no mode button shows.
  return host_ || !modesAlone_ ? PVWxSwitchableView::ShowsModeButton(viewType) : modesAlone_(viewType);
}

// The edit window is built on one controller's view, so another controller means a new window. For
// the same controller only SyncView runs, which brings the existing window up to date.
void PVWxSourceView::ShowController(PVSourceController& controller) {
  if (controller_ != &controller) {
    if (editor_) editor_->Destroy();
    editor_ = new SrcEditWnd(this, controller.View(), GetScrollBarCtrl(false), GetScrollBarCtrl(true));
    editor_->SetCommandHost(&controller);
    // The controller may outlive this view: its handlers hold it weakly.
    const wxWeakRef<PVWxSourceView> self(this);
    const auto takeFont = [self, &controller] {
      // Both the view and its edit window are tested at each call, because the controller may call
      // this after the view is gone.
      if (self && self->editor_)
        self->editor_->SetEditorFont(pvToWx(controller.Settings().fontName), controller.Settings().fontSize);
    };
    takeFont();
    controller.SetFontHandler(takeFont);
    controller_ = &controller;
    // The layout so far found no content; this one gives the new window its rectangle.
    LayoutControls();
  }
  editor_->SyncView();
}

// Source mode is entered before the base call, because that call sets the focus and needs the edit
// window to exist. Without a host there is no editor to ask, so only the focus step is left.
void PVWxSourceView::OnActivate() {
  // The markup as the document now stands, in the editor's plain-text view.
  if (PVDocEditor* editor = GetDocEditor(); editor && editor->GetDocument()) {
    if (pvHasSourceViewService() && pvEnterSourceMode(*editor))
      if (PVSourceController* controller = editor->GetSourceController()) ShowController(*controller);
  }
  PVWxSwitchableView::OnActivate();
}

void PVWxSourceView::FocusContent() {
  if (editor_) editor_->SetFocus();
}

wxWindow* PVWxSourceView::GetContent() const { return editor_; }

std::u16string PVWxSourceView::GetContextText() const {
  return editor_ && controller_ ? controller_->LineColumnText() : std::u16string();
}

std::u16string PVWxSourceView::GetShownText() const {
  if (!editor_) return {};
  SrcEditBuffer& buffer = editor_->Buffer();
  // The buffer hands over an allocated copy, so it is copied into a string and released with
  // pvFree. A null result is reported as empty text.
  PVWChar* text = buffer.GetText(buffer.FirstPos(), buffer.LastPos(), kLineEndLf);
  if (!text) return {};
  std::u16string shown(text);
  pvFree(text);
  return shown;
}

// ---- PVWxBrowseView ----

PVWxBrowseView::PVWxBrowseView(wxWindow* parent, bool withBrowser)
    : PVWxSwitchableView(parent, Scrolls::kWhenNeeded), withBrowser_(withBrowser) {}

// Defined here because the unique_ptr needs the complete PVWxWebBrowser to delete it, and the
// header only declares that class.
PVWxBrowseView::~PVWxBrowseView() = default;

int PVWxBrowseView::GetViewType() const { return kViewBrowse; }

// Returns the existing browser, or null once a try has failed. The flag is cleared before the try,
// so neither outcome leads to a second one.
PVWxWebBrowser* PVWxBrowseView::GetBrowser() {
  if (browser_ || !withBrowser_) return browser_.get();
  // Asked once: a browser that cannot be made is not tried again.
  withBrowser_ = false;
  browser_ = std::make_unique<PVWxWebBrowser>();
  if (!browser_->Create(this, kBrowserId)) {
    browser_.reset();
    return nullptr;
  }
  // Gives the new browser window its place, as earlier layouts had no content to size.
  LayoutControls();
  return browser_.get();
}

void PVWxBrowseView::OnActivate() {
  GetBrowser();
  PVWxSwitchableView::OnActivate();
}

// The base layout sizes the content but does not show it, so the browser's window is shown here,
// after it has its rectangle.
void PVWxBrowseView::LayoutControls() {
  PVWxSwitchableView::LayoutControls();
  if (browser_ && browser_->HasWindow()) browser_->GetWindow()->Show();
}

void PVWxBrowseView::FocusContent() {
  if (browser_ && browser_->HasWindow()) browser_->GetWindow()->SetFocus();
}

wxWindow* PVWxBrowseView::GetContent() const { return browser_ ? browser_->GetWindow() : nullptr; }

// ---- PVWxStructView ----

PVWxStructView::PVWxStructView(wxWindow* parent, PVDocEditor& editor, const std::u16string& styleSheet)
    : PVWxSubView(parent, Scrolls::kAtOnce) {
  MakeDisplay(*this, editor, styleSheet, true);
  splitBox_ = new PVWxSplitBox(this, [this](int screenX) { SplitBoxDropped(screenX); });
  splitBox_->Hide();
  window_->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    event.Skip();
    if (host_ && host_->GetCurrentView() != this) host_->SwitchToView(this);
  });
}

int PVWxStructView::GetViewType() const { return kViewStructure; }

// A reduced form of the switchable layout: there are no mode buttons or context line, so those
// inputs keep their defaults, and the scroll bars always show.
void PVWxStructView::LayoutControls() {
  const wxSize size = GetClientSize();
  PVBottomBarInput in;
  in.right = size.x;
  in.bottom = size.y;
  in.barHeight = BarHeight();
  // Bottom right, while the main column is collapsed.
  in.splitBox = ShowsSplitBox(1);
  const PVBottomBarLayout out = pvLayoutViewControls(in);
  window_->SetSize(toWx(out.content));
  PlaceScrollControls(out, true);
  splitBox_->Show(out.splitBoxShown);
  if (out.splitBoxShown) splitBox_->SetSize(toWx(out.splitBox));
}

void PVWxStructView::ActivateDisplay(bool active) {
  if (display_) display_->SetActive(active);
}

void PVWxStructView::FocusContent() {
  if (window_) window_->SetFocus();
}
