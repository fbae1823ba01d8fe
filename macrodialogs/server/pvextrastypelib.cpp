/*
 * Describes the server's interfaces and classes as constant tables and builds a type library from
 * them on first use. Member tables feed the interfaces, the interfaces and classes feed kLibrary,
 * and library() loads that once. The dispatch objects get their type information from it through
 * pvExtrasTypeInfo, and the registration functions enter the same library in the registry or
 * remove it. The tables must agree with the member tables of the classes that carry out the calls.
 */
#include "macrodialogs/server/pvextrastypelib.h"

#include "macrodialogs/server/pvextrasclasses.h"
#include "platform/com/pvtypelib.h"
#include "platform/com/pvtypelibdata.h"

#include <string>

namespace {

// Shared by both file dialog methods, whose arguments FileDlg::Display reads by position. The
// defaults apply to what a caller leaves out: with just bOpenDlg given, the filter is "All Files
// (*.*)|*.*||" and the other texts are empty.
#define PV_FILE_DLG_PARAMS                                                                                         \
  u"long bOpenDlg, [optional, defaultvalue(\"\")] BSTR title, "                                                    \
  u"[optional, defaultvalue(\"All Files (*.*)|*.*||\")] BSTR filter, [optional, defaultvalue(\"\")] BSTR initDir, " \
  u"[optional, defaultvalue(\"\")] BSTR defExt, [optional, defaultvalue(\"\")] BSTR initFileName"

// Each row gives the number, call kind, name, parameters, result type and help text. The number is
// what FileDlg::Members matches, so a renumbered row needs the same change there.
constexpr PVTlMember kFileDlgMembers[] = {
    {1, INVOKE_FUNC, u"DisplayFileDlg", PV_FILE_DLG_PARAMS, u"long", u""},
    {2, INVOKE_PROPERTYGET, u"FullPathName", u"", u"BSTR", u""},
    {3, INVOKE_FUNC, u"DisplayImageFileDlg", PV_FILE_DLG_PARAMS, u"long", u""},
    {4, INVOKE_PROPERTYGET, u"FileName", u"", u"BSTR", u""},
    {5, INVOKE_PROPERTYGET, u"FileExt", u"", u"BSTR", u""},
    {6, INVOKE_PROPERTYGET, u"FileTitle", u"", u"BSTR", u""},
    {7, INVOKE_PROPERTYGET, u"ImageWidth", u"", u"short", u""},
    {8, INVOKE_PROPERTYGET, u"ImageHeight", u"", u"short", u""},
};

// FolderDlg::Display reads the title at position 0 and the folder to start in at position 1.
#define PV_FOLDER_DLG_PARAMS \
  u"[optional, defaultvalue(\"Select Folder\")] BSTR title, [optional, defaultvalue(\"\")] BSTR initDir"

constexpr PVTlMember kFolderDlgMembers[] = {
    {1, INVOKE_FUNC, u"DisplayFolderDlg", PV_FOLDER_DLG_PARAMS, u"long", u""},
    {2, INVOKE_PROPERTYGET, u"FolderPath", u"", u"BSTR", u""},
    {3, INVOKE_FUNC, u"DisplayBrowseForFolderDlg", PV_FOLDER_DLG_PARAMS, u"long", u""},
};

// COLORREFs travel as long: they never use the top byte.
constexpr PVTlMember kColorChooserMembers[] = {
    {1, INVOKE_FUNC, u"ChooseColor2", u"[optional, defaultvalue(0)] long color", u"long", u""},
    {2, INVOKE_PROPERTYGET, u"Color2", u"", u"long", u""},
    {3, INVOKE_FUNC, u"ChooseColor", u"[optional, defaultvalue(\"#000000\")] BSTR color", u"long", u""},
    {4, INVOKE_PROPERTYGET, u"color", u"", u"BSTR", u""},
};

// The row declares no result, so a script cannot learn here whether the pause was cut short.
constexpr PVTlMember kMethodsMembers[] = {
    {1, INVOKE_FUNC, u"GoToSleep", u"long delay", u"void", u"Wait for delay milliseconds"},
};

// Dual means callable through IDispatch and through the vtable; the automation flag promises that
// the members use automation types alone.
constexpr WORD kDual = TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION;

constexpr PVTlInterface kInterfaces[] = {
    {u"IFileDlg", IID_IFileDlg, u"IDispatch", kDual, u"IFileDlg Interface", kFileDlgMembers},
    {u"IFolderDlg", IID_IFolderDlg, u"IDispatch", kDual, u"IFolderDlg Interface", kFolderDlgMembers},
    {u"IColorChooser", IID_IColorChooser, u"IDispatch", kDual, u"IColorChooser Interface", kColorChooserMembers},
    {u"IMethods", IID_IMethods, u"IDispatch", kDual, u"IMethods Interface", kMethodsMembers},
};

// Refers to the interface by its name in kInterfaces, so the two spellings must match. The default
// flag makes it the interface a client gets when it names just the class.
constexpr PVTlImplType kFileDlgImpl[] = {{u"IFileDlg", IMPLTYPEFLAG_FDEFAULT}};
constexpr PVTlImplType kFolderDlgImpl[] = {{u"IFolderDlg", IMPLTYPEFLAG_FDEFAULT}};
constexpr PVTlImplType kColorChooserImpl[] = {{u"IColorChooser", IMPLTYPEFLAG_FDEFAULT}};
constexpr PVTlImplType kMethodsImpl[] = {{u"IMethods", IMPLTYPEFLAG_FDEFAULT}};

// TYPEFLAG_FCANCREATE marks a class as one that clients may create themselves.
constexpr PVTlCoclass kCoclasses[] = {
    {u"FileDlg", CLSID_FileDlg, TYPEFLAG_FCANCREATE, u"FileDlg Class", kFileDlgImpl},
    {u"FolderDlg", CLSID_FolderDlg, TYPEFLAG_FCANCREATE, u"FolderDlg Class", kFolderDlgImpl},
    {u"ColorChooser", CLSID_ColorChooser, TYPEFLAG_FCANCREATE, u"ColorChooser Class", kColorChooserImpl},
    {u"Methods", CLSID_Methods, TYPEFLAG_FCANCREATE, u"Methods Class", kMethodsImpl},
};

// Used both for building the library and for unregistering it. The registry keeps libraries by
// version, so the two uses must not drift apart.
constexpr WORD kMajorVersion = 1;
constexpr WORD kMinorVersion = 0;

constexpr PVTlLibrary kLibrary = {
    u"PVEXTRASLib", LIBID_PVEXTRASLib, kMajorVersion, kMinorVersion, 0, u"PVExtras 1.0 Type Library",
    kInterfaces, kCoclasses, {}};

ITypeLib* library() {
  // Kept until the process ends.
  static ITypeLib* loaded = [] {
    // Runs once, on the first call, even with several threads. A failure is remembered as null and
    // not tried again, so later calls fail too.
    ITypeLib* made = nullptr;
    return SUCCEEDED(pvLoadTypeLibData(kLibrary, &made)) ? made : nullptr;
  }();
  return loaded;
}

// Loadable by its registration from the moment the server is loaded.
[[maybe_unused]] const bool kPublished = (pvAddTypeLibResource(kLibrary), true);

}  // namespace

// Answers a borrowed pointer that the caller must not release. It is null when the library could
// not be built or does not hold the GUID.
ITypeInfo* pvExtrasTypeInfo(REFGUID guid) {
  ITypeLib* lib = library();
  ITypeInfo* info = nullptr;
  if (!lib || FAILED(lib->GetTypeInfoOfGuid(guid, &info))) return nullptr;
  // The library keeps its type informations as long as itself.
  info->Release();
  return info;
}

HRESULT pvRegisterExtrasTypeLib(std::u16string_view modulePath) {
  ITypeLib* lib = library();
  if (!lib) return TYPE_E_CANTLOADLIBRARY;
  // A string_view need not end in a null, which RegisterTypeLib needs, hence the copy.
  const std::u16string path(modulePath);
  return RegisterTypeLib(lib, path.c_str(), u"");
}

HRESULT pvUnregisterExtrasTypeLib() {
  const HRESULT hr = UnRegisterTypeLib(LIBID_PVEXTRASLib, kMajorVersion, kMinorVersion, 0, SYS_WIN64);
  // A library that was not registered counts as removed, so unregistering twice still succeeds.
  return hr == TYPE_E_LIBNOTREGISTERED ? S_OK : hr;
}
