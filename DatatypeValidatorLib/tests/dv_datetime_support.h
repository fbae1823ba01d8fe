/*
 * Builds date, time and duration validators from literal facet lists and turns their failures into
 * plain strings and booleans for the tests. DvTable makes the facet table, DvMake picks the
 * validator class for a kind, and DvDerive joins the two on top of a base. The validators throw
 * exceptions by pointer, so the helpers that catch them also free them.
 */
#pragma once

#include "DatatypeValidatorLib/datetime/pvdvcalendarvalidators.h"
#include "DatatypeValidatorLib/datetime/pvdvdurationvalidator.h"
#include "DatatypeValidatorLib/util/pvdvexceptions.h"
#include "DatatypeValidatorLib/util/pvdvfacettable.h"
#include "dv_test_support.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

enum class DvKind { GMonth, GDay, GMonthDay, GYear, GYearMonth, Date, Time, DateTime, Duration };

using DvFacets = std::vector<std::pair<const char16_t*, std::vector<const char16_t*>>>;

inline std::unique_ptr<PVDvFacetTable> DvTable(const DvFacets& facets) {
  auto table = std::make_unique<PVDvFacetTable>();
  for (const auto& [name, values] : facets) {
    auto* list = new PVDvStringList;
    for (const char16_t* value : values) list->AddUnique(PVDvString(value));
    // The list is handed over as a raw pointer and is not deleted here.
    table->SetFacetList(name, list);
  }
  return table;
}

inline std::unique_ptr<PVDateTimeValidator> DvMake(DvKind kind, PVDatatypeValidator* base = nullptr,
                                                   const PVDvFacetTable* facets = nullptr) {
  switch (kind) {
    case DvKind::GMonth: return std::make_unique<PVGMonthValidator>(base, facets);
    case DvKind::GDay: return std::make_unique<PVGDayValidator>(base, facets);
    case DvKind::GMonthDay: return std::make_unique<PVGMonthDayValidator>(base, facets);
    case DvKind::GYear: return std::make_unique<PVGYearValidator>(base, facets);
    case DvKind::GYearMonth: return std::make_unique<PVGYearMonthValidator>(base, facets);
    case DvKind::Date: return std::make_unique<PVDateValidator>(base, facets);
    case DvKind::Time: return std::make_unique<PVTimeValidator>(base, facets);
    case DvKind::DateTime: return std::make_unique<PVDateTimeTypeValidator>(base, facets);
    case DvKind::Duration: return std::make_unique<PVDurationValidator>(base, facets);
  }
  return nullptr;
}

// A type derived from base by one step of facets.
inline std::unique_ptr<PVDateTimeValidator> DvDerive(DvKind kind, PVDatatypeValidator& base, const DvFacets& facets) {
  // The temporary table lives until this statement ends, so it is there for the whole
  // construction.
  return DvMake(kind, &base, DvTable(facets).get());
}

// The message of the exception that the call throws by pointer.
template <class E, class Call>
std::u16string DvFailure(Call call) {
  const std::unique_ptr<E> failure = Thrown<E>(call);
  // Thrown has already recorded a test failure when it returns null; the empty string avoids a
  // null dereference.
  return failure ? Text(failure->GetMessage()) : std::u16string();
}

inline std::u16string DvValueFailure(PVDateTimeValidator& v, const char16_t* text) {
  return DvFailure<InvalidDatatypeValueException>([&] { v.Validate(text); });
}

// Only InvalidDatatypeValueException counts as a refusal; an exception it does not cover passes on
// to the test.
inline bool DvAccepts(PVDateTimeValidator& v, const char16_t* text) {
  try {
    v.Validate(text);
    return true;
  } catch (InvalidDatatypeValueException* failure) {
    delete failure;
    return false;
  }
}

// A named predicate lets EXPECT_PRED2 print both strings when it fails.
inline bool DvContains(const std::u16string& text, const std::u16string& part) {
  return text.find(part) != std::u16string::npos;
}
