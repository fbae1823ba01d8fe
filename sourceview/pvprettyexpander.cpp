#include "sourceview/pvprettypasses.h"
#include "sourceview/pvprettytext.h"

namespace {

class Expander {
public:
  Expander(const PVPrettyBrokenText& in, const PVPrettyLineLayout& layout) : in_(in), layout_(layout) {}

  std::u16string Run() {
    const std::u16string& text = in_.text;
    out_.reserve(text.size() + text.size() / 4);
    for (std::size_t i = 0; i < text.size();) {
      const bool verbatim = InVerbatim(i);
      const char16_t c = text[i];
      if (pvPrettyIsBreak(c)) {
        i += i + 1 < text.size() && pvPrettyIsBreak(text[i + 1]) && text[i + 1] != c ? 2 : 1;
        i = NewLine(i, verbatim);
        continue;
      }
      ++i;
      if (c == kPrettyIndent && !verbatim) continue;
      if (!verbatim) Track(text, i - 1);
      out_ += c;
      if (!pvPrettyIsSpace(c)) lineHasContent_ = true;
    }
    return std::move(out_);
  }

private:
  bool InVerbatim(std::size_t at) {
    while (range_ < in_.verbatim.size() && in_.verbatim[range_].second <= at) ++range_;
    return range_ < in_.verbatim.size() && in_.verbatim[range_].first <= at;
  }

  // Whether the scan is inside a tag, and in a quoted value or brackets there.
  void Track(const std::u16string& text, std::size_t at) {
    const char16_t c = text[at];
    if (!inTag_) {
      if (c == u'<' && pvPrettyIsMarkupStart(text, at)) {
        inTag_ = true;
        declaration_ = text[at + 1] == u'!';
        tagBeganLine_ = !lineHasContent_;
        quote_ = 0;
        brackets_ = 0;
        last_ = c;
      }
      return;
    }
    if (quote_) {
      if (c == quote_) quote_ = 0;
      return;
    }
    if (pvPrettyIsQuote(c) && (declaration_ || last_ == u'=')) quote_ = c;
    else if (c == u'[') ++brackets_;
    else if (c == u']' && brackets_ > 0) --brackets_;
    else if (c == u'>' && brackets_ == 0) inTag_ = false;
    if (!pvPrettyIsSpace(c)) last_ = c;
  }

  std::size_t NewLine(std::size_t at, bool verbatim) {
    const std::u16string& text = in_.text;
    out_ += layout_.lineBreak;
    lineHasContent_ = false;
    int columns = layout_.baseIndent;
    if (!verbatim) {
      for (; at < text.size() && text[at] == kPrettyMarker; ++at) out_ += kPrettyMarker;
      if (inTag_ && tagBeganLine_ && !quote_ && brackets_ == 0) ++columns;
      for (; at < text.size() && text[at] == kPrettyIndent; ++at) columns += layout_.indentAmount;
    }
    WriteIndent(columns);
    return at;
  }

  void WriteIndent(int columns) {
    if (columns <= 0) return;
    if (layout_.useTabs && layout_.tabSize > 0) {
      out_.append(std::size_t(columns / layout_.tabSize), u'\t');
      columns %= layout_.tabSize;
    }
    out_.append(std::size_t(columns), u' ');
  }

  const PVPrettyBrokenText& in_;
  const PVPrettyLineLayout& layout_;
  std::u16string out_;
  std::size_t range_ = 0;
  bool inTag_ = false;
  bool declaration_ = false;
  bool tagBeganLine_ = false;
  bool lineHasContent_ = false;
  char16_t quote_ = 0;
  char16_t last_ = 0;
  int brackets_ = 0;
};

}  // namespace

std::u16string pvPrettyExpand(const PVPrettyBrokenText& in, const PVPrettyLineLayout& layout) {
  return Expander(in, layout).Run();
}
