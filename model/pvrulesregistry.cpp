/*
 * Shares rules objects between users through a vector of slots with use counts. Register either
 * stores the offered object or gives back an equal one, and Release deletes the object with its
 * last use. GetEmptyRules builds on both the search and Register. Searches are linear and compare
 * file names and system ids without case.
 */
#include "model/pvrulesregistry.h"

#include "base/pvwcs.h"
#include "model/pvrules.h"
#include "platform/text/pvcase.h"

#include <algorithm>

namespace {

bool EqualNoCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) { return pvToUpper(x) == pvToUpper(y); });
}

std::u16string_view View(const PVWChar* text) { return text ? std::u16string_view(text) : std::u16string_view(); }

}  // namespace

const PVWChar* pvRulesSuffix(bool xml, bool schema) {
  // The schema flag has no effect unless xml is set.
  if (!xml) return u"rls";
  return schema ? u"rld" : u"rlx";
}

PVWChar* pvCompiledRulesName(const PVWChar* path, bool xml) {
  if (!path) return nullptr;
  std::u16string out(path);
  const std::size_t dot = out.find_last_of(u'.');
  if (dot != std::u16string::npos) {
    // This view points into out, so the suffix is chosen before replace changes the text.
    const std::u16string_view old = std::u16string_view(out).substr(dot);
    // The .xsd test comes before the xml flag: "a.XSD" becomes "a.rld" even when xml is false.
    const char16_t* suffix = EqualNoCase(old, u".xsd") ? u".rld" : xml ? u".rlx" : u".rls";
    out.replace(dot, std::u16string::npos, suffix);
  }
  return pvWcsDup(out.c_str());
}

PVRulesRegistry::~PVRulesRegistry() {
  for (Slot& slot : slots_) delete slot.rules;
}

const PVWChar* PVRulesRegistry::CompiledName(const PVWChar* source, const PVWChar* suffix) {
  std::u16string name(View(source));
  const std::size_t dot = name.find_last_of(u'.');
  if (dot != std::u16string::npos) name.erase(dot);
  name += u'.';
  name += View(suffix);
  lastCompiledName_ = name;
  return lastCompiledName_.c_str();
}

PVInt32 PVRulesRegistry::FindMatching(const PVRulesId& identity, PVUInt8 kind, PVInt32 start) const {
  // A negative start searches from the first slot.
  for (std::size_t i = std::size_t(std::max(start, 0)); i < slots_.size(); ++i) {
    const PVRules* rules = slots_[i].rules;
    if (EqualNoCase(rules->GetId().GetRulesFileName(), identity.GetRulesFileName()) &&
        rules->Matches(identity, kind))
      return PVInt32(i);
  }
  return -1;
}

PVInt32 PVRulesRegistry::FindWellFormed(const PVWChar* systemId, const PVWChar* rulesPath, bool flag) const {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const PVRules* rules = slots_[i].rules;
    const PVRulesId& id = rules->GetId();
    if (id.IsIssued() && rules->IsWellFormedOnly() == flag && EqualNoCase(id.GetSystemId(), View(systemId)) &&
        EqualNoCase(id.GetRulesFileName(), View(rulesPath)))
      return PVInt32(i);
  }
  return -1;
}

PVInt32 PVRulesRegistry::IndexOf(const PVRules* rules) const {
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].rules == rules) return PVInt32(i);
  return -1;
}

// Zero means either an unknown object or one registered without counting a use.
PVInt32 PVRulesRegistry::GetUseCount(const PVRules* rules) const {
  const PVInt32 i = IndexOf(rules);
  return i < 0 ? 0 : slots_[std::size_t(i)].useCount;
}

PVRules* PVRulesRegistry::Register(PVRules* rules, const PVWChar* rulesPath, PVUInt8 kind, bool countUse,
                                   bool* registered) {
  if (registered) *registered = false;
  if (!rules) return nullptr;
  // The name must be set before the search, which compares it; with a null path the rules keep the
  // name they have.
  if (rulesPath) rules->GetId().SetRulesFileName(rulesPath);
  const PVInt32 i = FindMatching(rules->GetId(), kind, 0);
  if (i < 0) {
    slots_.push_back({countUse ? 1 : 0, rules});
    if (registered) *registered = true;
    return rules;
  }
  Slot& slot = slots_[std::size_t(i)];
  if (countUse) ++slot.useCount;
  // Registering an object again can find its own slot, and it must survive that. Otherwise the
  // offered object is gone, so callers go on with the returned pointer only.
  if (slot.rules != rules) delete rules;
  return slot.rules;
}

void PVRulesRegistry::AddRef(PVRules* rules) {
  const PVInt32 i = IndexOf(rules);
  if (i >= 0) ++slots_[std::size_t(i)].useCount;
}

void PVRulesRegistry::Release(PVRules* rules) {
  const PVInt32 i = IndexOf(rules);
  if (i < 0) return;
  Slot& slot = slots_[std::size_t(i)];
  // An entry registered without a counted use drops from 0 to -1, so a single Release deletes it
  // too.
  if (--slot.useCount > 0) return;
  // The reference to the slot is invalid from here on.
  slots_.erase(slots_.begin() + i);
  delete rules;
}

// A later call for the same document and DTD must find the entry this call
// makes, so the entry is registered and looked up under one key: the DTD path
// as given (or the default rules name), not the compiled name built from it.
PVRules* PVRulesRegistry::GetEmptyRules(const PVWChar* documentPath, const PVWChar* dtdPath, PVUInt8 kind) {
  const PVWChar* key = dtdPath ? dtdPath : defaultRulesName_.c_str();
  const PVInt32 i = FindWellFormed(documentPath, key, true);
  if (i >= 0) {
    ++slots_[std::size_t(i)].useCount;
    return slots_[std::size_t(i)].rules;
  }
  auto* rules = new PVRules;
  rules->SetKind(kind);
  rules->GetId().AssignSerial();
  rules->GetId().SetSystemId(documentPath);
  // The search above asks for entries with this flag set; without it a later call would not find
  // this one.
  rules->SetWellFormedOnly(true);
  // Register may still find a match and delete the new object, so its result is returned rather
  // than rules.
  return Register(rules, key, kind, true);
}

PVRulesRegistry& pvRulesRegistry() {
  // Built on the first call; its destructor deletes the rules still registered at normal process
  // exit.
  static PVRulesRegistry registry;
  return registry;
}
