/*
 * Wraps a script as CDATA markup and takes the content out of such markup again. Both sides work
 * on text without the outer "<" and ">", so the same opening and closing marks serve for writing
 * and reading.
 */
#include "engine/macros/pvmacrocdata.h"

namespace {

constexpr std::u16string_view kOpen = u"![CDATA[";
constexpr std::u16string_view kClose = u"]]";
constexpr std::u16string_view kSectionEnd = u"]]>";
constexpr std::u16string_view kSplitSectionEnd = u"]]]]><![CDATA[>";

}  // namespace

std::u16string pvMacroCDataMarkup(std::u16string_view script) {
  std::u16string markup(kOpen);
  markup += u"\r\n";
  for (std::size_t from = 0;;) {
    // The script "a]]>b" becomes "![CDATA[", CR LF, "a]]]]><![CDATA[>b]]": the first section ends
    // after "a]]" and the second begins with ">b".
    const std::size_t end = script.find(kSectionEnd, from);
    if (end == std::u16string_view::npos) {
      markup += script.substr(from);
      break;
    }
    markup += script.substr(from, end - from);
    markup += kSplitSectionEnd;
    // The search goes on behind the whole "]]>", which the split text has already replaced.
    from = end + kSectionEnd.size();
  }
  markup += kClose;
  return markup;
}

std::u16string_view pvCDataContent(std::u16string_view markup) {
  if (!markup.starts_with(kOpen) || !markup.ends_with(kClose) || markup.size() < kOpen.size() + kClose.size())
    return {};
  return markup.substr(kOpen.size(), markup.size() - kOpen.size() - kClose.size());
}
