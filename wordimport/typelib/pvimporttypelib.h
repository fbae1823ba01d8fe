#pragma once

#include "platform/com/pvguid.h"
#include "platform/com/pvtypelibdata.h"

#include <string_view>

// The import's type library QNWDEXCLib: the walker and its items, the
// script globals, the event handler, the import controller and driver, and
// the document chooser.
inline constexpr GUID LIBID_QNWDEXCLib = pvGuid("C0857EAA-3003-42C8-9E64-CE9249200CE2");
inline constexpr IID IID_IWordDocumentIterator = pvGuid("190D0D2A-01D1-40E2-B5AB-5808BE281469");
inline constexpr IID IID_IWordObject = pvGuid("947AFC67-4FA4-4F6C-BF7B-69743926345B");
inline constexpr IID IID_IScriptGlobals = pvGuid("FE59FA2D-099F-43DD-B5E3-79DB257CB238");
inline constexpr IID IID_IOpenEventHandler = pvGuid("E2AEF64D-6DA3-4C9B-872D-BAB77D5D6D74");
inline constexpr IID IID_IOpenController = pvGuid("58AB8850-0AFA-4AD9-B89B-6679327B8D8D");
inline constexpr IID IID_IWordConvertUI = pvGuid("1ED5B92B-2B80-47D8-A5A7-0FE3C885D061");
inline constexpr IID IID_IWordOpenUI = pvGuid("9DE14B34-5F65-4913-8741-B503EEA800E7");
inline constexpr CLSID CLSID_OpenController = pvGuid("AF1F635E-4DEA-4F2D-AABA-3F37EBAD4016");
inline constexpr CLSID CLSID_WordObject = pvGuid("3369A66C-0F55-4A71-83A5-84D7C222F33D");
inline constexpr CLSID CLSID_ScriptGlobals = pvGuid("ADDE730E-EA47-4C96-8CD8-40134DB51160");
inline constexpr CLSID CLSID_OpenEventHandler = pvGuid("AA5B9FE6-7111-4326-8D4C-0B1A2EB85CF2");
inline constexpr CLSID CLSID_WordDocumentIterator = pvGuid("B7EB5D19-BF74-438E-816C-B021B69670A3");
inline constexpr CLSID CLSID_WordOpen = pvGuid("C093CD0B-4F86-4988-AC01-DE61542DFAFE");
inline constexpr CLSID CLSID_WordConvert = pvGuid("10BAAB31-B8E7-4B43-A6DB-B40528DB5742");

// The kinds of walked items.
enum enWordObjectType : LONG {
  wotUnspecified = -1,
  wotParagraph = 1,
  wotTextRange = 2,
  wotBuiltInCharacterStyleRange = 3,
  wotNamedCharacterStyleRange = 4,
  wotHyperlink = 5,
  wotInlineShape = 6,
  wotShape = 7,
  wotMailMergeField = 8,
  wotField = 9,
  wotTOC = 10,
  wotTOA = 11,
  wotTOF = 12,
  wotTable = 13,
  wotParagraphEnd = 14,
  wotDocument = 15,
  wotFootnote = 16,
  wotEndnote = 17,
};

// The flags of one run search.
enum enBuiltInCharacterStyles : LONG { bicsBold = 1, bicsItalic = 2, bicsUnderline = 4, bicsAll = 255 };

// The result of every event of the import script.
enum enOpenEventReturns : LONG { oerFailed = -1, oerRule = 1, oerEvent = 2, oerDefault = 3 };

// Declared for scripts; no member uses it.
enum enScriptRuleType : LONG {
  srtBuiltInCharacterStyle = 0,
  srtNamedCharacterStyle = 1,
  srtParagraph = 2,
  srtEvent = 3,
  srtUndefined = 4,
};

const PVTlLibrary& pvImportTypeLibrary();
// The type information of an interface of the library; owned by the library.
ITypeInfo* pvImportTypeInfo(REFGUID guid);

// The library's registration under the module that serves its classes.
HRESULT pvRegisterImportTypeLib(std::u16string_view modulePath);
HRESULT pvUnregisterImportTypeLib();
