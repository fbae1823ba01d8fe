#pragma once

#include "platform/com/pvdispatch.h"

// The form control's events, fired to its sinks through IDispatch::Invoke.
inline constexpr IID DIID__IQFTFormEvents = pvGuid("8E3BA8EA-63B4-4E42-AE2E-FB54E9E5E663");

// Their DISPIDs; the arguments are as the names say, `handled` by reference.
inline constexpr DISPID kQFTEventForceUpdate = 1;          // bDirection: 1 document to form, 0 form to document
inline constexpr DISPID kQFTEventOnTab = 2;                // TabFlags, handled
inline constexpr DISPID kQFTEventOnError = 3;              // errMsg, handled (never fired)
inline constexpr DISPID kQFTEventOnHelp = 4;               // helpId (0), handled
inline constexpr DISPID kQFTEventOnBeforeClosingForm = 5;  // bCancel
inline constexpr DISPID kQFTEventOnEnter = 6;              // handled
