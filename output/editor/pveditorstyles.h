#pragma once

#include "output/rules/pvstylesource.h"
#include "platform/com/pvdispatch.h"
#include "platform/com/pvunknown.h"

// The editor's Application object, created by its ProgID: in the editor's
// own process its class object answers, from another program the running
// editor's. S_OK with a null object when there is no editor to reach (the
// class is not registered, or its object lacks the interface); any other
// failure of the creation is returned.
HRESULT attachToEditor(PVComPtr<IDispatch>& application);

class RuleSetBuilder;

// The rules of one style sheet object (DOMCSSStyleSheet) into the builder,
// each selector of a group a rule of its own: kRead, or how reading ended.
StyleRulesRead::Status readSheetRules(IDispatch* sheet, RuleSetBuilder& builder);

// The style rules and image descriptions of the editor's active document,
// read through its automation objects: its style sheets in order, each
// rule's selector group one rule per selector, cascaded.
class EditorStyleSource final : public StyleSource {
public:
  // `application`: the attached editor, or null when there is none;
  // `attachFailed` says that attaching failed outright.
  explicit EditorStyleSource(PVComPtr<IDispatch> application, bool attachFailed = false)
      : application_(std::move(application)), attachFailed_(attachFailed) {}

  void readImageDescriptions(ImageDescriptionTable& table) override;
  StyleRulesRead readStyleRules() override;

private:
  PVComPtr<IDispatch> application_;
  bool attachFailed_;
};
