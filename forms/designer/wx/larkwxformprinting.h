#pragma once

#include <wx/print.h>

class CLarkView;
class wxFrame;
class wxWindow;

// The design view's form on paper: one page with every object as the view
// draws it (no handles, no grid), scaled down when it is larger than the page.
class LarkWxFormPrintout final : public wxPrintout {
public:
  LarkWxFormPrintout(CLarkView& view, const wxString& title);
  bool OnPrintPage(int page) override;
  bool HasPage(int page) override { return page == 1; }
  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;

private:
  CLarkView& m_view;
};

// Prints the form, the printer dialog first; false when it did not print.
bool LarkWxPrintForm(wxWindow& parent, CLarkView& view, const wxString& title);

// Opens the form's print preview in a frame of its own over the design
// frame; the view keeps the frame maximised while it is open and puts it
// back where it stood when it closes. Null when no preview can be made.
wxFrame* LarkWxShowFormPreview(wxFrame& frame, CLarkView& view, const wxString& title);
