// The drop members of _Application and the Document object over the
// engine's drop state: the drop point, its move, the dropped range, the
// node under the mouse, and a data object read as text.
#include "automation/application/pvapplicationhost.h"
#include "automation/pvapplicationobj.h"
#include "automation/pvclipboardformats.h"
#include "automation/range/pvrangeobj.h"
#include "automation/selection/pvselectionobj.h"
#include "automation/tests/dom_test_support.h"
#include "automation/tests/link_site.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/host/pvenginebase.h"
#include "model/nodes/pvdocroot.h"
#include "platform/com/pvdataobject.h"

#include <functional>
#include <string>

namespace {

using namespace domtest;

// Offsets in the tests count positions in a container, and a child element takes up one. In the
// second para t is 0 to 1, the emphasis 1 to 2 and o 2 to 3, while the first para has one position
// for each letter of "one".
constexpr char kArticle[] =
    "<?xml version=\"1.0\"?><!DOCTYPE article [<!ELEMENT article (title, para*)><!ELEMENT title (#PCDATA)>"
    "<!ELEMENT para (#PCDATA|emphasis)*><!ELEMENT emphasis (#PCDATA)>]>"
    "<article><title>Notes</title><para>one</para><para>t<emphasis>w</emphasis>o</para></article>";

// Whether the drop under way comes from the clipboard.
class DropHost final : public PVApplicationHost {
public:
  // Tests flip the flag to choose between a mouse drop and a paste, which MoveDropPoint treats
  // differently.
  bool IsDropFromClipboard() override { return fromClipboard; }
  bool fromClipboard = false;
};

// Supplies what the members look up from outside: a loaded document, the global active editor, and
// an application host that says where a drop comes from.
class DropMembers : public DomFixture {
protected:
  void SetUp() override {
    DomFixture::SetUp();
    Load(kArticle);
    gActiveEditor = &editor;
    pvSetApplicationHost(&appHost);
  }
  void TearDown() override {
    // Both globals point at members of the fixture, so they are reset before the base tears down
    // and the objects go.
    pvSetApplicationHost(nullptr);
    gActiveEditor = nullptr;
    DomFixture::TearDown();
  }
  PVCaretPos At(PVNode* container, PVUInt32 start, PVUInt32 end) {
    return PVCaretPos(PVSpan(container, start, end), &editor, false);
  }
  PVComPtr<IDispatch> RangeOver(const PVCaretPos& position) {
    PVComPtr<IDispatch> range;
    EXPECT_EQ(CreateRangeObj(&position, range.Put()), S_OK);
    return range;
  }
  IDispatch* App() { return static_cast<IDispatch*>(&application); }
  // The text of the Range a member answers; "null" for none.
  std::string RangeText(IDispatch* object, const char16_t* member) {
    Answer answer = call(object, member);
    EXPECT_EQ(answer.hr, S_OK) << pvToUtf8(member);
    // A member that has nothing to offer still succeeds and just gives no object. "null" keeps
    // that apart from a Range whose text is empty.
    if (!answer.get()) return "null";
    return pvToUtf8(text(call(answer.get(), u"Text")));
  }
  PVEngineDropState& Drop() { return engine.GetDropState(); }

  // Members are built in the order of declaration. The engine takes the host's address, so the
  // host has to stand before it.
  LinkSiteHost host{link, u"article.xml"};
  PVEngineBase engine{&host};
  DropHost appHost;
  PVApplicationObj application;
  TextArgs str;
};

TEST_F(DropMembers, DropPointIsTheDropsPointElseTheSelection) {
  // Positions 0 to 2 of "one", so a DropPoint that falls back to the selection reads "on".
  editor.SelectSpan(PVSpan(Para(0), 0, 2));
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::string expected;
  };
  // The selection stays in place throughout, so an expected "null" also shows that the member did
  // not fall back to it.
  const Case cases[] = {
      {"no drop: the selection", [] {}, "on"},
      {"a drop point", [&] { Drop().SetDropPoint(At(Para(1), 2, 3)); }, "o"},
      {"no active editor, even with a drop point",
       [&] {
         Drop().SetDropPoint(At(Para(1), 2, 3));
         gActiveEditor = nullptr;
       },
       "null"},
      {"the drop point's document closed",
       [&] {
         Drop().SetDropPoint(At(Para(1), 2, 3));
         // The drop point is still set here, but its editor is no longer a target of the engine.
         // The loop does not add the editor back, so the case after this one runs without it.
         engine.RemoveDocumentTarget(&editor);
       },
       "null"},
      {"files dropped on the main window", [&] { Drop().SetFrameFileDrop(true); }, "null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    EXPECT_EQ(RangeText(App(), u"DropPoint"), c.expected);
    EXPECT_EQ(RangeText(Document(), u"DropPoint"), c.expected);
    // Undoes what a case arranged in the drop state and the active editor, so that the next one
    // starts with no drop.
    Drop().ClearDropPoint();
    Drop().SetFrameFileDrop(false);
    gActiveEditor = &editor;
  }
}

TEST_F(DropMembers, TheDropPointKeepsUpWithEditsAndGoesWithItsDocument) {
  {
    // The scope object holds the drop point over "n", position 1 to 2 of "one", and clears it when
    // the block ends.
    const PVDropPointScope drop(Drop(), At(Para(0), 1, 2));
    editor.SelectSpan(PVSpan(Para(0), 0, 1));
    PVComPtr<IDispatch> selection;
    ASSERT_EQ(pvCreateAutomationObject<PVSelectionObj>(IID_Selection, selection.PutVoid(), &editor), S_OK);
    // Deleting the selected "o" leaves "ne", so "n" now stands at 0 to 1. A drop point with fixed
    // offsets would read "e" instead.
    ASSERT_EQ(call(selection.Get(), u"Delete").hr, S_OK);
    EXPECT_EQ(RangeText(App(), u"DropPoint"), "n") << "the text before it went";
  }
  EXPECT_FALSE(Drop().HasDropPoint()) << "the drop's end clears it";
  Drop().SetDropPoint(At(Para(0), 0, 1));
  editor.SetDocument(new PVDocument);  // the document goes without closing first
  // Two answers that differ on purpose: the position went with its document, yet a drop point
  // still counts as set.
  EXPECT_EQ(Drop().GetDropPoint(), nullptr);
  EXPECT_TRUE(Drop().HasDropPoint());
}

TEST_F(DropMembers, MoveDropPointTakesOnlyARangeOfTheActiveDocument) {
  // This editor is never made the active one, so a Range over its document is a real Range in the
  // wrong place.
  RecordingEditor other;
  ASSERT_TRUE(loadMarkup(other, kArticle, u"other.xml"));
  other.SelectSpan(PVSpan(other.GetDocument()->GetRoot()->FirstElementChild(), 0, 1));
  PVComPtr<IDispatch> selection;
  ASSERT_EQ(pvCreateAutomationObject<PVSelectionObj>(IID_Selection, selection.PutVoid(), &editor), S_OK);
  PVComPtr<IDispatch> elsewhere = RangeOver(*other.GetSelection());
  PVComPtr<IDispatch> detached = RangeOver(At(Para(0), 0, 1));
  // This Range lies in the active document, so only the detached mark can cause its refusal. It
  // gets the same text as an object that is no Range at all.
  static_cast<PVRangeObj*>(detached.Get())->SetDetached(true);
  const struct {
    const char* name;
    IDispatch* range;
    const char16_t* error;
  } cases[] = {
      {"a Selection object", selection.Get(), u"Error: invalid Range object."},
      {"a Range of another document", elsewhere.Get(), u"Error: range not in active document."},
      {"a detached Range", detached.Get(), u"Error: invalid Range object."},
      {"no object", nullptr, u"Error: invalid Range object."},
  };
  // The application and the Document object must refuse the same arguments with the same texts.
  for (IDispatch* object : {App(), Document()}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      Answer answer = call(object, u"MoveDropPoint", {arg(c.range)});
      EXPECT_EQ(answer.hr, DISP_E_EXCEPTION);
      EXPECT_EQ(answer.error, c.error);
    }
  }
  EXPECT_FALSE(Drop().HasDropPoint());
  elsewhere.Reset();  // no Document object empties it when its document goes
  other.SetDocument(new PVDocument);
}

TEST_F(DropMembers, MoveDropPointReplacesTheDropPointOrSelectsDuringAClipboardDrop) {
  editor.SelectSpan(PVSpan(Para(0), 0, 0));
  // Position 3 lies behind t, the emphasis and o, at the very end of the second para.
  PVComPtr<IDispatch> end = RangeOver(At(Para(1), 3, 3));
  PVComPtr<IDispatch> emphasis = RangeOver(At(Para(1), 1, 2));
  Drop().SetDropPoint(At(Para(0), 0, 0));
  ASSERT_EQ(call(App(), u"MoveDropPoint", {arg(end.Get())}).hr, S_OK);
  ASSERT_TRUE(Drop().GetDropPoint());
  EXPECT_EQ(Drop().GetDropPoint()->GetContainer(), Para(1));
  EXPECT_EQ(Drop().GetDropPoint()->GetStart(), 3u);
  // During an ordinary drop the move changes only the drop point and leaves the user's selection
  // where it was.
  EXPECT_EQ(editor.GetSelection()->GetContainer(), Para(0)) << "the selection stays";
  ASSERT_EQ(call(Document(), u"MoveDropPoint", {arg(emphasis.Get())}).hr, S_OK);
  // The Range spans 1 to 2, the whole emphasis element, so its text comes with the tags.
  EXPECT_EQ(RangeText(Document(), u"DropPoint"), "<emphasis>w</emphasis>");
  Drop().ClearDropPoint();

  // From here on the same call must set the selection and leave the drop point unset.
  appHost.fromClipboard = true;
  ASSERT_EQ(call(App(), u"MoveDropPoint", {arg(emphasis.Get())}).hr, S_OK);
  EXPECT_FALSE(Drop().HasDropPoint());
  EXPECT_EQ(editor.GetSelection()->GetContainer(), Para(1)) << "the paste goes in at the selection";
  EXPECT_EQ(editor.GetSelection()->GetStart(), 1u);
  EXPECT_EQ(editor.GetSelection()->GetEnd(), 2u);
}

TEST_F(DropMembers, DropRangeIsTheDroppedContentWhileThereIsOne) {
  EXPECT_EQ(RangeText(App(), u"DropRange"), "null");
  EXPECT_EQ(RangeText(Document(), u"DropRange"), "null");
  // The span covers all of "one". DropRange answers it until it is cleared and, unlike DropPoint,
  // never falls back to the selection.
  Drop().SetDroppedSpan(editor, PVSpan(Para(0), 0, 3));
  EXPECT_EQ(RangeText(App(), u"DropRange"), "one");
  EXPECT_EQ(RangeText(Document(), u"DropRange"), "one");
  Drop().ClearDroppedSpan();
  EXPECT_EQ(RangeText(App(), u"DropRange"), "null");
}

TEST_F(DropMembers, MouseOverNodeNeedsAStructureViewOfTheActiveDocument) {
  PVNode* emphasis = Para(1)->FirstElementChild();
  // The node is recorded together with its editor, which lets the member tell whether it belongs
  // to the active document.
  Drop().SetMouseOverNode(editor, emphasis);
  const auto nameOver = [&](IDispatch* object) {
    Answer answer = call(object, u"MouseOverNode");
    EXPECT_EQ(answer.hr, S_OK);
    return answer.get() ? pvToUtf8(text(call(answer.get(), u"nodeName"))) : std::string("null");
  };
  EXPECT_EQ(nameOver(App()), "emphasis");
  EXPECT_EQ(nameOver(Document()), "emphasis");
  editor.SetSourceMode(true);
  EXPECT_EQ(nameOver(App()), "null") << "the plain-text view";
  EXPECT_EQ(nameOver(Document()), "null");
  // The recorded node outlasts the switch to plain text and back. The next check gives "null" only
  // because no editor is active.
  editor.SetSourceMode(false);
  gActiveEditor = nullptr;
  EXPECT_EQ(nameOver(App()), "null");
  gActiveEditor = &editor;
  // The editor is active again here, so the "null" comes from the missing node alone.
  Drop().SetMouseOverNode(editor, nullptr);
  EXPECT_EQ(nameOver(App()), "null");
}

// Data in one format: text held as bytes.
class TextData final : public IDataObject {
public:
  TextData(UINT format, std::string bytes) : format_(format), bytes_(std::move(bytes)) {}
  // Answers only IUnknown and IDataObject. There is no counting here, because AddRef and Release
  // do nothing.
  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (riid != IID_IUnknown && riid != IID_IDataObject) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = static_cast<IDataObject*>(this);
    return S_OK;
  }
  // The tests create these objects as local variables, so their lifetime is the scope and Release
  // must never delete them. The counts returned are constants.
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  // Only the format id is compared. Another format is turned down with DV_E_FORMATETC, the usual
  // COM answer for data that is not on offer.
  HRESULT GetData(FORMATETC* format, STGMEDIUM* medium) override {
    if (format->cfFormat != format_) return DV_E_FORMATETC;
    return pvGiveGlobalMedium(bytes_, medium);
  }
  HRESULT GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT QueryGetData(FORMATETC*) override { return E_NOTIMPL; }
  HRESULT GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
  HRESULT SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
  HRESULT DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
  HRESULT DUnadvise(DWORD) override { return E_NOTIMPL; }
  HRESULT EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

private:
  UINT format_;
  std::string bytes_;
};

// The pointer goes into the VARIANT without an AddRef, so the caller has to keep the object alive
// during the call. Null is allowed and makes the "nothing" case below.
VARIANT unknownArg(IUnknown* value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_UNKNOWN;
  v.punkVal = value;
  return v;
}

// The two bytes C3 A4 must come back as the single character U+00E4, which shows that the data is
// read as UTF-8 and not byte by byte.
TEST_F(DropMembers, DataObjectAsTextReadsTheNamedFormatAsUtf8) {
  TextData text(kClipboardText, "abc");
  TextData umlaut(pvClipboardFormatId(u"Quenta Test Format"), "\xc3\xa4\0rest");
  const struct {
    const char* name;
    const char16_t* format;
    IUnknown* data;
    std::u16string expected;
  } cases[] = {
      {"the text format", u"Text", &text, u"abc"},
      {"a registered format, to its first null", u"Quenta Test Format", &umlaut, u"\u00e4"},
      {"a format it does not offer", u"No Such Format", &text, u""},
      {"an object without data", u"Text", static_cast<IUnknown*>(Document()), u""},
      {"nothing", u"Text", nullptr, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Answer answer = call(App(), u"DataObjectAsText", {str(c.format), unknownArg(c.data)});
    // A format that is not on offer, an object that carries no data and a null argument all
    // succeed with empty text. A script sees no error in these cases.
    EXPECT_EQ(answer.hr, S_OK);
    // The qualified name is needed because the local variable text hides the helper function.
    EXPECT_EQ(domtest::text(answer), c.expected);
  }
}

}  // namespace
