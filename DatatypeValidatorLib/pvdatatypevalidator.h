#pragma once

#include "DatatypeValidatorLib/lexical/pvdvtypecode.h"
#include "DatatypeValidatorLib/util/pvdvstring.h"

class PVDatatypeMessages;
class PVDvFacetTable;
class PVDvStringList;


// The abstract validator of a datatype: checks lexical values and takes the
// facets of a derivation step. Every validator alive is counted; the shared
// message catalogue goes with the last of them.
class PVDatatypeValidator {
public:
  // Returns when the value is valid; otherwise throws a datatype exception.
  virtual void Validate(const PVWChar* text) = 0;
  virtual ~PVDatatypeValidator();
  virtual int GetFacetsDefined() const = 0;
  virtual bool IsDerivedByList() const = 0;
  virtual bool GetSecondFlag() const = 0;
  virtual bool GetThirdFlag() const = 0;
  virtual bool IsListValidator() const = 0;
  virtual int GetLength() const { return 0; }
  virtual int GetMinLength() const { return 0; }
  virtual int GetMaxLength() const { return 2147483647; }
  virtual PVDvStringList GetEnumeration() const;
  virtual PVDvStringRef GetPattern() const { return PVDvStringRef(); }
  virtual PVDatatypeValidator* GetBaseValidator() const { return nullptr; }
  virtual PVDatatypeValidator* NewInstance(PVDatatypeValidator* base, PVDvFacetTable* facets, bool byList);
  virtual void SetFacets(const PVDvFacetTable& facets) = 0;
  virtual void SetDerivedByList(bool byList) = 0;
  virtual const PVWChar* GetName() const = 0;
  virtual void SetName(const PVWChar* name) = 0;
  virtual PVDatatypeValidator* Clone() const { return nullptr; }
  [[noreturn]] void ThrowInvalidValue(const PVWChar* text) const;
  // Applies the rule of the type code to a value (none: the rule fails);
  // throws InvalidDatatypeValueException when the value breaks it.
  void CheckTypeCode(const PVWChar* text) const { CheckLexicalRule(GetTypeCode(), text); }
  // The same for the rule of any type code.
  static void CheckLexicalRule(int typeCode, const PVWChar* text);

  // The catalogue's text of a code, or null when the catalogue refuses it.
  static const PVWChar* GetErrorMessage(int code, const PVWChar* subst1 = nullptr,
                                        const PVWChar* subst2 = nullptr, const PVWChar* subst3 = nullptr,
                                        const PVWChar* subst4 = nullptr);

  // Set by the registry for string, normalizedString and token.
  bool IsStringKind() const { return isStringKind_; }
  void SetStringKind(bool flag) { isStringKind_ = flag; }
  // The extra lexical check of a string-derived type (0 none).
  int GetTypeCode() const { return typeCode_; }
  void SetTypeCode(int code) { typeCode_ = code; }

protected:
  PVDatatypeValidator();
  // Copies the kind and the code; counts the new validator.
  PVDatatypeValidator(const PVDatatypeValidator& other);
  PVDatatypeValidator& operator=(const PVDatatypeValidator&) = delete;

private:
  bool isStringKind_ = false;
  int typeCode_ = 0;
};

// Validators alive, and the message catalogue while one is wanted.
extern int gDvValidatorCount;
extern PVDatatypeMessages* gDvMessages;
