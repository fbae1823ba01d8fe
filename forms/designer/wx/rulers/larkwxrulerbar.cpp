/*
 * Paints a ruler from the state its CLarkRuler keeps, inside a bar that does the layout, the
 * marker and the menu. The bar's m_bar holds that state and the child window m_ruler refers to it,
 * so a change goes into m_bar first and a Refresh of the child then shows it. Units chosen in the
 * menu go out through m_onUnits; the bar takes on new units when SetUnits is called.
 */
#include "forms/designer/wx/rulers/larkwxrulerbar.h"

#include "forms/framework/wx/controls/coolwxdraw.h"
#include "platform/text/pvutf.h"
#include "resources/wx/pvwxmenuitems.h"

#include <wx/dcbuffer.h>
#include <wx/menu.h>
#include <wx/settings.h>

namespace {

// The labels' font: 12 pixels of the system's monospaced face.
wxFont rulerLabelFont() {
  // A width of 0 leaves the character width to the toolkit.
  return wxFont(wxFontInfo(wxSize(0, 12)).Family(wxFONTFAMILY_TELETYPE));
}

// The rectangle's right and bottom lie just outside it: with left 0 and right 10 the light edge is
// drawn in column 9.
void drawSunkenEdge(wxDC& dc, const LarkRect& rect) {
  const int right = rect.right - 1, bottom = rect.bottom - 1;
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
  dc.DrawLine(rect.left, rect.top, right, rect.top);
  dc.DrawLine(rect.left, rect.top, rect.left, bottom);
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)));
  // DrawLine leaves out its end point, so right + 1 is needed to fill the bottom right corner.
  dc.DrawLine(rect.left, bottom, right + 1, bottom);
  dc.DrawLine(right, rect.top, right, bottom);
}

}  // namespace

LarkWxRuler::LarkWxRuler(wxWindow* parent, CLarkRuler& ruler)
    : wxWindow(parent, wxID_ANY), m_ruler(ruler), m_font(rulerLabelFont()) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &LarkWxRuler::OnPaint, this);
}

void LarkWxRuler::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  Draw(dc);
}

void LarkWxRuler::Draw(wxDC& dc) {
  const wxSize size = GetClientSize();
  const LarkSize client{size.x, size.y};
  const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  const wxColour ink = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT);
  dc.SetBackground(wxBrush(face));
  dc.Clear();
  dc.SetFont(m_font);
  // The scale is laid out from text sizes measured on this dc, so the label font has to be
  // selected before this call.
  const LarkRulerScale scale = m_ruler.DrawScale(m_ruler.ScaleRect(client), [&dc](const std::string& text) {
    const wxSize extent = dc.GetTextExtent(wxString::FromUTF8(text));
    return LarkSize{extent.x, extent.y};
  });
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
  dc.DrawRectangle(coolwx::ToWx(scale.frame));
  drawSunkenEdge(dc, scale.frame);
  wxDCClipper clip(dc, coolwx::ToWx(scale.inner));
  // The marker is filled before the ticks and labels are drawn, so that they stay readable on top
  // of it.
  if (const auto& marker = m_ruler.GetMarker()) {
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
    dc.DrawRectangle(coolwx::ToWx(*marker));
  }
  dc.SetPen(wxPen(ink, 1));
  for (const LarkRulerScale::Tick& tick : scale.ticks) {
    if (m_ruler.IsHorizontal())
      dc.DrawLine(tick.start.x, tick.start.y, tick.start.x, tick.start.y + tick.length);
    else
      dc.DrawLine(tick.start.x, tick.start.y, tick.start.x + tick.length, tick.start.y);
  }
  dc.SetTextForeground(ink);
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  for (const LarkRulerLabel& label : scale.labels) {
    if (m_ruler.IsHorizontal())
      dc.DrawText(wxString::FromUTF8(label.text), label.origin.x, label.origin.y);
    else
      dc.DrawRotatedText(wxString::FromUTF8(label.text), label.origin.x, label.origin.y, 90);
  }
}

LarkWxRulerBar::LarkWxRulerBar(wxWindow* parent, PVInt32 units, bool horizontal, UnitsRequest onUnits)
    : wxWindow(parent, wxID_ANY), m_onUnits(std::move(onUnits)) {
  m_bar.Init(units, horizontal);
  const LarkSize size = m_bar.DefaultSize();
  // A default size of 0 in one direction becomes -1, which sets no minimum there.
  SetMinSize(wxSize(size.cx ? size.cx : -1, size.cy ? size.cy : -1));
  // Init has to come first, as the child paints from the ruler set up there. The bar, as parent,
  // deletes the child.
  m_ruler = new LarkWxRuler(this, m_bar.Ruler());
  Bind(wxEVT_SIZE, &LarkWxRulerBar::OnSize, this);
  Bind(wxEVT_RIGHT_DOWN, &LarkWxRulerBar::OnRightDown, this);
  // Mouse events do not travel from a child to its parent, so clicks on the ruler need a binding
  // of their own.
  m_ruler->Bind(wxEVT_RIGHT_DOWN, &LarkWxRulerBar::OnRightDown, this);
}

void LarkWxRulerBar::SetUnits(PVInt32 units) {
  m_bar.Ruler().SetUnits(units);
  m_ruler->Refresh(false);
}

void LarkWxRulerBar::ShowMarker(PVInt32 start, PVInt32 length) {
  const wxSize size = m_ruler->GetClientSize();
  // The marker is placed for the ruler's present client size, not the bar's.
  m_bar.Ruler().ShowMarker(start, length, {size.x, size.y});
  m_ruler->Refresh(false);
}

void LarkWxRulerBar::Invalidate() {
  m_bar.Ruler().HideMarker();
  m_ruler->Refresh(false);
}

void LarkWxRulerBar::OnSize(wxSizeEvent& event) {
  const LarkRect place = m_bar.PlaceRuler({event.GetSize().x, event.GetSize().y});
  m_ruler->SetSize(coolwx::ToWx(place));
  event.Skip();
}

void LarkWxRulerBar::OnRightDown(wxMouseEvent& event) {
  const auto popups = pvLoadMenuResource(kMenu);
  if (!popups || popups->empty()) return;
  // The toolkit's menu ids stay below 0x7FFF: each command is offset into the toolkit's own range.
  wxMenu menu;
  // An item's id is its distance from kCmdInches added to kMenuIdBase: a command 5 above
  // kCmdInches gets kMenuIdBase + 5, and the line after the popup turns it back.
  pvAppendMenuItems(menu, popups->front().children, [this](wxMenu& into, const PVMenuItem& command) {
    const PVUInt32 id = PVUInt32(command.command);
    into.AppendCheckItem(kMenuIdBase + int(id - CLarkRulerBar::kCmdInches), wxString::FromUTF8(pvToUtf8(command.text)),
                         wxString::FromUTF8(pvToUtf8(command.help)))
        ->Check(m_bar.IsMenuChecked(id));
  });
  // The click may come from the bar or from the ruler, each with its own coordinates; going
  // through the screen gives the bar's, which the popup expects.
  const wxWindow* clicked = static_cast<wxWindow*>(event.GetEventObject());
  const int chosen = GetPopupMenuSelectionFromUser(menu, ScreenToClient(clicked->ClientToScreen(event.GetPosition())));
  // wxID_NONE means the menu was closed without a choice.
  if (chosen != wxID_NONE) OnMenuCommand(PVUInt32(chosen - kMenuIdBase) + CLarkRulerBar::kCmdInches);
}

void LarkWxRulerBar::OnMenuCommand(PVUInt32 id) {
  // A command that yields no units still reaches the repaint below.
  if (const std::optional<PVInt32> units = m_bar.OnMenuCommand(id)) {
    if (m_onUnits) m_onUnits(*units);
  }
  m_ruler->Refresh(false);
}
