#pragma once

#include "platform/com/pvguid.h"

// The identifiers of the forms controls: the published interfaces that
// hosts reach a form and its controls through, the classes, and the
// member ids that hosts and scripts use.

// The form's frame interface (a Frame control answers it too), the
// controls collection, a control and a page.
inline constexpr IID IID_PVFmFrame = pvGuid("04598FC8-866C-11CF-AB7C-00AA00C08FCF");
inline constexpr IID IID_PVFmControls = pvGuid("04598FC7-866C-11CF-AB7C-00AA00C08FCF");
inline constexpr IID IID_PVFmControl = pvGuid("04598FC6-866C-11CF-AB7C-00AA00C08FCF");
inline constexpr IID IID_PVFmPage = pvGuid("5CEF5613-713D-11CE-80C9-00AA00611080");
// The events of the controls and of the form.
inline constexpr IID DIID_PVFmControlEvents = pvGuid("101561F5-D244-4A75-A226-6BA5DCF702B3");
inline constexpr IID DIID_PVFmFormEvents = pvGuid("E0BC3C29-3EFE-4C9F-BD3A-8DC238BFFB34");
// The library of the interfaces, the classes and the fm... constants.
inline constexpr GUID LIBID_PVForms = pvGuid("FB31636D-F20D-4034-9A3C-27E7BDBB025E");
inline constexpr unsigned short kPVFmLibraryMajor = 2;
inline constexpr unsigned short kPVFmLibraryMinor = 0;

inline constexpr CLSID CLSID_PVFmForm = pvGuid("C62A69F0-16DC-11CE-9E98-00AA00574A4F");
inline constexpr CLSID CLSID_PVFmLabel = pvGuid("F8F0DA4C-BE7C-419B-9A3E-09EA0655CC61");
inline constexpr CLSID CLSID_PVFmTextBox = pvGuid("6C09882A-C6C2-40BC-A003-6EA65291CB9C");
inline constexpr CLSID CLSID_PVFmCommandButton = pvGuid("43724FDD-E8EF-4168-956F-D913E060003A");
inline constexpr CLSID CLSID_PVFmCheckBox = pvGuid("1C08FE19-3736-4201-85B6-BDDCB1C7E686");
inline constexpr CLSID CLSID_PVFmOptionButton = pvGuid("EC6F6740-00C2-4113-8CC6-062EBCF5DA8E");
inline constexpr CLSID CLSID_PVFmListBox = pvGuid("9CAA44D3-0905-420A-81F1-AF31F2BEA0A6");
inline constexpr CLSID CLSID_PVFmComboBox = pvGuid("1C95F91C-0BF6-4BC7-B6D1-1DB647B0E5A6");
inline constexpr CLSID CLSID_PVFmFrameControl = pvGuid("6E28A6FC-9CF2-4096-B530-573C6CEEAB91");

// The designer's command group and the commands that carry a meaning here.
inline constexpr GUID CGID_PVFmDesigner = pvGuid("DE4BA900-59CA-11CF-9592-444553540000");
inline constexpr unsigned long kPVFmCmdHasSelection = 12;
inline constexpr unsigned long kPVFmCmdCopy = 15;
inline constexpr unsigned long kPVFmCmdCut = 16;
inline constexpr unsigned long kPVFmCmdClear = 17;
inline constexpr unsigned long kPVFmCmdPaste = 26;
inline constexpr unsigned long kPVFmCmdRedo = 29;
inline constexpr unsigned long kPVFmCmdSelectAll = 31;
inline constexpr unsigned long kPVFmCmdUndo = 43;
inline constexpr unsigned long kPVFmCmdLast = 92;
inline constexpr unsigned long kPVFmCmdExtra = 103;
// Command states as OLECMDF_ flags.
inline constexpr unsigned long kPVFmCmdSupported = 1;
inline constexpr unsigned long kPVFmCmdEnabled = 2;
inline constexpr unsigned long kPVFmCmdLatched = 4;

// Member ids.
inline constexpr long kPVFmIdValue = 0;
inline constexpr long kPVFmIdDesignMode = 384;
inline constexpr long kPVFmIdCaption = -518;
inline constexpr long kPVFmIdText = -517;
inline constexpr long kPVFmIdEnabled = -514;
inline constexpr long kPVFmIdBackColor = -501;
inline constexpr long kPVFmIdForeColor = -513;
inline constexpr long kPVFmIdName = 0x100;
inline constexpr long kPVFmIdLeft = 0x101;
inline constexpr long kPVFmIdTop = 0x102;
inline constexpr long kPVFmIdWidth = 0x103;
inline constexpr long kPVFmIdHeight = 0x104;
inline constexpr long kPVFmIdVisible = 0x105;
inline constexpr long kPVFmIdSetFocus = 0x106;
inline constexpr long kPVFmIdAddItem = 0x107;
inline constexpr long kPVFmIdList = 0x108;
inline constexpr long kPVFmIdListIndex = 0x109;
inline constexpr long kPVFmIdListCount = 0x10A;
inline constexpr long kPVFmIdClear = 0x10B;
inline constexpr long kPVFmIdTextAlign = 0x10C;
inline constexpr long kPVFmIdLocked = 0x10D;
inline constexpr long kPVFmIdControls = 0x110;
inline constexpr long kPVFmIdActiveControl = 0x111;
inline constexpr long kPVFmIdSelected = 0x112;
inline constexpr long kPVFmIdCount = 0x120;
inline constexpr long kPVFmIdItem = 0;  // the collection's default member

// The system colours the controls start with, as OLE_COLOR values
// (GUID_OleColor, platform/com/pvtypelibdata.h).
inline constexpr unsigned long kPVFmColorWindow = 0x80000005;
inline constexpr unsigned long kPVFmColorWindowText = 0x80000008;
inline constexpr unsigned long kPVFmColorButtonFace = 0x8000000F;
inline constexpr unsigned long kPVFmColorButtonText = 0x80000012;

// Events.
inline constexpr long kPVFmEventClick = -600;
inline constexpr long kPVFmEventDblClick = -601;
inline constexpr long kPVFmEventKeyPress = -603;
inline constexpr long kPVFmEventChange = 2;
inline constexpr long kPVFmEventGotFocus = 3;
inline constexpr long kPVFmEventLostFocus = 4;

// The form's design-mode property: -1 designing, -2 running.
inline constexpr long kPVFmDesignModeOn = -1;
inline constexpr long kPVFmDesignModeOff = -2;
