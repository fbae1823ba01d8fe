#pragma once

#include "forms/designer/view/larkdesignscripts.h"

// The scripts of a view that holds embedded objects: every named embedded
// object is declared to the scripts as <name>_X before the name table.
class CLarkOleScripts : public CLarkDesignScripts {
public:
  using CLarkDesignScripts::CLarkDesignScripts;
  bool BuildNameTable(std::vector<LarkNameEntry>& table, LarkCompileText* out, bool fill) override;
};
