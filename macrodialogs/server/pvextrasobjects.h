#pragma once

#include "platform/com/pvunknown.h"

// The four classes of PVExtras: FileDlg, FolderDlg, ColorChooser and
// Methods, each a dispatch object of the server's type library.
HRESULT pvCreateFileDlg(REFIID riid, void** object);
HRESULT pvCreateFolderDlg(REFIID riid, void** object);
HRESULT pvCreateColorChooser(REFIID riid, void** object);
HRESULT pvCreateMethods(REFIID riid, void** object);
// The server's objects alive now.
long pvExtrasLiveObjects();
