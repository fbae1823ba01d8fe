#include "sourceview/tags/srcedittagcontext.h"

#include "model/doctype/pvdoctype.h"
#include "model/rules/pvrules.h"
#include "model/rules/pvrulesregistry.h"
#include "platform/text/pvcase.h"
#include "sourceview/colour/srceditmarkupbuffer.h"
#include "sourceview/colour/srceditmarkupsyntax.h"

#include <cwctype>

namespace {

constexpr std::size_t kMostAttributes = 100;

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f'; }
bool isLetter(char16_t c) { return std::iswalpha(static_cast<wint_t>(c)) != 0; }

std::u16string_view unquoted(std::u16string_view token) {
  if (token.size() >= 2 && (token[0] == u'"' || token[0] == u'\'') && token.back() == token[0])
    return token.substr(1, token.size() - 2);
  if (!token.empty() && (token[0] == u'"' || token[0] == u'\'')) return token.substr(1);
  return token;
}

}  // namespace

SrcEditTagContext::~SrcEditTagContext() { SetRules(nullptr); }

void SrcEditTagContext::SetRules(PVRules* rules) {
  if (rules) pvRulesRegistry().AddRef(rules);
  if (rules_) pvRulesRegistry().Release(rules_);
  rules_ = rules;
}

PVDocType* SrcEditTagContext::DocType() const { return rules_ ? rules_->GetDocType() : nullptr; }

bool SrcEditTagContext::Before(const SrcEditBuffer& buffer, SrcEditPos a, SrcEditPos b) const {
  if (a.line == b.line) return a.offset < b.offset;
  return buffer.LineNumberOf(a.line) < buffer.LineNumberOf(b.line);
}

SrcEditPos SrcEditTagContext::TagText::PosAt(std::size_t index) const {
  std::size_t i = 0;
  while (i + 1 < lines.size() && lines[i + 1].second <= index) ++i;
  SrcEditLine* line = lines[i].first;
  const PVInt32 offset = PVInt32(index - lines[i].second);
  return {line, std::min(offset, line->GetTextLength())};
}

std::optional<SrcEditPos> SrcEditTagContext::CloseOf(SrcEditMarkupBuffer& buffer, SrcEditLine* line, PVInt32 from,
                                                     PVInt32 state) const {
  const SrcEditLineStates& states = buffer.LineStates();
  for (; line; line = line->next, from = 0) {
    const std::u16string_view rest = std::u16string_view(line->text).substr(std::size_t(from));
    std::size_t end = 0;
    const bool closed = state == kStateScriptTag ? SrcEditLineStates::IsCompleteScriptTag(rest, end)
                                                 : states.ScanFromState(rest, state, end);
    if (closed) return SrcEditPos{line, from + PVInt32(end) - 1};
    PVInt32 scriptStart = -1;
    if (state != kStateScriptTag) state = states.ScanToEndState(rest, 0, rest.size(), state, scriptStart);
  }
  return std::nullopt;
}

std::optional<SrcEditTagContext::TagSpan> SrcEditTagContext::FindTagBefore(SrcEditMarkupBuffer& buffer,
                                                                           SrcEditPos limit) const {
  const SrcEditLineStates& states = buffer.LineStates();
  SrcEditLine* line = limit.line;
  std::size_t before = std::size_t(std::max(limit.offset, 0));
  for (; line; line = line->previous, before = line ? line->text.size() : 0) {
    std::size_t index = 0, start = 0;
    PVInt32 state = line->markupState, found = 0;
    std::optional<std::size_t> last;
    while (states.NextMarkupAfter(line->text, index, before, state, found, start)) {
      last = start;
      state = found;
      index = start + 1;
    }
    if (!last) continue;
    const std::optional<SrcEditPos> close = CloseOf(buffer, line, PVInt32(*last + 1), state);
    if (!close) return std::nullopt;
    return TagSpan{{line, PVInt32(*last)}, *close, state};
  }
  return std::nullopt;
}

SrcEditTagContext::TagText SrcEditTagContext::TextOf(const TagSpan& tag) {
  TagText out;
  for (SrcEditLine* line = tag.start.line; line; line = line->next) {
    const std::size_t from = line == tag.start.line ? std::size_t(tag.start.offset) : 0;
    const std::size_t to = line == tag.end.line ? std::size_t(tag.end.offset) + 1 : line->text.size();
    out.lines.emplace_back(line, out.text.size() - (line == tag.start.line ? from : 0));
    out.text.append(line->text.View().substr(from, to - from));
    if (line == tag.end.line) break;
  }
  return out;
}

std::vector<SrcEditTagContext::Token> SrcEditTagContext::Tokens(std::u16string_view text, std::size_t i) {
  std::vector<Token> tokens;
  while (i < text.size()) {
    const char16_t c = text[i];
    if (isBlank(c)) {
      ++i;
    } else if (c == u'"' || c == u'\'') {
      const std::size_t close = text.find(c, i + 1);
      const std::size_t end = close == std::u16string_view::npos ? text.size() : close + 1;
      tokens.push_back({Token::kQuoted, i, end});
      i = end;
    } else if (c == u'=') {
      tokens.push_back({Token::kEquals, i, i + 1});
      ++i;
    } else {
      const std::size_t start = i;
      while (i < text.size() && !isBlank(text[i]) && text[i] != u'"' && text[i] != u'\'' && text[i] != u'=') ++i;
      tokens.push_back({Token::kWord, start, i});
    }
  }
  return tokens;
}

int SrcEditTagContext::ParseTagAt(const TagText& tag) {
  name_.clear();
  attributes_.clear();
  // The text between "<" and ">".
  const std::u16string_view text = std::u16string_view(tag.text).substr(1, tag.text.size() >= 2 ? tag.text.size() - 2 : 0);
  if (!text.empty() && text[0] == u'/') {
    std::u16string_view name = text.substr(1);
    while (!name.empty() && isBlank(name.back())) name.remove_suffix(1);
    name_ = name;
    return 1;
  }
  std::size_t nameEnd = 0;
  while (nameEnd < text.size() && !isBlank(text[nameEnd]) && text[nameEnd] != u'>' && text[nameEnd] != u'/') ++nameEnd;
  name_ = text.substr(0, nameEnd);
  PVDocType* type = DocType();
  const PVInt16 element = type ? type->ElementIdByName(name_.c_str()) : PVInt16(-1);
  const std::vector<Token> tokens = Tokens(text, nameEnd);
  std::size_t pairs = 0;
  for (std::size_t t = 0; t < tokens.size() && pairs < kMostAttributes;) {
    const bool pair = tokens[t].kind == Token::kWord && t + 2 < tokens.size() && tokens[t + 1].kind == Token::kEquals &&
                      tokens[t + 2].kind != Token::kEquals;
    if (!pair) {
      ++t;
      continue;
    }
    ++pairs;
    const std::u16string name(text.substr(tokens[t].start, tokens[t].end - tokens[t].start));
    const std::u16string_view value = unquoted(text.substr(tokens[t + 2].start, tokens[t + 2].end - tokens[t + 2].start));
    t += 3;
    if (!type || element < 0) continue;
    const PVInt16 id = type->AttributeIdByName(name.c_str(), element, type->IsCaseSensitive());
    if (id >= 0) attributes_.push_back({id, std::u16string(value)});
  }
  return 0;
}

bool SrcEditTagContext::FindEnclosingElement(Element* element) {
  SrcEditMarkupBuffer* buffer = window_.GetSourceBuffer();
  PVDocType* type = DocType();
  if (!buffer || !type) return false;
  const SrcEditPos caret = window_.GetCaret();
  if (!caret.line) return false;
  std::vector<std::u16string> openEnds;
  SrcEditPos from = caret;
  for (int met = 1;; ++met) {
    const std::optional<TagSpan> tag = FindTagBefore(*buffer, from);
    if (!tag) return false;
    from = tag->start;
    const bool holdsCaret = Before(*buffer, tag->start, caret) && !Before(*buffer, tag->end, caret);
    if (tag->state != kStateTag && !(tag->state == kStateScriptTag && holdsCaret)) continue;
    const TagText text = TextOf(*tag);
    if (ParseTagAt(text) == 1) {
      if (!holdsCaret) openEnds.push_back(name_);
      continue;
    }
    const PVInt16 id = type->ElementIdByName(name_.c_str());
    const bool closedInItself = text.text.ends_with(u"/>");
    if ((id >= 0 && type->GetContentKind(id) == kPVContentEmpty) || closedInItself) {
      if (met == 1 && holdsCaret) {
        if (element) *element = {name_, attributes_, tag->start, tag->end};
        return true;
      }
      continue;
    }
    if (name_.empty() || !isLetter(name_[0])) continue;
    if (!openEnds.empty()) {
      openEnds.pop_back();
      continue;
    }
    if (element) *element = {name_, attributes_, tag->start, tag->end};
    return true;
  }
}

bool SrcEditTagContext::GetEnclosingElement(Element* element) {
  Element found;
  if (!FindEnclosingElement(&found) || found.name.empty() || !isLetter(found.name[0])) return false;
  if (element) *element = std::move(found);
  return true;
}

bool SrcEditTagContext::IsInsideOtherMarkup() {
  SrcEditMarkupBuffer* buffer = window_.GetSourceBuffer();
  const SrcEditPos caret = window_.GetCaret();
  if (!buffer || !caret.line) return false;
  const std::optional<TagSpan> construct = FindTagBefore(*buffer, caret);
  if (!construct) return false;
  switch (construct->state) {
    case kStateTag: case kStateScriptTag: case kStateMarkedSection: return false;
    default: return Before(*buffer, construct->start, caret) && !Before(*buffer, construct->end, caret);
  }
}

std::u16string SrcEditTagContext::GetEnclosingAttribute(PVInt16 id) {
  Element element;
  if (!FindEnclosingElement(&element)) return u"";
  for (const SrcEditAttr& attribute : element.attributes)
    if (attribute.id == id) return attribute.value;
  return u"";
}

int SrcEditTagContext::CompareAttribute(const SrcEditRequestedAttr& requested, SrcEditAttr* present) const {
  for (const SrcEditAttr& attribute : attributes_) {
    if (attribute.id != requested.id) continue;
    if (present) *present = attribute;
    if (!requested.value) return kPresent;
    return pvEqualNoCase(attribute.value, *requested.value) ? kSame : kOtherValue;
  }
  return requested.value ? kAbsent : kSame;
}

bool SrcEditTagContext::LocateAttributeEdit(const SrcEditRequestedAttr& requested, int& comparison,
                                            SrcEditPos& start, SrcEditPos& end) {
  Element element;
  if (!FindEnclosingElement(&element)) return false;
  SrcEditAttr present;
  comparison = CompareAttribute(requested, &present);
  const TagText tag = TextOf({element.start, element.end, kStateTag});
  const std::u16string_view text(tag.text);
  if (comparison == kAbsent) {
    const std::size_t close = text.size() - (text.ends_with(u"/>") ? 2 : 1);
    start = end = tag.PosAt(close);
    return true;
  }
  PVDocType* type = DocType();
  const PVWChar* name = type ? type->AttributeName(requested.id) : nullptr;
  if (!name) return false;
  const std::vector<Token> tokens = Tokens(text.substr(0, text.size() - 1), 1);
  for (std::size_t t = 0; t + 2 < tokens.size(); ++t) {
    const auto textOf = [&](const Token& token) { return text.substr(token.start, token.end - token.start); };
    if (tokens[t].kind != Token::kWord || !pvEqualNoCase(textOf(tokens[t]), name) ||
        tokens[t + 1].kind != Token::kEquals || !pvEqualNoCase(unquoted(textOf(tokens[t + 2])), present.value))
      continue;
    std::size_t from = tokens[t].start;
    if (comparison == kPresent || comparison == kOtherValue)
      while (from > 0 && isBlank(text[from - 1])) --from;
    start = tag.PosAt(from);
    end = tag.PosAt(tokens[t + 2].end);
    return true;
  }
  return false;
}
