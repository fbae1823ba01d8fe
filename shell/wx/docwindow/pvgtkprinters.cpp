/*
 * Lists the printers GTK knows and points wxWidgets print data at one of them by name.
 */
#include "shell/wx/docwindow/pvgtkprinters.h"

#include "platform/text/pvutf.h"

#include <wx/cmndata.h>
#include <wx/gtk/print.h>

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

namespace {

gboolean addPrinter(GtkPrinter* printer, gpointer data) {
  auto& printers = *static_cast<std::vector<PVPrinterEntry>*>(data);
  // The file-writing printer is told apart by the type name of its backend, not by its display
  // name.
  const char* backend = G_OBJECT_TYPE_NAME(gtk_printer_get_backend(printer));
  printers.push_back({pvFromUtf8(gtk_printer_get_name(printer)), gtk_printer_is_default(printer) != FALSE,
                      backend && std::string_view(backend) == "GtkPrintBackendFile"});
  return FALSE;  // every printer
}

}  // namespace

std::vector<PVPrinterEntry> pvListPrinters() {
  std::vector<PVPrinterEntry> printers;
  // TRUE makes the call wait until the enumeration is finished, so the local vector is complete on
  // return and outlives the callbacks.
  gtk_enumerate_printers(addPrinter, &printers, nullptr, TRUE);
  return printers;
}

void pvAimPrintData(wxPrintData& data, const std::u16string& printer) {
  data.SetPrinterName(pvToUtf8(printer));
  data.ConvertToNative();
  auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
  if (!native) return;
  GtkPrintSettings* settings = native->GetPrintConfig();
  // Written after ConvertToNative, so that the conversion cannot overwrite the name. Without
  // native GTK data only the wxPrintData carries it.
  gtk_print_settings_set_printer(settings, pvToUtf8(printer).c_str());
}
