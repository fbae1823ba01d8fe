/*
 * Turns a frame into a docking layout with its old content in the centre and the property pane at
 * the right, and shares that pane among the design views. Owner passes the panel's messages to the
 * view that owns the bar now, and Face lets the views open, show and hide the panel. The face is
 * made on demand by MakeWindow, so Window and Panel give null until then. The bar registers itself
 * in the settings while it lives, and must be destroyed before its frame.
 */
#include "forms/designer/wx/properties/larkwxpropertybar.h"

#include "forms/designer/properties/larkpropertydlg.h"
#include "forms/designer/view/larkdesignview.h"
#include "forms/designer/view/larkpropertywindow.h"
#include "forms/designer/wx/properties/larkwxpropertypanel.h"
#include "forms/designer/wx/properties/larkwxviewpropertyowner.h"
#include "forms/framework/larksettings.h"
#include "platform/text/pvutf.h"
#include "resources/pvresources.h"

#include <vector>

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

namespace {

constexpr PVUInt16 kBarCaption = 63262;  // the property window's title
constexpr const char* kPaneName = "properties";

}  // namespace

// The panel's messages, for whichever view owns the bar now; none without one.
class LarkWxPropertyBar::Owner final : public ILarkPropertyOwner {
public:
  explicit Owner(wxWindow& queue) : m_queue(queue) {}
  void SetView(CLarkView* view) {
    // The old view's link goes first, so with a null view nothing is left to receive messages and
    // they are dropped.
    m_view.reset();
    if (view) m_view = std::make_unique<LarkWxViewPropertyOwner>(*view, m_queue);
  }
  void PostViewMessage(PVUInt32 message, PVUInt32 wParam, std::intptr_t lParam) override {
    if (m_view) m_view->PostViewMessage(message, wParam, lParam);
  }
  void SendViewMessage(PVUInt32 message, PVUInt32 wParam, std::intptr_t lParam) override {
    if (m_view) m_view->SendViewMessage(message, wParam, lParam);
  }
  void PostViewCommand(PVUInt32 id) override {
    if (m_view) m_view->PostViewCommand(id);
  }
  void SelectionChanged() override {
    if (m_view) m_view->SelectionChanged();
  }
  // True while some view owns the bar, whether or not the panel is shown.
  bool HasWindow() const override { return m_view != nullptr; }
  ILarkLayerDesigner* LayerDesigner() override { return m_view ? m_view->LayerDesigner() : nullptr; }

private:
  wxWindow& m_queue;
  std::unique_ptr<LarkWxViewPropertyOwner> m_view;
};

// The panel in the pane as the design views show and hide it: docked, it never runs modally.
class LarkWxPropertyBar::Face final : public ILarkPropertyWindowFace {
public:
  Face(wxWindow& pane, ILarkPropertyOwner& owner) : m_pane(pane), m_pPanel(new CLarkWxPropertyPanel(&pane, &owner)) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pPanel, 1, wxEXPAND);
    pane.SetSizer(sizer);
    pane.Layout();
  }
  // The pane outlives the face, so the panel has to be destroyed here and not left to its parent.
  ~Face() override { m_pPanel->Destroy(); }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  CLarkWxPropertyPanel& Panel() const { return *m_pPanel; }
  CLarkPropertyDlg& Dialog() override { return m_pPanel->Dialog(); }
  void Open() override { m_pPanel->Open(); }
  // The dialog logic and the window each have their own hidden state; Show and Hide change both,
  // and the panel counts as shown only when the two agree.
  bool IsShown() const override { return m_pPanel->IsShown() && !m_pPanel->Dialog().IsHidden(); }
  void Show(bool activate) override {
    m_pPanel->Dialog().ShowDocked();
    m_pPanel->Show();
    m_pane.Layout();
    if (activate) m_pPanel->SetFocus();
  }
  void Hide() override {
    m_pPanel->Dialog().HideDocked();
    m_pPanel->Hide();
  }
  // The docking manager places the pane, so a request to move does nothing.
  void MoveTo(LarkPoint) override {}
  int RunModal() override { return kEndCancel; }

private:
  wxWindow& m_pane;
  CLarkWxPropertyPanel* m_pPanel;  // a child of the pane
};

std::unique_ptr<LarkWxPropertyBar> LarkWxPropertyBar::InstallIn(wxFrame& frame) {
  LarkSettings& settings = *LarkGetSettings();
  if (!settings.m_bDockingBar || settings.m_pSharedPropertyBar) return nullptr;
  return std::make_unique<LarkWxPropertyBar>(frame);
}

LarkWxPropertyBar::LarkWxPropertyBar(wxFrame& frame)
    : m_pBody(new wxPanel(&frame)), m_pPane(new wxPanel(&frame)) {
  // The frame's content, windows and layout, becomes the centre pane's.
  std::vector<wxWindow*> content;
  // The children are collected before any is moved, because Reparent changes the list being
  // walked. Menu, tool and status bars and top-level windows stay with the frame.
  for (wxWindow* child : frame.GetChildren()) {
    const bool bar = child == frame.GetStatusBar() || child == frame.GetToolBar() ||
                     static_cast<wxWindow*>(frame.GetMenuBar()) == child || child->IsTopLevel();
    if (!bar && child != m_pBody && child != m_pPane) content.push_back(child);
  }
  wxSizer* layout = frame.GetSizer();
  // The false keeps the sizer from being deleted when the frame lets it go, so that the body can
  // take it over with the windows it lays out.
  frame.SetSizer(nullptr, false);
  for (wxWindow* child : content) child->Reparent(m_pBody);
  if (layout) m_pBody->SetSizer(layout);
  m_owner = std::make_unique<Owner>(*m_pPane);
  m_aui.SetManagedWindow(&frame);
  m_aui.AddPane(m_pBody, wxAuiPaneInfo().CenterPane().Name("form"));
  const wxString caption = wxString::FromUTF8(pvToUtf8(pvResourceString(kBarCaption).value_or(u"")));
  m_aui.AddPane(m_pPane, wxAuiPaneInfo().Name(kPaneName).Caption(caption).Right().BestSize(300, -1).MinSize(200, -1)
                             .CloseButton(true).Show(true));
  m_aui.Update();
  LarkGetSettings()->m_pSharedPropertyBar = this;
}

LarkWxPropertyBar::~LarkWxPropertyBar() {
  // Cleared only if it still points here, so another bar's registration is left alone.
  if (LarkGetSettings()->m_pSharedPropertyBar == this) LarkGetSettings()->m_pSharedPropertyBar = nullptr;
  // The view that works with the window lets it go before the window goes.
  if (m_pOwnerView) m_pOwnerView->LeaveSharedPropertyWindow();
  // The face goes while the owner its panel refers to is still alive.
  m_face.reset();
  // The manager must be detached from the frame before the frame is destroyed.
  m_aui.UnInit();
}

ILarkPropertyWindowFace* LarkWxPropertyBar::Window() { return m_face.get(); }

ILarkPropertyWindowFace* LarkWxPropertyBar::MakeWindow(CLarkView& owner) {
  // The view is set first, so messages the new panel sends while it is being made already have a
  // receiver.
  SetOwnerView(&owner);
  // When a face exists already, the new one is built before the old one is destroyed. The pane's
  // sizer is replaced in between, so the old panel is out of the layout by the time it goes.
  m_face = std::make_unique<Face>(*m_pPane, *m_owner);
  return m_face.get();
}

void LarkWxPropertyBar::SetOwnerView(CLarkView* view) {
  // Setting the same view again keeps its present link; null releases the bar from any view.
  if (view == m_pOwnerView) return;
  m_pOwnerView = view;
  m_owner->SetView(view);
}

bool LarkWxPropertyBar::IsBarShown() const {
  // The manager's record is kept up to date by the pane's own close button too.
  auto& aui = const_cast<wxAuiManager&>(m_aui);
  return aui.GetPane(kPaneName).IsShown();
}

void LarkWxPropertyBar::ShowBar(bool shown) {
  // Show only changes the pane's record; Update applies it to the layout.
  m_aui.GetPane(kPaneName).Show(shown);
  m_aui.Update();
}

wxWindow& LarkWxPropertyBar::Pane() const { return *m_pPane; }

CLarkWxPropertyPanel* LarkWxPropertyBar::Panel() const { return m_face ? &m_face->Panel() : nullptr; }
