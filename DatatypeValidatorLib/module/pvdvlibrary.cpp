/*
 * Presents the validators of the registry as datatype objects and turns the exceptions they throw
 * into return values. GetBuiltIn wraps a registry validator and keeps the wrapper for later calls,
 * while Derive gives the caller a new object that owns its validator. Running out of memory is the
 * one error passed on from the guarded calls.
 */
#include "DatatypeValidatorLib/module/pvdvlibrary.h"

#include "DatatypeValidatorLib/pvdatatyperegistry.h"
#include "DatatypeValidatorLib/pvdatatypevalidator.h"
#include "DatatypeValidatorLib/util/pvdvexceptions.h"
#include "DatatypeValidatorLib/util/pvdvfacettable.h"
#include "DatatypeValidatorLib/util/pvdvstringlist.h"

#include <new>

namespace {

// Runs make, the library's errors on the way becoming a refusal with the
// text of a datatype exception (empty for any other error); running out of
// memory goes on.
template <class Make>
auto refusing(std::optional<std::u16string>* refusal, Make make) -> decltype(make()) {
  // Set only on failure, so a refusal that holds an empty text still says that the call failed,
  // while an untouched one means that nothing was thrown.
  std::u16string reason;
  try {
    return make();
  } catch (DatatypeException* refused) {
    const std::unique_ptr<DatatypeException> owner(refused);
    // The text is copied into reason before owner deletes the exception at the end of this block.
    reason = refused->GetMessage().View();
  } catch (xercesc::XMLException* other) {
    delete other;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
  }
  if (refusal) *refusal = std::move(reason);
  return {};
}

// Only the type's own enumeration goes into the facets: the base validator
// carries the base's.
void fillFacets(const PVDatatypeFacets& facets, PVDvFacetTable& table) {
  if (!facets.enumeration.empty()) {
    auto values = std::make_unique<PVDvStringList>();
    for (const std::u16string& value : facets.enumeration) values->AddUnique(PVDvString(std::u16string_view(value)));
    // The list is released to the table, so this function must not use or free it afterwards.
    table.SetFacetList(u"enumeration", values.release());
  }
  for (const auto& [name, value] : facets.values) table.SetFacet(name.c_str(), value.c_str());
}

}  // namespace

// Members are initialised in declaration order, so owned_ has to be declared before validator_,
// which reads it.
PVDvDatatype::PVDvDatatype(std::unique_ptr<PVDatatypeValidator> owned)
    : owned_(std::move(owned)), validator_(owned_.get()) {}

// Only borrows the validator: owned_ stays empty, and the validator has to outlive this object.
PVDvDatatype::PVDvDatatype(PVDatatypeValidator& shared) : validator_(&shared) {}

PVDvDatatype::~PVDvDatatype() = default;

// A failure of the check itself is never taken for a valid value.
PVDatatype::Verdict PVDvDatatype::Check(const PVWChar* value, std::u16string* reason) {
  try {
    validator_->Validate(value);
    return kValid;
  } catch (InvalidDatatypeValueException* invalid) {
    const std::unique_ptr<InvalidDatatypeValueException> owner(invalid);
    if (reason) *reason = invalid->GetMessage().View();
    return kInvalid;
  } catch (xercesc::XMLException* other) {
    delete other;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
  }
  return kNotChecked;
}

PVDvLibrary::PVDvLibrary() = default;

PVDvLibrary::~PVDvLibrary() { ReleaseBuiltIns(); }

PVDatatype* PVDvLibrary::GetBuiltIn(const PVWChar* name, std::optional<std::u16string>* refusal) {
  PVDatatypeRegistry* registry = PVDatatypeRegistry::Get();
  PVDatatypeValidator* validator =
      registry ? refusing(refusal, [&] { return registry->GetValidator(name); }) : nullptr;
  if (!validator) return nullptr;
  // Keyed by validator and not by name, so names that lead to the same validator share one
  // wrapper. The library owns it, and the returned pointer is good until ReleaseBuiltIns.
  std::unique_ptr<PVDvDatatype>& face = builtIns_[validator];
  if (!face) face = std::make_unique<PVDvDatatype>(*validator);
  return face.get();
}

std::unique_ptr<PVDatatype> PVDvLibrary::Derive(const PVWChar* name, PVDatatype& base,
                                                const PVDatatypeFacets& facets, bool byList,
                                                std::optional<std::u16string>* refusal) {
  PVDatatypeRegistry* registry = PVDatatypeRegistry::Get();
  if (!registry) return nullptr;
  // The cast is unchecked: base has to be a PVDvDatatype, not another kind of PVDatatype.
  PVDatatypeValidator& baseValidator = static_cast<PVDvDatatype&>(base).GetValidator();
  // The table is filled inside the guarded call, so an error there also becomes a refusal, and the
  // table is gone once the call returns. A type derived from a list stays a list even if byList is
  // false.
  std::unique_ptr<PVDatatypeValidator> derived(refusing(refusal, [&] {
    PVDvFacetTable table;
    fillFacets(facets, table);
    return registry->DeriveValidator(name, &baseValidator, &table, byList || baseValidator.IsDerivedByList());
  }));
  if (!derived) return nullptr;
  return std::make_unique<PVDvDatatype>(std::move(derived));
}

void PVDvLibrary::ReleaseBuiltIns() {
  // The wrappers go first, because they point to validators taken from the registry that is
  // deleted next.
  builtIns_.clear();
  PVDatatypeRegistry::Delete();
}
