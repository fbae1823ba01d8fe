#pragma once

#include <memory>
#include <string_view>

class PVDocEditor;
class PVFxAction;
class PVFxCommand;
class PVFxVariables;

// The action of the verb the name gives (compared ignoring case), built for
// the target with the context's variables; null for a name that is no verb.
std::unique_ptr<PVFxAction> pvMakeFxAction(std::u16string_view name, PVDocEditor* target, PVFxCommand& command,
                                           PVFxVariables& contextVariables);
