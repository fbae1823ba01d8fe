#pragma once

// What the program and the datatype module share. The module alone links
// the datatype library and Xerces-C: Xerces-C and the network, directory
// and crypto libraries its own libcurl pulls in are loaded when a schema
// first needs a datatype, not at every start. Both sides are built from
// this tree with the same compiler and standard library.

#include "base/core/pvtypes.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A datatype of the module: the validator of a built-in type, or one that a
// schema derives.
class PVDatatype {
public:
  enum Verdict { kValid, kInvalid, kNotChecked };

  virtual ~PVDatatype() = default;
  // The verdict on a value, with an invalid one's reason in *reason. A check
  // that could not be made (a pattern the engine gave up on, any other error
  // of the library) is not checked, never valid. Running out of memory
  // passes out as std::bad_alloc.
  virtual Verdict Check(const PVWChar* value, std::u16string* reason) = 0;
};

// The facets of one derivation step: the type's own enumeration values, and
// the other facets' values by facet name in the order they are set.
struct PVDatatypeFacets {
  std::vector<std::u16string> enumeration;
  std::vector<std::pair<std::u16string, std::u16string>> values;
};

// The library behind the module. A datatype that cannot be made is null;
// when the library refused to make it (a facet its base does not take, a
// pattern that is no regular expression), *refusal holds the library's
// text, which may be empty.
class PVDatatypeLibrary {
public:
  // The shared datatype of a built-in type name, made on first demand and
  // kept by the library; null for any other name.
  virtual PVDatatype* GetBuiltIn(const PVWChar* name, std::optional<std::u16string>* refusal) = 0;
  // A new datatype of the name, owned by the caller: the base restricted by
  // the facets (a base that is a list is restricted as a list), or with
  // byList a list of the base's values.
  virtual std::unique_ptr<PVDatatype> Derive(const PVWChar* name, PVDatatype& base, const PVDatatypeFacets& facets,
                                             bool byList, std::optional<std::u16string>* refusal) = 0;
  // Deletes the shared datatypes, once no type derived from them is left;
  // later calls make them again.
  virtual void ReleaseBuiltIns() = 0;

protected:
  ~PVDatatypeLibrary() = default;
};

// The texts of the library's messages by number: the program's catalog,
// lent to the module so that both read the same one.
using PVDatatypeMessageSource = const PVWChar* (*)(PVUInt16 number);

// The module's entry point, by this name: its library, for the interface
// of this version and reading its texts from the source; null for another
// version (raised whenever this interface changes). The library lives as
// long as the module.
using PVOpenDatatypeLibrary = PVDatatypeLibrary* (*)(int version, PVDatatypeMessageSource messages);
inline constexpr const char* kOpenDatatypeLibraryName = "pvOpenDatatypeLibrary";
inline constexpr int kDatatypeLibraryVersion = 1;
// The module's file: under lib/quenta beside the installed program's bin,
// and in the build folder of DatatypeValidatorLib.
inline constexpr const char* kDatatypeModuleFile = "quenta4-datatypes.so";
