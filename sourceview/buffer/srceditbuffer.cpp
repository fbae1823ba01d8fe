/*
 * Keeps the source text as a doubly linked list of lines, where a line's text includes its own
 * line-end sequence and the last line may lack one. Edits work on positions of line and offset:
 * characters change inside a line, while larger edits are built from splitting, linking, joining
 * and unlinking lines. Line numbers are not stored but counted from a remembered anchor line,
 * which linking and unlinking must keep right. Text that is adopted rather than copied stays in
 * loadedTexts_ for as long as lines may borrow from it.
 */
#include "sourceview/buffer/srceditbuffer.h"

#include "base/memory/pvwcs.h"
#include "sourceview/buffer/srceditlineends.h"

#include <algorithm>
#include <cstdlib>

namespace {

const SrcEditProfileReader& defaultProfile() {
  static const SrcEditProfileReader profile;
  return profile;
}


}  // namespace

// A given profile is kept by pointer and read again by LoadColourProfile, so it must outlive such
// calls.
SrcEditBuffer::SrcEditBuffer(void* owner, const SrcEditSettings& settings, const SrcEditProfileReader* profile)
    : owner_(owner), settings_(settings), profile_(profile ? profile : &defaultProfile()) {
  first_ = NewLine(64);
  ResetAnchor();
  SetLineEndType(profile_->GetInt(u"", kSrcEditLineEndKey, kLineEndCrLf));
  colourProfile_.sectionName.clear();
  SrcEditBuffer::LoadColourProfile();
  profileOption_ = profile_->GetInt(u"", kSrcEditOptionKey, 1);
}

SrcEditBuffer::~SrcEditBuffer() { FreeAll(); }

int SrcEditBuffer::FindNextKeyword(std::u16string_view text, std::size_t& cursor, std::size_t& start,
                                   std::size_t& end) {
  return colourProfile_.FindNextKeyword(text, cursor, start, end);
}

bool SrcEditBuffer::LoadKeywordTable() { return colourProfile_.LoadKeywordTable(); }

void SrcEditBuffer::LoadColourProfile() { colourProfile_.Load(*profile_, settings_.keywordsPath); }

// The caller owns the line until it is linked into the list; after that Unlink or FreeAll deletes
// it.
SrcEditLine* SrcEditBuffer::NewLine(PVInt32 n) {
  auto* line = new SrcEditLine;
  line->Grow(n);
  return line;
}

// Leaves no line at all, unlike Clear, which puts an empty one back.
void SrcEditBuffer::FreeAll() {
  ++edits_;
  for (SrcEditLine* line = first_; line;) {
    SrcEditLine* next = line->next;
    delete line;
    line = next;
  }
  first_ = nullptr;
  lineCount_ = 0;
  // Only after the lines are gone, since borrowed lines point into these blocks.
  loadedTexts_.clear();
  ResetAnchor();
}

void SrcEditBuffer::ResetAnchor() const {
  anchor_ = first_;
  anchorNumber_ = first_ ? 1 : 0;
}

// Lines already in the list are not converted, and EndsWithSequence judges them by the new
// sequence from here on. AppendText therefore switches the type only while the first line is
// missing or empty.
void SrcEditBuffer::SetLineEndType(PVInt32 type) {
  lineEndType_ = type;
  lineEnd_ = pvLineEndSequence(type);
  colourProfile_.SetLineEnd(lineEnd_);
}

// Looks only at the character where the sequence would start. That is enough because
// SplitIntoLines and InsertChar keep CR and LF out of the body of a line.
bool SrcEditBuffer::EndsWithSequence(const SrcEditLine& line) const {
  return !lineEnd_.empty() && line.Length() >= PVInt32(lineEnd_.size()) &&
         line.text[line.text.size() - lineEnd_.size()] == lineEnd_[0];
}

// The offset where the line end begins: 2 for "ab" followed by CR LF, and the full length for a
// line without a sequence.
PVInt32 SrcEditBuffer::VisibleEnd(const SrcEditLine& line) const {
  return EndsWithSequence(line) ? line.Length() - PVInt32(lineEnd_.size()) : line.Length();
}

void SrcEditBuffer::EnsureSequence(SrcEditLine& line) {
  if (!EndsWithSequence(line)) line.text.Append(lineEnd_);
}

// Empty text still gives one empty line, but a break at the very end adds no further line: "a"
// with a break is one line, "a", break, "b" are two.
SrcEditBuffer::Chain SrcEditBuffer::SplitIntoLines(std::u16string_view text, bool borrow) {
  Chain chain;
  std::size_t i = 0;
  do {
    std::size_t j = i;
    while (j < text.size() && text[j] != u'\r' && text[j] != u'\n') ++j;
    const std::size_t breakLength = j < text.size() ? pvBreakLengthAt(text, j) : 0;
    SrcEditLine* line = NewLine(0);
    // A line can borrow only if its characters already stand in the block as they should read.
    // With CR LF in force, a line ending in a bare LF is copied and its break replaced.
    if (borrow && (breakLength == 0 || text.substr(j, breakLength) == lineEnd_)) {
      line->text.Borrow(text.data() + i, j - i + breakLength);
    } else {
      line->text.Reserve(j - i + (breakLength ? lineEnd_.size() : 0));
      line->text.Append(text.substr(i, j - i));
      if (breakLength) line->text.Append(lineEnd_);
    }
    line->previous = chain.last;
    (chain.last ? chain.last->next : chain.first) = line;
    chain.last = line;
    ++chain.count;
    i = j + breakLength;
  } while (i < text.size());
  return chain;
}

void SrcEditBuffer::LinkAfter(SrcEditLine* line, const Chain& chain) {
  // The number of this line does not change by what follows it, whereas an anchor further down
  // would keep a number that is now too low.
  if (anchor_) LineNumberOf(line);  // the anchor now stands before the new lines
  chain.last->next = line->next;
  if (line->next) line->next->previous = chain.last;
  line->next = chain.first;
  chain.first->previous = line;
  lineCount_ += chain.count;
}

void SrcEditBuffer::Unlink(SrcEditLine* line) {
  // Taken while the line is still linked, as the count walks its neighbours.
  const PVInt32 number = LineNumberOf(line);
  anchor_ = line->previous;
  anchorNumber_ = line->previous ? number - 1 : 0;
  if (line->previous) line->previous->next = line->next;
  if (line->next) line->next->previous = line->previous;
  if (first_ == line) first_ = line->next;
  // Removing the first line leaves no previous one to anchor to. This has to follow the update of
  // first_, or the anchor would point to the line deleted below.
  if (!anchor_) ResetAnchor();
  --lineCount_;
  delete line;
}

int SrcEditBuffer::SetText(const PVWChar* text, std::size_t length) {
  // Frees the adopted blocks too, so the text passed in must not lie in one of them.
  FreeAll();
  if (!text) return kSrcEditOk;
  const Chain chain = SplitIntoLines(std::u16string_view(text, length), false);
  first_ = chain.first;
  lineCount_ = chain.count;
  ResetAnchor();
  return kSrcEditOk;
}

int SrcEditBuffer::AdoptText(std::unique_ptr<PVWChar, PVFreeDeleter> text, std::size_t length) {
  FreeAll();
  const Chain chain = SplitIntoLines(std::u16string_view(text.get(), length), true);
  // Moving the pointer does not move the block, so the borrowed lines stay valid until FreeAll.
  loadedTexts_.push_back(std::move(text));
  first_ = chain.first;
  lineCount_ = chain.count;
  ResetAnchor();
  return kSrcEditOk;
}

int SrcEditBuffer::AppendText(const PVWChar* text, std::size_t length) {
  if (!text) return kSrcEditOk;
  const std::u16string_view view(text, length);
  if (!first_ || first_->Length() == 0) {
    if (const PVInt32 type = pvDetectLineEndType(view); type >= 0) SetLineEndType(type);
  }
  if (!first_) return SetText(text, length);
  Chain chain = SplitIntoLines(view, false);
  SrcEditLine* last = LastLineOf(first_);
  // An unfinished last line is continued by the first new one: "ab" and then "c", break, "d" gives
  // "abc" with its break, and "d".
  if (!EndsWithSequence(*last)) {
    SrcEditLine* head = chain.first;
    last->Grow(last->Length() + head->Length());
    last->text.Append(head->text);
    chain.first = head->next;
    --chain.count;
    delete head;
    if (chain.first) chain.first->previous = nullptr;
  }
  // Nothing is left to link when the text was a single line that went into the last one;
  // chain.last then points to the deleted head.
  if (chain.first) LinkAfter(last, chain);
  modified_ = true;
  ++edits_;
  return kSrcEditOk;
}

void SrcEditBuffer::Clear() {
  FreeAll();
  first_ = NewLine(64);
  lineCount_ = 1;
  ResetAnchor();
}

std::u16string SrcEditBuffer::WholeText() const {
  std::size_t total = 0;
  for (const SrcEditLine* line = first_; line; line = line->next) total += line->text.size();
  std::u16string text;
  text.reserve(total);
  for (const SrcEditLine* line = first_; line; line = line->next) text += line->text;
  return text;
}

PVWChar* SrcEditBuffer::GetWholeText(std::size_t* length) const {
  const std::u16string text = WholeText();
  if (length) *length = text.size();
  return pvWcsDupN(text.data(), text.size());
}

PVWChar* SrcEditBuffer::GetText(SrcEditPos from, SrcEditPos to, PVInt32 lineEndType) const {
  if (!from.line || !to.line) return nullptr;
  // An offset past the end of the line gives an empty tail instead of an exception from substr.
  const auto tail = [](const SrcEditLine* line, PVInt32 offset) {
    return line->text.View().substr(std::min<std::size_t>(offset, line->text.size()));
  };
  std::u16string text;
  if (from.line == to.line) {
    text = tail(from.line, from.offset).substr(0, std::max(0, to.offset - from.offset));
  } else {
    text = tail(from.line, from.offset);
    const SrcEditLine* line = from.line->next;
    // If to.line does not follow from.line, this runs to the end of the list and the result is all
    // the text from the start position on.
    for (; line && line != to.line; line = line->next) text += line->text;
    if (line) text += line->text.View().substr(0, std::size_t(std::max(0, to.offset)));
  }
  const PVInt32 kind = pvDetectLineEndType(text);
  if (kind >= 0 && kind != lineEndType) text = pvConvertLineEnds(text, lineEndType);
  return pvWcsDupN(text.data(), text.size());
}

// Makes a position beyond the visible end real by filling the gap, and moves pos to the matching
// character offset, which is smaller when tabs stand for several columns.
void SrcEditBuffer::PadToPosition(SrcEditPos& pos) {
  SrcEditLine& line = *pos.line;
  const PVInt32 visible = VisibleEnd(line);
  if (pos.offset <= visible) return;
  const PVInt32 gap = pos.offset - visible;
  std::u16string fill;
  if (settings_.useTabs && settings_.tabSize > 0) {
    const PVInt32 column = ColumnOf(&line, visible), size = settings_.tabSize;
    // Counts the tab stops crossed. With size 3, visible end and column 2 and offset 7, it is 7/3
    // - 2/3 = 2 tabs, then 7 % 3 = 1 space; pos.offset becomes 5.
    const PVInt32 tabs = (column + gap) / size - column / size;
    fill.assign(std::size_t(tabs), u'\t');
    fill.append(std::size_t(tabs > 0 ? (column + gap) % size : gap), u' ');
  } else {
    fill.assign(std::size_t(gap), u' ');
  }
  line.Grow(line.Length() + PVInt32(fill.size()) + 1);
  line.text.Insert(std::size_t(visible), fill);
  pos.offset = visible + PVInt32(fill.size());
  modified_ = true;
  ++edits_;
}

// Refuses CR and LF, because a break inside a line would defeat EndsWithSequence; SplitLine makes
// new lines instead.
int SrcEditBuffer::InsertChar(SrcEditPos pos, PVWChar c, bool insertMode) {
  if (c == u'\r' || c == u'\n') return kSrcEditBreakCharacter;
  PadToPosition(pos);
  SrcEditLine& line = *pos.line;
  const PVInt32 visible = VisibleEnd(line);
  line.Grow(line.Length() + PVInt32(lineEnd_.size()) + 1);
  // Overwriting at the visible end inserts instead, so that the line-end sequence is not
  // overwritten.
  if (insertMode || pos.offset >= visible)
    line.text.Insert(std::size_t(pos.offset), 1, c);
  else
    line.text.Set(std::size_t(pos.offset), c);
  modified_ = true;
  ++edits_;
  return kSrcEditOk;
}

int SrcEditBuffer::InsertString(SrcEditPos pos, std::u16string_view text, bool insertMode) {
  if (text.empty()) return kSrcEditOk;
  // InsertChar pads only its own copy of pos. Without padding here first, the offset would stay
  // too far right and later characters would be padded again.
  if (text[0] != u'\r' && text[0] != u'\n') PadToPosition(pos);
  for (const char16_t c : text) {
    // A break in the middle stops the work with an error, and the characters before it stay
    // inserted.
    if (const int result = InsertChar(pos, c, insertMode)) return result;
    ++pos.offset;
  }
  return kSrcEditOk;
}

int SrcEditBuffer::DeleteChar(SrcEditPos pos) {
  SrcEditLine& line = *pos.line;
  if (pos.offset >= VisibleEnd(line)) return kSrcEditPastLineEnd;
  modified_ = true;
  ++edits_;
  line.text.Erase(std::size_t(pos.offset), 1);
  return kSrcEditOk;
}

int SrcEditBuffer::DeleteChars(SrcEditPos pos, PVInt32 count) {
  if (count == 1) return DeleteChar(pos);
  // The offset stays the same, since each deletion moves the rest of the line left. Running into
  // the line end is no error here, though a count of one reports it.
  for (PVInt32 i = 0; i < count; ++i) {
    const int result = DeleteChar(pos);
    if (result != kSrcEditOk && result != kSrcEditPastLineEnd) return result;
  }
  return kSrcEditOk;
}

int SrcEditBuffer::SplitLine(SrcEditPos pos) {
  SrcEditLine& line = *pos.line;
  // A cut is never placed inside the line-end sequence, which moves whole to the new line. "abcd"
  // cut at 2 gives "ab" with a new sequence and "cd" with the old one.
  const std::size_t cut = std::size_t(std::min(pos.offset, VisibleEnd(line)));
  SrcEditLine* rest = NewLine(PVInt32(line.text.size() - cut));
  // Has to copy the rest before the line is shortened below.
  rest->text.Assign(line.text.View().substr(cut));
  rest->markupState = line.markupState;
  rest->scriptState = line.scriptState;
  line.text.Resize(cut);
  line.text.Append(lineEnd_);
  LinkAfter(&line, {rest, rest, 1});
  modified_ = true;
  ++edits_;
  return kSrcEditOk;
}

// Appends the next line to this one and deletes it, so positions in that line become invalid. The
// offset does not cut the line; it only says how far to pad it.
int SrcEditBuffer::JoinLines(SrcEditPos pos) {
  SrcEditLine* next = pos.line->next;
  if (!next) return kSrcEditNoNextLine;
  PadToPosition(pos);
  SrcEditLine& line = *pos.line;
  if (EndsWithSequence(line)) line.text.Resize(line.text.size() - lineEnd_.size());
  line.Grow(line.Length() + next->Length());
  line.text.Append(next->text);
  Unlink(next);
  modified_ = true;
  ++edits_;
  return kSrcEditOk;
}

// Expects from to stand before to, since the unlinking below stops only at to.line or at the end
// of the list. Deleting from offset 1 of "abc" to offset 2 of "fgh" two lines on cuts the first to
// "a", the last to "h", drops the line between and joins them to "ah".
int SrcEditBuffer::DeleteRange(SrcEditPos from, SrcEditPos to) {
  if (from == to || !from.line || !to.line) return kSrcEditEmptyRange;
  if (from.line == to.line) return DeleteChars(from, to.offset - from.offset);
  if (from.offset < VisibleEnd(*from.line)) from.line->text.Resize(std::size_t(from.offset));
  if (to.line->Length() < to.offset) {
    // An end beyond its line takes in that whole line. Without a line after it, to.line is null
    // and everything below from.line is unlinked.
    to = {to.line->next, 0};
  } else if (to.offset > 0) {
    if (const int result = DeleteChars({to.line, 0}, to.offset)) return result;
  }
  while (from.line->next && from.line->next != to.line) Unlink(from.line->next);
  if (const int result = JoinLines(from); result != kSrcEditOk && result != kSrcEditNoNextLine) return result;
  modified_ = true;
  ++edits_;
  return kSrcEditOk;
}

// Splits the line, links the new lines into the gap and mends both seams. Inserting "x", break,
// "y" at offset 2 of "abcd" gives "abx" and "ycd".
int SrcEditBuffer::InsertText(SrcEditPos pos, const PVWChar* text, std::size_t length) {
  if (!text || !pos.line) return kSrcEditOk;
  const Chain chain = SplitIntoLines(std::u16string_view(text, length), false);
  SplitLine(pos);
  SrcEditLine* tailLine = pos.line->next;
  LinkAfter(pos.line, chain);
  // The first new line is deleted when it is joined to pos.line, so if it is also the last,
  // pos.line is what stands before the tail.
  SrcEditLine* beforeTail = chain.last == chain.first ? pos.line : chain.last;
  int result = JoinLines(pos);
  // Text that ends in a break keeps the tail on a line of its own.
  if (result == kSrcEditOk && !EndsWithSequence(*beforeTail) && beforeTail->next == tailLine)
    result = JoinLines({beforeTail, beforeTail->Length()});
  return result == kSrcEditNoNextLine ? kSrcEditOk : result;
}

// Searches line by line, so text that runs on past a line end is not found. Without a match, start
// and end keep their values.
bool SrcEditBuffer::FindFirst(std::u16string_view text, SrcEditPos& start, SrcEditPos& end) const {
  for (SrcEditLine* line = first_; line; line = line->next) {
    const std::size_t at = line->text.View().find(text);
    if (at == std::u16string::npos) continue;
    start = {line, PVInt32(at)};
    end = {line, PVInt32(at + text.size())};
    return true;
  }
  return false;
}

SrcEditPos SrcEditBuffer::FirstPos() const { return {first_, 0}; }

SrcEditPos SrcEditBuffer::LastPos() const {
  if (!first_) return {};
  SrcEditLine* last = LastLineOf(first_);
  return {last, last->GetTextLength()};
}

PVInt32 SrcEditBuffer::LineNumberOf(const SrcEditLine* line) const {
  if (!line) return 0;
  const SrcEditLine* back = line;
  const SrcEditLine* ahead = line;
  PVInt32 number = 1;
  for (PVInt32 steps = 0;; ++steps) {
    if (anchor_ && back == anchor_) {
      number = anchorNumber_ + steps;
      break;
    }
    if (anchor_ && ahead == anchor_) {
      number = anchorNumber_ - steps;
      break;
    }
    if (!back->previous) {
      number = steps + 1;
      break;
    }
    back = back->previous;
    if (ahead) ahead = ahead->next;
  }
  // Even this const query moves the anchor, which makes the next one nearby short.
  anchor_ = line;
  anchorNumber_ = number;
  return number;
}

SrcEditLine* SrcEditBuffer::LineAt(PVInt32 number) const {
  if (!first_) return nullptr;
  const SrcEditLine* line = first_;
  PVInt32 at = 1;
  if (anchor_ && std::abs(number - anchorNumber_) < number - 1) {
    line = anchor_;
    at = anchorNumber_;
  }
  for (; at > number && line->previous; --at) line = line->previous;
  for (; at < number && line->next; ++at) line = line->next;
  anchor_ = line;
  anchorNumber_ = at;
  return const_cast<SrcEditLine*>(line);
}

SrcEditLine* SrcEditBuffer::FirstLineOf(SrcEditLine* line, PVInt32* number) {
  PVInt32 count = 1;
  for (; line && line->previous; ++count) line = line->previous;
  if (number) *number = line ? count : 0;
  return line;
}

SrcEditLine* SrcEditBuffer::LastLineOf(SrcEditLine* line) {
  while (line && line->next) line = line->next;
  return line;
}

PVInt32 SrcEditBuffer::LineCount(const SrcEditLine* line) {
  if (!line) return 0;
  while (line->previous) line = line->previous;
  PVInt32 count = 0;
  for (; line; line = line->next) ++count;
  return count;
}

// A tab leads to the next multiple of the tab size, and offsets past the text count one column
// each. With size 3, "a", tab, "b" ends at column 4.
PVInt32 SrcEditBuffer::ColumnOf(const SrcEditLine* line, PVInt32 count) const {
  const PVInt32 size = std::max(1, settings_.tabSize);
  PVInt32 column = 0;
  for (PVInt32 i = 0; i < count; ++i) {
    if (line && i < line->Length() && line->text[std::size_t(i)] == u'\t')
      column = (column / size + 1) * size;
    else
      ++column;
  }
  return column;
}

PVInt32 SrcEditBuffer::ExpandTabs(PVInt32 tabSize) {
  const PVInt32 size = std::max(1, tabSize);
  PVInt32 replaced = 0;
  for (SrcEditLine* line = first_; line; line = line->next) {
    if (line->text.View().find(u'\t') == std::u16string_view::npos) continue;
    std::u16string expanded;
    expanded.reserve(line->text.size() + std::size_t(size) * 8 + 8);
    for (const char16_t c : line->text.View()) {
      if (c != u'\t') {
        expanded += c;
        continue;
      }
      ++replaced;
      // The expanded text has no tabs, so its length is the column. With size 4, a tab after "ab"
      // becomes two spaces, and one at column 4 becomes four.
      const std::size_t column = expanded.size();
      expanded.append(std::size_t(size) - column % std::size_t(size), u' ');
    }
    line->text.Assign(expanded);
    modified_ = true;
    ++edits_;
  }
  return replaced;
}
