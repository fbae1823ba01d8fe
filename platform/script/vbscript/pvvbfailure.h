#pragma once

#include "platform/script/vbscript/pvvbtree.h"

#include <cstddef>
#include <string>
#include <string_view>

// A run-time error on its way up to the statement that handles it (On Error
// Resume Next) or to the engine that reports it. Its place is filled in by
// the innermost statement it leaves.
struct PVVbFailure {
  long number = 0;
  std::u16string description;  // empty: the language's own text of the number
  std::u16string source;
  std::u16string name;  // the name the error is about, added to the report: "Variable is undefined: 'x'"
  bool positioned = false;
  PVVbPosition at;
  std::size_t unit = 0;  // the parsed block the position is in

  // The innermost place the failure leaves holds.
  void Place(const PVVbPosition& where, std::size_t inUnit) {
    if (positioned) return;
    positioned = true;
    at = where;
    unit = inUnit;
  }
};

// The source of the language's own run-time and compile errors.
inline constexpr char16_t kPVVbRuntimeErrorSource[] = u"VBScript runtime error";
inline constexpr char16_t kPVVbCompileErrorSource[] = u"VBScript compilation error";

// A stop request (an interrupt, the time budget): no On Error catches it.
struct PVVbStop {};

[[noreturn]] inline void pvVbFail(long number) { throw PVVbFailure{number, {}, {}, {}, false, {}, 0}; }

[[noreturn]] inline void pvVbFailNamed(long number, std::u16string_view name) {
  throw PVVbFailure{number, {}, {}, std::u16string(name), false, {}, 0};
}
