/*
 * Carries out the print commands and builds the makers that supply their printouts. Run sends page
 * set-up and the header and footer dialog off first, since they need no maker, then gives the
 * maker to preview or print. PrintTo runs one job without a dialog, to a printer or to a file. Two
 * static objects hold the choices between jobs, and pageSetup passes print data from one to the
 * other and back. A maker captures its decorations when it is built, so later changes of the
 * settings do not reach it.
 */
#include "shell/wx/docwindow/pvwxprinting.h"
#include "shell/wx/docwindow/pvgtkpdfexport.h"
#include "shell/wx/docwindow/pvgtkprinters.h"

#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/wx/srceditprintout.h"
#include "sourceview/wx/srceditwnd.h"

#include "layout/wx/pvwxdisplayprintout.h"
#include "layout/wx/pvwxdisplayprintsource.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/wx/pvwxtext.h"
#include "shell/views/pvheaderfooter.h"
#include "shell/wx/dialogs/pvwxheaderfooterdialog.h"
#include "shell/wx/docwindow/pvwxprintstatus.h"
#include "shell/wx/docwindow/pvwxtextprintout.h"

#include <memory>

#include <wx/printdlg.h>

namespace pvprint {
namespace {

// The printer, page and range choices of the last job.
wxPrintDialogData& printDialogData() {
  // Made at the first call and not at program load, when the toolkit is not yet running.
  static wxPrintDialogData data;
  return data;
}

wxPageSetupDialogData& pageSetupData() {
  static wxPageSetupDialogData data;
  return data;
}

// The header, footer and printer font as the settings give them now.
PVPrintDecorations currentDecorations(const std::u16string& path) {
  const PVHeaderFooterTexts texts = pvCurrentHeaderFooter();
  PVPrintDecorations decorations;
  // The six texts lie in one array, headers first: for i = 1 the header is parts[1] and the footer
  // parts[4].
  for (std::size_t i = 0; i < 3; ++i) {
    decorations.headers[i] = texts.parts[i];
    decorations.footers[i] = texts.parts[i + 3];
  }
  if (!texts.fontName.empty()) decorations.fontName = texts.fontName;
  // A size stored by the dialog counts once the settings are read again:
  // until then it may lie outside what start-up accepts.
  const int points = pvSettings().wysiwg_printer_font_size;
  // Both ends count: 4 and 200 are taken, while 3 or 201 leaves the default size of the
  // decorations.
  if (points >= 4 && points <= 200) decorations.fontSize = points;
  decorations.path = path;
  return decorations;
}

void print(wxWindow* parent, const PrintoutMaker& make, const std::u16string& title, bool prompt) {
  // The job carries the document's name, cut short.
  std::unique_ptr<wxPrintout> printout = make(pvFromWx(pvPrintJobName(pvToWx(title))));
  if (!printout) return;
  wxPrinter printer(&printDialogData());
  // Refers to the printout instead of owning it, so it is declared after it and destroyed before
  // it.
  PVWxPrintStatusPrintout status(*printout, parent, printDialogData().GetPrintData().GetPrinterName());
  if (printer.Print(parent, &status, prompt)) {
    // The choices are kept only after a job that went through; a cancelled or failed one leaves
    // the earlier ones in place.
    printDialogData() = printer.GetPrintDialogData();
    return;
  }
  // Print also returns false when the user cancels, which is no error and gets no message.
  if (wxPrinter::GetLastError() == wxPRINTER_ERROR) pvErrorBox(u"The document could not be printed.");
}

void preview(wxWindow* parent, const PrintoutMaker& make, const std::u16string& title) {
  // The preview draws its pages with the first printout and prints with the second. Until both are
  // released to it they belong to this function, so if one cannot be made the other is freed on
  // return.
  std::unique_ptr<wxPrintout> pages = make(title), forPrinting = make(title);
  if (!pages || !forPrinting) return;
  auto* printPreview = new wxPrintPreview(pages.release(), forPrinting.release(), &printDialogData());
  if (!printPreview->IsOk()) {
    // No frame has taken the preview yet, so it is deleted here, and the two printouts go with it.
    delete printPreview;
    pvErrorBox(u"The print preview could not be made: no printer is set up.");
    return;
  }
  auto* frame = new wxPreviewFrame(printPreview, parent, "Print Preview - " + pvToWx(title),
                                   wxDefaultPosition, wxSize(800, 700));
  frame->Centre();
  // Builds the preview's canvas and control bar, so it has to come before Show; from here on the
  // frame owns the preview and deletes it when it closes.
  frame->Initialize();
  frame->Show();
}

void pageSetup(wxWindow* parent) {
  // The dialog starts from the printer and paper of the last print job, and on OK the result goes
  // back to the print data so that the next job uses it. Cancel changes neither the stored set-up
  // nor the print data.
  pageSetupData().SetPrintData(printDialogData().GetPrintData());
  wxPageSetupDialog dialog(parent, &pageSetupData());
  if (dialog.ShowModal() != wxID_OK) return;
  pageSetupData() = dialog.GetPageSetupDialogData();
  printDialogData().SetPrintData(pageSetupData().GetPrintData());
}

}  // namespace

bool IsPrintCommand(int id) {
  return id == kPageSetup || id == kPrint || id == kPrintDirect || id == kPrintPreview || id == kHeaderFooter;
}

void Run(int id, wxWindow* windowParent, const PrintoutMaker& make, const std::u16string& title) {
  // The toolkit's print dialogs want a top-level window as their parent.
  wxWindow* parent = wxGetTopLevelParent(windowParent);
  switch (id) {
    case kPageSetup: pageSetup(parent); return;
    case kHeaderFooter: pvEditPrintHeaderFooter(parent); return;
    default: break;
  }
  if (!make) return;
  // Whatever is not a preview prints, and only kPrint brings up the dialog. Other ids would print
  // as well, so callers must ask IsPrintCommand first.
  if (id == kPrintPreview) preview(parent, make, title);
  else print(parent, make, title, id == kPrint);
}

bool PrintTo(wxWindow* windowParent, const PrintoutMaker& make, const std::u16string& title,
             const std::u16string& printer, const std::u16string& file) {
  // Calling an empty std::function throws, so a missing maker is turned into a null printout and a
  // false result.
  std::unique_ptr<wxPrintout> printout = make ? make(pvFromWx(pvPrintJobName(pvToWx(title)))) : nullptr;
  if (!printout) return false;
  // The process's choices of paper and pages, for this job.
  wxPrintDialogData data(printDialogData());
  // With a file given, the pages go to the PDF export and the printer's name plays no part.
  if (!file.empty()) return pvExportPdf(*printout, data.GetPrintData(), file);
  pvAimPrintData(data.GetPrintData(), printer);
  wxPrinter job(&data);
  wxWindow* parent = wxGetTopLevelParent(windowParent);
  PVWxPrintStatusPrintout status(*printout, parent, pvToWx(printer));
  return job.Print(parent, &status, false);
}

PrintoutMaker DisplayPrintouts(PVWxDisplayWindow& window, const std::u16string& path) {
  // The printouts of one job share the display: the source lives as long as
  // they do.
  auto source = std::make_shared<PVWxDisplayPrintSource>(window);
  return [source, decorations = currentDecorations(path)](const std::u16string& title) {
    return std::unique_ptr<wxPrintout>(std::make_unique<PVWxDisplayPrintout>(source, decorations, pvToWx(title)));
  };
}

// The text is moved into the maker and stays there, so the maker can be called more than once, as
// a preview does.
PrintoutMaker TextPrintouts(std::u16string text, const std::u16string& path) {
  return [text = std::move(text), decorations = currentDecorations(path)](const std::u16string& title) {
    return std::unique_ptr<wxPrintout>(
        std::make_unique<PVWxTextPrintout>(text, pvToWx(title), wxFONTFAMILY_TELETYPE, decorations));
  };
}

PrintoutMaker SourcePrintouts(SrcEditWnd& editor, const std::u16string& path) {
  SrcEditBuffer& buffer = editor.Buffer();
  std::vector<std::u16string> lines;
  // Copies the lines, so the printouts do not depend on later edits of the buffer. Each is cut to
  // the length the line reports; whatever its view holds beyond that is not printed.
  for (const SrcEditLine* line = buffer.GetFirstLine(); line; line = line->next)
    lines.emplace_back(line->text.View().substr(0, std::size_t(line->GetTextLength())));
  return [lines = std::move(lines), decorations = currentDecorations(path), font = editor.GetEditorFont(),
          numbers = buffer.GetLineNumbering(), tabs = buffer.GetTabSize()](const std::u16string& title) {
    return std::unique_ptr<wxPrintout>(
        std::make_unique<SrcEditPrintout>(lines, decorations, font, numbers, tabs, pvToWx(title)));
  };
}

}  // namespace pvprint
