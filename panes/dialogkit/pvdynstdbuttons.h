#pragma once

#include "panes/dialogkit/pvdyngeometry.h"

#include "base/core/pvtypes.h"

class PVDynButton;
class PVDynDialog;

// The buttons most kit dialogs end with; a null position leaves them to
// the placement rules. Only OK takes a command.
inline constexpr PVUInt16 kDynOkCaption = 3797;
inline constexpr PVUInt16 kDynCancelCaption = 3700;
inline constexpr PVUInt16 kDynCloseCaption = 3798;
inline constexpr PVUInt16 kDynExtraCaption = 3796;

// OK (id 1): closes the dialog, made its default button.
PVDynButton* AddDynDialogOkButton(const PVDynPoint* position, PVDynDialog* dialog, PVInt32 commandId);
// Cancel (id 2): closes the dialog, its cancel button.
PVDynButton* AddDynDialogStdButton(const PVDynPoint* position, PVDynDialog* dialog);
// Close (id 2): closes the dialog, its cancel button.
PVDynButton* AddDynDialogDismissButton(const PVDynPoint* position, PVDynDialog* dialog);
// The extra button (id 4): leaves the dialog open.
PVDynButton* AddDynDialogExtraButton(const PVDynPoint* position, PVDynDialog* dialog);
