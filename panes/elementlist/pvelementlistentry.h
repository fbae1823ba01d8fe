#pragma once

#include "base/core/pvtypes.h"
#include "base/encoding/pvqname.h"
#include "model/doctype/pvvalidator.h"

#include <memory>
#include <string>
#include <vector>

class PVDocEditor;

// One element type offered by the element list.
struct PVElementListEntry {
  std::u16string label;        // the customization's short description, else the name
  PVQName name;
  std::u16string description;  // the long description, else the name; empty when none
  bool required = false;       // the rules checker wants it next at this point
  PVInt16 id = -1;
  PVUInt16 usageCount = 0;     // how often the document type has seen it used
};

using PVElementListItems = std::vector<std::unique_ptr<PVElementListEntry>>;

// The entries the element list shows, in display order; the update macro may
// rewrite them before they are shown.
extern PVElementListItems gElementListItems;
// The name the next fill selects when it is listed.
extern PVQName gElementListNameToSelect;
// The element being applied, set only while an apply macro runs.
extern PVQName gElementListSelectedName;

// Highest usage count first.
bool pvCompareUsageDescending(const PVElementListEntry& first, const PVElementListEntry& second);
// Labels in alphabetical order, ignoring case.
bool pvCompareLabelsNoCase(const PVElementListEntry& first, const PVElementListEntry& second);
// One entry per checker answer, in its order.
std::vector<PVElementListEntry> pvCollectElementListEntries(const PVDocEditor& editor, const PVAllowedList& result);
// Keeps at most the ten most used entries that were used at all, then sorts
// whatever is kept by label.
void pvSortElementListEntries(std::vector<PVElementListEntry>& entries, bool usageTab);
// Every run of white space (no-break space included) becomes one space.
std::u16string pvNormalizeSpaces(std::u16string_view text);
