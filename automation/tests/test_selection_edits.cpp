// The Selection's editing members as the commands they send: over an
// editor that notes every command with its value and carries none out.
#include "automation/selection/pvselectionobj.h"

#include "automation/application/pvapplicationhost.h"
#include "automation/selection/pvselectionedits.h"

#include "automation/tests/dom_test_support.h"
#include "base/commands/pvcommandargs.h"
#include "base/encoding/pvqname.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/clipboard/pvdroppedfiles.h"
#include "engine/host/pvenginebase.h"
#include "engine/operations/pvinsertimageoperation.h"
#include "engine/operations/pvnodepropertyoperations.h"
#include "engine/tables/pvinserttableoperation.h"
#include "model/document/pvcmdtarget.h"
#include "model/nodes/pvdocroot.h"

#include <string>
#include <vector>

namespace {

using namespace domtest;

// Calls the Selection's members through IDispatch and compares the commands that reach the editor,
// written as text, with expected notes. Sent clears the old notes, makes the call, checks its
// HRESULT and returns what NotingEditor recorded. NotingEditor builds a note from describe and,
// for some command ids, from the record behind the command's pointer. The link between the
// automation object and the editor is the global gActiveEditor, which the fixture sets and clears
// around each test. One large table covers the ordinary calls; the other tests cover names,
// refused arguments, a missing editor, the style event and the plain-text view.
std::string utf8(const PVWChar* text) { return text ? pvToUtf8(text) : "null"; }

// The braces are written even for an empty namespace, so a plain b reads "{}b" and cannot be
// mistaken for a name in some namespace.
std::string nameText(const PVQName& name) {
  return "{" + pvToUtf8(name.GetNamespace()) + "}" + pvToUtf8(name.GetLocalName());
}

// A value that is absent prints "-", while one that is present but empty prints nothing, so the
// notes tell the two apart.
std::string optionalText(const std::optional<std::u16string>& text) { return text ? pvToUtf8(*text) : "-"; }

// One command as "id" followed by its value: "int 3", "string text",
// "name {uri}local", "char 10", "args(...)" or what its pointer points to.
std::string describe(PVCommand& command) {
  // The id comes first, and a value kind without a case below leaves it bare. That is why a plain
  // command reads "57635", and why commands with a pointer get their details in CreateOperation
  // instead.
  std::string out = std::to_string(command.GetCommandId());
  switch (command.GetValueKind()) {
    case PVCommand::kInt: return out + " int " + std::to_string(command.GetInt());
    case PVCommand::kByte: return out + " byte " + std::to_string(command.GetByte());
    // The character is written as its number, so a line feed shows as "char 10" rather than
    // breaking the note.
    case PVCommand::kChar: return out + " char " + std::to_string(int(command.GetChar()));
    case PVCommand::kString: return out + " string " + utf8(command.GetString());
    case PVCommand::kQName: return out + " name " + nameText(*command.GetQName());
    case PVCommand::kArgs: {
      out += " args(";
      // The arguments form a linked list. Strings are quoted and numbers are not, so an empty
      // string still shows, as in args(1,1,"",false,true).
      for (const PVCommandArg* a = command.GetArgs()->First(); a; a = a->GetNext()) {
        switch (a->GetKind()) {
          case PVCommandArg::kInteger: out += std::to_string(a->GetInt()); break;
          case PVCommandArg::kBoolean: out += a->GetBool() ? "true" : "false"; break;
          case PVCommandArg::kString: out += "\"" + utf8(a->GetString()) + "\""; break;
          // A kind not handled here becomes "?", which makes an unexpected argument show up as a
          // mismatch instead of vanishing.
          default: out += "?"; break;
        }
        // The comma depends on a following argument, so there is none after the last.
        if (a->GetNext()) out += ",";
      }
      return out + ")";
    }
    default: break;
  }
  return out;
}

// Stands in for the editor at the point where a command would become an operation. Since nothing
// is carried out, the document and selection stay the same from one table case to the next.
class NotingEditor final : public PVDocEditor {
public:
  PVOperation* CreateOperation(PVCommand& command) override {
    std::string note = describe(command);
    // The pointer carries no type; the command id alone decides the cast in the switch. A new case
    // must name the type that its command really sends, or the cast reads the wrong memory layout.
    void* pointer = command.GetPointer();
    switch (command.GetCommandId()) {
      case PVInsertTableOperation::kCommandId: {
        // Rows and columns are plain numbers, the six values after them optional. A 2 by 3 table
        // with nothing else gives "table 2x3 - - - - - -".
        const auto& p = *static_cast<PVInsertTableParams*>(pointer);
        note += " table " + std::to_string(p.rows) + "x" + std::to_string(p.columns) + " " +
                optionalText(p.background) + " " + optionalText(p.width) + " " + optionalText(p.widthUnit) + " " +
                optionalText(p.border) + " " + optionalText(p.padding) + " " + optionalText(p.spacing);
        break;
      }
      case PVInsertImageOperation::kCommandId: {
        const auto& v = *static_cast<PVImageValues*>(pointer);
        // The separators are written even between empty values, so an image with a source alone
        // reads "a.png|||||" and each value can be told by its place.
        note += " image " + pvToUtf8(v.source + u"|" + v.alternative + u"|" + v.align + u"|" + v.width + u"|" +
                                     v.height + u"|" + v.border);
        break;
      }
      case PVStyleStringOperation::kCommandId: {
        const auto& r = *static_cast<PVNodeTextRecord*>(pointer);
        // Nodes are compared by address: "container" means the very node that holds the selection,
        // not one of the same name.
        note += std::string(" style ") + (r.node == GetSelection()->GetContainer() ? "container " : "other ") +
                utf8(r.text);
        break;
      }
      case kInsertFilesCommand: {
        const auto& r = *static_cast<PVDropFilesRecord*>(pointer);
        // Only the first path is noted, after the number of files. The at() call throws if the
        // list is empty.
        note += " files " + std::to_string(r.files.size()) + " " + pvToUtf8(r.files.at(0).path) +
                (r.position == GetSelection() ? " at selection" : " elsewhere");
        break;
      }
      case 20920:
      // These two commands point straight at a node rather than at a record, so the pointer itself
      // is compared.
      case 20921: note += pointer == GetSelection()->GetContainer() ? " container" : " other"; break;
      default: break;
    }
    // The note is finished text, so nothing the command points to has to outlive this call.
    commands.push_back(note);
    return pvHandledOperation();
  }
  // Notes pile up in the order the commands arrive, until a test or Sent clears them.
  std::vector<std::string> commands;
};

// The document: doc > sect > (para, para > list > item).
constexpr char kMarkup[] =
    "<?xml version=\"1.0\"?><!DOCTYPE doc [<!ELEMENT doc (sect)><!ELEMENT sect (para|list|note)*>"
    "<!ELEMENT para (#PCDATA|b|list)*><!ELEMENT b (#PCDATA)><!ELEMENT note (#PCDATA)>"
    "<!ELEMENT list (item+)><!ELEMENT item (#PCDATA|para)*>]>"
    "<doc><sect><para>one</para><para>two<list><item>three</item></list></para></sect></doc>";

class SelectionEdits : public PVAutomationTestRegistry {
protected:
  void SetUp() override {
    PVAutomationTestRegistry::SetUp();
    Load(kMarkup);
    // The object is made with no reference to the editor; it is the global set on the next line
    // that leads its members there.
    ASSERT_EQ(pvCreateAutomationObject<PVSelectionObj>(IID_Selection, selection.PutVoid()), S_OK);
    gActiveEditor = &editor;
  }
  // The selection goes in the text of the document's first para.
  void Load(std::string_view markup) {
    ASSERT_TRUE(loadMarkup(editor, markup, u"edits.xml"));
    // The steps down follow the shape of kMarkup without checking for null, so any other markup
    // given to Load needs the same nesting at its start.
    para = editor.GetDocument()->GetRoot()->FirstElementChild()->GetFirstChild()->GetFirstChild();
    editor.SelectSpan(PVSpan(para, 1, 2));
  }
  void TearDown() override {
    // The global points to a member of this fixture, so it is cleared before the fixture is
    // destroyed. Otherwise it would dangle into the next test.
    gActiveEditor = nullptr;
    selection.Reset();
    PVAutomationTestRegistry::TearDown();
  }
  std::vector<std::string> Sent(const char16_t* member, std::vector<VARIANT> args, WORD flags, HRESULT expected) {
    // Clearing first means the result holds the commands of this one call, even when many calls
    // share the fixture.
    editor.commands.clear();
    // EXPECT is used because ASSERT cannot stand in a function that returns a value; a wrong
    // HRESULT is reported and the remaining cases still run.
    EXPECT_EQ(call(selection.Get(), member, std::move(args), flags).hr, expected) << pvToUtf8(member);
    return editor.commands;
  }

  NotingEditor editor;
  PVComPtr<IDispatch> selection;
  PVNode* para = nullptr;
  TextArgs str;
};

using Notes = std::vector<std::string>;

VARIANT longArg(LONG value) { return pvVariantLong(value); }
VARIANT boolean(bool value) { return pvVariantBool(value); }
// Only -1 (True) counts as true for the flags.
VARIANT one() { return pvVariantLong(1); }

TEST_F(SelectionEdits, EveryMemberSendsItsCommandWithItsValue) {
  constexpr WORD kCall = DISPATCH_METHOD;
  constexpr WORD kPut = DISPATCH_PROPERTYPUT;
  struct Case {
    const char16_t* member;
    // Arguments stand in the order a script would write them: InsertTable with 2 and 3 gives 2
    // rows and 3 columns.
    std::vector<VARIANT> args;
    WORD flags;
    // An empty list means that the call answers S_OK yet sends nothing, as for the unknown element
    // "nope" or an alignment of 9.
    Notes sent;
  };
  // Counts add a value only from 2 up: InsertRowsBelow with 3 sends "int 3", while 0, 1, -4 or no
  // count sends the bare id. Flags follow the same strictness, so TypeTab with True sends 89 and
  // with the number 1 sends 88. An empty name stops InsertElement and Surround, but for
  // SplitToElementType and ListIndentNS it means no name, and the command goes without a value. An
  // empty string for a table's padding counts as absent.
  const Case cases[] = {
      {u"Cut", {}, kCall, {"57635"}},
      {u"Copy", {}, kCall, {"57634"}},
      {u"Paste", {}, kCall, {"57637"}},
      {u"BasicPaste", {}, kCall, {"8"}},
      {u"Delete", {}, kCall, {"40"}},
      {u"RemoveContainerTags", {}, kCall, {"20106"}},
      {u"SplitContainer", {}, kCall, {"20108"}},
      {u"JoinElementToPreceding", {}, kCall, {"20105"}},
      {u"InsertComment", {}, kCall, {"20310"}},
      {u"InsertProcessingInstruction", {}, kCall, {"20312"}},
      {u"InsertCDATASection", {}, kCall, {"20313"}},
      {u"InsertNBSP", {}, kCall, {"20360"}},
      {u"Validate", {}, kCall, {"20832"}},
      {u"MoveColumnLeft", {}, kCall, {"20713"}},
      {u"MoveColumnRight", {}, kCall, {"20714"}},
      {u"MoveRowUp", {}, kCall, {"20717"}},
      {u"MoveRowDown", {}, kCall, {"20715"}},
      {u"MergeCellLeft", {}, kCall, {"20709"}},
      {u"MergeCellRight", {}, kCall, {"20711"}},
      {u"MergeCellUp", {}, kCall, {"20712"}},
      {u"MergeCellDown", {}, kCall, {"20710"}},
      {u"SplitCellColumn", {}, kCall, {"20718"}},
      {u"SplitCellRow", {}, kCall, {"20719"}},
      {u"DeleteColumn", {}, kCall, {"20700"}},
      {u"DeleteRow", {}, kCall, {"20701"}},
      {u"InsertCaption", {}, kCall, {"20702"}},
      {u"ToggleTableCellType", {}, kCall, {"20121"}},
      {u"InsertRowsAbove", {longArg(0)}, kCall, {"20705"}},
      {u"InsertRowsAbove", {longArg(1)}, kCall, {"20705"}},
      {u"InsertRowsAbove", {}, kCall, {"20705"}},
      {u"InsertRowsBelow", {longArg(3)}, kCall, {"20706 int 3"}},
      {u"InsertColumnsLeft", {longArg(2)}, kCall, {"20703 int 2"}},
      {u"InsertColumnsRight", {longArg(-4)}, kCall, {"20704"}},
      {u"HorizontalAlignment", {longArg(0)}, kPut, {"20401"}},
      {u"HorizontalAlignment", {longArg(1)}, kPut, {"20400"}},
      {u"HorizontalAlignment", {longArg(2)}, kPut, {"20402"}},
      {u"HorizontalAlignment", {longArg(3)}, kPut, {"20447"}},
      {u"HorizontalAlignment", {longArg(4)}, kPut, {"431"}},
      {u"HorizontalAlignment", {longArg(9)}, kPut, {}},
      {u"ContractCell", {longArg(0)}, kCall, {"20726"}},
      {u"ContractCell", {longArg(1)}, kCall, {"20728"}},
      {u"ContractCell", {longArg(2)}, kCall, {"20727"}},
      {u"ContractCell", {longArg(3)}, kCall, {"20725"}},
      {u"ContractCell", {longArg(4)}, kCall, {}},
      {u"TypeText", {str(u"a<b>c</b>")}, kCall, {"306 string a<b>c</b>"}},
      {u"PasteString", {str(u"x")}, kCall, {"306 string x"}},
      {u"Text", {str(u"y")}, kPut, {"306 string y"}},
      {u"PasteStringWithInterpret", {str(u"<b>z</b>")}, kCall, {"297 args(\"<b>z</b>\")"}},
      {u"PasteStringAsText", {str(u"<b>")}, kCall, {"312 string <b>"}},
      {u"InsertReplaceableText", {str(u"Type here")}, kCall, {"306 string <?qn-replace_text Type here?>"}},
      {u"InsertReplaceableText", {str(u"")}, kCall, {"306 string <?qn-replace_text ?>"}},
      {u"InsertEntity", {str(u"amp")}, kCall, {"20314 string amp"}},
      {u"TypingSplit", {}, kCall, {"-2 char 10"}},
      {u"TypeTab", {}, kCall, {"88"}},
      {u"TypeTab", {boolean(true)}, kCall, {"89"}},
      {u"TypeTab", {one()}, kCall, {"88"}},
      {u"DropFile", {str(u"/tmp/picture.png")}, kCall, {"76 files 1 /tmp/picture.png at selection"}},
      // Element commands: resolved in the context of the container (para)
      // or of its parent (sect).
      {u"InsertElement", {str(u"b")}, kCall, {"20304 name {}b"}},
      {u"InsertElement", {str(u"nope")}, kCall, {}},
      {u"InsertElement", {str(u"")}, kCall, {}},
      {u"InsertElementNS", {str(u""), str(u"b")}, kCall, {"20304 name {}b"}},
      {u"InsertElementWithRequired", {str(u"list")}, kCall, {"209 name {}list"}},
      {u"InsertElementWithRequiredNS", {str(u""), str(u"list")}, kCall, {"209 name {}list"}},
      {u"InsertWithTemplate", {str(u"b")}, kCall, {"80 name {}b"}},
      {u"InsertWithTemplateNS", {str(u""), str(u"")}, kCall, {}},
      {u"Surround", {str(u"b")}, kCall, {"417 name {}b"}},
      {u"Surround", {str(u"")}, kCall, {}},
      {u"SurroundNS", {str(u""), str(u"b")}, kCall, {"417 name {}b"}},
      {u"ContainerName", {str(u"note")}, kPut, {"20100 name {}note"}},
      {u"ContainerName", {str(u"")}, kPut, {}},
      {u"ContainerNameNS", {str(u"note")}, kPut, {"20100 name {}note"}},
      {u"ContainerNameNS", {str(u"{urn:x}note")}, kPut, {}},
      {u"Style", {str(u"note")}, kPut, {"12 name {}note"}},
      {u"StyleNS", {str(u"{}note")}, kPut, {"12 name {}note"}},
      {u"ToggleInline", {str(u"list")}, kCall, {"439 name {}list"}},
      {u"ToggleInlineNS", {str(u""), str(u"b")}, kCall, {"439 name {}b"}},
      {u"ToggleInlineNS", {str(u""), str(u"nope")}, kCall, {}},
      {u"SplitToElementType", {str(u"")}, kCall, {"20108"}},
      {u"SplitToElementType", {str(u"note")}, kCall, {"20108 name {}note"}},
      {u"SplitToElementTypeNS", {str(u""), str(u"")}, kCall, {"20108"}},
      {u"ListIndent", {}, kCall, {"20123"}},
      {u"ListIndent", {str(u"list")}, kCall, {"20123 name {}list"}},
      {u"ListIndentNS", {str(u""), str(u"")}, kCall, {"20123"}},
      {u"ListOutdent", {}, kCall, {"20122"}},
      // Outside a list (this document type has none) a name stops the outdent.
      {u"ListOutdent", {str(u"para")}, kCall, {}},
      {u"ListOutdentNS", {str(u""), str(u"para")}, kCall, {}},
      {u"InsertTable", {longArg(2), longArg(3)}, kCall, {"20707 table 2x3 - - - - - -"}},
      {u"InsertTable",
       {longArg(1), longArg(4), str(u"red"), str(u"50"), str(u"%"), longArg(1), str(u""), str(u"2")},
       kCall,
       {"20707 table 1x4 red 50 % 1 - 2"}},
      {u"InsertCALSTable",
       {longArg(3), longArg(2), str(u"table"), longArg(-1), one()},
       kCall,
       {"206 args(3,2,\"table\",true,false)"}},
      {u"InsertCALSTable",
       {longArg(1), longArg(1), str(u""), boolean(false), boolean(true)},
       kCall,
       {"206 args(1,1,\"\",false,true)"}},
      {u"InsertImage", {str(u"a.png")}, kCall, {"20306 image a.png|||||"}},
      {u"InsertImage",
       {str(u"a.png"), str(u"alt"), str(u"left"), str(u"10"), str(u"20"), str(u"0")},
       kCall,
       {"20306 image a.png|alt|left|10|20|0"}},
      {u"StyleElement", {str(u"Heading")}, kPut, {"472 string Heading"}},
      {u"ContainerStyle", {str(u"color: red")}, kPut, {"469 style container color: red"}},
      {u"CollapsedContainerTags", {boolean(true)}, kPut, {"20920 container"}},
      {u"CollapsedContainerTags", {one()}, kPut, {"20921 container"}},
      // Layout works in the plain-text view alone.
      {u"Layout", {}, kCall, {}},
  };
  for (const Case& c : cases) {
    std::vector<VARIANT> args = c.args;
    // Several members appear more than once, so the message adds the number of arguments to help
    // find the failing case.
    EXPECT_EQ(Sent(c.member, args, c.flags, S_OK), c.sent) << pvToUtf8(c.member) << " with " << c.args.size()
                                                           << " arguments";
  }
}

// This needs no editor or document, hence a plain TEST without the fixture.
TEST(UniversalName, BracesGiveTheNamespaceAndAnythingElseIsALocalName) {
  struct Case {
    const char16_t* text;
    const char* ns;
    const char* local;
  };
  // The braces count only when they open the text and are closed. "{urn:x" and "x{urn}y" therefore
  // stay whole as local names, while "{}para" gives the same result as "para".
  const Case cases[] = {
      {u"{urn:x}para", "urn:x", "para"}, {u"para", "", "para"},   {u"{}para", "", "para"},
      {u"{urn:x", "", "{urn:x"},         {u"x{urn}y", "", "x{urn}y"}, {u"", "", ""},
  };
  for (const Case& c : cases) {
    const PVQName name = pvUniversalName(c.text);
    EXPECT_EQ(pvToUtf8(name.GetNamespace()), c.ns) << pvToUtf8(c.text);
    EXPECT_EQ(pvToUtf8(name.GetLocalName()), c.local) << pvToUtf8(c.text);
  }
  EXPECT_TRUE(pvIsEmptyName(pvUniversalName(u"")));
}

// In a document type without namespaces a name of another namespace is
// not one of its elements.
TEST_F(SelectionEdits, NamesOfAnotherNamespaceDoNotResolve) {
  // The table sends these members with the same local names and no namespace, so here it is the
  // namespace alone that stops them. It is given once in braces and once as an argument of its
  // own.
  EXPECT_EQ(Sent(u"ContainerNameNS", {str(u"{urn:y}note")}, DISPATCH_PROPERTYPUT, S_OK), Notes{});
  EXPECT_EQ(Sent(u"InsertElementNS", {str(u"urn:y"), str(u"b")}, DISPATCH_METHOD, S_OK), Notes{});
}

TEST_F(SelectionEdits, ArgumentsThatCannotServeAreRefused) {
  // An argument of the wrong type is an error, unlike a string that names no usable element, which
  // the table shows answering S_OK with nothing sent.
  EXPECT_EQ(Sent(u"ListIndent", {longArg(3)}, DISPATCH_METHOD, E_INVALIDARG), Notes{});
  EXPECT_EQ(Sent(u"ListOutdent", {longArg(3)}, DISPATCH_METHOD, E_INVALIDARG), Notes{});
  // The property can be set but not read: the same member succeeds with DISPATCH_PROPERTYPUT in
  // the table.
  EXPECT_EQ(Sent(u"HorizontalAlignment", {}, DISPATCH_PROPERTYGET, E_NOTIMPL), Notes{});
  // Without an editor nothing is sent and every member answers S_OK.
  gActiveEditor = nullptr;
  // The fixture's editor still exists and still takes notes, so a command that reached it by
  // another way than the global would fail these checks.
  for (const char16_t* member : {u"Cut", u"TypingSplit", u"SplitContainer"})
    EXPECT_EQ(Sent(member, {}, DISPATCH_METHOD, S_OK), Notes{});
  // This member is tried as well because it has a name to resolve, which must also cope with
  // having no editor.
  EXPECT_EQ(Sent(u"InsertElement", {str(u"b")}, DISPATCH_METHOD, S_OK), Notes{});
}

// The style-element event data while On_Style_Element runs.
class StyleEventHost final : public PVApplicationHost {
public:
  std::u16string GetStyleElementName() override { return name; }
  std::u16string GetStyleElementType() override { return type; }
  // The test changes these between calls; both empty stands for no running event.
  std::u16string name, type;
};

TEST_F(SelectionEdits, StyleElementWaitsWhileTheStyleEventRuns) {
  StyleEventHost host;
  // The host is registered by address and lives on this test's stack, so it must be unregistered
  // before the test returns. The checks between are EXPECTs, which do not leave the function
  // early.
  pvSetApplicationHost(&host);
  host.name = u"Heading";
  EXPECT_EQ(Sent(u"StyleElement", {str(u"Heading")}, DISPATCH_PROPERTYPUT, S_OK), Notes{});
  // Name and type are tried one at a time, because either of them alone must be enough to hold the
  // command back.
  host.name.clear();
  host.type = u"title";
  EXPECT_EQ(Sent(u"StyleElement", {str(u"Heading")}, DISPATCH_PROPERTYPUT, S_OK), Notes{});
  host.type.clear();
  // With both empty again the same call sends its command, which shows that the two earlier
  // silences came from the event data and not from the argument.
  EXPECT_EQ(Sent(u"StyleElement", {str(u"Heading")}, DISPATCH_PROPERTYPUT, S_OK), Notes{"472 string Heading"});
  pvSetApplicationHost(nullptr);
}

TEST_F(SelectionEdits, LayoutIsTheFormattingCommandOfThePlainTextView) {
  editor.SetSourceMode(true);
  // Called directly rather than through Sent, because the returned value is checked too and Sent
  // passes on nothing but the notes.
  Answer answer = call(selection.Get(), u"Layout");
  EXPECT_EQ(answer.hr, S_OK);
  // In the structure view the same call sends nothing, as the last row of the table shows.
  EXPECT_EQ(editor.commands, Notes{"440 byte 0"});
  EXPECT_EQ(answer.value.boolVal, VARIANT_TRUE);
  editor.commands.clear();
  // Structure members need the structure view.
  EXPECT_EQ(Sent(u"DropFile", {str(u"/tmp/a.png")}, DISPATCH_METHOD, S_OK), Notes{});
  // In the structure view these two members send commands 76 and 469; here they still answer S_OK
  // but send nothing.
  EXPECT_EQ(Sent(u"ContainerStyle", {str(u"x")}, DISPATCH_PROPERTYPUT, S_OK), Notes{});
}

}  // namespace
