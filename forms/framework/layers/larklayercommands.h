#pragma once

#include "base/core/pvtypes.h"

class CLayerFmt;
class ILarkLayerDesigner;

// Runs the layer dialog (its logic, CLayerFmtDlg, in a window) over the list
// and the design view, modally; true for OK. The window layer installs it;
// without one the dialog ends as with Cancel.
using LarkLayerDialogRunner = bool (*)(CLayerFmt& layers, ILarkLayerDesigner& designer);
void LarkSetLayerDialogRunner(LarkLayerDialogRunner runner);

// The design view's current-layer message (0x8211, the layer id): the layer
// of the id becomes the current one; when objects of the current layer
// cannot be edited now (or only the current layer may be), the selection
// goes and the Select tool is chosen; the view is redrawn. An id that names
// no layer, or the current one, changes nothing.
void LarkOnCurrentLayerMessage(ILarkLayerDesigner& designer, PVInt32 layerId);

// The design view's Layers command (60441): the layer dialog inside an undo
// step (26678), recorded when the dialog ends with OK and dropped otherwise.
// True for OK.
bool LarkOnLayersCommand(ILarkLayerDesigner& designer);
