#include "parser/instance/pvattrvaluemarkup.h"

#include "model/writer/pvescapechar.h"

namespace {

// The reference a character of the value needs, or null.
const PVWChar* referenceFor(std::u16string_view text, std::size_t at, bool xml) {
  const PVWChar c = text[at];
  if (xml) {
    switch (c) {
      case u'&': return u"&amp;";
      case u'<': return u"&lt;";
      case u'\t': return u"&#9;";
      case u'\n': return u"&#10;";
      case u'\r': return u"&#13;";
      default: return nullptr;
    }
  }
  if (c != u'&' || at + 1 >= text.size()) return nullptr;
  const PVWChar next = text[at + 1];
  return next == u'#' || pvMayStartSgmlName(next) ? u"&#38;" : nullptr;
}

}  // namespace

std::u16string pvAttrValueAsMarkup(std::u16string_view expanded, std::span<const SdataSpan> sdata, bool xml) {
  std::u16string out;
  out.reserve(expanded.size());
  std::size_t nextSpan = 0;
  for (std::size_t i = 0; i < expanded.size();) {
    if (nextSpan < sdata.size() && sdata[nextSpan].start == i && !sdata[nextSpan].entity.empty() &&
        i + sdata[nextSpan].length <= expanded.size()) {
      out.append(u"&").append(sdata[nextSpan].entity).push_back(u';');
      i += sdata[nextSpan++].length;
      continue;
    }
    while (nextSpan < sdata.size() && sdata[nextSpan].start < i) ++nextSpan;
    if (const PVWChar* reference = referenceFor(expanded, i, xml))
      out.append(reference);
    else
      out.push_back(expanded[i]);
    ++i;
  }
  return out;
}
