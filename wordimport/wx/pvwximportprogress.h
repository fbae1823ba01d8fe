#pragma once

#include "wordimport/driver/pvimportprogress.h"

#include <memory>

class wxWindow;

// The import's modeless progress dialog over the owner, which it disables
// while it lives.
std::unique_ptr<PVImportProgress> pvMakeWxImportProgress(wxWindow* owner);
