// Checks per second of two derived datatypes: a string type restricted by a
// pattern in two steps (a code such as "AB-1234-x", then a length limit
// by a second pattern), and an integer type restricted to a range in two
// steps. Valid and invalid values alternate; each pattern is compiled once,
// when the type is derived.
//
//   bench_datatypes [--checks N] [--runs N]
//
// Prints the best run of each type in checks per second.
#include "DatatypeValidatorLib/pvdvatomicvalidator.h"
#include "DatatypeValidatorLib/util/pvdvexceptions.h"
#include "DatatypeValidatorLib/util/pvdvfacettable.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

template <class V>
std::unique_ptr<V> Derive(const V& base, std::initializer_list<std::pair<const char16_t*, const char16_t*>> facets) {
  std::unique_ptr<V> derived(static_cast<V*>(base.Clone()));
  PVDvFacetTable table;
  for (const auto& [name, value] : facets) table.SetFacet(name, value);
  derived->SetFacets(table);
  return derived;
}

std::u16string Widen(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// The values to check: every other one is invalid.
std::vector<std::u16string> CodeValues(int count) {
  std::vector<std::u16string> values;
  for (int i = 0; i < count; ++i) {
    char text[32];
    std::snprintf(text, sizeof text, i % 2 ? "ab-%04d" : "AB-%04d-x", i % 10000);
    values.push_back(Widen(text));
  }
  return values;
}

std::vector<std::u16string> RangeValues(int count) {
  std::vector<std::u16string> values;
  for (int i = 0; i < count; ++i) values.push_back(Widen(std::to_string(i % 2 ? -i : i * 7 % 100000)));
  return values;
}

// Checks every value once; answers the seconds and counts the valid ones.
double CheckAll(PVDatatypeValidator& type, const std::vector<std::u16string>& values, int& valid) {
  valid = 0;
  const Clock::time_point start = Clock::now();
  for (const std::u16string& value : values) {
    try {
      type.Validate(value.c_str());
      ++valid;
    } catch (xercesc::XMLException* failure) {
      delete failure;
    }
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void Measure(const char* name, PVDatatypeValidator& type, const std::vector<std::u16string>& values, int runs) {
  double best = 1e300;
  int valid = 0;
  for (int run = 0; run < runs; ++run) best = std::min(best, CheckAll(type, values, valid));
  std::printf("%-28s %10.0f checks/s  (%zu values, %d valid, best of %d)\n", name, double(values.size()) / best,
              values.size(), valid, runs);
}

}  // namespace

int main(int argc, char** argv) {
  int checks = 200000, runs = 5;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--checks")) checks = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--runs")) runs = std::atoi(argv[i + 1]);
    else {
      std::fprintf(stderr, "usage: bench_datatypes [--checks N] [--runs N]\n");
      return 64;
    }
  }
  PVDvStringValidator string;
  const auto code = Derive(string, {{u"pattern", u"\\p{Lu}{2}-\\d{4}(-[a-z]+)?"}});
  const auto shortCode = Derive(*code, {{u"pattern", u".{1,9}"}});
  PVDvIntegerValidator integer;
  const auto range = Derive(integer, {{u"minInclusive", u"0"}, {u"maxInclusive", u"1000000"}});
  const auto narrower = Derive(*range, {{u"maxInclusive", u"99999"}});

  Measure("pattern string (2 steps)", *shortCode, CodeValues(checks), runs);
  Measure("integer range (2 steps)", *narrower, RangeValues(checks), runs);
  return 0;
}
