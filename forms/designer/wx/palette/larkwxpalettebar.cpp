/*
 * Draws the palette's buttons and turns the mouse into calls on the CDragObjectBar, which holds
 * the buttons, the current tool and the drag's state. ButtonRect lays out the buttons for
 * measuring, painting and hit testing alike, so the three agree. A press ends either as a click,
 * sent to the command callback on release, or as a text drag once the bar hands back a text during
 * motion. Faces are cached by button id; Rebuild must follow a change of the buttons to drop the
 * ActiveX faces and measure the bar again.
 */
#include "forms/designer/wx/palette/larkwxpalettebar.h"

#include "forms/framework/larkstrings.h"
#include "forms/framework/wx/controls/coolwxdraw.h"
#include "forms/framework/wx/larkwxdc.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/wx/pvwxtext.h"

#include <wx/dataobj.h>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/dnd.h>
#include <wx/menu.h>
#include <wx/settings.h>

namespace lark_palette_bar {

constexpr PVUInt16 kTextAdd = 63412, kTextRemove = 63413, kTextRename = 63414;

// The kind's name: its string up to the first line break.
wxString kindName(PVUInt32 id) {
  std::string text = LarkString(id);
  if (const std::size_t end = text.find('\n'); end != std::string::npos) text.resize(end);
  return wxString::FromUTF8(text);
}

}  // namespace lark_palette_bar

// Paints a face for a button without a picture: an arrow for the select tool, a framed "OCX" for
// ActiveX controls, and the first three letters of the kind's name for the rest, so "Button" would
// show as "But".
wxBitmap LarkWxPaletteFace(PVUInt32 id, int width, int height) {
  wxBitmap bitmap(width, height);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
  dc.Clear();
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT)));
  dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
  wxFont font(wxFontInfo(7).Family(wxFONTFAMILY_SWISS));
  dc.SetFont(font);
  if (id == CObjectBar::kSelectTool) {
    // The arrow of the pointer.
    const wxPoint arrow[] = {{6, 3}, {6, 16}, {9, 13}, {12, 18}, {14, 17}, {11, 12}, {15, 12}};
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawPolygon(int(std::size(arrow)), arrow);
  } else {
    const bool activeX = id >= CObjectBar::kFirstActiveX;
    wxString label = activeX ? wxString("OCX") : lark_palette_bar::kindName(id).Left(3);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    if (activeX) dc.DrawRectangle(1, 3, width - 2, height - 6);
    const wxSize extent = dc.GetTextExtent(label);
    // Centred by half the spare room: a label 14 wide on a face 24 wide starts at 5. A label wider
    // than the face gets a negative start and loses both ends.
    dc.DrawText(label, (width - extent.x) / 2, (height - extent.y) / 2);
  }
  // The bitmap must leave the DC before others may draw it or select it.
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

LarkWxPaletteBar::LarkWxPaletteBar(wxWindow* parent, CDragObjectBar& bar, std::function<void(PVUInt32)> onCommand)
    : wxWindow(parent, wxID_ANY), m_bar(bar), m_onCommand(std::move(onCommand)) {
  // The buffered paint DC needs this style: OnPaint fills the whole background, and the system
  // does not erase it first.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &LarkWxPaletteBar::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &LarkWxPaletteBar::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &LarkWxPaletteBar::OnLeftUp, this);
  Bind(wxEVT_MOTION, &LarkWxPaletteBar::OnMotion, this);
  Bind(wxEVT_RIGHT_DOWN, &LarkWxPaletteBar::OnRightDown, this);
  // Gives the bar its minimum size before the constructor returns; the docking code reads it right
  // after.
  Rebuild();
}

void LarkWxPaletteBar::Rebuild() {
  // The ActiveX faces follow their entries, which move when one goes.
  for (auto it = m_faces.begin(); it != m_faces.end();)
    it = it->first >= CObjectBar::kFirstActiveX ? m_faces.erase(it) : std::next(it);
  const wxSize size = BarSize();
  SetMinSize(size);
  SetSize(size);
  // Forgets the button whose tip is showing, so the next motion over a button asks for its text
  // again.
  m_nTipId = -1;
  Refresh();
}

// Walks the buttons from the first, since widths differ and rows break where a button says so.
// With a border of 2, buttons of 24 by 22 and the second one marked wrapped, the third lands at x
// 2, y 24.
wxRect LarkWxPaletteBar::ButtonRect(std::size_t position) const {
  const auto& buttons = m_bar.Buttons();
  // An unknown position gives an empty rectangle. The check also guarantees that the loop below,
  // which has no end condition, reaches its return.
  if (position >= buttons.size()) return {};
  int x = CPaletteBar::kBorder, y = CPaletteBar::kBorder;
  for (std::size_t i = 0;; ++i) {
    // A width of 0 stands for the bar's common button width.
    const int width = buttons[i].width ? buttons[i].width : m_bar.GetButtonWidth();
    if (i == position) return {x, y, width, m_bar.GetButtonHeight()};
    x += width;
    // The mark belongs to the last button of a row; the next one starts again at the left border.
    if (buttons[i].wrapped) {
      x = CPaletteBar::kBorder;
      y += m_bar.GetButtonHeight();
    }
  }
}

wxSize LarkWxPaletteBar::BarSize() const {
  wxSize size(2 * CPaletteBar::kBorder, 2 * CPaletteBar::kBorder);
  for (std::size_t i = 0; i < m_bar.Buttons().size(); ++i) {
    const wxRect rect = ButtonRect(i);
    // GetRight is the last pixel inside, hence the 1: a button at x 2 and 24 wide ends at 25, and
    // with a border of 2 the bar is 28 wide.
    size.x = std::max(size.x, rect.GetRight() + 1 + CPaletteBar::kBorder);
    size.y = std::max(size.y, rect.GetBottom() + 1 + CPaletteBar::kBorder);
  }
  return size;
}

// Answers with the button's id, not its position. Callers test for more than 0, which rules out
// both bare ground, at -1, and buttons with id 0.
PVInt32 LarkWxPaletteBar::HitTest(const wxPoint& point) const {
  for (std::size_t i = 0; i < m_bar.Buttons().size(); ++i)
    if (ButtonRect(i).Contains(point)) return PVInt32(m_bar.Buttons()[i].id);
  return -1;
}

// The bar's own text comes first. ActiveX controls, the kind list and id 0 have no kind name to
// fall back on and get no tip.
wxString LarkWxPaletteBar::ToolTipOf(PVUInt32 id) const {
  if (const std::optional<std::string> text = m_bar.GetToolTipText(id)) return wxString::FromUTF8(*text);
  if (id >= CObjectBar::kFirstActiveX || id == CObjectBar::kKindListId || !id) return {};
  return lark_palette_bar::kindName(id);
}

// A face is made when it is first painted and then kept under its id. An entry's own image wins
// over a drawn face.
const wxBitmap& LarkWxPaletteBar::FaceOf(const CPaletteBar::Button& button) {
  auto found = m_faces.find(button.id);
  if (found != m_faces.end()) return found->second;
  wxBitmap face;
  const ActiveXPaletteEntry* entry = m_bar.EntryOf(button.id);
  if (entry && entry->image) face = wxBitmap(LarkWxImageOf(*entry->image));
  else face = LarkWxPaletteFace(button.id, m_bar.GetImageWidth(), m_bar.GetImageHeight());
  return m_faces.emplace(button.id, face).first->second;
}

void LarkWxPaletteBar::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
  dc.Clear();
  const wxColour light = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
  const wxColour dark = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
  for (std::size_t i = 0; i < m_bar.Buttons().size(); ++i) {
    const CPaletteBar::Button& button = m_bar.Buttons()[i];
    // Buttons with id 0 and the kind list take up room in the layout but get no face or edges.
    if (!button.id || button.id == CObjectBar::kKindListId) continue;
    const wxRect rect = ButtonRect(i);
    // The current tool stays down after the release; any other button is down just while it is
    // pressed.
    const bool down = button.id == m_bar.GetCurrentTool() || PVInt32(button.id) == m_nPressed;
    if (down) {
      // The pressed face a shade darker than the bar.
      coolwx::FillRect(dc, rect, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE).ChangeLightness(85));
    }
    // A raised face, or a pressed one for the current tool.
    dc.SetPen(wxPen(down ? dark : light));
    dc.DrawLine(rect.GetLeft(), rect.GetTop(), rect.GetRight(), rect.GetTop());
    dc.DrawLine(rect.GetLeft(), rect.GetTop(), rect.GetLeft(), rect.GetBottom());
    dc.SetPen(wxPen(down ? light : dark));
    // DrawLine leaves out its end point, so the bottom line runs one pixel further to fill the
    // corner.
    dc.DrawLine(rect.GetLeft(), rect.GetBottom(), rect.GetRight() + 1, rect.GetBottom());
    dc.DrawLine(rect.GetRight(), rect.GetTop(), rect.GetRight(), rect.GetBottom());
    const wxBitmap& face = FaceOf(button);
    // A pressed face moves one pixel right and down along with its reversed edges.
    const int shift = down ? 1 : 0;
    dc.DrawBitmap(face, rect.x + (rect.width - face.GetWidth()) / 2 + shift,
                  rect.y + (rect.height - face.GetHeight()) / 2 + shift);
  }
}

void LarkWxPaletteBar::OnLeftDown(wxMouseEvent& event) {
  m_nPressed = HitTest(event.GetPosition());
  // The bar also hears of presses beside the buttons, as -1. The time lets it judge later motion
  // against the moment of the press.
  m_bar.OnLButtonDown(m_nPressed, CDragObjectBar::Clock::now());
  // The capture brings the release here even when the pointer has left the bar; without it the
  // button would stay drawn as pressed.
  if (m_nPressed > 0 && !HasCapture()) CaptureMouse();
  Refresh();
}

void LarkWxPaletteBar::OnLeftUp(wxMouseEvent& event) {
  if (HasCapture()) ReleaseMouse();
  // Taken and cleared at once, so the repaint shows the button up and the command runs last, with
  // no press pending.
  const PVInt32 pressed = std::exchange(m_nPressed, -1);
  m_bar.OnLButtonUp();
  Refresh();
  // A click: the button went up where it went down.
  if (pressed > 0 && HitTest(event.GetPosition()) == pressed && m_onCommand) m_onCommand(PVUInt32(pressed));
}

void LarkWxPaletteBar::OnMotion(wxMouseEvent& event) {
  const PVInt32 id = HitTest(event.GetPosition());
  // The tip is set only when the pointer reaches another button, not on each motion.
  if (id != m_nTipId) {
    m_nTipId = id;
    const wxString tip = id > 0 ? ToolTipOf(PVUInt32(id)) : wxString();
    if (tip.empty()) UnsetToolTip();
    else SetToolTip(tip);
  }
  if (!event.LeftIsDown()) return;
  // The bar decides when a held button becomes a drag; until then it returns no text and the press
  // can still end as a click.
  if (const std::optional<std::string> text = m_bar.OnMouseMove(CDragObjectBar::Clock::now())) StartDrag(*text);
}

void LarkWxPaletteBar::StartDrag(const std::string& text) {
  // The drag takes over the mouse, so the capture is given up first. Clearing m_nPressed keeps the
  // drag's end from counting as a click.
  if (HasCapture()) ReleaseMouse();
  m_nPressed = -1;
  Refresh();
  wxTextDataObject data(wxString::FromUTF8(text));
  wxDropSource source(data, this);
  // Returns when the drag is over, so the data and the source can live on the stack.
  source.DoDragDrop(wxDrag_AllowMove);
}

std::unique_ptr<wxMenu> LarkWxPaletteBar::MakeContextMenu() const {
  // The toolkit's menu ids stay below 0x7FFF: each command gets one of its own.
  auto menu = std::make_unique<wxMenu>();
  // The bar's state is read anew for each menu, so the entries match what can be done at that
  // moment.
  const CObjectBar::MenuState state = m_bar.GetMenuState();
  const struct {
    PVUInt32 command;
    PVUInt16 text;
    bool enabled;
  } items[] = {{CObjectBar::kCmdAdd, lark_palette_bar::kTextAdd, state.canAdd},
               {CObjectBar::kCmdRemove, lark_palette_bar::kTextRemove, state.canRemove},
               {CObjectBar::kCmdRename, lark_palette_bar::kTextRename, state.canRename}};
  for (const auto& item : items) {
    const int id = MenuIdOf(item.command);
    menu->Append(id, pvToWx(pvMessageString(item.text)));
    menu->Enable(id, item.enabled);
  }
  return menu;
}

// The add command gets wxID_HIGHEST + 1, and the others keep their distance from it. OnRightDown
// reverses the sum, so the two must change together.
int LarkWxPaletteBar::MenuIdOf(PVUInt32 command) { return wxID_HIGHEST + 1 + int(command - CObjectBar::kCmdAdd); }

void LarkWxPaletteBar::OnRightDown(wxMouseEvent& event) {
  std::unique_ptr<wxMenu> menu = MakeContextMenu();
  const int chosen = GetPopupMenuSelectionFromUser(*menu, event.GetPosition());
  // The menu was closed without a choice.
  if (chosen == wxID_NONE) return;
  const PVUInt32 command = CObjectBar::kCmdAdd + PVUInt32(chosen - MenuIdOf(CObjectBar::kCmdAdd));
  // Runs the command once this handler has returned and its menu is gone. The number is captured
  // by value, since the local does not live that long.
  CallAfter([this, command] { m_bar.OnCommand(command); });
}
