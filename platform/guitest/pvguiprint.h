// Printing in tests: a printout driven as a printer drives it into a
// PostScript file, and the pages of that file read back as a printer would
// give them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/cmndata.h>

class wxPrintout;

namespace pvguitest {

// Prints every page `printout` offers into the PostScript file `path` on
// `paper`, running `afterPage` (when given) after each page. Answers the
// number of pages printed (0 when no PostScript output could be made).
int PrintToPostScript(wxPrintout& printout, const std::string& path, wxPaperSize paper,
                      const std::function<void()>& afterPage = {});

// Whether the PDF tools that `PdfPageTexts` needs are installed.
bool HavePdfTools();

// The text of each page of the PostScript file, read from the PDF made of it
// (`outStem`.pdf); each page is also written as a picture to look at
// (`outStem`-N.png). Empty when the tools fail.
std::vector<std::string> PdfPageTexts(const std::string& postScriptPath, const std::string& outStem);

}  // namespace pvguitest
