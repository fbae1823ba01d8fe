/*
 * Turns a list of button records into tool bar items, tracks the button under the mouse and lets
 * OnCustomDraw take part in painting. Mouse moves and timer ticks feed the hot tracker, which
 * calls back to list the items, repaint one or run the timer. In a flat paint the art calls
 * NotifyPrePaint, then NotifyItemPrePaint for a button, and OnCustomRender follows the drawn item.
 * The three pass the owner's answers along in m_prePaintResult and m_itemResult, so that order
 * matters. Images must be set before buttons, because items take their bitmaps when they are
 * built.
 */
#include "forms/framework/wx/bars/toolbarex.h"

#include "forms/framework/larkstrings.h"
#include "forms/framework/larktext.h"
#include "forms/framework/bars/custtoolbarmodel.h"
#include "forms/framework/bars/toolbarlook.h"
#include "forms/framework/wx/bars/barpane.h"
#include "forms/framework/wx/bars/toolbarexart.h"
#include "forms/framework/wx/controls/coolwxdraw.h"
#include "platform/wx/pvwxtext.h"

#include <wx/aui/framemanager.h>
#include <wx/dc.h>

namespace {

constexpr int kHoverTimerId = 1;

}  // namespace

// An id from 1 to 32766 is also the window id; 0xE800 (59392) falls outside and gets wxID_ANY.
// m_controlId keeps the given number either way, and the custom-draw records carry that one.
CToolBarEx::CToolBarEx(wxWindow* parent, PVUInt32 controlId, long style)
    : wxAuiToolBar(parent, controlId > 0 && controlId < 32767 ? wxWindowID(controlId) : wxID_ANY, wxDefaultPosition,
                   wxDefaultSize, style),
      m_controlId(controlId),
      m_hoverTimer(this, kHoverTimerId),
      m_hot({[this] { return HotCandidates(); },
             [this](int index) { RefreshRect(GetButtonRect(std::size_t(index)), false); },
             [this](int milliseconds) { m_hoverTimer.StartOnce(milliseconds); }, [this] { m_hoverTimer.Stop(); }}) {
  // The bar owns this art and deletes it. SetFlat casts the provider to CToolBarExArt without a
  // check, so an art of another class must not replace it.
  SetArtProvider(new CToolBarExArt);
  // With no padding, packing or margins, the size the art gives is the whole button and neighbours
  // touch.
  SetToolBorderPadding(0);
  SetToolPacking(0);
  SetMargins(0, 0, 0, 0);
  Bind(wxEVT_MOTION, &CToolBarEx::OnMotion, this);
  Bind(wxEVT_TIMER, &CToolBarEx::OnHoverTimer, this, kHoverTimerId);
  Bind(wxEVT_SYS_COLOUR_CHANGED, &CToolBarEx::OnSysColour, this);
}

CToolBarEx::~CToolBarEx() { m_hoverTimer.Stop(); }

// The flag is held twice: the bar's copy steers painting and tracking, the art's copy steers
// GetElementSize, which gets no window to ask. Realize lays the items out again because sizes
// differ between the two looks.
void CToolBarEx::SetFlat(bool flat) {
  m_bFlat = flat;
  static_cast<CToolBarExArt*>(GetArtProvider())->SetFlat(flat);
  Realize();
}

void CToolBarEx::SetImages(std::vector<wxBitmap> images) { m_images = std::move(images); }

// Without a usable first image the size is 16 by 15, which makes a button of 23 by 22. The first
// image speaks for the whole set.
wxSize CToolBarEx::GetImageSize() const {
  return m_images.empty() || !m_images.front().IsOk() ? wxSize(16, 15) : m_images.front().GetSize();
}

wxSize CToolBarEx::GetButtonSize() const { return GetImageSize() + wxSize(7, 7); }

wxWindow* CToolBarEx::FindChildById(int id) const {
  // Zero and negative ids match nothing, so a record with command 0 is not taken for a child
  // control. Only direct children are searched.
  if (id <= 0) return nullptr;
  for (wxWindow* child : GetChildren())
    if (child->GetId() == id) return child;
  return nullptr;
}

void CToolBarEx::SetButtons(std::span<const LarkToolBarButton> buttons) {
  m_buttons.assign(buttons.begin(), buttons.end());
  // The hot index counts the items that Clear is about to drop, so it is reset first. Hidden
  // records stay in m_buttons but get no item: with A, hidden B and C, the record of C is at 2 and
  // its item at 1.
  m_hot.Reset();
  Clear();
  for (const LarkToolBarButton& button : m_buttons)
    if (!button.IsHidden()) AddButtonItem(button);
  Realize();
}

void CToolBarEx::AddButtonItem(const LarkToolBarButton& button) {
  const wxSize size = GetButtonSize();
  // The child is looked for before the separator test, since a separator record can carry a
  // control's id. A child that is no wxControl gives null here, and the record becomes a plain
  // separator or tool.
  if (auto* child = dynamic_cast<wxControl*>(FindChildById(button.command))) {
    // A control in the button's place, as wide as the button or its separator.
    const int width = button.IsSeparator() ? LarkSeparatorWidth(button) : size.x;
    child->SetSize(wxSize(width, size.y));
    // The layout in Realize goes by the item's minimum size, so setting the window's size alone
    // would not hold.
    AddControl(child)->SetMinSize(wxSize(width, size.y));
    child->Show();
    return;
  }
  if (button.IsSeparator()) {
    const int width = LarkSeparatorWidth(button);
    // Wide separators hold the place of a control and are not drawn.
    if (LarkDrawsSeparator(width))
      AddSeparator();
    else
      AddSpacer(width);
    return;
  }
  // An index outside the images gets a bitmap of the usual size in its place: with three images, 0
  // to 2 are taken, -1 and 3 are not.
  const wxBitmap image = button.image >= 0 && std::size_t(button.image) < m_images.size()
                             ? m_images[std::size_t(button.image)]
                             : wxBitmap(GetImageSize());
  const wxString tip = GetToolTipText(button.command);
  const wxItemKind kind = (button.style & larktb::kCheck) ? wxITEM_CHECK : wxITEM_NORMAL;
  wxAuiToolBarItem* item = AddTool(button.command, wxString(), image, tip, kind);
  if (!item) return;
  // Bits are added to the item's own state. Checked and pressed records both end as a checked
  // item.
  int state = item->GetState();
  if (!(button.state & larktb::kEnabled)) state |= wxAUI_BUTTON_STATE_DISABLED;
  if (button.state & (larktb::kChecked | larktb::kPressed)) state |= wxAUI_BUTTON_STATE_CHECKED;
  item->SetState(state);
}

// A string with no line break has no title part, so the button gets an empty tip.
wxString CToolBarEx::GetToolTipText(PVInt32 command) {
  const std::string text = LarkString(PVUInt32(command));
  return text.find('\n') == std::string::npos ? wxString() : pvToWx(LarkToUtf16(LarkCommandTitle(text)));
}

wxRect CToolBarEx::GetButtonRect(std::size_t index) const {
  // An index past the end, or an item not yet laid out by Realize, gives an empty rectangle.
  const wxAuiToolBarItem* item = index < GetToolCount() ? FindToolByIndex(int(index)) : nullptr;
  return item && item->GetSizerItem() ? item->GetSizerItem()->GetRect() : wxRect();
}

// Items are compared by address, so the argument must be the bar's own item and not a copy.
bool CToolBarEx::IsHotItem(const wxAuiToolBarItem& item) const {
  const int hot = m_hot.Hot();
  return hot >= 0 && FindToolByIndex(hot) == &item;
}

bool CToolBarEx::IsFloating() const {
  const wxAuiPaneInfo* pane = LarkManagedPane(*this);
  return pane && pane->IsFloating();
}

// Separators, spacers and controls are listed too, marked false, so that a candidate's index is
// also the tool index GetButtonRect expects. A button, a separator and a disabled button give
// true, false, false.
std::vector<std::pair<LarkRect, bool>> CToolBarEx::HotCandidates() const {
  std::vector<std::pair<LarkRect, bool>> candidates;
  for (std::size_t i = 0; i < GetToolCount(); ++i) {
    const wxAuiToolBarItem* item = FindToolByIndex(int(i));
    const int kind = item->GetKind();
    const bool button = kind == wxITEM_NORMAL || kind == wxITEM_CHECK || kind == wxITEM_RADIO;
    candidates.emplace_back(coolwx::ToLark(GetButtonRect(i)),
                            button && !(item->GetState() & wxAUI_BUTTON_STATE_DISABLED));
  }
  return candidates;
}

void CToolBarEx::OnMotion(wxMouseEvent& event) {
  if (m_bFlat) m_hot.OnMouseMove({event.GetX(), event.GetY()});
  // Skipping lets the toolkit's own motion handler run, which keeps its pressed and hover states.
  event.Skip();
}

void CToolBarEx::OnHoverTimer(wxTimerEvent&) {
  // A timer event has no position, and the mouse may have left the bar without a further motion
  // event, so the cursor is read afresh.
  const wxPoint cursor = ScreenToClient(wxGetMousePosition());
  m_hot.OnTimer({cursor.x, cursor.y});
}

void CToolBarEx::OnSysColour(wxSysColourChangedEvent& event) {
  Refresh();
  event.Skip();
}

// An override must answer the pre-paint stage with kNotifyItemDraw to be asked about buttons, and
// with kNotifyPostPaint to be called at the end.
std::intptr_t CToolBarEx::OnCustomDraw(CToolBarCustomDraw&, wxDC&) { return larkcd::kDoDefault; }

void CToolBarEx::NotifyPrePaint(wxDC& dc, const wxRect& client) {
  CToolBarCustomDraw record;
  record.controlId = m_controlId;
  record.drawStage = larkcd::kPrePaint;
  record.item = coolwx::ToLark(client);
  record.bar = this;
  m_prePaintResult = OnCustomDraw(record, dc);
  m_itemResult = larkcd::kDoDefault;
}

bool CToolBarEx::NotifyItemPrePaint(wxDC& dc, const wxAuiToolBarItem& item, const wxRect& rect, PVUInt32 itemState) {
  // Cleared before the early return, so an item the owner was not asked about keeps no older
  // answer.
  m_itemResult = larkcd::kDoDefault;
  if (!LarkAsks(m_prePaintResult, larkcd::kNotifyItemDraw)) return true;
  CToolBarCustomDraw record;
  record.controlId = m_controlId;
  record.drawStage = larkcd::kItemPrePaint;
  record.item = coolwx::ToLark(rect);
  record.itemId = item.GetId();
  record.itemState = itemState;
  record.prePaintResult = m_prePaintResult;
  record.bar = this;
  m_itemResult = OnCustomDraw(record, dc);
  // False stops only the art's drawing; OnCustomRender still runs for the item and can send its
  // post-paint stage.
  return !LarkAsks(m_itemResult, larkcd::kSkipDefault);
}

void CToolBarEx::OnCustomRender(wxDC& dc, const wxAuiToolBarItem& item, const wxRect& rect) {
  if (!m_bFlat) return;
  CToolBarCustomDraw record;
  record.controlId = m_controlId;
  record.prePaintResult = m_prePaintResult;
  record.bar = this;
  if (LarkAsks(m_itemResult, larkcd::kNotifyPostPaint)) {
    record.drawStage = larkcd::kItemPostPaint;
    record.item = coolwx::ToLark(rect);
    record.itemId = item.GetId();
    record.itemResult = m_itemResult;
    OnCustomDraw(record, dc);
  }
  // Separators go through here without a pre-paint stage of their own; the reset keeps them from
  // acting on the previous button's answer.
  m_itemResult = larkcd::kDoDefault;
  // The last item ends the paint.
  const bool last = GetToolCount() > 0 && FindToolByIndex(int(GetToolCount()) - 1) == &item;
  if (last && LarkAsks(m_prePaintResult, larkcd::kNotifyPostPaint)) {
    record.drawStage = larkcd::kPostPaint;
    record.item = coolwx::ToLark(wxRect(GetClientSize()));
    // The record may still hold the last button's id and answer from the item stage above.
    record.itemId = 0;
    record.itemResult = larkcd::kDoDefault;
    OnCustomDraw(record, dc);
  }
}
