#pragma once

#include <functional>

class PVCommand;
class PVDocEditor;
class PVOperation;

// The style commands of the document (20838 to 20840 edit a rule of its
// style sheet, 467 deletes one, 20841 opens the Styles dialog, 20823, 20842
// and 20422 the style sheet editor, 20829 the quick styles) belong to the style editors, which lend
// their factory at start-up. Without one the commands are unknown.
using PVStyleCommandFactory = std::function<PVOperation*(PVDocEditor& editor, PVCommand& command)>;
void pvSetStyleCommandFactory(PVStyleCommandFactory factory);
// The operation of a style command; the unknown-command failure without a factory.
PVOperation* pvCreateStyleCommandOperation(PVDocEditor& editor, PVCommand& command);
