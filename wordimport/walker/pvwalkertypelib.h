#pragma once

#include "platform/com/pvguid.h"
#include "platform/com/pvtypelibdata.h"

// The walker's type library QNWDEXCLib: the walker and its items.
inline constexpr GUID LIBID_QNWDEXCLib = pvGuid("5E3D2B40-7C1A-4E8B-A4F2-91C0D6E7A100");
inline constexpr IID IID_IWordDocumentIterator = pvGuid("190D0D2A-01D1-40E2-B5AB-5808BE281469");
inline constexpr IID IID_IWordObject = pvGuid("947AFC67-4FA4-4F6C-BF7B-69743926345B");
inline constexpr CLSID CLSID_WordDocumentIterator = pvGuid("B7EB5D19-BF74-438E-816C-B021B69670A3");
inline constexpr CLSID CLSID_WordObject = pvGuid("3369A66C-0F55-4A71-83A5-84D7C222F33D");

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

const PVTlLibrary& pvWalkerTypeLibrary();
// The type information of an interface of the library; owned by the library.
ITypeInfo* pvWalkerTypeInfo(REFGUID guid);

// Makes the walker and item classes creatable in this process by class id
// (CoCreateInstance), as the walker creates its items.
HRESULT pvRegisterWalkerClasses();
void pvRevokeWalkerClasses();
