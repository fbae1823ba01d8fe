#pragma once

#include "DatatypeValidatorLib/pvdatatypevalidator.h"
#include "DatatypeValidatorLib/util/pvdvfacettable.h"

#include <memory>
#include <vector>

class PVDvRegex;

// The base of the validators that stand on another validator rather than on
// a value kind (lists of lists, and the date and time types with their range
// facets). It does not own its base validator.
class PVDvCommonValidator : public PVDatatypeValidator {
public:
  void Validate(const PVWChar* text) override { ValidateString(PVDvString(text), nullptr); }
  ~PVDvCommonValidator() override;
  int GetFacetsDefined() const override { return facetsDefined_; }
  bool IsDerivedByList() const override { return derivedByList_; }
  bool GetSecondFlag() const override { return secondFlag_; }
  bool GetThirdFlag() const override { return thirdFlag_; }
  bool IsListValidator() const override { return true; }
  PVDatatypeValidator* GetBaseValidator() const override { return base_; }
  void SetFacets(const PVDvFacetTable&) override {}
  void SetDerivedByList(bool) override {}
  const PVWChar* GetName() const override { return name_.CStr(); }
  void SetName(const PVWChar* name) override { name_ = PVDvStringRef(name); }

  // Checks a value; 0 when valid. The state belongs to the derived class.
  virtual int ValidateString(const PVDvString& value, void* state);
  // 2: the value's white space is collapsed.
  virtual int GetWhiteSpace() const { return 2; }

protected:
  PVDvCommonValidator();

  PVDatatypeValidator* base_ = nullptr;
  PVDvStringRef name_;
  PVDvStringRef pattern_;
  int facetsDefined_ = 0;
  std::shared_ptr<const PVDvRegex> compiledPattern_;
  int fixedFacets_ = 0;
  bool derivedByList_ = false;
  bool secondFlag_ = false;
  bool thirdFlag_ = false;
  PVDvFacetTable facets_;
};
