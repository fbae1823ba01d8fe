#include "automation/pvtypelibrary.h"

#include "automation/pvautomationids.h"
#include "automation/pvmemberkinds.h"

// The editor's type library. Members are listed with their interfaces in
// member-id order; the interfaces whose objects later parts of the editor
// make gain their members here, in this one table.

namespace {

constexpr WORD kDual = TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE;
constexpr WORD kHiddenDual = kDual | TYPEFLAG_FHIDDEN;
constexpr WORD kEvents = 0;

constexpr PVTlMember kApplicationMembers[] = {
    {0x1, kGet, u"Application", u"", u"_Application*", u"The Application object."},
    {0x2, kGet, u"Documents", u"", u"Documents*", u"The collection of open documents."},
    {0x3, kGet, u"ActiveDocument", u"", u"_Document*", u"The active document; Nothing when none is open."},
    {0x4, kGet, u"Selection", u"", u"Selection*", u"The selection in the active document."},
    {0x5, kGet, u"Visible", u"", u"VARIANT_BOOL", u"Whether the main window is visible."},
    {0x5, kPut, u"Visible", u"VARIANT_BOOL Visible", u"void", u"Shows or hides the main window."},
    {0x6, kMethod, u"Quit", u"[optional] VARIANT SaveChanges", u"void", u"Closes the editor."},
    {0x7, kMethod, u"Help", u"PVHelpType HelpType, [optional] VARIANT ContextID", u"void", u"Shows help."},
    {0x8, kMethod, u"Run", u"BSTR MacroName", u"void", u"Runs a macro."},
    {0x9, kGet, u"ProjectDirectory", u"", u"BSTR", u"The directory of the current project."},
    {0xa, kGet, u"FX", u"", u"FX*", u"The asset drop commands."},
    {0xb, kGet, u"Path", u"", u"BSTR", u"The directory of the editor's program file."},
    {0xc, kMethod, u"PathToURL", u"BSTR Path, [optional] VARIANT Base", u"BSTR", u"The URL of a path."},
    {0xd, kMethod, u"URLToPath", u"BSTR URL, [optional] VARIANT Base", u"BSTR", u"The local path of a URL."},
    {0xe, kMethod, u"UniqueFileName", u"BSTR Directory, BSTR prefix, [optional] VARIANT Extension", u"BSTR",
     u"A file name not yet used in a directory."},
    {0xf, kMethod, u"FileExists", u"BSTR Path", u"VARIANT_BOOL", u"Whether a file exists."},
    {0x10, kMethod, u"ReadableFileExists", u"BSTR Path", u"VARIANT_BOOL", u"Whether a file exists and may be read."},
    {0x11, kMethod, u"WritableFileExists", u"BSTR Path", u"VARIANT_BOOL",
     u"Whether a file exists and may be written."},
    {0x12, kMethod, u"WritableDirExists", u"BSTR Path", u"VARIANT_BOOL",
     u"Whether a directory exists and may be written."},
    {0x13, kMethod, u"FileToString", u"BSTR Path", u"BSTR", u"The text of a file."},
    {0x14, kMethod, u"Alert", u"BSTR Msg, [optional] VARIANT Title", u"void", u"Shows a message."},
    {0x15, kMethod, u"Confirm", u"BSTR Msg, [optional] VARIANT Title", u"VARIANT_BOOL", u"Asks OK or Cancel."},
    {0x16, kMethod, u"Prompt",
     u"BSTR Msg, [optional] VARIANT Text, [optional] VARIANT length, [optional] VARIANT MaxLength, "
     u"[optional] VARIANT Title",
     u"BSTR", u"Asks for a text."},
    {0x17, kMethod, u"MessageBox", u"BSTR Msg, long Btns, [optional] VARIANT Title", u"long",
     u"Shows a message box; the button pressed."},
    {0x18, kMethod, u"NoticeBox",
     u"BSTR Msg, BSTR Btn1, [optional] VARIANT Btn2, [optional] VARIANT Btn3, [optional] VARIANT Title", u"long",
     u"Shows a message with up to three buttons; the button pressed."},
    {0x19, kGet, u"CommandBars", u"", u"CommandBars*", u"The command bars of the main window."},
    {0x1a, kGet, u"WindowHandle", u"", u"long", u"The main window's handle."},
    {0x1b, kMethod, u"EnableModeless", u"VARIANT_BOOL flag", u"void", u"Leaves or enters a modal state."},
    {0x1c, kMethod, u"HelpFinder", u"BSTR HelpFile", u"void", u"Opens a help file."},
    {0x1d, kMethod, u"HelpContext", u"BSTR HelpFile, long ContextID", u"void", u"Opens a help topic."},
    {0x1f, kMethod, u"RefreshMacros", u"", u"void", u"Reloads the macro files."},
    {0x20, kMethod, u"RunKeyedMacro", u"BSTR KeyString", u"void", u"Runs the macro bound to a key."},
    {0x21, kGet, u"DropPoint", u"", u"Range*", u"Where dropped content goes."},
    {0x22, kMethod, u"DisableMacro", u"BSTR MacroName", u"void", u"Shows a macro's buttons disabled."},
    {0x23, kGet, u"MacroFile", u"", u"BSTR", u"The application macro file for all users."},
    {0x24, kMethod, u"Beep", u"", u"void", u"Sounds the beep."},
    {0x25, kGet, u"AssetsPath", u"", u"BSTR", u"The path of the asset folders."},
    {0x26, kMethod, u"DisablePlainTextView", u"", u"void", u"Removes the plain-text view."},
    {0x27, kGet, u"IsDocumentOpen", u"_Document* Document", u"VARIANT_BOOL",
     u"Whether a Document object stands for an open document."},
    {0x28, kMethod, u"CopyAssetFile", u"BSTR SrcFile, BSTR DstFile, VARIANT_BOOL ForceUpdate", u"VARIANT_BOOL",
     u"Copies an asset file."},
    {0x29, kMethod, u"ShowPage", u"BSTR URL", u"void", u"Opens a URL in the web browser."},
    {0x2a, kGet, u"DisplayAlerts", u"", u"PVAlertLevel", u"Whether alerts are shown."},
    {0x2a, kPut, u"DisplayAlerts", u"PVAlertLevel DisplayAlerts", u"void", u"Turns alerts on or off."},
    {0x2b, kGet, u"ActiveInPlaceControl", u"", u"InPlaceControl*", u"The in-place control being processed."},
    {0x2e, kGet, u"MouseOverNode", u"", u"DOMNode*", u"The node under the mouse."},
    {0x2f, kMethod, u"SetCursor", u"PVCursorType cursorType", u"void", u"Sets the mouse cursor."},
    {0x30, kMethod, u"SetStatusText", u"BSTR statusText", u"void", u"Shows a text in the status bar."},
    {0x31, kMethod, u"AppendMacro", u"BSTR Label, BSTR MacroName", u"void",
     u"Adds a macro to the context menu being built."},
    {0x32, kGet, u"CustomProperties", u"", u"NameVariantProperties*", u"The application's custom properties."},
    {0x33, kGet, u"NewDocumentType", u"", u"DOMDocumentType*", u"The document type being opened."},
    {0x34, kGet, u"DropFileCount", u"", u"long", u"The number of files dropped."},
    {0x35, kGet, u"DropFileName", u"long index", u"BSTR", u"The name of a dropped file."},
    {0x36, kGet, u"InitComplete", u"", u"VARIANT_BOOL", u"Whether start-up has finished."},
    {0x37, kGet, u"ResourceManager", u"", u"_ResourceManager*", u"The resource manager."},
    {0x38, kMethod, u"PreventExit", u"BSTR appName, BSTR msgText", u"void", u"Keeps the editor from exiting."},
    {0x39, kMethod, u"AllowExit", u"BSTR appName", u"void", u"Lets the editor exit again."},
    {0x3a, kGet, u"DropDataObject", u"", u"IUnknown*", u"The data object being dropped."},
    {0x3b, kMethod, u"AcceptDropFormat", u"VARIANT dropFormat, BSTR formatName", u"VARIANT_BOOL",
     u"Accepts a clipboard format for drops."},
    {0x3c, kMethod, u"EmptyClipboard", u"", u"void", u"Empties the clipboard."},
    {0x3d, kGet, u"MakeFaceId", u"BSTR groupName, long rowNum, long iconNum", u"long",
     u"The face id of an icon of a group."},
    {0x3e, kMethod, u"HideViewModeButton", u"[optional] VARIANT vtButton", u"void", u"Hides view-mode buttons."},
    {0x3f, kMethod, u"HideMiniContext", u"", u"void", u"Hides the mini context window."},
    {0x40, kMethod, u"HideStructureView", u"", u"void", u"Hides the structure view."},
    {0x41, kMethod, u"HideStatusBarPane", u"long pane", u"void", u"Hides a status-bar pane."},
    {0x42, kMethod, u"SetWorkbookMode", u"VARIANT_BOOL modeOn", u"void", u"Turns tabbed document windows on or off."},
    {0x43, kMethod, u"DisableToolbarContextMenu", u"", u"void", u"Suppresses the toolbar context menu."},
    {0x44, kMethod, u"DisableDocumentContextMenu", u"", u"void", u"Suppresses the document context menu."},
    {0x45, kGet, u"UnicodeSupported", u"", u"VARIANT_BOOL", u"Whether Unicode text is supported."},
    {0x46, kGet, u"ResolveURL", u"", u"BSTR", u"The image URL being resolved."},
    {0x46, kPut, u"ResolveURL", u"BSTR ResolveURL", u"void", u"Replaces the image URL being resolved."},
    {0x47, kGet, u"ResolveEntityInfo", u"", u"ResolveEntityInfo*", u"The entity being resolved."},
    {0x48, kGet, u"ValidationSuccess", u"", u"VARIANT_BOOL", u"Whether the validation has succeeded so far."},
    {0x48, kPut, u"ValidationSuccess", u"VARIANT_BOOL ValidationSuccess", u"void", u"Marks the validation failed."},
    {0x49, kMethod, u"StopValidation", u"", u"void", u"Stops the running validation."},
    {0x4a, kMethod, u"PushInMacro", u"BSTR MacroName", u"void", u"Shows a macro's buttons pressed."},
    {0x4b, kGet, u"StyleElements", u"", u"StyleElements*", u"The style elements of the style list."},
    {0x4c, kGet, u"StyleElementName", u"", u"BSTR", u"The style element's name."},
    {0x4d, kGet, u"StyleElementType", u"", u"BSTR", u"The style element's element type."},
    {0x4e, kMethod, u"HideSplashDialog", u"", u"void", u"Closes the splash window."},
    {0x4f, kGet, u"Clipboard", u"", u"Clipboard*", u"The clipboard."},
    {0x50, kGet, u"DropText", u"", u"BSTR", u"The text being dropped."},
    {0x50, kPut, u"DropText", u"BSTR DropText", u"void", u"Replaces the text being dropped."},
    {0x51, kGet, u"DropClipboardText", u"", u"VARIANT_BOOL", u"Whether the dropped text comes from the clipboard."},
    {0x52, kGet, u"DropInternalText", u"", u"VARIANT_BOOL", u"Whether the dropped text comes from this editor."},
    {0x53, kMethod, u"MoveDropPoint", u"Range* newDropPoint", u"void", u"Moves where dropped content goes."},
    {0x54, kGet, u"DropRange", u"", u"Range*", u"The dropped content."},
    {0x55, kGet, u"AttributeInspector", u"", u"AttributeInspector*", u"The attribute inspector."},
    {0x56, kMethod, u"DropNotAllowed", u"", u"void", u"Refuses a drop at the position."},
    {0x57, kMethod, u"AddChangedNodeKey", u"BSTR key", u"void", u"Adds a changed-node key."},
    {0x58, kMethod, u"RemoveChangedNodeKey", u"BSTR key", u"void", u"Removes a changed-node key."},
    {0x59, kGet, u"AllUsersMacroFile", u"", u"BSTR", u"The application macro file for all users."},
    {0x5a, kGet, u"CurrentUserMacroFile", u"", u"BSTR", u"The current user's application macro file."},
    {0x5b, kGet, u"CheckData", u"", u"CheckData*", u"The data of the attribute-value check."},
    {0x5c, kMethod, u"CreateFormDlg", u"BSTR formFileName, [optional] VARIANT DOMNode", u"VARIANT",
     u"Loads a form dialog."},
    {0x5d, kGet, u"ElementList", u"", u"ElementList*", u"The element list."},
    {0x5e, kMethod, u"DataObjectAsText", u"BSTR formatName, IUnknown* data", u"BSTR",
     u"The contents of a data object's format as text."},
    {0x5f, kGet, u"ActiveContextMenu", u"", u"CommandBarPopup*", u"The context menu being built."},
    {0x60, kGet, u"CurrentUser", u"", u"BSTR", u"The user's login name."},
    {0x61, kGet, u"CurrentUserName", u"", u"BSTR", u"The user's name."},
    {0x61, kPut, u"CurrentUserName", u"BSTR CurrentUserName", u"void", u"Sets the user's name."},
    {0x62, kGet, u"CurrentUserInitials", u"", u"BSTR", u"The user's initials."},
    {0x62, kPut, u"CurrentUserInitials", u"BSTR CurrentUserInitials", u"void", u"Sets the user's initials."},
    {0x63, kGet, u"CurrentUserRole", u"", u"BSTR", u"The user's role."},
    {0x63, kPut, u"CurrentUserRole", u"BSTR CurrentUserRole", u"void", u"Sets the user's role."},
    {0x64, kGet, u"DocumentRuleSet", u"", u"_RuleSet*", u"The document matching rules being offered."},
    {0x65, kGet, u"exeName", u"", u"BSTR", u"The program's file name."},
    {0x66, kGet, u"Properties", u"", u"ResourcePropertyCollection*", u"The application's properties."},
    {0x67, kGet, u"Resources", u"", u"ApplicationResources*", u"The application's resources."},
    {0x68, kGet, u"StyleElementTypeNS", u"", u"BSTR", u"The universal name of the style element's type."},
};

constexpr PVTlMember kGlobalMembers[] = {
    {1, kGet, u"Application", u"", u"_Application*", u"The Application object."},
    {2, kGet, u"Documents", u"", u"Documents*", u"The collection of open documents."},
    {3, kGet, u"ActiveDocument", u"", u"_Document*", u"The active document; Nothing when none is open."},
    {4, kGet, u"Selection", u"", u"Selection*", u"The selection in the active document."},
    {5, kGet, u"ResourceManager", u"", u"_ResourceManager*", u"The resource manager."},
};

constexpr PVTlMember kClipboardMembers[] = {
    {0, kGet, u"Text", u"", u"BSTR", u"The clipboard's Unicode text."},
    {0, kPut, u"Text", u"BSTR Text", u"void", u"Puts Unicode text on the clipboard."},
    {1, kMethod, u"FirstFormatName", u"", u"BSTR", u"The name of the clipboard's first format."},
    {2, kMethod, u"NextFormatName", u"", u"BSTR", u"The name of the clipboard's next format."},
    {3, kGet, u"DataObject", u"", u"IUnknown*", u"The clipboard's data object."},
    {4, kMethod, u"SetEmpty", u"", u"void", u"Empties the clipboard."},
    {5, kGet, u"HasText", u"", u"VARIANT_BOOL", u"Whether the clipboard holds text."},
    {6, kGet, u"HasFile", u"", u"VARIANT_BOOL", u"Whether the clipboard holds a list of files."},
    {7, kGet, u"HasFormat", u"VARIANT format", u"VARIANT_BOOL",
     u"Whether the clipboard holds a format, given by its number or its name."},
};

constexpr PVTlMember kApplicationEventsMembers[] = {
    {1, kMethod, u"SelectionChanged", u"", u"void", u"The selection changed."},
    {2, kMethod, u"DocumentChanged", u"", u"void", u"The active document changed."},
    {3, kMethod, u"Quit", u"", u"void", u"The editor is exiting."},
};

constexpr PVTlMember kDocumentEventsMembers[] = {
    {1, kMethod, u"New", u"", u"void", u"The document was made."},
    {2, kMethod, u"Open", u"", u"void", u"The document was opened."},
    {3, kMethod, u"Close", u"", u"void", u"The document is closing."},
};

// In the library's order.
constexpr PVTlInterface kInterfaces[] = {
    {u"DOMNode", pvGuid("F0C72558-6D13-11D2-BD0A-00A024C36143"), u"IDispatch", kDual, u"Node of a document tree (DOM Level 1/2 style).", {}},
    {u"DOMNodeList", pvGuid("F0C72562-6D13-11D2-BD0A-00A024C36143"), u"IDispatch", kDual, u"Ordered list of nodes.", {}},
    {u"DOMNamedNodeMap", pvGuid("61A08376-8328-11D2-BD19-00A024C36143"), u"IDispatch", kDual, u"Nodes by name (attributes, entities, notations).", {}},
    {u"DOMAttr", pvGuid("61A08373-8328-11D2-BD19-00A024C36143"), u"DOMNode", kDual, u"Attribute node.", {}},
    {u"DOMElement", pvGuid("F0C72559-6D13-11D2-BD0A-00A024C36143"), u"DOMNode", kDual, u"Element node.", {}},
    {u"DOMEntityReference", pvGuid("61A08375-8328-11D2-BD19-00A024C36143"), u"DOMNode", kDual, u"Entity reference node.", {}},
    {u"DOMImplementation", pvGuid("61A08378-8328-11D2-BD19-00A024C36143"), u"IDispatch", kDual, u"Feature test.", {}},
    {u"DOMDocumentType", pvGuid("61A08377-8328-11D2-BD19-00A024C36143"), u"DOMNode", kDual, u"Document type with its element types, entities and notations.", {}},
    {u"DOMProcessingInstruction", pvGuid("F0C7255C-6D13-11D2-BD0A-00A024C36143"), u"DOMNode", kDual, u"Processing instruction node.", {}},
    {u"DOMCharacterData", pvGuid("DB655FE3-6DFB-11D2-BD0A-00A024C36143"), u"DOMNode", kDual, u"Common base of text-holding nodes.", {}},
    {u"DOMText", pvGuid("DB655FE6-6DFB-11D2-BD0A-00A024C36143"), u"DOMCharacterData", kDual, u"Text node.", {}},
    {u"DOMComment", pvGuid("DB655FEB-6DFB-11D2-BD0A-00A024C36143"), u"DOMCharacterData", kDual, u"Comment node.", {}},
    {u"DOMDocumentFragment", pvGuid("DB655FF0-6DFB-11D2-BD0A-00A024C36143"), u"DOMNode", kDual, u"Document fragment.", {}},
    {u"DOMCDATASection", pvGuid("61A08379-8328-11D2-BD19-00A024C36143"), u"DOMText", kDual, u"CDATA section node.", {}},
    {u"DOMCharacterReference", pvGuid("61A08385-8328-11D2-BD19-00A024C36143"), u"DOMNode", kDual, u"Character reference node.", {}},
    {u"DocumentHost", pvGuid("0A068494-1408-43B0-91F0-8C29F2F85582"), u"IDispatch", kDual, u"Services of the host window of a document.", {}},
    {u"DocumentProperties", pvGuid("3BBEE995-742B-11D2-BD0A-00A024C36143"), u"IDispatch", kDual, u"Document property collection.", {}},
    {u"DocumentProperty", pvGuid("3BBEE996-742B-11D2-BD0A-00A024C36143"), u"IDispatch", kDual, u"One document property.", {}},
    {u"NameVariantProperties", pvGuid("3BBEE997-742B-11D2-BD0A-00A024C36143"), u"IDispatch", kDual, u"Collection of named values (custom properties).", {}},
    {u"NameVariantProperty", pvGuid("3BBEE998-742B-11D2-BD0A-00A024C36143"), u"IDispatch", kDual, u"One named value.", {}},
    {u"StyleSheetList", pvGuid("BB7C3402-1F57-4511-904B-CAB8180C3AF3"), u"IDispatch", kDual, u"Style sheets of a document.", {}},
    {u"DOMCSSStyleSheet", pvGuid("25225595-2DF6-4447-8F20-0154BBD32687"), u"StyleSheet", kDual, u"CSS style sheet.", {}},
    {u"StyleSheet", pvGuid("8ADCEF93-2C1C-4DE6-BCF7-DB6536A74A24"), u"IDispatch", kDual, u"Style sheet (base).", {}},
    {u"DOMCSSRule", pvGuid("2C01DB30-A999-4636-9322-6846ED8B71F5"), u"IDispatch", kDual, u"CSS rule.", {}},
    {u"DOMCSSRuleList", pvGuid("8E6A937B-AC7A-4513-B012-ADB212F0D587"), u"IDispatch", kDual, u"List of CSS rules.", {}},
    {u"Customizations", pvGuid("1FB06162-E450-4D0A-AC01-5FF506439BE7"), u"IDispatch", kDual, u"Customization data of the document type.", {}},
    {u"TreatAsParagraphs", pvGuid("E1F6D040-BE9D-49B8-93AF-A16737AC9751"), u"IDispatch", kDual, u"Element roles: paragraphs (collection).", {}},
    {u"TreatAsParagraph", pvGuid("6C9D5A79-AE17-451D-9C50-886736C1C0FD"), u"IDispatch", kDual, u"Element role: paragraph.", {}},
    {u"TreatAsLists", pvGuid("CB80E899-5AC0-47B8-B14B-80F0DDB36A3D"), u"IDispatch", kDual, u"Element roles: lists (collection).", {}},
    {u"TreatAsList", pvGuid("6EE9C8B2-C158-442E-A124-8BE403D497FE"), u"IDispatch", kDual, u"Element role: list.", {}},
    {u"TreatAsImages", pvGuid("E34F9A0D-F20B-41E6-97BB-143B9B8FE7B0"), u"IDispatch", kDual, u"Element roles: images (collection).", {}},
    {u"TreatAsImage", pvGuid("CB9D0D92-52F9-4E4A-872D-BB6FF0C75725"), u"IDispatch", kDual, u"Element role: image.", {}},
    {u"TogglingElements", pvGuid("13EF041E-8EE7-4F56-A4CE-1A570AAA4E10"), u"IDispatch", kDual, u"Toggling inline elements (collection).", {}},
    {u"TogglingElement", pvGuid("1C284635-7147-4327-9695-F71FF60AE7F3"), u"IDispatch", kDual, u"One toggling inline element.", {}},
    {u"Selection", pvGuid("3BBEE98B-742B-11D2-BD0A-00A024C36143"), u"IDispatch", kDual, u"The user's selection in the active document.", {}},
    {u"_Font", pvGuid("3BBEE98A-742B-11D2-BD0A-00A024C36143"), u"IDispatch", kDual, u"Font formatting of a selection.", {}},
    {u"Find", pvGuid("3BBEE98F-742B-11D2-BD0A-00A024C36143"), u"IDispatch", kDual, u"Find and replace.", {}},
    {u"Range", pvGuid("3BBEE990-742B-11D2-BD0A-00A024C36143"), u"Selection", kDual, u"A stored range; same members as Selection.", {}},
    {u"_Document", pvGuid("3BBEE983-742B-11D2-BD0A-00A024C36143"), u"_DOMDocument", kHiddenDual, u"A document.", {}},
    {u"_DOMDocument", pvGuid("F0C7255D-6D13-11D2-BD0A-00A024C36143"), u"DOMNode", kDual, u"Document node.", {}},
    {u"ResourceSet", pvGuid("6747A9CF-DBA8-4DCB-87C4-28D71886A357"), u"IDispatch", kDual, u"Set of resources.", {}},
    {u"ResourceAssetCollection", pvGuid("FA2EB59A-2DAA-45C4-913B-846E179B1271"), u"ResourceAssetList", kDual, u"Resource assets (collection).", {}},
    {u"ResourceAssetList", pvGuid("3AFB37EB-652A-4C41-B82C-43950128E3D1"), u"IDispatch", kDual, u"Resource assets (list).", {}},
    {u"ResourceAsset", pvGuid("31C1618F-37E1-4C6F-991D-C8AAF8A57670"), u"IDispatch", kDual, u"One resource asset.", {}},
    {u"ResourcePropertyCollection", pvGuid("77281FD6-01E1-41BE-8CA7-AB591AA36CF8"), u"ResourcePropertyList", kDual, u"Resource properties (collection).", {}},
    {u"ResourcePropertyList", pvGuid("6CDE935A-BD24-44BC-B5FD-2AE328B4B02E"), u"IDispatch", kDual, u"Resource properties (list).", {}},
    {u"ResourceProperty", pvGuid("B06BD5A4-B3B6-4C84-8A7D-B352031F82A8"), u"IDispatch", kDual, u"One resource property.", {}},
    {u"ValidationErrorList", pvGuid("AF2D4648-2049-4FE9-9227-C841D10742F4"), u"IDispatch", kDual, u"Validation errors.", {}},
    {u"ValidationError", pvGuid("38F802A9-B4D3-4D1B-BEA3-70B457CBD0C7"), u"IDispatch", kDual, u"One validation error.", {}},
    {u"CheckData", pvGuid("2BF1F012-9A07-4663-AECA-07A0767DE3A9"), u"IDispatch", kDual, u"Data of the attribute-value check events.", {}},
    {u"CanElementList", pvGuid("B228B759-A06A-4D8B-A93B-6FFF87F17BB7"), u"IDispatch", kDual, u"Elements that may be inserted or changed to.", {}},
    {u"CanElement", pvGuid("389278CB-D50C-4086-A20E-7EB8BF0E3E34"), u"IDispatch", kDual, u"One such element.", {}},
    {u"DOMCSSStyleRule", pvGuid("CA2F84EB-BD7D-4EB7-9177-ECE8B1AFF79F"), u"DOMCSSRule", kDual, u"CSS style rule.", {}},
    {u"DOMCSSStyleDeclaration", pvGuid("7690940F-4FA0-4EC7-A3E3-D793B891E832"), u"IDispatch", kDual, u"CSS declarations.", {}},
    {u"DOMEntity", pvGuid("DB655FE4-6DFB-11D2-BD0A-00A024C36143"), u"DOMNode", kDual, u"Entity declaration.", {}},
    {u"DOMNotation", pvGuid("DB655FE5-6DFB-11D2-BD0A-00A024C36143"), u"DOMNode", kDual, u"Notation declaration.", {}},
    {u"DOMCSSUnknownRule", pvGuid("261BEE50-7AA8-4672-91D6-A92BFB39AD1D"), u"DOMCSSRule", kDual, u"Unknown CSS rule.", {}},
    {u"_Rule", pvGuid("7AA8A8E4-0396-43E2-AEE9-22BDA27C334D"), u"IDispatch", kDual, u"Document matching rule.", {}},
    {u"_RuleSet", pvGuid("EDD1DDEF-EF59-4783-92B7-0DDF49546004"), u"IDispatch", kDual, u"Set of document matching rules.", {}},
    {u"ResolveEntityInfo", pvGuid("0DA29A75-BC57-45BF-8DB5-2715661953F3"), u"IDispatch", kDual, u"Data of the entity-resolution event.", {}},
    {u"FX", pvGuid("3BBEE984-742B-11D2-BD0A-00A024C36143"), u"IDispatch", kDual, u"Asset drop commands.", {}},
    {u"_Global", pvGuid("3BBEE985-742B-11D2-BD0A-00A024C36143"), u"IDispatch", kHiddenDual, u"Global names of scripts.", kGlobalMembers},
    {u"_Application", pvGuid("3BBEE986-742B-11D2-BD0A-00A024C36143"), u"IDispatch", kHiddenDual, u"The application.", kApplicationMembers},
    {u"Documents", pvGuid("3BBEE989-742B-11D2-BD0A-00A024C36143"), u"IDispatch", kDual, u"Open documents (collection).", {}},
    {u"CommandBars", pvGuid("E1E37B2D-737A-11D2-8402-0060971BB8EB"), u"IDispatch", kDual, u"Command bars (collection).", {}},
    {u"CommandBar", pvGuid("E1E37B36-737A-11D2-8402-0060971BB8EB"), u"IDispatch", kDual, u"Toolbar or menu bar.", {}},
    {u"CommandBarControl", pvGuid("E1E37B3C-737A-11D2-8402-0060971BB8EB"), u"IDispatch", kDual, u"Control of a command bar.", {}},
    {u"CommandBarControls", pvGuid("E1E37B39-737A-11D2-8402-0060971BB8EB"), u"IDispatch", kDual, u"Controls (collection).", {}},
    {u"InPlaceControl", pvGuid("E1E37B45-737A-11D2-8402-0060971BB8EB"), u"IDispatch", kDual, u"In-place control (ActiveX element view).", {}},
    {u"_ResourceManager", pvGuid("83E07412-F06F-11D3-8580-006008A5B98E"), u"IDispatch", kDual, u"Resource manager (asset panes).", {}},
    {u"Assets", pvGuid("0AEF78D9-F087-11D3-8582-006008A5B98E"), u"IDispatch", kDual, u"Asset list.", {}},
    {u"StyleElements", pvGuid("F9888DE9-31F5-4BA4-9073-8DF415A39FED"), u"IDispatch", kDual, u"Style elements offered in the style list.", {}},
    {u"Clipboard", pvGuid("3BBEE986-742B-11D2-BDDD-00A024C36143"), u"IDispatch", kDual, u"The system clipboard.", kClipboardMembers},
    {u"AttributeInspector", pvGuid("F9888DEA-31F5-4BA4-9073-8DF415A39FED"), u"IDispatch", kDual, u"The attribute inspector pane.", {}},
    {u"ElementList", pvGuid("F9888DEB-31F5-4BA4-9073-8DF415A39FED"), u"IDispatch", kDual, u"The element list pane.", {}},
    {u"ElementListItem", pvGuid("F9888DEC-31F5-4BA4-9073-8DF415A39FED"), u"IDispatch", kDual, u"One entry of the element list.", {}},
    {u"CommandBarPopup", pvGuid("E1E37B42-737A-11D2-8402-0060971BB8EB"), u"CommandBarControl", kDual, u"Pop-up menu control.", {}},
    {u"ApplicationResources", pvGuid("197B0EE9-CBA2-4066-A3BC-D02D976FE9E1"), u"IDispatch", kDual, u"Application resources.", {}},
    {u"ApplicationEvents", pvGuid("3BBEE987-742B-11D2-BD0A-00A024C36143"), u"IDispatch", kEvents, u"Events of the application (source interface).", kApplicationEventsMembers},
    {u"DocumentEvents", pvGuid("3BBEE988-742B-11D2-BD0A-00A024C36143"), u"IDispatch", kEvents, u"Events of a document (source interface).", kDocumentEventsMembers},
    {u"CommandBarButton", pvGuid("E1E37B3F-737A-11D2-8402-0060971BB8EB"), u"CommandBarControl", kDual, u"Button control.", {}},
};

constexpr PVTlImplType kApplicationTypes[] = {{u"_Application", IMPLTYPEFLAG_FDEFAULT},
                                              {u"ApplicationEvents", IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
constexpr PVTlImplType kGlobalTypes[] = {{u"_Global", IMPLTYPEFLAG_FDEFAULT}};
constexpr PVTlImplType kDocumentTypes[] = {{u"_Document", IMPLTYPEFLAG_FDEFAULT},
                                           {u"DocumentEvents", IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
constexpr PVTlImplType kResourceManagerTypes[] = {{u"_ResourceManager", IMPLTYPEFLAG_FDEFAULT}};

constexpr PVTlCoclass kCoclasses[] = {
    {u"Application", CLSID_Application, TYPEFLAG_FCANCREATE, u"The editor.", kApplicationTypes},
    {u"Global", CLSID_Global, TYPEFLAG_FCANCREATE | TYPEFLAG_FAPPOBJECT | TYPEFLAG_FPREDECLID,
     u"The global names of scripts.", kGlobalTypes},
    {u"Document", CLSID_Document, 0, u"A document open in the editor.", kDocumentTypes},
    {u"ResourceManager", CLSID_ResourceManager, TYPEFLAG_FCANCREATE, u"The resource manager of the asset panes.",
     kResourceManagerTypes},
};

constexpr PVTlConstant kPVHelpType[] = {
    {u"pvHelpContents", 0}, {u"pvHelpSearch", 1}, {u"pvHelpHowToUse", 2}, {u"pvHelpTechRef", 3},
    {u"pvHelpParvelloHomePage", 4}, {u"pvHelpProbReport", 6}, {u"pvHelpAbout", 7}, {u"pvHelpContext", 8},
    {u"pvHelpTipOfTheDay", 9},
};
constexpr PVTlConstant kPVUnitType[] = {
    {u"pvLine", 0}, {u"pvDocument", 1},
};
constexpr PVTlConstant kPVSaveOption[] = {
    {u"pvPromptToSaveChanges", 0}, {u"pvSaveChanges", 1}, {u"pvDoNotSaveChanges", 2},
};
constexpr PVTlConstant kPVGotoItem[] = {
    {u"pvElement", 0}, {u"pvTableCell", 1}, {u"pvWordStart", 2}, {u"pvWordEnd", 3},
};
constexpr PVTlConstant kPVMovementType[] = {
    {u"pvMove", 0}, {u"pvExtend", 1},
};
constexpr PVTlConstant kPVCollapseDirection[] = {
    {u"pvCollapseEnd", 0}, {u"pvCollapseStart", 1},
};
constexpr PVTlConstant kPVHAlignType[] = {
    {u"pvHAlignLeft", 0}, {u"pvHAlignCenter", 1}, {u"pvHAlignRight", 2}, {u"pvHAlignJustify", 3},
    {u"pvHAlignUnset", 4},
};
constexpr PVTlConstant kPVConstants[] = {
    {u"pvToggle", 3},
};
constexpr PVTlConstant kPVFormElement[] = {
    {u"pvForm", 0}, {u"pvTextInput", 1}, {u"pvCheckboxInput", 2}, {u"pvRadioInput", 3}, {u"pvSubmitInput", 4},
    {u"pvResetInput", 5}, {u"pvImageInput", 6}, {u"pvHiddenInput", 7}, {u"pvFileInput", 8}, {u"pvPasswordInput", 9},
    {u"pvButtonInput", 10}, {u"pvDropDownMenu", 11}, {u"pvSelect", 12}, {u"pvTextArea", 13},
};
constexpr PVTlConstant kPVFindReplaceAction[] = {
    {u"pvFind", 0}, {u"pvReplace", 1}, {u"pvReplaceFind", 2}, {u"pvFindReplaceAll", 3},
};
constexpr PVTlConstant kPVDocViewType[] = {
    {u"pvViewUnspecified", -1}, {u"pvViewNormal", 0}, {u"pvViewTagsOn", 1}, {u"pvViewPlainText", 2},
    {u"pvViewBrowse", 3},
};
constexpr PVTlConstant kPVContractCellDirection[] = {
    {u"pvContractFromLeft", 0}, {u"pvContractFromTop", 1}, {u"pvContractFromRight", 2},
    {u"pvContractFromBottom", 3},
};
constexpr PVTlConstant kPVEntityType[] = {
    {u"pvDefaultEntity", 0}, {u"pvCDataEntity", 1}, {u"pvSDataEntity", 2},
};
constexpr PVTlConstant kPVAlertLevel[] = {
    {u"pvAlertsNone", 0}, {u"pvAlertsAll", -1},
};
constexpr PVTlConstant kPVElementContentType[] = {
    {u"pvCTUNKNOWN", -1}, {u"pvCTMIXED", 0}, {u"pvCTELEMENT", 1}, {u"pvCTEMPTY", 2}, {u"pvCTANY", 3},
    {u"pvCTCDATA", 4}, {u"pvCTRCDATA", 5}, {u"pvCTCONREF", 6},
};
constexpr PVTlConstant kPVAttributeType[] = {
    {u"pvUNKNOWN", -1}, {u"pvCDATA", 0}, {u"pvID", 1}, {u"pvIDREF", 2}, {u"pvIDREFS", 3}, {u"pvENTITY", 4},
    {u"pvENTITIES", 5}, {u"pvNMTOKEN", 6}, {u"pvNMTOKENS", 7}, {u"pvNOTATION", 8}, {u"pvNAMETOKENGROUP", 9},
    {u"pvNAME", 10}, {u"pvNAMES", 11}, {u"pvNUMBER", 12}, {u"pvNUMBERS", 13}, {u"pvNUTOKEN", 14},
    {u"pvNUTOKENS", 15},
};
constexpr PVTlConstant kPVAttributeDefaultType[] = {
    {u"pvDTUNKNOWN", -1}, {u"pvDTIMPLIED", 0}, {u"pvDTREQUIRED", 1}, {u"pvDTSPECIFIED", 2}, {u"pvDTFIXED", 3},
    {u"pvDTCONREF", 4}, {u"pvDTCURRENT", 5},
};
constexpr PVTlConstant kPVCursorType[] = {
    {u"pvDefaultCursor", 0}, {u"pvCursorArrow", 1}, {u"pvCursorBusy", 2}, {u"pvCursorIBeam", 3},
    {u"pvCursorHand", 4}, {u"pvCursorGrabHand", 5}, {u"pvCursorParaArrow", 6}, {u"pvCursorRightArrow", 7},
    {u"pvCursorCrossHair", 8}, {u"pvCursorLeftRightDrag", 9}, {u"pvCursorUpDownDrag", 10},
    {u"pvCursorResizeNESW", 11}, {u"pvCursorResizeNWSE", 12}, {u"pvCursorVDouble", 13}, {u"pvCursorHDouble", 14},
    {u"pvCursorVArrow", 15}, {u"pvCursorMacroRecording", 16}, {u"pvCursorNotAllowed", 17},
    {u"pvUserDefinedCursor0", 18}, {u"pvUserDefinedCursor1", 19}, {u"pvUserDefinedCursor2", 20},
    {u"pvUserDefinedCursor3", 21}, {u"pvUserDefinedCursor4", 22}, {u"pvUserDefinedCursor5", 23},
    {u"pvUserDefinedCursor6", 24}, {u"pvUserDefinedCursor7", 25}, {u"pvUserDefinedCursor8", 26},
    {u"pvUserDefinedCursor9", 27},
};
constexpr PVTlConstant kPVListType[] = {
    {u"pvUnordered", 0}, {u"pvOrdered", 1}, {u"pvDefinition", 2},
};
constexpr PVTlConstant kPVCBPosition[] = {
    {u"pvcbPosLeft", 1}, {u"pvcbPosTop", 2}, {u"pvcbPosRight", 3}, {u"pvcbPosBottom", 4}, {u"pvcbPosFloating", 5},
};
constexpr PVTlConstant kPVCBType[] = {
    {u"pvcbTypeNormal", 1}, {u"pvcbTypeMenuBar", 2}, {u"pvcbTypePopup", 3},
};
constexpr PVTlConstant kPVCBControlType[] = {
    {u"pvcbcTypeButton", 1}, {u"pvcbcTypeEdit", 2}, {u"pvcbcTypeDropdown", 3}, {u"pvcbcTypeComboBox", 4},
    {u"pvcbcTypePopup", 5},
};
constexpr PVTlConstant kPVCBControlState[] = {
    {u"pvcbcStateUnset", 0}, {u"pvcbcStateUp", 1}, {u"pvcbcStateDown", 2},
};
constexpr PVTlConstant kValidationErrorLevel[] = {
    {u"velInfo", 0}, {u"velWarning", 1}, {u"velError", 2}, {u"velFatalError", 3},
};
constexpr PVTlConstant kValidationErrorType[] = {
    {u"vetNoError", 0}, {u"vetNameTooLong", 1}, {u"vetBadTagName", 2}, {u"vetInvalidTag", 3}, {u"vetUnknownTag", 4},
    {u"vetBadMarkup", 5}, {u"vetNotAComment", 6}, {u"vetSDTooLong", 7}, {u"vetBadCharType", 8}, {u"vetBadDelim", 9},
    {u"vetBadExternID", 10}, {u"vetBadDocType", 11}, {u"vetNotAccepting", 12}, {u"vetStackOverflow", 13},
    {u"vetStackUnderflow", 14}, {u"vetStackNotEmpty", 15}, {u"vetNotMarkup", 16}, {u"vetNoSGML", 17},
    {u"vetNoDOCTYPE", 18}, {u"vetPEntNameTooLong", 19}, {u"vetPEntUndefined", 20}, {u"vetEntUndefined", 21},
    {u"vetEntNestTooDeep", 22}, {u"vetBadEntName", 23}, {u"vetMissingPSep", 24}, {u"vetNoMinimization", 25},
    {u"vetBadElemDec", 26}, {u"vetBadDeclaredContent", 27}, {u"vetBadContentModel", 28}, {u"vetMissingElement", 29},
    {u"vetBadNameGroup", 30}, {u"vetTooManyNames", 31}, {u"vetRedefnElement", 32}, {u"vetBadMinimization", 33},
    {u"vetExcededGRPLVL", 34}, {u"vetEmptyModelGroup", 35}, {u"vetBadDTDecSub", 36}, {u"vetNoContent", 37},
    {u"vetElemNotUsed", 38}, {u"vetBadAttList", 39}, {u"vetAttNameNotGI", 40}, {u"vetBadAttrName", 41},
    {u"vetBadAttDecValue", 42}, {u"vetBadAttrDflt", 43}, {u"vetBadAttValue", 44}, {u"vetExcededATTCNT", 45},
    {u"vetAttNameRedefn", 46}, {u"vetAttTokenReused", 47}, {u"vetLitTooLong", 48}, {u"vetAttListRedfn", 49},
    {u"vetCommentEOF", 50}, {u"vetEOFInAttSpec", 51}, {u"vetBadPEntName", 52}, {u"vetBadNotationName", 53},
    {u"vetBadSystemID", 54}, {u"vetNotationRedefined", 55}, {u"vetIDRedefined", 56}, {u"vetBadNotation", 57},
    {u"vetBadCONREF", 58}, {u"vetBadIDDflt", 59}, {u"vetRCharDataEe", 60}, {u"vetBadTokenType", 61},
    {u"vetBadFunctionName", 62}, {u"vetDTSpec", 63}, {u"vetBadStartTag", 64}, {u"vetBadEndTag", 65},
    {u"vetBadAttSpec", 66}, {u"vetCharNotAllowed", 67}, {u"vetBadEntityText", 68}, {u"vetPITooLong", 69},
    {u"vetBadMarkedSection", 70}, {u"vetNoQStatusKW", 71}, {u"vetBadMSEnd", 72}, {u"vetIgnoreMSEe", 73},
    {u"vetTSEe", 74}, {u"vetNameReused", 75}, {u"vetPEntOpen", 76}, {u"vetBadConnector", 77}, {u"vetBadEe", 78},
    {u"vetRedecNotation", 79}, {u"vetGRPGTCNTExceeded", 80}, {u"vetEmptyAttVLit", 81}, {u"vetBadAttSpecList", 82},
    {u"vetBadSGMLDec", 83}, {u"vetBadCSyntaxScope", 84}, {u"vetBadCSyntax", 85}, {u"vetBadQuantitySet", 86},
    {u"vetBadDocCharSet", 87}, {u"vetBadCapacitySet", 88}, {u"vetBadFeatureUse", 89}, {u"vetBadFormalID", 90},
    {u"vetAmbiguity", 91}, {u"vetNonuniqueID", 92}, {u"vetMissingID", 93}, {u"vetNotDataEntity", 94},
    {u"vetNotationUndefined", 95}, {u"vetBadNameChar", 96}, {u"vetDTNameUndefined", 97}, {u"vetBadAppInfo", 98},
    {u"vetEntAlreadyOpen", 99}, {u"vetNoSuchAttrName", 100}, {u"vetNoSuchAttrValue", 101},
    {u"vetNoXMLMinimization", 102}, {u"vetBadCDATASection", 103}, {u"vetCharNotSupported", 104},
    {u"vetErrorEncountered", 105}, {u"vetImpliedStartTag", 106}, {u"vetImpliedEndTag", 107},
    {u"vetIgnoringEndTag", 108}, {u"vetIgnoringStartTag", 109}, {u"vetChangedStartTag", 110},
    {u"vetTooManyErrors", 111}, {u"vetTooManyWarnings", 112}, {u"vetAttrValueTooLong", 113},
    {u"vetUnquotedAttrValue", 114}, {u"vetNotAttrNoSupport", 115}, {u"vetNonDeterministic", 116},
    {u"vetEncodingNotSupported", 117}, {u"vetDuplicateAttribute", 118}, {u"vetNoSuchXMLAttrName", 119},
    {u"vetBadSchemaLocation", 120}, {u"vetBadNoNSSchemaLocation", 121}, {u"vetUndeclaredNSPrefix", 122},
    {u"vetBadSimpleTypeAttrValue", 123}, {u"vetBadSimpleContentElemValue", 124}, {u"vetBadSchema", 125},
    {u"vetNoSemiColonAtEndOfRef", 126}, {u"vetBadNamespaceDecl", 127}, {u"vetBadContent", 128},
    {u"vetBadCaracterRef", 129}, {u"vetLINK", 190}, {u"vetCONCUR", 191}, {u"vetDataTag", 192},
    {u"vetBadMagic", 193}, {u"vetBadRelease", 194}, {u"vetBadFileType", 195}, {u"vetBadMachineType", 196},
    {u"vetBadExtIDMap", 197}, {u"vetOutOfMemory", 198}, {u"vetBadEOF", 199}, {u"vetCantWriteRulesFile", 200},
    {u"vetSilentFatalError", 201}, {u"vetGeneralError", 202}, {u"vetOpenWellFormed", 203}, {u"vetCancel", 204},
};

constexpr PVTlEnum kEnums[] = {
    {u"PVHelpType", u"", kPVHelpType},
    {u"PVUnitType", u"", kPVUnitType},
    {u"PVSaveOption", u"", kPVSaveOption},
    {u"PVGotoItem", u"", kPVGotoItem},
    {u"PVMovementType", u"", kPVMovementType},
    {u"PVCollapseDirection", u"", kPVCollapseDirection},
    {u"PVHAlignType", u"", kPVHAlignType},
    {u"PVConstants", u"", kPVConstants},
    {u"PVFormElement", u"", kPVFormElement},
    {u"PVFindReplaceAction", u"", kPVFindReplaceAction},
    {u"PVDocViewType", u"", kPVDocViewType},
    {u"PVContractCellDirection", u"", kPVContractCellDirection},
    {u"PVEntityType", u"", kPVEntityType},
    {u"PVAlertLevel", u"", kPVAlertLevel},
    {u"PVElementContentType", u"", kPVElementContentType},
    {u"PVAttributeType", u"", kPVAttributeType},
    {u"PVAttributeDefaultType", u"", kPVAttributeDefaultType},
    {u"PVCursorType", u"", kPVCursorType},
    {u"PVListType", u"", kPVListType},
    {u"PVCBPosition", u"", kPVCBPosition},
    {u"PVCBType", u"", kPVCBType},
    {u"PVCBControlType", u"", kPVCBControlType},
    {u"PVCBControlState", u"", kPVCBControlState},
    {u"ValidationErrorLevel", u"", kValidationErrorLevel},
    {u"ValidationErrorType", u"", kValidationErrorType},
};

constexpr PVTlLibrary kLibrary = {u"Quenta", LIBID_Quenta, kQuentaLibMajor, kQuentaLibMinor, kQuentaLibLocale,
                                  u"Quenta 1.0 Type Library", kInterfaces, kCoclasses, kEnums};

}  // namespace

const PVTlLibrary& pvQuentaTypeLibrary() { return kLibrary; }
