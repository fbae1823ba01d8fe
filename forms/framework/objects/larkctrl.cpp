/*
 * Gives form objects a real child window and keeps it in step with the object's rectangle, font,
 * style, enabled state and visibility. The window comes from the installed factory through
 * CreateControlWindow, CreateChildWindow and MakeChildWindow; m_pChild owns it and m_pWnd points
 * to the same window. Notifications pass through the view when there is one, then through the
 * message filter to the object. In design mode Update and Draw create the window on demand, and
 * ReleaseBindings(true) reports its ids to the view and destroys it. Without a window, most
 * operations on it do nothing.
 */
#include "forms/framework/objects/larkctrl.h"

#include "forms/framework/draw/larkdc.h"
#include "forms/framework/larkdispmember.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/draw/larkdrawhelpers.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larkview.h"
#include "forms/framework/objects/larkdispatchtable.h"
#include "script/slarchive.h"

#include <algorithm>

namespace {

void onUpdateStyle(CLarkCtrl& ctrl) { ctrl.OnUpdateStyle(); }
void setFocus(CLarkCtrl& ctrl) { ctrl.SetFocus(); }

HRESULT getDlgCtrlID(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return LarkGiveLong(result, static_cast<CLarkCtrl&>(self).GetDlgCtrlID());
}

// The choices store 0 or the style bit itself, not 0 or 1, which lets GetWindowStyle combine the
// members directly.
std::unique_ptr<CPropCombo> styleBitItem(PVUInt32 id, PVInt32* member, PVInt32 bit) {
  auto item = std::make_unique<CPropCombo>(id, member);
  item->AddChoice(27146, 0);
  item->AddChoice(27147, bit);
  return item;
}

}  // namespace

const LarkFormClass CLarkCtrl::kClass = {"CLarkCtrl", 0, &QFDataBoundOb::kClass, &CLarkCtrl::CreateObject};

CLarkVBPSOb* CLarkCtrl::CreateObject() { return new CLarkCtrl; }

CLarkCtrl::~CLarkCtrl() {
  // m_pWnd is cleared first, so nothing that runs while the window is destroyed finds it through
  // that pointer.
  m_pWnd = nullptr;
  m_pChild.reset();
}

std::span<const SLDispatchMember> CLarkCtrl::DispatchMap() const {
  using Ob = CLarkCtrl;
  // Built on the first call and kept for the program's life, so the returned span stays valid.
  // Both property puts name onUpdateStyle, which brings a live window's style up to date.
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      QFDataBoundOb::DispatchMap(),
      {{u"OnUpdateStyle", 1313, kLarkMethod, &LarkCallMethod<Ob, &onUpdateStyle>},
       {u"SetFocus", 1314, kLarkMethod, &LarkCallMethod<Ob, &setFocus>},
       {u"GetDlgCtrlID", 1315, kLarkMethod | kLarkGet, &getDlgCtrlID},
       {u"TabStop", -516, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nTabStop>},
       {u"TabStop", -516, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nTabStop, &onUpdateStyle>},
       {u"Group", 1316, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nGroup>},
       {u"Group", 1316, kLarkPut, &LarkPutMemberLong<Ob, &Ob::m_nGroup, &onUpdateStyle>}});
  return table;
}

void CLarkCtrl::Serialize(CSLArchiveWriter& archive) {
  QFDataBoundOb::Serialize(archive);
  archive.WriteUInt32(PVUInt32(m_nGroup));
  archive.WriteUInt32(PVUInt32(m_nTabStop));
}

// Base part, group, tab stop: the same order as the writer, as nothing in the record marks the
// fields.
void CLarkCtrl::Serialize(CSLArchiveReader& archive) {
  QFDataBoundOb::Serialize(archive);
  m_nGroup = PVInt32(archive.ReadUInt32());
  m_nTabStop = PVInt32(archive.ReadUInt32());
}

std::unique_ptr<CPropOb> CLarkCtrl::CreatePropItem(PVUInt32 id, bool fillChoices) {
  if (id == kPropGroup) return styleBitItem(id, &m_nGroup, PVInt32(kLarkWsGroup));
  if (id == kPropTabStop) return styleBitItem(id, &m_nTabStop, PVInt32(kLarkWsTabStop));
  return QFDataBoundOb::CreatePropItem(id, fillChoices);
}

void CLarkCtrl::BuildPropList(CPropList& list, bool fill) {
  QFDataBoundOb::BuildPropList(list, fill);
  LarkListAppendIfAny(list, CreatePropItem(kPropGroup, fill));
  LarkListAppendIfAny(list, CreatePropItem(kPropTabStop, fill));
}

void CLarkCtrl::CopyFrom(const CLarkBaseOb& base) {
  QFDataBoundOb::CopyFrom(base);
  // A source of another kind gives only what the base class copies; the two style members then
  // stay as they are.
  if (const auto* other = dynamic_cast<const CLarkCtrl*>(&base)) {
    m_nGroup = other->m_nGroup;
    m_nTabStop = other->m_nTabStop;
  }
}

// The base makes no window; CreateControlWindow hands this answer on to its caller.
bool CLarkCtrl::CreateChildWindow(PVUInt32, PVUInt32) { return false; }

bool CLarkCtrl::MakeChildWindow(LarkChildKind kind, PVUInt32 style, const std::string& text) {
  ILarkChildWindowFactory* factory = LarkGetChildWindowFactory();
  if (!factory || !m_pView) return false;
  // The fields not listed keep the defaults of the spec, and the overload below fills in the font.
  return MakeChildWindow({kind, style | GetWindowStyle() | kLarkWsChild, DeviceRect(), GetControlID(), text});
}

bool CLarkCtrl::MakeChildWindow(LarkChildWindowSpec spec) {
  ILarkChildWindowFactory* factory = LarkGetChildWindowFactory();
  if (!factory || !m_pView) return false;
  spec.font = m_font.m_logFont;
  // A window held before is destroyed once the factory has answered, even if the answer is null;
  // m_pWnd must be set again right after.
  m_pChild = factory->Create(*this, spec);
  m_pWnd = m_pChild.get();
  return m_pChild != nullptr;
}

void CLarkCtrl::DeliverNotification(PVUInt32 code) { DeliverNotification(code, m_pChild ? m_pChild->GetControlId() : 0); }

void CLarkCtrl::SendNotification(PVUInt32 code) { SendNotification(code, m_pChild ? m_pChild->GetControlId() : 0); }

void CLarkCtrl::SendNotification(PVUInt32 code, PVInt32 controlId) {
  // The view gets the command first when there is one; without it the object delivers the
  // notification to itself.
  if (m_pView)
    m_pView->OnControlCommand(*this, controlId, code);
  else
    DeliverNotification(code, controlId);
}

void CLarkCtrl::DeliverNotification(PVUInt32 code, PVInt32 controlId) {
  // A filter that answers true has consumed the command, and OnChildNotify is not called.
  if (!FilterChildMessage(kLarkMsgCommand, code, 0)) OnChildNotify(PVUInt32(controlId), code);
}

bool CLarkCtrl::CreateControlWindow() {
  if (IsWindowless()) return false;
  const PVUInt32 style = IsHidden() ? 0 : kLarkWsVisible;
  const bool made = CreateChildWindow(style, 0);
  if (made && m_pChild && style == kLarkWsVisible) {
    LarkRect rect;
    // Setting the unchanged rectangle again sends the new window through SetRect, which moves it
    // to its device position before it is shown.
    if (GetRect(rect)) SetRect(rect);
    m_pChild->Show(true);
  }
  return made;
}

void CLarkCtrl::ApplyWindowStyle(PVUInt32 style, const LarkRect& device) {
  if (!m_pChild) return;
  const PVUInt32 current = m_pChild->GetStyle();
  // Only differing bits are touched: from 0x40010000 to 0x40020000, 0x00010000 is removed and
  // 0x00020000 added. The visible bit is left out of both masks, because showing and hiding go
  // through Show.
  const PVUInt32 remove = current & ~style & ~kLarkWsVisible;
  const PVUInt32 add = style & ~current & ~kLarkWsVisible;
  if (remove || add) m_pChild->ModifyStyle(remove, add);
  m_pChild->Move(device, false);
}

void CLarkCtrl::DestroyControlWindow() {
  m_pWnd = nullptr;
  m_pChild.reset();
}

void CLarkCtrl::RefreshAppearance() {
  if (m_pChild) m_pChild->SetFont(m_font.m_logFont);
  QFDataBoundOb::RefreshAppearance();
}

LarkRect CLarkCtrl::DeviceRect() const {
  LarkRect rect;
  GetRect(rect);
  return m_pView && m_pView->IsScaled() ? m_pView->LogicalToDevice(rect) : rect;
}

void CLarkCtrl::SetRect(const LarkRect& rect) {
  // The base takes the rectangle first, since DeviceRect asks the object for it again.
  QFDataBoundOb::SetRect(rect);
  if (m_pView && m_pChild) m_pChild->Move(DeviceRect(), true);
}

void CLarkCtrl::MatchVisibility(bool always) {
  if (!m_pChild) return;
  // A kind that draws its picture in design mode keeps its window out of sight there.
  const bool visible = IsVisible() && !(m_pView && m_pView->IsDesignMode() && !PaintsItself());
  // With always set, Show is called even when the window already reports the wanted state.
  if (always || m_pChild->IsShown() != visible) m_pChild->Show(visible);
}

void CLarkCtrl::Update(bool recalc, int hint) {
  QFDataBoundOb::Update(recalc, hint);
  // Kept only as an address to compare and to hand to ForgetWindow; the window may be gone by
  // then, so it must not be dereferenced.
  const void* before = m_pChild.get();
  const bool design = m_pView && m_pView->IsDesignMode();
  if (design) {
    if (!m_pChild)
      CreateControlWindow();
    else if (!IsHidden())
      OnUpdateStyle();
  } else if (m_pChild) {
    m_pChild->Enable(IsEnabled());
  }
  // While the form runs the visibility is forced; in design mode it is set only when it differs.
  MatchVisibility(!design);
  if (m_pView && before && before != m_pChild.get()) m_pView->ForgetWindow(before);
}

void CLarkCtrl::ResolveBindings() {
  QFDataBoundOb::ResolveBindings();
  if (!m_pChild) return;
  // The base has resolved the bindings by now, so IsEnabled and IsVisible give the present
  // answers. Enable is called only on a change.
  if (!IsHidden() && m_pChild->IsEnabled() != IsEnabled()) m_pChild->Enable(IsEnabled());
  MatchVisibility(false);
}

std::size_t CLarkCtrl::AppendAccelerator(std::vector<PVUInt16>& words) const {
  // The blank of the accelerator choices stands for none.
  if (const PVInt32 character = GetAccelerator(); character != 0 && character != ' ') words.push_back(PVUInt16(character));
  // The size of the whole list, including words the caller had in it, not the number added here.
  return words.size();
}

void CLarkCtrl::ReleaseBindings(bool release) {
  QFDataBoundOb::ReleaseBindings(release);
  if (!m_pChild || !m_pView) return;
  std::vector<PVUInt16> accelerators;
  AppendAccelerator(accelerators);
  // False announces the control to the view: its id, if at least 1, and its accelerator. True
  // withdraws the accelerator and goes on to give up the window.
  if (!release) {
    if (GetControlID() >= 1) m_pView->HoldControlId(*this, GetControlID());
    for (PVUInt16 character : accelerators) m_pView->RegisterAccelerator(character, this);
    return;
  }
  for (PVUInt16 character : accelerators) m_pView->RegisterAccelerator(character, nullptr);
  // The ids are asked of the window itself, so this has to come before DestroyControlWindow.
  m_pView->ReleasedWindows().push_back(m_pChild->GetControlId());
  if (m_pChild->HasChild(kComboEditPart)) m_pView->ReleasedWindows().push_back(kComboEditPart);
  m_pView->ReleasedControls().push_back(GetControlID());
  const void* gone = m_pChild.get();
  DestroyControlWindow();
  // The view is told after the window is destroyed; the saved address serves only to identify it.
  m_pView->ForgetWindow(gone);
}

void CLarkCtrl::OnUpdateStyle() {
  if (!m_pChild) return;
  const PVUInt32 style = GetWindowStyle() | kLarkWsChild;
  const PVUInt32 current = m_pChild->GetStyle();
  const PVUInt32 remove = current & ~style & ~kLarkWsVisible;
  const PVUInt32 add = style & ~current & ~kLarkWsVisible;
  // Leaving here when no bit differs spares the window a needless repaint, which matters as Update
  // calls this on each design-mode pass with a shown object.
  if (!remove && !add) return;
  m_pChild->ModifyStyle(remove, add);
  m_pChild->Invalidate(true);
}

void CLarkCtrl::SetFocus() {
  if (m_pChild) m_pChild->SetFocus();
}

bool CLarkCtrl::ValidateBoundValue(int*) { return true; }

// Zero counts as unset and makes the bindings resolve; a null pointer does nothing. The result is
// 0 in either case.
int CLarkCtrl::ResolveIfUnset(int* value) {
  if (value && *value == 0) ResolveBindings();
  return 0;
}

std::size_t CLarkCtrl::CollectControlIDs(std::vector<PVUInt16>& ids) const {
  if (GetControlID() > 0) ids.push_back(PVUInt16(GetControlID()));
  return ids.size();
}

PVInt32 CLarkCtrl::GetPropertyValue() {
  // Reads the value through a temporary property item, without filling its choices. No item, or
  // one that gives no long, yields 0.
  const std::unique_ptr<CPropOb> item = CreatePropItem(kPropValue, false);
  PVInt32 value = 0;
  return item && item->GetLong(value) ? value : 0;
}

// With both group and tab stop on, this is 0x00020000 | 0x00010000 | 0x40000000 = 0x40030000.
PVUInt32 CLarkCtrl::GetWindowStyle() const { return PVUInt32(m_nGroup) | PVUInt32(m_nTabStop) | kLarkWsChild; }

void CLarkCtrl::Draw(ILarkDC& dc) {
  if (m_pView && m_pView->IsDesignMode() && !m_pChild) CreateControlWindow();
  // On screen a window that paints itself needs no picture from here; a printout does, so printing
  // goes on to the placeholder.
  if (!dc.IsPrinting() && m_pChild && PaintsItself()) return;
  // The earlier lock state is put back afterwards, so a lock the caller already held survives the
  // drawing.
  const bool locked = m_pView && m_pView->IsUpdateLocked();
  if (m_pView) m_pView->SetUpdateLock(true);
  DrawPlaceholder(dc);
  if (m_pView) m_pView->SetUpdateLock(locked);
}

void CLarkCtrl::DrawPlaceholder(ILarkDC& dc) {
  LarkRect rect = GetDrawRect(&dc);
  dc.FillRect(rect, dc.GetSysColor(LarkSysColor::Window));
  dc.FrameRect(rect, dc.GetSysColor(LarkSysColor::ButtonText));
  // Keeps the text 4 units clear of the frame just drawn.
  rect.Inflate(-4, -4);
  CLarkFont font;
  font.FromText(LarkString(kStrPlaceholderFont));
  dc.SetFont(font.m_logFont);
  dc.SetTextColor(dc.GetSysColor(LarkSysColor::ButtonText));
  dc.SetBackground(false, kLarkNoColor);
  const std::string text = LarkString(kStrPlaceholder) + (m_pView ? m_pView->DescribeObject(*this) : m_strName);
  dc.DrawText(rect, text, kLarkTextCenter | kLarkTextVCenter | kLarkTextWordBreak);
}

// The device rectangle is relative to the client area. From x 30, with a client 100 wide, a scroll
// width of 300 and a right edge at 130, the result is 60, which puts that edge on the client's
// border.
LarkPoint LarkFocusScrollPosition(LarkPoint position, LarkSize client, LarkSize scroll, const LarkRect& device) {
  LarkPoint to = position;
  if (device.right > client.cx) to.x += device.right - client.cx;
  if (device.bottom > client.cy) to.y += device.bottom - client.cy;
  if (device.left < 0) to.x += device.left;
  if (device.top < 0) to.y += device.top;
  // The inner max keeps the upper bound at 0 when the content is smaller than the client, as clamp
  // needs bounds in order.
  to.x = std::clamp(to.x, 0, std::max(0, scroll.cx - client.cx));
  to.y = std::clamp(to.y, 0, std::max(0, scroll.cy - client.cy));
  return to;
}

void CLarkCtrl::ScrollIntoView() {
  LarkSize scroll, client;
  if (!m_pView || !m_pView->GetScrollSizes(scroll, client)) return;
  const LarkPoint position = m_pView->GetScrollPosition();
  LarkRect inClient = DeviceRect();
  // DeviceRect is measured from the start of the scrolled content; taking off the scroll position
  // gives client coordinates.
  inClient.Offset(-position.x, -position.y);
  const LarkPoint to = LarkFocusScrollPosition(position, client, scroll, inClient);
  if (to != position) m_pView->ScrollTo(to);
}

LarkRect CLarkCtrl::DrawLabel(ILarkDC& dc, const LarkRect& item, const LarkRect& box, std::string_view text,
                              bool boxOnRight) {
  std::string shown(text);
  LarkStripMnemonic(shown);
  // Measured without the mnemonic marks, while the drawing call gets the text with them.
  const LarkSize extent = dc.GetTextExtent(shown);
  // Centres the text on the box: for a box from 10 to 23 and text 15 high, the bottom is 23 - (-1)
  // - 1 = 23 and the top 8.
  const PVInt32 bottom = box.bottom - (box.bottom - box.top - extent.cy) / 2 - 1;
  LarkRect label = boxOnRight ? LarkRect{item.left + 2, bottom - extent.cy, box.left - 6, bottom}
                              : LarkRect{box.right + 6, bottom - extent.cy, item.right - 2, bottom};
  LarkTextOutMnemonic(dc, label.left, label.top, kLarkTextOutClipped, &label, text);
  if ((m_nControlStyle & 0x10) && !LarkGetSettings()->m_bNoFocusRects) {
    // The focus frame goes round the text's measured extent, or round the whole item when there is
    // no text.
    LarkRect focus = shown.empty() ? item : LarkRect{label.left, label.top, label.left + extent.cx, label.top + extent.cy};
    if (shown.empty()) focus.Offset(0, -1);
    focus.Inflate(2, 2);
    dc.SetPen({LarkPenStyle::Dot, 1, dc.GetSysColor(LarkSysColor::WindowText)});
    // A null brush leaves the inside unfilled, so the label already drawn stays visible.
    dc.SetBrush({LarkBrush::Null, 0, 0});
    dc.Rectangle(focus);
  }
  return label;
}

LarkRect CLarkCtrl::DrawBoxWithLabel(ILarkDC& dc, LarkColor background, const LarkRect& item, PVInt32 boxSize,
                                     std::string_view text, bool boxOnRight, LarkRect* label) {
  if (background != kLarkNoColor) dc.FillRect(item, background);
  // An item 20 high from 0 and a box of 13 give a top of 7 / 2 + 1 = 4.
  const PVInt32 top = item.top + (item.Height() - boxSize) / 2 + 1;
  PVInt32 left = boxOnRight ? item.right - boxSize : item.left;
  // Without text the box is centred in the item, whichever side was asked for.
  if (text.empty()) left = item.left + (item.Width() - boxSize) / 2;
  LarkRect box{left, top, left + boxSize, top + boxSize};
  const LarkRect drawn = DrawLabel(dc, item, box, text, boxOnRight);
  if (label) *label = drawn;
  // Moved up only after the label is placed, so label and box keep their offset: the box at 4 is
  // returned at 3. The box itself is left for the caller to draw.
  box.Offset(0, -1);
  return box;
}
