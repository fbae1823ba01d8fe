#pragma once

#include "forms/runtime/server/qfwindowsystem.h"

#include <memory>

// The toolkit's window of a started form: a dialog (popup) or a panel
// (child) whose client area the form window of the view fills.
std::unique_ptr<QFFormWindow> qfCreateWxFormWindow(const QFFormWindowSpec& spec, CLarkRunView& view,
                                                   QFFormCloseRequest onClose);
