/*
 * Turns the customized state of a document type back into two XML texts: the added elements and
 * attributes, and the element properties with pretty-print settings and paragraphs. WriteFile
 * drives the work; the section methods read the document type through its getters and append
 * indented lines to a string through the Lines helper. The first text is always built from
 * scratch, while the second is merged into the file already on disk if that holds anything. So the
 * old customization file has to be read before it is written again.
 */
#include "model/customization/pvctmwriter.h"

#include "base/streams/pvfilesys.h"
#include "base/memory/pvwidebuffer.h"
#include "base/xml/pvxmldocument.h"
#include "base/xml/pvxmlelement.h"
#include "base/streams/pvtextfile.h"
#include "model/customization/pvcustomizationstores.h"
#include "model/doctype/pvdoctype.h"
#include "model/customization/pvelementproperties.h"
#include "model/rules/pvrules.h"

#include <string_view>
#include <vector>

namespace {

// A null pointer becomes an empty view, so getters that may return null can be passed straight on
// to Element or compared with empty().
std::u16string_view View(const PVWChar* text) { return text ? std::u16string_view(text) : std::u16string_view(); }

// Character data and attribute values as markup: the delimiters of both
// become references.
std::u16string Escaped(std::u16string_view text) {
  // One pass over the input, so the ampersands of references just written are not escaped again.
  // The text a<b&c gives a&lt;b&amp;c, and input that already reads &lt; gives &amp;lt;, which
  // parses back to the same four characters.
  std::u16string out;
  out.reserve(text.size());
  for (PVWChar c : text) {
    switch (c) {
      case u'<': out += u"&lt;"; break;
      case u'>': out += u"&gt;"; break;
      case u'&': out += u"&amp;"; break;
      case u'"': out += u"&quot;"; break;
      case u'\'': out += u"&#39;"; break;  // the light tree knows no "&apos;"
      default: out += c;
    }
  }
  return out;
}

// Holds no state besides the target string, so several instances can append to one string in turn,
// as ElementsSection and WriteElementEntry do. The string has to outlive the instance.
class Lines {
public:
  explicit Lines(std::u16string& out) : out_(out) {}
  // One line at the indentation, ended CR LF.
  void Line(int indent, std::u16string_view text) {
    // Two spaces per level: indent 3 puts six spaces before the text. The text goes in as it
    // stands, so callers of Line must pass finished markup.
    for (int i = 0; i < indent; ++i) out_ += u"  ";
    out_ += text;
    out_ += u"\r\n";
  }
  // <tag>escaped text</tag>
  void Element(int indent, std::u16string_view tag, std::u16string_view text) {
    // Only the text is escaped; the tag is copied unchanged and must be a valid XML name.
    Line(indent, std::u16string(u"<") + std::u16string(tag) + u">" + Escaped(text) + u"</" + std::u16string(tag) + u">");
  }

private:
  std::u16string& out_;
};

std::u16string_view DeclaredContentName(PVUInt8 kind) {
  switch (kind) {
    case kPVContentCData: return u"CDATA";
    case kPVContentRCData: return u"RCDATA";
    case kPVContentEmpty: return u"EMPTY";
    // Every kind other than the three above is written as ANY.
    default: return u"ANY";
  }
}

// Exact, case-sensitive comparison in a linear search.
bool Contains(const std::vector<std::u16string>& list, std::u16string_view name) {
  for (const std::u16string& entry : list) {
    if (entry == name) return true;
  }
  return false;
}

std::u16string Decimal(PVInt32 value) {
  std::u16string out;
  // The digits and the minus sign are ASCII, so widening each char gives the right UTF-16 unit:
  // -12 becomes u"-12".
  for (char c : std::to_string(value)) out.push_back(PVWChar(c));
  return out;
}

}  // namespace

// The pointer is dereferenced at once, so the rules object must already have its document type
// when the writer is constructed.
PVCtmWriter::PVCtmWriter(PVRules& rules) : docType_(*rules.GetDocType()) {}

// --- Elements section -----------------------------------------------------------------

std::u16string PVCtmWriter::ElementsSection(int indent) const {
  std::u16string out;
  Lines lines(out);
  lines.Line(indent, u"<Elements Version='0.1'>");
  const PVInt32 count = docType_.GetElementCount();
  // Every id is offered; WriteElementEntry decides whether it produces any output.
  for (PVInt16 id = 0; id < count; ++id) WriteElementEntry(out, id, indent + 1);
  lines.Line(indent, u"</Elements>");
  return out;
}

// Appends one Element entry, or nothing. An added element gets the full entry with parents and
// declared content; an element that was there before gets just its name and the attributes that
// were added or extended.
void PVCtmWriter::WriteElementEntry(std::u16string& out, PVInt16 id, int b) const {
  // An element taken in from a document that uses it undeclared is no part
  // of the customization.
  if (docType_.IsAddedElement(id) && docType_.IsUndeclaredElement(id)) return;
  const bool added = docType_.IsAddedElement(id);
  std::vector<PVInt16> attributes;
  const PVInt16 first = docType_.FirstAttributeId(id);
  const PVInt32 attrCount = docType_.GetAttributeCount(id);
  // The attributes of an element have consecutive ids from first on, and a negative first means
  // there are none. With first 40 and a count of 5, ids 40 to 44 are checked; if only 43 was
  // added, the list holds 43 alone.
  for (PVInt32 i = 0; first >= 0 && i < attrCount; ++i) {
    const PVInt16 attr = PVInt16(first + i);
    if (docType_.IsAddedAttribute(attr) || docType_.HasAddedValues(attr)) attributes.push_back(attr);
  }
  if (!added && attributes.empty()) return;

  Lines lines(out);
  const std::u16string_view name = View(docType_.ElementName(id));
  lines.Line(b, u"<Element>");
  lines.Element(b + 1, u"Name", name);
  if (added) {
    lines.Element(b + 1, u"Description", View(docType_.GetElementDescription(id)));
    lines.Line(b + 1, u"<Inclusion_On>");
    const PVInt32 count = docType_.GetElementCount();
    // The inclusions are stored with the parent, so finding the parents of this element means
    // searching the lists of all elements. Each list ends with -1, and the break writes a parent
    // once even if its list repeats the id.
    for (PVInt16 parent = 0; parent < count; ++parent) {
      for (const PVInt16* child = docType_.GetInclusions(parent); *child != -1; ++child) {
        if (*child != id) continue;
        lines.Element(b + 2, u"Parent", View(docType_.ElementName(parent)));
        break;
      }
    }
    lines.Line(b + 1, u"</Inclusion_On>");
    lines.Line(b + 1, std::u16string(u"<Declared_Content Type='") +
                          std::u16string(DeclaredContentName(docType_.GetContentKind(id))) + u"'/>");
  }
  if (!attributes.empty()) {
    lines.Line(b + 1, u"<Attributes Inherit='Augment'><!-- Only Augment is supported. -->");
    for (const PVInt16 attr : attributes) {
      lines.Line(b + 2, u"<Attribute>");
      lines.Element(b + 3, u"Name", View(docType_.AttributeName(attr)));
      const PVUInt8 type = docType_.GetAttributeType(attr);
      // Type 0 gives an empty Value_Type and type 15 the list of values; for any other type
      // neither line is written.
      if (type == 0) {
        lines.Line(b + 3, u"<Value_Type/>");
      } else if (type == 15) {
        lines.Line(b + 3, u"<Value_List>");
        const PVInt32 values = docType_.GetValueCount(attr);
        // Writes all values of the attribute, not just the added ones, so an attribute picked for
        // HasAddedValues is listed in full.
        for (PVInt32 n = 0; n < values; ++n) lines.Element(b + 4, u"Name", View(docType_.GetValue(attr, n)));
        lines.Line(b + 3, u"</Value_List>");
      }
      if (docType_.GetDefaultKind(attr) == kPVDefaultValue)
        lines.Element(b + 3, u"Default_Value", View(docType_.GetDefaultValue(attr)));
      lines.Element(b + 3, u"Help_String", View(docType_.GetAttributeHelp(attr)));
      lines.Line(b + 2, u"</Attribute>");
    }
    lines.Line(b + 1, u"</Attributes>");
  }
  // Restricted to added elements here; ElementPropertiesList writes the preserve-space setting for
  // any element that has it.
  if (added && docType_.IsPreserveSpace(id)) {
    lines.Line(b + 1, u"<Styles>");
    lines.Line(b + 2, u"<Preserve_Space/>");
    lines.Line(b + 1, u"</Styles>");
  }
  lines.Line(b, u"</Element>");
}

// --- Element properties -------------------------------------------------------------

std::u16string PVCtmWriter::ElementPropertiesList(int n) const {
  // The writer's order of the nine lists.
  static constexpr std::pair<PVPrettyPrintList, std::u16string_view> kFlags[] = {
      {kPVNewLineBeforeStartTag, u"<NewLineBeforeStartTag/>"},
      {kPVNewLineBeforeEndTag, u"<NewLineBeforeEndTag/>"},
      {kPVNewLineAfterStartTag, u"<NewLineAfterStartTag/>"},
      {kPVNewLineAfterEndTag, u"<NewLineAfterEndTag/>"},
      {kPVBlankLineBeforeStartTag, u"<BlankLineBeforeStartTag/>"},
      {kPVBlankLineBeforeEndTag, u"<BlankLineBeforeEndTag/>"},
      {kPVBlankLineAfterStartTag, u"<BlankLineAfterStartTag/>"},
      {kPVBlankLineAfterEndTag, u"<BlankLineAfterEndTag/>"},
      {kPVIndentContent, u"<IndentContent/>"},
  };
  std::u16string out;
  Lines lines(out);
  lines.Line(n, u"<ElementPropertiesList>");
  lines.Line(n + 1, u"<GlobalPrettyPrintOptions>");
  // The indent amount and line length are left out when pretty printing is off, so the text then
  // carries no trace of their values.
  if (docType_.IsNoPrettyPrinting()) {
    lines.Line(n + 2, u"<NoPrettyPrinting/>");
  } else {
    lines.Line(n + 2, u"<IndentAmount>" + Decimal(docType_.GetIndentAmount()) + u"</IndentAmount>");
    lines.Line(n + 2, u"<MaxLineLength>" + Decimal(docType_.GetMaxLineLength()) + u"</MaxLineLength>");
  }
  lines.Line(n + 1, u"</GlobalPrettyPrintOptions>");

  const PVInt32 count = docType_.GetElementCount();
  for (PVInt16 id = 0; id < count; ++id) {
    const std::u16string_view name = View(docType_.ElementName(id));
    // An entry is identified by its name alone, so a nameless element cannot be written.
    if (name.empty()) continue;
    bool opened = false;
    // Writes the opening tag and name on first need, so an element with nothing to say leaves no
    // empty entry. If only tagColor is set, the text loop calls this once and the closing line
    // follows; if nothing is set, opened stays false and both are skipped.
    auto open = [&] {
      if (opened) return;
      lines.Line(n + 1, u"<ElementProperties>");
      lines.Element(n + 2, u"Name", name);
      opened = true;
    };
    if (const PVElementProperties* properties = docType_.GetElementProperties(id)) {
      const std::pair<std::u16string_view, const std::u16string*> texts[] = {
          {u"ShortDescription", &properties->shortDescription},
          {u"LongDescription", &properties->longDescription},
          {u"TagColor", &properties->tagColor},
      };
      for (const auto& [tag, text] : texts) {
        // An empty text is left out, so the file does not tell an empty description from a missing
        // one.
        if (text->empty()) continue;
        open();
        lines.Element(n + 2, tag, *text);
      }
      if (properties->hidden) {
        open();
        lines.Line(n + 2, u"<HideInNormalView/>");
      }
    }
    if (docType_.IsPreserveSpace(id)) {
      open();
      lines.Line(n + 2, u"<PreserveSpace/>");
    }
    bool anyList = false;
    // The lists hold element names, not ids. They are searched once up front so that
    // PrettyPrintOptions appears only if at least one flag line will stand inside it.
    for (const auto& [list, line] : kFlags) anyList = anyList || Contains(docType_.PrettyPrintList(list), name);
    if (anyList) {
      open();
      lines.Line(n + 2, u"<PrettyPrintOptions>");
      for (const auto& [list, line] : kFlags) {
        if (Contains(docType_.PrettyPrintList(list), name)) lines.Line(n + 3, line);
      }
      lines.Line(n + 2, u"</PrettyPrintOptions>");
    }
    if (opened) lines.Line(n + 1, u"</ElementProperties>");
  }
  lines.Line(n, u"</ElementPropertiesList>");
  return out;
}

// Without paragraphs the result is an empty string, not an empty section, so CustomizationText can
// append it unconditionally.
std::u16string PVCtmWriter::ParagraphsSection(int n) const {
  const auto& paragraphs = docType_.GetCustomization().paragraphs;
  std::u16string out;
  if (paragraphs.empty()) return out;
  Lines lines(out);
  lines.Line(n, u"<Paragraphs>");
  for (const PVParagraphEntry& entry : paragraphs) {
    lines.Line(n + 1, u"<Paragraph>");
    // Either side of a pair may be kPVNoElement, and its line is then omitted.
    if (entry.elementId != kPVNoElement) lines.Element(n + 2, u"Name", View(docType_.ElementName(entry.elementId)));
    if (entry.parentId != kPVNoElement) lines.Element(n + 2, u"Parent", View(docType_.ElementName(entry.parentId)));
    lines.Line(n + 1, u"</Paragraph>");
  }
  lines.Line(n, u"</Paragraphs>");
  return out;
}

// --- The files --------------------------------------------------------------------------

namespace {

// Moves the top-level nodes of the parsed text in after the node, in order;
// the last node moved.
PVXmlNode* SpliceAfter(PVXmlNode* anchor, PVXmlDocument& pieces) {
  // Unlinking takes the node out of pieces, so FirstChild moves on and the loop ends. The anchor
  // advances with each node to keep the order: A and B spliced after X give X, A, B, where a fixed
  // anchor would give X, B, A. Empty pieces return the anchor unchanged.
  while (PVXmlNode* node = pieces.FirstChild()) {
    node->Unlink();
    anchor->InsertAfter(node);
    anchor = node;
  }
  return anchor;
}

// Looks at direct children only, skips nodes that are not elements, and returns the first match or
// null.
PVXmlElement* FindChild(PVXmlElement& element, std::u16string_view name) {
  for (PVXmlNode* node = element.FirstChild(); node; node = node->GetNext()) {
    if (node->IsElement() && static_cast<PVXmlElement*>(node)->GetName() == name)
      return static_cast<PVXmlElement*>(node);
  }
  return nullptr;
}

}  // namespace

std::u16string PVCtmWriter::CustomizationText(const PVWChar* ctmPath) const {
  PVXmlDocument tree;
  if (ctmPath && pvIsRegularFile(ctmPath)) tree.ParseFile(ctmPath);
  // A null path, a missing file or an empty tree all lead to a complete new document, the one case
  // in which ParagraphsSection is written.
  if (!tree.FirstChild()) {
    return u"<?xml version=\"1.0\"?>\r\n<!DOCTYPE DTDExtensions SYSTEM \"ctm.dtd\">\r\n<DTDExtensions>\r\n" +
           ElementPropertiesList(1) + ParagraphsSection(1) + u"</DTDExtensions>\r\n";
  }
  // Only the first top-level DTDExtensions element is updated, and in it only the properties list;
  // its other children stay as parsed. If there is no such element, the tree is written back
  // without new content.
  for (PVXmlNode* node = tree.FirstChild(); node; node = node->GetNext()) {
    if (!node->IsElement() || static_cast<PVXmlElement*>(node)->GetName() != u"DTDExtensions") continue;
    auto& extensions = *static_cast<PVXmlElement*>(node);
    PVXmlDocument generated;
    if (PVXmlElement* old = FindChild(extensions, u"ElementPropertiesList")) {
      std::u16string text = ElementPropertiesList(1);
      // Drops the leading indentation, because the whitespace in front of the old list stays in
      // the tree and now serves the new one.
      text = text.substr(text.find(u'<'));
      text.resize(text.size() - 2);  // the line end; the old one stays after the old list
      generated.ParseText(text.c_str());
      SpliceAfter(old, generated);
      // The old list is the anchor of the splice, so it may be destroyed only after the new nodes
      // are in place.
      old->Destroy();
    } else {
      // With no old list to take whitespace from, the text keeps its own indentation and line end
      // and goes in after the last child.
      generated.ParseText(ElementPropertiesList(1).c_str());
      while (PVXmlNode* piece = generated.FirstChild()) {
        piece->Unlink();
        extensions.AppendChild(piece);
      }
    }
    break;
  }
  PVWideBuffer buffer;
  tree.Write(buffer);
  return std::u16string(buffer.GetData(), buffer.GetLength());
}

bool PVCtmWriter::WriteFile(const PVWChar* uxPath, const PVWChar* ctmPath) {
  if (uxPath) {
    const std::u16string ux = ElementsSection(0);
    pvWriteTextStreamAuto(uxPath, PVFileEncoding::Utf16LE, ux.c_str(), ux.size());
  }
  if (ctmPath) {
    // The whole text is built before the write starts, since CustomizationText reads the same path
    // that is then written.
    const std::u16string ctm = CustomizationText(ctmPath);
    pvWriteTextStreamAuto(ctmPath, PVFileEncoding::Utf16LE, ctm.c_str(), ctm.size());
  }
  // True only if both paths were given. With one of them null the other file is still written, but
  // the result is false.
  return uxPath && ctmPath;
}
