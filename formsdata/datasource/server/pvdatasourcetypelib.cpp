/*
 * Describes the server's interfaces and classes as constant tables and builds one type library
 * object from them. Member declarations feed the interface table, interfaces and classes feed the
 * library, and the functions at the end register it, unregister it or look up type information in
 * it. The automation objects name pvDataSourceTypeInfo as a template argument, so these
 * declarations and their own member tables describe the same calls and have to change together.
 */
#include "formsdata/datasource/server/pvdatasourcetypelib.h"

#include "formsdata/datasource/server/pvdatasourceclasses.h"
#include "platform/com/pvservertypelib.h"

namespace {

constexpr INVOKEKIND kGet = INVOKE_PROPERTYGET;
constexpr INVOKEKIND kPut = INVOKE_PROPERTYPUT;

// CurrentRowID appears twice under number 1, once to read and once to write; the call kind tells
// the two apart. Numbers and kinds have to match kSourceMembers.
constexpr PVTlMember kSourceDeclarations[] = {
    {1, kGet, u"CurrentRowID", u"", u"VARIANT", u"property CurrentRowID"},
    {1, kPut, u"CurrentRowID", u"VARIANT newVal", u"void", u"property CurrentRowID"},
    {2, kGet, u"CurrentValue", u"BSTR columnName", u"VARIANT", u"property CurrentValue"},
    {3, kGet, u"ColumnReader", u"BSTR columnName", u"IQFDSColumnReader*", u"property ColumnReader"},
    {4, kGet, u"ColumnNames", u"", u"IQFDSColumnNames*", u"property ColumnNames"},
    {5, kGet, u"TableName", u"", u"BSTR", u"property TableName"},
    {6, kGet, u"Description", u"", u"BSTR", u"property Description"},
    {7, kGet, u"CompareRowID", u"VARIANT r1, VARIANT r2", u"long", u"property CompareRowID"},
};

constexpr PVTlMember kReaderDeclarations[] = {
    {1, kGet, u"HasNext", u"", u"VARIANT_BOOL", u"property HasNext"},
    {2, kGet, u"Next", u"", u"VARIANT", u"property Next"},
    {3, INVOKE_FUNC, u"MoveToAbsoluteRow", u"long rowNumber", u"void", u"method MoveToAbsoluteRow"},
    {4, INVOKE_FUNC, u"MoveToRelativeRow", u"long rowOffset", u"void", u"method MoveToRelativeRow"},
    {5, kGet, u"CurrentRowID", u"", u"VARIANT", u"property CurrentRowID"},
    {6, kGet, u"RowCount", u"", u"long", u"property RowCount"},
    {7, kGet, u"columnName", u"", u"BSTR", u"property columnName"},
    {8, kGet, u"TableName", u"", u"BSTR", u"property TableName"},
};

constexpr PVTlMember kNamesDeclarations[] = {
    {1, kGet, u"HasNext", u"", u"VARIANT_BOOL", u"property HasNext"},
    {2, kGet, u"Next", u"", u"BSTR", u"property Next"},
};

// The data source is optional here, so runMember has to accept a call with a single argument.
constexpr PVTlMember kWizardDeclarations[] = {
    {1, INVOKE_FUNC, u"RunWizard", u"long parentHwnd, [optional] VARIANT datasource", u"IQFDataSource*",
     u"method RunWizard"},
};

// Dual means callable through the vtable as well as through IDispatch; the automation flag
// promises that only automation-compatible types are used.
constexpr WORD kDual = TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE;

// Ties each interface ID to its declarations. An interface whose ID is absent here has no type
// information to be found by pvDataSourceTypeInfo.
constexpr PVTlInterface kInterfaces[] = {
    {u"IQFDSColumnReader", IID_IQFDSColumnReader, u"IDispatch", kDual, u"IQFDSColumnReader Interface", kReaderDeclarations},
    {u"IQFDSColumnNames", IID_IQFDSColumnNames, u"IDispatch", kDual, u"IQFDSColumnNames Interface", kNamesDeclarations},
    {u"IQFDataSource", IID_IQFDataSource, u"IDispatch", kDual, u"IQFDataSource Interface", kSourceDeclarations},
    {u"IQFDataWizard", IID_IQFDataWizard, u"IDispatch", kDual, u"IQFDataWizard Interface", kWizardDeclarations},
};

constexpr PVTlImplType kSourceTypes[] = {{u"IQFDataSource", IMPLTYPEFLAG_FDEFAULT}};
constexpr PVTlImplType kWizardTypes[] = {{u"IQFDataWizard", IMPLTYPEFLAG_FDEFAULT}};

// Only these two classes can be created by clients. Column readers and name iterators have no
// class entry; they are obtained from a data source's ColumnReader and ColumnNames.
constexpr PVTlCoclass kCoclasses[] = {
    {u"QFDataSource", CLSID_QFDataSource, TYPEFLAG_FCANCREATE, u"QFDataSource Class", kSourceTypes},
    {u"QFDataWizard", CLSID_QFDataWizard, TYPEFLAG_FCANCREATE, u"QFDataWizard Class", kWizardTypes},
};

// The version is also spelled out in the library's description text below, so a change has to be
// made in both places.
constexpr WORD kMajorVersion = 1;
constexpr WORD kMinorVersion = 0;

constexpr PVTlLibrary kLibrary = {u"QFDATASOURCELib", LIBID_QFDataSourceLib, kMajorVersion, kMinorVersion, 0,
                                  u"QFDataSource 1.0 Type Library", kInterfaces, kCoclasses, {}};

// Built once when the module is loaded. The tables it is built from are compile-time constants, so
// they are ready before it.
const PVServerTypeLib kTypeLib(kLibrary);

}  // namespace

HRESULT pvRegisterDataSourceTypeLib(std::u16string_view modulePath) { return kTypeLib.Register(modulePath); }

HRESULT pvUnregisterDataSourceTypeLib() { return kTypeLib.Unregister(); }

ITypeInfo* pvDataSourceTypeInfo(REFGUID guid) { return kTypeLib.TypeInfo(guid); }
