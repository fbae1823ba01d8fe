/*
 * Shows one line of text in a pop-up beside an object. ShowTip makes the window when there is
 * none, measures the text, collects the object's and screen's measures into a request, and moves
 * the window to where LarkPlaceTrackerTip puts it. The window paints the label it was last given,
 * in the same shared font used for measuring, so text and size agree.
 */
#include "forms/framework/wx/larkwxtrackertip.h"

#include "forms/framework/tip/larktrackertip.h"
#include "platform/wx/pvwxtext.h"

#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/settings.h>

namespace {

// The text on the tooltip background, centred on one line.
class TipWindow : public wxPopupWindow {
public:
  explicit TipWindow(wxWindow* owner) : wxPopupWindow(owner, wxBORDER_SIMPLE) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetFont(CTrackerTip::TipFont());
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { Paint(); });
  }

private:
  void Paint() {
    wxPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK)));
    dc.Clear();
    dc.SetFont(CTrackerTip::TipFont());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
    dc.DrawLabel(GetLabel(), wxRect(GetClientSize()), wxALIGN_CENTER);
  }
};

}  // namespace

CTrackerTip::~CTrackerTip() { DestroyTip(); }

const wxFont& CTrackerTip::TipFont() {
  // Built on the first call and not at program start, since wxFont needs the toolkit running.
  static const wxFont font(wxFontInfo(10).Family(wxFONTFAMILY_SWISS));
  return font;
}

bool CTrackerTip::CreateTip(wxWindow* view) {
  if (!view) return false;
  m_pWindow = new TipWindow(view);
  return true;
}

void CTrackerTip::DestroyTip() {
  // Destroy, not delete, is how the toolkit's windows are ended; clearing the pointer lets the
  // next ShowTip make a new one.
  if (m_pWindow) m_pWindow->Destroy();
  m_pWindow = nullptr;
}

bool CTrackerTip::ShowTip(wxWindow* view, int x, int y, int w, int h, const std::u16string& text) {
  if (!m_pWindow && !CreateTip(view)) return false;
  const wxString label = pvToWx(text);
  wxClientDC measure(m_pWindow);
  measure.SetFont(TipFont());
  const wxSize extent = measure.GetTextExtent(label);
  const int displayIndex = wxDisplay::GetFromWindow(view);
  // A view that is on no display is treated as being on the first one.
  const wxRect area = wxDisplay(displayIndex == wxNOT_FOUND ? 0u : unsigned(displayIndex)).GetClientArea();
  const wxPoint origin = view->ClientToScreen(wxPoint(0, 0));
  LarkTrackerTipRequest request;
  request.reference = {x, y};
  request.object = {w, h};
  request.text = {extent.x, extent.y};
  request.clientHeight = view->GetClientSize().y;
  request.clientOrigin = {origin.x, origin.y};
  // GetRight and GetBottom name the last pixel inside: for an area from 0 that is 1920 wide, 1919,
  // so one is added to get the outer edge.
  request.fullScreen = {area.GetRight() + 1, area.GetBottom() + 1};
  const LarkRect placed = LarkPlaceTrackerTip(request);
  m_pWindow->SetLabel(label);
  // Placed before it is first shown, so the tip does not flash at an old position.
  m_pWindow->SetSize(placed.left, placed.top, placed.Width(), placed.Height());
  if (!m_pWindow->IsShown()) m_pWindow->Show();
  m_pWindow->Refresh();
  // Paints at once, without waiting for the event loop, so the tip keeps up while the pointer is
  // being tracked.
  m_pWindow->Update();
  return true;
}
