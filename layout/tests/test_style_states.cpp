// The inherited state of every element of a DocBook and an XHTML sample,
// computed on the state stack from the document type's sheet, compared with
// the tables checked in beside the samples.
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/flow/pvstylestate.h"
#include "layout/tests/layouttestsupport.h"
#include "model/nodes/pvdocroot.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "style/pvcolortable.h"
#include "style/pvfontfamilies.h"
#include "style/pvstyledump.h"
#include "style/pvstyleengine.h"
#include "style/tests/styletestsupport.h"

#include <cstdio>

namespace {

// Numbers font families from 1 in the order the sheets name them, so that
// the table does not depend on what other tests read before.
class SampleFamilies : public PVFontFamilyResolver {
public:
  SampleFamilies() { pvSetFontFamilyResolver(this); }
  ~SampleFamilies() override { pvSetFontFamilyResolver(nullptr); }
  // Looks only at the first name of the list, and an unknown name gets the next number instead of
  // -1, so no list falls through here. Names are compared exactly, case included.
  int FindFamilyList(std::u16string_view list) override {
    std::u16string first(list.substr(0, list.find(u',')));
    first.erase(0, first.find_first_not_of(u' '));
    // For a blank name find_last_not_of returns npos, and npos + 1 wraps to 0, so the erase leaves
    // an empty string instead of throwing.
    first.erase(first.find_last_not_of(u' ') + 1);
    for (std::size_t i = 0; i < names_.size(); ++i)
      if (names_[i] == first) return int(i + 1);
    names_.push_back(first);
    return int(names_.size());
  }
  // Numbers start at 1, so 0 and anything outside the list read as "default".
  std::u16string FamilyName(int index) const override {
    return index >= 1 && std::size_t(index) <= names_.size() ? names_[std::size_t(index - 1)] : u"default";
  }

private:
  std::vector<std::u16string> names_;
};

// A negative index means no colour. The hash sign, six hex digits and the terminator fill the 8
// bytes exactly.
std::string colorText(PVInt16 index) {
  if (index < 0) return "none";
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", unsigned(pvColorTable().ColorOf(PVUInt16(index))));
  return text;
}

// A style without a display keyword counts as keyword 1, which like every keyword not listed
// becomes an inline box.
PVInt32 recordKind(const PVStyle& style) {
  const auto* display = dynamic_cast<const PVStyleKeywordValue*>(style.GetDisplay());
  switch (display ? display->GetKeyword() : 1) {
    case 0: return kBoxBlock;
    case 2: return kBoxListItem;
    case 3: return kBoxTable;
    case 5: return kBoxTableRow;
    case 6: return kBoxTableCell;
    default: return kBoxInline;
  }
}

// The text must match the checked-in tables to the character, so a change of format means new
// tables. snprintf cuts a description at 399 characters.
std::string describe(const PVStyleState& s) {
  char line[400];
  std::snprintf(line, sizeof line,
                "  font %s/%02x %.2fpt line %u ascent %d descent %u shift %d%s colour %s background %s\n"
                "  block %d borders %d/%d indents %.1f/%.1f text-indent %.1f white-space %d list %d align %d"
                " decorations %s\n",
                pvToUtf8(pvFontFamilyResolver().FamilyName(s.fontFamily)).c_str(), s.fontStyle, double(s.fontSize),
                s.lineHeight, s.ascent, s.descent, s.baselineShift, s.smallCaps ? " small-caps" : "",
                colorText(s.textColor).c_str(), colorText(s.backgroundColor).c_str(), s.isBlock,
                s.verticalBorderWidth, s.horizontalBorderWidth, double(s.leftIndent), double(s.rightIndent),
                double(s.textIndent), s.whiteSpace, s.listStyleType, s.alignment, s.decorations.Keywords().c_str());
  return line;
}

// Writes an element before its children. The state pushed here is what the children inherit, so
// Pop must follow the whole loop; a missed one would hand this state to the next sibling.
void walk(const PVNode* element, const PVDocument& document, const PVStyleEngine& engine, PVStyleStateStack& stack,
          RecordingDisplay& display, std::string& out) {
  std::unique_ptr<PVStyle> style = engine.ComputeStyle(element, document.GetDocType(), 0);
  const PVInt32 kind = recordKind(*style);
  // Cells are made as PVCellBox, the type for which a state starts without the inherited indents.
  std::unique_ptr<PVLayoutBox> record = kind == kBoxTableCell
                                            ? std::make_unique<PVCellBox>(std::move(style), const_cast<PVNode*>(element))
                                            : std::make_unique<PVElementBox>(kind, std::move(style), const_cast<PVNode*>(element));
  out += pvStyleNodePath(element, document) + "\n" + describe(stack.Push(*record, 600, display));
  for (const PVNode* child = element->GetFirstChild(); child; child = child->GetNext())
    if (child->IsElement()) walk(child, document, engine, stack, display, out);
  stack.Pop();
}

std::string table(const std::string& sample, const std::string& sheet) {
  // Declared first so that it outlives the engine and the stack, which may look families up
  // through it.
  SampleFamilies families;
  const std::unique_ptr<PVDocument> document = openDocument(styleData(sample));
  PVStyleEngine engine(PVCssContext{document->GetDocType()},
                       pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/" + sheet));
  engine.LoadSheets(document.get(), 0);
  RecordingDisplay display;
  // Set before the stack is made from this display, as the root state is written out at once.
  display.defaultTextColor = pvColorTable().DefaultForegroundId();
  PVStyleStateStack stack(display);
  std::string out = "root\n" + describe(stack.Top());
  for (const PVNode* child = document->GetRoot()->GetFirstChild(); child; child = child->GetNext())
    if (child->IsElement()) walk(child, *document, engine, stack, display, out);
  // Zero again means that each Push had its Pop; the root state is not counted, as Top() already
  // works at this depth.
  EXPECT_EQ(stack.Depth(), 0u);
  return out;
}

TEST(StyleStates, DocBookArticle) {
  EXPECT_EQ(table("docbook.xml", "docbookx.css"), readText(styleData("docbook.states")));
}

TEST(StyleStates, XhtmlPage) {
  EXPECT_EQ(table("xhtml.xml", "xhtml1-strict.css"), readText(styleData("xhtml.states")));
}

}  // namespace
