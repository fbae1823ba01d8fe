#pragma once

#include <string>

class wxPrintData;
class wxPrintout;

// Writes the printout's pages as a PDF file, on the paper of the print
// data, without a printer: the toolkit's print system draws the pages into
// the file as it would for a printer. False when nothing was written.
bool pvExportPdf(wxPrintout& printout, wxPrintData& data, const std::u16string& file);
