/*
 * Tracks which sub-view of a document window is current and switches between them. CreateViews
 * comes first: it stores the editor and sub-views, registers the host as the editor's view-mode
 * site and activates the first view. SetViewType, SwitchToView and CreateViews all change the
 * current view through ActivateView, which alone assigns it. The structure and main sub-views
 * share the splitter, so they are shown and hidden together, unlike plain text and browse.
 */
#include "shell/views/pvviewhost.h"

#include "engine/editor/pvdoceditor.h"
#include "engine/settings/pvstartupsettings.h"
#include "shell/views/pvsubview.h"
#include "shell/views/pvviewmodes.h"

// Unregisters the host, so the editor is not left with a site that no longer exists.
PVViewHost::~PVViewHost() { DetachEditor(); }

void PVViewHost::DetachEditor() {
  if (editor_) pvRemoveViewModeSite(*editor_, *this);
  // Clearing the pointer makes a second call do nothing, so the destructor may follow an earlier
  // DetachEditor.
  editor_ = nullptr;
}

int PVViewHost::GetEditingViewType() const { return GetHostEditingViewType(this); }

bool PVViewHost::IsPlainTextViewUsable() const { return IsPlainTextViewAllowed() && views_.plainText; }

bool PVViewHost::HasDisplayView() const { return IsDisplayViewType(GetViewType()); }

int PVViewHost::GetViewTypeOf(const PVSubView* view) const { return view ? view->GetViewType() : kViewNone; }

// Tags on and normal are two modes of one sub-view, so both give main. The result is null for
// other types and for a sub-view that was not made.
PVSubView* PVViewHost::GetViewByType(int type) const {
  switch (type) {
    case kViewPlainText: return views_.plainText;
    case kViewTagsOn:
    case kViewNormal: return views_.main;
    case kViewBrowse: return views_.browse;
    case kViewStructure: return views_.structure;
    default: return nullptr;
  }
}

void PVViewHost::CreateViews(PVDocEditor* editor, const PVSubViews& views, int firstType) {
  editor_ = editor;
  views_ = views;
  if (views_.splitter) splitter_ = std::make_unique<PVViewSplitter>(*this, *views_.splitter);
  if (!views_.plainText) gViewFlags.plainTextPossible = false;
  for (PVSubView* view : {views_.structure, views_.main, views_.plainText, views_.browse})
    if (view) view->SetHost(this);
  if (!editor_) return;
  pvSetViewModeSite(*editor_, *this);
  const bool plain = firstType == kViewPlainText && views_.plainText;
  // Main gets tags on only when that was asked for. A first type of plain text without its
  // sub-view ends up as main in normal.
  if (views_.main) views_.main->SetViewType(plain || firstType != kViewTagsOn ? kViewNormal : kViewTagsOn);
  ActivateView(plain ? views_.plainText : views_.main);
  // Comes after the activation: main or plain text is current by now, so collapsing the structure
  // column does not change the current view.
  if (splitter_ && (!IsStructureViewAllowed() || !pvSettings().show_structure_view_by_default))
    splitter_->HideStructurePane();
}

bool PVViewHost::IsMiniContextAllowed() const { return gViewFlags.miniContextAllowed; }

bool PVViewHost::IsStructureViewAllowed() const { return gViewFlags.structureViewAllowed; }

bool PVViewHost::IsViewTypeAvailable(int type) const {
  switch (type) {
    case kViewPlainText: return gViewFlags.plainTextButton && gViewFlags.plainTextEnabled && views_.plainText;
    case kViewTagsOn: return gViewFlags.tagsOnButton;
    case kViewNormal: return gViewFlags.normalButton;
    // The site's browser test stands last, so it is asked only when the sub-view, the editor and
    // the button flag are all there.
    case kViewBrowse: return views_.browse && editor_ && gViewFlags.browseButton && site_.IsBrowserAvailable();
    default: return false;
  }
}

bool PVViewHost::IsStructurePaneShown() const { return IsHostStructurePaneShown(this); }

// True means that the pane really changed, not merely that it is shown now.
bool PVViewHost::ShowPane(int type) {
  if (type != kViewStructure || !splitter_ || splitter_->IsStructurePaneShown()) return false;
  splitter_->ShowStructurePane();
  return true;
}

bool PVViewHost::HidePane(int type) {
  if (type != kViewStructure || !splitter_ || !splitter_->IsStructurePaneShown()) return false;
  splitter_->HideStructurePane();
  return true;
}

void PVViewHost::ToggleStructurePane() {
  if (IsStructurePaneShown()) HidePane(kViewStructure);
  else ShowPane(kViewStructure);
}

void PVViewHost::SetViewType(int type) {
  PVSubView* view = GetViewByType(type);
  if (!view || type == GetViewType()) return;
  // Must run before ActivateView, because GetViewType reads the current sub-view. A switch from or
  // to a sub-view that is not switchable leaves the remembered type alone.
  if (current_ && current_->IsSwitchable() && view->IsSwitchable()) previousType_ = GetViewType();
  ActivateView(view);
  // From normal to tags on, both types give main, so ActivateView returns at once and this call
  // alone makes the change.
  view->SetViewType(type);
}

bool PVViewHost::InSplitter(const PVSubView* view) const {
  return view && (view == views_.structure || view == views_.main);
}

void PVViewHost::ActivateView(PVSubView* view) {
  if (view == current_) return;
  PVSubView* old = current_;
  const bool oldIn = InSplitter(old);
  const bool newIn = InSplitter(view);
  // The splitter changes only when the switch crosses its edge. Structure to main does neither,
  // main to plain text hides it, and plain text to main, or a first activation of main, shows it.
  const bool hideSplitter = oldIn && !newIn;
  const bool showSplitter = !oldIn && newIn;
  if (old) {
    old->OnDeactivate();
    if (hideSplitter && views_.splitter) views_.splitter->ShowSplitter(false);
    // A sub-view in the splitter is not hidden by itself: it stays in its column, since its
    // neighbour may be the new current view.
    if (!oldIn) old->ShowView(false);
  }
  // OnDeactivate has run with the old view still current; OnActivate below runs with the new one.
  // A null view ends here, with nothing current.
  current_ = view;
  if (!view) return;
  if (showSplitter && views_.splitter) views_.splitter->ShowSplitter(true);
  view->ShowView(true);
  view->OnActivate();
}

void PVViewHost::SwitchToView(PVSubView* view) {
  PVSubView* old = current_;
  ActivateView(view);
  // No change of view means no ActivateDisplay calls. Otherwise the old display is told first,
  // then the new one.
  if (old == current_) return;
  if (old) old->ActivateDisplay(false);
  if (current_) current_->ActivateDisplay(true);
}

PVSubView* GetHostCurrentView(const PVViewHost* host) { return host ? host->GetCurrentView() : nullptr; }

int GetHostCurrentViewType(const PVViewHost* host) { return host ? host->GetViewType() : kViewNone; }

PVSubView* GetHostEditingView(const PVViewHost* host) {
  PVSubView* view = GetHostCurrentView(host);
  // With the structure view current, main stands in for it, so GetHostEditingViewType reports the
  // mode main is in.
  if (!view || view != host->GetViewByType(kViewStructure)) return view;
  if (PVSubView* main = host->GetViewByType(kViewNormal)) return main;
  return host->GetViewByType(kViewTagsOn);
}

int GetHostEditingViewType(const PVViewHost* host) {
  const PVSubView* view = GetHostEditingView(host);
  return view ? view->GetViewType() : kViewNone;
}

bool ShowHostStructurePane(PVViewHost* host) { return host && host->ShowPane(kViewStructure); }

bool HideHostStructurePane(PVViewHost* host) { return host && host->HidePane(kViewStructure); }

bool IsHostStructurePaneShown(const PVViewHost* host) {
  return host && host->GetSplitter() && host->GetSplitter()->IsStructurePaneShown();
}
