/*
 * Builds small documents node by node, writes them with PVDocWriter and compares the result with
 * the exact markup or bytes expected. The fixture's helpers fill the tree, one of them writes it
 * without a prolog into a memory stream, and another turns a refused write into its message
 * number. Encoding, line ends and the choice of XML or SGML belong to the document, so a test can
 * change them and write the same tree again. Tests of prologs, of bytes and of the display of
 * ill-formed nodes drive the writer themselves, and one saves to a real file.
 */
#include "base/streams/pvbytestream.h"
#include "base/encoding/pvcharrefs.h"
#include "base/streams/pvmemstream.h"
#include "base/encoding/pvtextencoder.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvcharrefnode.h"
#include "model/nodes/pvcommentnode.h"
#include "model/doctype/pvcompileddoctype.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/document/pvdocumentfile.h"
#include "model/document/pvparamentitytable.h"
#include "model/writer/pvdocwriter.h"
#include "model/nodes/pventityrefnode.h"
#include "model/writer/pvescapechar.h"
#include "model/nodes/pvmarkedsection.h"
#include "model/nodes/pvmarkedsectionstatus.h"
#include "model/writer/pvmarkupoutput.h"
#include "model/nodes/pvpinode.h"
#include "model/rules/pvrules.h"
#include "model/writer/pvwellformedcheck.h"
#include "model/writer/pvwritefailure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

std::string narrow(const std::u16string& s) {
  std::string out;
  // Each UTF-16 unit beyond ASCII becomes one "?", so a character carried as a surrogate pair
  // shows as two. This tells a carried character from a written reference.
  for (char16_t c : s) out += c < 0x80 ? char(c) : '?';
  return out;
}

// A document over its own (unregistered) rules, with element types a, cd
// (CDATA content), rc (RCDATA content) and br (EMPTY), and attribute a@x.
class WriterTest : public ::testing::Test {
protected:
  void SetUp() override {
    auto* doctype = new PVCompiledDocType;
    a_ = doctype->AddElement(u"a", kPVContentMixed, 0, nullptr, false, nullptr);
    cd_ = doctype->AddElement(u"cd", kPVContentCData, 0, nullptr, false, nullptr);
    rc_ = doctype->AddElement(u"rc", kPVContentRCData, 0, nullptr, false, nullptr);
    br_ = doctype->AddElement(u"br", kPVContentEmpty, 0, nullptr, false, nullptr);
    x_ = doctype->AddAttribute(a_, u"x", 0, nullptr, 0, kPVDefaultImplied, nullptr, false, nullptr);
    // The document type is handed to the rules here and the document then refers to the rules, so
    // the three have to be built in this order.
    rules_ = std::make_unique<PVRules>(doctype);
    doc_ = std::make_unique<PVDocument>(rules_.get());
    doc_->SetPrologMode(PVDocument::kLineEndLF);
    // With US-ASCII as the starting point, every other character must appear as a reference until
    // a test chooses another encoding.
    doc_->SetOutputEncoding(PVTextEncoder::kUsAscii);
  }

  PVContentNode* Root() { return doc_->GetRoot(); }
  template <class N>
  N* Add(PVNode* parent, N* child) {
    // Appends at the end, so nodes stand in the order of the calls. The child comes back with its
    // own type, which lets a test fill it in the same expression.
    parent->InsertChild(child, parent->GetLength());
    return child;
  }
  void Text(PVNode* parent, const PVWChar* text) {
    // The node must really be a PVContentNode, since the cast is unchecked. The length is counted
    // in UTF-16 units up to the terminating zero.
    static_cast<PVContentNode*>(parent)->AppendText(text, PVUInt32(std::u16string_view(text).size()));
  }
  PVAttrElement* Element(PVNode* parent, PVInt16 id) { return Add(parent, new PVAttrElement(id)); }
  PVUInt16 Entity(const PVWChar* name, const PVWChar* text) {
    PVEntityTable& table = doc_->GetEntityTable();
    const PVUInt16 id = table.AddEntity(name);
    // An entity needs two steps: its name yields the id, and the declaration then attaches the
    // text to that id.
    table.DeclareInternal(id, PVEntityTable::kInternalText, nullptr, text);
    return id;
  }

  std::string Written(bool raw = false) {
    // A new writer for each call, so no writer state carries over when a test writes the tree
    // again.
    PVDocWriter writer(*doc_);
    writer.SetOptions(PVMarkupOutput::kNoProlog);
    if (filter_) writer.SetFilter(filter_);
    PVMemStream out;
    writer.WriteDocument(out, raw, false);
    return narrow(out.GetText());
  }

  // The message of the write's refusal, 0 when the document is written.
  PVUInt16 Refusal() {
    try {
      Written();
    } catch (Failure* failure) {
      const auto* refused = dynamic_cast<PVWriteFailure*>(failure);
      // A failure of another type gives 1, which keeps it apart from the 0 of a successful write.
      // The message is copied before the failure is discarded.
      const PVUInt16 message = refused ? refused->GetMessage() : PVUInt16(1);
      pvDiscardFailure(failure);
      return message;
    }
    return 0;
  }

  // The rules are declared before the document that uses them, so the document is destroyed first.
  std::unique_ptr<PVRules> rules_;
  std::unique_ptr<PVDocument> doc_;
  const PVInt16* filter_ = nullptr;
  PVInt16 a_, cd_, rc_, br_, x_;
};

TEST_F(WriterTest, ElementsTextCommentsAndInstructions) {
  PVAttrElement* a = Element(Root(), a_);
  // The value is given with its references already in place, and they are not escaped again. It
  // contains double quotes, so the writer delimits it with single ones.
  a->SetAttrValue(x_, doc_->GetDocType(), u"say \"a&lt;b&amp;c\" \u263A");
  Text(a, u"1 < 2 & 3 > 0 ");
  Text(Add(a, new PVCommentNode), u" <not a tag> ");
  Text(Add(a, new PVPINode), u"target data");
  Element(a, br_);
  PVAttrElement* empty = Element(a, a_);
  // The flag makes an element without content come out as <a/>. The next one lacks it and gets a
  // start and an end tag, while br is short because its type is EMPTY.
  empty->SetFlags(PVMarkupOutput::kEmptyTagFlag);
  Element(a, a_);
  // With both kinds of quote in the value, the delimiter is the double quote and the inner double
  // quote becomes &quot;.
  Element(a, a_)->SetAttrValue(x_, doc_->GetDocType(), u"a\"b'c");
  EXPECT_EQ(Written(),
            "<a x='say \"a&lt;b&amp;c\" &#x263A;'>1 &lt; 2 &amp; 3 &gt; 0 <!-- <not a tag> -->"
            "<?target data?><br/><a/><a></a><a x=\"a&quot;b'c\"></a></a>");
}

TEST_F(WriterTest, CDataSectionsAndReferences) {
  PVAttrElement* a = Element(Root(), a_);
  auto* section = Add(a, new PVMarkedSectionNode);
  section->SetStatus(PVMarkedSectionNode::kInclude | PVMarkedSectionNode::kCData);
  // The text contains the closing delimiter, so the writer ends the section after "]]" and opens
  // another one for "> z".
  Text(section, u"x <y> ]]> z");
  // A reference is not recognised inside a CDATA section. The section is closed before it and
  // opened again after it, which leaves an empty one at the end.
  Add(section, new PVCharRefNode(0x263A));
  const PVUInt16 id = Entity(u"ent", u"value");
  Add(a, new PVEntityRefNode(id));
  Add(a, new PVCharRefNode(0x1F600));
  EXPECT_EQ(Written(), "<a><![CDATA[x <y> ]]]]><![CDATA[> z]]>&#x263A;<![CDATA[]]>&ent;&#x1F600;</a>");
}

TEST_F(WriterTest, CharactersTheEncodingCannotCarry) {
  PVAttrElement* a = Element(Root(), a_);
  // U+1F600 as its surrogate pair, é, the C1 code 0x80 and U+263A.
  Text(a, u"\U0001F600 \u00E9 \u0080 \u263A");
  // The surrogate pair gives a single reference, and shorter codes are padded to four hexadecimal
  // digits. The control code 0x80 is written as U+20AC.
  EXPECT_EQ(Written(), "<a>&#x1F600; &#x00E9; &#x20AC; &#x263A;</a>");
  doc_->SetOutputEncoding(PVTextEncoder::kIso8859_1);
  // ISO 8859-1 carries U+00E9 as a character, which narrow shows as "?". The code 0x80 still comes
  // out as a reference.
  EXPECT_EQ(Written(), "<a>&#x1F600; ? &#x20AC; &#x263A;</a>");
  doc_->SetOutputEncoding(PVTextEncoder::kUtf8);
  EXPECT_EQ(Written(), "<a>?? ? ? ?</a>");  // carried as characters
  // A character-entity map name is used when the document declares it.
  doc_->SetOutputEncoding(PVTextEncoder::kUsAscii);
  pvAddCharEntity(0xE9, u"eacute");
  // The map alone changes nothing, because the document does not declare eacute yet.
  EXPECT_EQ(Written(), "<a>&#x1F600; &#x00E9; &#x20AC; &#x263A;</a>");
  Entity(u"eacute", u"\u00E9");
  EXPECT_EQ(Written(), "<a>&#x1F600; &eacute; &#x20AC; &#x263A;</a>");
  // The map is not part of the fixture, so a name left in it would reach the tests that run later.
  pvClearCharEntityMap();
}

TEST_F(WriterTest, RawCharacterReferencesKeepMarkupCharacters) {
  PVAttrElement* a = Element(Root(), a_);
  Add(a, new PVCharRefNode(0x41));
  // Written raw, this character would open a tag, so it stays a reference even where the letter A
  // is written as itself.
  Add(a, new PVCharRefNode('<'));
  doc_->SetOutputEncoding(PVTextEncoder::kUtf8);
  EXPECT_EQ(Written(true), "<a>A&#x003C;</a>");
  doc_->SetOutputEncoding(PVTextEncoder::kUsAscii);  // raw only for the Unicode codes
  EXPECT_EQ(Written(true), "<a>&#x0041;&#x003C;</a>");
}

TEST_F(WriterTest, CDataAndRCDataContent) {
  PVAttrElement* a = Element(Root(), a_);
  // In XML the content of cd is wrapped in a CDATA section, and the "]]>" in the text splits it in
  // two just as in an explicit section.
  Text(Element(a, cd_), u"if (a < b && c) ]]>");
  PVAttrElement* rc = Element(a, rc_);
  Text(rc, u"x < y ");
  Add(rc, new PVEntityRefNode(Entity(u"e", u"E")));
  EXPECT_EQ(Written(),
            "<a><cd><![CDATA[if (a < b && c) ]]]]><![CDATA[>]]></cd><rc>x &lt; y &e;</rc></a>");
  // SGML: CDATA content needs no wrapper, and an empty element no "/>".
  doc_->SetXml(false);
  Element(a, br_);
  EXPECT_EQ(Written(), "<a><cd>if (a < b && c) ]]></cd><rc>x < y &e;</rc><br></a>");
}

// SGML has no predefined entities: a DTD may declare "lt" as SDATA, so a
// character is no reference to one. "<" and "&" stay characters where what
// follows cannot make them open markup, ">" where it closes no marked
// section; otherwise, and where the encoding cannot carry a character, a
// decimal reference stands for it (SGML reads no hexadecimal one).
TEST_F(WriterTest, SgmlCharacterDataKeepsItsCharacters) {
  doc_->SetXml(false);
  PVAttrElement* a = Element(Root(), a_);
  PVAttrElement* rc = Element(Root(), rc_);
  // Each row pairs a text with its SGML form. A "<" before a letter, "/", "!", "?" or ">" becomes
  // a reference, and one before a blank stays. At the end of the text "<" and "&" become
  // references too.
  struct Case {
    const PVWChar* text;
    const char* written;
  } cases[] = {
      {u"a < b && c > d", "a < b && c > d"},
      {u"<b>x</b>", "&#60;b>x&#60;/b>"},
      {u"<!x <?y <>", "&#60;!x &#60;?y &#60;>"},
      {u"&amp; &#38; &_", "&#38;amp; &#38;#38; &#38;_"},
      {u"]]> ]> ]]", "]]&#62; ]> ]]"},
      {u"ends with <", "ends with &#60;"},
      {u"ends with &", "ends with &#38;"},
      {u"\u00E9 \u263A", "&#233; &#9786;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    // Mixed and RCDATA content must give the same text for every row.
    for (PVNode* node : {static_cast<PVNode*>(a), static_cast<PVNode*>(rc)}) {
      auto* holder = static_cast<PVContentNode*>(node);
      // The two elements are reused, so the text of the previous row has to go first.
      holder->DeleteRange(0, holder->GetLength());
      Text(node, c.text);
    }
    const std::string content = c.written;
    EXPECT_EQ(Written(), "<a>" + content + "</a><rc>" + content + "</rc>");
  }
}

// An SGML section is written with its keywords and the parameter entities it
// names; the text of one its status ignores stands as it was read.
TEST_F(WriterTest, SgmlMarkedSectionsKeepTheirKeywordsAndEntities) {
  doc_->SetXml(false);
  PVParamEntityTable& params = doc_->GetParamEntityTable();
  const PVUInt16 draft = params.AddEntity(u"draft");
  // The entity's text is the keyword IGNORE, so a section that names draft is ignored although its
  // own status says INCLUDE.
  params.SetTextEntity(draft, nullptr, u"IGNORE", 0);
  PVAttrElement* a = Element(Root(), a_);
  struct Case {
    PVUInt16 own;
    bool byDraft;
    const char* written;
  } cases[] = {
      {PVMarkedSectionNode::kInclude, true, "<![%draft;[<b>]]>"},
      {PVMarkedSectionNode::kInclude | PVMarkedSectionNode::kIgnore, false, "<![IGNORE[<b>]]>"},
      {PVMarkedSectionNode::kInclude, false, "<![INCLUDE[&#60;b>]]>"},
      {PVMarkedSectionNode::kInclude | PVMarkedSectionNode::kTemp, false, "<![TEMP[&#60;b>]]>"},
      {PVMarkedSectionNode::kInclude | PVMarkedSectionNode::kCData, false, "<![CDATA[<b>]]>"},
      {PVMarkedSectionNode::kInclude | PVMarkedSectionNode::kRCData, false, "<![RCDATA[&#60;b>]]>"},
  };
  std::string all;
  for (const Case& c : cases) {
    auto* section = Add(a, new PVMarkedSectionNode);
    section->SetStatus(c.own);
    if (c.byDraft) {
      section->SetEntityCount(1);
      section->SetEntityId(0, draft);
    }
    // The result is not used. The call lets the section work out its status together with the
    // entities it names, and it is repeated below once draft has changed.
    section->GetEffectiveStatus(&params);
    Text(section, u"<b>");
    all += c.written;
  }
  EXPECT_EQ(Written(), "<a>" + all + "</a>");

  // Switched to INCLUDE, the section's text is content like any other.
  params.SetEntity(draft, nullptr, PVMarkedSectionStatus::kInclude);
  static_cast<PVMarkedSectionNode*>(a->GetFirstChild())->GetEffectiveStatus(&params);
  // The first section with the opening tag is 24 characters long. The same "<b>" that stood as
  // read under IGNORE now has its "<" written as a reference.
  EXPECT_EQ(Written().substr(0, 24), "<a><![%draft;[&#60;b>]]>");
}

// What markup cannot carry makes the write fail (the save road's tests show
// each refusal); a display of the markup asks for every node as it stands.
TEST_F(WriterTest, IllFormedNodesAreRefusedUnlessShownAsTheyStand) {
  PVAttrElement* a = Element(Root(), a_);
  Text(Add(a, new PVCommentNode), u" a -- b ");
  EXPECT_EQ(Refusal(), kMsgCommentClosedEarly);
  PVDocWriter writer(*doc_);
  writer.SetOptions(PVMarkupOutput::kNoProlog);
  // The same tree that was just refused is now written with the double hyphen in place.
  writer.SetRefusesIllFormed(false);
  PVMemStream out;
  writer.WriteDocument(out, false, false);
  EXPECT_EQ(narrow(out.GetText()), "<a><!-- a -- b --></a>");

  // SGML closes an instruction with ">" alone and names no target.
  static_cast<PVContentNode*>(a)->DeleteRange(0, a->GetLength());
  doc_->SetXml(false);
  Text(Add(a, new PVPINode), u" free text?");
  // The final "?" belongs to the instruction's own text, and the writer adds only ">".
  EXPECT_EQ(Written(), "<a><? free text?></a>");
  Text(Add(a, new PVPINode), u"a > b");
  // The ">" inside the text would end the instruction early. The instruction before it contains
  // none and does not cause the refusal.
  EXPECT_EQ(Refusal(), kMsgInstructionClosedEarly);
}

// Saving opens its temporary file before the writer runs: a refusal half-way
// leaves the file as it was and no temporary file beside it.
TEST_F(WriterTest, ARefusedSaveLeavesTheFileAsItWas) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "qn-writer-XXXXXX").string();
  // mkdtemp replaces the six X in the buffer itself, so the string must be writable and holds the
  // real folder name afterwards. Every later path is built on it, hence the fatal assertion.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;
  const fs::path target = folder / "doc.xml";
  // The temporary stream is closed at the end of the statement, so the old content is on disk
  // before the save starts.
  std::ofstream(target, std::ios::binary) << "old";
  PVAttrElement* a = Element(Root(), a_);
  // The long text makes the writer produce 100,000 characters before it meets the comment it
  // refuses.
  Text(a, std::u16string(100'000, u'x').c_str());
  Text(Add(a, new PVCommentNode), u" a -- b ");
  int error = 0;
  bool refused = false;
  try {
    pvWriteDocumentFile(*doc_, target.string(), &error);
  } catch (Failure* failure) {
    refused = dynamic_cast<PVWriteFailure*>(failure) != nullptr;
    pvDiscardFailure(failure);
  }
  EXPECT_TRUE(refused);
  std::ifstream in(target, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
  // One entry in the folder means that only doc.xml is left and the temporary file is gone.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  fs::remove_all(folder);
}

TEST_F(WriterTest, LineEndsAndFilter) {
  PVAttrElement* a = Element(Root(), a_);
  Text(a, u"a\r\nb\rc\nd");
  // CR LF, a lone CR and a lone LF each count as one line end and come out in the form the
  // document asks for.
  EXPECT_EQ(Written(), "<a>a\nb\nc\nd</a>");
  doc_->SetPrologMode(PVDocument::kLineEndCRLF);
  EXPECT_EQ(Written(), "<a>a\r\nb\r\nc\r\nd</a>");
  // The list of element ids ends with -1. A listed element loses its tags but keeps its content.
  // The fixture stores only a pointer, so the array must outlive the call to Written.
  const PVInt16 filter[] = {a_, -1};
  filter_ = filter;
  EXPECT_EQ(Written(), "a\r\nb\r\nc\r\nd");
}

TEST_F(WriterTest, DocTypeAndDeclarations) {
  doc_->SetDocTypeDecl(u"a", nullptr, nullptr);
  doc_->SetNameGiven(true);
  doc_->SetDoctypePresent(true);
  Element(Root(), a_);
  PVDocWriter writer(*doc_);
  // This writer is given no options, so the test covers what a new writer does by default.
  EXPECT_EQ(writer.GetOptions(), PVMarkupOutput::kGeneralDocType);
  PVMemStream out;
  writer.WriteDocument(out, false, false);
  EXPECT_EQ(narrow(out.GetText()), "<?xml version=\"1.0\"?>\n<!DOCTYPE a >\n<a></a>");

  PVEntityTable& table = doc_->GetEntityTable();
  const PVUInt16 ext = table.AddEntity(u"ext");
  table.DeclareExternalText(ext, PVEntityTable::kExternalText, nullptr, nullptr, nullptr);
  const PVUInt16 pub = table.AddEntity(u"pub");
  // The public identifier contains double quotes and is therefore delimited with single ones. The
  // missing system identifier is written as an empty literal.
  table.DeclareExternalText(pub, PVEntityTable::kExternalText, nullptr, nullptr, u"-//X//\"Y\"//EN");
  PVParamEntityTable& params = doc_->GetParamEntityTable();
  const PVUInt16 p = params.AddEntity(u"draft");
  // INCLUDE is not spelled out beside another keyword, so this entity becomes "TEMP", while IGNORE
  // with TEMP keeps both words.
  params.SetEntity(p, nullptr, PVMarkedSectionStatus::kInclude | PVMarkedSectionStatus::kTemp);
  const PVUInt16 q = params.AddEntity(u"final");
  params.SetEntity(q, nullptr, PVMarkedSectionStatus::kIgnore | PVMarkedSectionStatus::kTemp);
  PVMemStream out2;
  // The same writer runs again on a new stream and picks up the entities declared since the first
  // run.
  writer.WriteDocument(out2, false, false);
  const std::string text = narrow(out2.GetText());
  EXPECT_NE(text.find("<!ENTITY % draft \"TEMP\">\n"), std::string::npos) << text;
  EXPECT_NE(text.find("<!ENTITY % final \"IGNORE TEMP\">\n"), std::string::npos) << text;
  EXPECT_NE(text.find("<!ENTITY ext SYSTEM \"\">\n"), std::string::npos) << text;
  EXPECT_NE(text.find("<!ENTITY pub PUBLIC '-//X//\"Y\"//EN' \"\">\n"), std::string::npos) << text;
}

// An SGML declaration the document began with goes ahead of everything, with
// the document's line ends, wherever a prolog is written for an SGML reader.
TEST_F(WriterTest, ADocumentsOwnSgmlDeclarationGoesAheadOfItsProlog) {
  doc_->SetXml(false);
  doc_->SetDocTypeDecl(u"a", nullptr, nullptr);
  doc_->SetDoctypePresent(true);
  Element(Root(), a_);
  const std::u16string declaration = u"<!SGML \"ISO 8879:1986\"\n  CHARSET -- the rest as read -->";
  // The declaration follows the options: 0 drops the DOCTYPE but keeps the declaration, while
  // kNoProlog and the internal subset leave it out. With none of its own, the document gets none
  // even when kSgmlDecl is set.
  const struct {
    const char* name;
    std::u16string own;
    PVUInt16 options;
    PVInt32 lineEnds;
    std::string written;
  } cases[] = {
      {"saved", declaration, PVMarkupOutput::kGeneralDocType, PVDocument::kLineEndLF,
       "<!SGML \"ISO 8879:1986\"\n  CHARSET -- the rest as read -->\n<!DOCTYPE a >\n<a></a>"},
      {"CR LF", declaration, PVMarkupOutput::kGeneralDocType, PVDocument::kLineEndCRLF,
       "<!SGML \"ISO 8879:1986\"\r\n  CHARSET -- the rest as read -->\r\n<!DOCTYPE a >\r\n<a></a>"},
      {"without a DOCTYPE", declaration, 0, PVDocument::kLineEndLF,
       "<!SGML \"ISO 8879:1986\"\n  CHARSET -- the rest as read -->\n<a></a>"},
      {"no prolog", declaration, PVMarkupOutput::kNoProlog, PVDocument::kLineEndLF, "<a></a>"},
      {"self-contained copy", declaration, PVMarkupOutput::kInternalSubsetDocType, PVDocument::kLineEndLF,
       "<!DOCTYPE a [\n]>\n<a></a>"},
      {"none of its own", u"", PVMarkupOutput::kGeneralDocType | PVMarkupOutput::kSgmlDecl, PVDocument::kLineEndLF,
       "<!DOCTYPE a >\n<a></a>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set for every row, so the empty string in the last row also clears the declaration left by
    // the row before.
    doc_->SetOwnSgmlDeclaration(c.own);
    doc_->SetPrologMode(c.lineEnds);
    PVDocWriter writer(*doc_);
    writer.SetOptions(c.options);
    PVMemStream out;
    writer.WriteDocument(out, false, false);
    EXPECT_EQ(narrow(out.GetText()), c.written);
  }
}

TEST_F(WriterTest, ByteStreamGetsTheOutputEncoding) {
  Text(Element(Root(), a_), u"\u00E9\U0001F600");
  // The UTF-16 row gives its length of 20 bytes, ten units of two, because the literal contains
  // zero bytes. U+1F600 is the pair D83D DE00, low byte first. ISO 8859-1 carries the first
  // character as one byte and needs a reference for the second.
  struct Case {
    PVInt32 code;
    std::string bytes;
  } cases[] = {
      {PVTextEncoder::kUtf8, "<a>\xC3\xA9\xF0\x9F\x98\x80</a>"},
      {PVTextEncoder::kUtf16LE, std::string("<\0a\0>\0\xE9\0\x3D\xD8\x00\xDE<\0/\0a\0>\0", 20)},
      {PVTextEncoder::kIso8859_1, "<a>\xE9&#x1F600;</a>"},
  };
  for (const Case& c : cases) {
    doc_->SetOutputEncoding(c.code);
    PVDocWriter writer(*doc_);
    writer.SetOptions(PVMarkupOutput::kNoProlog);
    PVByteStream out;
    writer.WriteDocument(out, false, false);
    // The length is passed along because UTF-16 output contains zero bytes that would end a plain
    // C string early.
    EXPECT_EQ(std::string(out.GetData(), out.GetLength()), c.bytes) << c.code;
  }
}

TEST(XmlTextEscapes, RoundTrip) {
  EXPECT_EQ(pvEscapeXmlText(u"<a href=\"x\">&'"), u"&lt;a href=&quot;x&quot;&gt;&amp;&apos;");
  // Only the five predefined names are decoded. An unknown name such as &nbsp; and a trailing &amp
  // without its semicolon stay as they are.
  EXPECT_EQ(pvUnescapeXmlText(u"&lt;a&gt;&amp;&nbsp;&quot;&apos;&amp"), u"<a>&&nbsp;\"'&amp");
  // A double quote in the text selects the single quote as delimiter; otherwise the double quote
  // is used.
  EXPECT_EQ(pvQuoteFor(u"a\"b"), u'\'');
  EXPECT_EQ(pvQuoteFor(u"ab"), u'"');
}

}  // namespace
