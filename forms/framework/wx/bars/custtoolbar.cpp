#include "forms/framework/wx/bars/custtoolbar.h"

#include "base/core/pvfailure.h"
#include "forms/framework/bars/toolbarlook.h"
#include "forms/framework/bars/toolbarstate.h"
#include "forms/framework/util/larkflexsize.h"
#include "forms/framework/wx/bars/barpane.h"
#include "forms/framework/wx/bars/custtoolbardialog.h"
#include "forms/framework/wx/bars/toolbarexart.h"
#include "forms/framework/wx/controls/coolwximagestrip.h"
#include "resources/pvformspictures.h"
#include "script/slarchive.h"

#include <wx/aui/framemanager.h>

namespace {

// Picture strips of the forms toolkit are of 16-pixel images on light grey.
constexpr int kStripImageWidth = 16;
constexpr PVUInt32 kStripMask = 0xC0C0C0;

}  // namespace

CCustToolBar::CCustToolBar(wxWindow* parent, PVUInt32 controlId, long style) : CToolBarEx(parent, controlId, style) {
  Bind(wxEVT_RIGHT_DOWN, &CCustToolBar::OnRightDown, this);
}

bool CCustToolBar::LoadButtons(unsigned bitmapId, std::span<const PVInt32> commands) {
  const std::string path = pvFormsPicturePath(bitmapId);
  if (path.empty()) return false;
  SetImages(CoolWxLoadImageStrip(path, kStripImageWidth, kStripMask));
  m_model.LoadButtons(bitmapId, commands);
  SetButtons(m_model.Buttons());
  return true;
}

void CCustToolBar::SaveState(std::u16string_view section) {
  if (PVAppProfile* profile = LarkFormsProfile()) m_model.SaveState(*profile, section, GetBarId());
}

void CCustToolBar::RestoreState(std::u16string_view section, bool remember) {
  PVAppProfile* profile = LarkFormsProfile();
  if (!profile) return;
  if (m_model.RestoreState(*profile, section, GetBarId(), remember)) OnToolBarChange();
}

void CCustToolBar::ApplyState(std::vector<LarkToolBarButton> buttons) {
  // The change below shows the buttons with their separators' widths.
  m_model.SetButtonArray(std::move(buttons));
  OnToolBarChange();
}

void CCustToolBar::Serialize(CSLArchiveWriter& archive) const { LarkWriteToolBarState(archive, m_model.Buttons()); }

void CCustToolBar::Serialize(CSLArchiveReader& archive) {
  std::vector<LarkToolBarButton> buttons;
  try {
    buttons = LarkReadToolBarState(archive);
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    return;
  }
  ApplyState(std::move(buttons));
}

void CCustToolBar::SetButtonArray(std::vector<LarkToolBarButton> buttons) {
  m_model.SetButtonArray(std::move(buttons));
  SetButtons(m_model.Buttons());
}

void CCustToolBar::OnToolBarChange() {
  // A floating bar of wxAUI keeps its buttons in one row whatever the wrap
  // states say, so the floating width of a bar without wraps needs no care.
  m_model.ApplySeparatorWidth();
  static_cast<CToolBarExArt*>(GetArtProvider())
      ->SetSeparatorWidth(m_model.SeparatorWidth() >= 0 && LarkDrawsSeparator(m_model.SeparatorWidth())
                              ? m_model.SeparatorWidth()
                              : larktb::kPlainSeparatorWidth);
  SetButtons(m_model.Buttons());
  RepositionChildren();
  wxAuiManager* manager = nullptr;
  if (wxAuiPaneInfo* pane = LarkManagedPane(*this, &manager)) {
    pane->BestSize(GetMinSize());
    manager->Update();
  }
  if (!m_model.StateKey().empty()) SaveState(m_model.StateKey());
}

void CCustToolBar::RepositionChildren() {
  // The bar's buttons show their children as they are added.
  const CCustToolBarModel::ChildPlaces places = m_model.PlaceChildren();
  for (const PVInt32 id : places.hidden)
    if (wxWindow* child = FindChildById(id)) child->Hide();
}

void CCustToolBar::Customize() {
  CCustToolBarDialog dialog(*this);
  dialog.ShowModal();
}

void CCustToolBar::OnRightDown(wxMouseEvent& event) {
  event.Skip();
  // After the bar's own handling of the click.
  CallAfter([this] { Customize(); });
}
