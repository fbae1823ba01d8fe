/*
 * Describes the word processor's object model in constant tables and turns them into COM type
 * information on request. A member table gives one interface's ids, kinds, names, parameters and
 * results, the types written as text; kInterfaces joins the tables to names and IIDs, and kLibrary
 * gathers the interfaces. pvWordTypeLibrary hands out that description as it stands, while
 * pvWordTypeInfo loads it once into an ITypeLib and looks interfaces up there by GUID. The loaded
 * library is the only state kept between calls, and it stays referenced so that the pointers
 * handed out remain valid.
 */
#include "wordimport/model/pvwordtypelib.h"

#include "platform/com/pvtypelib.h"
#include "platform/com/pvunknown.h"

namespace {

// Short names for the kinds that the member rows repeat. A property that can be set takes two rows
// with the same id, one kGet and one kPut, and only the kind tells them apart.
constexpr INVOKEKIND kGet = INVOKE_PROPERTYGET;
constexpr INVOKEKIND kPut = INVOKE_PROPERTYPUT;
constexpr INVOKEKIND kFunc = INVOKE_FUNC;
// Callable through the vtable as well as through IDispatch, and limited to Automation types.
// Parameters and results in the tables must therefore stay Automation-compatible, such as BSTR,
// VARIANT, VARIANT_BOOL or an interface pointer.
constexpr WORD kDual = TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE;

// A row holds id, kind, name, parameters, result and help text. Type names such as Documents*
// refer to the names in kInterfaces, so renaming an interface there means changing these strings
// too.
constexpr PVTlMember kApplication[] = {
    {kWdIdVersion, kGet, u"Version", u"", u"BSTR", u"The object model's version."},
    {kWdIdDocuments, kGet, u"Documents", u"", u"Documents*", u"The open documents."},
    {kWdIdActiveWindow, kGet, u"ActiveWindow", u"", u"Window*", u"The active document's window."},
    {kWdIdQuit, kFunc, u"Quit",
     u"[optional] VARIANT SaveChanges, [optional] VARIANT OriginalFormat, [optional] VARIANT RouteDocument", u"void",
     u"Closes every document."},
};
// Open has one required parameter, FileName, followed by fifteen optional ones. The adjacent
// literals join into a single string, so each piece but the last has to end in a comma and a
// space, or two parameters would run together.
constexpr PVTlMember kDocuments[] = {
    {kWdIdCount, kGet, u"Count", u"", u"long", u""},
    {kWdIdItem, kFunc, u"Item", u"VARIANT Index", u"Document*", u"A document by number (from 1) or name."},
    {kWdIdOpen, kFunc, u"Open",
     u"VARIANT FileName, [optional] VARIANT ConfirmConversions, [optional] VARIANT ReadOnly, "
     u"[optional] VARIANT AddToRecentFiles, [optional] VARIANT PasswordDocument, [optional] VARIANT PasswordTemplate, "
     u"[optional] VARIANT Revert, [optional] VARIANT WritePasswordDocument, [optional] VARIANT WritePasswordTemplate, "
     u"[optional] VARIANT Format, [optional] VARIANT Encoding, [optional] VARIANT Visible, "
     u"[optional] VARIANT OpenAndRepair, [optional] VARIANT DocumentDirection, [optional] VARIANT NoEncodingDialog, "
     u"[optional] VARIANT XMLTransform",
     u"Document*", u"Opens a .docx, .odt, .doc or .rtf file for reading."},
};
// Range is a method here, with an optional Start and End, while other interfaces have it as a
// read-only property; both use kWdIdRange.
constexpr PVTlMember kDocument[] = {
    {kWdIdParagraphs, kGet, u"Paragraphs", u"", u"Collection*", u""},
    {kWdIdContent, kGet, u"Content", u"", u"Range*", u"The main story."},
    {kWdIdRange, kFunc, u"Range", u"[optional] VARIANT Start, [optional] VARIANT End", u"Range*", u""},
    {kWdIdStyles, kGet, u"Styles", u"", u"Collection*", u""},
    {kWdIdTablesOfContents, kGet, u"TablesOfContents", u"", u"Collection*", u""},
    {kWdIdTablesOfAuthorities, kGet, u"TablesOfAuthorities", u"", u"Collection*", u""},
    {kWdIdSubdocuments, kGet, u"Subdocuments", u"", u"Subdocuments*", u""},
    {kWdIdAcceptAllRevisions, kFunc, u"AcceptAllRevisions", u"", u"void", u""},
    {kWdIdActiveWindow, kGet, u"ActiveWindow", u"", u"Window*", u""},
    {kWdIdName, kGet, u"Name", u"", u"BSTR", u""},
    {kWdIdFullName, kGet, u"FullName", u"", u"BSTR", u""},
    {kWdIdClose, kFunc, u"Close",
     u"[optional] VARIANT SaveChanges, [optional] VARIANT OriginalFormat, [optional] VARIANT RouteDocument", u"void",
     u""},
};
// ActivePane is typed Window* and Selection Range*, so neither has an interface of its own: a
// caller reaches the view through the pane just as through the window, and works on the selection
// with the members of kRange.
constexpr PVTlMember kWindow[] = {
    {kWdIdVisible, kGet, u"Visible", u"", u"VARIANT_BOOL", u""},
    {kWdIdVisible, kPut, u"Visible", u"VARIANT_BOOL Visible", u"void", u""},
    {kWdIdView, kGet, u"View", u"", u"View*", u""},
    {kWdIdActivePane, kGet, u"ActivePane", u"", u"Window*", u"The pane: the window itself."},
    {kWdIdSelection, kGet, u"Selection", u"", u"Range*", u"What was selected last."},
};
// The put rows show the pattern used throughout: the value is the one parameter, named after the
// property, and the result is void.
constexpr PVTlMember kView[] = {
    {kWdIdType, kGet, u"Type", u"", u"long", u""},
    {kWdIdType, kPut, u"Type", u"long Type", u"void", u""},
    {kWdIdSplitSpecial, kGet, u"SplitSpecial", u"", u"long", u""},
    {kWdIdSplitSpecial, kPut, u"SplitSpecial", u"long SplitSpecial", u"void", u""},
};
// There is a Count but no Item, so subdocuments can be counted and their Expanded state switched,
// but not fetched one by one.
constexpr PVTlMember kSubdocuments[] = {
    {kWdIdCount, kGet, u"Count", u"", u"long", u""},
    {kWdIdExpanded, kGet, u"Expanded", u"", u"VARIANT_BOOL", u""},
    {kWdIdExpanded, kPut, u"Expanded", u"VARIANT_BOOL Expanded", u"void", u""},
};
// One interface serves collections of different things, such as paragraphs, tables and fields, so
// Item can promise no more than IDispatch*. The caller has to know from the property it used what
// the member is.
constexpr PVTlMember kCollection[] = {
    {kWdIdCount, kGet, u"Count", u"", u"long", u""},
    {kWdIdItem, kFunc, u"Item", u"VARIANT Index", u"IDispatch*", u"A member by number (from 1), or a style by name."},
};
constexpr PVTlMember kParagraph[] = {
    {kWdIdRange, kGet, u"Range", u"", u"Range*", u""},
    {kWdIdStyle, kGet, u"Style", u"", u"VARIANT", u"The paragraph's style."},
};
// Start and End can be set, but Text is read-only. Select and CopyAsPicture return nothing; their
// outcome is picked up elsewhere, from the window's Selection and from the picture slot.
constexpr PVTlMember kRange[] = {
    {kWdIdStart, kGet, u"Start", u"", u"long", u""},
    {kWdIdStart, kPut, u"Start", u"long Start", u"void", u""},
    {kWdIdEnd, kGet, u"End", u"", u"long", u""},
    {kWdIdEnd, kPut, u"End", u"long End", u"void", u""},
    {kWdIdText, kGet, u"Text", u"", u"BSTR", u""},
    {kWdIdDuplicate, kGet, u"Duplicate", u"", u"Range*", u""},
    {kWdIdFind, kGet, u"Find", u"", u"Find*", u""},
    {kWdIdFont, kGet, u"Font", u"", u"Font*", u""},
    {kWdIdStyle, kGet, u"Style", u"", u"VARIANT", u"The style at the range's start."},
    {kWdIdParagraphs, kGet, u"Paragraphs", u"", u"Collection*", u""},
    {kWdIdTables, kGet, u"Tables", u"", u"Collection*", u""},
    {kWdIdHyperlinks, kGet, u"Hyperlinks", u"", u"Collection*", u""},
    {kWdIdFields, kGet, u"Fields", u"", u"Collection*", u""},
    {kWdIdInlineShapes, kGet, u"InlineShapes", u"", u"Collection*", u""},
    {kWdIdShapeRange, kGet, u"ShapeRange", u"", u"Collection*", u""},
    {kWdIdFootnotes, kGet, u"Footnotes", u"", u"Collection*", u""},
    {kWdIdEndnotes, kGet, u"Endnotes", u"", u"Collection*", u""},
    {kWdIdIsEndOfRowMark, kGet, u"IsEndOfRowMark", u"", u"VARIANT_BOOL", u""},
    {kWdIdSelect, kFunc, u"Select", u"", u"void", u""},
    {kWdIdCopyAsPicture, kFunc, u"CopyAsPicture", u"", u"void", u"Puts the range's picture in the picture slot."},
};
// A search can be described by the properties or by Execute's fifteen optional arguments; Forward
// and Wrap exist in both forms. Execute reports only whether it found something, and the match
// itself is read from the range.
constexpr PVTlMember kFind[] = {
    {kWdIdWrap, kGet, u"Wrap", u"", u"long", u""},
    {kWdIdWrap, kPut, u"Wrap", u"long Wrap", u"void", u""},
    {kWdIdForward, kGet, u"Forward", u"", u"VARIANT_BOOL", u""},
    {kWdIdForward, kPut, u"Forward", u"VARIANT_BOOL Forward", u"void", u""},
    {kWdIdStyle, kGet, u"Style", u"", u"VARIANT", u""},
    {kWdIdStyle, kPut, u"Style", u"VARIANT Style", u"void", u""},
    {kWdIdFont, kGet, u"Font", u"", u"Font*", u""},
    {kWdIdFont, kPut, u"Font", u"Font* Font", u"void", u""},
    {kWdIdExecute, kFunc, u"Execute",
     u"[optional] VARIANT FindText, [optional] VARIANT MatchCase, [optional] VARIANT MatchWholeWord, "
     u"[optional] VARIANT MatchWildcards, [optional] VARIANT MatchSoundsLike, [optional] VARIANT MatchAllWordForms, "
     u"[optional] VARIANT Forward, [optional] VARIANT Wrap, [optional] VARIANT Format, [optional] VARIANT ReplaceWith, "
     u"[optional] VARIANT Replace, [optional] VARIANT MatchKashida, [optional] VARIANT MatchDiacritics, "
     u"[optional] VARIANT MatchAlefHamza, [optional] VARIANT MatchControl",
     u"VARIANT_BOOL", u"Finds the next match; the range becomes it."},
};
// Bold, Italic and Underline are long rather than VARIANT_BOOL, which leaves room for values
// beyond true and false. Range and Find both hand out this interface, so a change here affects
// formatting that is read and formatting that is searched for.
constexpr PVTlMember kFont[] = {
    {kWdIdBold, kGet, u"Bold", u"", u"long", u""},
    {kWdIdBold, kPut, u"Bold", u"long Bold", u"void", u""},
    {kWdIdItalic, kGet, u"Italic", u"", u"long", u""},
    {kWdIdItalic, kPut, u"Italic", u"long Italic", u"void", u""},
    {kWdIdUnderline, kGet, u"Underline", u"", u"long", u""},
    {kWdIdUnderline, kPut, u"Underline", u"long Underline", u"void", u""},
    {kWdIdName, kGet, u"Name", u"", u"BSTR", u""},
    {kWdIdName, kPut, u"Name", u"BSTR Name", u"void", u""},
    {kWdIdSize, kGet, u"Size", u"", u"float", u""},
    {kWdIdSize, kPut, u"Size", u"float Size", u"void", u""},
};
constexpr PVTlMember kStyle[] = {
    {kWdIdNameLocal, kGet, u"NameLocal", u"", u"BSTR", u""},
};
// The target and the place within it are separate: a link to a place in the same document can have
// a SubAddress and an empty Address.
constexpr PVTlMember kHyperlink[] = {
    {kWdIdRange, kGet, u"Range", u"", u"Range*", u""},
    {kWdIdAddress, kGet, u"Address", u"", u"BSTR", u""},
    {kWdIdSubAddress, kGet, u"SubAddress", u"", u"BSTR", u""},
    {kWdIdTextToDisplay, kGet, u"TextToDisplay", u"", u"BSTR", u""},
};
// Code and Result are ranges, not strings, so their text is read through the Text of kRange.
constexpr PVTlMember kField[] = {
    {kWdIdType, kGet, u"Type", u"", u"long", u""},
    {kWdIdCode, kGet, u"Code", u"", u"Range*", u""},
    {kWdIdResult, kGet, u"Result", u"", u"Range*", u""},
    {kWdIdSelect, kFunc, u"Select", u"", u"void", u""},
};
constexpr PVTlMember kInlineShape[] = {
    {kWdIdRange, kGet, u"Range", u"", u"Range*", u""},
    {kWdIdWidth, kGet, u"Width", u"", u"float", u""},
    {kWdIdHeight, kGet, u"Height", u"", u"float", u""},
};
// A floating picture offers an Anchor where an inline one offers a Range. Select has an optional
// Replace here, unlike the Select of a range, field or table, though the id is the same.
constexpr PVTlMember kShape[] = {
    {kWdIdAnchor, kGet, u"Anchor", u"", u"Range*", u""},
    {kWdIdSelect, kFunc, u"Select", u"[optional] VARIANT Replace", u"void", u""},
};
constexpr PVTlMember kTable[] = {
    {kWdIdRange, kGet, u"Range", u"", u"Range*", u""},
    {kWdIdRows, kGet, u"Rows", u"", u"Collection*", u""},
    {kWdIdColumns, kGet, u"Columns", u"", u"Collection*", u""},
    {kWdIdCell, kFunc, u"Cell", u"long Row, long Column", u"Cell*", u""},
    {kWdIdSelect, kFunc, u"Select", u"", u"void", u""},
};
// Used twice in kInterfaces, for Cell and for Spanned. A member added here appears in both, so
// give Spanned its own table first if that is not wanted.
constexpr PVTlMember kCell[] = {
    {kWdIdRange, kGet, u"Range", u"", u"Range*", u""},
};
constexpr PVTlMember kNote[] = {
    {kWdIdReference, kGet, u"Reference", u"", u"Range*", u"The mark in the main story."},
    {kWdIdRange, kGet, u"Range", u"", u"Range*", u"The note's own text."},
};

// Interfaces that no member row names as a type, such as Paragraph, Note or Spanned, are reached
// as the IDispatch* of a collection's Item. They still need an entry, or pvWordTypeInfo finds
// nothing for their IID.
constexpr PVTlInterface kInterfaces[] = {
    {u"Application", IID_PVWdApplication, u"IDispatch", kDual, u"The word processor.", kApplication},
    {u"Documents", IID_PVWdDocuments, u"IDispatch", kDual, u"The open documents.", kDocuments},
    {u"Document", IID_PVWdDocument, u"IDispatch", kDual, u"An open document.", kDocument},
    {u"Window", IID_PVWdWindow, u"IDispatch", kDual, u"A document's window.", kWindow},
    {u"View", IID_PVWdView, u"IDispatch", kDual, u"A window's view.", kView},
    {u"Subdocuments", IID_PVWdSubdocuments, u"IDispatch", kDual, u"A document's subdocuments.", kSubdocuments},
    {u"Collection", IID_PVWdCollection, u"IDispatch", kDual, u"Paragraphs, styles, fields ... of a range.",
     kCollection},
    {u"Paragraph", IID_PVWdParagraph, u"IDispatch", kDual, u"A paragraph.", kParagraph},
    {u"Range", IID_PVWdRange, u"IDispatch", kDual, u"A span of the main story.", kRange},
    {u"Find", IID_PVWdFind, u"IDispatch", kDual, u"A range's search.", kFind},
    {u"Font", IID_PVWdFont, u"IDispatch", kDual, u"Character formatting.", kFont},
    {u"Style", IID_PVWdStyle, u"IDispatch", kDual, u"A style.", kStyle},
    {u"Hyperlink", IID_PVWdHyperlink, u"IDispatch", kDual, u"A hyperlink.", kHyperlink},
    {u"Field", IID_PVWdField, u"IDispatch", kDual, u"A field.", kField},
    {u"InlineShape", IID_PVWdInlineShape, u"IDispatch", kDual, u"A picture in the text.", kInlineShape},
    {u"Shape", IID_PVWdShape, u"IDispatch", kDual, u"A floating picture.", kShape},
    {u"Table", IID_PVWdTable, u"IDispatch", kDual, u"A table.", kTable},
    {u"Cell", IID_PVWdCell, u"IDispatch", kDual, u"A table's cell, row or column.", kCell},
    {u"Note", IID_PVWdNote, u"IDispatch", kDual, u"A footnote or endnote.", kNote},
    {u"Spanned", IID_PVWdSpanned, u"IDispatch", kDual, u"A table of contents or authorities.", kCell},
};
// Being constexpr, the description is complete before other code runs, so static initializers
// elsewhere can use it.
constexpr PVTlLibrary kLibrary = {u"QuentaWordModel", LIBID_PVWordModel, 1, 0, 0,
                                  u"The word processor's object model over document files", kInterfaces, {}, {}};

}  // namespace

// The same constant that pvWordTypeInfo loads, so both views of the model agree. The reference
// holds for the life of the program.
const PVTlLibrary& pvWordTypeLibrary() { return kLibrary; }

ITypeInfo* pvWordTypeInfo(REFGUID guid) {
  // Loaded on the first call, and only once even when threads race for it. A failed load is
  // remembered as null and not tried again, so later calls return null as well.
  static ITypeLib* library = [] {
    ITypeLib* loaded = nullptr;
    return SUCCEEDED(pvLoadTypeLibData(kLibrary, &loaded)) ? loaded : nullptr;
  }();
  if (!library) return nullptr;
  ITypeInfo* info = nullptr;
  // A GUID that the library does not describe ends here with null; callers have to check for it.
  if (FAILED(library->GetTypeInfoOfGuid(guid, &info))) return nullptr;
  // The library keeps its type informations as long as itself.
  info->Release();
  // The reference was given back above, so the caller must not release this pointer without an
  // AddRef of its own. It stays usable because the static library is never released here.
  return info;
}
