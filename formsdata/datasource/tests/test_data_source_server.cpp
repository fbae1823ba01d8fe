// The QFDataSourceLib classes as forms and macros meet them: the data
// source's members by name and its readers, its error info, its life in a
// form file's stream; the wizard's arguments and ends; the server
// registered by qntool and created by ProgID.
#include "formsdata/datasource/server/pvdatasourceclasses.h"
#include "formsdata/datasource/server/pvqfdatasource.h"
#include "formsdata/datasource/server/pvqfdatawizard.h"
#include "formsdata/datasource/tests/sqlite_dsn.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvenumconnectionpoints.h"
#include "platform/com/pverrorinfo.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"
#include "resources/pvresources.h"

#include <gtest/gtest.h>

namespace qnbuild {
// Calls the server's objects both through IDispatch by name and through their vtables, and checks
// that the two ways agree. Most tests make the objects directly with new; the last one goes
// through the registry, as an outside caller would. Results and out parameters are often preset to
// impossible values so that an unwritten one shows. The wizard's runner is global state, set by a
// test and reset in TearDown.
extern const char QFDATASOURCELIB[];  // the data source server of the build
}  // namespace qnbuild

namespace {

// A member called by name, as a form's script calls it.
struct Called {
  HRESULT hr = S_OK;
  VARIANT value{};
  // The value is initialised here because the destructor clears it even when the name lookup
  // failed and nothing was written.
  Called() { VariantInit(&value); }
  ~Called() { VariantClear(&value); }
  // A marker instead of an empty text, so that a wrong type is not taken for an empty value.
  std::u16string Text() const { return value.vt == VT_BSTR ? std::u16string(pvBstrView(value.bstrVal)) : u"<not text>"; }
};

// Looks the name up and invokes it, leaving the HRESULT of whichever step failed in out.hr.
// Arguments are given in reading order and turned round, because DISPPARAMS holds the last one
// first: CompareRowID(empty, 0) is sent as 0, empty. Use a new Called for each call, since an
// earlier value is not cleared here.
void call(Called& out, IDispatch* object, const char16_t* member, std::vector<VARIANT> args = {},
          WORD flags = DISPATCH_PROPERTYGET | DISPATCH_METHOD) {
  std::u16string name = member;
  LPOLESTR names[] = {name.data()};
  DISPID id = 0;
  out.hr = object->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
  if (FAILED(out.hr)) return;
  std::vector<VARIANT> reversed(args.rbegin(), args.rend());
  // By the rules of IDispatch, a property put must name its new value DISPID_PROPERTYPUT; gets and
  // method calls pass no named arguments.
  DISPID put = DISPID_PROPERTYPUT;
  const bool puts = flags == DISPATCH_PROPERTYPUT;
  DISPPARAMS params{reversed.data(), puts ? &put : nullptr, UINT(reversed.size()), puts ? 1u : 0u};
  EXCEPINFO exception{};
  out.hr = object->Invoke(id, IID_NULL, 0, flags, &params, &out.value, &exception, nullptr);
  // The caller owns the strings of the EXCEPINFO. SysFreeString accepts null, so no check is
  // needed after a successful call.
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
}

// The VARIANT only borrows its string: keep owns it and TearDown frees it. Clearing the VARIANT as
// well would free it twice.
VARIANT text(const std::u16string& value, std::vector<BSTR>& keep) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_BSTR;
  v.bstrVal = pvAllocBstr(value);
  keep.push_back(v.bstrVal);
  return v;
}

PVComPtr<QFDataSource> makeSource(const QFDataSourceDesc& description) {
  auto source = PVComPtr<QFDataSource>::Share(new QFDataSource);
  source->TakeDescription(description);
  return source;
}

class DataSourceServer : public testing::Test {
protected:
  void SetUp() override {
    pvLoadDefaultResourceCatalog();
    if (!dsn_.Make("CREATE TABLE people (id INTEGER, name TEXT);\n"
                   "INSERT INTO people VALUES (1, 'AT&T');\nINSERT INTO people VALUES (2, 'Bo');\n"))
      GTEST_SKIP() << "the SQLite ODBC driver or sqlite3 is not installed";
  }
  // The runner may hold references to a test's local variables, so it must not stay set after the
  // test.
  void TearDown() override {
    for (BSTR b : keep_) SysFreeString(b);
    pvSetDataWizardRunner(nullptr);
  }
  odbctest::SqliteDsn dsn_;
  std::vector<BSTR> keep_;
};

TEST_F(DataSourceServer, MembersByNameAndTheReadersTheyHandOut) {
  auto source = makeSource({u"tcdsn", u"", u"", u"", u"people", u""});
  IDispatch* object = static_cast<PVDispatchObject<QFDataSource, pvDataSourceTypeInfo>*>(source.Get());
  Called value;
  call(value, object, u"CurrentValue", {text(u"name", keep_)});
  ASSERT_EQ(value.hr, S_OK);
  EXPECT_EQ(value.Text(), u"AT&amp;T");
  Called description;
  call(description, object, u"Description");
  EXPECT_EQ(description.Text(), u"[tcdsn] ");
  Called compare;
  VARIANT empty;
  VariantInit(&empty);
  call(compare, object, u"CompareRowID", {empty, pvVariantLong(0)});
  ASSERT_EQ(compare.hr, S_OK);
  // An empty row id sorts before row 0, which also shows that the two arguments arrived in the
  // right order.
  EXPECT_EQ(compare.value.lVal, -1);

  Called reader;
  call(reader, object, u"ColumnReader", {text(u"name", keep_)});
  ASSERT_EQ(reader.hr, S_OK);
  ASSERT_EQ(reader.value.vt, VT_DISPATCH);
  source.Reset();  // a reader outlives its data source
  // A borrowed pointer: the reference stays in reader.value and is released by its destructor at
  // the end of the test.
  IDispatch* rows = reader.value.pdispVal;
  Called count, first, second, past, more, moved, badMove;
  call(count, rows, u"RowCount");
  EXPECT_EQ(count.value.lVal, 2);
  call(first, rows, u"Next");
  call(second, rows, u"Next");
  EXPECT_EQ(first.Text(), u"AT&amp;T");
  EXPECT_EQ(second.Text(), u"Bo");
  // Two calls of Next have used up both rows. A further Next is no error but gives an empty text.
  call(more, rows, u"HasNext");
  EXPECT_EQ(more.value.boolVal, VARIANT_FALSE);
  call(past, rows, u"Next");
  EXPECT_EQ(past.Text(), u"");
  // Row 1 is the last of two, so a step of one more would leave the rows and is refused. The data
  // source itself is more lenient and accepts the position after its last row.
  call(moved, rows, u"MoveToAbsoluteRow", {pvVariantLong(1)});
  EXPECT_EQ(moved.hr, S_OK);
  call(badMove, rows, u"MoveToRelativeRow", {pvVariantLong(1)});
  EXPECT_NE(badMove.hr, S_OK);
}

TEST_F(DataSourceServer, AReaderForAMisCasedColumnAndAnUnlistedSourceFail) {
  auto source = makeSource({u"tcdsn", u"", u"", u"", u"people", u""});
  BSTR column = pvAllocBstr(u"NAME");
  // A non-null start value, so the check below proves that the failing call set the pointer to
  // null.
  IQFDSColumnReader* reader = reinterpret_cast<IQFDSColumnReader*>(1);
  EXPECT_EQ(source->get_ColumnReader(column, &reader), E_FAIL);
  EXPECT_EQ(reader, nullptr);
  auto unlisted = makeSource({u"nodsn", u"", u"", u"", u"people", u""});
  VARIANT value;
  EXPECT_EQ(unlisted->get_CurrentValue(column, &value), E_FAIL);
  SysFreeString(column);
  PVComPtr<IErrorInfo> info;
  // GetErrorInfo hands over the thread's latest error. The column failure came first, so finding
  // "nodsn" in the text shows that the second failure replaced it.
  ASSERT_EQ(GetErrorInfo(0, info.Put()), S_OK);
  BSTR description = nullptr;
  info->GetDescription(&description);
  EXPECT_NE(pvBstrView(description).find(u"nodsn"), std::u16string_view::npos);
  SysFreeString(description);
}

TEST_F(DataSourceServer, TheReaderAnswersByItsVtableWhatItAnswersByName) {
  auto source = makeSource({u"tcdsn", u"", u"", u"", u"people", u""});
  PVComPtr<IQFDataSource> face;
  ASSERT_EQ(source->QueryInterface(IID_IQFDataSource, face.PutVoid()), S_OK);
  BSTR table = nullptr;
  ASSERT_EQ(face->get_TableName(&table), S_OK);
  EXPECT_EQ(pvBstrView(table), u"people");
  SysFreeString(table);
  PVBstrPtr column(pvAllocBstr(u"name"));
  PVComPtr<IQFDSColumnReader> reader;
  ASSERT_EQ(face->get_ColumnReader(column.get(), reader.Put()), S_OK);
  LONG rows = 0;
  EXPECT_EQ(reader->get_RowCount(&rows), S_OK);
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(reader->MoveToRelativeRow(-1), E_INVALIDARG) << "no move before the first row";
  // Absolute rows count from 0, so 1 is the second row; CurrentRowID gives the same number, and
  // Next then returns that row, Bo, not the one after it.
  EXPECT_EQ(reader->MoveToAbsoluteRow(1), S_OK);
  VARIANT id;
  EXPECT_EQ(reader->get_CurrentRowID(&id), S_OK);
  // The type is checked before lVal is read; another type gives -1 and fails the comparison.
  EXPECT_EQ(id.vt == VT_I4 ? id.lVal : -1, 1);
  VARIANT value;
  ASSERT_EQ(reader->Next(&value), S_OK);
  EXPECT_EQ(pvBstrView(value.bstrVal), u"Bo");
  VariantClear(&value);
  BSTR name = nullptr;
  ASSERT_EQ(reader->get_ColumnName(&name), S_OK);
  EXPECT_EQ(pvBstrView(name), u"name");
  SysFreeString(name);
  PVComPtr<IDispatch> dispatch;
  // Asking the vtable interface for IDispatch must lead to the same reader, so the row count by
  // name equals the one read above.
  ASSERT_EQ(reader->QueryInterface(IID_IDispatch, dispatch.PutVoid()), S_OK);
  Called count;
  call(count, dispatch.Get(), u"RowCount");
  EXPECT_EQ(count.value.lVal, 2) << "one object with two faces";
}

TEST_F(DataSourceServer, ItHasNoConnectionPoints) {
  auto source = makeSource({u"tcdsn", u"", u"", u"", u"people", u""});
  PVComPtr<IConnectionPointContainer> container;
  // The container interface is offered although it holds nothing, so a caller that looks for
  // events gets an empty enumeration instead of a failed query.
  ASSERT_EQ(source->QueryInterface(IID_IConnectionPointContainer, container.PutVoid()), S_OK);
  PVComPtr<IEnumConnectionPoints> points;
  ASSERT_EQ(container->EnumConnectionPoints(points.Put()), S_OK);
  IConnectionPoint* point = nullptr;
  // Preset to 7 so that the 0 must have been written. Next and Skip return S_FALSE because they
  // deliver fewer items than asked for.
  ULONG fetched = 7;
  EXPECT_EQ(points->Next(1, &point, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 0u);
  EXPECT_EQ(points->Skip(1), S_FALSE);
  PVComPtr<IEnumConnectionPoints> copy;
  EXPECT_EQ(points->Clone(copy.Put()), S_OK);
  EXPECT_EQ(container->EnumConnectionPoints(nullptr), E_POINTER);
  EXPECT_EQ(container->FindConnectionPoint(IID_IDispatch, &point), CONNECT_E_NOCONNECTION);
  EXPECT_EQ(point, nullptr);
}

TEST_F(DataSourceServer, TheDescriptionLivesInAStreamWithoutItsPassword) {
  auto source = makeSource({u"tcdsn", u"SQLite3", u"reader", u"secret", u"people", u""});
  // Taking a description makes the object dirty. The second argument of Save asks for the flag to
  // be cleared, hence S_FALSE afterwards.
  EXPECT_EQ(source->IsDirty(), S_OK);
  PVComPtr<IStream> stream = pvCreateMemoryStream();
  ASSERT_EQ(source->Save(stream.Get(), 1), S_OK);
  EXPECT_EQ(source->IsDirty(), S_FALSE);
  ULARGE_INTEGER size{};
  ASSERT_EQ(source->GetSizeMax(&size), S_OK);
  const std::vector<BYTE> bytes = pvMemoryStreamBytes(*stream.Get());
  // The size announced is exactly the number of bytes written, not just an upper bound.
  EXPECT_EQ(size.QuadPart, bytes.size());

  auto loaded = PVComPtr<QFDataSource>::Share(new QFDataSource);
  // InitNew is accepted on a fresh object, but after a Load it returns E_UNEXPECTED: an object is
  // set up one way or the other.
  EXPECT_EQ(loaded->InitNew(), S_OK);
  PVComPtr<IStream> again = pvCreateMemoryStream(bytes);
  ASSERT_EQ(loaded->Load(again.Get()), S_OK);
  EXPECT_EQ(loaded->Description().dataSourceName, u"tcdsn");
  EXPECT_EQ(loaded->Description().password, u"");
  EXPECT_EQ(loaded->InitNew(), E_UNEXPECTED);
  std::vector<BYTE> newer = bytes;
  // With a first byte of 4 the stream is not accepted. The failed Load must leave the earlier
  // description whole, with no fields half replaced.
  newer[0] = 4;
  PVComPtr<IStream> unknown = pvCreateMemoryStream(newer);
  auto before = loaded->Description();
  EXPECT_EQ(loaded->Load(unknown.Get()), E_FAIL);
  EXPECT_EQ(loaded->Description(), before);
  CLSID clsid{};
  EXPECT_EQ(loaded->GetClassID(&clsid), S_OK);
  EXPECT_EQ(clsid, CLSID_QFDataSource);
}

TEST_F(DataSourceServer, TheWizardsArgumentsAndEnds) {
  auto wizard = PVComPtr<QFDataWizard>::Share(new QFDataWizard);
  IDispatch* made = reinterpret_cast<IDispatch*>(1);
  EXPECT_EQ(wizard->RunWizard(0, nullptr, nullptr), E_POINTER);
  VARIANT number = pvVariantLong(4);
  EXPECT_EQ(wizard->RunWizard(0, &number, &made), E_INVALIDARG);
  // An omitted optional argument is treated like no data source. Cancel is a success with a null
  // result, so callers have to test the pointer and not only the HRESULT.
  VARIANT missing = pvVariantMissing();
  EXPECT_EQ(wizard->RunWizard(0, &missing, &made), S_OK) << "headless: Cancel";
  EXPECT_EQ(made, nullptr);

  auto given = makeSource({u"tcdsn", u"", u"", u"", u"people", u""});
  VARIANT source;
  VariantInit(&source);
  source.vt = VT_DISPATCH;
  // A borrowed pointer: given keeps the reference, and this VARIANT is never cleared.
  source.pdispVal = static_cast<PVDispatchObject<QFDataSource, pvDataSourceTypeInfo>*>(given.Get());
  std::u16string seen;
  // Plays the user's part: it notes the table the wizard started with, then leaves the table page
  // with a query instead of a whole table. The wizard works on its own copy, so only the new
  // object has the query.
  pvSetDataWizardRunner([&](PVDataWizardModel& model, long) {
    seen = model.Working().tableName;
    model.LeaveTablePage({false, u"", u"SELECT name FROM people"});
    return PVWizardEnd::kFinish;
  });
  ASSERT_EQ(wizard->RunWizard(0, &source, &made), S_OK);
  EXPECT_EQ(seen, u"people");
  EXPECT_EQ(given->Description().sqlQuery, u"") << "the given object is not changed";
  ASSERT_NE(made, nullptr);
  PVComPtr<IPersistStreamInit> persisted;
  ASSERT_EQ(made->QueryInterface(IID_IPersistStreamInit, persisted.PutVoid()), S_OK);
  // The new object counts as unsaved, so a container that asks will store it.
  EXPECT_EQ(persisted->IsDirty(), S_OK);
  Called value;
  call(value, made, u"CurrentValue", {text(u"name", keep_)});
  EXPECT_EQ(value.Text(), u"AT&amp;T");
  // RunWizard handed over a reference in a raw pointer, which has to be released by hand.
  made->Release();
  // An end that is neither Finish nor Cancel becomes an error. The null data source is accepted
  // here as well.
  pvSetDataWizardRunner([](PVDataWizardModel&, long) { return PVWizardEnd::kOther; });
  EXPECT_EQ(wizard->RunWizard(0, nullptr, &made), E_UNEXPECTED);
}

TEST(DataSourceRegistration, RegisteredByQntoolAndCreatedByProgId) {
  ASSERT_EQ(std::system((std::string(qnbuild::QNTOOL) + " register " + qnbuild::QFDATASOURCELIB).c_str()), 0);
  PVRegistry registry(pvDefaultRegistryPath());
  ASSERT_EQ(registry.Load(), PVRegistry::LoadResult::kLoaded);
  for (const auto& [clsid, progId, description] :
       {std::tuple{CLSID_QFDataSource, u"QFDataSourceLib.QFDataSource", u"QFDataSource Class"},
        std::tuple{CLSID_QFDataWizard, u"QFDataSourceLib.QFDataWizard", u"QFDataWizard Class"}}) {
    const std::u16string classKey = pvClassKey(clsid);
    // The ProgID without a version leads through CurVer to the one ending in .1.
    EXPECT_EQ(registry.GetString(pvProgIdKey(progId) + u"\\CurVer", u""), std::u16string(progId) + u".1");
    EXPECT_EQ(registry.GetString(pvProgIdKey(std::u16string(progId) + u".1"), u""), description);
    EXPECT_EQ(registry.GetString(classKey + u"\\InprocServer32", u"ThreadingModel"), u"Apartment");
    EXPECT_EQ(registry.GetString(classKey + u"\\TypeLib", u""), pvFormatGuid(LIBID_QFDataSourceLib));
  }
  pvSetClassRegistry(&registry);
  {
    // The inner block releases the wizard and its result before the class registry is taken away
    // and the server is unregistered.
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID(u"QFDataSourceLib.QFDataWizard", &clsid), S_OK);
    PVComPtr<IDispatch> wizard;
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IQFDataWizard, wizard.PutVoid()), S_OK);
    Called run;
    call(run, wizard.Get(), u"RunWizard", {pvVariantLong(0)});
    EXPECT_EQ(run.hr, S_OK);
    // No runner is set, so the wizard answers Cancel: a success without an object, even when the
    // result has the type VT_DISPATCH.
    EXPECT_EQ(run.value.vt == VT_DISPATCH ? run.value.pdispVal : nullptr, nullptr);
  }
  pvSetClassRegistry(nullptr);
  ASSERT_EQ(std::system((std::string(qnbuild::QNTOOL) + " unregister " + qnbuild::QFDATASOURCELIB).c_str()), 0);
  // qntool changes the registry in a process of its own; the copy loaded earlier must be read
  // again to see the classes gone.
  ASSERT_EQ(registry.Load(), PVRegistry::LoadResult::kLoaded);
  EXPECT_FALSE(registry.HasKey(pvClassKey(CLSID_QFDataSource)));
}

}  // namespace
