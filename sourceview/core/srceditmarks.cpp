/*
 * Finds the neighbouring bookmarked line by following the list's links and jumping to the opposite
 * end when they run out.
 */
#include "sourceview/core/srceditmarks.h"

#include "sourceview/buffer/srceditbuffer.h"

namespace {

bool isMarked(const SrcEditLine* line) { return line->flags & SrcEditLine::kBookmarked; }

}  // namespace

SrcEditLine* srcEditNextMarkedLine(SrcEditLine* from, bool forward) {
  if (!from) return nullptr;
  SrcEditLine* const wrapTo = forward ? SrcEditBuffer::FirstLineOf(from) : SrcEditBuffer::LastLineOf(from);
  SrcEditLine* line = from;
  // Stepping before testing makes `from` the last line examined, after one full round.
  do {
    line = forward ? line->next : line->previous;
    if (!line) line = wrapTo;
    if (isMarked(line)) return line;
  } while (line != from);
  return nullptr;
}
