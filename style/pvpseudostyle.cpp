#include "style/pvpseudostyle.h"

#include "style/pvcssruleset.h"
#include "style/pvstyleengine.h"

bool pvHasPseudoStyle(const PVStyleEngine& engine, const PVNode* element, PVDocType* docType, int pseudo) {
  PVCssMatchList matches;
  for (int set = 1; set <= 4; ++set) {
    engine.RuleSet(set).FindMatches(element, pseudo, docType, matches);
    if (!matches.empty()) return true;
  }
  return false;
}
