/*
 * Describes the mapper's interface and class in constant tables and builds one PVServerTypeLib
 * from them, which the functions at the end use to register, unregister and look up type
 * information. The tables must agree with IQFTMapper and with the dispatch table of QFTMapper.
 */
#include "formsdata/mapper/server/pvmappertypelib.h"

#include "formsdata/mapper/pviqftmapper.h"
#include "platform/com/pvservertypelib.h"

namespace {

// The ids 1 to 3 are the ones QFTMapper::Members lists, so a change here needs the same change
// there. FormData's return value is the trailing result pointer of the C++ member.
constexpr PVTlMember kMapperMembers[] = {
    {1, INVOKE_FUNC, u"FormData", u"long bLoad, IDispatch* pdispForm, IDispatch* pdispDomNode", u"long",
     u"method FormData"},
    {2, INVOKE_FUNC, u"PutDocumentDataToForm", u"IDispatch* form, IDispatch* domNode", u"void",
     u"method PutDocumentDataToForm"},
    {3, INVOKE_FUNC, u"PutFormDataToDocument", u"IDispatch* form, IDispatch* domNode", u"void",
     u"method PutFormDataToDocument"},
};

constexpr PVTlInterface kInterfaces[] = {
    {u"IQFTMapper", IID_IQFTMapper, u"IDispatch", TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE,
     u"IQFTMapper Interface", kMapperMembers},
};

constexpr PVTlImplType kMapperTypes[] = {{u"IQFTMapper", IMPLTYPEFLAG_FDEFAULT}};

constexpr PVTlCoclass kCoclasses[] = {
    {u"QFTMapper", CLSID_QFTMapper, TYPEFLAG_FCANCREATE, u"QFTMapper Class", kMapperTypes},
};

constexpr WORD kMajorVersion = 1;
constexpr WORD kMinorVersion = 0;

constexpr PVTlLibrary kLibrary = {u"QFMAPPERLib", LIBID_QFMapperLib, kMajorVersion, kMinorVersion, 0,
                                  u"QFMapper 1.0 Type Library", kInterfaces, kCoclasses, {}};

const PVServerTypeLib kTypeLib(kLibrary);

}  // namespace

HRESULT pvRegisterMapperTypeLib(std::u16string_view modulePath) { return kTypeLib.Register(modulePath); }

HRESULT pvUnregisterMapperTypeLib() { return kTypeLib.Unregister(); }

ITypeInfo* pvMapperTypeInfo(REFGUID guid) { return kTypeLib.TypeInfo(guid); }
