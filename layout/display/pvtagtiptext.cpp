/*
 * Composes tip strings for elements and tracked changes, and cuts such strings into styled runs
 * for drawing. The two text functions express structure through line feeds and form feeds and wrap
 * the result, except for the no-attributes message; pvTipRuns reads the same separators back. A
 * form feed moves the style one step on while a line feed only ends a run, so the number of form
 * feeds written decides how later text looks.
 */
#include "layout/display/pvtagtiptext.h"

#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "base/core/pvmessages.h"
#include "layout/display/pvtagtips.h"
#include "model/nodes/pvelement.h"
#include "model/revisions/pvrevisionmark.h"
#include "model/writer/pvstarttagattrs.h"

#include <memory>

namespace {

constexpr unsigned short kMsgNoAttributes = 7204;
constexpr unsigned short kMsgInsertedBy = 7205;
constexpr unsigned short kMsgDeletedBy = 7206;

// "No attributes" with its form feed, made once for the process.
const std::u16string& noAttributesText() {
  static const std::u16string text = [] {
    std::u16string out;
    return pvFormatMessageString(out, kMsgNoAttributes, u"\f");
  }();
  return text;
}

}  // namespace

std::u16string pvElementTipText(PVElement& element, PVDocType* doctype, std::u16string_view label, bool withLabel) {
  std::u16string attributes;
  pvForEachStartTagAttr(element, doctype, [&attributes](std::u16string_view name, const PVWChar* value) {
    attributes += u'\f';
    attributes += name;
    attributes += u"=\"";
    if (value) attributes += value;
    attributes += u'"';
  });
  std::u16string text;
  if (!attributes.empty()) {
    // The fixed part (none kept apart here) ends with its line feed.
    text = u"\n" + attributes;
    // Before wrapping, label p with id="x" gives p, form feed, line feed, form feed, id="x": the
    // second form feed carries the attributes past grey into kNormal.
    text = withLabel ? std::u16string(label) + u'\f' + text : u'\f' + text;
  }
  text = pvTipWrapText(text);
  if (!text.empty()) return text;
  return withLabel ? std::u16string(label) + u'\n' + noAttributesText() : noAttributesText();
}

std::u16string pvRevisionTipText(const PVRevisionMark& mark, bool deletion) {
  std::u16string text = pvLoadMessage(deletion ? kMsgDeletedBy : kMsgInsertedBy);
  if (const PVWChar* author = mark.GetAuthor()) {
    text += u' ';
    text += author;
  }
  // Two form feeds step over the grey style, so the time becomes a kNormal run.
  text += u"\f\f";
  const std::unique_ptr<PVWChar, PVFreeDeleter> time(mark.GetTimeText());
  if (time) text += time.get();
  return pvTipWrapText(text);
}

std::vector<PVTipRun> pvTipRuns(std::u16string_view text) {
  std::vector<PVTipRun> runs;
  PVTipRun::Style style = PVTipRun::kHeading;
  std::size_t start = 0;
  // The extra pass at i == text.size() flushes the last run, which has no separator after it.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != u'\n' && text[i] != u'\f') continue;
    if (i > start) runs.push_back({std::u16string(text.substr(start, i - start)), style});
    // Changed after the push, so the run before the form feed keeps its style; once at kNormal,
    // further form feeds change nothing.
    if (i < text.size() && text[i] == u'\f') style = style == PVTipRun::kHeading ? PVTipRun::kGrey : PVTipRun::kNormal;
    start = i + 1;
  }
  return runs;
}
