/*
 * Holds the identifiers that tie the server together: the class object table, the registration and
 * the type library data all refer to these constants. COM clients find the classes by the same
 * values, so a changed value no longer matches what is already registered.
 */
#pragma once

#include "platform/com/pvguid.h"

// The classes and interfaces of the PVExtras server.
inline constexpr GUID LIBID_PVEXTRASLib = pvGuid("416DA202-072C-48E4-B911-EF9490E52A28");
inline constexpr CLSID CLSID_FileDlg = pvGuid("D1994B7B-E85D-4D07-A0C1-402417C44D0B");
inline constexpr CLSID CLSID_FolderDlg = pvGuid("959784C3-C135-4DFF-8B33-C2348D395120");
inline constexpr CLSID CLSID_ColorChooser = pvGuid("BFE1392A-78C3-48A4-A905-8ED797E4BF3F");
inline constexpr CLSID CLSID_Methods = pvGuid("EDFBB104-6245-44F2-830A-03136070C3EB");
inline constexpr IID IID_IFileDlg = pvGuid("E844E598-51A0-4DA0-98B9-5EAEAD603E53");
inline constexpr IID IID_IFolderDlg = pvGuid("4128EA37-8F22-4551-BEDE-39E9C99FA005");
inline constexpr IID IID_IColorChooser = pvGuid("EF37D7ED-7260-4B18-B23E-9A6EEEFDCA2F");
inline constexpr IID IID_IMethods = pvGuid("EBF3EA51-8868-4439-9E7A-FDA8B5BF8650");

// The categories the dialog classes are listed in.
inline constexpr GUID CATID_SafeForInitializing = pvGuid("7DD95802-9882-11CF-9FA9-00AA006C42C4");
// Both category identifiers are COM's well-known ones, not this server's own, so their values are
// fixed.
inline constexpr GUID CATID_SafeForScripting = pvGuid("7DD95801-9882-11CF-9FA9-00AA006C42C4");
