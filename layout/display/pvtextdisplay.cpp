/*
 * Collects what the layout draws in one string and prints laid-out lines from it. The drawing
 * methods append to drawn_ in call order, with brackets that set tags, labels and pictures apart
 * from plain text. pvDumpLines walks the block tree depth first, paints one line at a time on the
 * display and takes the text back before going on to the next.
 */
#include "layout/display/pvtextdisplay.h"

#include "layout/flow/pvlayoutblock.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvnode.h"
#include "platform/text/pvutf.h"

#include <limits>

PVUInt16 PVTextDisplay::SetBackgroundColor(PVUInt16 index) {
  const PVUInt16 previous = background_;
  background_ = index;
  return previous;
}

void PVTextDisplay::DrawText(PVInt32, PVInt32, const PVWChar* text, PVInt32 count) {
  // The count must not be negative: the cast would turn it into a huge length.
  drawn_.append(text, std::size_t(count));
}

std::u16string PVTextDisplay::GetTagLabelText(const PVNode* node, bool) {
  // Only elements have a name to look up, and the lookup needs the document's type; the cast below
  // relies on this test.
  if (!node || !node->IsElement() || !document_) return u"#";
  const PVWChar* name = static_cast<const PVElement*>(node)->GetQualifiedElementName(document_->GetDocType());
  return name ? name : u"#";
}

PVInt32 PVTextDisplay::MeasureTagLabel(std::u16string_view text, int) {
  // A three-character name measures 3 * 6 + 20 = 38; with tags off the width is 0, matching
  // DrawTagLabel, which then writes nothing.
  return tagsOn ? PVInt32(text.size()) * 6 + 20 : 0;
}

void PVTextDisplay::DrawTagLabel(bool start, std::u16string_view text, const PVTextDecoration&, PVUInt16, PVInt32,
                                 PVInt32) {
  if (!tagsOn) return;
  drawn_ += start ? u"<" : u"</";
  drawn_ += text;
  drawn_ += u">";
}

void PVTextDisplay::DrawPicture(const PVImage&, PVInt32, PVInt32, PVInt32 width, PVInt32 height) {
  drawn_ += pvFromUtf8("[picture " + std::to_string(width) + "x" + std::to_string(height) + "]");
}

void PVTextDisplay::DrawLabel(std::u16string_view text, PVInt32, PVInt32) {
  drawn_ += u"{";
  drawn_ += text;
  drawn_ += u"}";
}

namespace {

void dumpBlock(PVLayoutBlock& block, PVTextDisplay& display, std::string& out) {
  if (auto* container = dynamic_cast<PVContainerBlock*>(&block)) {
    for (PVLayoutBlock* child = container->FirstChild(); child; child = child->next)
      dumpBlock(*child, display, out);
    return;
  }
  auto* lines = dynamic_cast<PVLinesBlock*>(&block);
  // Blocks that are neither containers nor line blocks add nothing to the dump.
  if (!lines) return;
  PVInt32 x = 0, y = 0;
  lines->OffsetInRoot(&x, &y);
  x += lines->leftMargin;
  // A quarter of the range, so that twice this value still fits in PVInt32.
  constexpr PVInt32 kAll = std::numeric_limits<PVInt32>::max() / 4;
  const PVClipRect everything{-kAll, -kAll, 2 * kAll, 2 * kAll};
  const PVLineArray& laidOut = lines->Lines();
  for (std::size_t i = 0; i < laidOut.Count(); ++i) {
    const PVLine& line = laidOut.At(i);
    // Drops text drawn earlier, which would otherwise appear in this line's record.
    display.TakeText();
    line.Paint(x, y, everything, display);
    out += std::to_string(y) + " " + std::to_string(line.height) + " " + std::to_string(x + line.contentOffset) +
           " |" + pvToUtf8(display.TakeText()) + "|\n";
    // Advanced after printing: lines of height 14 and 20 in a block at 0 are listed with tops 0
    // and 14.
    y += line.height;
  }
}

}  // namespace

std::string pvDumpLines(PVRootBlock& root, PVTextDisplay& display) {
  std::string out;
  dumpBlock(root, display, out);
  return out;
}
