#pragma once

#include "base/core/pvtypes.h"

#include <string>
#include <vector>

class PVFileStream;
class PVStream;
class PVRules;
class PVRulesId;
class PVSchemaResolver;

// "rls" (SGML), "rlx" (XML DTD) or "rld" (XML Schema).
const PVWChar* pvRulesSuffix(bool xml, bool schema);
// A new heap copy of the compiled-rules path of a source: the naming rule of
// pvCompiledRulesPath (model/pvcompiledrulespath.h); null for null.
PVWChar* pvCompiledRulesName(const PVWChar* path, bool xml, const PVWChar* declaration = nullptr);

// Compiles the DTD (with extra declarations, or null) into the file that
// pvCompiledRulesName names; the identity presets may be null. True when a
// name was built and the compile succeeded; the name goes to *compiledName
// (a pvMalloc block the caller frees) when asked for.
bool pvCompileDtd(const PVWChar* dtdPath, const PVWChar* extra, const PVWChar* doctypeName,
                  const PVWChar* publicId, const PVWChar* systemId, bool xml, PVWChar** compiledName);

// The process-wide table of shared rules objects, each with a use count.
// Slot indices are not stable: removing a slot moves the later ones down.
class PVRulesRegistry {
public:
  PVRulesRegistry() = default;
  PVRulesRegistry(const PVRulesRegistry&) = delete;
  PVRulesRegistry& operator=(const PVRulesRegistry&) = delete;
  // Every registered rules object is deleted, whatever its use count.
  ~PVRulesRegistry();

  // The compiled name of a source with the given suffix, by the one naming
  // rule of pvCompiledRulesPath; kept until the next call.
  const PVWChar* CompiledName(const PVWChar* source, const PVWChar* suffix, const PVWChar* declaration = nullptr);

  // The registered rules equal to the offered ones (the offered object is
  // then deleted), or the offered rules in a new slot. `registered` tells
  // whether a new slot was made.
  PVRules* Register(PVRules* rules, const PVWChar* rulesPath, PVUInt8 kind, bool countUse,
                    bool* registered = nullptr);
  // The compiled file opened after its signature line (DTD rules "DTD" 3-4,
  // schema rules 4 only, machine "80386"); a mismatch throws with `report`,
  // else gives null. The caller owns the stream.
  PVFileStream* OpenCompiled(const PVWChar* path, bool schema, bool report);
  // The compiled file found along the search path (the default rules name
  // along the installation folder first), opened; null when not found.
  PVFileStream* OpenRulesFile(const PVWChar* name, bool xml, bool schema, bool report);
  // New rules read from the stream; exceptions delete them and pass on.
  PVRules* ReadRules(PVStream& stream, PVUInt8 kind, bool schema, const PVWChar* ctmPath,
                     const PVWChar* rulesPath, bool keepCtm);
  // The shared rules of a source's compiled file, read and registered when
  // needed (with one use when countUse). Null when there is no compiled file.
  PVRules* Load(const PVWChar* source, const PVWChar* ctmPath, bool xml, bool schema, bool countUse,
                const PVWChar* rulesPath = nullptr, bool* registered = nullptr, bool keepCtm = false,
                const PVWChar* declaration = nullptr);
  PVRules* LoadDefault(bool countUse);
  bool IsDefaultRules(const PVRules* rules);
  PVRules* GetById(const PVRulesId& identity, PVUInt8 kind, bool schema, bool countUse, bool keepCtm);
  // True when the compiled file of the source can be used unchanged. The
  // declaration: the SGML declaration file the source is compiled under, if any.
  bool CheckRulesFile(const PVWChar* source, bool xml, bool schema, const PVWChar* declaration = nullptr);
  // A relaxed copy of real rules for a document edited as well-formed only.
  PVRules* GetWellFormedCopy(PVRules* rules, const PVWChar* documentPath, PVUInt8 kind);
  // Reads the schema (with what it includes and imports, their locations
  // through the resolver when one is given) and writes its compiled file,
  // the "rld" that CompiledName names. False when the schema cannot be read
  // (the user was told why) or the file cannot be written (nothing is left).
  bool CompileSchema(const PVWChar* schemaPath, PVSchemaResolver* resolver = nullptr);
  // The identity recorded in a compiled file; false when it cannot be read.
  bool ReadIdentityOf(const PVWChar* compiledPath, PVRulesId& out);
  // The source a compiled file was made from (the first of its source
  // list), for a compiled name that does not lie beside its source (the
  // per-user cache's); empty when the file cannot be read or records none.
  std::u16string SourceOf(const PVWChar* compiledPath, bool schema);
  PVInt32 FindLoadedFile(const PVWChar* compiledName, bool xml, bool schema);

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
  const PVWChar* GetDefaultRulesName() const {
    return defaultRulesName_.empty() ? nullptr : defaultRulesName_.c_str();
  }
  // The folders searched first for the default rules (the installation folder).
  void SetDefaultRulesFolders(const PVWChar* folders) { defaultFolders_ = folders ? folders : u""; }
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
  std::u16string defaultFolders_;
};

// The one registry of the process.
PVRulesRegistry& pvRulesRegistry();
