#pragma once

#include "platform/com/pvdispatch.h"

// The form object of the forms runtime: one form started on a ".qft" form
// file and shown modally, or inside a document view. Created in-process by
// class id; its class is not registered until the runtime is installed.
inline constexpr CLSID CLSID_QFTForm = pvGuid("275D66EC-D94E-4F2F-B00E-F865067B2665");
inline constexpr char16_t kQFTFormProgId[] = u"QF.QFTForm";

// A dual interface: the member order after IDispatch's is the vtable order
// of the runtime's shared library, so it never changes.
class IQFTForm : public IDispatch {
public:
  // The run view's size in pixels, 0 without a run view.
  virtual HRESULT get_Width(LONG* pixels) = 0;
  virtual HRESULT put_Width(LONG pixels) = 0;
  virtual HRESULT get_Height(LONG* pixels) = 0;
  virtual HRESULT put_Height(LONG pixels) = 0;
  // Runs the started form modally; the result is left untouched when the form
  // has no run view.
  virtual HRESULT DoModal(LONG* result) = 0;
  // Opens the form file and makes its run view: S_OK with the run view, else
  // S_FALSE and a null run view (the runtime reports unreadable files itself).
  virtual HRESULT StartForm(BSTR path, LONG runMode, IDispatch** runView) = 0;
  // Makes the form the runtime's current form and focuses its remembered field.
  virtual HRESULT Activate() = 0;
  virtual HRESULT Deactivate() = 0;
  virtual HRESULT EndForm() = 0;
  virtual HRESULT get_Controls(IDispatch** controls) = 0;
  // Sets the transparent colour only while none is set (-1).
  virtual HRESULT TransparentColor(LONG colour) = 0;
  virtual HRESULT ParentWindow(void* window) = 0;
  virtual HRESULT get_Title(BSTR* title) = 0;
  // StartForm without handing out the run view: S_OK when started, else S_FALSE.
  virtual HRESULT StartFormNoDisp(BSTR path, LONG runMode) = 0;
  virtual HRESULT GetFocusRect(LONG* left, LONG* top, LONG* right, LONG* bottom) = 0;
  // Focuses the first field bound to exactly this path (relative to the
  // form's element); S_OK in every case.
  virtual HRESULT SetFocusByXPath(BSTR path) = 0;
  virtual HRESULT BeforePutDocumentDataToForm() = 0;
  virtual HRESULT BeforePutFormDataToDocument() = 0;
  virtual HRESULT CheckAllNodesExist(VARIANT_BOOL* allExist) = 0;
  virtual HRESULT GetNodeByXPath(BSTR path, IDispatch** node) = 0;
  virtual HRESULT get_Dirty(VARIANT_BOOL* dirty) = 0;
  virtual HRESULT put_Dirty(VARIANT_BOOL dirty) = 0;
  // Keeps the DOM node (null clears it) for the automatic mapping of the
  // form's fields; with a started form the mapping is set up at once.
  virtual HRESULT SetAutoMap(IDispatch* node) = 0;
  virtual HRESULT get_MappingEnabled(VARIANT_BOOL* enabled) = 0;
  virtual HRESULT put_MappingEnabled(VARIANT_BOOL enabled) = 0;

protected:
  ~IQFTForm() = default;
};

inline constexpr IID IID_IQFTForm = pvGuid("48BA5B4E-D85E-4FC7-BBEC-4554265D6C55");
