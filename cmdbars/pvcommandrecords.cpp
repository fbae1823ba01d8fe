/*
 * Keeps command records in a map by id; a new record is a copy of a given source or of the
 * template, and its texts can then be replaced in place.
 */
#include "cmdbars/pvcommandrecords.h"

PVCommandRecord* PVCommandRecords::Find(int id) {
  const auto found = records_.find(id);
  return found == records_.end() ? nullptr : &found->second;
}

const PVCommandRecord* PVCommandRecords::Find(int id) const {
  const auto found = records_.find(id);
  return found == records_.end() ? nullptr : &found->second;
}

bool PVCommandRecords::Create(const PVCommandRecord* source, int id, bool hasImage) {
  const bool fromTemplate = !source;
  if (fromTemplate) source = Find(kTemplateCommand);
  if (!source) return false;
  PVCommandRecord copy = *source;
  // Applied to the copy, so the template keeps its own flag; with an explicit source the argument
  // is ignored.
  if (fromTemplate) copy.hasImage = hasImage;
  records_[id] = std::move(copy);
  return true;
}

bool PVCommandRecords::SetText(int id, int which, std::optional<std::u16string_view> text) {
  PVCommandRecord* record = Find(id);
  if (!record) return false;
  // Any value of which other than kToolTip selects the description.
  std::u16string& target = which == kToolTip ? record->toolTip : record->description;
  target = text ? std::u16string(*text) : std::u16string();
  return true;
}
