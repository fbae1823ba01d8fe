#pragma once

class PVDocFormHost;

// The mouse in the windows of in-document forms, as their window hook
// reports it before the window sees it. Clicking from one form into another
// commits the first form's data to the document and deactivates it when the
// window is activated or the button pressed; the second form becomes active
// when the button is released. Clicking into the active form changes nothing.
void pvFormMouseActivate(PVDocFormHost& host);
void pvFormButtonDown(PVDocFormHost& host);
void pvFormButtonUp(PVDocFormHost& host);
// Between the activation or the press and the release hosts are not deleted.
bool pvFormClickInProgress();

// A key pressed inside the active form that moves through the document
// (Page Up, Page Down) goes to the document's view instead: the form's own
// fields keep Home, End and the arrows.
bool pvFormKeyGoesToView(const PVDocFormHost& host, unsigned virtualKey);
