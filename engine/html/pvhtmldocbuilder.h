#pragma once

#include "parser/builders/pvdoctypebuilder.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// What the author says about a start tag whose attributes had to change to
// be read (one not declared was dropped, or one was given twice): shown the
// tag as written and as it will be read. 0 takes the change, 1 takes it
// and every later one of the import, 2 stops the import to edit the page's
// source, 3 stops it.
using PVTagProblemAsker = std::function<int(std::u16string_view written, std::u16string_view read)>;
// None installed: every change is taken without a question.
void pvSetTagProblemAsker(PVTagProblemAsker ask);

// The builder of HTML pages: it answers the parser's placement questions the
// way a tolerant HTML reader would. The HTML, HEAD, TITLE and BODY structure
// is implied where the page leaves it out, paragraphs, list items, forms and
// table parts are opened and closed around what cannot stand where it was
// written, repeated structure tags are dropped (their attributes merged into
// the element already there), stray end tags of table parts and of the
// page's outer elements are taken without a report, and end tags of elements
// that are not open are dropped with a warning. In fragment mode no
// page structure is implied.
class PVHtmlDocBuilder : public PVDocTypeBuilder {
public:
  explicit PVHtmlDocBuilder(bool fragment = false);

  ElementId ImpliedStartFor(ElementId symbol) override;
  bool EndImpliableFor(ElementId symbol) override;
  ElementId ImpliedStartFromTransitions(ElementId symbol) override;
  bool RejectElement(ElementId element, AttrSpecList* attributes, ElementId other) override;
  bool HandleEndTag(ElementId element) override;
  void StartElement(ElementId element, AttrSpecList* attributes, bool implied) override;
  // An inline element an end tag of another inline element closes opens
  // again after that end tag (each at most once, and a bounded number per
  // end tag). A TABLE or FORM that a misplaced tag ends stops the import
  // with the table or form problem in an error box (fatal error 0); in
  // fragment mode nothing is reported.
  void EndElement(ElementId element, bool endTagOmitted) override;
  // A start tag whose attributes changed marks the page's markup changed and
  // is put to the author (pvSetTagProblemAsker) until they take all changes.
  void UndeclaredAttributes(ElementId element, AttrSpecList* attributes) override;
  // The end tags of BODY (or NOFRAMES) and HTML the page wrote at its end
  // were taken as they came: the messages that say they were implied go.
  void DocumentEnd() override;
  // An undeclared entity's reference stays in the text as it was written.
  bool UndeclaredEntityReference(const PVWChar* name, bool closed) override;
  // A name the document type does not declare: a misspelling of a declared
  // name (misspelled_elements) becomes that element; a name of the discard
  // list (elements_to_discard and the built-in ones) is dropped, its tags
  // reported as warning 109; any other name ends the import (fatal error 204).
  ElementId UnknownElement(const PVWChar* name) override;
  // An attribute name the element does not declare: a misspelling
  // (misspelled_attributes) of a name the element declares becomes that
  // attribute, its value kept; a misspelling mapped to no name is dropped
  // without a report; any other name goes the base's way (dropped with a
  // warning, the start tag put to the author).
  AttrIndex FindUndeclaredAttribute(const PVWChar* name, ElementId element) override;
  // A page that has no document type declaration is read as an HTML 4.01
  // Transitional page: the declaration is read ahead of it.
  void ReadStreamChunk() override;
  // Server code ("<%" to "%>", or "<?php" to "?>", each or to the end of
  // the input) is taken out of the input and kept as an instruction with
  // the target ASP or PHP holding the whole block, which the page is
  // written back with: the ">" its code may hold does not end it.
  PVInt32 PollInput() override;
  void ProcessingInstruction(const PVWChar* text) override;

  // Comments the configuration names (non_SGML_start_comment_N, with
  // non_SGML_end_comment_N and non_SGML_tag_N) are a tool's markup, not
  // SGML: a comment its start pattern matches opens an instruction with the
  // configured target that takes that comment, the page's text as it stands
  // after it and the comments up to the one its end pattern matches (the
  // first comment alone when the end pattern is empty), and is written back
  // as that text. A special that never ends stops the import (fatal 199).
  void CommentStart() override;
  void CommentText(const PVWChar* text) override;
  void CommentEnd() override;

  // Set whenever a page's markup had to be changed to be read: an
  // undeclared name was dropped or mapped. The open marks the page modified.
  bool MarkupChanged() const { return markupChanged_; }

  // The HTML element names the builder asks about, by index into its id cache.
  enum Name : int {
    kHtml, kHead, kTitle, kBody, kNoframes, kFrameset, kNoscript, kLi, kUl, kOl, kP, kBlockquote,
    kTable, kCaption, kTbody, kThead, kTfoot, kTr, kTd, kTh, kForm, kInput, kTextarea, kSelect,
    kDd, kDiv, kCenter, kApplet, kObject, kXml, kNameCount
  };

protected:
  void InitParser() override;

private:
  // The id of a declared name, kNoElement for any other (never taken as unknown).
  ElementId LookUp(const char16_t* name);
  ElementId Id(Name name);
  bool Is(ElementId element, Name name) { return element >= 0 && element == Id(name); }
  bool IsOneOf(ElementId element, std::initializer_list<Name> names);
  bool IsOpen(Name name);
  bool IsInline(ElementId element);
  bool IsBlockContainer(ElementId element);
  bool Seen(Name name) const { return seen_[name]; }
  ElementId ImpliedPageStructure(ElementId symbol, ElementId current);
  ElementId ImpliedInsideBody(ElementId symbol, ElementId current);
  void MergeIntoExisting(Name name, const AttrSpecList& attributes);
  // The start tag as the page could have written it: "<NAME a="v" ...>".
  std::u16string StartTagText(ElementId element, const AttrSpecList* attributes) const;
  void ReopenAfterEndTag(std::size_t openIndex);
  void ReportProblem(ElementId element, bool endTag, bool inTable);

  bool fragment_;
  std::array<ElementId, kNameCount> ids_;   // looked up on first use; kUnknownId until then
  std::array<bool, kNameCount> seen_{};     // the page structure met or implied so far
  std::vector<ElementId> inlineIds_;
  bool inlineIdsMade_ = false;
  bool markupChanged_ = false;
  bool probing_ = false;
  bool mappingAttribute_ = false;  // the right name of a misspelling is looked up
  bool paragraphForLeadingText_ = false;  // a look-up of the builder's own, not a name of the page
  bool firstInputSeen_ = false;
  bool askAboutTags_ = true;
  std::array<bool, kNameCount> endTagTaken_{};  // HTML, BODY and NOFRAMES end tags the page wrote
  // Server code read, its instruction not yet placed: the target and the block.
  struct ServerBlock {
    std::u16string_view target;
    std::u16string text;
  };
  std::optional<ServerBlock> serverBlock_;
  // A tool's comment form: the comment its start pattern matches opens it,
  // the one its end pattern matches closes it; kept as an instruction with
  // the target. Read from the configuration at the start of each parse.
  struct NonSgmlComment {
    std::u16string start, end, target;
  };
  std::vector<NonSgmlComment> nonSgmlComments_;
  // A configured comment form being read: its triple and its text so far.
  struct OpenSpecial {
    std::size_t triple;
    std::u16string text;
    bool ended;  // the end pattern was met
  };
  std::optional<OpenSpecial> special_;
  bool commentStartHeld_ = false;  // the base comment is started at its text
  void CopyInputIntoSpecial();
  // The elements open in the page, outermost first, each with its start tag
  // and whether it is an inline element opened again after an end tag.
  struct OpenTag {
    ElementId element;
    std::u16string tag;
    bool reopened;
  };
  std::vector<OpenTag> openTags_;
  std::vector<ElementId> reopenPending_;  // start tags pushed back, next first
  int reopenedForEndTag_ = 0;
};
