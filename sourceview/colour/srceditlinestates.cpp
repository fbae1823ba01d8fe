/*
 * Tracks, without colouring anything, which markup and script state each line starts in. Step
 * moves the machine past one marker at a time, and the scans loop over it until their range ends
 * or plain text is reached. PropagateStates chains ScanToEndState from line to line, then makes a
 * second pass with the script scanner for lines that start inside a script body. That pass relies
 * on the markup states and scriptStart values left by the first.
 */
#include "sourceview/colour/srceditlinestates.h"

#include "sourceview/buffer/srceditline.h"
#include "sourceview/colour/srceditmarkupsyntax.h"

namespace {

// The first markup start in [a, b): its index, or b.
std::size_t nextMarkupStart(std::u16string_view text, std::size_t a, std::size_t b, SrcEditMarkupStart& start) {
  for (std::size_t i = a; i < b; ++i) {
    i = text.find(u'<', i);
    // A "<" that starts no markup is stepped over by ++i, so b is returned only when the range
    // holds no start at all.
    if (i == std::u16string_view::npos || i >= b) return b;
    if (const auto found = pvMarkupStartAt(text, i)) {
      start = *found;
      return i;
    }
  }
  return b;
}

// The index after the end marker, or b when it is not in [a, b).
std::size_t after(std::u16string_view text, std::size_t a, std::size_t b, std::u16string_view marker, bool& found) {
  // Cutting the text at b means that a marker straddling b does not count as found.
  const std::size_t at = text.substr(0, b).find(marker, a);
  found = at != std::u16string_view::npos;
  return found ? at + marker.size() : b;
}

}  // namespace

std::size_t SrcEditLineStates::Step(std::u16string_view text, std::size_t a, std::size_t b, PVInt32& state,
                                    PVInt32& scriptStart) const {
  bool found = false;
  std::size_t next = b;
  switch (state) {
    case kStateComment: next = after(text, a, b, u"-->", found); break;
    case kStateMarkedSection: next = after(text, a, b, u"]]>", found); break;
    case kStateServerBlock: next = after(text, a, b, u"%>", found); break;
    case kStateScriptBody: {
      const std::size_t at = pvFindNoCase(text.substr(0, b), kScriptEndTag, a);
      found = at != std::u16string_view::npos;
      next = found ? at + kScriptEndTag.size() : b;
      break;
    }
    case kStateSubset:
      next = after(text, a, b, u"]", found);
      // A subset gives way to its declaration, not to plain text: in "<!DOCTYPE a [<!ELEMENT b>]>"
      // the first ">" is passed over, "]" returns to the declaration, and the last ">" ends it.
      if (found) state = kStateDeclaration;
      return next;
    case kStateDeclaration: {
      const std::size_t at = text.substr(0, b).find_first_of(u">[", a);
      if (at == std::u16string_view::npos) return b;
      state = text[at] == u'>' ? kStateText : kStateSubset;
      return at + 1;
    }
    case kStateTag:
    case kStateOtherMarkup: next = after(text, a, b, u">", found); break;
    case kStateScriptTag:
      next = after(text, a, b, u">", found);
      if (found) {
        state = kStateScriptBody;
        // A later SCRIPT tag in the range overwrites this, so it ends up naming the last one,
        // whose body is the one that can run on into the next line.
        scriptStart = PVInt32(next);
      }
      return next;
    default: {
      SrcEditMarkupStart start{};
      const std::size_t at = nextMarkupStart(text, a, b, start);
      if (at >= b) {
        state = kStateText;
        return b;
      }
      state = start.state;
      return at + start.opener;
    }
  }
  if (found) state = kStateText;
  return next;
}

PVInt32 SrcEditLineStates::ScanToEndState(std::u16string_view text, std::size_t a, std::size_t b, PVInt32 state,
                                          PVInt32& scriptStart) const {
  scriptStart = -1;
  if (state < kStateText || state > kStateOtherMarkup) state = kStateText;
  b = std::min(b, text.size());
  while (a < b) a = Step(text, a, b, state, scriptStart);
  return state;
}

bool SrcEditLineStates::ScanFromState(std::u16string_view text, PVInt32 state, std::size_t& end) const {
  PVInt32 scriptStart = -1;
  // Empty text gives false even when the state is already plain, as no step is taken.
  for (std::size_t a = 0; a < text.size();) {
    a = Step(text, a, text.size(), state, scriptStart);
    if (state == kStateText) {
      end = a;
      return true;
    }
  }
  return false;
}

bool SrcEditLineStates::NextMarkupAfter(std::u16string_view text, std::size_t index, std::size_t length,
                                        PVInt32 startState, PVInt32& newState, std::size_t& start) const {
  length = std::min(length, text.size());
  PVInt32 state = startState, scriptStart = -1;
  while (state != kStateText && index < length) index = Step(text, index, length, state, scriptStart);
  if (state != kStateText) return false;
  SrcEditMarkupStart found{};
  const std::size_t at = nextMarkupStart(text, index, length, found);
  if (at >= length) return false;
  newState = found.state;
  start = at;
  return true;
}

bool SrcEditLineStates::IsCompleteScriptTag(std::u16string_view text, std::size_t& end) {
  const std::size_t at = text.find(u'>');
  if (at == std::u16string_view::npos) return false;
  end = at + 1;
  return true;
}

SrcEditLine* SrcEditLineStates::PropagateStates(SrcEditLine* first, SrcEditLine* stop) {
  if (!first) return nullptr;
  // Markup states: a line's end state is the next line's start state.
  PVInt32 state = first->markupState;
  bool pastStop = false;
  SrcEditLine* lastSet = first;
  for (SrcEditLine* line = first; line; line = line->next) {
    PVInt32 scriptStart = -1;
    state = ScanToEndState(line->text, 0, line->text.size(), state, scriptStart);
    line->scriptStart = scriptStart;
    SrcEditLine* next = line->next;
    if (!next) break;
    // Once set, pastStop stays set, so a mismatch at `stop` still lets the walk end at a later
    // match. With a null `stop` the break below cannot happen.
    pastStop = pastStop || next == stop || !stop;
    if (pastStop && stop && next->markupState == state) break;
    next->markupState = state;
    lastSet = next;
  }
  // Script states, carried into the lines that start inside a script body;
  // at least as far as the markup states changed.
  pastStop = false;
  bool pastMarkup = false;
  SrcEditLine* line = first;
  for (; line->next; line = line->next) {
    SrcEditLine* next = line->next;
    PVInt32 scriptState = line->scriptState;
    if (next->markupState == kStateScriptBody) {
      // A body opened on this line is scanned from just after its tag in the plain state; one
      // already open at the start is scanned from index 0 in the line's recorded state.
      const bool opens = line->scriptStart >= 0;
      scriptState = script_.ScanScript(line->text, opens ? std::size_t(line->scriptStart) : 0, line->text.size(),
                                       opens ? kScriptPlain : line->scriptState, false);
    }
    pastStop = pastStop || next == stop;
    pastMarkup = pastMarkup || line == lastSet;
    // A matching script state ends the walk only after the last line whose markup state was
    // written: if that is the fifth line, a match at the third proves nothing about the fourth,
    // which may now start inside a script body.
    if (stop && pastStop && pastMarkup && next->scriptState == scriptState) return next;
    next->scriptState = scriptState;
  }
  return line;
}
