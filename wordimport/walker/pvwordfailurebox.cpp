/*
 * Turns a failed automation call into a warning box, taking the caption from a fixed table of
 * codes or, for a code not listed there, building it from the number.
 */
#include "wordimport/walker/pvwordfailurebox.h"

#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"

#include <cstdint>
#include <cstdio>

namespace {

// The code is kept unsigned because failure codes have the top bit set and are negative as
// HRESULT, which the hex constants would not fit without narrowing.
struct SystemText {
  std::uint32_t code;
  const char16_t* text;
};

// The system's texts for the codes our COM layer and the object model answer.
constexpr SystemText kSystemTexts[] = {
    {0x80004001, u"Not implemented"},
    {0x80004002, u"No such interface supported"},
    {0x80004003, u"Invalid pointer"},
    {0x80004004, u"Operation aborted"},
    {0x80004005, u"Unspecified error"},
    {0x8000FFFF, u"Catastrophic failure"},
    {0x80070005, u"Access is denied."},
    {0x80070006, u"The handle is invalid."},
    {0x8007000E, u"Not enough memory resources are available to complete this operation."},
    {0x80070057, u"The parameter is incorrect."},
    {0x80020003, u"Member not found."},
    {0x80020004, u"Parameter not found."},
    {0x80020005, u"Type mismatch."},
    {0x80020006, u"Unknown name."},
    {0x80020008, u"Bad variable type."},
    {0x80020009, u"Exception occurred."},
    {0x8002000A, u"Out of present range."},
    {0x8002000B, u"Invalid index."},
    {0x8002000E, u"Invalid number of parameters."},
    {0x80040111, u"ClassFactory cannot supply requested class"},
    {0x80040154, u"Class not registered"},
    {0x80010108, u"The object invoked has disconnected from its clients."},
    {0x800401E3, u"Operation unavailable"},
};

}  // namespace

std::u16string pvWordFailureCaption(HRESULT code) {
  const auto value = static_cast<std::uint32_t>(code);
  // Only an exact match counts, and the table needs no particular order.
  for (const SystemText& known : kSystemTexts)
    if (known.code == value) return known.text;
  char caption[64];
  // The number shown counts from 0x200 in the low word: 0x80040205 gives "IDispatch error #5", and
  // 0x80040200 gives #0.
  if (value >= 0x80040200 && value <= 0x8004FFFF)
    std::snprintf(caption, sizeof caption, "IDispatch error #%d", int((value & 0xFFFF) - 0x200));
  else
    std::snprintf(caption, sizeof caption, "Unknown error 0x%0lX", static_cast<unsigned long>(value));
  // Both formats write plain ASCII, so widening char by char gives valid UTF-16.
  return std::u16string(caption, caption + std::char_traits<char>::length(caption));
}

// An empty description leaves the box without text; the caption still tells which failure it was.
void pvShowWordFailure(const PVWordCallFailure& failure) {
  pvUserInterface().ShowMessageBox(failure.description, pvWordFailureCaption(failure.code),
                                   pvmb::kOk | pvmb::kIconWarning);
}
