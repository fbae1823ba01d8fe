#pragma once

#include "platform/script/vbscript/pvvbvariant.h"

#include <vector>

// The arguments of a call: each a value, or the variable (or array element)
// that a name passes by reference.
struct PVVbArguments {
  std::vector<PVVbVariant> values;
  std::vector<VARIANT*> references;  // null where the argument is a value

  std::size_t Size() const { return values.size(); }
  const VARIANT& At(std::size_t i) const { return references[i] ? *references[i] : values[i].Get(); }
  void Add(PVVbVariant value) {
    values.push_back(std::move(value));
    references.push_back(nullptr);
  }
  void AddReference(VARIANT& variable) {
    values.emplace_back();
    references.push_back(&variable);
  }
};
