#include "shell/wx/docwindow/pvgtkpdfexport.h"

#include "platform/text/pvutf.h"

#include <wx/cmndata.h>
#include <wx/dcprint.h>
#include <wx/gtk/print.h>
#include <wx/print.h>

#include <gtk/gtk.h>

#include <memory>

namespace {

// One export: the printout, the print data whose native half carries the
// print context, and the device context drawing into it, made when the
// print begins and kept to its end, as the printout keeps its fonts on it.
struct Export {
  wxPrintout& printout;
  wxPrintData& data;
  std::unique_ptr<wxPrinterDC> dc;
  int firstPage = 1;
};

wxGtkPrintNativeData* nativeOf(wxPrintData& data) {
  return dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
}

// The printout on a device context of the page: its resolution and sizes.
void setUpPrintout(wxPrintout& printout, wxPrinterDC& dc) {
  printout.SetDC(&dc);
  const int resolution = dc.GetResolution();
  printout.SetPPIPrinter(resolution, resolution);
  const wxSize screen = wxGetDisplayPPI();
  printout.SetPPIScreen(screen.x, screen.y);
  int width = 0, height = 0, widthMM = 0, heightMM = 0;
  dc.GetSize(&width, &height);
  printout.SetPageSizePixels(width, height);
  printout.SetPaperRectPixels(wxRect(0, 0, width, height));
  dc.GetSizeMM(&widthMM, &heightMM);
  printout.SetPageSizeMM(widthMM, heightMM);
}

void beginPrint(GtkPrintOperation* operation, GtkPrintContext* context, gpointer data) {
  auto& job = *static_cast<Export*>(data);
  nativeOf(job.data)->SetPrintContext(context);
  job.dc = std::make_unique<wxPrinterDC>(job.data);
  setUpPrintout(job.printout, *job.dc);
  job.printout.OnPreparePrinting();
  int minPage = 1, maxPage = 1, from = 1, to = 1;
  job.printout.GetPageInfo(&minPage, &maxPage, &from, &to);
  job.firstPage = from;
  int pages = 0;
  for (int page = from; page <= to && job.printout.HasPage(page); ++page) ++pages;
  gtk_print_operation_set_n_pages(operation, pages > 0 ? pages : 1);
  job.printout.OnBeginPrinting();
  job.printout.OnBeginDocument(from, to);
}

void drawPage(GtkPrintOperation*, GtkPrintContext*, gint page, gpointer data) {
  auto& job = *static_cast<Export*>(data);
  if (!job.dc || !job.printout.HasPage(job.firstPage + page)) return;
  // The page's start sets the context's scale from the printer's
  // resolution to the page's points.
  job.dc->StartPage();
  job.printout.OnPrintPage(job.firstPage + page);
  job.dc->EndPage();
}

void endPrint(GtkPrintOperation*, GtkPrintContext*, gpointer data) {
  auto& job = *static_cast<Export*>(data);
  job.printout.OnEndDocument();
  job.printout.OnEndPrinting();
  job.printout.SetDC(nullptr);
}

// The paper and orientation the print data names.
GtkPageSetup* pageSetupOf(GtkPrintSettings* settings) {
  GtkPageSetup* setup = gtk_page_setup_new();
  if (GtkPaperSize* paper = gtk_print_settings_get_paper_size(settings)) {
    gtk_page_setup_set_paper_size_and_default_margins(setup, paper);
    gtk_paper_size_free(paper);
  }
  gtk_page_setup_set_orientation(setup, gtk_print_settings_get_orientation(settings));
  return setup;
}

}  // namespace

bool pvExportPdf(wxPrintout& printout, wxPrintData& data, const std::u16string& file) {
  data.ConvertToNative();
  wxGtkPrintNativeData* native = nativeOf(data);
  if (!native) return false;
  Export job{printout, data, nullptr};
  GtkPrintOperation* operation = gtk_print_operation_new();
  GtkPageSetup* setup = pageSetupOf(native->GetPrintConfig());
  gtk_print_operation_set_default_page_setup(operation, setup);
  gtk_print_operation_set_export_filename(operation, pvToUtf8(file).c_str());
  g_signal_connect(operation, "begin-print", G_CALLBACK(beginPrint), &job);
  g_signal_connect(operation, "draw-page", G_CALLBACK(drawPage), &job);
  g_signal_connect(operation, "end-print", G_CALLBACK(endPrint), &job);
  GError* error = nullptr;
  const GtkPrintOperationResult result =
      gtk_print_operation_run(operation, GTK_PRINT_OPERATION_ACTION_EXPORT, nullptr, &error);
  if (error) g_error_free(error);
  job.dc.reset();
  native->SetPrintContext(nullptr);
  g_object_unref(setup);
  g_object_unref(operation);
  return result == GTK_PRINT_OPERATION_RESULT_APPLY;
}
