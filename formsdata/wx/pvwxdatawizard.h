#pragma once

#include "formsdata/datasource/wizard/pvdatawizardmodel.h"

class wxWindow;
class wxWizard;

// The data-source selection wizard on the toolkit: its three pages over the
// model, modal over the parent. Cancel when the program has no window
// system (no application object).
PVWizardEnd pvRunWxDataWizard(PVDataWizardModel& model, long parentWindow);

// The sheet with its pages, for a test to drive: `shown` runs when the
// first page is on the screen, with the sheet.
PVWizardEnd pvRunWxDataWizardSheet(PVDataWizardModel& model, wxWindow* parent, void (*shown)(wxWizard&) = nullptr);
