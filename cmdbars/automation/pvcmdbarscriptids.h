#pragma once

#include "platform/com/pvguid.h"

// The interfaces of the command-bar automation objects in the editor's type
// library.
inline constexpr IID IID_CommandBars = pvGuid("E1E37B2D-737A-11D2-8402-0060971BB8EB");
inline constexpr IID IID_CommandBar = pvGuid("E1E37B36-737A-11D2-8402-0060971BB8EB");
inline constexpr IID IID_CommandBarControls = pvGuid("E1E37B39-737A-11D2-8402-0060971BB8EB");
inline constexpr IID IID_CommandBarControl = pvGuid("E1E37B3C-737A-11D2-8402-0060971BB8EB");
inline constexpr IID IID_CommandBarButton = pvGuid("E1E37B3F-737A-11D2-8402-0060971BB8EB");
inline constexpr IID IID_CommandBarPopup = pvGuid("E1E37B42-737A-11D2-8402-0060971BB8EB");
