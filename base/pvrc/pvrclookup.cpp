#include "base/pvrc/pvconfiglogs.h"
#include "base/pvrc/pvrc.h"
#include "base/pvrc/pvrcreport.h"
#include "base/pvrc/pvrcstate.h"
#include "platform/text/pvutf.h"

#include <cstdlib>

namespace {

constexpr std::u16string_view kAnyProgram = u"*";

// Clears a record's busy flag however its expansion ends.
class BusyMark {
public:
  explicit BusyMark(PVRcVariable& record) : record_(record) { record_.busy = true; }
  ~BusyMark() { record_.busy = false; }
  BusyMark(const BusyMark&) = delete;
  BusyMark& operator=(const BusyMark&) = delete;

private:
  PVRcVariable& record_;
};

std::optional<std::u16string> expandBody(std::u16string_view name, std::u16string_view value,
                                         const std::optional<std::u16string>& dflt) {
  const std::u16string nameText(name);
  const std::u16string shown = rcShown(name, value);
  std::u16string out;
  for (std::size_t at = 0; at < value.size();) {
    if (value[at] != u'$') {
      out += value[at++];
      continue;
    }
    if (at + 1 < value.size() && value[at + 1] == u'$') {
      out += u'$';
      at += 2;
      continue;
    }
    if (at + 1 == value.size() || value[at + 1] != u'{') {
      rcerror(RcError::BadDollar, {nameText, shown});
      return dflt;
    }
    if (at + 2 == value.size()) {
      rcerror(RcError::EndsInsideName, {nameText, shown});
      return dflt;
    }
    const std::size_t close = value.find(u'}', at + 2);
    if (close == std::u16string_view::npos) {
      rcerror(RcError::UnclosedName, {nameText, u"{", u"}", u"}"});
      return out;
    }
    if (close == at + 2) {
      rcerror(RcError::EmptyName, {nameText, shown});
      return dflt;
    }
    if (auto inner = rcConfigVar(value.substr(at + 2, close - at - 2), std::u16string())) out += *inner;
    at = close + 1;
  }
  return out;
}

std::optional<std::u16string> expandRecord(PVRcVariable& record, const std::optional<std::u16string>& dflt,
                                           unsigned flags) {
  if ((flags & kRcRaw) || (record.kind & kRcNoExpand)) return record.value;
  const std::u16string value = record.value;
  if (record.busy) {
    const std::u16string shown = rcShown(record.name, value);
    rcerror(RcError::ContainsItself, {record.name, shown, record.name});
    rcTrace(RcTrace::SelfReference, {record.name, shown, rcShown(record.name, dflt.value_or(u"")), record.name});
    return dflt;
  }
  BusyMark mark(record);
  return expandBody(record.name, value, dflt);
}

// The first ordinary record of the name whose qualifier passes, in list order.
template <class Accept>
PVRcVariable* findOrdinary(std::u16string_view name, Accept accept) {
  for (PVRcVariable& record : rcState().variables) {
    if (std::u16string_view(record.name) < name) continue;
    if (record.name != name) break;
    if ((record.kind & kRcOrdinary) && accept(record.qualifier)) return &record;
  }
  return nullptr;
}

PVRcVariable* findForProgram(std::u16string_view name, unsigned flags) {
  const std::u16string& program = rcState().programName;
  if (!program.empty()) {
    const bool anyFirst = flags & kRcAnyProgram;
    if (auto* r = findOrdinary(name, [&](const std::u16string& q) {
          return q == program || (anyFirst && q == kAnyProgram);
        }))
      return r;
    if (auto* r = findOrdinary(name, [&](const std::u16string& q) { return q == program || q == kAnyProgram; }))
      return r;
  }
  return findOrdinary(name, [](const std::u16string& q) { return q.empty(); });
}

void traceFound(const PVRcVariable& record) {
  const std::u16string shown = rcShown(record.name, record.value);
  if (record.qualifier == kAnyProgram)
    rcTrace(RcTrace::FoundAny, {record.name, rcState().programName, record.name, *record.source, shown});
  else if (record.IsQualified())
    rcTrace(RcTrace::FoundQualified, {record.qualifier, record.name, *record.source, shown});
  else
    rcTrace(RcTrace::FoundPlain, {record.name, *record.source, shown});
}

void traceMiss(const std::u16string& name, const std::optional<std::u16string>& dflt) {
  const std::u16string& program = rcState().programName;
  const std::u16string shownDefault = rcShown(name, dflt.value_or(u""));
  if (!program.empty())
    rcTrace(RcTrace::NotFoundProgram,
            {program, name, name, dflt ? u"  Using default value:" : u"", shownDefault}, dflt ? 0 : 3);
  else
    rcTrace(RcTrace::NotFoundPlain, {name, shownDefault}, dflt ? 0 : 2);
}

}  // namespace

std::optional<std::u16string> rcExpandText(std::u16string_view name, std::u16string_view value,
                                           const std::optional<std::u16string>& dflt) {
  return expandBody(name, value, dflt);
}

std::optional<std::u16string> rcLookup(std::u16string_view asked, const std::optional<std::u16string>& dflt,
                                       unsigned flags) {
  rcRequireInitialised();
  const PVRcState& state = rcState();
  if (asked.empty()) {
    rcerror(RcError::LookupNoName, {u"n empty"});
    return std::nullopt;
  }
  std::u16string_view name = asked;
  const std::size_t dot = name.find(u'.');
  if (dot != std::u16string_view::npos && dot + 1 == name.size()) {
    rcTrace(RcTrace::TrailingDot, {std::u16string(asked)});
    return std::nullopt;
  }
  if (dot != std::u16string_view::npos && !state.programName.empty() && name.substr(0, dot) == state.programName)
    name.remove_prefix(dot + 1);

  if (PVRcVariable* record = findForProgram(name, flags)) {
    traceFound(*record);
    return expandRecord(*record, dflt, flags);
  }

  const std::u16string nameText(name);
  const char* environment = std::getenv(pvToUtf8(name).c_str());
  if (environment && *environment) {
    const std::u16string value = pvFromUtf8(environment);
    rcInstall(u"", name, value, kRcOrdinary, u"from the environment", kRcOriginEnvironment, false);
    rcTrace(RcTrace::FoundEnvironment, {nameText, nameText, rcShown(name, value)});
    if (PVRcVariable* record = rcFindRecord(u"", name)) return expandRecord(*record, dflt, flags);
  }

  traceMiss(nameText, dflt);
  if (!dflt || (flags & kRcRaw)) return dflt;
  return expandBody(name, *dflt, dflt);
}

std::optional<std::u16string> rcConfigVar(std::u16string_view name, const std::optional<std::u16string>& dflt) {
  if (rcState().traceLevel != 0) {
    const std::u16string text(name);
    pvLogVariableName(text.c_str());
  }
  return rcLookup(name, dflt, 0);
}

PVWChar* getrc(const PVWChar* name, const PVWChar* defaultValue, unsigned flags) {
  rcRequireInitialised();
  if (!name) {
    rcerror(RcError::LookupNoName, {u" NULL"});
    return nullptr;
  }
  std::optional<std::u16string> dflt;
  if (defaultValue) dflt = std::u16string(pvU16View(defaultValue));
  return rcHeapCopy(rcLookup(pvU16View(name), dflt, flags));
}

PVWChar* pvGetConfigVar(const PVWChar* name, const PVWChar* defaultValue) {
  if (!name) return getrc(name, defaultValue, 0);
  std::optional<std::u16string> dflt;
  if (defaultValue) dflt = std::u16string(pvU16View(defaultValue));
  rcRequireInitialised();
  return rcHeapCopy(rcConfigVar(pvU16View(name), dflt));
}

int setrc(const PVWChar* name, const PVWChar* value) {
  if (!rcIsInitialised()) return 0;
  if (!name) return install(nullptr, name, value, kRcOrdinary, nullptr, kRcOriginFile, true);
  const PVRcState& state = rcState();
  return rcInstall(state.programName, pvU16View(name), pvU16View(value), kRcOrdinary,
                   state.userFile.value_or(u""), kRcOriginFile, true)
             ? 1
             : 0;
}
