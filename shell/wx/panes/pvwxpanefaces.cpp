#include "shell/wx/panes/pvwxpanefaces.h"

#include "base/core/pvmessages.h"
#include "engine/host/pvenginehost.h"
#include "platform/wx/pvwxtext.h"
#include "shell/app/pvapp.h"
#include "shell/app/pvappdocuments.h"
#include "shell/wx/docwindow/pvwxdocframe.h"
#include "shell/wx/docwindow/pvwxviewhost.h"
#include "panes/pvexternalentitypanes.h"
#include "panes/pvinternalentitypane.h"
#include "panes/find/pvfindactiveeditor.h"
#include "panes/wx/pvwxentityface.h"
#include "panes/wx/pvwxfindsheet.h"
#include "panes/wx/pvwxattrpanel.h"
#include "panes/wx/pvwxelementlist.h"
#include "panes/wx/pvwxentitylist.h"
#include "panes/wx/pvwxnewelementdlg.h"
#include "panes/wx/pvwxtabledialog.h"
#include "panes/pvpanetable.h"
#include "resources/pvmenuresource.h"
#include "panes/wx/pvwxentityface.h"
#include "shell/workspace/pvdockingmodule.h"
#include "shell/wx/frame/pvwxdockingview.h"
#include "shell/panes/pvftpneighborhoodslot.h"
#include "shell/wx/panes/pvwxftpneighborhoodface.h"
#include "shell/wx/panes/pvwxresultsface.h"

#include <wx/aui/framemanager.h>
#include <wx/aui/tabmdi.h>
#include <wx/sizer.h>

namespace {

constexpr PVUInt16 kInsertEntityTitle = 63722;

}  // namespace

void PVWxPaneFaces::Dock(wxWindow* panel, const char* name, const wxString& caption, bool bottom) {
  wxAuiPaneInfo info;
  info.Name(name).Caption(caption).BestSize(panel->GetSize()).MinSize(200, 120).FloatingSize(panel->GetSize()).Hide();
  if (bottom) info.Bottom();
  else info.Right();
  dock_.AddPane(panel, info);
  dock_.Update();
}

void PVWxPaneFaces::MakeResultsFace(PVResultsPane& pane) {
  PVApp& app = app_;
  pane.SetViewActivator([&app](PVDocEditor& editor) {
    PVAppDocuments& documents = app.GetDocuments();
    for (int i = 0; i < documents.GetCount(); ++i)
      if (documents.GetEditor(i) == &editor) documents.Activate(i);
  });
  auto* face = new PVWxResultsFace(&frame_, dock_, pane, pvToWx(app_.GetProductText(PVEngineHost::kProductTitle)));
  Dock(face, "ValidationResults", "Validation Results", true);
}

void PVWxPaneFaces::MakeEntityFace(PVEntityDeclPane& pane, int paneType) {
  if (paneType == PVInternalEntityPane::kPaneType) {
    Dock(new PVWxEntityFace(&frame_, dock_, pane, PVEntityFaceKind::kInternalText), "InternalEntities",
         "Text Entities", false);
    return;
  }
  const bool data = paneType == PVExtDataEntityPane::kPaneType;
  auto* face = new PVWxEntityFace(&frame_, dock_, pane,
                                  data ? PVEntityFaceKind::kExternalData : PVEntityFaceKind::kExternalText);
  Dock(face, data ? "DataEntities" : "TextEntities", data ? "External Data Entities" : "External Text Entities",
       false);
}

void PVWxPaneFaces::MakeFindFace(PVFindReplacePane& pane) {
  pane.SetFace(std::make_unique<PVWxFindFace>(
      &frame_, pane, [&pane](const PVFindReplacePane::Command& command) { pvDispatchFindCommand(pane, command); }));
}

void PVWxPaneFaces::MakeInspectorFace(PVAttrInspector& inspector) {
  RAVERavUduzad* docking = app_.GetDockingModule();
  auto* view = dynamic_cast<PVWxDockingView*>(docking ? docking->GetInspectorView() : nullptr);
  if (!view || !view->GetInnerWindow()) return;
  wxWindow* inner = view->GetInnerWindow();
  wxWindow& frame = frame_;
  PVWxAttrPanel::View hooks;
  hooks.show = [view](bool show) {
    if (show && view->IsVisible())
      view->Focus();
    else
      view->ShowView(show);
  };
  hooks.isVisible = [view] { return view->IsVisible(); };
  hooks.focusDocument = [&frame] {
    if (auto* parent = dynamic_cast<wxAuiMDIParentFrame*>(&frame))
      if (wxWindow* child = parent->GetActiveChild()) child->SetFocus();
  };
  // The panel takes the place of the view's placeholder contents.
  if (wxSizer* sizer = inner->GetSizer()) sizer->Clear(true);
  auto* panel = new PVWxAttrPanel(inner, inspector, std::move(hooks));
  if (wxSizer* sizer = inner->GetSizer()) sizer->Add(panel, 1, wxEXPAND);
  inner->Layout();
}

void PVWxPaneFaces::MakeEntityListFace(PVEntityPane& pane) {
  auto* face = new PVWxEntityList(&frame_, dock_, pane);
  Dock(face, "InsertEntity", pvToWx(pvLoadMessage(kInsertEntityTitle)), false);
}

void PVWxPaneFaces::MakeTableFace(PVTablePane& pane) { pane.SetFace(pvMakeTableFace(&frame_, pane)); }

void PVWxPaneFaces::MakeFtpNeighborhoodFace(PVFtpNeighborhoodSlot& slot) {
  slot.SetFace(std::make_unique<PVWxFtpNeighborhoodFace>(frame_, dock_, app_.GetProfile()));
}

namespace {

constexpr int kElementListMenu = 1085;
constexpr int kDefineNewElementCommand = 1086;

// The items of the first pop-up of a menu resource, as a docking view's own items.
std::vector<PVViewMenuItem> viewItemsOfMenu(int number) {
  std::vector<PVViewMenuItem> items;
  const auto menu = pvLoadMenuResource(number);
  if (!menu || menu->empty()) return items;
  for (const PVMenuItem& item : menu->front().children)
    if (item.kind == PVMenuItem::kCommand) items.push_back({item.command, item.text});
    else if (item.kind == PVMenuItem::kSeparator) items.push_back({});
  return items;
}

// The keys go to the active document's view, where the caret is.
void focusActiveDocument(wxWindow& frame) {
  auto* parent = dynamic_cast<wxAuiMDIParentFrame*>(&frame);
  wxWindow* child = parent ? parent->GetActiveChild() : nullptr;
  if (!child) return;
  auto* document = dynamic_cast<PVWxDocFrame*>(child);
  if (document && document->GetViewHost()) document->GetViewHost()->FocusHost();
  else child->SetFocus();
}

}  // namespace

PVWxPaneFaces::~PVWxPaneFaces() {
  *alive_ = false;
  // A list whose window was never made goes with the faces; a window made
  // takes its list with it.
  if (!elementListWindow_ && elementListSlot_ >= 0) gPaneTable.DestroyPane(elementListSlot_, 0, false);
}

void PVWxPaneFaces::MakeElementListFace() {
  RAVERavUduzad* docking = app_.GetDockingModule();
  auto* view = dynamic_cast<PVWxDockingView*>(docking ? docking->GetElementListView() : nullptr);
  if (!view || !view->GetInnerWindow()) return;
  wxWindow& frame = frame_;
  elementListHost_.focusDocument = [&frame] { focusActiveDocument(frame); };
  elementListHost_.askNewElement = [&frame](PVElementListHost::NewElement& element,
                                            bool (*accept)(const PVElementListHost::NewElement&)) {
    return pvRunNewElementDialog(&frame, element, accept);
  };
  auto* list = new PVElementList(elementListHost_);
  elementListView_ = view;
  elementList_ = list;
  elementListSlot_ = gPaneTable.AppendPane(list);
  view->selectMode = [list](int mode) {
    if (mode == 1) list->SelectInsertMode();
    else list->SelectChangeMode();
  };
  view->refreshList = [list] { list->RefreshForView(nullptr); };
  view->SetOwnMenu(
      [list] {
        std::vector<PVViewMenuItem> items;
        if (list->OffersNewElementMenu()) {
          items.push_back({});
          for (PVViewMenuItem& item : viewItemsOfMenu(kElementListMenu)) items.push_back(std::move(item));
        }
        return items;
      },
      [list](int command) {
        if (command != kDefineNewElementCommand) return false;
        list->DefineNewElement();
        return true;
      });
  // The view shows its panel (docked, floating or as a document window)
  // before anything is drawn or focused there.
  view->GetWindow()->Bind(wxEVT_SHOW, [this, alive = alive_](wxShowEvent& event) {
    event.Skip();
    if (*alive && event.IsShown()) MakeElementListWindow();
  });
  view->GetInnerWindow()->Bind(wxEVT_SET_FOCUS, [this, alive = alive_](wxFocusEvent&) {
    if (!*alive) return;
    MakeElementListWindow();
    if (elementListWindow_) elementListWindow_->GetListWindow()->SetFocus();
  });
  if (view->IsVisible()) MakeElementListWindow();
}

void PVWxPaneFaces::MakeElementListWindow() {
  if (elementListWindow_ || !elementListView_) return;
  PVWxDockingView* view = elementListView_;
  wxWindow* inner = view->GetInnerWindow();
  PVWxElementList::View hooks;
  hooks.isVisible = [view] { return view->IsVisible(); };
  hooks.isFloating = [view] { return view->GetContainer() == PVDockingViewBase::Container::kFloating; };
  hooks.hide = [view] { view->ShowView(false); };
  hooks.focusDocument = elementListHost_.focusDocument;
  if (wxSizer* sizer = inner->GetSizer()) sizer->Clear(true);
  elementListWindow_ = new PVWxElementList(inner, *elementList_, std::move(hooks), elementListSlot_);
  if (wxSizer* sizer = inner->GetSizer()) sizer->Add(elementListWindow_, 1, wxEXPAND);
  inner->Layout();
}
