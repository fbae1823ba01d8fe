#pragma once

#include <string>

class PVDocument;

// The display rule that the element wizard gives a new element type: appended
// to the style sheet of the document's type, in the sheet's own encoding, so
// that the normal view shows the element at once as a block or inline.
// Shows message 7020 and returns false when the sheet cannot be read or written.
bool appendWizardStyleRule(const PVDocument& document, const std::u16string& element,
                           const std::u16string& description, bool block, bool preformatted);

// The same for a sheet named by its path; a missing sheet is created.
bool appendWizardStyleRuleTo(const std::u16string& sheetPath, const std::u16string& element,
                             const std::u16string& description, bool block, bool preformatted);

// The rule's text, lines ended by CR LF; "*/" in the description is broken
// up so that it cannot end the comment early.
std::u16string wizardStyleRuleText(const std::u16string& element, const std::u16string& description, bool block,
                                   bool preformatted);
