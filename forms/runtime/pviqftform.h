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
  // The form's own IQFTItems; null and the failure on failure.
  virtual HRESULT get_Controls(IDispatch** controls) = 0;
  // Sets the transparent colour only while none is set (-1).
  virtual HRESULT TransparentColor(LONG colour) = 0;
  virtual HRESULT ParentWindow(void* window) = 0;
  virtual HRESULT get_Title(BSTR* title) = 0;
  // StartForm without handing out the run view: S_OK when started, else S_FALSE.
  virtual HRESULT StartFormNoDisp(BSTR path, LONG runMode) = 0;
  // The rectangle of the focused field, or of the field at a position.
  virtual HRESULT GetFocusRect(LONG* top, LONG* left, LONG* bottom, LONG* right, LONG position) = 0;
  // Focuses the first field bound to exactly this path (relative to the
  // form's element); S_OK in every case.
  virtual HRESULT SetFocusByXPath(BSTR path) = 0;
  // The context node handed to the running form after the document's values
  // went into its items, and before its values go into the document.
  virtual HRESULT BeforePutDocumentDataToForm(IDispatch* domNode) = 0;
  virtual HRESULT BeforePutFormDataToDocument(IDispatch* domNode) = 0;
  virtual HRESULT CheckAllNodesExist(IDispatch* parentNode, LONG* allExist) = 0;
  virtual HRESULT GetNodeByXPath(BSTR path, IDispatch* parentNode, IDispatch** node) = 0;
  virtual HRESULT get_Dirty(LONG* dirty) = 0;
  virtual HRESULT put_Dirty(LONG dirty) = 0;
  // Keeps the DOM node (null clears it) for the automatic mapping of the
  // form's fields; with a started form the mapping is set up at once.
  virtual HRESULT SetAutoMap(IDispatch* node) = 0;
  // Non-zero while values may move between the form and the document.
  virtual HRESULT get_MappingEnabled(LONG* enabled) = 0;
  virtual HRESULT put_MappingEnabled(LONG enabled) = 0;

protected:
  ~IQFTForm() = default;
};

inline constexpr IID IID_IQFTForm = pvGuid("48BA5B4E-D85E-4FC7-BBEC-4554265D6C55");

// One data-bound field of a running form: the path of its node relative to
// the form's context node ("./step/.../@attribute") and its value as text.
class IQFTItem : public IDispatch {
public:
  virtual HRESULT get_XPath(BSTR* path) = 0;
  virtual HRESULT get_NodeRules(LONG* rules) = 0;
  virtual HRESULT get_Value(BSTR* value) = 0;
  virtual HRESULT put_Value(BSTR value) = 0;

protected:
  ~IQFTItem() = default;
};

inline constexpr IID IID_IQFTItem = pvGuid("4BFCE7BB-A32B-42DA-AD0A-4227DD22382E");

// The data-bound fields of a running form, answered by the form object
// itself; none while no form runs. Item gives null outside 0 .. Count - 1.
class IQFTItems : public IDispatch {
public:
  virtual HRESULT get_Count(LONG* count) = 0;
  virtual HRESULT Item(LONG index, IQFTItem** item) = 0;

protected:
  ~IQFTItems() = default;
};

inline constexpr IID IID_IQFTItems = pvGuid("14D1E4C7-5572-435F-B62B-CA6E5AF87BDB");
