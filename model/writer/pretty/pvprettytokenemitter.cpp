/*
 * Turns the tokens into the text the later passes work on: out_.text, with out_.levels holding the
 * indentation depth of each character. Emit drives the work: it closes elements whose end tags are
 * implied, lowers the depth at an end tag, writes the rebuilt markup with the breaks before it,
 * and hands the character data to AppendText. The depth, the open elements and the preserved
 * region carry over between tokens, so these must come in document order, with Finish last.
 */
#include "model/writer/pretty/pvprettyhtmlcontent.h"
#include "model/writer/pretty/pvprettypasses.h"
#include "model/writer/pretty/pvprettytext.h"

#include <algorithm>

namespace {

bool OnlyMarkers(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c == kPrettyMarker; });
}

// The text without its leading white space, the marks in it kept in front.
std::u16string StripLeadingSpace(std::u16string_view text) {
  std::size_t at = 0;
  std::u16string stripped;
  for (; at < text.size() && pvPrettyIsSpace(text[at]); ++at)
    if (text[at] == kPrettyMarker) stripped += kPrettyMarker;
  stripped += text.substr(at);
  return stripped;
}

std::size_t LeadingSpaceLength(std::u16string_view text) {
  std::size_t at = 0;
  while (at < text.size() && pvPrettyIsSpace(text[at])) ++at;
  return at;
}

}  // namespace

PVPrettyTokenEmitter::PVPrettyTokenEmitter(const PVPrettyElementRules& rules, bool followOpenElements,
                                           bool& markerSeen)
    : rules_(rules), followOpenElements_(followOpenElements), markerSeen_(markerSeen) {}

// Text and levels must stay the same length, so what changes one changes the other. A depth beyond
// 16 bits stays at 65535 instead of wrapping round.
void PVPrettyTokenEmitter::Put(std::u16string_view text) {
  out_.text += text;
  out_.levels.insert(out_.levels.end(), text.size(), std::uint16_t(std::clamp(indent_, 0, 0xFFFF)));
}

void PVPrettyTokenEmitter::Put(char16_t c, std::size_t count) {
  out_.text.append(count, c);
  out_.levels.insert(out_.levels.end(), count, std::uint16_t(std::clamp(indent_, 0, 0xFFFF)));
}

void PVPrettyTokenEmitter::AppendUnchanged(std::u16string_view text) { Put(text); }

// White space at the end is still open, since EnsureBreaks may remove blanks from it or add
// breaks. The last character before it is held back too: "ab" and two spaces give 1.
std::size_t PVPrettyTokenEmitter::SettledLength() const {
  const std::u16string& text = out_.text;
  std::size_t spaceStart = text.size();
  while (spaceStart > 0 && pvPrettyIsSpace(text[spaceStart - 1])) --spaceStart;
  return spaceStart > 0 ? spaceStart - 1 : 0;
}

void PVPrettyTokenEmitter::Forget(std::size_t count) {
  out_.text.erase(0, count);
  out_.levels.erase(out_.levels.begin(), out_.levels.begin() + std::ptrdiff_t(count));
}

bool PVPrettyTokenEmitter::EndsWithLineFeed() const {
  const std::u16string& text = out_.text;
  std::size_t at = text.size();
  while (at > 0 && text[at - 1] == kPrettyMarker) --at;
  return at > 0 && text[at - 1] == u'\n';
}

void PVPrettyTokenEmitter::IndentIfAtLineStart() {
  if (indent_ > 0 && EndsWithLineFeed()) Put(kPrettyIndent, std::size_t(indent_));
}

// Brings the white space at the end of the output up to the number of breaks asked for. With two
// asked for and one there, one is added; breaks the caller still holds unwritten are counted
// through already.
void PVPrettyTokenEmitter::EnsureBreaks(int breaks, int already) {
  std::u16string& text = out_.text;
  if (breaks <= 0 || text.empty()) return;
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\t')) {
    text.pop_back();
    out_.levels.pop_back();
  }
  std::size_t spaceStart = text.size();
  while (spaceStart > 0 && pvPrettyIsSpace(text[spaceStart - 1])) --spaceStart;
  if (spaceStart == 0 && !OnlyMarkers(text)) return;  // nothing but white space written yet
  const int present = already + pvPrettyCountBreaks(std::u16string_view(text).substr(spaceStart));
  if (present < breaks) Put(u'\n', std::size_t(breaks - present));
}

// With tagMode, quoted values stay as they are; with declaration, a quote opens a literal wherever
// it stands and not just after "=". With keepTrailing, the white space at the end is left
// untouched.
void PVPrettyTokenEmitter::Collapse(std::u16string& text, bool tagMode, bool declaration, bool keepTrailing) {
  // Nothing to collapse, as in most tags: the text as it stands.
  if (std::none_of(text.begin(), text.end(), pvPrettyIsSpace)) return;
  // What a stretch of the text collapses to is never longer than the
  // stretch, so the collapsed text is written over the text as it is read:
  // everything is read before the place it is written to.
  std::size_t out = 0;
  const auto keep = [&](std::size_t from, std::size_t to) {
    std::copy(text.data() + from, text.data() + to, text.data() + out);
    out += to - from;
  };
  const auto put = [&](char16_t c, std::size_t count) {
    std::fill_n(text.data() + out, count, c);
    out += count;
  };
  const auto lastWritten = [&] { return out > 0 ? text[out - 1] : char16_t(0); };
  char16_t quote = 0;
  std::size_t end = text.size();
  if (keepTrailing)
    while (end > 0 && pvPrettyIsSpace(text[end - 1])) --end;
  for (std::size_t at = 0; at < end;) {
    const char16_t c = text[at];
    if (quote) {
      // The quoted value up to its closing quote, as it stands.
      const std::size_t close = std::min(text.find(quote, at), end - 1);
      if (text[close] == quote) quote = 0;
      keep(at, close + 1);
      at = close + 1;
      continue;
    }
    if (tagMode && pvPrettyIsQuote(c) && (declaration || lastWritten() == u'=')) {
      quote = c;
      put(c, 1);
      ++at;
      continue;
    }
    if (!pvPrettyIsSpace(c)) {
      // Up to the next white space, or in a tag the next quote, as it stands.
      std::size_t wordEnd = at + 1;
      while (wordEnd < end && !pvPrettyIsSpace(text[wordEnd]) && !(tagMode && pvPrettyIsQuote(text[wordEnd])))
        ++wordEnd;
      keep(at, wordEnd);
      at = wordEnd;
      continue;
    }
    std::size_t runEnd = at;
    std::size_t markers = 0;
    bool blank = false;
    for (; runEnd < end && pvPrettyIsSpace(text[runEnd]); ++runEnd) {
      if (text[runEnd] == kPrettyMarker) ++markers;
      else if (text[runEnd] != kPrettyIndent) blank = true;
    }
    // White space around "=" goes altogether, which also lets the quote test find "=" as the last
    // character written: a = "x" becomes a="x".
    const bool nextToEquals = tagMode && (lastWritten() == u'=' || (runEnd < end && text[runEnd] == u'='));
    // Marks with no blank beside them stay where they are: a mark inside a
    // word must not split it.
    if (!blank || nextToEquals) {
      put(kPrettyMarker, markers);
    } else if (markers == 0) {
      put(u' ', 1);
    } else if (!markerSeen_) {
      // With | for a mark, "a | b | c" becomes "a |b| c": the first mark lands after its space and
      // the next one before, so the two enclose the word.
      put(u' ', 1);
      put(kPrettyMarker, markers);
      markerSeen_ = true;
    } else {
      put(kPrettyMarker, markers);
      put(u' ', 1);
    }
    at = runEnd;
  }
  keep(end, text.size());
  text.resize(out);
}

void PVPrettyTokenEmitter::BuildMarkup(const PVPrettyToken& token, std::u16string& markup) const {
  markup.assign(1, u'<');
  if (token.kind == PVPrettyToken::kEndTag) markup += u'/';
  markup += token.name;
  const bool spaced = !token.body.empty() && pvPrettyIsSpace(token.body.front());
  if (token.kind != PVPrettyToken::kOtherMarkup && !token.body.empty() && !spaced) markup += u' ';
  markup += token.body;
  if (token.closed) markup += u'>';
}

// What an open element keeps of its start tag: what its implied end tag needs.
PVPrettyToken PVPrettyTokenEmitter::OpenElementOf(const PVPrettyToken& start) {
  PVPrettyToken open;
  open.kind = start.kind;
  open.begin = start.begin;
  open.name = start.name;
  open.flags = start.flags;
  return open;
}

void PVPrettyTokenEmitter::CloseImplied(const PVPrettyToken& open) {
  // Copied first, because the reference points into open_ and Emit, coming back through
  // FollowOpenElements, erases that entry. Emit also takes off the element's indentation level.
  PVPrettyToken implied = open;
  implied.kind = PVPrettyToken::kEndTag;
  implied.noOutput = true;
  Emit(implied);
}

void PVPrettyTokenEmitter::FollowOpenElements(const PVPrettyToken& token) {
  const std::u16string_view name = token.ElementName();
  if (token.kind == PVPrettyToken::kStartTag) {
    while (!open_.empty()) {
      const std::u16string_view parent = open_.back().ElementName();
      // Closes from the innermost element outwards until one may hold the new element; when none
      // may, the stack ends up empty.
      if (pvHtmlMayContain(parent, name) && !pvHtmlExcludes(parent, name)) break;
      CloseImplied(open_.back());
    }
    if (!token.emptyElement) open_.push_back(OpenElementOf(token));
    return;
  }
  if (token.kind != PVPrettyToken::kEndTag) return;
  const auto newest = std::find_if(open_.rbegin(), open_.rend(),
                                   [&](const PVPrettyToken& t) { return rules_.SameName(t.ElementName(), name); });
  if (newest == open_.rend()) {
    // Emit is about to take a level off for this end tag although no open element matches it; the
    // level added here cancels that.
    if (token.Has(kPrettyIndentContent)) ++indent_;
    return;
  }
  // Elements still open inside the one being closed get their implied end tags first. With ul, li
  // and b open, an end tag for ul closes b, then li, and then ul's own entry is erased.
  const std::size_t index = std::size_t(open_.rend() - newest) - 1;
  while (open_.size() > index + 1) CloseImplied(open_.back());
  open_.erase(open_.begin() + std::ptrdiff_t(index));
}

bool PVPrettyTokenEmitter::EndsPreservedRegion(const PVPrettyToken& token) const {
  return !formatting_ && preservedDepth_ == 0 && token.kind == PVPrettyToken::kEndTag &&
         rules_.SameName(token.ElementName(), preserved_);
}

void PVPrettyTokenEmitter::TrackPreservedRegion(const PVPrettyToken& token) {
  const std::u16string_view name = token.ElementName();
  if (!formatting_) {
    // Elements of the same name nest inside the region; others are ignored.
    if (!rules_.SameName(name, preserved_)) return;
    // For a p kept by xml:space with another p inside, the inner start tag makes the depth one and
    // its end tag zero; the next p end tag turns formatting on again.
    if (token.kind == PVPrettyToken::kStartTag && !token.emptyElement) {
      ++preservedDepth_;
    } else if (token.kind == PVPrettyToken::kEndTag && preservedDepth_ > 0) {
      --preservedDepth_;
    } else if (token.kind == PVPrettyToken::kEndTag) {
      formatting_ = true;
      preserved_.clear();
    }
    return;
  }
  if (token.kind != PVPrettyToken::kStartTag || token.emptyElement) return;
  if (!token.listedPreserved && !token.PreservesSpace()) return;
  formatting_ = false;
  preserved_ = name;
  preservedDepth_ = 0;
}

void PVPrettyTokenEmitter::BreakBeforeTag(const PVPrettyToken& token) {
  const std::u16string& text = out_.text;
  std::size_t at = text.size();
  while (at > 0 && text[at - 1] == kPrettyMarker) --at;
  const bool afterSpace = at == 0 || pvPrettyIsSpace(text[at - 1]);
  const bool start = token.kind == PVPrettyToken::kStartTag;
  const int breaks = token.Has(start ? kPrettyBlankLineBeforeStartTag : kPrettyBlankLineBeforeEndTag)  ? 2
                     : token.Has(start ? kPrettyNewLineBeforeStartTag : kPrettyNewLineBeforeEndTag) ? 1
                                                                                                     : 0;
  // A break is white space, so an inline element gets one just where white space already stands:
  // "a <b>" may be broken, "a<b>" may not. Other elements get theirs in both cases.
  if (breaks > 0 && (afterSpace || !rules_.IsInline(token.ElementName()))) EnsureBreaks(breaks);
}

void PVPrettyTokenEmitter::BreakAfterTag(const PVPrettyToken& token, std::u16string& text) {
  const bool end = token.kind == PVPrettyToken::kEndTag;
  const int breaks = token.Has(end ? kPrettyBlankLineAfterEndTag : kPrettyBlankLineAfterStartTag)  ? 2
                     : token.Has(end ? kPrettyNewLineAfterEndTag : kPrettyNewLineAfterStartTag) ? 1
                                                                                               : 0;
  if (breaks == 0) return;
  std::size_t lead = 0;
  while (lead < text.size() && text[lead] == kPrettyMarker) ++lead;
  const bool beginsWithSpace = lead < text.size() && pvPrettyIsBlank(text[lead]);
  const bool isTag = token.kind == PVPrettyToken::kStartTag || end;
  if (!beginsWithSpace && !(isTag && !rules_.IsInline(token.ElementName()))) return;
  int already = 0;
  // Before a comment or "<%" the white space stays in the text, and the breaks in it count toward
  // those asked for; otherwise it is dropped and EnsureBreaks supplies the breaks.
  if (token.commentFollows) already = pvPrettyCountBreaks(std::u16string_view(text).substr(0, LeadingSpaceLength(text)));
  else text = StripLeadingSpace(text);
  EnsureBreaks(breaks, already);
}

void PVPrettyTokenEmitter::MoveLineBreakAfterMarkup(std::u16string& text) {
  const std::size_t lead = LeadingSpaceLength(text);
  // Collapse would make a space of this break and pull the following text up to the markup's line.
  // One break is written, however many there were.
  if (std::u16string_view(text).substr(0, lead).find(u'\n') == std::u16string_view::npos) return;
  Put(u'\n');
  text = StripLeadingSpace(text);
}

void PVPrettyTokenEmitter::AppendText(const PVPrettyToken& token) {
  std::u16string& text = textBuffer_;
  text.assign(token.text);
  if (token.kind == PVPrettyToken::kOtherMarkup) MoveLineBreakAfterMarkup(text);
  BreakAfterTag(token, text);
  // The depth grows after the break is written and before the text is, so the break carries the
  // outer level and the content the inner one. An empty element has no end tag to take the level
  // back, so it adds none.
  if (token.kind == PVPrettyToken::kStartTag && token.Has(kPrettyIndentContent) && !token.emptyElement) ++indent_;
  Collapse(text, false, false, token.commentFollows);
  if (text.empty()) return;
  // Marks alone get no indentation; the next tag looks back through them and indents itself.
  if (!OnlyMarkers(text)) IndentIfAtLineStart();
  Put(text);
}

void PVPrettyTokenEmitter::Finish(bool endsWithLineBreak) {
  // Collapsing may have turned the last break of the input into a space, so one is put back.
  // Inside a preserved region the text was copied as it stood.
  if (!formatting_ || !endsWithLineBreak) return;
  EnsureBreaks(1);
}

void PVPrettyTokenEmitter::Emit(const PVPrettyToken& token) {
  // Asked before TrackPreservedRegion changes the state: the end tag that closes the region must
  // still take its element off open_, while tags inside the region are not followed.
  const bool regionEnds = EndsPreservedRegion(token);
  if (followOpenElements_ && (formatting_ || regionEnds)) FollowOpenElements(token);
  // The level comes off before the markup is written, which lines the end tag up with its start
  // tag. An element that opens a preserved region added no level, as AppendText is skipped for it,
  // and formatting_ is still false at its end tag, so none is taken off.
  if (formatting_ && token.kind == PVPrettyToken::kEndTag && token.Has(kPrettyIndentContent))
    indent_ = std::max(indent_ - 1, 0);
  if (token.noOutput) return;

  std::u16string& markup = markupBuffer_;
  BuildMarkup(token, markup);
  const bool tagRules = formatting_ && token.kind != PVPrettyToken::kOtherMarkup && token.name.rfind(u'?', 0) != 0;
  if (tagRules) {
    Collapse(markup, true, token.kind == PVPrettyToken::kDeclaration, false);
    if (token.kind == PVPrettyToken::kStartTag || token.kind == PVPrettyToken::kEndTag) BreakBeforeTag(token);
    IndentIfAtLineStart();
  }
  Put(markup);
  // Comes after the markup is written: the start tag that opens a region is still formatted, the
  // end tag that closes it is not, and the text after either follows the new state.
  TrackPreservedRegion(token);
  if (formatting_) AppendText(token);
  else Put(token.text);
}
