#pragma once

#include "shell/startup/pvprintdestination.h"

#include <string>
#include <vector>

class wxPrintData;

// The printers of the print system, as the toolkit's print dialog lists
// them: the spoolers' queues and the printer that writes files.
std::vector<PVPrinterEntry> pvListPrinters();

// Aims the print data at the printer of that name.
void pvAimPrintData(wxPrintData& data, const std::u16string& printer);
