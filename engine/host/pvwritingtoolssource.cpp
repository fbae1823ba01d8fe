/*
 * Hands a document's text to a writing tool in chunks, through ranges kept by id with a start, an
 * end and a read cursor. OpenRange puts the cursor at the start, ReadText moves it through the
 * node tree, and CloseRange drops the range. Selecting and replacing go through the host, and
 * ReplaceText then shifts the cursor to match the changed text. The tool's counts are bytes, two
 * to a UTF-16 character, while offsets count characters.
 */
#include "engine/host/pvwritingtoolssource.h"

#include "base/encoding/pvcharclasses.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvnodekinds.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr PVInt32 kReadOn = 0;
constexpr PVInt32 kReadOnToo = -1;
constexpr PVInt32 kReadNothing = -2;

// Odd counts round down, so 5 bytes are 2 characters. Negative counts become 0 instead of wrapping
// to a huge unsigned number.
PVUInt32 chars(PVInt32 bytes) { return bytes > 0 ? PVUInt32(bytes / 2) : 0; }

// The order of a position: the anchors on the way down from the root, each
// as 2k+1, then its offset as 2k, so that a place inside a child lies
// between the places before and after that child.
std::vector<PVUInt64> orderKey(const PVToolPosition& position) {
  // For a child anchored at 3 in the root, offset 2 inside it gives {7, 4}, while root offsets 3
  // and 4 give {6} and {8}. Comparing the vectors element by element thus yields document order.
  // The key is collected from the bottom up and then reversed.
  std::vector<PVUInt64> key{PVUInt64(position.offset) * 2};
  for (const PVNode* node = position.node; node && node->GetParent(); node = node->GetParent())
    key.push_back(PVUInt64(node->GetAnchor()) * 2 + 1);
  std::reverse(key.begin(), key.end());
  return key;
}

bool reached(const PVToolPosition& cursor, const PVToolPosition& end) { return orderKey(cursor) >= orderKey(end); }

// A node whose text the tools read: the document root or an element.
bool isPlainUnit(const PVNode* node) {
  return node && pvToolTextOf(node) && (node->GetKind() == kKindDocRoot || node->IsElement());
}

bool isBlank(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; });
}

// Stops at offset 0 and never leaves the node.
PVToolPosition back(PVToolPosition position, PVUInt32 count) {
  position.offset -= std::min(count, position.offset);
  return position;
}

}  // namespace

const PVWChar* pvToolTextOf(const PVNode* node) {
  // HasText guards the cast: only a node that passes it is treated as a PVContentNode.
  return node && node->HasText() ? static_cast<const PVContentNode*>(node)->GetText() : nullptr;
}

std::vector<PVInt32> PVToolTextSource::GetRangeKinds(PVInt32* first, PVInt32* second) {
  PVToolPosition start, end;
  host_.GetSelection(&start, &end);
  const bool collapsed = start.node == end.node && start.offset == end.offset;
  *first = collapsed ? 3 : 4;
  *second = collapsed ? 4 : 5;
  return {kSelection, kDocument, kSelectionToDocumentEnd, kSelectionToItsEnd};
}

// The pointer leads into the map and stays valid until the range is erased.
PVToolTextSource::Range* PVToolTextSource::Find(PVInt32 id) {
  const auto found = ranges_.find(id);
  return found == ranges_.end() ? nullptr : &found->second;
}

const PVToolPosition* PVToolTextSource::GetCursor(PVInt32 id) const {
  const auto found = ranges_.find(id);
  return found == ranges_.end() ? nullptr : &found->second.cursor;
}

const PVToolPosition* PVToolTextSource::GetRangeEnd(PVInt32 id) const {
  const auto found = ranges_.find(id);
  return found == ranges_.end() ? nullptr : &found->second.end;
}

int PVToolTextSource::OpenRange(Request& request) {
  const PVInt32 view = host_.GetEditingViewType();
  // Refused before anything is stored, so the ranges already open stay as they were.
  if (view != 2 && view != 3) return kUnsupported;
  PVNode* root = host_.GetDocumentRoot();
  PVToolPosition start, end;
  host_.GetSelection(&start, &end);
  Range range;
  range.kind = request.kind;
  std::copy(std::begin(request.values), std::end(request.values), range.values);
  switch (request.kind) {
    case kSelection: {
      // This kind covers the word at the selection's start and ignores the selection's end. When
      // no word is found the range is empty, and the first read answers kEndOfRange.
      range.start = range.end = start;
      std::size_t first = 0, last = 0;
      if (const PVWChar* text = pvToolTextOf(start.node);
          text && host_.GetCharClasses().FindWordBounds(text, start.offset, first, last)) {
        range.start.offset = PVUInt32(first);
        range.end.offset = PVUInt32(last);
      }
      break;
    }
    case kDocument:
      range.start = {root, 0};
      range.end = {root, root ? root->GetLength() : 0};
      break;
    case kSelectionToItsEnd:
      range.start = start;
      range.end = end;
      break;
    case kSelectionToDocumentEnd:
      range.start = start;
      // The end lies in the root even when the start is deep in the tree, which is why positions
      // are compared by their order keys and not by offset.
      range.end = {root, root ? root->GetLength() : 0};
      break;
    default:
      return kUnsupported;
  }
  range.cursor = range.start;
  // Opening with an id already in use replaces that range, cursor included.
  ranges_[request.id] = range;
  request.results[0] = 0;
  request.results[1] = 0;
  request.results[2] = -1;
  return kOk;
}

int PVToolTextSource::RewindRange(PVInt32 id, PVInt32 byteCount) {
  Range* range = Find(id);
  // Only a document range can be rewound; for other kinds and unknown ids the call does nothing
  // and still answers kOk.
  if (!range || range->kind != kDocument) return kOk;
  range->cursor = back(range->cursor, chars(byteCount));
  return kOk;
}

int PVToolTextSource::EndRangeEdit(PVInt32 id) {
  Range* range = Find(id);
  if (!range || range->kind != kDocument) return kWrongRangeKind;
  host_.FlushPending();
  return kOk;
}

int PVToolTextSource::CloseRange(PVInt32 id) {
  if (!ranges_.erase(id)) return kUnknownRange;
  // The range is erased first, so that closing the last one lets the editor go.
  if (!keepEditor_ && ranges_.empty()) host_.ReleaseEditor();
  return kOk;
}

void PVToolTextSource::GetUserData(void* destination, std::size_t size, std::size_t* copied, bool* more) const {
  const std::size_t count = std::min(size, userData_.size());
  if (count) std::memcpy(destination, userData_.data(), count);
  if (copied) *copied = count;
  if (more) *more = userData_.size() > size;
}

void PVToolTextSource::SetUserData(const void* source, std::size_t length) {
  const auto* bytes = static_cast<const PVUInt8*>(source);
  userData_.assign(bytes, bytes + (source ? length : 0));
}

int PVToolTextSource::ReadText(PVInt32 id, PVInt32 consumedBytes, std::u16string& buffer, std::size_t capacity,
                               int* status, PVInt32* result1, PVInt32* result2) {
  Range* range = Find(id);
  if (!range) return kUnknownRange;
  if (result1) *result1 = 0;
  if (result2) *result2 = -1;
  if (consumedBytes == kReadNothing) return kOk;
  if (consumedBytes != kReadOn && consumedBytes != kReadOnToo) {
    // Only the part of the last chunk that the tool did not consume is read again.
    const PVInt32 unread = std::max(range->delivered - consumedBytes, 0);
    // If 20 bytes were delivered and 12 consumed, the cursor goes back 8 bytes, or 4 characters. A
    // chunk comes from a single node and leaves the cursor right behind it, so moving within the
    // node is enough. A count above the delivered one gives back nothing.
    range->cursor = back(range->cursor, chars(unread));
  }
  *status = ReadOn(*range, buffer, capacity);
  return kOk;
}

// Moves the cursor until it has one chunk of text or meets the end. Each round enters a child,
// skips blank text, delivers text or climbs to the parent.
int PVToolTextSource::ReadOn(Range& range, std::u16string& buffer, std::size_t capacity) {
  // Reset first, so that a read which ends without text leaves nothing to give back.
  range.delivered = 0;
  for (;;) {
    PVToolPosition& cursor = range.cursor;
    if (reached(cursor, range.end)) return kEndOfRange;
    PVNode* node = cursor.node;
    if (isPlainUnit(node) && cursor.offset < node->GetLength()) {
      PVNode* child = node->FirstChildAtOrAfter(cursor.offset);
      // A child takes up one position in its parent's content, at its anchor. A cursor standing
      // there goes into the child before any later text of the parent is read.
      if (child && child->GetAnchor() == cursor.offset) {
        cursor = {child, 0};
        continue;
      }
      PVUInt32 stop = child ? child->GetAnchor() : node->GetLength();
      // The chunk ends at the next child, the node's end or the range's end, whichever is first.
      // With the cursor at 5, a child at 12 and the range's end at 20 in this node, it is the 7
      // characters from 5 to 11.
      if (range.end.node == node && range.end.offset > cursor.offset) stop = std::min(stop, range.end.offset);
      const std::u16string_view text(pvToolTextOf(node) + cursor.offset, stop - cursor.offset);
      // Blank stretches, such as the white space between elements, are passed over and never
      // delivered.
      if (isBlank(text)) {
        cursor.offset = stop;
        continue;
      }
      // With 7 characters ready and a capacity of 5, five are delivered as 10 bytes with
      // kTruncated, and the next read goes on behind them.
      const std::size_t count = std::min(text.size(), capacity);
      buffer.append(text.substr(0, count));
      cursor.offset += PVUInt32(count);
      range.delivered = PVInt32(count * 2);
      return count < text.size() ? kTruncated : kWhole;
    }
    if (!node || !node->GetParent()) return kEndOfRange;
    // The + 1 steps past the child just left; at the anchor itself the loop would enter the same
    // child again without end.
    cursor = {node->GetParent(), node->GetAnchor() + 1};
  }
}

int PVToolTextSource::SelectBeforeCursor(PVInt32 id, PVInt32 byteCount) {
  Range* range = Find(id);
  if (!range) return kUnknownRange;
  // Sets a caret in the editor; the range's own read cursor stays where it is.
  const PVToolPosition at = back(range->cursor, chars(byteCount));
  host_.Select(at, at);
  return kOk;
}

int PVToolTextSource::ExtendSelection(PVInt32 id, PVInt32 byteCount) {
  if (!Find(id)) return kUnknownRange;
  PVToolPosition start, end;
  host_.GetSelection(&start, &end);
  // The id only has to name an open range, as the extension starts from the editor's current
  // selection. After SelectBeforeCursor with 20 bytes, extending by 8 selects the first 4
  // characters of those 20 bytes.
  end.offset += chars(byteCount);
  host_.Select(start, end);
  return kOk;
}

int PVToolTextSource::CollapseSelection(PVInt32 id) {
  if (!Find(id)) return kUnknownRange;
  PVToolPosition start, end;
  host_.GetSelection(&start, &end);
  host_.Select(start, start);
  return kOk;
}

int PVToolTextSource::ReplaceText(PVInt32 id, const std::u16string& text, PVInt32 oldByteCount) {
  Range* range = Find(id);
  if (!range) return kUnknownRange;
  // A range opened with a nonzero first value takes no replacements, yet the call answers kOk.
  if (range->values[0]) return kOk;
  PVToolPosition start, end;
  host_.GetSelection(&start, &end);
  // A caret is first widened over the old text so that the paste replaces it; an existing
  // selection is used as it stands. One byte is less than a character and widens nothing.
  if (start.node == end.node && start.offset == end.offset && oldByteCount > 1) {
    end.offset += chars(oldByteCount);
    host_.Select(start, end);
  }
  host_.PasteText(text);
  // Signed 64-bit because the text may shrink. Replacing 8 bytes, 4 characters, by 6 characters
  // gives +2, so a cursor at 20 moves to 22; a result below 0 is held at 0.
  const PVInt64 delta = PVInt64(text.size()) - PVInt64(chars(oldByteCount));
  auto shift = [delta](PVToolPosition& position) {
    position.offset = PVUInt32(std::max<PVInt64>(PVInt64(position.offset) + delta, 0));
  };
  shift(range->cursor);
  if (range->end.node == range->start.node) shift(range->end);
  return kOk;
}

void PVToolTextSource::Undo(bool* hasDone, bool* hasRedo) { host_.Undo(hasDone, hasRedo); }
