#pragma once

#include "base/core/pvtypes.h"

#include <optional>
#include <string>
#include <vector>

class PVCatalog;

// Kinds of request (and of search path).
inline constexpr PVInt32 kResolveEntity = 1;
inline constexpr PVInt32 kResolveDocType = 2;  // a document's DTD or compiled rules
inline constexpr PVInt32 kResolveNotation = 3;

// How an answer was found.
enum PVHowFound : int {
  kNotFound = 0,
  kFoundInCatalog = 1,
  kFoundInExtIdMap = 2,
  kFoundAsUrl = 3,
  kFoundOnSearchPath = 4,
};

// What resolution reads and caches of an entity: its names, and once
// resolved, the answer (possibly none), which later requests return without
// searching again.
struct PVResolveRecord {
  std::u16string name;
  std::u16string publicId;
  std::u16string systemId;
  std::u16string base;  // the path or URL of the referring document
  std::optional<std::u16string> fileName;  // the answer; set beforehand when the caller names the file
  std::u16string localPath;
  std::u16string url;
  bool resolved = false;
};

// A request handed to the application's resolution listeners; a listener
// that resolves the entity writes the file name into answer.
struct PVResolutionRequest {
  PVResolveRecord* record = nullptr;
  std::u16string name, publicId, systemId, fileName, base;
  std::u16string answer;
  PVInt32 kind = 0;  // the entity kind resolution was asked for (3: the document type)
};

class PVResolutionListener {
public:
  virtual ~PVResolutionListener() = default;
  virtual void OnResolutionRequest(PVResolutionRequest& request) = 0;
};

// The application's resolution listeners, asked in order (none by default).
std::vector<PVResolutionListener*>& pvResolutionListeners();
// Asks every listener; the answer slot afterwards (empty: none answered).
std::u16string pvNotifyResolutionListeners(PVResolveRecord& record, PVInt32 kind = 0);

// The external-identifier map's answer for a public and system identifier:
// a file name, or none. By default the engine's extid.map answers
// (pvEngineExtIdMap); null switches the step off.
using PVExtIdLookup = std::optional<std::u16string> (*)(const std::u16string& publicId,
                                                        const std::u16string& systemId);
void pvSetExtIdLookup(PVExtIdLookup lookup);

// Turns entity records into file names: listeners, catalogs (SGML, then XML), extid.map, the
// system identifier as URL or relative path, then the kind's search path.
class PVEntityResolver {
public:
  // A new string with the file name, or null. extensions: names to try in
  // place of the answer's extension, in order (optional).
  PVWChar* Resolve(const PVCatalog* catalog, PVInt32 kind, PVResolveRecord* record, bool xml, int* how,
                   const std::vector<std::u16string>* extensions = nullptr);

  std::optional<std::u16string> FindFile(const PVCatalog* catalog, PVInt32 kind, const PVResolveRecord& record,
                                         int* how, const std::vector<std::u16string>* extensions);
  std::optional<std::u16string> LookupCatalog(const PVCatalog& catalog, PVInt32 kind, const PVResolveRecord& record,
                                              const std::vector<std::u16string>* extensions);
  // The XML catalogs, after the SGML ones.
  std::optional<std::u16string> LookupXmlCatalogs(PVInt32 kind, const PVResolveRecord& record,
                                                  const std::vector<std::u16string>* extensions);
  std::optional<std::u16string> LookupExtIdMap(PVInt32 kind, const PVResolveRecord& record,
                                               const std::vector<std::u16string>* extensions);
  std::optional<std::u16string> LookupAsUrl(PVInt32 kind, const PVResolveRecord& record,
                                            const std::vector<std::u16string>* extensions);
  std::optional<std::u16string> SearchPath(PVInt32 kind, const PVResolveRecord& record,
                                           const std::vector<std::u16string>* extensions);
  void TraceRequest(PVInt32 kind, const PVResolveRecord& record) const;
  void TraceResult(PVInt32 kind, const PVResolveRecord& record, const std::optional<std::u16string>& file,
                   int how) const;

  bool IsXml() const { return xml_; }

private:
  bool xml_ = false;  // of the current request: chooses the compiled-rules name
};

PVEntityResolver& pvEntityResolver();

// Resolve with the document's catalog, or with the default catalog.
PVWChar* resolveExternalIdentifier(const PVCatalog* catalog, PVInt32 kind, PVResolveRecord* record, bool xml,
                                   int* how, const std::vector<std::u16string>* extensions = nullptr);
PVWChar* resolveWithDefaultCatalog(PVInt32 kind, PVResolveRecord* record, bool xml, int* how,
                                   const std::vector<std::u16string>* extensions = nullptr);

// The identifiers of an external entity resolved with the default catalog (a
// new string or null): what the parser's external-identifier slot calls. A
// file name the caller already chose is taken as it is (made absolute
// against the base when it names a local file).
PVWChar* pvResolveExternalEntityFile(PVInt32 kind, const PVWChar* name, const PVWChar* publicId,
                                     const PVWChar* systemId, const PVWChar* base,
                                     const PVWChar* fileName = nullptr, bool xml = false, int* how = nullptr);
// A system identifier taken as a local path against the base (a new string),
// without testing that it exists; null for remote and other URLs, which are
// never fetched.
PVWChar* pvLocalNameAgainstBase(const PVWChar* systemId, const PVWChar* base);

// Whether the name (local path or URL) names an existing local file; for kind
// 2 a compiled form of it counts too. The name found is handed back.
bool checkFile(PVInt32 kind, const std::u16string& localPath, const std::u16string& url, std::u16string* name,
               std::u16string* urlOut, const std::vector<std::u16string>* extensions, bool xml);

// The name along the kind's search path (1 entity_path, 2 rules_path, 3
// notation_path): with mustBeReadable the first readable candidate, else the
// first candidate untested. A new string or null.
PVWChar* searchFile(const PVWChar* name, PVInt32 kind, bool useSearchPaths, bool mustBeReadable);

// The compiled-rules name of a DTD or schema (model/pvcompiledrulespath.h:
// ".rld" for ".xsd", else ".rlx" for XML and ".rls" for SGML, in the
// per-user cache for DTDs of the system folders).
std::u16string pvCompiledRulesNameOf(const std::u16string& name, bool xml);

// The parser's whole-file reader over searchFile (must be readable): the
// number of bytes read into a new pvMalloc block; 0 and null when the file
// is not found or cannot be read.
PVInt32 readExternalFileResolved(PVInt32 kind, PVUInt8** buffer, const PVWChar* name, bool useSearchPaths);
