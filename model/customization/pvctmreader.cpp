/*
 * Reads customization XML and applies it to a document type and its rules. ReadFile parses each
 * file into a tree, ReadDocument takes the prefix map first and then hands each section to
 * ReadSection, which picks a reader from a table. The readers walk sibling elements with the small
 * helpers here, build selectors and names, and add the results to docType_, or to rules_ for the
 * load script. Order matters, because names and ids are looked up in what has been added so far.
 * Incomplete entries are skipped silently, while a file that exists but does not parse raises a
 * failure.
 */
#include "model/customization/pvctmreader.h"

#include "base/core/pvfailure.h"
#include "base/streams/pvfilesys.h"
#include "base/core/pviofailure.h"
#include "base/encoding/pvqname.h"
#include "base/xml/pvxmldocument.h"
#include "base/xml/pvxmlelement.h"
#include "base/xml/pvxmlmarkup.h"
#include "base/xml/pvxmltext.h"
#include "model/customization/pvcustomizationentries.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvreplacement.h"
#include "model/rules/pvrules.h"
#include "model/rules/pvrulesheader.h"
#include "model/customization/pvselector.h"

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// --- Reading the light tree ----------------------------------------------------------

bool IsSpace(PVWChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// From the node on along its siblings, the first element.
const PVXmlElement* ElementFrom(const PVXmlNode* node) {
  for (; node; node = node->GetNext()) {
    if (node->IsElement()) return static_cast<const PVXmlElement*>(node);
  }
  return nullptr;
}

const PVXmlElement* FirstChildElement(const PVXmlElement& element) { return ElementFrom(element.FirstChild()); }
const PVXmlElement* NextElement(const PVXmlElement& element) { return ElementFrom(element.GetNext()); }

// False for null, so a caller can test the result of NextElement without checking first that there
// is one.
bool Named(const PVXmlElement* element, std::u16string_view name) { return element && element->GetName() == name; }

// Looks at direct children alone and compares case exactly; the first match wins and null means
// there is none.
const PVXmlElement* ChildNamed(const PVXmlElement& element, std::u16string_view name) {
  for (const PVXmlElement* child = FirstChildElement(element); child; child = NextElement(*child)) {
    if (child->GetName() == name) return child;
  }
  return nullptr;
}

const PVXmlText* FirstText(const PVXmlElement& element) {
  for (const PVXmlNode* node = element.FirstChild(); node; node = node->GetNext()) {
    if (node->IsText()) return static_cast<const PVXmlText*>(node);
  }
  return nullptr;
}

// The first text child, unchanged.
std::u16string TextOf(const PVXmlElement* element) {
  // A null element gives an empty string, so the result of ChildNamed can be passed in unchecked.
  // WordOf, IntegerOf and NormalizedText inherit this.
  const PVXmlText* text = element ? FirstText(*element) : nullptr;
  return text ? text->GetText() : std::u16string();
}

// The first text child without leading white space, cut at the next.
std::u16string WordOf(const PVXmlElement* element) {
  const std::u16string text = TextOf(element);
  // Example: "  p class" gives "p". Text of white space alone moves start to the end and gives an
  // empty word, which callers treat as a missing name.
  std::size_t start = 0;
  while (start < text.size() && IsSpace(text[start])) ++start;
  std::size_t end = start;
  while (end < text.size() && !IsSpace(text[end])) ++end;
  return text.substr(start, end - start);
}

// The content of the first CDATA section among the children.
std::u16string ScriptOf(const PVXmlElement* element) {
  if (!element) return {};
  // The tree keeps a CDATA section as a markup node whose text lacks the outer angle brackets:
  // "![CDATA[x = 1;]]" yields "x = 1;".
  constexpr std::u16string_view kOpen = u"![CDATA[";
  for (const PVXmlNode* node = element->FirstChild(); node; node = node->GetNext()) {
    // Plain text is passed over, so a script written without a CDATA section reads as empty.
    if (!node->IsMarkup()) continue;
    const std::u16string& text = static_cast<const PVXmlMarkup*>(node)->GetText();
    if (text.compare(0, kOpen.size(), kOpen) != 0) continue;
    std::u16string_view content = std::u16string_view(text).substr(kOpen.size());
    // The size is checked first because size() - 2 would wrap around for shorter content.
    if (content.size() >= 2 && content.substr(content.size() - 2) == u"]]") content.remove_suffix(2);
    return std::u16string(content);
  }
  return {};
}

// Reads the leading decimal number of the word: "12px" gives 12, while an empty or missing word
// and "abc" give 0.
PVInt32 IntegerOf(const PVXmlElement* element) {
  const std::u16string word = WordOf(element);
  std::string digits;
  // strtol works on bytes, so a character outside ASCII becomes '?', which ends the number there.
  for (PVWChar c : word) digits.push_back(c < 128 ? char(c) : '?');
  return PVInt32(std::strtol(digits.c_str(), nullptr, 10));
}

// Leading white space removed, each run of white space made one space.
std::u16string NormalizedText(const PVXmlElement* element) {
  std::u16string out;
  // Starting as if inside white space is what drops the leading run. A trailing run still leaves
  // one space: " a \n b " becomes "a b ".
  bool inSpace = true;
  for (PVWChar c : TextOf(element)) {
    if (IsSpace(c)) {
      if (!inSpace) out.push_back(u' ');
      inSpace = true;
    } else {
      out.push_back(c);
      inSpace = false;
    }
  }
  return out;
}

// The position of the word in the list is its code, so the order of the names passed in carries
// meaning. Case counts, and an unknown or empty word gives -1.
PVInt32 CodeOf(const std::u16string& word, std::initializer_list<std::u16string_view> names) {
  PVInt32 code = 0;
  for (std::u16string_view name : names) {
    if (word == name) return code;
    ++code;
  }
  return -1;
}

// Turns an empty text into null for calls that take null for an absent value. The pointer belongs
// to the string, which has to live until the call is done.
const PVWChar* OrNull(const std::u16string& text) { return text.empty() ? nullptr : text.c_str(); }

// Runs an addition whose failure only drops the entry.
template <class Action>
bool Guarded(Action action) {
  // Failures are thrown as pointers, so the handler has to hand the object to pvDiscardFailure. An
  // exception of another type still passes through.
  try {
    action();
    return true;
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    return false;
  }
}

}  // namespace

// --- Names and selectors -------------------------------------------------------------

namespace {

// A name element: its word, in the namespace of its ns attribute ("*" when
// absent), with the document type's prefix for that namespace when it has one.
PVQName NameOf(const PVXmlElement& element, PVDocType& docType) {
  const std::u16string word = WordOf(&element);
  const PVWChar* ns = element.GetAttribute(u"ns");
  const std::u16string uri = ns ? ns : u"*";
  // A word that already has a colon keeps its own prefix, and "*" names no single namespace to
  // look up. Example: the word "box" with a namespace mapped to the prefix "v" becomes "v:box";
  // without a mapping it stays "box".
  if (uri != u"*" && word.find(u':') == std::u16string::npos) {
    if (const PVWChar* prefix = docType.FindPrefixForUri(uri.c_str())) {
      return PVQName(uri, std::u16string(prefix) + u":" + word);
    }
  }
  return PVQName(uri, word);
}

// Both spellings start a selector wherever EntrySelector is used; a few readers look for one of
// them by name instead.
bool IsSelectorStart(const PVXmlElement* element) { return Named(element, u"Name") || Named(element, u"SelectorName"); }

// Reads a selector from the element on; next is left at the first element
// after those read.
PVSelector ReadSelector(const PVXmlElement& start, PVDocType& docType, const PVXmlElement*& next) {
  // The grammar is a name followed by at most one Parent or one ParentList. Whatever comes after
  // is left for the caller through next, which is null when the selector ends the entry.
  PVSelector selector(NameOf(start, docType));
  next = NextElement(start);
  if (Named(next, u"Parent")) {
    selector.AddParent(NameOf(*next, docType));
    next = NextElement(*next);
  } else if (Named(next, u"ParentList")) {
    for (const PVXmlElement* parent = FirstChildElement(*next); parent; parent = NextElement(*parent)) {
      // Parents are added in document order, and children with another name are ignored.
      if (parent->GetName() == u"Parent") selector.AddParent(NameOf(*parent, docType));
    }
    next = NextElement(*next);
  }
  return selector;
}

// The entry's selector from its first Name or SelectorName child; false
// when it has none.
bool EntrySelector(const PVXmlElement& entry, PVDocType& docType, PVSelector& selector,
                   const PVXmlElement*& next) {
  // Elements ahead of the name are passed over, so next begins after the selector and never points
  // back at them.
  const PVXmlElement* start = FirstChildElement(entry);
  while (start && !IsSelectorStart(start)) start = NextElement(*start);
  // On false neither selector nor next has been touched; callers have to drop the entry.
  if (!start) return false;
  selector = ReadSelector(*start, docType, next);
  return true;
}

}  // namespace

// --- The reader ----------------------------------------------------------------------

PVCtmReader::PVCtmReader(PVRules& rules) : rules_(rules), docType_(*rules.GetDocType()) {}

void PVCtmReader::ReadFile(const PVWChar* uxPath, const PVWChar* ctmPath) {
  // Both files feed the same document type, the ux file first, so the second is read on top of
  // what the first added. A path that is null, empty or not a regular file is passed over without
  // a failure.
  for (const PVWChar* path : {uxPath, ctmPath}) {
    if (!path || !*path || !pvIsRegularFile(path)) continue;
    // A new tree for each path; its nodes are gone at the end of the turn, so no element pointer
    // may be kept beyond ReadDocument.
    PVXmlDocument tree;
    if (!tree.ParseFile(path)) pvThrowFailure(new PVIOFailure(PVIOFailure::kOpenRead, path));
    ReadDocument(tree);
  }
}

void PVCtmReader::ReadDocument(const PVXmlDocument& tree) {
  const PVXmlElement* first = ElementFrom(tree.FirstChild());
  // The wrapper element is optional: without it the sections are taken from the top level of the
  // file.
  if (Named(first, u"DTDExtensions")) first = FirstChildElement(*first);
  for (const PVXmlElement* s = first; s; s = NextElement(*s)) {
    // The map is read ahead of the rest wherever it stands, since NameOf needs the prefixes while
    // the sections are read. The first map counts, and ReadSection has no row for this name, so
    // the loop below does not read it again.
    if (s->GetName() == u"NSPrefixMap") {
      ReadPrefixMap(*s);
      break;
    }
  }
  // Sections run in document order. ReadChangeLists, for one, looks up element ids at once, so it
  // finds an element from an Elements section just when that section comes earlier.
  for (const PVXmlElement* s = first; s; s = NextElement(*s)) ReadSection(*s);
}

void PVCtmReader::ReadSection(const PVXmlElement& section) {
  using Reader = void (PVCtmReader::*)(const PVXmlElement&);
  struct Row {
    std::u16string_view name;
    Reader reader;
  };
  // A new section needs a row here and a reader with the same signature. Names are matched with
  // their case, and a section without a row is ignored.
  static constexpr Row kSections[] = {
      {u"Elements", &PVCtmReader::ReadElements},
      {u"Paragraphs", &PVCtmReader::ReadParagraphs},
      {u"Images", &PVCtmReader::ReadImages},
      {u"Templates", &PVCtmReader::ReadTemplates},
      {u"ChangeLists", &PVCtmReader::ReadChangeLists},
      {u"FollowedByList", &PVCtmReader::ReadFollowedByList},
      {u"OnInsertElementList", &PVCtmReader::ReadInsertScripts},
      {u"ElementPropertiesList", &PVCtmReader::ReadElementProperties},
      {u"OnLoad", &PVCtmReader::ReadOnLoad},
      {u"ListElements", &PVCtmReader::ReadListElements},
      {u"OCXReplacements", &PVCtmReader::ReadOcxReplacements},
      {u"QFTReplacements", &PVCtmReader::ReadQftReplacements},
      {u"TogglingInlines", &PVCtmReader::ReadTogglingInlines},
  };
  for (const Row& row : kSections) {
    if (section.GetName() == row.name) return (this->*row.reader)(section);
  }
}

void PVCtmReader::ReadPrefixMap(const PVXmlElement& section) {
  // The map replaces the namespaces known so far and does not extend them, even when it holds no
  // pairs.
  docType_.ClearNamespaces();
  for (const PVXmlElement* pair = FirstChildElement(section); pair; pair = NextElement(*pair)) {
    if (pair->GetName() != u"NSPrefixPair") continue;
    docType_.AddNamespace(pair->GetAttribute(u"prefix"), pair->GetAttribute(u"ns"));
  }
}

// --- Elements ------------------------------------------------------------------------

namespace {

// The content kinds an added element may have, by Declared_Content Type.
PVInt32 AddedContentKind(const PVXmlElement* declared) {
  const PVWChar* type = declared ? declared->GetAttribute(u"Type") : nullptr;
  // A missing element, a missing attribute and an unknown word all end in -1, which
  // ReadAddedElement takes as a reason to skip the entry.
  if (!type) return -1;
  std::u16string upper(type);
  for (PVWChar& c : upper) {
    // Folds ASCII letters alone, independent of the locale: "empty" and "Empty" both become
    // "EMPTY".
    if (c >= u'a' && c <= u'z') c = PVWChar(c - 32);
  }
  if (upper == u"CDATA") return kPVContentCData;
  if (upper == u"RCDATA") return kPVContentRCData;
  if (upper == u"EMPTY") return kPVContentEmpty;
  if (upper == u"ANY") return kPVContentAny;
  return -1;
}

bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Folds a to z alone; other characters have to be identical.
    auto fold = [](PVWChar c) { return c >= u'a' && c <= u'z' ? PVWChar(c - 32) : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

}  // namespace

void PVCtmReader::ReadElements(const PVXmlElement& section) {
  for (const PVXmlElement* entry = FirstChildElement(section); entry; entry = NextElement(*entry)) {
    // The entry's name may be in either case here, while section names and the children of the
    // entry are matched exactly.
    if (EqualsIgnoringCase(entry->GetName(), u"ELEMENT")) ReadAddedElement(*entry);
  }
}

void PVCtmReader::ReadAddedElement(const PVXmlElement& entry) {
  const std::u16string name = WordOf(ChildNamed(entry, u"Name"));
  if (name.empty()) return;
  PVInt16 id = docType_.ElementIdByName(name.c_str());
  // An element that the document type already knows skips this block: its content kind, parents
  // and description stay as they are, and just its attributes are merged below.
  if (id == kPVNoElement) {
    const PVInt32 kind = AddedContentKind(ChildNamed(entry, u"Declared_Content"));
    std::vector<std::u16string> parents;
    if (const PVXmlElement* inclusion = ChildNamed(entry, u"Inclusion_On")) {
      for (const PVXmlElement* p = FirstChildElement(*inclusion); p; p = NextElement(*p)) {
        if (p->GetName() != u"Parent") continue;
        std::u16string parent = WordOf(p);
        // Parents that are not known yet are dropped. An element added by an earlier entry can
        // therefore be the parent of a later one, but not the other way round.
        if (docType_.ElementIdByName(parent.c_str()) != kPVNoElement) parents.push_back(std::move(parent));
      }
    }
    // Without a usable content kind and at least one known parent the entry is dropped, its
    // attributes included.
    if (kind < 0 || parents.empty()) return;
    // These pointers borrow from the strings in parents, which must not change from here until
    // AddElement returns. The null marks the end of the list, as no count is passed.
    std::vector<const PVWChar*> parentNames;
    for (const std::u16string& parent : parents) parentNames.push_back(parent.c_str());
    parentNames.push_back(nullptr);
    const std::u16string description = TextOf(ChildNamed(entry, u"Description"));
    const PVXmlElement* styles = ChildNamed(entry, u"Styles");
    // The presence of the element is the setting; its content is not read.
    const bool preserveSpace = styles && ChildNamed(*styles, u"Preserve_Space");
    const bool added = Guarded([&] {
      // id is captured by reference, so a successful addition supplies the element to which the
      // attributes below belong.
      id = docType_.AddElement(name.c_str(), PVUInt8(kind), 2, description.c_str(), preserveSpace,
                               parentNames.data());
    });
    // Covers both ways to fail: a failure thrown and caught by Guarded, and a returned id of
    // kPVNoElement.
    if (!added || id == kPVNoElement) return;
  }
  const PVXmlElement* attributes = ChildNamed(entry, u"Attributes");
  if (!attributes) return;
  for (const PVXmlElement* a = FirstChildElement(*attributes); a; a = NextElement(*a)) {
    if (a->GetName() != u"Attribute") continue;
    const std::u16string attrName = WordOf(ChildNamed(*a, u"Name"));
    if (attrName.empty()) continue;
    std::vector<std::u16string> values;
    if (const PVXmlElement* list = ChildNamed(*a, u"Value_List")) {
      for (const PVXmlElement* v = FirstChildElement(*list); v; v = NextElement(*v)) {
        if (v->GetName() == u"Name") values.push_back(WordOf(v));
      }
    }
    const PVInt16 attr = docType_.AttributeIdByName(attrName.c_str(), id, true);
    if (attr == kPVNoAttribute) {
      const PVXmlElement* defaultElement = ChildNamed(*a, u"Default_Value");
      const std::u16string defaultText = TextOf(defaultElement);
      const std::u16string help = TextOf(ChildNamed(*a, u"Help_String"));
      // The presence of Default_Value decides, not its content: an empty one still counts as a
      // default and passes an empty string, while a missing one passes null.
      const PVUInt8 defaultKind = defaultElement ? kPVDefaultValue : kPVDefaultImplied;
      const bool hasValueType = ChildNamed(*a, u"Value_Type") != nullptr;
      // An attribute needs a value list or a Value_Type to be added. With the latter alone it is
      // added with type 0 and no values.
      if (values.empty() && !hasValueType) continue;
      std::vector<const PVWChar*> valueTexts;
      // The pointers borrow from values, which stays unchanged until AddAttribute returns.
      for (const std::u16string& v : values) valueTexts.push_back(v.c_str());
      Guarded([&] {
        // Type 15 goes with a list of values; the branch below tests for the same number before it
        // extends an existing attribute.
        docType_.AddAttribute(id, attrName.c_str(), values.empty() ? 0 : 15,
                              valueTexts.empty() ? nullptr : valueTexts.data(), PVInt32(valueTexts.size()),
                              defaultKind, defaultElement ? defaultText.c_str() : nullptr, false, OrNull(help));
      });
    } else if (docType_.GetAttributeType(attr) == 15) {
      for (const std::u16string& value : values) {
        // Checked against the attribute as it stands now, so a value repeated within the file is
        // also added once.
        if (docType_.FindValue(attr, value.c_str()) >= 0) continue;
        // The first value that cannot be added ends the list for this attribute; values added
        // before it stay.
        if (!Guarded([&] { docType_.AddAttributeValue(attr, value.c_str()); })) break;
      }
    }
  }
}

// --- Entries with a selector ---------------------------------------------------------

void PVCtmReader::ReadParagraphs(const PVXmlElement& section) {
  for (const PVXmlElement* entry = FirstChildElement(section); entry; entry = NextElement(*entry)) {
    // Declared inside the loop because the selector is moved from when the entry is added; each
    // entry starts with a new one.
    PVSelector selector;
    const PVXmlElement* next = nullptr;
    if (entry->GetName() == u"Paragraph" && EntrySelector(*entry, docType_, selector, next))
      docType_.AddParagraph(std::move(selector));
  }
}

void PVCtmReader::ReadImages(const PVXmlElement& section) {
  for (const PVXmlElement* entry = FirstChildElement(section); entry; entry = NextElement(*entry)) {
    PVSelector selector;
    const PVXmlElement* next = nullptr;
    if (entry->GetName() != u"Image" || !EntrySelector(*entry, docType_, selector, next)) continue;
    // The source has to follow the selector directly, or the image is dropped. The remaining
    // attributes may come in any order.
    if (!Named(next, u"Source-Attribute")) continue;
    std::u16string source = WordOf(next), source2, height, width, altText;
    for (const PVXmlElement* e = NextElement(*next); e; e = NextElement(*e)) {
      // A further Source-Attribute fills source2, and when a name is repeated the last one counts.
      const std::u16string& n = e->GetName();
      if (n == u"Height-Attribute") height = WordOf(e);
      else if (n == u"Width-Attribute") width = WordOf(e);
      else if (n == u"AltText-Attribute") altText = WordOf(e);
      else if (n == u"Source-Attribute") source2 = WordOf(e);
    }
    // The source is passed even when its word is empty; the others become null when absent or
    // empty.
    docType_.AddImage(std::move(selector), source.c_str(), OrNull(source2), OrNull(height), OrNull(width),
                      OrNull(altText), docType_.IsCaseSensitive());
  }
}

void PVCtmReader::ReadTemplates(const PVXmlElement& section) {
  for (const PVXmlElement* entry = FirstChildElement(section); entry; entry = NextElement(*entry)) {
    PVSelector selector;
    const PVXmlElement* next = nullptr;
    if (entry->GetName() != u"Template" || !EntrySelector(*entry, docType_, selector, next)) continue;
    // The template has to be the element right after the selector, and its text comes from a CDATA
    // section, so white space and markup in it are kept.
    if (Named(next, u"MiniTemplate")) docType_.AddTemplate(std::move(selector), ScriptOf(next).c_str());
  }
}

void PVCtmReader::ReadChangeLists(const PVXmlElement& section) {
  for (const PVXmlElement* entry = FirstChildElement(section); entry; entry = NextElement(*entry)) {
    if (entry->GetName() != u"ChangeList") continue;
    const PVXmlElement* selectors = ChildNamed(*entry, u"Selectors");
    if (!selectors) continue;
    // The list is reached through a pointer and filled in place by the loops below; this code does
    // not free it.
    PVChangeList* list = docType_.AddChangeList();
    for (const PVXmlElement* s = FirstChildElement(*selectors); s; s = NextElement(*s)) {
      // Here the selector sits one level deeper, inside a Selector element, and has to start with
      // Name.
      const PVXmlElement* name = s->GetName() == u"Selector" ? ChildNamed(*s, u"Name") : nullptr;
      if (!name) continue;
      const PVXmlElement* next = nullptr;
      const PVSelector selector = ReadSelector(*name, docType_, next);
      // Pairs hold ids and not names, so the selector is resolved against the document type as it
      // is at this point.
      list->AddPair(selector.ElementId(docType_), selector.ParentElementId(docType_));
    }
    const PVXmlElement* elements = NextElement(*selectors);
    // The elements are taken just from the sibling directly after Selectors; without it the list
    // keeps its pairs and gets no elements.
    if (!Named(elements, u"ChangeListElements")) continue;
    const PVXmlElement* e = ChildNamed(*elements, u"ChangeListElement");
    for (; e; e = NextElement(*e)) {
      const PVInt16 id = docType_.ElementIdByQName(NameOf(*e, docType_));
      // A name that the document type does not know is left out and the rest of the list is still
      // read.
      if (docType_.IsValidElementId(id)) list->AddElement(id);
    }
  }
}

void PVCtmReader::ReadFollowedByList(const PVXmlElement& section) {
  for (const PVXmlElement* entry = FirstChildElement(section); entry; entry = NextElement(*entry)) {
    PVSelector selector;
    const PVXmlElement* next = nullptr;
    if (entry->GetName() != u"FollowedByListItem" || !EntrySelector(*entry, docType_, selector, next)) continue;
    // The name that follows is stored as a PVQName and not looked up here, unlike the ids of a
    // change list.
    if (Named(next, u"FollowedBy")) docType_.AddFollowedBy(std::move(selector), NameOf(*next, docType_));
  }
}

void PVCtmReader::ReadInsertScripts(const PVXmlElement& section) {
  for (const PVXmlElement* entry = FirstChildElement(section); entry; entry = NextElement(*entry)) {
    PVSelector selector;
    const PVXmlElement* next = nullptr;
    if (entry->GetName() != u"OnInsertElement" || !EntrySelector(*entry, docType_, selector, next)) continue;
    std::u16string lang;
    // Lang is optional but has to stand before the script. When it is absent the language is
    // passed as an empty string, not as null.
    if (Named(next, u"Lang")) {
      lang = WordOf(next);
      next = NextElement(*next);
    }
    if (Named(next, u"InsertElemScript"))
      docType_.AddInsertScript(std::move(selector), ScriptOf(next).c_str(), lang.c_str());
  }
}

void PVCtmReader::ReadOnLoad(const PVXmlElement& section) {
  // Takes the children by position, an optional Lang and then the script. This is the one section
  // whose result goes to rules_ and not to the document type.
  const PVXmlElement* child = FirstChildElement(section);
  std::u16string lang;
  if (Named(child, u"Lang")) {
    lang = WordOf(child);
    child = NextElement(*child);
  }
  if (Named(child, u"OnLoadScript")) rules_.SetOnLoadScript(lang.c_str(), ScriptOf(child).c_str());
}

void PVCtmReader::ReadListElements(const PVXmlElement& section) {
  struct Kind {
    std::u16string_view entry, first, second;
  };
  // The row number is the kind passed to AddListElement: 0 for bulleted, 1 for numbered, 2 for
  // definition lists. Reordering the rows would change the meaning of the entries.
  static constexpr Kind kKinds[] = {
      {u"BulletedList", u"ListHeader", u"ListItem"},
      {u"NumberedList", u"ListHeader", u"ListItem"},
      {u"DefinitionList", u"DefinitionTerm", u"DefinitionDefinition"},
  };
  for (const PVXmlElement* entry = FirstChildElement(section); entry; entry = NextElement(*entry)) {
    for (PVInt32 kind = 0; kind < 3; ++kind) {
      if (entry->GetName() != kKinds[kind].entry) continue;
      PVSelector selector;
      const PVXmlElement* next = nullptr;
      // The name has matched this row, so no other row can apply, and an entry without a selector
      // is dropped.
      if (!EntrySelector(*entry, docType_, selector, next)) break;
      // Both names are searched among all children of the entry, so their order is free. A missing
      // one gives an empty name in any namespace, and the entry is still added.
      const PVQName first(u"*", WordOf(ChildNamed(*entry, kKinds[kind].first)));
      const PVQName second(u"*", WordOf(ChildNamed(*entry, kKinds[kind].second)));
      docType_.AddListElement(kind, std::move(selector), first, second);
    }
  }
}

void PVCtmReader::ReadOcxReplacements(const PVXmlElement& section) {
  for (const PVXmlElement* entry = FirstChildElement(section); entry; entry = NextElement(*entry)) {
    // Requires SelectorName; an entry that has just a Name child is skipped, unlike in the readers
    // that use EntrySelector.
    const PVXmlElement* start = entry->GetName() == u"OCXReplacement" ? ChildNamed(*entry, u"SelectorName") : nullptr;
    if (!start) continue;
    const PVXmlElement* next = nullptr;
    PVSelector selector = ReadSelector(*start, docType_, next);
    PVOcxReplacementData data;
    // The children may come in any order and unknown ones are ignored. Identifiers are read as
    // single words, while the user data comes from CDATA and keeps its white space.
    for (const PVXmlElement* e = next; e; e = NextElement(*e)) {
      const std::u16string& n = e->GetName();
      if (n == u"MacroPrefix") data.macroPrefix = WordOf(e);
      else if (n == u"ClassID") data.classId = WordOf(e);
      else if (n == u"ProgID") data.progId = WordOf(e);
      else if (n == u"UserData") data.userData = ScriptOf(e);
      else if (n == u"UseBmpPrinting") data.useBmpPrinting = true;
    }
    docType_.AddOcxReplacement(std::move(selector), std::move(data), false);
  }
}

void PVCtmReader::ReadQftReplacements(const PVXmlElement& section) {
  for (const PVXmlElement* entry = FirstChildElement(section); entry; entry = NextElement(*entry)) {
    const PVXmlElement* start = entry->GetName() == u"QFTReplacement" ? ChildNamed(*entry, u"SelectorName") : nullptr;
    if (!start) continue;
    const PVXmlElement* next = nullptr;
    PVSelector selector = ReadSelector(*start, docType_, next);
    // A setting whose element is missing keeps the value that the struct starts with; it is not
    // set to -1.
    PVQftReplacementData data;
    for (const PVXmlElement* e = next; e; e = NextElement(*e)) {
      const std::u16string& n = e->GetName();
      // The mode words become their position in the list: "Modeless" gives run mode 2 and "After"
      // gives display style 2. An element with an unknown word stores -1. File name, XPath and
      // script have to be CDATA sections.
      if (n == u"FormFileName") data.formFile = ScriptOf(e);
      else if (n == u"RunMode")
        data.runMode = CodeOf(WordOf(e), {u"Embedded", u"Modal", u"Modeless", u"ModalDouble", u"ModelessDouble"});
      else if (n == u"DisplayStyle") data.displayStyle = CodeOf(WordOf(e), {u"Replace", u"Before", u"After"});
      else if (n == u"OverrideRule") data.overrideRule = CodeOf(WordOf(e), {u"Always", u"ByXPath", u"ByScript"});
      else if (n == u"XPath") data.xPath = ScriptOf(e);
      else if (n == u"Lang") data.lang = WordOf(e);
      else if (n == u"OverrideScript") data.overrideScript = ScriptOf(e);
    }
    docType_.AddQftReplacement(std::move(selector), std::move(data));
  }
}

void PVCtmReader::ReadTogglingInlines(const PVXmlElement& section) {
  for (const PVXmlElement* entry = FirstChildElement(section); entry; entry = NextElement(*entry)) {
    const PVXmlElement* start = ChildNamed(*entry, u"Name");
    if (!start) continue;
    const PVXmlElement* next = nullptr;
    // The selector is read in full, but just its name is used below, so parents given in the entry
    // have no effect.
    const PVSelector selector = ReadSelector(*start, docType_, next);
    const std::u16string& n = entry->GetName();
    // The entry's own name picks the role; the first three set one element each, while
    // TogglingInline adds a pair of element and macro name.
    if (n == u"Bold") docType_.SetBoldElement(selector.GetName());
    else if (n == u"Italic") docType_.SetItalicElement(selector.GetName());
    else if (n == u"Underline") docType_.SetUnderlineElement(selector.GetName());
    else if (n == u"TogglingInline")
      docType_.AddMacroElement(selector.GetName(), TextOf(ChildNamed(*entry, u"MacroName")).c_str());
  }
}

// --- Element properties --------------------------------------------------------------

void PVCtmReader::ReadElementProperties(const PVXmlElement& section) {
  // Runs once for the section, before the first option or entry is applied.
  docType_.MakePropertiesFresh();
  const PVXmlElement* entry = FirstChildElement(section);
  // The global options are recognised just as the first child; anywhere else the loop below
  // ignores them.
  if (Named(entry, u"GlobalPrettyPrintOptions")) {
    // These values stand when an option is absent. An option that is present but holds no number
    // gives 0 through IntegerOf.
    PVInt32 indent = 2, lineLength = 80;
    bool off = false;
    for (const PVXmlElement* option = FirstChildElement(*entry); option && !off; option = NextElement(*option)) {
      const std::u16string& n = option->GetName();
      // Turning printing off also ends the loop, so options after it are not read; amounts read
      // before it are still passed on.
      if (n == u"NoPrettyPrinting") off = true;
      else if (n == u"IndentAmount") indent = IntegerOf(option);
      else if (n == u"MaxLineLength") lineLength = IntegerOf(option);
    }
    docType_.SetGlobalPrettyPrint(indent, lineLength, off);
    entry = NextElement(*entry);
  }
  for (; entry; entry = NextElement(*entry)) {
    if (entry->GetName() == u"ElementProperties") ReadElementPropertiesEntry(*entry);
  }
}

void PVCtmReader::ReadElementPropertiesEntry(const PVXmlElement& entry) {
  // In PVPrettyPrintList order.
  static constexpr std::u16string_view kFlags[kPVPrettyPrintListCount] = {
      u"BlankLineBeforeStartTag", u"BlankLineAfterStartTag", u"NewLineBeforeStartTag",
      u"NewLineAfterStartTag",    u"BlankLineBeforeEndTag",  u"BlankLineAfterEndTag",
      u"NewLineBeforeEndTag",     u"NewLineAfterEndTag",     u"IndentContent",
  };
  PVSelector selector;
  const PVXmlElement* next = nullptr;
  // Without a selector nothing is applied, as both the flags and the properties are set by it.
  if (!EntrySelector(entry, docType_, selector, next)) return;
  std::u16string shortDescription, longDescription, tagColor;
  bool preserveSpace = false, hidden = false;
  for (const PVXmlElement* e = next; e; e = NextElement(*e)) {
    const std::u16string& n = e->GetName();
    // The short description is reduced to single spaces, so it can be wrapped freely in the file;
    // the long one keeps its line breaks and indentation as written.
    if (n == u"ShortDescription") shortDescription = NormalizedText(e);
    else if (n == u"LongDescription") longDescription = TextOf(e);
    else if (n == u"TagColor") tagColor = WordOf(e);
    else if (n == u"PreserveSpace") preserveSpace = true;
    else if (n == u"HideInNormalView") hidden = true;
    else if (n == u"PrettyPrintOptions") {
      // A new set for each PrettyPrintOptions element: a flag that is not named in it is passed as
      // false and does not keep an older value.
      std::array<bool, kPVPrettyPrintListCount> flags{};
      for (const PVXmlElement* f = FirstChildElement(*e); f; f = NextElement(*f)) {
        // The position in kFlags is the position in the array, so NewLineBeforeStartTag sets
        // flags[2]. The "or" keeps flags set by earlier children.
        for (int i = 0; i < kPVPrettyPrintListCount; ++i) flags[i] = flags[i] || f->GetName() == kFlags[i];
      }
      // The flags go by the qualified name alone, so they are not limited to the parents in the
      // selector, which the call below does pass on.
      docType_.SetPrettyPrintFlags(selector.GetName().GetQualifiedName().c_str(), flags);
    }
  }
  // Called once after the loop, so the order of the children does not matter. Texts that are
  // absent or empty go as null, and both booleans are false unless their element was present.
  docType_.SetElementProperties(selector, OrNull(shortDescription), OrNull(longDescription), OrNull(tagColor),
                                preserveSpace, hidden);
}
