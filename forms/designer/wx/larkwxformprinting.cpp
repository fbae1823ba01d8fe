#include "forms/designer/wx/larkwxformprinting.h"

#include "forms/designer/view/larkdesignview.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/framework/wx/larkwxdc.h"

#include <algorithm>

#include <wx/frame.h>
#include <wx/printdlg.h>

namespace {

// The printer and page choices of the process's last job.
wxPrintDialogData& formPrintData() {
  static wxPrintDialogData data;
  return data;
}

// The part of the form that is printed, in its own units: the objects draw on paper at their own size.
wxSize printedFormSize(const CLarkView& view) {
  const CLarkViewOb* form = view.GetViewObject();
  if (view.IsScaled() && form) return {std::max(1, form->m_nScrollWidth), std::max(1, form->m_nScrollHeight)};
  const LarkSize client = view.GetClientSize();
  const PVInt32 zoom = view.GetZoom() > 0 ? view.GetZoom() : 100;
  return {std::max(1, client.cx * 100 / zoom), std::max(1, client.cy * 100 / zoom)};
}

}  // namespace

LarkWxFormPrintout::LarkWxFormPrintout(CLarkView& view, const wxString& title) : wxPrintout(title), m_view(view) {}

void LarkWxFormPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
  *minPage = *maxPage = *pageFrom = *pageTo = 1;
}

bool LarkWxFormPrintout::OnPrintPage(int page) {
  wxDC* paper = GetDC();
  if (page != 1 || !paper) return false;
  const wxSize form = printedFormSize(m_view);
  // As large as on the screen; a form larger than the page is fitted to it.
  // The scale is the page's logical one: the objects set the surface's own
  // scale (the zoom) as they draw.
  MapScreenSizeToPage();
  double sx = 1, sy = 1;
  paper->GetUserScale(&sx, &sy);
  const wxRect paperArea = GetLogicalPageRect();
  const double fit = form.x > paperArea.width || form.y > paperArea.height
                         ? std::min(double(paperArea.width) / form.x, double(paperArea.height) / form.y)
                         : 1.0;
  paper->SetUserScale(1, 1);
  paper->SetLogicalScale(sx * fit, sy * fit);
  LarkWxDC dc(*paper, true);
  const LarkRect all{0, 0, form.x, form.y};
  if (m_view.IsDesignMode()) m_view.DrawDesignObjects(dc, all);
  else m_view.DrawObjects(dc, all);
  return true;
}

bool LarkWxPrintForm(wxWindow& parent, CLarkView& view, const wxString& title) {
  wxPrinter printer(&formPrintData());
  LarkWxFormPrintout printout(view, title);
  if (!printer.Print(wxGetTopLevelParent(&parent), &printout, true)) return false;
  formPrintData() = printer.GetPrintDialogData();
  return true;
}

wxFrame* LarkWxShowFormPreview(wxFrame& frame, CLarkView& view, const wxString& title) {
  auto* preview = new wxPrintPreview(new LarkWxFormPrintout(view, title), new LarkWxFormPrintout(view, title),
                                     &formPrintData());
  if (!preview->IsOk()) {
    delete preview;
    return nullptr;
  }
  view.OnBeginPrinting(true);
  auto* window = new wxPreviewFrame(preview, &frame, title, frame.GetPosition(), frame.GetSize());
  window->Bind(wxEVT_CLOSE_WINDOW, [&view](wxCloseEvent& event) {
    view.OnEndPrinting(true);
    event.Skip();
  });
  window->Initialize();
  window->Show();
  return window;
}
