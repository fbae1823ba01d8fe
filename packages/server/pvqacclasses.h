/*
 * Holds the identifiers that the class objects, the registration and the type library share;
 * unregistering looks entries up by these same values, so a changed one leaves earlier
 * registrations behind.
 */
#pragma once

#include "platform/com/pvregistrar.h"

// The classes of the package reader server and their registration.
inline constexpr CLSID CLSID_QACFileProvider = pvGuid("E779F8C1-4D0A-400C-9B1B-DF195DD760DC");
inline constexpr CLSID CLSID_QACFileQAC = pvGuid("C888441A-410A-4B59-8C19-0B76A677A722");
inline constexpr CLSID CLSID_QACFileAsset = pvGuid("6E4AB749-108B-4711-822E-1C321405B063");
inline constexpr CLSID CLSID_QACFileProperty = pvGuid("C84E4EA0-F69B-4977-832C-1F0E75C2E40A");
inline constexpr GUID LIBID_QACFileReadLib = pvGuid("8A2B97E4-AF53-422B-B416-E51F52208302");
inline constexpr GUID APPID_QACFileRead = pvGuid("7655820C-FA26-431D-B7E3-67B90BBC7E24");
