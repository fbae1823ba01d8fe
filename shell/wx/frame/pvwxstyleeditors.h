#pragma once

class wxWindow;

// The style editors' windows over the main frame: the style-sheet editor,
// the "Style" property sheet of the style commands with its preview in the
// web browser control; and taken out again when the frame goes.
void pvInstallWxStyleEditors(wxWindow* frame);
void pvRemoveWxStyleEditors();
