#pragma once

#include "base/pvtypes.h"

#include <string>
#include <vector>

class PVRules;
class PVRulesId;

// "rls" (SGML), "rlx" (XML DTD) or "rld" (XML Schema).
const PVWChar* pvRulesSuffix(bool xml, bool schema);
// A new heap copy of the path with the text from its last '.' replaced by
// ".rld" (for ".xsd", without case), ".rlx" (xml) or ".rls"; a path without
// '.' is copied unchanged.
PVWChar* pvCompiledRulesName(const PVWChar* path, bool xml);

// The process-wide table of shared rules objects, each with a use count.
// Slot indices are not stable: removing a slot moves the later ones down.
class PVRulesRegistry {
public:
  PVRulesRegistry() = default;
  PVRulesRegistry(const PVRulesRegistry&) = delete;
  PVRulesRegistry& operator=(const PVRulesRegistry&) = delete;
  // Every registered rules object is deleted, whatever its use count.
  ~PVRulesRegistry();

  // The source path without its last '.' part, then ".suffix"; kept until
  // the next call.
  const PVWChar* CompiledName(const PVWChar* source, const PVWChar* suffix);

  // The registered rules equal to the offered ones (the offered object is
  // then deleted), or the offered rules in a new slot. `registered` tells
  // whether a new slot was made.
  PVRules* Register(PVRules* rules, const PVWChar* rulesPath, PVUInt8 kind, bool countUse,
                    bool* registered = nullptr);
  PVInt32 FindMatching(const PVRulesId& identity, PVUInt8 kind, PVInt32 start = 0) const;
  PVInt32 FindWellFormed(const PVWChar* systemId, const PVWChar* rulesPath, bool flag) const;
  PVInt32 IndexOf(const PVRules* rules) const;
  void AddRef(PVRules* rules);
  // One use less; the rules are deleted when none is left.
  void Release(PVRules* rules);
  PVInt32 GetUseCount(const PVRules* rules) const;
  PVInt32 GetCount() const { return PVInt32(slots_.size()); }

  // Rules of an empty document type for a document without DTD, shared by
  // documents with the same path and DTD path. A null dtdPath stands for
  // the default rules name.
  PVRules* GetEmptyRules(const PVWChar* documentPath, const PVWChar* dtdPath, PVUInt8 kind);

  // The default rules name ("rules_file"); empty means none.
  void SetDefaultRulesName(const PVWChar* name) { defaultRulesName_ = name ? name : u""; }
  const PVWChar* GetSearchPath() const { return searchPath_.c_str(); }
  void SetSearchPath(const PVWChar* path) { searchPath_ = path ? path : u""; }

private:
  struct Slot {
    PVInt32 useCount;
    PVRules* rules;
  };

  std::vector<Slot> slots_;
  std::u16string searchPath_ = u".";
  std::u16string lastCompiledName_;
  std::u16string defaultRulesName_;
};

// The one registry of the process.
PVRulesRegistry& pvRulesRegistry();
