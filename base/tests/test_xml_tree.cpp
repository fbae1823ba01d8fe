/*
 * Checks the XML tree: texts are parsed into elements, texts and other markup, edited, walked by a
 * handler and written back. Reading is lenient, so broken input gives a tree together with a list
 * of problems that carry a message number and a position. Writing keeps the spelling of what was
 * read where it can, which is why many tests compare output with input. Nodes made with new are
 * handed to the tree, and the one a test deletes takes itself out of its parent. The last test
 * covers the small pointer list on its own.
 */
#include "base/core/pvfailure.h"
#include "base/memory/pvwidebuffer.h"
#include "base/xml/pvxmlattribute.h"
#include "base/xml/pvxmldocument.h"
#include "base/xml/pvxmlelement.h"
#include "base/xml/pvxmlhandler.h"
#include "base/xml/pvxmllist.h"
#include "base/xml/pvxmlmarkup.h"
#include "base/xml/pvxmltext.h"
#include "base/tests/temp_folder.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

std::string utf8(std::u16string_view text) { return pvToUtf8(text); }

// The text is copied into the returned string before the buffer that holds it goes away.
std::u16string written(const PVXmlDocument& document) {
  PVWideBuffer buffer;
  document.Write(buffer);
  return buffer.GetData();
}

// One pass of reading and writing. Problems in the text are no obstacle, since the tree is written
// whatever the parser reported.
std::u16string reread(const std::u16string& text) {
  PVXmlDocument document;
  document.ParseText(text.c_str());
  return written(document);
}

// Looks at the kind before the cast and lets null through, so a wrong node shows up as a null
// pointer in the calling test.
PVXmlElement* element(PVXmlNode* node) {
  return node && node->IsElement() ? static_cast<PVXmlElement*>(node) : nullptr;
}

// The placeholder matches no expected text, so a missing or different node fails the comparison
// instead of crashing it.
std::u16string textOf(PVXmlNode* node) {
  return node && node->IsText() ? static_cast<PVXmlText*>(node)->GetText() : u"<not a text>";
}

std::vector<PVUInt16> messages(const PVXmlDocument& document) {
  std::vector<PVUInt16> numbers;
  for (const PVXmlProblem& problem : document.GetProblems()) numbers.push_back(problem.message);
  return numbers;
}

TEST(XmlTree, ElementsCloseImplicitlyAndNest) {
  PVXmlDocument document;
  ASSERT_TRUE(document.ParseText(u"<a><b>x</a>"));
  PVXmlElement* a = element(document.FirstChild());
  ASSERT_NE(a, nullptr);
  PVXmlElement* b = element(a->FirstChild());
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(textOf(b->FirstChild()), u"x");
  // The end tag of a arrives while b is open and closes both. Only b is marked, and its missing
  // end tag is not added when writing.
  EXPECT_TRUE(b->IsImplicitlyClosed());
  EXPECT_FALSE(a->IsImplicitlyClosed());
  EXPECT_EQ(written(document), u"<a><b>x</a>");
  EXPECT_EQ(messages(document), std::vector<PVUInt16>{kXmlNoEndTag});

  // Parsing again replaces the former tree. A second p does not end the first but nests in it, and
  // both are still open at the end of the text, in which case the end tags are written.
  ASSERT_TRUE(document.ParseText(u"<p>one<p>two"));
  PVXmlElement* outer = element(document.FirstChild());
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(element(outer->LastChild())->GetName(), u"p");
  EXPECT_EQ(written(document), u"<p>one<p>two</p></p>");
}

TEST(XmlTree, WritesWhatItReadsAndEmptyTagsAsTheyWere) {
  struct Case {
    std::u16string in;
    std::u16string out;
  };
  // An empty element keeps its spelling, be it "<br>", "<BR/>" or "<a></a>". A lone CR or LF is
  // written as CR LF. The content of script is kept raw, so its "<" and "&&" are not escaped,
  // while a stray "<" in ordinary text becomes "&lt;".
  const Case cases[] = {
      {u"<br>after", u"<br>after"},
      {u"<BR/>", u"<BR/>"},
      {u"<a></a>", u"<a></a>"},
      {u"<item on/><next/>", u"<item on/><next/>"},  // the "/" of "/>" after a bare name still ends the tag
      {u"<a href=x/y.htm>t</a>", u"<a href=x/y.htm>t</a>"},
      {u"<!-- a > b --><![CDATA[1 > 0]]>", u"<!-- a > b --><![CDATA[1 > 0]]>"},
      {u"<a>x</b>y</a>", u"<a>x</b>y</a>"},
      {u"<?xml version=\"1.0\"?>\n<r>\r\n <v n='1'/>\r</r>\n", u"<?xml version=\"1.0\"?>\r\n<r>\r\n <v n='1'/>\r\n</r>\r\n"},
      {u"<script>if (a<b && c) x();</script>", u"<script>if (a<b && c) x();</script>"},
      {u"a < b", u"a &lt; b"},
  };
  for (const Case& c : cases) EXPECT_EQ(utf8(reread(c.in)), utf8(c.out)) << utf8(c.in);

  PVXmlDocument document;
  document.ParseText(u"<!-- a > b --><![CDATA[1 > 0]]><a>x</b>y</a>");
  auto* comment = static_cast<PVXmlMarkup*>(document.FirstChild());
  ASSERT_TRUE(comment->IsMarkup());
  // The node holds everything between the outer "<" and ">". The ">" inside the comment does not
  // end it, since only "-->" does.
  EXPECT_EQ(comment->GetText(), u"!-- a > b --");
  auto* cdata = static_cast<PVXmlMarkup*>(comment->GetNext());
  ASSERT_TRUE(cdata->IsMarkup());
  EXPECT_EQ(cdata->GetText(), u"![CDATA[1 > 0]]");
  PVXmlElement* a = element(cdata->GetNext());
  ASSERT_NE(a, nullptr);
  // An end tag that matches no open element stays as a markup node between the two texts, which is
  // how it can be written back in its place.
  ASSERT_TRUE(a->FirstChild()->GetNext()->IsMarkup());
  EXPECT_EQ(static_cast<PVXmlMarkup*>(a->FirstChild()->GetNext())->GetText(), u"/b");
  EXPECT_EQ(messages(document), std::vector<PVUInt16>{kXmlStrayEndTag});
}

// An update sets every attribute of the name, ignoring case, and adds none.
TEST(XmlTree, UpdateAttributeSetsTheAttributesThereAreOnly) {
  PVXmlDocument document;
  document.ParseText(u"<a v='1' x=\"2\" V=3/>");
  auto* a = static_cast<PVXmlElement*>(document.FirstChild());
  EXPECT_TRUE(a->UpdateAttribute(u"v", u"new"));
  EXPECT_FALSE(a->UpdateAttribute(u"missing", u"z"));
  // A changed value is written in double quotes whatever it had before: '1' and the bare 3 both
  // become "new". The untouched x keeps its form.
  EXPECT_EQ(written(document), u"<a v=\"new\" x=\"2\" V=\"new\"/>");
}

TEST(XmlTree, NewElementsAndEditsAreWrittenAsMarkup) {
  PVXmlDocument document;
  auto* bar = new PVXmlElement(u"bar");
  document.GetRoot().AppendChild(bar);
  // Without children the element takes the short form, and it changes to a pair of tags once a
  // child is added below.
  EXPECT_EQ(written(document), u"<bar/>");
  bar->SetAttribute(u"name", u"Main");
  // A null value makes a bare name: it is written without "=" and GetAttribute returns null for
  // it.
  bar->SetAttribute(u"flag", nullptr);
  auto* button = new PVXmlElement(u"button");
  bar->AppendChild(button);
  button->AppendChild(new PVXmlText(u"Save"));
  // Inserted next to button, so it becomes the second child of bar.
  bar->FirstChild()->InsertAfter(new PVXmlMarkup(u"!-- two --"));
  EXPECT_EQ(written(document), u"<bar name=\"Main\" flag><button>Save</button><!-- two --></bar>");
  EXPECT_EQ(bar->GetAttribute(u"NAME"), std::u16string_view(u"Main"));
  EXPECT_EQ(bar->GetAttribute(u"flag"), nullptr);

  PVWChar small[8];
  // Eight units cannot hold the button's markup, and the answer is -1 rather than a cut text.
  EXPECT_EQ(button->FormatInto(small, 8), -1);
  const std::u16string plain = u"<bar name=\"Main\" flag=\"\"><button>Save</button><!-- two --></bar>";
  PVWChar room[80];
  // The size given includes the terminator, so a buffer of exactly the text's length is one unit
  // short.
  EXPECT_EQ(bar->FormatInto(room, plain.size()), -1);  // no room for the terminator
  // The returned length leaves the terminator out.
  EXPECT_EQ(bar->FormatInto(room, 80), int(plain.size()));  // the bare flag gets an empty value
  EXPECT_EQ(std::u16string(room), plain);

  delete button;  // unlinks itself
  EXPECT_EQ(written(document), u"<bar name=\"Main\" flag><!-- two --></bar>");
  // Names are found without regard to case, and the search includes the node it starts from.
  EXPECT_EQ(pvXmlFindElement(document.FirstChild(), u"BAR"), bar);
  EXPECT_EQ(pvXmlFindElement(document.FirstChild(), u"none"), nullptr);
}

TEST(XmlTree, ReferencesAreDecodedAndUnknownOnesKept) {
  PVXmlDocument document;
  // The semicolon may be missing: "&amp" ends at the next "&" and "&#65" at the blank, giving "&"
  // and "A". "&foo;" is unknown and stays in the text as it stands.
  document.ParseText(u"a &amp&lt; b &foo; c &#65 &#x42; &eacute;");
  EXPECT_EQ(textOf(document.FirstChild()), u"a &< b &foo; c A B \u00E9");
  // Decoded characters are escaped again only where markup needs it, so "&" and "<" come back as
  // references but A, B and U+00E9 as themselves. The "&" of "&foo;" must not become "&amp;", or
  // the file would change.
  EXPECT_EQ(written(document), u"a &amp;&lt; b &foo; c A B \u00E9");
  EXPECT_EQ(messages(document), std::vector<PVUInt16>{kXmlUnknownReference});
  EXPECT_EQ(document.GetProblems()[0].insert, u"&foo;");

  // Whatever the reader does not know stays in the file as it was.
  for (const std::u16string kept : {u"AT&T is", u"&#0;", u"&#99999999;", u"&#xD800;", u"a & b", u"&#;", u"&unknown"})
    EXPECT_EQ(utf8(reread(kept)), utf8(kept));
}

TEST(XmlTree, ValuesAndTextsAreEscapedSoThatTheyReadBack) {
  // The value "&amp;" is meant literally here: its "&" has to be escaped once more, or it would
  // read back as a lone "&".
  const std::u16string values[] = {u"a<b", u"Tom & Jerry", u"say \"hi\"", u"it's", u"both \" and '", u"&amp;", u"",
                                   u"x > y"};
  for (const std::u16string& value : values) {
    PVXmlDocument document;
    auto* e = new PVXmlElement(u"e");
    document.GetRoot().AppendChild(e);
    e->SetAttribute(u"v", value.c_str());
    e->AppendChild(new PVXmlText(value));
    const std::u16string markup = written(document);

    PVXmlDocument back;
    back.ParseText(markup.c_str());
    PVXmlElement* read = element(back.FirstChild());
    ASSERT_NE(read, nullptr) << utf8(markup);
    ASSERT_NE(read->GetAttribute(u"v"), nullptr);
    EXPECT_EQ(utf8(read->GetAttribute(u"v")), utf8(value)) << utf8(markup);
    // An empty text leaves nothing between the tags, so no child is read back and a missing child
    // counts as empty.
    EXPECT_EQ(utf8(read->FirstChild() ? textOf(read->FirstChild()) : u""), utf8(value)) << utf8(markup);
    // The writer's own output must never give the reader cause for a problem.
    EXPECT_TRUE(back.GetProblems().empty()) << utf8(markup);
  }
  PVXmlDocument document;
  auto* e = new PVXmlElement(u"e");
  document.GetRoot().AppendChild(e);
  e->SetAttribute(u"v", u"both \" and '");
  // A value with double quotes is put in single quotes, and then its own single quote must be
  // written as "&#39;" or it would end the value.
  EXPECT_EQ(written(document), u"<e v='both \" and &#39;'/>");
}

TEST(XmlTree, MalformedTextsAreReadWithProblemsAndPositions) {
  struct Case {
    std::u16string text;
    PVUInt16 message;
    PVUInt32 line;
    PVUInt32 column;
  };
  const Case cases[] = {
      {u"<a>\r\n  <b", kXmlUnclosedStartTag, 2, 3},
      {u"<r>\n<!-- never closed", kXmlUnclosedMarkup, 2, 1},
      {u"<r a='1>text", kXmlUnclosedValue, 1, 6},
      {u"x\n\n</x>", kXmlStrayEndTag, 3, 1},
      {u"<a><b></a>", kXmlNoEndTag, 1, 4},
      {u"<p>\n &bogus;", kXmlUnknownReference, 2, 2},
  };
  for (const Case& c : cases) {
    PVXmlDocument document;
    EXPECT_TRUE(document.ParseText(c.text.c_str()));
    const auto& problems = document.GetProblems();
    // Looked up by number, because one text can raise several problems.
    const auto found = std::find_if(problems.begin(), problems.end(),
                                    [&](const PVXmlProblem& p) { return p.message == c.message; });
    ASSERT_NE(found, problems.end()) << utf8(c.text);
    EXPECT_EQ(found->line, c.line) << utf8(c.text);
    EXPECT_EQ(found->column, c.column) << utf8(c.text);
  }
  PVXmlDocument document;
  document.ParseText(u"<a>\r\n  <b");
  // The same text raises two problems: a lacks its end tag and b its closing ">". The one for a
  // comes first, and b is not reported as lacking an end tag as well.
  ASSERT_EQ(messages(document), (std::vector<PVUInt16>{kXmlNoEndTag, kXmlUnclosedStartTag}));
  EXPECT_EQ(utf8(pvFormatXmlProblem(document.GetProblems()[0])), "Line 1, column 1: The element a has no end tag.");
  EXPECT_EQ(utf8(pvFormatXmlProblem(document.GetProblems()[1])),
            "Line 2, column 3: The start tag of b is not closed before the end of the text.");
}

TEST(XmlTree, EndTagsAtTheTopLevelDoNotEndTheReading) {
  // One end tag has no name and the other matches no element. What follows must still be read, as
  // nothing is open that they could end.
  for (const std::u16string text : {u"<a/></>rest<b/>", u"<x/></DUMMY><y/>"}) {
    PVXmlDocument document;
    document.ParseText(text.c_str());
    EXPECT_EQ(utf8(written(document)), utf8(text));
    EXPECT_EQ(messages(document), std::vector<PVUInt16>{kXmlStrayEndTag});
  }
}

TEST(XmlTree, TooDeepNestingIsRefusedWithAProblem) {
  std::u16string deep;
  for (int i = 0; i < 5000; ++i) deep += u"<a>";
  PVXmlDocument document;
  // Gives the document a tree beforehand, so that the checks show the refused text leaves it empty
  // and not with its former content.
  document.ParseText(u"<old/>");
  EXPECT_FALSE(document.ParseText(deep.c_str()));
  EXPECT_EQ(document.FirstChild(), nullptr);
  ASSERT_FALSE(document.GetProblems().empty());
  EXPECT_EQ(document.GetProblems().back().message, kXmlTooDeep);
  // Each "<a>" is three characters long, so column 3001 is the start of tag 1001: a thousand
  // levels are accepted and the next one is refused.
  EXPECT_EQ(document.GetProblems().back().column, 3001u);
}

// Any text, however broken, is read without harm, and what is written
// reads back to the same markup.
TEST(XmlTree, WritingIsStableForArbitraryInput) {
  // Fragments of markup rather than random characters, so that half-open tags, quotes, references
  // and comments come up often and next to each other.
  const std::u16string pieces[] = {u"<",   u">",     u"</",  u"/>", u"a",     u"b",      u" ",   u"=",
                                   u"\"",  u"'",     u"&",   u";",  u"&amp;", u"&#",     u"<!--", u"-->",
                                   u"<?",  u"<![CDATA[", u"<![CDATA[x]]>", u"\r", u"\n", u"script", u"br",  u"\u00E9"};
  // The fixed seed gives the same texts in every run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 2000; ++round) {
    std::u16string text;
    const int count = 1 + int(random() % 30);
    for (int i = 0; i < count; ++i) text += pieces[random() % std::size(pieces)];
    // The first pass may change line ends, escapes and end tags, so the second is compared with
    // the first output and not with the random input.
    const std::u16string once = reread(text);
    EXPECT_EQ(utf8(reread(once)), utf8(once)) << utf8(text);
  }
}

// Writes each call of a walk into one string: "<" for entering, "/" for leaving, "'" for a text,
// "!" for markup and "." for the end. The element name "skip" and the text "stop" trigger the two
// special answers, so a test steers the walk through its input.
class Recorder : public PVXmlHandler {
public:
  int EnterElement(PVXmlElement* e) override {
    seen += u"<" + e->GetName();
    return e->GetName() == u"skip" ? kSkip : kVisit;
  }
  int LeaveElement(PVXmlElement* e) override {
    seen += u"/" + e->GetName();
    return kVisit;
  }
  int OnText(PVXmlText* t) override {
    seen += u"'" + t->GetText();
    return t->GetText() == u"stop" ? kStop : kVisit;
  }
  int OnMarkup(PVXmlMarkup*) override {
    seen += u"!";
    return kVisit;
  }
  void End() override { seen += u"."; }
  std::u16string seen;
};

TEST(XmlTree, WalkVisitsInDocumentOrderFromAnyNode) {
  PVXmlDocument document;
  document.ParseText(u"<a>1<b>2</b><skip>3</skip>4</a><!--c--><z>stop</z><after/>");
  Recorder all;
  document.Walk(all, nullptr, 0);
  // The text 3 is missing because skip was refused, and so is the leaving of skip. After "stop"
  // neither the leaving of z nor the element after is reported, but End still is.
  EXPECT_EQ(utf8(all.seen), "<a'1<b'2/b<skip'4/a!<z'stop.");

  PVXmlElement* a = element(document.FirstChild());
  Recorder fromB;
  // The element b is not entered, only left, which the expected "/b" shows.
  document.Walk(fromB, a->FirstChild()->GetNext(), 0);  // b: its children, then on through the rest
  EXPECT_EQ(utf8(fromB.seen), "'2/b<skip'4/a!<z'stop.");

  Recorder fromComment;
  document.Walk(fromComment, a->GetNext(), 0);  // not an element: its next sibling
  EXPECT_EQ(utf8(fromComment.seen), "<z'stop.");

  Recorder inside;
  // The index counts from 0: after the text 1 and the element b, child 2 is skip. As above, a is
  // left without having been entered.
  document.Walk(inside, a, 2);  // a entered at its third child
  EXPECT_EQ(utf8(inside.seen), "<skip'4/a!<z'stop.");
}

TEST(XmlTree, TextsAndLabels) {
  PVXmlDocument document;
  document.ParseText(u"<p>  one\n two <i>x</i> three </p><img src=' a.gif '><img><span> next  </span>");
  PVXmlElement* p = element(document.FirstChild());
  // Each run of white space becomes one blank and a leading one is dropped, but a trailing one
  // stays. The text of i is left out here and included in the subtree's text.
  EXPECT_EQ(p->GetText(), u"one two three ");
  EXPECT_EQ(p->GetSubtreeText(), u"one two x three ");
  PVXmlElement* img = element(p->GetNext());
  // An img has no text of its own and gives its src value, with the same treatment of blanks.
  EXPECT_EQ(img->GetText(), u"a.gif ");
  PVXmlElement* bare = element(img->GetNext());
  // With no src to use, the label comes from the text that follows in the document. The span after
  // it has nothing behind it, and its own text is not used, so it gets the fallback.
  EXPECT_EQ(bare->GetLabel(), u"next ");
  PVXmlElement* span = element(bare->GetNext());
  EXPECT_EQ(span->GetLabel(), u"(UNKNOWN)");
  EXPECT_EQ(p->GetOrdinal(), 1);
  // Elements are numbered from 1 in document order, nested ones included: p, i, img, img, span.
  EXPECT_EQ(span->GetOrdinal(), 5);
}

TEST(XmlTree, FilesRoundTripInTheirEncoding) {
  TempFolder temp;
  // Mixes what a rewrite could easily lose: the mark, both kinds of quotes, an escaped "&", a bare
  // flag and CR LF. The copy has to match it byte for byte.
  const std::string bytes =
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- macros -->\r\n"
      "<macros>\r\n  <macro name=\"caf\xC3\xA9\" key='Ctrl+&amp;'>run &lt;it&gt;</macro>\r\n"
      "  <macro name=\"x\" flag/>\r\n</macros>\r\n";
  temp.Write("m.xml", bytes);
  PVXmlDocument document;
  ASSERT_TRUE(document.ParseFile(temp.Wide("m.xml").c_str()));
  EXPECT_EQ(document.GetEncoding(), PVFileEncoding::Utf8);
  EXPECT_TRUE(document.HasBOM());
  EXPECT_TRUE(document.GetProblems().empty());
  PVXmlElement* macros = pvXmlFindElement(document.FirstChild(), u"macros");
  ASSERT_NE(macros, nullptr);
  PVXmlElement* macro = pvXmlFindElement(macros->FirstChild(), u"macro");
  EXPECT_EQ(macro->GetAttribute(u"name"), std::u16string_view(u"caf\u00E9"));
  EXPECT_EQ(macro->GetAttribute(u"key"), std::u16string_view(u"Ctrl+&"));
  EXPECT_EQ(macro->GetText(), u"run <it>");
  ASSERT_TRUE(document.WriteFile(temp.Wide("copy.xml").c_str()));
  EXPECT_EQ(temp.Read("copy.xml"), bytes);

  const std::string latin = "<n v=\"caf\xE9\"/>\r\n";
  temp.Write("l.xml", latin);
  // The document is used again on purpose: the UTF-8 encoding and the mark of the former file must
  // not carry over to this one.
  ASSERT_TRUE(document.ParseFile(temp.Wide("l.xml").c_str()));
  // Writes over the file it was read from, so nothing may still depend on the old content.
  ASSERT_TRUE(document.WriteFile(temp.Wide("l.xml").c_str()));
  EXPECT_EQ(temp.Read("l.xml"), latin);

  EXPECT_FALSE(document.ParseFile(temp.Wide("missing.xml").c_str()));
  EXPECT_FALSE(document.WriteFile(temp.Wide("no/such/folder/x.xml").c_str()));
  // Clears whatever the two failed calls may have left as the current failure, which other tests
  // share.
  pvSetFailure(nullptr);
}

TEST(XmlList, AppendsRemovesAndCounts) {
  int items[3] = {1, 2, 3};
  // Holds pointers to items it does not own: these live on the stack, so neither removing nor
  // clearing may delete them.
  PVXmlList<int> list;
  EXPECT_EQ(list.Append(&items[0]), 0);
  EXPECT_EQ(list.Append(&items[1]), 1);
  EXPECT_EQ(list.Append(&items[2]), 2);
  int* item = nullptr;
  ASSERT_TRUE(list.RemoveAt(2));
  ASSERT_TRUE(list.GetLast(item));
  EXPECT_EQ(item, &items[1]);
  // Removing the last item frees its index, so the next one appended gets 2 again.
  EXPECT_EQ(list.Append(&items[2]), 2);
  ASSERT_TRUE(list.RemoveAt(0));
  ASSERT_TRUE(list.GetAt(0, item));
  // Removing the first item moves the others up, so no gap is left at index 0.
  EXPECT_EQ(item, &items[1]);
  // Two items remain, so index 2 is just past the end. A bad index gives false and changes
  // nothing, as the count below shows.
  EXPECT_FALSE(list.GetAt(2, item));
  EXPECT_FALSE(list.RemoveAt(5));
  EXPECT_EQ(list.GetCount(), 2);
  list.Clear();
  EXPECT_FALSE(list.GetLast(item));
}

}  // namespace
