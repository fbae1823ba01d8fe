/*
 * Declares the factories that turn a drop command into the action that runs it. They share one
 * signature so that a table can hold them as plain function pointers. The caller owns the returned
 * action, which keeps a reference to its command and so must not outlive it.
 */
#pragma once

#include <memory>

class PVDocEditor;
class PVFxAction;
class PVFxCommand;
class PVFxVariables;

// The makers of the verbs' actions, one a verb; the verb table
// (pvfxverbs.cpp) names them.
using PVFxActionMaker = std::unique_ptr<PVFxAction> (*)(PVDocEditor* target, PVFxCommand& command,
                                                        PVFxVariables& contextVariables);

std::unique_ptr<PVFxAction> pvMakeFxHtml(PVDocEditor*, PVFxCommand&, PVFxVariables&);
std::unique_ptr<PVFxAction> pvMakeFxSurround(PVDocEditor*, PVFxCommand&, PVFxVariables&);
std::unique_ptr<PVFxAction> pvMakeFxSelectDropPoint(PVDocEditor*, PVFxCommand&, PVFxVariables&);
std::unique_ptr<PVFxAction> pvMakeFxSetAttribute(PVDocEditor*, PVFxCommand&, PVFxVariables&);
std::unique_ptr<PVFxAction> pvMakeFxRemoveAll(PVDocEditor*, PVFxCommand&, PVFxVariables&);
std::unique_ptr<PVFxAction> pvMakeFxUpdateBackground(PVDocEditor*, PVFxCommand&, PVFxVariables&);
// Building this action already appends its NAME and VALUE to the variables, which is why the
// makers take them by mutable reference and why the order in which commands are built matters.
std::unique_ptr<PVFxAction> pvMakeFxMacro(PVDocEditor*, PVFxCommand&, PVFxVariables&);
std::unique_ptr<PVFxAction> pvMakeFxLaunchDialog(PVDocEditor*, PVFxCommand&, PVFxVariables&);
std::unique_ptr<PVFxAction> pvMakeFxDtc(PVDocEditor*, PVFxCommand&, PVFxVariables&);
std::unique_ptr<PVFxAction> pvMakeFxCopyFile(PVDocEditor*, PVFxCommand&, PVFxVariables&);
std::unique_ptr<PVFxAction> pvMakeFxScript(PVDocEditor*, PVFxCommand&, PVFxVariables&);
std::unique_ptr<PVFxAction> pvMakeFxExternalCommands(PVDocEditor*, PVFxCommand&, PVFxVariables&);
