#pragma once

#include "automation/pvautomationobject.h"
#include "platform/com/pvguid.h"
#include "platform/com/pvunknown.h"

#include <optional>
#include <string>

class PVCommand;
class PVRangeObj;

inline constexpr IID IID_Font = pvGuid("3BBEE98A-742B-11D2-BD0A-00A024C36143");

// Inline HTML markup at the selection: each member sends the command of the
// matching toolbar button, so it is undone and recorded like the button.
// The states are read at the active document's selection; bound to a
// Range, the commands act on the Range lent as the selection.
class PVFontObj final : public PVAutomationObject<PVFontObj> {
public:
  static constexpr IID kInterface = IID_Font;
  static std::span<const PVMember<PVFontObj>> Members();

  explicit PVFontObj(PVRangeObj* range = nullptr);

  // -1 when the active selection lies in an element of that name, else 0.
  LONG IsInside(const char16_t* elementName) const;
  // Sends the toggle when the state asks for a change: -1 outside the
  // element, 0 inside, 3 (toggle) always; any other state sends nothing.
  HRESULT SetInlineMarkup(LONG state, int commandId, const char16_t* elementName);
  // The first non-empty value of the attribute on the FONT elements at and
  // above the selection of an HTML document; none otherwise.
  std::optional<std::u16string> GetFontAttribute(const char16_t* attribute) const;
  // The command to the active editor, or to the bound Range's.
  HRESULT RunCommand(PVCommand& command);

private:
  PVComPtr<PVRangeObj> range_;
};
