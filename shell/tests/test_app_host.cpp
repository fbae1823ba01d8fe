/*
 * Checks the application in its role as host of the engine: fixed answers, document walks, open
 * requests, event arguments, value checks, macros, modules, panes and entity resolution. Every
 * test asserts Start() before it uses `app`. Macros are simulated: `macros` or
 * `script->applicationMacros` lists the defined names, `script->whileRunning` plays a macro's
 * body, and `runs` records what ran and with which scope. A test sets these up, calls the
 * application, and then reads `runs` or the event arguments, which are one object shared by all
 * callers.
 */
#include "automation/dom/pvresolveentityinfoobj.h"
#include "engine/host/pvhostrequests.h"
#include "model/nodes/pvelement.h"
#include "model/rules/pvrules.h"
#include "model/rules/pvrulesregistry.h"
#include "shell/scripting/pveventargs.h"
#include "panes/pvpanetable.h"
#include "shell/tests/app_fakes.h"

#include <stdexcept>

namespace {

using HostTest = AppTest;

TEST_F(HostTest, TheReservedSlotsGiveTheirFixedAnswers) {
  ASSERT_TRUE(Start());
  // The calls go through a reference to the base, so the answers are those a user of the
  // PVEngineHost interface gets.
  PVEngineHost& host = *app;
  EXPECT_FALSE(host.Reserved26(nullptr, nullptr, nullptr));
  EXPECT_TRUE(host.Reserved27());
  EXPECT_FALSE(host.Reserved35());
  EXPECT_TRUE(host.Reserved63());
  EXPECT_TRUE(host.Reserved64());
  EXPECT_EQ(host.GetEmptyText(), u"");
  EXPECT_EQ(host.GetProductCode(), 20);
  EXPECT_TRUE(IsQuentaProduct());
  EXPECT_FALSE(IsWendamarProduct());
  EXPECT_NE(host.GetContentServerClient(), nullptr);  // the client exists without an agent, and stays silent
  EXPECT_FALSE(host.IsCompanionServerUsable());
  // The out pointer starts non-null, so the null check below proves that the call cleared it and
  // did not merely leave it alone.
  void* server = &host;
  EXPECT_EQ(host.QueryCompanionServer(&server), 2);  // no companion server runs
  EXPECT_EQ(server, nullptr);
  EXPECT_FALSE(host.IsBrowserAvailable());
  EXPECT_NE(host.GetMainWindow(), nullptr);
}

TEST_F(HostTest, ProductTextsComeFromTheProgramThenTheResources) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(app->GetProductText(206), u"Quenta4");
  EXPECT_EQ(app->GetProductText(210), u"Quenta4.ini");
  EXPECT_EQ(app->GetProductText(57344), u"Quenta 4.0");
  EXPECT_EQ(app->GetProductText(129), u"Quenta");
  EXPECT_EQ(app->GetProductText(220), u"Parvello");
  EXPECT_EQ(app->GetProductText(205), u"");  // not in the catalog
  EXPECT_EQ(app->GetProductText(1), u"");
}

TEST_F(HostTest, TheDocumentWalksAnswerNullWithoutDocuments) {
  ASSERT_TRUE(Start());
  // Position 0 is tried as well because positions count from one, so 0 must give null whether or
  // not documents are open.
  for (int n : {0, 1, 5}) EXPECT_EQ(app->GetNthDocInterface(n), nullptr) << n;
  EXPECT_EQ(app->GetFirstDocTarget(), nullptr);
  EXPECT_EQ(app->GetNextDocTarget(), nullptr);
  EXPECT_EQ(app->GetDocInterfaceOfPath(u"/a.xml"), nullptr);
}

// Three documents, the second of them no editor document.
class ThreeDocuments : public PVAppDocuments {
public:
  int GetCount() const override { return 3; }
  bool IsEditorDocument(int i) const override { return i != 1; }
  PVDocSite* GetSite(int i) const override { return site(i); }
  // Site and editor of one index share an address under different types, so a test may compare
  // sites with sites and editors with editors, but learns nothing from comparing across.
  PVDocEditor* GetEditor(int i) const override { return reinterpret_cast<PVDocEditor*>(site(i)); }

private:
  // The pointers are identities without an object behind them: each is the address of one byte of
  // marks_, which makes them distinct and non-null. They may be compared but must not be
  // dereferenced.
  PVDocSite* site(int i) const { return reinterpret_cast<PVDocSite*>(const_cast<char*>(marks_ + i)); }
  char marks_[3] = {};
};

TEST_F(HostTest, TheWalksSkipDocumentsThatAreNoEditorDocuments) {
  ASSERT_TRUE(Start());
  ThreeDocuments documents;
  // The application is given the address of a local object, which is why the test sets it back to
  // null at its end.
  app->SetDocuments(&documents);
  // Numbered access counts from one and keeps the gaps: position 1 is index 0, position 2 is the
  // skipped index 1 and gives null, position 3 is index 2.
  EXPECT_EQ(app->GetNthDocInterface(0), nullptr);
  EXPECT_EQ(app->GetNthDocInterface(1), documents.GetSite(0));
  EXPECT_EQ(app->GetNthDocInterface(2), nullptr);
  EXPECT_EQ(app->GetNthDocInterface(3), documents.GetSite(2));
  EXPECT_EQ(app->GetNthDocInterface(4), nullptr);
  EXPECT_EQ(app->GetFirstDocTarget(), documents.GetEditor(0));
  // The first/next walk closes the gap instead: from index 0 it steps over index 1 straight to
  // index 2, and null then marks the end.
  EXPECT_EQ(app->GetNextDocTarget(), documents.GetEditor(2));
  EXPECT_EQ(app->GetNextDocTarget(), nullptr);
  EXPECT_EQ(app->GetFirstDocTarget(), documents.GetEditor(0));  // the walk starts again
  // Detaches the list before it goes out of scope; the application outlives it and would otherwise
  // hold a dangling pointer.
  app->SetDocuments(nullptr);
}

TEST_F(HostTest, TheOpenRequestIsTheDefaultOneWhenNoneIsPending) {
  ASSERT_TRUE(Start());
  PVOpenRequest* request = app->GetOpenRequest();
  ASSERT_NE(request, nullptr);
  // The same address twice shows that the default request is one shared object and not a new one
  // for each call.
  EXPECT_EQ(app->GetOpenRequest(), request);
  PVOpenRequest mine;
  // A non-null marker, not a usable site: it shows that a failed open overwrites a stale result
  // with null.
  mine.result = reinterpret_cast<PVDocSite*>(&mine);
  EXPECT_EQ(app->OpenDocumentFile(u"/none.xml", &mine), nullptr);
  EXPECT_EQ(mine.result, nullptr);  // no document resulted
}

// The reference a caller takes for the request's rules ends with the open,
// also when the file never reached the operation that would use them.
TEST_F(HostTest, AnOpenReleasesTheReferenceOnTheRequestsRules) {
  ASSERT_TRUE(Start());
  auto* made = new PVRules;
  made->GetId().AssignSerial();  // matches no other registered rules
  // From here on the returned pointer is used, not `made`. Registration counts one use, and AddRef
  // below adds the second, which belongs to the request; hence the count of 2 before the open.
  PVRules* rules = pvRulesRegistry().Register(made, u"/kept.rlx", 1, true);
  PVOpenRequest request;
  request.rules = rules;
  pvRulesRegistry().AddRef(rules);
  ASSERT_EQ(pvRulesRegistry().GetUseCount(rules), 2);
  EXPECT_EQ(app->OpenDocumentFile(u"/none.xml", &request), nullptr);
  // The open gives back the request's use and clears the pointer with it, so the caller cannot
  // release the same use twice. The count falls from 2 to 1.
  EXPECT_EQ(request.rules, nullptr);
  EXPECT_EQ(pvRulesRegistry().GetUseCount(rules), 1);
  // Gives back the use taken at registration, which the open had to leave alone.
  pvRulesRegistry().Release(rules);
}

TEST_F(HostTest, TheEventArgumentsAreMadeOnceAndStartEmpty) {
  ASSERT_TRUE(Start());
  PVEventArgs* args = app->GetEventArgs();
  ASSERT_NE(args, nullptr);
  EXPECT_EQ(app->GetEventArgs(), args);
  EXPECT_FALSE(args->HasNameList());
  EXPECT_FALSE(args->HasCheckData());
  EXPECT_TRUE(args->elementName.empty() && args->secondText.empty() && args->qualifiedName.empty() &&
              args->imageUrl.empty());
}

TEST_F(HostTest, TheUpdatePassFillsTheNameMapsAndDropsTheTextList) {
  macros = {u"Tidy", u"On_Update_UI"};
  ASSERT_TRUE(Start());
  EXPECT_TRUE(app->IsMacroEnabled(u"Tidy"));
  EXPECT_FALSE(app->IsMacroEnabled(u"Other"));
  EXPECT_FALSE(app->IsMacroEnabled(u""));
  // Disabling lasts until the next update pass: the IdleUpdate call below makes the name enabled
  // again.
  app->DisableMacro(u"Tidy");
  EXPECT_FALSE(app->IsMacroEnabled(u"Tidy"));
  const PVEditorNames names{{u"a"}, u"t"};
  // Brings the name list into being, so that its absence after the pass proves that the pass
  // dropped it.
  ASSERT_NE(app->GetEventArgs()->GetNameList(true, &names), nullptr);
  // Start-up runs the update macro too; clearing leaves just the runs of the pass under test.
  runs.clear();
  fakeEngine->recording = true;
  EXPECT_TRUE(app->IdleUpdate());  // the result of resuming recording
  EXPECT_TRUE(app->IsMacroEnabled(u"Tidy"));
  EXPECT_FALSE(app->GetEventArgs()->HasNameList());
  // One pass runs the update macro twice, first with scope 2 and then with scope 3.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].scope, 2);
  EXPECT_EQ(runs[1].scope, 3);
  // Back at zero, so each suspension of recording during the pass was matched by a resumption.
  EXPECT_EQ(fakeEngine->suspended, 0);
}

// A script host whose update macro runs the update pass again.
class ReenteringHost : public PVRecordingMacroSets {
public:
  bool RunMacro(std::u16string_view name, int scope) override {
    ++calls;
    // The limit of ten calls turns a missing guard into a failed count instead of endless
    // recursion. `nested` keeps what the inner pass answered.
    if (name == u"On_Update_UI" && gApp && calls < 10) nested = gApp->IdleUpdate();
    return PVRecordingMacroSets::RunMacro(name, scope);
  }
  int calls = 0;
  bool nested = false;
};

TEST_F(HostTest, ANestedUpdatePassReturnsAtOnce) {
  ReenteringHost* host = nullptr;
  // The factory hands ownership to its caller; the raw pointer kept in `host` serves to read the
  // counters and is valid only while that owner lives.
  options_.makeMacroSets = [&host] {
    auto made = std::make_unique<ReenteringHost>();
    host = made.get();
    return std::unique_ptr<PVMacroSets>(std::move(made));
  };
  ASSERT_TRUE(Start());
  // The passes during start-up were counted as well, so the counter restarts before the single
  // pass measured here.
  host->calls = 0;
  app->IdleUpdate();
  EXPECT_EQ(host->calls, 2);    // the nested pass ran no macro
  EXPECT_TRUE(host->nested);    // and answered the guard
}

TEST_F(HostTest, ValueChecksHandTheDocumentTypesMessageToTheMacro) {
  ASSERT_TRUE(Start());
  script->applicationMacros = {u"On_Check_Attribute_Value"};
  // A reference to the shared record, not a copy: it shows the content during the macro as well as
  // after the call.
  const PVCheckData& data = app->GetEventArgs()->GetCheckData();
  std::u16string messageSeen;
  script->whileRunning = [&](std::u16string_view) { messageSeen = data.errorMessage; };
  // A valid value: no message, and the stand-in macro adds none.
  PVWChar buffer[8] = u"";
  PVCheckRequest request;
  request.elementNumber = 3;
  request.attributeName = u"id";
  request.value = u"x1";
  request.buffer = buffer;
  // The size counts the terminating zero, so 4 leaves room for three characters, although the
  // array itself is longer.
  request.bufferSize = 4;
  EXPECT_EQ(app->CheckValue(request), 0);
  EXPECT_EQ(data.value, u"x1");
  EXPECT_EQ(data.attributeName, u"id");
  // The request said 3, but the number is back at -1 once the macro has ended, while the value and
  // the attribute name above can still be read.
  EXPECT_EQ(data.elementNumber, -1);
  EXPECT_EQ(runs.back().name, u"On_Check_Attribute_Value");

  // The document type's message, cut at the buffer's last character, stays
  // when the macro leaves it.
  std::u16string(u"bad value").copy(buffer, 7);
  // copy() writes no terminator, so it is set by hand. The buffer then holds "bad val", of which
  // the check takes "bad".
  buffer[7] = 0;
  // A message that is still there after the macro makes the answer -1, where the empty buffer
  // above gave 0.
  EXPECT_EQ(app->CheckValue(request), -1);
  EXPECT_EQ(messageSeen, u"bad");
  EXPECT_EQ(std::u16string(buffer), u"bad");

  // Without a check macro the document type's answer stands.
  request.attributeName = nullptr;
  // Without an attribute name the check turns to the element macro, which is not defined here, so
  // 5 comes back unchanged and no run is recorded.
  request.defaultResult = 5;
  const std::size_t runCount = runs.size();
  EXPECT_EQ(app->CheckValue(request), 5);
  EXPECT_EQ(runs.size(), runCount) << "On_Check_Element_SimpleContent is not defined";
}

TEST_F(HostTest, AValidationMessageIsCutToTheBufferAndTheCheckDataEmptiesHoweverTheMacroEnds) {
  ASSERT_TRUE(Start());
  script->applicationMacros = {u"On_Check_Element_SimpleContent"};
  PVCheckData& data = app->GetEventArgs()->GetCheckData();
  std::int16_t numberSeen = 0;
  PVNode* elementSeen = nullptr;
  // The macro copies what it sees into locals, because the record is emptied before CheckValue
  // returns.
  script->whileRunning = [&](std::u16string_view) {
    numberSeen = data.elementNumber;
    elementSeen = data.element;
    data.errorMessage = u"far too long a message";
  };
  PVWChar buffer[6] = u"value";
  PVElement element(0);
  PVCheckRequest request;
  request.elementNumber = 7;
  request.element = &element;
  request.buffer = buffer;
  request.bufferSize = 6;
  EXPECT_EQ(app->CheckValue(request), -1);
  EXPECT_EQ(numberSeen, 7);
  EXPECT_EQ(elementSeen, &element);
  // The macro's text replaces "value" in the buffer. Size 6 leaves five characters and the zero,
  // so "far too long a message" becomes "far t".
  EXPECT_EQ(std::u16string(buffer), u"far t");
  EXPECT_EQ(data.elementNumber, -1);
  EXPECT_EQ(data.element, nullptr);

  script->whileRunning = [](std::u16string_view) { throw std::runtime_error("macro"); };
  // The exception passes through CheckValue to its caller, and the record must be emptied on that
  // way out too; clean-up that relied on a normal return would leave a stale element behind.
  EXPECT_THROW(app->CheckValue(request), std::runtime_error);
  EXPECT_EQ(data.elementNumber, -1);
}

TEST_F(HostTest, NamedMacrosRunOnlyWhenDefined) {
  macros = {u"File_New"};
  ASSERT_TRUE(Start());
  EXPECT_TRUE(app->RunNamedMacro(u"File_New"));
  EXPECT_FALSE(app->RunNamedMacro(u"File_Open"));
  // The free function gives the same plain false for an undefined name, so a caller can tell it
  // from a macro that ran.
  EXPECT_FALSE(AppRunNamedMacro(u"Missing"));
  EXPECT_TRUE(app->RunNamedMacroAlt(u"File_New"));
}

TEST_F(HostTest, MakingTheMainModuleCurrentRemembersTheOneBefore) {
  ASSERT_TRUE(Start());
  // The answer is the module that was current before the call: null at first, then the main module
  // itself, because the first call already made it current.
  EXPECT_EQ(app->MakeMainModuleCurrent(), nullptr);
  EXPECT_EQ(app->GetCurrentModule(), app->GetModules()[0].get());
  EXPECT_EQ(app->MakeMainModuleCurrent(), app->GetModules()[0].get());
}

TEST_F(HostTest, TheResultsPaneIsMadeOnDemandAndShown) {
  ASSERT_TRUE(Start());
  // Start-up does not make the pane; the report below does, even when it is given null.
  EXPECT_FALSE(gPaneTable.HasPane(69));
  EXPECT_NE(app->ReportToResultsPane(nullptr), nullptr);
  EXPECT_TRUE(gPaneTable.HasPane(69));
}

}  // namespace

namespace {

// Entity resolution offers the entity to On_Application_Resolve_Entity as
// Application.ResolveEntityInfo: a file name the macro sets answers it, a
// changed system identifier goes on to the catalogs; outside the event there
// is no object.
TEST_F(HostTest, TheEntityResolutionEventMayNameTheFileOrChangeTheIdentifiers) {
  ASSERT_TRUE(Start());
  PVResolveRecord record;
  record.name = u"chapter";
  record.systemId = u"chapter.xml";
  record.base = u"/books/guide.xml";
  EXPECT_EQ(pvNotifyResolutionListeners(record, 1), u"");  // no macro: nothing changes

  script->applicationMacros = {u"On_Application_Resolve_Entity"};
  // Starts as true so that the later check for false also proves that the macro's body ran.
  bool docType = true;
  std::u16string seen;
  script->whileRunning = [&](std::u16string_view) {
    PVComPtr<IDispatch> info;
    // A failing ASSERT leaves only the lambda, not the test; the expectations after the event then
    // catch it.
    ASSERT_EQ(pvGiveResolveEntityInfo(info.Put()), S_OK);
    auto* own = static_cast<PVResolveEntityInfoObj*>(info.Get());
    docType = own->IsDocType();
    seen = own->systemId;
    own->fileName = u"/elsewhere/chapter.xml";
  };
  // The file name set by the macro is the return value of the notification.
  EXPECT_EQ(pvNotifyResolutionListeners(record, 1), u"/elsewhere/chapter.xml");
  EXPECT_FALSE(docType);
  EXPECT_EQ(seen, u"chapter.xml");

  script->whileRunning = [&](std::u16string_view) {
    PVComPtr<IDispatch> info;
    ASSERT_EQ(pvGiveResolveEntityInfo(info.Put()), S_OK);
    static_cast<PVResolveEntityInfoObj*>(info.Get())->systemId = u"moved.xml";
  };
  // With no file name set the answer is empty, and the change reaches the caller through the
  // record, which the event writes back.
  EXPECT_EQ(pvNotifyResolutionListeners(record, 3), u"");
  EXPECT_EQ(record.systemId, u"moved.xml");

  PVComPtr<IDispatch> outside;
  // The object can be had only while the event runs; afterwards the request fails and the pointer
  // stays empty.
  EXPECT_EQ(pvGiveResolveEntityInfo(outside.Put()), E_INVALIDARG);
  EXPECT_FALSE(outside);
  // Destroying the application has to take its listener off the shared list, or the next
  // resolution would call into a dead object.
  app.reset();
  EXPECT_TRUE(pvResolutionListeners().empty());
}

}  // namespace
