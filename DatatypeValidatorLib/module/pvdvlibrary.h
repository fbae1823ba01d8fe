#pragma once

#include "DatatypeValidatorLib/pvdatatypemodule.h"

#include <memory>
#include <unordered_map>

class PVDatatypeValidator;

// A validator of the library as the module hands it out: its exceptions
// become verdicts. Holds the validator, or only points at a shared one.
class PVDvDatatype final : public PVDatatype {
public:
  explicit PVDvDatatype(std::unique_ptr<PVDatatypeValidator> owned);
  explicit PVDvDatatype(PVDatatypeValidator& shared);
  ~PVDvDatatype() override;
  PVDvDatatype(const PVDvDatatype&) = delete;
  PVDvDatatype& operator=(const PVDvDatatype&) = delete;

  Verdict Check(const PVWChar* value, std::u16string* reason) override;
  PVDatatypeValidator& GetValidator() const { return *validator_; }

private:
  std::unique_ptr<PVDatatypeValidator> owned_;
  PVDatatypeValidator* validator_;
};

// The library over the shared registry of built-in validators: the errors
// of making a validator become refusals. One at a time in a process: they
// share the registry.
class PVDvLibrary final : public PVDatatypeLibrary {
public:
  PVDvLibrary();
  ~PVDvLibrary();
  PVDvLibrary(const PVDvLibrary&) = delete;
  PVDvLibrary& operator=(const PVDvLibrary&) = delete;

  PVDatatype* GetBuiltIn(const PVWChar* name, std::optional<std::u16string>* refusal) override;
  std::unique_ptr<PVDatatype> Derive(const PVWChar* name, PVDatatype& base, const PVDatatypeFacets& facets,
                                     bool byList, std::optional<std::u16string>* refusal) override;
  void ReleaseBuiltIns() override;

private:
  // The faces of the registry's validators handed out, by validator.
  std::unordered_map<const PVDatatypeValidator*, std::unique_ptr<PVDvDatatype>> builtIns_;
};
