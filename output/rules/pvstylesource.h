#pragma once

#include "output/rules/pvimagedescription.h"
#include "output/rules/pvstylerule.h"

// Where the sheet writers take the style rules and image descriptions
// from: the editor's active document.
struct StyleRulesRead {
  enum Status {
    kRead,          // the rules (perhaps none)
    kUnavailable,   // no editor, no document, no style sheets
    kModelFailed,   // a call into the editor's objects failed on the way
  };
  Status status = kUnavailable;
  RuleList rules;
};

class StyleSource {
public:
  virtual ~StyleSource() = default;
  // Appends to the table what can be read; reports nothing.
  virtual void readImageDescriptions(ImageDescriptionTable& table) = 0;
  virtual StyleRulesRead readStyleRules() = 0;
};
