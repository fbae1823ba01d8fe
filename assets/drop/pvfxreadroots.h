#pragma once

#include <string>
#include <string_view>

class PVFxVariables;

// Where drop commands may read markup, scripts and command files from: the
// active document's folder, the asset root, the FX folders the variables
// name (WDDIR, FXSETnDIR, FXCMDDIR, DOCDIR) and the program's data folder
// with its customizations. Paths are resolved against the active document, with their links.
bool pvFxMayRead(std::u16string_view path, const PVFxVariables& variables);
// The path as it names its file: resolved, with links; for telling two
// names of one file apart.
std::u16string pvFxFileKey(std::u16string_view path);
