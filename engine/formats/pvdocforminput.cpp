/*
 * Carries a click from one form to another in two steps: activation or press takes the old form's
 * data and focus, and the release makes the clicked form active. Two flags shared by all documents
 * link the calls.
 */
#include "engine/formats/pvdocforminput.h"

#include "engine/formats/pvdocformhost.h"
#include "engine/formats/pvdocformhosts.h"

namespace {

bool gMouseActivating = false;
bool gButtonPending = false;

bool isActive(const PVDocFormHost& host) { return host.GetElement() == pvActiveFormNode(host.GetTarget()); }

// The active form of the host's document gives its data to the document
// and loses the focus.
void leaveActiveForm(PVDocFormHost& host) {
  if (!pvActiveFormNode(host.GetTarget())) return;
  // The data must go first, while the form is still the active one.
  pvRefreshDocFormHost(host.GetTarget());
  pvCloseDocFormHost(host.GetTarget());
}

}  // namespace

void pvFormMouseActivate(PVDocFormHost& host) {
  if (gMouseActivating || isActive(host)) return;
  gMouseActivating = true;
  leaveActiveForm(host);
}

void pvFormButtonDown(PVDocFormHost& host) {
  // Activation has already run leaveActiveForm, so the press only hands the click on to the
  // release.
  if (gMouseActivating) {
    gMouseActivating = false;
    gButtonPending = true;
    return;
  }
  if (isActive(host)) {
    gButtonPending = false;
    return;
  }
  gButtonPending = true;
  leaveActiveForm(host);
}

void pvFormButtonUp(PVDocFormHost& host) {
  // Read before both flags are cleared; a release after a press in the active form activates
  // nothing.
  const bool pending = gButtonPending;
  gMouseActivating = gButtonPending = false;
  if (pending) pvMakeDocFormHostActive(host);
}

bool pvFormClickInProgress() { return gMouseActivating || gButtonPending; }

bool pvFormKeyGoesToView(const PVDocFormHost& host, unsigned virtualKey) {
  constexpr unsigned kPageUp = 0x21, kPageDown = 0x22;
  return (virtualKey == kPageUp || virtualKey == kPageDown) && pvActiveFormNode(host.GetTarget());
}
