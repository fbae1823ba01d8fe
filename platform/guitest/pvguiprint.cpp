/*
 * Drives a wxPrintout through the calls of a print run with a PostScript file as the printer, and
 * reads such a file back through outside programs. The printout gets its DC, resolutions and page
 * size before it prepares and tells its page range. Reading back stops with an empty answer at the
 * first program that fails.
 */
#include "platform/guitest/pvguiprint.h"

#include "platform/os/pvspawn.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <wx/dcps.h>
#include <wx/print.h>

namespace pvguitest {

int PrintToPostScript(wxPrintout& printout, const std::string& path, wxPaperSize paper,
                      const std::function<void()>& afterPage) {
  wxPrintData data;
  data.SetPrintMode(wxPRINT_MODE_FILE);
  data.SetFilename(path);
  data.SetPaperId(paper);
  wxPostScriptDC dc(data);
  if (!dc.IsOk()) return 0;
  // The printout holds a bare pointer to this local DC, so it is set back to null before the
  // function returns.
  printout.SetDC(&dc);
  printout.SetPPIScreen(96, 96);
  const wxSize ppi = dc.GetPPI();
  printout.SetPPIPrinter(ppi.x, ppi.y);
  const wxSize size = dc.GetSize();
  printout.SetPageSizePixels(size.x, size.y);
  printout.OnPreparePrinting();
  int minPage = 0, maxPage = 0, from = 0, to = 0;
  printout.GetPageInfo(&minPage, &maxPage, &from, &to);
  dc.StartDoc("document");
  printout.OnBeginPrinting();
  int printed = 0;
  // Both ends count: from 1 to 3 prints pages 1, 2 and 3, unless HasPage refuses one, which ends
  // the run there.
  for (int page = from; page <= to && printout.HasPage(page); ++page) {
    dc.StartPage();
    if (printout.OnPrintPage(page)) ++printed;
    if (afterPage) afterPage();
    dc.EndPage();
  }
  printout.OnEndPrinting();
  dc.EndDoc();
  printout.SetDC(nullptr);
  return printed;
}

bool HavePdfTools() {
  namespace fs = std::filesystem;
  return fs::exists("/usr/bin/ps2pdf") && fs::exists("/usr/bin/pdftoppm") && fs::exists("/usr/bin/pdftotext");
}

std::vector<std::string> PdfPageTexts(const std::string& postScriptPath, const std::string& outStem) {
  const std::string pdf = outStem + ".pdf", text = outStem + ".txt";
  if (pvRunProgramAndWait({"/usr/bin/ps2pdf", postScriptPath, pdf}) != 0) return {};
  if (pvRunProgramAndWait({"/usr/bin/pdftotext", "-layout", pdf, text}) != 0) return {};
  if (pvRunProgramAndWait({"/usr/bin/pdftoppm", "-png", "-r", "96", pdf, outStem}) != 0) return {};
  std::ifstream in(text);
  std::stringstream content;
  content << in.rdbuf();
  // The text tool ends every page with a form feed.
  std::vector<std::string> pages;
  std::string page;
  for (std::istringstream all(content.str()); std::getline(all, page, '\f');) pages.push_back(page);
  // A, form feed, B, form feed, newline splits into three pieces; the last is blank and no page,
  // so it is dropped.
  if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos) pages.pop_back();
  return pages;
}

}  // namespace pvguitest
