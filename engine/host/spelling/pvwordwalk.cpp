/*
 * Joins the chunks of the text source into texts without a block boundary, then cuts these into
 * words. Each character carries the node and offset it came from, or no node when it is a
 * filled-in blank or comes from a reference. What the source passes over between two chunks is
 * rebuilt by stepping through the nodes; where that meets a block, the text so far is offered and
 * a new one begins. The visitor can end the walk at any word.
 */
#include "engine/host/spelling/pvwordwalk.h"

#include "base/encoding/pvcharclasses.h"
#include "engine/host/pvwritingtoolssource.h"
#include "model/nodes/pvcharrefnode.h"
#include "model/nodes/pvnodekinds.h"
#include "platform/text/pvutf.h"

#include <algorithm>

namespace {

constexpr PVInt32 kRangeId = 1;
constexpr std::size_t kChunkCapacity = 4096;
// Context shown around a word when its sentence is longer.
constexpr std::size_t kSentenceReach = 120;

bool isBlankOrPlaceholder(char16_t c) { return c == 0 || c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// A full stop, question or exclamation mark before a blank or the text's end
// (so that "4.4" goes on).
bool endsSentence(std::u16string_view text, std::size_t i) {
  const char16_t c = text[i];
  if (c != u'.' && c != u'!' && c != u'?') return false;
  return i + 1 == text.size() || isBlankOrPlaceholder(text[i + 1]);
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The replacement text of an entity reference; none when it holds markup.
bool entityText(const PVNode* reference, std::u16string& text) {
  const PVWChar* chars = pvToolTextOf(reference);
  if (!chars) return false;
  text.assign(chars, reference->GetLength());
  return text.find(u'\0') == std::u16string::npos;
}

}  // namespace

// Keeps chars and places equally long, since MakeWord looks up a character's origin by the same
// index.
void PVWordWalk::Text::Append(std::u16string_view more, PVNode* node, PVUInt32 offset) {
  chars.append(more);
  for (std::size_t i = 0; i < more.size(); ++i) places.push_back({node, node ? offset + PVUInt32(i) : 0});
}

bool PVWordWalk::InSkippedElement(const PVNode* node) const {
  for (; node; node = node->GetParent())
    if (node->IsElement() && skipped_(node)) return true;
  return false;
}

// Inline: its parent holds text of its own beside its children.
bool PVWordWalk::IsInline(const PVNode* element) const {
  // A child's place is a zero character in its parent's text, so a parent made of zeros and blanks
  // alone counts its children as blocks.
  const PVNode* parent = element->GetParent();
  const PVWChar* text = pvToolTextOf(parent);
  if (!text) return false;
  return !std::all_of(text, text + parent->GetLength(), isBlankOrPlaceholder);
}

bool PVWordWalk::AppendGap(Text& text, PVNode* node, PVUInt32 offset, const PVNode* toNode,
                           PVUInt32 toOffset) const {
  // The walk follows the text source's own order; the bound only guards
  // against a document changed under the walk.
  for (std::size_t steps = 0; node != toNode || offset != toOffset; ++steps) {
    if (steps > (std::size_t(1) << 24)) return false;
    const PVWChar* chars = pvToolTextOf(node);
    if (!chars || offset >= node->GetLength()) {
      // This node's text is used up: go on in the parent, just behind the element's own place,
      // unless the element is a block or has no parent.
      if (!node->GetParent() || !node->IsElement() || !IsInline(node)) return false;
      offset = node->GetAnchor() + 1;
      node = node->GetParent();
      continue;
    }
    PVNode* child = chars[offset] == 0 ? node->FirstChildAtOrAfter(offset) : nullptr;
    if (!child || child->GetAnchor() != offset) {
      // Blank text the source passed over.
      text.Append(u" ", nullptr, 0);
      ++offset;
      continue;
    }
    // Appended without a node, so a word containing such characters cannot be replaced. Skipped
    // elements and other kinds of child become a blank, which separates words.
    std::u16string replacement;
    if (child->GetKind() == kKindEntityRef) {
      if (!entityText(child, replacement)) return false;
    } else if (child->GetKind() == kKindCharRef) {
      pvAppendUtf16(replacement, char32_t(static_cast<const PVCharRefNode*>(child)->GetCodePoint()));
    } else if (child->IsElement() && !skipped_(child)) {
      if (!IsInline(child)) return false;
      node = child;
      offset = 0;
      continue;
    } else {
      replacement = u" ";
    }
    text.Append(replacement, nullptr, 0);
    ++offset;
  }
  return true;
}

void PVWordWalk::Walk(int rangeKind, const Visit& visit) {
  PVToolTextSource source(host_);
  PVToolTextSource::Request request;
  request.id = kRangeId;
  request.kind = rangeKind;
  if (source.OpenRange(request) != PVToolTextSource::kOk) return;
  Text text;
  PVNode* lastNode = nullptr;
  PVUInt32 lastOffset = 0;
  bool stopped = false;
  while (!stopped) {
    std::u16string chunk;
    int status = PVToolTextSource::kEndOfRange;
    source.ReadText(kRangeId, 0, chunk, kChunkCapacity, &status);
    if (status == PVToolTextSource::kEndOfRange) break;
    const PVToolPosition cursor = *source.GetCursor(kRangeId);
    // The cursor stands behind the chunk: at offset 30 after 12 characters, the chunk began at 18.
    const PVUInt32 start = cursor.offset - PVUInt32(chunk.size());
    // lastNode stays at the text before, so the next gap steps over the skipped element and puts a
    // blank in its place.
    if (InSkippedElement(cursor.node)) continue;
    if (lastNode && !AppendGap(text, lastNode, lastOffset, cursor.node, start)) {
      stopped = OfferWords(text, visit);
      text = {};
    }
    text.Append(chunk, cursor.node, start);
    lastNode = cursor.node;
    lastOffset = cursor.offset;
  }
  if (!stopped) OfferWords(text, visit);
  source.CloseRange(kRangeId);
}

bool PVWordWalk::OfferWords(const Text& text, const Visit& visit) const {
  const PVCharClasses& classes = host_.GetCharClasses();
  const PVWChar* chars = text.chars.c_str();
  std::size_t i = 0;
  while (i < text.chars.size()) {
    if (!classes.IsWordChar(chars, chars + i)) {
      ++i;
      continue;
    }
    const std::size_t first = i;
    while (i < text.chars.size() && classes.IsWordChar(chars, chars + i)) ++i;
    const std::u16string_view word(chars + first, i - first);
    // i already stands behind the word, so going on passes it over whole.
    if (std::any_of(word.begin(), word.end(), isDigit)) continue;
    if (visit(MakeWord(text, first, i))) return true;
  }
  return false;
}

PVFoundWord PVWordWalk::MakeWord(const Text& text, std::size_t first, std::size_t end) const {
  PVFoundWord word;
  word.text = text.chars.substr(first, end - first);
  for (std::size_t i = first; i < end; ++i) {
    const Place& place = text.places[i];
    if (!place.node) {
      word.changeable = false;
      continue;
    }
    // Letters at offsets 4, 5 and 7 of one node, with a reference at 6, give the pieces [4, 6) and
    // [7, 8).
    if (!word.pieces.empty() && word.pieces.back().node == place.node && word.pieces.back().end == place.offset)
      ++word.pieces.back().end;
    else
      word.pieces.push_back({place.node, place.offset, place.offset + 1});
  }
  // In "One. Teh cat. Two" the word "Teh" starts at 5: from stops at 4, behind the first full
  // stop; to stops at 12 and is moved past that full stop. Trimming the blank then gives "Teh
  // cat." with offset 0.
  std::size_t from = first;
  while (from > 0 && first - from < kSentenceReach && !endsSentence(text.chars, from - 1)) --from;
  std::size_t to = end;
  while (to < text.chars.size() && to - end < kSentenceReach && !endsSentence(text.chars, to)) ++to;
  if (to < text.chars.size()) ++to;
  // The sentence without the breaks around it.
  from = std::min(text.chars.find_first_not_of(u" \t\r\n", from), first);
  while (to > end && isBlankOrPlaceholder(text.chars[to - 1])) --to;
  word.sentence = text.chars.substr(from, to - from);
  word.offsetInSentence = first - from;
  return word;
}
