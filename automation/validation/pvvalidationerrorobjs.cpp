/*
 * Gives scripts a document's validation messages as a list object and one object per message.
 * CreateValidationErrorList makes the list and fills it with copies; item then copies one message
 * again into an object that can outlive the list. Count and the message's type, level and text are
 * answered from these copies alone. Going to an error and making a range also need the active
 * editor: the first compares list serials and works on the document's own message, the second
 * compares editors and uses the copy's place.
 */
#include "automation/validation/pvvalidationerrorobjs.h"

#include "automation/pvmemberkinds.h"
#include "automation/range/pvrangeobj.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "model/doctype/pvvalidationerrors.h"
#include "model/document/pvdocument.h"
#include "platform/com/pvbstr.h"

#include <new>

namespace {

// Levels 0, 1 and 2 as stored; anything else is fatal.
constexpr LONG kFatalErrorLevel = 3;

// Null both for an editor without a document and for a document without a list, so callers need a
// single test.
const PVValidationErrors* currentMessagesOf(const PVDocEditor& editor) {
  const PVDocument* document = editor.GetDocument();
  return document ? document->GetValidationErrors() : nullptr;
}

// ---- ValidationErrorList ----

HRESULT count(PVValidationErrorListObj& self, PVInvokeArgs& args) {
  const PVValidationErrors* copy = self.GetCopy();
  return args.GiveLong(S_OK, copy ? copy->Count() : 0);
}

HRESULT item(PVValidationErrorListObj& self, PVInvokeArgs& args) {
  const PVValidationErrors* copy = self.GetCopy();
  const LONG index = args.Long(0);
  // The two ends differ. With two messages, index 3 gives null with S_OK, index 2 gives the copy
  // at position 1, and index 0 or below gives an object that has no message and fails on its
  // members.
  if (!copy || index > copy->Count()) return args.GiveDispatch(S_OK, nullptr);
  const PVValidationError* message = index >= 1 ? copy->Item(index - 1) : nullptr;
  IDispatch* out = nullptr;
  const HRESULT hr = pvCreateAutomationObject<PVValidationErrorObj>(IID_ValidationError,
                                                                    reinterpret_cast<void**>(&out), message,
                                                                    self.GetEditor());
  return args.GiveDispatch(hr, out);
}

// Only while the active document's messages are still the list this one
// was copied from.
HRESULT goToError(PVValidationErrorListObj& self, PVInvokeArgs& args) {
  PVDocEditor* editor = gActiveEditor;
  if (!editor) return E_FAIL;
  const PVValidationErrors* current = currentMessagesOf(*editor);
  // A serial tells a replaced list from the copied one even when both hold the same number of
  // messages. Without this test an old index could lead to an unrelated message.
  if (!current || current->Serial() != self.GetSourceSerial()) return E_FAIL;
  const LONG index = args.Long(0);
  // The message comes from the document's current list, not from the snapshot; the equal serials
  // are what let the script's index be used on it. An index without a message ends in E_FAIL, as
  // the null test below requires.
  PVValidationError* message = index >= 1 ? current->Item(index - 1) : nullptr;
  if (!message) return E_FAIL;
  // Scrolling depends on the editor having moved to the message. The view is activated, and S_OK
  // returned, in either case.
  if (editor->GoToMessage(*message))
    if (PVEditorDisplay* display = editor->GetMainDisplay()) display->ScrollCaretIntoView();
  if (PVEngineHost* host = gEngine ? gEngine->GetHost() : nullptr) host->ActivateEditorView(editor);
  return S_OK;
}

constexpr PVMember<PVValidationErrorListObj> kListMembers[] = {
    {0x1, kGet, count},
    {0x2, kGet, item},
    {0x3, kMethod, goToError},
};

// ---- ValidationError ----

template <class Give>
HRESULT withMessage(const PVValidationErrorObj& self, Give give) {
  // The shared guard of the type, level and text members: give runs only with a message present,
  // so the lambdas may take it by reference.
  const PVValidationError* message = self.GetMessage();
  return message ? give(*message) : E_FAIL;
}

HRESULT errorType(PVValidationErrorObj& self, PVInvokeArgs& args) {
  return withMessage(self, [&](const PVValidationError& message) { return args.GiveLong(S_OK, message.type); });
}

HRESULT errorLevel(PVValidationErrorObj& self, PVInvokeArgs& args) {
  return withMessage(self, [&](const PVValidationError& message) {
    // Both bounds matter: a stored 7 and a stored -1 are each reported as 3, while 2 stays 2.
    const bool known = message.level >= 0 && message.level < kFatalErrorLevel;
    return args.GiveLong(S_OK, known ? message.level : kFatalErrorLevel);
  });
}

HRESULT errorMessage(PVValidationErrorObj& self, PVInvokeArgs& args) {
  return withMessage(self, [&](const PVValidationError& message) {
    return args.GiveString(S_OK, pvAllocBstr(message.message));
  });
}

// A Range over the message's place, while the message's document is active.
HRESULT range(PVValidationErrorObj& self, PVInvokeArgs& args) {
  const PVValidationError* message = self.GetMessage();
  PVDocEditor* editor = gActiveEditor;
  // Comparing editors, not serials, means the range still works after the document's messages were
  // cleared, because the place is taken from the item's own copy.
  if (!editor || !message || editor != self.GetEditor() || !message->place) return args.GiveDispatch(E_FAIL, nullptr);
  const PVCaretPos place(*message->place, editor, true);
  IDispatch* out = nullptr;
  const HRESULT hr = CreateRangeObj(&place, &out);
  return args.GiveDispatch(hr, out);
}

constexpr PVMember<PVValidationErrorObj> kErrorMembers[] = {
    {0x1, kGet, errorType},
    {0x2, kGet, errorLevel},
    {0x3, kGet, errorMessage},
    {0x4, kGet, range},
};

}  // namespace

PVValidationErrorListObj::PVValidationErrorListObj() = default;
// Defined here, where PVValidationErrors is complete; the header only declares it, and the
// unique_ptr member needs the full type to delete it.
PVValidationErrorListObj::~PVValidationErrorListObj() = default;

// Must run once the object exists and before a script gets it, since the constructor leaves the
// copy, serial and editor unset.
void PVValidationErrorListObj::Fill(PVDocEditor& editor) {
  editor_ = &editor;
  const PVDocument* document = editor.GetDocument();
  PVValidationErrors* messages = document ? document->GetValidationErrors() : nullptr;
  sourceSerial_ = messages ? messages->Serial() : 0;
  // Made before the early return, so a document without messages gives an empty list that counts
  // 0.
  copy_ = std::make_unique<PVValidationErrors>();
  if (!messages) return;
  for (PVInt32 i = 0; i < messages->Count(); ++i) copy_->AddCopy(*messages->Item(i));
}

std::span<const PVMember<PVValidationErrorListObj>> PVValidationErrorListObj::Members() { return kListMembers; }

// A null message is allowed and leaves message_ unset, which GetMessage reports as null. The
// editor is kept as a plain pointer and is not owned.
PVValidationErrorObj::PVValidationErrorObj(const PVValidationError* message, PVDocEditor* editor) : editor_(editor) {
  if (!message) return;
  message_ = std::make_unique<PVValidationErrors>();
  message_->AddCopy(*message);
}

PVValidationErrorObj::~PVValidationErrorObj() = default;

const PVValidationError* PVValidationErrorObj::GetMessage() const { return message_ ? message_->Item(0) : nullptr; }

std::span<const PVMember<PVValidationErrorObj>> PVValidationErrorObj::Members() { return kErrorMembers; }

// A null editor counts as success with a null result. The output is cleared first and set only
// after the list is filled, so a failed creation leaves null behind.
HRESULT CreateValidationErrorList(IDispatch** out, PVDocEditor* editor) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!editor) return S_OK;
  IDispatch* made = nullptr;
  const HRESULT hr = pvCreateAutomationObject<PVValidationErrorListObj>(IID_ValidationErrorList,
                                                                        reinterpret_cast<void**>(&made));
  if (FAILED(hr)) return hr;
  // The cast is sound because the object was created as this very class just above.
  static_cast<PVValidationErrorListObj*>(made)->Fill(*editor);
  *out = made;
  return S_OK;
}
