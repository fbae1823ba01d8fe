/*
 * Holds prolog items in order and turns them back into markup. Pseudo-attributes are not stored
 * apart: reading and changing both scan the raw data of an instruction and work on character
 * positions in it, so the rest of the data keeps its exact form. Writing depends on the kind of
 * document, which decides about the XML declaration and how instructions close.
 */
#include "model/document/pvprologitems.h"

#include "base/streams/pvtextsink.h"

#include <string_view>

namespace {

std::u16string_view View(const PVWChar* text) {
  return text ? std::u16string_view(text) : std::u16string_view();
}

bool IsSpace(PVWChar c) { return c == u'\t' || c == u'\n' || c == u'\r' || c == u' '; }

std::size_t SkipSpace(std::u16string_view text, std::size_t i) {
  while (i < text.size() && IsSpace(text[i])) ++i;
  return i;
}

const PVWChar* LineEnd(PVInt32 lineEnd) {
  switch (lineEnd) {
    case 1: return u"\n";
    case 2: return u"\r";
    case 3: return u"\r\n";
    default: return u"";
  }
}

}  // namespace

PVInt32 PVPrologItems::AddPI(const PVWChar* target, const PVWChar* data) {
  items_.push_back({kProcessingInstruction, std::u16string(View(target)), std::u16string(View(data))});
  return GetCount();
}

PVInt32 PVPrologItems::AddComment(const PVWChar* text) {
  items_.push_back({kComment, std::u16string(), std::u16string(View(text))});
  return GetCount();
}

PVInt32 PVPrologItems::FindNextPI(const PVWChar* target, PVInt32 after) const {
  const std::u16string_view wanted = View(target);
  // A caller walks all matches by passing the last result back in; values below -1 start at 0 just
  // as -1 does.
  for (PVInt32 i = after < -1 ? 0 : after + 1; i < GetCount(); ++i) {
    const Item& item = items_[std::size_t(i)];
    if (item.kind != kComment && item.target == wanted) return i;
  }
  return -1;
}

bool PVPrologItems::GetPseudoAttribute(PVInt32 index, const PVWChar* name, std::size_t* start,
                                       std::size_t* length) const {
  const Item* item = GetItem(index);
  if (!item || !name) return false;
  const std::u16string_view data = item->data;
  const std::u16string_view wanted(name);
  std::size_t i = 0;
  // Each round reads one name="value" pair. In href="a.css" type='x', href is found with start 6
  // and length 5, type with start 19 and length 1.
  while ((i = SkipSpace(data, i)) < data.size()) {
    const std::size_t nameStart = i;
    while (i < data.size() && !IsSpace(data[i]) && data[i] != u'=') ++i;
    const std::u16string_view pairName = data.substr(nameStart, i - nameStart);
    i = SkipSpace(data, i);
    // A word without an equals sign is passed over, and the scan goes on at the word behind it. An
    // unquoted value is likewise read as a name in the next round.
    if (i >= data.size() || data[i] != u'=') continue;
    i = SkipSpace(data, i + 1);
    if (i >= data.size() || (data[i] != u'"' && data[i] != u'\'')) continue;
    const PVWChar quote = data[i++];
    const std::size_t close = data.find(quote, i);
    // Without a closing quote the rest of the data belongs to this value, so no further pair can
    // follow.
    if (close == std::u16string_view::npos) return false;
    if (pairName == wanted) {
      if (start) *start = i;
      if (length) *length = close - i;
      return true;
    }
    i = close + 1;
  }
  return false;
}

const PVWChar* PVPrologItems::GetPseudoAttributeValue(PVInt32 index, const PVWChar* name) const {
  static std::u16string value;
  std::size_t start = 0;
  std::size_t length = 0;
  if (!GetPseudoAttribute(index, name, &start, &length)) return nullptr;
  value = items_[std::size_t(index)].data.substr(start, length);
  return value.c_str();
}

bool PVPrologItems::SetPseudoAttribute(PVInt32 index, const PVWChar* name, const PVWChar* value) {
  if (!IsValidIndex(index) || View(name).empty()) return false;
  std::u16string& data = items_[std::size_t(index)].data;
  std::size_t start = 0;
  std::size_t length = 0;
  if (GetPseudoAttribute(index, name, &start, &length)) {
    // Only the characters between the quotes change, and the pair keeps its place and its kind of
    // quote. A null value leaves an empty one.
    data.replace(start, length, View(value));
    return true;
  }
  // The space parts the new pair from what precedes it. In empty data it comes first, and Write
  // then adds no space of its own after the target.
  data += u' ';
  data += name;
  data += u"=\"";
  data += View(value);
  data += u'"';
  return true;
}

void PVPrologItems::Write(PVTextSink& out, bool xml, PVInt32 lineEnd) const {
  const PVWChar* newline = LineEnd(lineEnd);
  // The default declaration is written only when no instruction with the target xml is stored, so
  // there are never two from this line and a stored one.
  if (xml && FindNextPI(u"xml", -1) == -1) {
    out.AppendString(u"<?xml version=\"1.0\"?>");
    out.AppendString(newline);
  }
  for (const Item& item : items_) {
    if (item.kind == kComment) {
      out.AppendString(u"<!--");
      out.Append(item.data.data(), item.data.size());
      out.AppendString(u"-->");
    } else {
      // The declaration has no place in output that is not XML, so it is left out together with
      // its line end.
      if (item.target == u"xml" && !xml) continue;
      out.AppendString(u"<?");
      out.Append(item.target.data(), item.target.size());
      if (!item.target.empty() && !item.data.empty() && item.data[0] != u' ') out.AppendChar(u' ');
      out.Append(item.data.data(), item.data.size());
      if (xml) out.AppendChar(u'?');
      out.AppendChar(u'>');
    }
    out.AppendString(newline);
  }
}
