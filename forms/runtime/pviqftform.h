#pragma once

#include "forms/runtime/pviqftitems.h"
#include "platform/com/pvdispatch.h"

// The form control of the forms runtime: one form started on a ".qft" form
// file and shown modally, or inside a document view. Created in-process by
// class id or by its ProgID.
inline constexpr CLSID CLSID_QFTForm = pvGuid("275D66EC-D94E-4F2F-B00E-F865067B2665");
inline constexpr char16_t kQFTFormProgId[] = u"QF.QFTForm";

// A dual interface: the member order after IDispatch's is the vtable order
// of the runtime's module, so it never changes. Members answer S_OK unless
// they say otherwise; missing data comes back as null, 0 or -1.
class IQFTForm : public IDispatch {
public:
  // The form's size from its frame object, 0 without a form; puts do nothing without one.
  virtual HRESULT get_Width(LONG* pixels) = 0;                                           // 7
  virtual HRESULT put_Width(LONG pixels) = 0;
  virtual HRESULT get_Height(LONG* pixels) = 0;                                          // 8
  virtual HRESULT put_Height(LONG pixels) = 0;
  // Runs the started form modally; the result is left untouched when the form
  // has no run view.
  virtual HRESULT DoModal(LONG* result) = 0;                                             // 10
  // Opens the form file and makes its run view: S_OK with the run view, else
  // S_FALSE and a null run view (the runtime reports unreadable files itself).
  virtual HRESULT StartForm(BSTR path, LONG runMode, IDispatch** runView) = 0;           // 11
  // Makes the form the runtime's current form and focuses its remembered field.
  virtual HRESULT Activate() = 0;                                                        // 12
  virtual HRESULT Deactivate() = 0;                                                      // 13
  virtual HRESULT EndForm() = 0;                                                         // 14
  // The control's own collection of bound controls.
  virtual HRESULT Controls(IQFTItems** items) = 0;                                       // 15
  // Sets the transparent colour only while none is set (-1).
  virtual HRESULT TransparentColor(LONG colour) = 0;                                     // 16
  // A window of this process (late-bound callers pass the window's id as a long).
  virtual HRESULT ParentWindow(void* window) = 0;                                        // 17
  virtual HRESULT get_Title(BSTR* title) = 0;                                            // 18
  // StartForm without handing out the run view: S_OK when started, else S_FALSE.
  virtual HRESULT StartFormNoDisp(BSTR path, LONG runMode) = 0;                          // 19
  // The rectangle of the focused control (position 0) or of another one.
  virtual HRESULT GetFocusRect(LONG* top, LONG* left, LONG* bottom, LONG* right, LONG position) = 0;  // 20
  // Focuses the first field bound to exactly this path (relative to the
  // form's element); S_OK in every case.
  virtual HRESULT SetFocusByXPath(BSTR path) = 0;                                        // 21
  virtual HRESULT BeforePutDocumentDataToForm(IDispatch* node) = 0;                      // 22
  virtual HRESULT BeforePutFormDataToDocument(IDispatch* node) = 0;                      // 23
  // 1 in ret when every node the form's fields are bound to exists below parent.
  virtual HRESULT CheckAllNodesExist(IDispatch* parent, LONG* ret) = 0;                  // 24
  virtual HRESULT GetNodeByXPath(BSTR path, IDispatch* parent, IDispatch** node) = 0;    // 25
  virtual HRESULT get_Dirty(LONG* dirty) = 0;                                            // 26
  virtual HRESULT put_Dirty(LONG dirty) = 0;
  // Keeps the DOM node (null clears it) for the automatic mapping of the
  // form's fields; with a started form the mapping is set up at once.
  virtual HRESULT SetAutoMap(IDispatch* node) = 0;                                       // 27
  virtual HRESULT get_MappingEnabled(LONG* enabled) = 0;                                 // 28
  virtual HRESULT put_MappingEnabled(LONG enabled) = 0;

protected:
  ~IQFTForm() = default;
};

inline constexpr IID IID_IQFTForm = pvGuid("48BA5B4E-D85E-4FC7-BBEC-4554265D6C55");
