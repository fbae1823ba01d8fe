#include "automation/pvapplicationobj.h"

#include "automation/dom/pvdomdocumenttypeobj.h"
#include "automation/pvmemberkinds.h"
#include "automation/pvstartupobjects.h"
#include "automation/resources/pvapplicationresourcesobj.h"
#include "automation/resources/pvresourcepropertycollectionobj.h"
#include "automation/resources/pvrulesetobj.h"

namespace {

HRESULT resourceManager(PVApplicationObj&, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  const PVComPtr<IUnknown>& held = pvStartupObjects().resourceManager.unknown;
  const HRESULT hr = held ? held->QueryInterface(IID__ResourceManager, reinterpret_cast<void**>(&out)) : S_OK;
  return args.GiveDispatch(hr, out);
}

HRESULT documentRuleSet(PVApplicationObj&, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  const HRESULT hr = PVRuleSetObj::Create(&out);
  return args.GiveDispatch(hr, out);
}

HRESULT properties(PVApplicationObj&, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  const HRESULT hr = PVResourcePropertyCollectionObj::Create(nullptr, {}, &out);
  return args.GiveDispatch(hr, out);
}

HRESULT resources(PVApplicationObj&, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  const HRESULT hr = PVApplicationResourcesObj::Create(&out);
  return args.GiveDispatch(hr, out);
}

}  // namespace

namespace {

// The document type of the document being opened, for On_DTD_Open_Complete.
HRESULT newDocumentType(PVApplicationObj&, PVInvokeArgs& args) {
  IDispatch* out = nullptr;
  const HRESULT hr = pvGiveNewDocumentType(&out);
  return args.GiveDispatch(hr, out);
}

}  // namespace

std::span<const PVMember<PVApplicationObj>> PVApplicationObj::Members() {
  // Declared, not yet offered: the members come with the objects they reach.
  static constexpr PVMember<PVApplicationObj> kMembers[] = {
      {0x1, kGet, nullptr},  // Application
      {0x2, kGet, nullptr},  // Documents
      {0x3, kGet, nullptr},  // ActiveDocument
      {0x4, kGet, nullptr},  // Selection
      {0x5, kGet, nullptr},  // Visible
      {0x5, kPut, nullptr},  // Visible
      {0x6, kMethod, nullptr},  // Quit
      {0x7, kMethod, nullptr},  // Help
      {0x8, kMethod, nullptr},  // Run
      {0x9, kGet, nullptr},  // ProjectDirectory
      {0xa, kGet, nullptr},  // FX
      {0xb, kGet, nullptr},  // Path
      {0xc, kMethod, nullptr},  // PathToURL
      {0xd, kMethod, nullptr},  // URLToPath
      {0xe, kMethod, nullptr},  // UniqueFileName
      {0xf, kMethod, nullptr},  // FileExists
      {0x10, kMethod, nullptr},  // ReadableFileExists
      {0x11, kMethod, nullptr},  // WritableFileExists
      {0x12, kMethod, nullptr},  // WritableDirExists
      {0x13, kMethod, nullptr},  // FileToString
      {0x14, kMethod, nullptr},  // Alert
      {0x15, kMethod, nullptr},  // Confirm
      {0x16, kMethod, nullptr},  // Prompt
      {0x17, kMethod, nullptr},  // MessageBox
      {0x18, kMethod, nullptr},  // NoticeBox
      {0x19, kGet, nullptr},  // CommandBars
      {0x1a, kGet, nullptr},  // WindowHandle
      {0x1b, kMethod, nullptr},  // EnableModeless
      {0x1c, kMethod, nullptr},  // HelpFinder
      {0x1d, kMethod, nullptr},  // HelpContext
      {0x1f, kMethod, nullptr},  // RefreshMacros
      {0x20, kMethod, nullptr},  // RunKeyedMacro
      {0x21, kGet, nullptr},  // DropPoint
      {0x22, kMethod, nullptr},  // DisableMacro
      {0x23, kGet, nullptr},  // MacroFile
      {0x24, kMethod, nullptr},  // Beep
      {0x25, kGet, nullptr},  // AssetsPath
      {0x26, kMethod, nullptr},  // DisablePlainTextView
      {0x27, kGet, nullptr},  // IsDocumentOpen
      {0x28, kMethod, nullptr},  // CopyAssetFile
      {0x29, kMethod, nullptr},  // ShowPage
      {0x2a, kGet, nullptr},  // DisplayAlerts
      {0x2a, kPut, nullptr},  // DisplayAlerts
      {0x2b, kGet, nullptr},  // ActiveInPlaceControl
      {0x2e, kGet, nullptr},  // MouseOverNode
      {0x2f, kMethod, nullptr},  // SetCursor
      {0x30, kMethod, nullptr},  // SetStatusText
      {0x31, kMethod, nullptr},  // AppendMacro
      {0x32, kGet, nullptr},  // CustomProperties
      {0x33, kGet, newDocumentType},
      {0x34, kGet, nullptr},  // DropFileCount
      {0x35, kGet, nullptr},  // DropFileName
      {0x36, kGet, nullptr},  // InitComplete
      {0x37, kGet, resourceManager},
      {0x38, kMethod, nullptr},  // PreventExit
      {0x39, kMethod, nullptr},  // AllowExit
      {0x3a, kGet, nullptr},  // DropDataObject
      {0x3b, kMethod, nullptr},  // AcceptDropFormat
      {0x3c, kMethod, nullptr},  // EmptyClipboard
      {0x3d, kGet, nullptr},  // MakeFaceId
      {0x3e, kMethod, nullptr},  // HideViewModeButton
      {0x3f, kMethod, nullptr},  // HideMiniContext
      {0x40, kMethod, nullptr},  // HideStructureView
      {0x41, kMethod, nullptr},  // HideStatusBarPane
      {0x42, kMethod, nullptr},  // SetWorkbookMode
      {0x43, kMethod, nullptr},  // DisableToolbarContextMenu
      {0x44, kMethod, nullptr},  // DisableDocumentContextMenu
      {0x45, kGet, nullptr},  // UnicodeSupported
      {0x46, kGet, nullptr},  // ResolveURL
      {0x46, kPut, nullptr},  // ResolveURL
      {0x47, kGet, nullptr},  // ResolveEntityInfo
      {0x48, kGet, nullptr},  // ValidationSuccess
      {0x48, kPut, nullptr},  // ValidationSuccess
      {0x49, kMethod, nullptr},  // StopValidation
      {0x4a, kMethod, nullptr},  // PushInMacro
      {0x4b, kGet, nullptr},  // StyleElements
      {0x4c, kGet, nullptr},  // StyleElementName
      {0x4d, kGet, nullptr},  // StyleElementType
      {0x4e, kMethod, nullptr},  // HideSplashDialog
      {0x4f, kGet, nullptr},  // Clipboard
      {0x50, kGet, nullptr},  // DropText
      {0x50, kPut, nullptr},  // DropText
      {0x51, kGet, nullptr},  // DropClipboardText
      {0x52, kGet, nullptr},  // DropInternalText
      {0x53, kMethod, nullptr},  // MoveDropPoint
      {0x54, kGet, nullptr},  // DropRange
      {0x55, kGet, nullptr},  // AttributeInspector
      {0x56, kMethod, nullptr},  // DropNotAllowed
      {0x57, kMethod, nullptr},  // AddChangedNodeKey
      {0x58, kMethod, nullptr},  // RemoveChangedNodeKey
      {0x59, kGet, nullptr},  // AllUsersMacroFile
      {0x5a, kGet, nullptr},  // CurrentUserMacroFile
      {0x5b, kGet, nullptr},  // CheckData
      {0x5c, kMethod, nullptr},  // CreateFormDlg
      {0x5d, kGet, nullptr},  // ElementList
      {0x5e, kMethod, nullptr},  // DataObjectAsText
      {0x5f, kGet, nullptr},  // ActiveContextMenu
      {0x60, kGet, nullptr},  // CurrentUser
      {0x61, kGet, nullptr},  // CurrentUserName
      {0x61, kPut, nullptr},  // CurrentUserName
      {0x62, kGet, nullptr},  // CurrentUserInitials
      {0x62, kPut, nullptr},  // CurrentUserInitials
      {0x63, kGet, nullptr},  // CurrentUserRole
      {0x63, kPut, nullptr},  // CurrentUserRole
      {0x64, kGet, documentRuleSet},
      {0x65, kGet, nullptr},  // exeName
      {0x66, kGet, properties},
      {0x67, kGet, resources},
      {0x68, kGet, nullptr},  // StyleElementTypeNS
  };
  return kMembers;
}

PVApplicationObj::PVApplicationObj() : events_(*this, IID_ApplicationEvents) {}

PVApplicationObj::~PVApplicationObj() { events_.UnadviseAll(); }

// The object's life is its class object's: references lock the module only.
ULONG PVApplicationObj::AddRef() {
  pvLockModule();
  return 2;
}

ULONG PVApplicationObj::Release() {
  pvUnlockModule();
  return 1;
}

void* PVApplicationObj::QueryOtherInterface(REFIID riid) {
  if (riid == IID_IConnectionPointContainer) return static_cast<IConnectionPointContainer*>(this);
  if (riid == IID_IProvideClassInfo) return static_cast<IProvideClassInfo*>(this);
  return nullptr;
}

HRESULT PVApplicationObj::EnumConnectionPoints(IEnumConnectionPoints** points) {
  if (points) *points = nullptr;
  return E_NOTIMPL;
}

HRESULT PVApplicationObj::FindConnectionPoint(REFIID riid, IConnectionPoint** point) {
  if (!point) return E_POINTER;
  *point = nullptr;
  if (riid != events_.GetEventInterface()) return CONNECT_E_NOCONNECTION;
  events_.AddRef();
  *point = &events_;
  return S_OK;
}

HRESULT PVApplicationObj::GetClassInfo(ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = pvQuentaTypeInfo(CLSID_Application);
  if (!*info) return TYPE_E_LIBNOTREGISTERED;
  (*info)->AddRef();
  return S_OK;
}

void PVApplicationObj::FireQuit() {
  std::lock_guard<std::mutex> lock(CriticalSection());
  events_.Fire(DISPID_ApplicationEvents_Quit);
}
