/*
 * Fixes the identities of the object model: the GUIDs of the library and its interfaces, and the
 * member ids that IDispatch callers pass. The tables behind pvWordTypeLibrary use these constants,
 * and pvWordTypeInfo takes one of the GUIDs to find an interface's type information. Ids and GUIDs
 * are a contract with callers, so existing values have to stay as they are.
 */
#pragma once

#include "platform/com/pvguid.h"
#include "platform/com/pvtypelibdata.h"

// The word processor's object model as the import calls it: one type
// library of dual interfaces. Members outside it answer DISP_E_MEMBERNOTFOUND.

inline constexpr GUID LIBID_PVWordModel = pvGuid("6B0E2C71-3F0A-4C55-9D1E-2A7C9E51B001");
// The interface ids count up in hexadecimal in their last digits, from B010 to B023, so B01F is
// followed by B020. A new interface takes the next free number and also needs an entry in
// kInterfaces.
inline constexpr IID IID_PVWdApplication = pvGuid("6B0E2C71-3F0A-4C55-9D1E-2A7C9E51B010");
inline constexpr IID IID_PVWdDocuments = pvGuid("6B0E2C71-3F0A-4C55-9D1E-2A7C9E51B011");
inline constexpr IID IID_PVWdDocument = pvGuid("6B0E2C71-3F0A-4C55-9D1E-2A7C9E51B012");
inline constexpr IID IID_PVWdWindow = pvGuid("6B0E2C71-3F0A-4C55-9D1E-2A7C9E51B013");
inline constexpr IID IID_PVWdView = pvGuid("6B0E2C71-3F0A-4C55-9D1E-2A7C9E51B014");
inline constexpr IID IID_PVWdSubdocuments = pvGuid("6B0E2C71-3F0A-4C55-9D1E-2A7C9E51B015");
inline constexpr IID IID_PVWdCollection = pvGuid("6B0E2C71-3F0A-4C55-9D1E-2A7C9E51B016");
inline constexpr IID IID_PVWdParagraph = pvGuid("6B0E2C71-3F0A-4C55-9D1E-2A7C9E51B017");
inline constexpr IID IID_PVWdRange = pvGuid("6B0E2C71-3F0A-4C55-9D1E-2A7C9E51B018");
inline constexpr IID IID_PVWdFind = pvGuid("6B0E2C71-3F0A-4C55-9D1E-2A7C9E51B019");
inline constexpr IID IID_PVWdFont = pvGuid("6B0E2C71-3F0A-4C55-9D1E-2A7C9E51B01A");
inline constexpr IID IID_PVWdStyle = pvGuid("6B0E2C71-3F0A-4C55-9D1E-2A7C9E51B01B");
inline constexpr IID IID_PVWdHyperlink = pvGuid("6B0E2C71-3F0A-4C55-9D1E-2A7C9E51B01C");
inline constexpr IID IID_PVWdField = pvGuid("6B0E2C71-3F0A-4C55-9D1E-2A7C9E51B01D");
inline constexpr IID IID_PVWdInlineShape = pvGuid("6B0E2C71-3F0A-4C55-9D1E-2A7C9E51B01E");
inline constexpr IID IID_PVWdShape = pvGuid("6B0E2C71-3F0A-4C55-9D1E-2A7C9E51B01F");
inline constexpr IID IID_PVWdTable = pvGuid("6B0E2C71-3F0A-4C55-9D1E-2A7C9E51B020");
inline constexpr IID IID_PVWdCell = pvGuid("6B0E2C71-3F0A-4C55-9D1E-2A7C9E51B021");
inline constexpr IID IID_PVWdNote = pvGuid("6B0E2C71-3F0A-4C55-9D1E-2A7C9E51B022");
inline constexpr IID IID_PVWdSpanned = pvGuid("6B0E2C71-3F0A-4C55-9D1E-2A7C9E51B023");

// Member ids, one per name across the interfaces.
enum PVWdId : DISPID {
  // Zero is DISPID_VALUE, which Automation calls when no member is named; that is what makes Item
  // the default.
  kWdIdItem = 0,  // the default member of collections
  // The following ids count on from here: kWdIdVersion is 2 and kWdIdSelection 61. Inserting a
  // name in the middle would shift the later ones, so add new names at the end.
  kWdIdCount = 1,
  kWdIdVersion,
  kWdIdDocuments,
  kWdIdActiveWindow,
  kWdIdQuit,
  kWdIdOpen,
  kWdIdParagraphs,
  kWdIdContent,
  // One id can differ in kind by interface: a method with arguments on Document, a property on
  // Paragraph or Table.
  kWdIdRange,
  kWdIdStyles,
  kWdIdTablesOfContents,
  kWdIdTablesOfAuthorities,
  kWdIdSubdocuments,
  kWdIdAcceptAllRevisions,
  kWdIdName,
  kWdIdFullName,
  kWdIdClose,
  kWdIdVisible,
  kWdIdView,
  kWdIdType,
  kWdIdSplitSpecial,
  kWdIdActivePane,
  kWdIdExpanded,
  kWdIdStyle,
  kWdIdStart,
  kWdIdEnd,
  kWdIdText,
  kWdIdDuplicate,
  kWdIdFind,
  kWdIdFont,
  kWdIdTables,
  kWdIdHyperlinks,
  kWdIdFields,
  kWdIdInlineShapes,
  kWdIdShapeRange,
  kWdIdFootnotes,
  kWdIdEndnotes,
  kWdIdIsEndOfRowMark,
  kWdIdSelect,
  kWdIdCopyAsPicture,
  kWdIdWrap,
  kWdIdForward,
  kWdIdExecute,
  kWdIdBold,
  kWdIdItalic,
  kWdIdUnderline,
  kWdIdSize,
  kWdIdNameLocal,
  kWdIdAddress,
  kWdIdSubAddress,
  kWdIdTextToDisplay,
  kWdIdCode,
  kWdIdResult,
  kWdIdWidth,
  kWdIdHeight,
  kWdIdAnchor,
  kWdIdRows,
  kWdIdColumns,
  kWdIdCell,
  kWdIdReference,
  // Stands last rather than beside the other window members, which leaves the ids before it
  // unchanged.
  kWdIdSelection,
};

// Returns the constant description itself; nothing is loaded and nothing has to be released.
const PVTlLibrary& pvWordTypeLibrary();
// The type information of an interface of the library; owned by the library.
ITypeInfo* pvWordTypeInfo(REFGUID guid);
