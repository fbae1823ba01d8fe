/*
 * Writes a box tree as text by walking it depth first. For each box, Box writes the indentation
 * and kind, Details adds what the box's class has to show, and List goes down to the children,
 * which come back to Box. The text gathers in one string that the whole walk appends to. Most
 * helper strings bring their own leading space, so they can be joined to a line as they are.
 */
#include "model/nodes/pvnode.h"
#include "style/pvstyle.h"
#include "layout/boxes/pvboxdump.h"

#include "layout/boxes/pvcharreflabel.h"
#include "layout/boxes/pvfloatbox.h"
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/boxes/pvlayoutobject.h"
#include "layout/flow/pvstructurehead.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvelement.h"
#include "model/revisions/pvrevisionmark.h"
#include "platform/text/pvutf.h"

#include <array>

namespace {

// Indexed by the kind number, so the order must follow the kind constants: 10 is "block". A new
// kind also needs the bound in Box raised.
constexpr std::array<const char*, 18> kKindNames = {
    "root",       "text", "glyph", "object-item", "object-element", "char-ref", "icon",  "inline", "inserted",
    "deleted",    "block", "list-item", "float",  "generated",      "list-head", "table", "row",    "cell"};

// Line breaks are escaped so that a box stays on one line, and quotes and backslashes so that the
// end of the text is unmistakable.
std::string quoted(std::u16string_view text) {
  std::string out = "\"";
  for (char16_t c : text) {
    if (c == u'\n')
      out += "\\n";
    else if (c == u'\t')
      out += "\\t";
    else if (c == u'"' || c == u'\\')
      out += std::string("\\") + char(c);
    else
      out += pvToUtf8(std::u16string(1, c));
  }
  return out + "\"";
}

// Names for nodes that are not elements begin with "#", except a missing node, which is "-". An
// element's name is looked up through its document's type; without a document, type or name it
// shows as "#element".
std::string nodeName(const PVNode* node) {
  if (!node) return "-";
  switch (node->GetKind()) {
    case kKindDocRoot: return "#document";
    case kKindComment: return "#comment";
    case kKindPI: return "#pi";
    case kKindMarkedSection: return "#marked-section";
    case kKindEntityRef: return "#entity-ref";
    case kKindCharRef: return pvToUtf8(pvCharRefLabel(node));
    default: break;
  }
  if (!node->IsElement()) return "#node";
  PVDocRoot* root = node->GetDocRoot();
  PVDocType* doctype = root && root->GetDocument() ? root->GetDocument()->GetDocType() : nullptr;
  const PVWChar* name = doctype ? static_cast<const PVElement*>(node)->GetQualifiedElementName(doctype) : nullptr;
  return name ? pvToUtf8(name) : "#element";
}

// A structure head shows only its parts, each described by a recursive call: two parts read "
// object kind 3 + object kind 5". A head without parts gives an empty string.
std::string objectText(const PVFormatInfo* object) {
  if (!object) return " object none";
  if (const auto* head = dynamic_cast<const PVStructureHead*>(object)) {
    std::string parts;
    for (const PVFormatInfo* part : head->GetParts()) parts += (parts.empty() ? "" : " +") + objectText(part);
    return parts;
  }
  if (const auto* marker = dynamic_cast<const PVFloatPlaceMarker*>(object))
    return marker->IsLeft() ? " left-float-marker" : " right-float-marker";
  std::string out = " object kind " + std::to_string(object->GetRecordKind());
  const auto* layout = dynamic_cast<const PVLayoutObject*>(object);
  if (!layout) return out;
  if (!layout->GetText().empty()) out += " " + quoted(layout->GetText());
  // One positive side is enough for the size to be shown, so a flat object can read 20x0.
  if (layout->GetWidth() > 0 || layout->GetHeight() > 0)
    out += " " + std::to_string(layout->GetWidth()) + "x" + std::to_string(layout->GetHeight());
  return out;
}

std::string numbers(const std::vector<PVInt32>& values) {
  std::string out;
  for (PVInt32 v : values) out += (out.empty() ? "" : ",") + std::to_string(v);
  return out;
}

// A revision span's mark and the properties its style sets of those the
// track-changes options give.
std::string markText(const PVLayoutBox& span) {
  // A null property is one the style does not set, and it is left out. With none set, the braces
  // go too.
  std::string out;
  if (const PVRevisionMark* mark = span.GetRevisionMark()) out += " by " + pvToUtf8(mark->GetAuthor());
  const PVStyle& style = span.GetStyle();
  const std::pair<const char*, const PVStylePropValue*> properties[] = {{"color", style.GetColor()},
                                                                         {"text-decoration", style.GetTextDecoration()},
                                                                         {"font-weight", style.GetFontWeight()},
                                                                         {"font-style", style.GetFontStyle()}};
  std::string set;
  for (const auto& [name, value] : properties)
    if (value) set += std::string(set.empty() ? "" : "; ") + name + " " + value->ToText();
  return set.empty() ? out : out + " {" + set + "}";
}

class Dumper {
public:
  std::string out;

  void Box(const PVLayoutBox& box, int depth) {
    // Two spaces a level.
    out.append(std::size_t(depth) * 2, ' ');
    const PVInt32 kind = box.GetKind();
    // A kind outside the table prints "?" after its number instead of reading past the array.
    out += std::to_string(kind) + " " + (kind >= 0 && kind < 18 ? kKindNames[std::size_t(kind)] : "?");
    Details(box);
    out += "\n";
    List(const_cast<PVLayoutBox&>(box), depth);
  }

private:
  // The first tests each describe a box completely and return. The later ones add up, so one box
  // can show its node, its tags and its marker on the same line.
  void Details(const PVLayoutBox& box) {
    // Start and length are written as 5+3 for three characters from offset 5. The length also
    // bounds the view, so the text needs no terminator.
    if (const auto* run = dynamic_cast<const PVTextRunBox*>(&box)) {
      out += " " + nodeName(run->GetNode()) + " " + std::to_string(run->GetStart()) + "+" +
             std::to_string(run->GetLength()) + " " + quoted(std::u16string_view(run->GetText(), run->GetLength()));
      return;
    }
    if (const auto* counter = dynamic_cast<const PVCounterBox*>(&box)) {
      out += " counter " + pvToUtf8(counter->GetName()) + " = " +
             (counter->HasValue() ? std::to_string(counter->GetValue()) : "none") + " " + quoted(counter->GetText());
      return;
    }
    if (const auto* counters = dynamic_cast<const PVCountersBox*>(&box)) {
      out += " counters " + pvToUtf8(counters->GetName()) + " = [" + numbers(counters->GetValues()) + "] " +
             quoted(counters->GetText());
      return;
    }
    if (box.GetKind() == kBoxText) {
      out += " " + quoted(box.GetText() ? box.GetText() : u"");
      return;
    }
    if (const auto* object = dynamic_cast<const PVObjectRecordBox*>(&box)) {
      out += objectText(object->GetObject());
      return;
    }
    // A list head is the one kind reaching this point that is shown without a node name.
    if (box.GetKind() != kBoxListHead) out += " " + nodeName(box.GetNode());
    if (const auto* generated = dynamic_cast<const PVGeneratedBox*>(&box))
      out += generated->IsBefore() ? " before" : " after";
    if (const auto* element = dynamic_cast<const PVElementBox*>(&box)) {
      if (element->showsTags) out += " tags";
      if (element->revisionMarked) out += " marked";
      if (box.GetKind() == kBoxListItem) out += " marker " + std::to_string(element->listMarker);
    }
    if (const auto* floating = dynamic_cast<const PVFloatBox*>(&box))
      out += std::string(floating->IsLeft() ? " left" : " right") + objectText(floating->GetObject());
    if (const auto* span = dynamic_cast<const PVSpanBox*>(&box))
      out += " at " + std::to_string(span->GetOffset()) + markText(*span);
    if (const auto* table = dynamic_cast<const PVTableBox*>(&box); table && table->showsTags) out += " tags";
  }

  // A table keeps its boxes in four lists, each written under its own heading, and returns before
  // the plain child walk, which would write the rows twice.
  void List(PVLayoutBox& box, int depth) {
    if (auto* table = dynamic_cast<PVTableBox*>(&box)) {
      Section("caption", table->CaptionList(), depth);
      Section("header", table->HeaderList(), depth);
      Section("rows", *table->GetChildList(), depth);
      Section("footer", table->FooterList(), depth);
      return;
    }
    if (PVBoxListHead* children = box.GetChildList()) Children(*children, depth + 1);
  }

  // An empty list leaves no heading. The heading stands one level below the table and its boxes
  // two: for a table indented by 2 spaces, that is 4 and 6.
  void Section(const char* name, PVBoxListHead& list, int depth) {
    if (list.IsEmpty()) return;
    out.append(std::size_t(depth + 1) * 2, ' ');
    out += std::string(name) + (list.GetListNode() ? " " + nodeName(list.GetListNode()) : "") + "\n";
    Children(list, depth + 2);
  }

  void Children(PVBoxListHead& list, int depth) {
    // The list is a ring closed by its own head, so the walk ends on coming back to the list, not
    // on null.
    for (PVLayoutBox* child = list.First(); child != &list; child = child->GetNext()) Box(*child, depth);
  }
};

}  // namespace

std::string pvDumpBoxTree(const PVLayoutBox& root) {
  Dumper dumper;
  dumper.Box(root, 0);
  return dumper.out;
}
