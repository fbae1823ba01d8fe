/*
 * Notes each open document's freeze level before a macro and brings it back down afterwards.
 */
#include "automation/document/pvformattingrun.h"

#include "automation/dom/pvdocumentobj.h"
#include "automation/dom/pvdomobserver.h"

#include <unordered_map>

bool PVFormattingReleasingRun::Run(const PVMacroSource& request) {
  std::unordered_map<PVDocumentObj*, int> before;
  for (PVDocumentObj* document : pvDOMObserver().Documents()) before[document] = document->GetFormattingFreezes();
  const bool ran = engine_.Run(request);
  // The list is fetched again, since the macro may have closed or opened documents; one missing
  // from the map is released down to 0.
  for (PVDocumentObj* document : pvDOMObserver().Documents()) {
    const auto found = before.find(document);
    document->ReleaseFormattingFreezesAbove(found == before.end() ? 0 : found->second);
  }
  return ran;
}
