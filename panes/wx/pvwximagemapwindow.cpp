/*
 * Lays an image-map editor over the picture in the page. PVImageMapEditor holds the shapes,
 * selection and tool; this window feeds it mouse and key events and paints from its state. In the
 * other direction the editor calls the window as its PVImageMapView to repaint, capture the mouse,
 * open the area dialog or send the finished map. What concerns the page goes through the Host
 * callbacks, which are tested before use because they may be empty.
 */
#include "panes/wx/pvwximagemapwindow.h"

#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

constexpr int kOutlineWidth = 3;
constexpr int kHandleSize = 7;

// wxRect includes both corner points: a box from 10 to 20 becomes 11 pixels wide.
wxRect rectOf(const PVMapBox& box) { return wxRect(wxPoint(box.left, box.top), wxPoint(box.right, box.bottom)); }

wxStockCursor stockCursor(PVMapCursor cursor) {
  switch (cursor) {
    case PVMapCursor::kCross: return wxCURSOR_CROSS;
    case PVMapCursor::kNorthWestSouthEast: return wxCURSOR_SIZENWSE;
    case PVMapCursor::kNorthSouth: return wxCURSOR_SIZENS;
    case PVMapCursor::kNorthEastSouthWest: return wxCURSOR_SIZENESW;
    case PVMapCursor::kWestEast: return wxCURSOR_SIZEWE;
    default: return wxCURSOR_ARROW;
  }
}

// Packs Shift and the left button into one bit mask, the form the editor's mouse methods take.
int keyState(const wxMouseEvent& event) {
  return (event.ShiftDown() ? PVImageMapEditor::kShift : 0) | (event.LeftIsDown() ? PVImageMapEditor::kButton : 0);
}

}  // namespace

// The rectangle is in the parent's coordinates, while the editor works in the window's own,
// starting at 0,0. wxWANTS_CHARS lets Tab and Enter arrive here instead of being used for dialog
// navigation.
PVWxImageMapWindow::PVWxImageMapWindow(wxWindow* parent, const wxRect& rect, Host host)
    : wxWindow(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), wxWANTS_CHARS | wxBORDER_NONE),
      host_(std::move(host)), editor_(*this, {0, 0, rect.width, rect.height}) {
  // wxAutoBufferedPaintDC in OnPaint requires this style; it also stops the background from being
  // erased separately before each paint.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &PVWxImageMapWindow::OnPaint, this);
  for (const wxEventTypeTag<wxMouseEvent>& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MOTION,
                                                    wxEVT_RIGHT_UP})
    Bind(type, &PVWxImageMapWindow::OnMouse, this);
  Bind(wxEVT_KEY_DOWN, &PVWxImageMapWindow::OnKeyDown, this);
  Bind(wxEVT_CHAR, &PVWxImageMapWindow::OnChar, this);
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    editor_.SetClient({0, 0, event.GetSize().x, event.GetSize().y});
    event.Skip();
  });
}

PVWxImageMapWindow::~PVWxImageMapWindow() {
  // wx expects a window to give up the mouse capture before it is destroyed, and the window may
  // close in the middle of a drag.
  if (HasCapture()) ReleaseMouse();
}

int PVWxImageMapWindow::EditorKeyOf(const wxKeyEvent& event) {
  using E = PVImageMapEditor;
  switch (event.GetKeyCode()) {
    case WXK_TAB: return E::kTab;
    case WXK_CLEAR: return E::kClear;
    case WXK_RETURN: case WXK_NUMPAD_ENTER: return E::kEnter;
    case WXK_ESCAPE: return E::kEscape;
    case WXK_SPACE: return E::kSpace;
    case WXK_SELECT: return E::kSelectKey;
    case WXK_INSERT: return E::kInsert;
    case WXK_DELETE: return E::kDelete;
    case WXK_NUMPAD1: return E::kNumpad1;
    case WXK_NUMPAD_ADD: return E::kAdd;
    case WXK_NUMPAD_SUBTRACT: return E::kSubtract;
    // Key-down events report letters in upper case, so this matches a plain a. Shift+A and Ctrl+A
    // carry a modifier, give 0 and are passed on.
    case 'A': return event.GetModifiers() == wxMOD_NONE ? E::kA : 0;
    default: return 0;
  }
}

bool PVWxImageMapWindow::TakesKey(const wxKeyEvent& event) {
  // Works from the window with the focus, not from the event's window, so the frame's hook can
  // call it without knowing any map window. Selection and tool are then those of the focused map.
  auto* map = dynamic_cast<PVWxImageMapWindow*>(wxWindow::FindFocus());
  if (!map) return false;
  const int code = EditorKeyOf(event);
  const PVImageMapEditor& editor = map->editor_;
  return code != 0 && PVImageMapEditor::WantsKey(code, event.ControlDown(), editor.GetSelected().empty(),
                                                 editor.GetTool() == PVImageMapEditor::kSelectTool);
}

void PVWxImageMapWindow::Repaint(const PVMapBox* box) {
  // Handles and outlines reach beyond the shape's box, so the area is widened by a handle's size.
  // Normalizing first puts swapped corners in order before growing. A null box means the whole
  // window.
  if (box) RefreshRect(rectOf(box->Normalized().Grown(kHandleSize)), false);
  else Refresh(false);
}

void PVWxImageMapWindow::SetCursor(PVMapCursor cursor) { wxWindow::SetCursor(wxCursor(stockCursor(cursor))); }

PVMapPoint PVWxImageMapWindow::GetPointer() const {
  const wxPoint p = ScreenToClient(wxGetMousePosition());
  return {p.x, p.y};
}

void PVWxImageMapWindow::MovePointer(PVMapPoint p) { WarpPointer(p.x, p.y); }

void PVWxImageMapWindow::CaptureMouse(bool capture) {
  // wx asserts when a window captures twice or releases what it does not hold, so repeated
  // requests from the editor are filtered here.
  if (capture && !HasCapture()) wxWindow::CaptureMouse();
  if (!capture && HasCapture()) ReleaseMouse();
}

bool PVWxImageMapWindow::EditArea(PVMapShape& shape) {
  // A capture still held would keep mouse input from reaching the modal dialog. Afterwards the
  // focus is taken back so that keys go to the map again.
  if (HasCapture()) ReleaseMouse();
  const bool ok = editArea_ ? editArea_(shape) : pvWxEditMapArea(this, shape);
  SetFocus();
  return ok;
}

void PVWxImageMapWindow::SelectTool(char letter) {
  // With a dispatcher the choice goes out as a page command and the editor is not touched here;
  // only without one is the tool set directly.
  if (host_.dispatch) host_.dispatch(pvImageMapToolCommand(letter), nullptr);
  else editor_.SetTool(letter);
}

void PVWxImageMapWindow::AskMapLink(PVImageMapRecord& record) {
  if (host_.askMapLink) host_.askMapLink(record);
}

void PVWxImageMapWindow::SendMap(const PVImageMapRecord& record) {
  // The dispatcher takes a pointer to mutable data, so it gets a copy and the editor's record
  // stays as it is. The copy dies when this method returns, so a receiver must not keep the
  // pointer.
  PVImageMapRecord copy = record;
  if (host_.dispatch) host_.dispatch(93, &copy);
}

// ---- Painting ----

void PVWxImageMapWindow::PaintShape(wxDC& dc, const PVMapShape& shape, bool filled) const {
  // Sets the brush only; the outline uses the pen the caller has selected.
  dc.SetBrush(filled ? *wxBLACK_BRUSH : *wxTRANSPARENT_BRUSH);
  const PVMapBox box = shape.GetBox().Normalized();
  switch (shape.GetKind()) {
    case PVMapShape::kCircle: {
      const auto& circle = static_cast<const PVMapCircle&>(shape);
      dc.DrawCircle(circle.GetCentre().x, circle.GetCentre().y, circle.GetRadius());
      break;
    }
    case PVMapShape::kPolygon: {
      const auto& polygon = static_cast<const PVMapPolygon&>(shape);
      std::vector<wxPoint> points;
      for (const PVMapPoint& v : polygon.GetVertices()) points.emplace_back(v.x, v.y);
      // A polygon still being drawn is an open line ending at the rubber point: one vertex plus
      // that point already makes a segment. A finished one is closed and filled by the odd-even
      // rule. Both need at least two points.
      if (polygon.IsTracking()) {
        points.emplace_back(polygon.GetRubberPoint().x, polygon.GetRubberPoint().y);
        if (points.size() > 1) dc.DrawLines(int(points.size()), points.data());
      } else if (points.size() > 1) {
        dc.DrawPolygon(int(points.size()), points.data(), 0, 0, wxODDEVEN_RULE);
      }
      break;
    }
    default: dc.DrawRectangle(rectOf(box)); break;
  }
}

void PVWxImageMapWindow::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  const wxRect all(GetClientSize());
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  const bool hotspots = editor_.GetTool() == PVImageMapEditor::kHotspotTool;
  // The painter gets the covered area in the parent's coordinates, hence GetPosition. In the
  // hotspot tool it is not called, so the shapes stand on plain white with the selected ones
  // filled black.
  if (!hotspots && host_.paintBelow) host_.paintBelow(dc, wxRect(GetPosition(), all.GetSize()));
  // Outlines in a colour that stands out from most pictures: magenta with a
  // dark edge.
  dc.SetPen(wxPen(wxColour(255, 0, 255), kOutlineWidth));
  const auto& shapes = editor_.GetShapes();
  // Painted from the last to the first, so that where shapes overlap the first in the list ends up
  // on top.
  for (auto it = shapes.rbegin(); it != shapes.rend(); ++it)
    PaintShape(dc, **it, hotspots && editor_.IsSelected(it->get()));
  if (const PVMapShape* building = editor_.GetShapeUnderConstruction()) PaintShape(dc, *building, false);
  if (hotspots) return;
  dc.SetPen(*wxBLACK_PEN);
  dc.SetBrush(*wxWHITE_BRUSH);
  // Handles are numbered from 1 to HandleCount inclusive, not from 0.
  for (const PVMapShape* shape : editor_.GetSelected())
    for (int n = 1; n <= shape->HandleCount(); ++n) {
      const PVMapPoint h = shape->GetHandle(n);
      // Shifting by 3 centres the 7-pixel square on its point: a handle at 50 covers 47 to 53.
      dc.DrawRectangle(h.x - 3, h.y - 3, kHandleSize, kHandleSize);
    }
  if (const auto band = editor_.GetRubberBand()) {
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(rectOf(band->Normalized()));
  }
}

// ---- Input ----

void PVWxImageMapWindow::OnMouse(wxMouseEvent& event) {
  const PVMapPoint p{event.GetX(), event.GetY()};
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_LEFT_DOWN) {
    // Takes the focus on a press so that later keys reach this map; TakesKey depends on it too.
    SetFocus();
    editor_.MouseDown(p, keyState(event));
  } else if (type == wxEVT_LEFT_UP) {
    editor_.MouseUp(p, keyState(event));
  } else if (type == wxEVT_MOTION) {
    editor_.MouseMove(p, keyState(event));
  } else if (type != wxEVT_LEFT_DCLICK || !editor_.DoubleClick(p)) {
    // Reached by a right-button release and by a double click the editor declines. Mouse events do
    // not travel to the parent by themselves, so propagation must be switched on before Skip.
    event.ResumePropagation(wxEVENT_PROPAGATE_MAX);
    event.Skip();
  }
}

void PVWxImageMapWindow::OnKeyDown(wxKeyEvent& event) {
  const int code = EditorKeyOf(event);
  // Escape with nothing left to cancel closes the editor; the page keeps
  // the map it committed.
  if (code == PVImageMapEditor::kEscape && editor_.IsIdle()) {
    // Destroying the window inside its own key handler would leave wx working with a deleted
    // object, so it waits until the event has been dealt with.
    CallAfter([this] { Destroy(); });
    return;
  }
  // Returning without Skip also suppresses the character event for this key, so a key the editor
  // has used does not arrive a second time in OnChar.
  if (code != 0 && editor_.KeyDown(code, event.ShiftDown(), event.ControlDown())) return;
  event.ResumePropagation(wxEVENT_PROPAGATE_MAX);
  event.Skip();
}

// Backspace, and Enter with nothing to act on, go on to the window below;
// other characters stay here, so that none is typed into the page.
void PVWxImageMapWindow::OnChar(wxKeyEvent& event) {
  const wxChar c = event.GetUnicodeKey();
  // Enter belongs to the page only in the select tool with nothing selected; otherwise it is
  // treated like any other character.
  const bool enterForBelow = c == WXK_RETURN && editor_.GetSelected().empty() &&
                             editor_.GetTool() == PVImageMapEditor::kSelectTool;
  if (c == WXK_BACK || enterForBelow) {
    event.ResumePropagation(wxEVENT_PROPAGATE_MAX);
    event.Skip();
    return;
  }
  // WXK_NONE marks keys that have no Unicode character. What the editor does not want is dropped
  // here.
  if (c != WXK_NONE && PVImageMapEditor::WantsChar(char16_t(c))) editor_.Char(char16_t(c));
}

// ---- The area dialog ----

bool pvWxEditMapArea(wxWindow* parent, PVMapShape& shape) {
  wxDialog dialog(parent, wxID_ANY, "Area", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
  auto* grid = new wxFlexGridSizer(2, wxSize(6, 6));
  grid->AddGrowableCol(1);
  const auto field = [&](int id, const char* label, const std::u16string& value) {
    grid->Add(new wxStaticText(&dialog, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
    auto* edit = new wxTextCtrl(&dialog, id, pvToWx(value), wxDefaultPosition, wxSize(280, -1));
    edit->SetMaxLength(PVMapShape::kTextLimit);
    grid->Add(edit, 1, wxEXPAND);
    return edit;
  };
  wxTextCtrl* href = field(1001, "&Link:", shape.GetHref());
  wxTextCtrl* comment = field(1005, "&Comment:", shape.GetComment());
  wxTextCtrl* alt = field(1007, "&Alternative text:", shape.GetAlt());
  wxTextCtrl* target = field(1008, "&Frame:", shape.GetTarget());
  auto* browse = new wxButton(&dialog, 1010, "&Browse...");
  // Capturing by reference works because the dialog and href outlive every click: the handler can
  // run only while ShowModal below is active.
  browse->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
    wxFileDialog chooser(&dialog, "Link to", wxEmptyString, wxEmptyString, "*", wxFD_OPEN);
    if (chooser.ShowModal() == wxID_OK && !chooser.GetPath().empty()) href->ChangeValue(chooser.GetPath());
  });
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(grid, 1, wxEXPAND | wxALL, 10);
  top->Add(browse, 0, wxLEFT | wxRIGHT, 10);
  top->Add(dialog.CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
  dialog.SetSizerAndFit(top);
  href->SetFocus();
  if (dialog.ShowModal() != wxID_OK) return false;
  // SetTexts takes link, alternative text, frame, comment, which is not the order of the rows
  // above. All four are strings, so the compiler would not notice a swap.
  shape.SetTexts(pvFromWx(href->GetValue()), pvFromWx(alt->GetValue()), pvFromWx(target->GetValue()),
                 pvFromWx(comment->GetValue()));
  return true;
}
