#pragma once

#include "automation/pvautomationobject.h"
#include "base/core/pvtypes.h"
#include "platform/com/pvguid.h"

#include <memory>

class PVDocEditor;
class PVValidationErrors;
struct PVValidationError;

inline constexpr IID IID_ValidationErrorList = pvGuid("AF2D4648-2049-4FE9-9227-C841D10742F4");
inline constexpr IID IID_ValidationError = pvGuid("38F802A9-B4D3-4D1B-BEA3-70B457CBD0C7");

// A snapshot of a document's validation messages: the copies are taken when
// the list is made, so later validations leave an existing list as it was.
// The document's own list is remembered by its serial only, to tell whether
// it is still the current one when a script goes to an error.
class PVValidationErrorListObj final : public PVAutomationObject<PVValidationErrorListObj> {
public:
  static constexpr IID kInterface = IID_ValidationErrorList;
  static std::span<const PVMember<PVValidationErrorListObj>> Members();

  PVValidationErrorListObj();
  ~PVValidationErrorListObj() override;

  void Fill(PVDocEditor& editor);
  const PVValidationErrors* GetCopy() const { return copy_.get(); }
  // 0 when the document had no list.
  PVUInt64 GetSourceSerial() const { return sourceSerial_; }
  PVDocEditor* GetEditor() const { return editor_; }

private:
  std::unique_ptr<PVValidationErrors> copy_;
  PVUInt64 sourceSerial_ = 0;
  PVDocEditor* editor_ = nullptr;
};

// One message of a list, copied; an object made for an index without a
// message answers E_FAIL to every member.
class PVValidationErrorObj final : public PVAutomationObject<PVValidationErrorObj> {
public:
  static constexpr IID kInterface = IID_ValidationError;
  static std::span<const PVMember<PVValidationErrorObj>> Members();

  PVValidationErrorObj(const PVValidationError* message, PVDocEditor* editor);
  ~PVValidationErrorObj() override;

  // Null for an object without a message.
  const PVValidationError* GetMessage() const;
  PVDocEditor* GetEditor() const { return editor_; }

private:
  std::unique_ptr<PVValidationErrors> message_;  // the one copy, its place registered like the document's
  PVDocEditor* editor_ = nullptr;
};

// A new list over the editor's document's messages; S_OK with null without
// an editor.
HRESULT CreateValidationErrorList(IDispatch** out, PVDocEditor* editor);
