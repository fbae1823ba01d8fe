#pragma once

// The result codes of the source buffer's operations: message numbers, 0 for
// success.
enum SrcEditResult : int {
  kSrcEditOk = 0,
  kSrcEditReadOnlyTarget = 25000,
  kSrcEditReadFailed = 25002,
  kSrcEditLineTooLong = 25003,
  kSrcEditNoMemory = 25004,
  kSrcEditNoNextLine = 25005,
  kSrcEditEmptyRange = 25006,
  kSrcEditPastLineEnd = 25014,
  kSrcEditBreakCharacter = 0x6200,
  kSrcEditWriteFailed = 25090,
};
