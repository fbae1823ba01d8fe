/*
 * Checks what a drop on the main frame does: run a macro, open files or nothing at all. The
 * fixture starts an application whose macro host records the drop state at the moment each macro
 * runs, then passes drop data straight to the frame's handler. Tests compare that record with the
 * state left afterwards and with the files the application was asked to open. The macro names have
 * to be chosen before the start, because the host takes them when it is created.
 */
#include "shell/app/pvframedrop.h"
#include "platform/com/pvdataobject.h"
#include "shell/tests/app_fakes.h"

namespace {

// A data object that offers nothing: a drop macro sees only that one is current.
class NoData final : public IDataObject {
public:
  HRESULT QueryInterface(REFIID, void** object) override {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // The counts are fixed because the object is a member of the fixture, which owns it; Release
  // must not delete it.
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT GetData(FORMATETC*, STGMEDIUM*) override { return DV_E_FORMATETC; }
  HRESULT GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT QueryGetData(FORMATETC*) override { return DV_E_FORMATETC; }
  HRESULT GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
  HRESULT SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
  HRESULT DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
  HRESULT DUnadvise(DWORD) override { return E_NOTIMPL; }
  HRESULT EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
};

// The drop state as each macro run saw it.
struct SeenDrop {
  std::u16string macro;
  bool inProgress;
  IDataObject* dataObject;
  // A copy, since the state's own list is emptied once the drop ends.
  std::vector<std::u16string> files;
};

class FrameDropTest : public AppTest {
protected:
  void SetUp() override {
    AppTest::SetUp();
    // Set before the application starts. The lambda reads the macro names when it is called, not
    // here, so StartWithMacros can still fill them in.
    options_.makeMacroSets = [this] {
      auto host = std::make_unique<SeeingScriptHost>(runs, *this);
      host->applicationMacros = macros;
      // The raw pointer is taken before ownership moves to the application.
      script = host.get();
      return std::unique_ptr<PVMacroSets>(std::move(host));
    };
  }
  void StartWithMacros(std::vector<std::u16string> names) {
    macros = std::move(names);
    ASSERT_TRUE(Start());
    // Drops macros recorded during startup, so the tests count just those run by a drop.
    seen.clear();
  }
  void Drop(PVDropData::Kind kind, std::u16string text, std::u16string format = {}) {
    PVDropData data;
    data.kind = kind;
    data.text = std::move(text);
    data.formatName = std::move(format);
    // Passes the fixture's object by address, which lets a test recognise it in the recorded
    // state.
    data.dataObject = &dropped;
    pvDropOnMainFrame(*app, data);
  }

  class SeeingScriptHost : public KeptRunsMacroSets {
  public:
    SeeingScriptHost(std::vector<Run>& kept, FrameDropTest& test) : KeptRunsMacroSets(kept), test_(test) {}
    bool RunMacro(std::u16string_view name, int scope) override {
      const PVDropState& state = test_.app->GetDropState();
      // Records before handing on to the base, while the drop is still in progress.
      test_.seen.push_back({std::u16string(name), state.inProgress, state.dataObject, state.files});
      return KeptRunsMacroSets::RunMacro(name, scope);
    }

  private:
    FrameDropTest& test_;
  };

  std::vector<SeenDrop> seen;
  NoData dropped;
};

TEST_F(FrameDropTest, ARegisteredFormatRunsItsMacroWithTheDataAndNothingElse) {
  StartWithMacros({u"On_Drop_Chemistry", u"On_Drop_Files"});
  // The macro's name is On_Drop_ followed by the format name. On_Drop_Files exists too but must
  // stay silent for a registered format.
  Drop(PVDropData::kRegisteredFormat, u"", u"Chemistry");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].macro, u"On_Drop_Chemistry");
  EXPECT_TRUE(seen[0].inProgress);
  EXPECT_EQ(seen[0].dataObject, &dropped);
  // The data is current only while the macro runs.
  EXPECT_FALSE(app->GetDropState().inProgress);
  EXPECT_EQ(app->GetDropState().dataObject, nullptr);

  // A format whose macro does not exist does nothing.
  Drop(PVDropData::kRegisteredFormat, u"", u"Music");
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_TRUE(app->GetRequestedFiles().empty());
}

TEST_F(FrameDropTest, FilesReachOnDropFilesWithWholePaths) {
  // Names far longer than 254 characters reach the macro whole.
  const std::u16string deep = u"/tmp/" + std::u16string(300, u'd') + u"/a b.xml";
  StartWithMacros({u"On_Drop_Files"});
  // The list arrives as file addresses with CR LF endings; the macro gets plain paths, with %20
  // turned into a space.
  Drop(PVDropData::kUriList, u"file:///tmp/" + std::u16string(300, u'd') + u"/a%20b.xml\r\nfile:///tmp/c.xml\r\n");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].macro, u"On_Drop_Files");
  EXPECT_TRUE(seen[0].inProgress);
  EXPECT_EQ(seen[0].files, (std::vector<std::u16string>{deep, u"/tmp/c.xml"}));
  EXPECT_TRUE(app->GetDropState().files.empty());
  // A macro that takes the files replaces the opening of them.
  EXPECT_TRUE(app->GetRequestedFiles().empty());
}

TEST_F(FrameDropTest, WithoutOnDropFilesEachFileOpensInTheOrderOfTheDrop) {
  StartWithMacros({});
  // A line starting with # is a comment in a URI list and yields no file. The names are
  // deliberately out of alphabetical order to show that nothing sorts them.
  Drop(PVDropData::kUriList, u"# from a file manager\nfile:///tmp/b.xml\nfile:///tmp/a.xml\n");
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(app->GetRequestedFiles(), (std::vector<std::u16string>{u"/tmp/b.xml", u"/tmp/a.xml"}));
}

TEST_F(FrameDropTest, OnlyRemoteUrlsOfTextOrLinksOpen) {
  StartWithMacros({u"On_Drop_Files"});
  // A local path dropped as text is ignored, unlike the same kind of path in a URI list.
  Drop(PVDropData::kText, u"/home/someone/a.xml");
  Drop(PVDropData::kText, u"plain words");
  Drop(PVDropData::kUriList, u"https://example.org/a.xml\n");
  EXPECT_TRUE(app->GetRequestedFiles().empty());
  // Surrounding blanks and the newline are trimmed before the address is recognised.
  Drop(PVDropData::kText, u"  http://example.org/doc.xml\n");
  // Just the first remote address of a list is opened; the second does not appear in the result.
  Drop(PVDropData::kUriList, u"ftp://example.org/b.xml\r\nhttp://example.org/c.xml\r\n");
  EXPECT_EQ(app->GetRequestedFiles(),
            (std::vector<std::u16string>{u"http://example.org/doc.xml", u"ftp://example.org/b.xml"}));
  // On_Drop_Files exists here, yet remote addresses go past it.
  EXPECT_TRUE(seen.empty());
}

TEST(DropState, FormatsAreKeptOnceInRegistrationOrder) {
  PVDropState state;
  // The repeated B and the empty name are both dropped, leaving two of four.
  for (const char16_t* name : {u"B", u"A", u"B", u""}) state.AcceptFormat(name);
  EXPECT_EQ(state.formats, (std::vector<std::u16string>{u"B", u"A"}));
}

}  // namespace
