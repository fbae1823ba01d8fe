/*
 * Keeps the process-wide store of configuration records and the ways into it. The public install()
 * turns its pointers into views for rcInstall, which asks rcFindRecord for an existing record and
 * either updates it or inserts a new one at its sorted place. Both rely on the list staying in
 * ascending name order. Records point to source texts interned in the same state, so an entry must
 * stay in that set as long as a record uses it.
 */
#include "base/pvrc/pvrcstate.h"

#include "base/pvrc/pvinigetters.h"
#include "base/pvrc/pvrc.h"
#include "base/pvrc/pvrcreport.h"
#include "base/memory/pvwcs.h"
#include "platform/os/pvconfigvalues.h"
#include "platform/text/pvutf.h"

#include <string>

namespace {

constexpr std::u16string_view kPvdir = u"PVDIR";
constexpr std::u16string_view kPvconfig = u"PVCONFIG";

std::u16string_view dotOf(std::u16string_view qualifier) { return qualifier.empty() ? u"" : u"."; }

}  // namespace

PVRcState& rcState() {
  static PVRcState state;
  // The platform's layers read their variables through the library once it
  // holds any: before, every variable has its default there as here.
  [[maybe_unused]] static const bool readerInstalled = (pvSetConfigIntReader(&pvGetIniInt), true);
  return state;
}

// The closed test comes first, so a library that is closed and has no initialisation left reports
// the use after closing.
void rcRequireInitialised() {
  const PVRcState& state = rcState();
  if (state.closed) rcerror(RcError::GetAfterClose);
  if (state.initCount == 0) rcerror(RcError::GetBeforeInit);
}

const std::u16string* rcInternSource(std::u16string_view source) {
  auto& sources = rcState().sources;
  auto found = sources.find(source);
  // A std::set never moves its nodes, so the returned address stays valid as more sources are
  // added, and equal texts share one address.
  if (found == sources.end()) found = sources.emplace(source).first;
  return &*found;
}

PVRcVariable* rcFindRecord(std::u16string_view qualifier, std::u16string_view name, bool options) {
  for (PVRcVariable& record : rcState().variables) {
    // Ascending order lets the scan stop at the first larger name. Several records may share a
    // name, so equal names are told apart by qualifier and options flag.
    if (record.name < name) continue;
    if (record.name != name) break;
    if (record.qualifier == qualifier && ((record.kind & kRcOptions) != 0) == options) return &record;
  }
  return nullptr;
}

bool rcInstall(std::u16string_view qualifier, std::u16string_view name, std::u16string_view value,
               PVUInt16 kind, std::u16string_view source, PVUInt16 origin, bool changed) {
  PVRcState& state = rcState();
  if (name.empty()) {
    rcerror(RcError::InstallEmptyName);
    return false;
  }
  const std::u16string qual(qualifier);
  const std::u16string nameText(name);
  const std::u16string valueText(value);
  const std::u16string sourceText(source);

  if (PVRcVariable* record = rcFindRecord(qualifier, name, (kind & kRcOptions) != 0)) {
    // An existing plain PVDIR is not replaced here, and a plain PVCONFIG only during
    // initialisation; qualified records of these names take the ordinary path.
    if (name == kPvdir && qualifier.empty()) {
      rcTrace(RcTrace::PvdirRefused, {nameText, rcShown(name, value), sourceText});
      return false;
    }
    if (name == kPvconfig && qualifier.empty() && !state.initialising) {
      rcTrace(RcTrace::PvconfigRefused, {nameText, rcShown(name, value), sourceText});
      return false;
    }
    // Traced before the assignments below, while the record still holds the old value and source.
    rcTrace(RcTrace::Duplicate, {qual, std::u16string(dotOf(qualifier)), nameText, rcShown(name, record->value),
                                 *record->source, rcShown(name, value), sourceText});
    record->value = valueText;
    record->changed = changed;
    record->source = rcInternSource(source);
    return true;
  }

  // Stops at the first name not less than the new one, so a new record goes before older ones of
  // the same name.
  auto at = state.variables.begin();
  while (at != state.variables.end() && at->name < name) ++at;
  PVRcVariable record;
  record.name = nameText;
  record.kind = kind;
  record.origin = origin;
  record.source = rcInternSource(source);
  record.qualifier = qual;
  record.value = valueText;
  record.changed = changed;
  state.variables.insert(at, std::move(record));
  rcTrace(RcTrace::NewVariable, {qual, std::u16string(dotOf(qualifier)), nameText, rcShown(name, value)});
  return true;
}

int install(const PVWChar* qualifier, const PVWChar* name, const PVWChar* value, PVUInt16 kind,
            const PVWChar* source, PVUInt16 origin, bool changed) {
  if (!name) {
    rcerror(RcError::InstallNullName);
    return 0;
  }
  return rcInstall(pvU16View(qualifier), pvU16View(name), pvU16View(value), kind, pvU16View(source), origin,
                   changed)
             ? 1
             : 0;
}

PVWChar* rcHeapCopy(const std::optional<std::u16string>& text) {
  if (!text) return nullptr;
  PVWChar* copy = pvWcsAlloc(text->size());
  if (!copy) rcerror(RcError::MemoryExhausted, {std::to_string((text->size() + 1) * sizeof(PVWChar))});
  pvWcsCopyN(copy, text->data(), text->size());
  copy[text->size()] = 0;
  return copy;
}
