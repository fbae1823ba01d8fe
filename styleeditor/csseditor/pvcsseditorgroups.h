#pragma once

#include "style/pvsheetmodel.h"

#include <string_view>

// Helpers the editor's group writers share.
PVCssRuleItem makeDeclaration(std::u16string_view property);
// A value term, when the text is not empty.
void addTerm(PVCssRuleItem& declaration, std::u16string_view text);
// Empties the rule's declaration of a shorthand; the next merge removes it.
void dropShorthand(PVCssRuleItem& rule, std::u16string_view property);
// The term (from 0) a side (top, right, bottom, left) takes of one to four.
int oneToFourTerm(int side, int termCount);
