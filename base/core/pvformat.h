#pragma once

#include "base/core/pvmessages.h"
#include "base/core/pvtypes.h"
#include "platform/text/pvformatarg.h"

#include <initializer_list>
#include <span>
#include <string>

// Formatting of the texts the user sees: message texts with numbered inserts
// (%1, %2!d!; platform/text/pvmsgformat.h), printf with positional
// conversions, and reflow of a text to a line width.
//
// Fixed buffers are passed as spans: the result is cut to fit, terminator
// included, and never written past the buffer.

using PVFormatArgs = std::span<const PVFormatArg>;

// A new pvMalloc block with the formatted text, or null when formatting fails.
// The low 8 bits of the flags are the maximum line width.
PVWChar* pvFormatMessageV(const PVWChar* format, PVFormatArgs args, unsigned flags = 0);

// Clears the buffer and formats into it: with size > 0 at most size-1
// characters, with size 0 as much as the buffer holds. Stays empty on failure.
void pvFormatMessageInto(std::span<PVWChar> buffer, std::size_t size, const PVWChar* format,
                         PVFormatArgs args);
inline void pvFormatMessageIntoV(std::span<PVWChar> buffer, const PVWChar* format, PVFormatArgs args) {
  pvFormatMessageInto(buffer, 0, format, args);
}

// The whole formatted text; empty when formatting fails.
std::u16string pvFormatMessageToString(const PVWChar* format, PVFormatArgs args);

template <class... A>
void pvFormatString(std::span<PVWChar> buffer, const PVWChar* format, const A&... args) {
  const PVFormatArg list[] = {PVFormatArg(args)..., PVFormatArg(0)};
  pvFormatMessageIntoV(buffer, format, PVFormatArgs(list, sizeof...(A)));
}

template <class... A>
void pvFormatMessageById(std::span<PVWChar> buffer, PVUInt16 number, const A&... args) {
  pvFormatString(buffer, pvLoadMessage(number), args...);
}

template <class... A>
void pvFormatMessageText(std::span<PVWChar> buffer, std::size_t size, PVUInt16 number,
                         const A&... args) {
  const PVFormatArg list[] = {PVFormatArg(args)..., PVFormatArg(0)};
  pvFormatMessageInto(buffer, size, pvLoadMessage(number), PVFormatArgs(list, sizeof...(A)));
}

template <class... A>
PVWChar* pvFormatMessageAlloc(const PVWChar* format, const A&... args) {
  const PVFormatArg list[] = {PVFormatArg(args)..., PVFormatArg(0)};
  return pvFormatMessageV(format, PVFormatArgs(list, sizeof...(A)));
}

// The message text of a number with its inserts filled, into out; returns out.
template <class... A>
std::u16string& pvFormatMessageString(std::u16string& out, PVUInt16 number, const A&... args) {
  const PVFormatArg list[] = {PVFormatArg(args)..., PVFormatArg(0)};
  out = pvFormatMessageToString(pvLoadMessage(number), PVFormatArgs(list, sizeof...(A)));
  return out;
}

// printf with positional conversions "%n$..." (n 1-9, every position used, at
// most 9, letters X c d o u x e f g s). Replaces out; its length, or -1 for a
// bad format. The format must fit in 600 characters.
int pvFormatPositional(std::u16string& out, const PVWChar* format, PVFormatArgs args);
template <class... A>
int pvFormatPositionalV(std::u16string& out, const PVWChar* format, const A&... args) {
  const PVFormatArg list[] = {PVFormatArg(args)..., PVFormatArg(0)};
  return pvFormatPositional(out, format, PVFormatArgs(list, sizeof...(A)));
}

// The text broken into lines of at most width columns, at blanks where it can,
// stopping after limit breaks. Limit 0 or 1 gives the text itself. The result
// lives in a process-wide buffer until the next call.
const PVWChar* pvReflowText(const PVWChar* text, std::size_t width, std::size_t limit);
// The non-null texts, each reflowed to 70 columns with at most 30 breaks, one
// after another on new lines. Process-wide buffer.
const PVWChar* pvJoinReflowed(std::size_t count, const PVWChar* const* texts);

// A narrow C-library error text, widened (at most 256 characters) into a
// process-wide buffer.
const PVWChar* pvErrnoText(const char* text);
