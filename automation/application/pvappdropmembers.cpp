// The drop members over the engine's drop state that _Application and the
// Document object share: the drop point, the dropped range, the node under
// the mouse, and a data object's contents as text.
#include "automation/application/pvappmembers.h"

#include "automation/application/pvapplicationhost.h"
#include "automation/documents/pvdocumentsobj.h"
#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdocumentobj.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvclipboardformats.h"
#include "automation/range/pvrangeobj.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvdataobject.h"
#include "platform/text/pvutf.h"

#include <string>

namespace {

HRESULT giveRange(PVInvokeArgs& args, const PVCaretPos* position) {
  if (!position) return args.GiveDispatch(S_OK, nullptr);
  IDispatch* out = nullptr;
  const HRESULT hr = CreateRangeObj(position, &out);
  return args.GiveDispatch(hr, out);
}

// Where a drop goes: the drop point while one is set (none once its
// document has closed), else the active editor's selection; none without an
// active editor and while the main window runs the macros of files dropped
// outside any document.
const PVCaretPos* dropPoint() {
  if (!gEngine || !gActiveEditor) return nullptr;
  const PVEngineDropState& state = gEngine->GetDropState();
  if (state.IsFrameFileDrop()) return nullptr;
  if (state.HasDropPoint()) return state.GetDropPoint();
  return gActiveEditor->GetSelection();
}

// The bytes of the format from the data object, up to the first null.
std::string dataOf(IUnknown* unknown, UINT format) {
  PVComPtr<IDataObject> data;
  if (!unknown || format == 0 || FAILED(unknown->QueryInterface(IID_IDataObject, data.PutVoid()))) return {};
  FORMATETC wanted{static_cast<CLIPFORMAT>(format), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  STGMEDIUM medium{};
  if (FAILED(data->GetData(&wanted, &medium))) return {};
  std::string bytes;
  if (medium.tymed == TYMED_HGLOBAL && medium.hGlobal) {
    if (const void* locked = GlobalLock(medium.hGlobal)) {
      bytes.assign(static_cast<const char*>(locked), GlobalSize(medium.hGlobal));
      GlobalUnlock(medium.hGlobal);
    }
  }
  ReleaseStgMedium(&medium);
  return bytes.substr(0, bytes.find('\0'));
}

}  // namespace

HRESULT pvGiveDropPoint(PVInvokeArgs& args) { return giveRange(args, dropPoint()); }

HRESULT pvGiveDropRange(PVInvokeArgs& args) {
  return giveRange(args, gEngine ? gEngine->GetDropState().GetDroppedSpan() : nullptr);
}

HRESULT pvMoveDropPoint(PVInvokeArgs& args) {
  PVRangeObj* range = PVRangeObj::FromArgument(args.Object(0));
  if (!range) return pvReportAutomationError(u"Error: invalid Range object.");
  PVDocEditor* editor = range->GetEditor();
  if (!editor || editor != gActiveEditor || !gEngine)
    return pvReportAutomationError(u"Error: range not in active document.");
  // The clipboard's paste goes in at the selection.
  if (pvApplicationHost().IsDropFromClipboard())
    editor->SelectSpan(*range->GetPosition());
  else
    gEngine->GetDropState().SetDropPoint(*range->GetPosition());
  return S_OK;
}

HRESULT pvGiveMouseOverNode(PVInvokeArgs& args) {
  PVDocEditor* editor = gActiveEditor;
  if (!editor || !editor->IsStructureEditable() || !gEngine) return args.GiveDispatch(S_OK, nullptr);
  PVNode* node = gEngine->GetDropState().GetMouseOverNode(editor);
  PVDocLink* link = node ? pvDocLinkOfEditor(editor) : nullptr;
  PVDocumentObj* object = link ? link->GetDocumentObject() : nullptr;
  if (!object) return args.GiveDispatch(S_OK, nullptr);
  IDispatch* out = nullptr;
  const HRESULT hr = object->WrapNode(node, &out);
  return args.GiveDispatch(hr, out);
}

HRESULT pvGiveDataObjectAsText(PVInvokeArgs& args) {
  const UINT format = pvClipboardFormatId(pvBstrView(args.String(0)));
  return args.GiveString(S_OK, pvAllocBstr(pvFromUtf8(dataOf(args.Unknown(1), format))));
}
