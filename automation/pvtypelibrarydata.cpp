/*
 * Describes the editor's COM type library as constant data and hands it out through one function.
 * Rows of members are grouped into one array per interface; the interface table ties each array to
 * a GUID, a base and flags, and the coclass table says which interfaces a creatable or returned
 * object offers. Bases, parameter types and return types are plain strings, so a name must match
 * an entry of the interface or enumeration table exactly, and a misspelt one still compiles here.
 * Nothing is computed or changed at run time. An array takes part in the library only once a table
 * row refers to it and that table is part of kLibrary.
 */
#include "automation/pvtypelibrary.h"

#include "automation/pvautomationids.h"
#include "automation/pvmemberkinds.h"

// The editor's type library. Members are listed with their interfaces in
// member-id order, a property's get before its put; an interface lists only
// what it adds to its base, so that Range, the comment, CDATA-section,
// fragment and reference nodes and the unknown CSS rule list none.

namespace {

// Dual means that a caller may go through IDispatch::Invoke or straight through the vtable, and
// the Automation flag promises parameter types that the standard marshaller can carry. That is why
// signatures keep to types such as BSTR, long, VARIANT, VARIANT_BOOL, enumerations and interface
// pointers. A parameter of another type would break the promise for a caller in a different
// process or apartment.
constexpr WORD kDual = TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE;
// Hidden interfaces stay callable but are left out of object browsers. The table uses this for
// _Document, _Global and _Application, whose coclasses Document, Global and Application are the
// names a user is meant to see.
constexpr WORD kHiddenDual = kDual | TYPEFLAG_FHIDDEN;
// Event interfaces carry no flags: they are not dual, since the editor calls them and the client
// implements them. A client's sink therefore needs only IDispatch::Invoke with the ids listed for
// the event interface, not a matching vtable.
constexpr WORD kEvents = 0;

// A row holds the member id, its kind, name, parameter list, return type and help text. A property
// that can be written has two rows with one id, as Visible has with 0x5, because Automation tells
// get from put by the invoke kind and not by the number. Clients compiled against the library keep
// the numbers, so an id must not be reused for something else; 0x1e, 0x2c and 0x2d are not taken.
// A get may have parameters, as DropFileName(index) does. An [optional] VARIANT without a default
// reaches the callee as a "parameter not found" error value when it is left out.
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

// These properties repeat members of _Application so that a script can write ActiveDocument
// without naming an object first; the Global coclass carries the application-object flag for this.
// Ids count per interface: 1 to 4 happen to agree with _Application, but 5 is ResourceManager here
// and Visible there, where ResourceManager is 0x37. Parameter and return strings should stay in
// step with the rows of the same name in _Application.
constexpr PVTlMember kGlobalMembers[] = {
    {1, kGet, u"Application", u"", u"_Application*", u"The Application object."},
    {2, kGet, u"Documents", u"", u"Documents*", u"The collection of open documents."},
    {3, kGet, u"ActiveDocument", u"", u"_Document*", u"The active document; Nothing when none is open."},
    {4, kGet, u"Selection", u"", u"Selection*", u"The selection in the active document."},
    {5, kGet, u"ResourceManager", u"", u"_ResourceManager*", u"The resource manager."},
};

// Text has id 0, the Automation default member, so a script that uses the Clipboard object as a
// value reads or sets its text. FirstFormatName and NextFormatName are methods and not properties
// because they walk a sequence: the first starts it and each later call moves on. HasFormat takes
// a VARIANT so that one member accepts either a format number or a format name.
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

// The ids are what a client's sink receives in Invoke, and they are separate from those of
// _Application: Quit is 3 as an event but 6 as a method. The events carry no arguments, so a
// handler that needs the document or the selection has to ask the Application object for it.
constexpr PVTlMember kApplicationEventsMembers[] = {
    {1, kMethod, u"SelectionChanged", u"", u"void", u"The selection changed."},
    {2, kMethod, u"DocumentChanged", u"", u"void", u"The active document changed."},
    {3, kMethod, u"Quit", u"", u"void", u"The editor is exiting."},
};

// As with the application's events, the number is the contract with the sink: Close is 3 here,
// while the Close method of _Document is 6. No argument says which document fired, so a client
// that watches several documents needs one sink, or one connection it can tell apart, for each.
constexpr PVTlMember kDocumentEventsMembers[] = {
    {1, kMethod, u"New", u"", u"void", u"The document was made."},
    {2, kMethod, u"Open", u"", u"void", u"The document was opened."},
    {3, kMethod, u"Close", u"", u"void", u"The document is closing."},
};

// This is the base of the node interfaces, so its ids have to stay clear of those in every
// interface derived from it. They run from 201 to 218, without 203. _Document shows the scheme
// across three levels: its own members use 0 to 92, those of _DOMDocument 101 to 112, and these
// 201 and up, so one Invoke can tell them apart. The other derived interfaces start at 0x12c (300)
// or just after. The refNode of insertBefore is a VARIANT and not a DOMNode*, so a caller can pass
// something other than a node when the new node is to go at the end.
constexpr PVTlMember kDOMNodeMembers[] = {
    {201, kGet, u"parentNode", u"", u"DOMNode*", u"The node's parent; the Document object for a child of the root."},
    {202, kGet, u"nodeType", u"", u"long", u"The kind of the node."},
    {204, kGet, u"nodeName", u"", u"BSTR", u"The node's name."},
    {205, kGet, u"nodeValue", u"", u"BSTR", u"The node's value."},
    {205, kPut, u"nodeValue", u"BSTR nodeValue", u"void", u"Replaces the node's value."},
    {206, kGet, u"firstChild", u"", u"DOMNode*", u"The node's first child."},
    {207, kGet, u"lastChild", u"", u"DOMNode*", u"The node's last child."},
    {208, kGet, u"nextSibling", u"", u"DOMNode*", u"The node after this one in its parent."},
    {209, kGet, u"previousSibling", u"", u"DOMNode*", u"The node before this one in its parent."},
    {210, kMethod, u"hasChildNodes", u"", u"VARIANT_BOOL", u"Whether the node has children or text."},
    {211, kMethod, u"replaceChild", u"DOMNode* newChild, DOMNode* oldChild", u"DOMNode*",
     u"Replaces a child by another node."},
    {212, kMethod, u"insertBefore", u"DOMNode* newNode, VARIANT refNode", u"DOMNode*",
     u"Inserts a node before a child, or at the end."},
    {213, kMethod, u"removeChild", u"DOMNode* child", u"DOMNode*", u"Removes a child."},
    {214, kMethod, u"appendChild", u"DOMNode* child", u"DOMNode*", u"Adds a node after the last child."},
    {215, kGet, u"ownerDocument", u"", u"_Document*", u"The document the node belongs to."},
    {216, kGet, u"childNodes", u"", u"DOMNodeList*", u"The node's children."},
    {217, kGet, u"attributes", u"", u"DOMNamedNodeMap*", u"The attributes of an element; Nothing for other nodes."},
    {218, kMethod, u"cloneNode", u"VARIANT_BOOL deep", u"DOMNode*", u"A copy of the node, with its content when deep."},
};

// The only member has id 0 and is thereby the default member. Both arguments are required strings,
// so a caller that does not care about the version still has to pass one.
constexpr PVTlMember kDOMImplementationMembers[] = {
    {0, kMethod, u"hasFeature", u"BSTR feature, BSTR version", u"VARIANT_BOOL",
     u"Whether a feature of a version is offered."},
};

// Item is the default member, so a script may write the collection with an index in brackets. Its
// index is a VARIANT because it takes a name or a number, and numbers start at 1: with count 3 the
// valid ones are 1, 2 and 3. Add returns nothing, so a caller that wants the new DocumentProperty
// object fetches it through item by its name.
constexpr PVTlMember kDocumentPropertiesMembers[] = {
    {0, kGet, u"item", u"VARIANT index", u"DocumentProperty*", u"A document property by name or by number from 1."},
    {1, kGet, u"count", u"", u"long", u"The number of document properties."},
    {2, kMethod, u"Add", u"BSTR name, BSTR value", u"void", u"Adds or replaces a document property."},
};

// The default member is the name and not the value, so using the object as a plain value yields
// the name. The name has no put row: to rename a property a client deletes it and adds another
// through the collection. Delete sits on the property itself, since the collection has no remove
// method.
constexpr PVTlMember kDocumentPropertyMembers[] = {
    {0, kGet, u"name", u"", u"BSTR", u"The property's name."},
    {1, kGet, u"value", u"", u"BSTR", u"The property's value."},
    {1, kPut, u"value", u"BSTR value", u"void", u"Replaces the property's value."},
    {2, kMethod, u"Delete", u"", u"void", u"Removes the property."},
};

// This has the same shape and the same numbering from 1 as the document properties, but values are
// VARIANTs and so keep their type instead of becoming text. The interface serves both the
// application's CustomProperties and the document's, so a change to a row here affects both.
constexpr PVTlMember kNameVariantPropertiesMembers[] = {
    {0, kGet, u"item", u"VARIANT index", u"NameVariantProperty*", u"A custom property by name or by number from 1."},
    {1, kGet, u"count", u"", u"long", u"The number of custom properties."},
    {2, kMethod, u"Add", u"BSTR name, VARIANT value", u"void", u"Stores a value under a name."},
};

// Unlike DocumentProperty, the value has no put row; a client stores a value through the
// collection's Add. An object may outlive its entry: a client can still hold it after Delete, and
// the value then reads as Empty, which a caller cannot tell from a stored Empty.
constexpr PVTlMember kNameVariantPropertyMembers[] = {
    {0, kGet, u"name", u"", u"BSTR", u"The property's name."},
    {1, kGet, u"value", u"", u"VARIANT", u"The stored value; Empty once the property is gone."},
    {2, kMethod, u"Delete", u"", u"void", u"Removes the property."},
};

// The default -1 has two meanings here: for ViewType it is pvViewUnspecified, for a VARIANT_BOOL
// it is True. So Documents.Add with no argument uses the default template, and Documents.Open with
// only a name leaves the view open. In OpenString the argument called notUsed still takes its
// place: a caller who passes arguments by position must give or skip it to reach EditAsWellFormed
// as the sixth. Item counts from 1, as in the property collections. Close and Save act on the
// whole collection; for one document there are the members of _Document.
constexpr PVTlMember kDocumentsMembers[] = {
    {0, kGet, u"item", u"VARIANT index", u"_Document*", u"An open document by name or by number from 1."},
    {1, kGet, u"count", u"", u"long", u"The number of open documents."},
    {2, kMethod, u"Open", u"BSTR FileName, [optional, defaultvalue(-1)] PVDocViewType ViewType", u"_Document*",
     u"Opens a document."},
    {3, kMethod, u"Add", u"[optional, defaultvalue(-1)] VARIANT_BOOL UseDefaultTemplate", u"_Document*",
     u"Makes a new document."},
    {4, kMethod, u"Save", u"", u"void", u"Saves every modified document."},
    {5, kMethod, u"Close", u"", u"void", u"Closes every document."},
    {6, kMethod, u"OpenTemplate", u"[optional, defaultvalue(\"\")] BSTR FileName", u"_Document*",
     u"Makes a new document from a template."},
    {7, kMethod, u"OpenString",
     u"BSTR inputString, [optional, defaultvalue(-1)] PVDocViewType ViewType, "
     u"[optional, defaultvalue(\"\")] BSTR FileName, [optional, defaultvalue(-1)] VARIANT_BOOL TreatAsTemplate, "
     u"[optional, defaultvalue(-1)] VARIANT_BOOL notUsed, [optional, defaultvalue(0)] VARIANT_BOOL EditAsWellFormed",
     u"_Document*", u"Opens a document made from markup text."},
};

// Count has id 2 here, not 1 as in most collections of this library, and 1 is left out, so ids
// must not be carried over from one collection to another. Remove takes a VARIANT like item, so
// the same name or number that fetches a rule also removes it. The application hands this set out
// as DocumentRuleSet.
constexpr PVTlMember kRuleSetMembers[] = {
    {0, kGet, u"item", u"VARIANT index", u"_Rule*", u"A matching rule by name or by number."},
    {2, kGet, u"count", u"", u"long", u"The number of matching rules."},
    {3, kMethod, u"Add", u"BSTR name, BSTR value", u"void", u"Adds a matching rule."},
    {4, kMethod, u"Remove", u"VARIANT index", u"void", u"Removes a matching rule."},
};

// Both name and value can be written, each as a get and a put row under one id. The name is the
// default member, so assigning to the object as a plain value renames the rule instead of changing
// its value.
constexpr PVTlMember kRuleMembers[] = {
    {0, kGet, u"name", u"", u"BSTR", u"The rule's name."},
    {0, kPut, u"name", u"BSTR name", u"void", u"Renames the rule."},
    {1, kGet, u"value", u"", u"BSTR", u"The rule's value."},
    {1, kPut, u"value", u"BSTR value", u"void", u"Replaces the rule's value."},
};

// Numbers start at 0 here, unlike in Documents or the document properties, which start at 1. With
// count 2 the sets are 0 and 1, so a loop copied from a collection that starts at 1 would miss the
// first set and run past the last.
constexpr PVTlMember kApplicationResourcesMembers[] = {
    {0, kGet, u"item", u"VARIANT index", u"ResourceSet*", u"A resource set by name or by number from 0."},
    {1, kGet, u"count", u"", u"long", u"The number of resource sets."},
};

// There is no id 0 and so no default member: a script has to name Assets, Properties or Root. All
// three rows are gets, but the collections returned have their own Add methods, so a set's
// contents can still grow. The same interface is returned by the application's resources and by
// the document's ResourceSet property.
constexpr PVTlMember kResourceSetMembers[] = {
    {1, kGet, u"Assets", u"", u"ResourceAssetCollection*", u"The set's assets."},
    {2, kGet, u"Properties", u"", u"ResourcePropertyCollection*", u"The set's properties."},
    {3, kGet, u"Root", u"", u"BSTR", u"The storage root folder of the set."},
};

// This is the base of ResourceAssetCollection and also the result type of its lookups. It takes a
// long index and not a VARIANT, so there is no access by name through item; names go through
// ItemByName of the collection. Ids 0 and 1 are used up here, which is why the derived interface
// starts at 2.
constexpr PVTlMember kResourceAssetListMembers[] = {
    {0, kGet, u"item", u"long index", u"ResourceAsset*", u"An asset by number from 0."},
    {1, kGet, u"count", u"", u"long", u"The number of assets."},
};

// Ids continue after the 0 and 1 of the inherited ResourceAssetList, whose item and count work on
// this object too. Both lookups return a list rather than one asset, so a caller has to check
// count and must not assume that a name or a use is unique. The lists have no Add: new assets go
// in through the collection only.
constexpr PVTlMember kResourceAssetCollectionMembers[] = {
    {2, kMethod, u"Add", u"BSTR UseAs, BSTR value", u"ResourceAsset*", u"Adds an asset."},
    {3, kMethod, u"ItemByName", u"BSTR name", u"ResourceAssetList*", u"The assets of a file name."},
    {4, kMethod, u"ItemByUseAs", u"BSTR UseAs", u"ResourceAssetList*", u"The assets of a use."},
};

// UseAs and name have no put rows. The name is the file-name part of the value, so it follows when
// the value is replaced and cannot be set apart from it, while UseAs is given once, as the first
// argument of the collection's Add. The default member is UseAs, not the value.
constexpr PVTlMember kResourceAssetMembers[] = {
    {0, kGet, u"UseAs", u"", u"BSTR", u"What the asset is used as."},
    {1, kGet, u"value", u"", u"BSTR", u"The asset's value."},
    {1, kPut, u"value", u"BSTR value", u"void", u"Replaces the asset's value."},
    {2, kGet, u"description", u"", u"BSTR", u"The asset's description."},
    {2, kPut, u"description", u"BSTR description", u"void", u"Replaces the asset's description."},
    {3, kGet, u"name", u"", u"BSTR", u"The file-name part of the asset's value."},
    {4, kGet, u"Properties", u"", u"ResourcePropertyCollection*", u"The asset's properties."},
};

// The counterpart of ResourceAssetList for properties: a plain list by number from 0, which serves
// as base of ResourcePropertyCollection and as result of its ItemByName. With count 1 the only
// valid index is 0.
constexpr PVTlMember kResourcePropertyListMembers[] = {
    {0, kGet, u"item", u"long index", u"ResourceProperty*", u"A property by number from 0."},
    {1, kGet, u"count", u"", u"long", u"The number of properties."},
};

// Ids start at 2 because 0 and 1 belong to the inherited list. ItemByName gives a list, so several
// properties may answer to one name. The same interface is the type of Properties on the
// application, on a resource set and on an asset, so these three places share each row.
constexpr PVTlMember kResourcePropertyCollectionMembers[] = {
    {2, kMethod, u"Add", u"BSTR name, BSTR value", u"ResourceProperty*", u"Adds a property."},
    {3, kMethod, u"ItemByName", u"BSTR name", u"ResourcePropertyList*", u"The properties of a name."},
};

// The name is fixed when the property is added, as it has no put row; value and description can be
// replaced. There is no Delete here, unlike on DocumentProperty, and the resource property
// collection has no remove method either.
constexpr PVTlMember kResourcePropertyMembers[] = {
    {0, kGet, u"name", u"", u"BSTR", u"The property's name."},
    {1, kGet, u"value", u"", u"BSTR", u"The property's value."},
    {1, kPut, u"value", u"BSTR value", u"void", u"Replaces the property's value."},
    {2, kGet, u"description", u"", u"BSTR", u"The property's description."},
    {2, kPut, u"description", u"BSTR description", u"void", u"Replaces the property's description."},
};

// The application offers this object through its ResolveEntityInfo property while an entity is
// being resolved. Names, identifiers, base path and file can be read and written, so a handler
// answers by changing them in place, above all FileName; there is no return value to carry the
// answer. IsDocType is a method with no put, so a handler can tell the document type's own entity
// from others but not change that.
constexpr PVTlMember kResolveEntityInfoMembers[] = {
    {1, kGet, u"name", u"", u"BSTR", u"The entity's name."},
    {1, kPut, u"name", u"BSTR name", u"void", u"Replaces the entity's name."},
    {2, kGet, u"publicId", u"", u"BSTR", u"The entity's public identifier."},
    {2, kPut, u"publicId", u"BSTR publicId", u"void", u"Replaces the public identifier."},
    {3, kGet, u"systemId", u"", u"BSTR", u"The entity's system identifier."},
    {3, kPut, u"systemId", u"BSTR systemId", u"void", u"Replaces the system identifier."},
    {4, kGet, u"BasePath", u"", u"BSTR", u"The path that relative identifiers start from."},
    {4, kPut, u"BasePath", u"BSTR BasePath", u"void", u"Replaces the base path."},
    {5, kGet, u"FileName", u"", u"BSTR", u"The file the entity resolves to."},
    {5, kPut, u"FileName", u"BSTR FileName", u"void", u"Replaces the file the entity resolves to."},
    {6, kMethod, u"IsDocType", u"", u"VARIANT_BOOL", u"Whether the entity is the document type's."},
};

// AddTab names the tab, and that name is the key for SelectTab, RemoveTab and ControlInTab; tabs
// have no number here. ControlInTab returns a bare IDispatch*, so a client reaches the hosted
// control's members late bound. Ids 2 to 4 stay in the table with their names though they are not
// offered, so a client that refers to them still finds the names, and the numbers are not free for
// other members.
constexpr PVTlMember kResourceManagerMembers[] = {
    {1, kGet, u"Assets", u"", u"Assets*", u"The assets of the asset chooser."},
    {2, kGet, u"Desktop", u"", u"IDispatch*", u"Not offered."},
    {3, kGet, u"FtpNeighborhood", u"", u"IDispatch*", u"Not offered."},
    {4, kGet, u"LocalSites", u"", u"IDispatch*", u"Not offered."},
    {5, kMethod, u"AddTab", u"BSTR tabName, BSTR Guid", u"void", u"Adds a tab hosting a control."},
    {6, kMethod, u"SelectTab", u"BSTR tabName", u"void", u"Selects a tab."},
    {7, kMethod, u"RemoveTab", u"BSTR tabName", u"void", u"Removes a tab."},
    {8, kMethod, u"RemoveAllTabs", u"", u"void", u"Removes every tab."},
    {9, kGet, u"ControlInTab", u"BSTR tabName", u"IDispatch*", u"The control hosted in a tab."},
    {10, kGet, u"Visible", u"", u"VARIANT_BOOL", u"Whether the resource manager is visible."},
    {10, kPut, u"Visible", u"VARIANT_BOOL Visible", u"void", u"Shows or hides the resource manager."},
};

// The two values describe one change from both sides: the one before is a get only, the one after
// has a put as well. A handler can thus let the change pass, replace AttributeValueAfterChange, or
// call CancelChange; the last two count only before the change is made. Afterwards the object
// serves only to look at what happened.
constexpr PVTlMember kAttributeInspectorMembers[] = {
    {1, kGet, u"Element", u"", u"DOMElement*", u"The element whose attribute changes."},
    {2, kGet, u"AttributeName", u"", u"BSTR", u"The name of the attribute that changes."},
    {3, kGet, u"AttributeValueBeforeChange", u"", u"BSTR", u"The value before the change."},
    {4, kGet, u"AttributeValueAfterChange", u"", u"BSTR", u"The value after the change."},
    {4, kPut, u"AttributeValueAfterChange", u"BSTR AttributeValueAfterChange", u"void",
     u"Replaces the value to be set; only before the change."},
    {5, kMethod, u"CancelChange", u"", u"void", u"Cancels the change; only before it."},
};

// Item has id 2, not 0, so this collection has no default member and a script must write item out.
// Its numbers start at 0. InsertItem places an entry by position, while InsertSortedItem finds the
// place by name; mixing them can leave a list out of order, and sorted insertion then has no clear
// place. IsInsert says how the user's choice is meant, and SelectedName what it was. Tabs are
// addressed by label, so after tabName is set the other tab methods need the new label. The ids
// continue in hexadecimal after 9: 0xa is 10.
constexpr PVTlMember kElementListMembers[] = {
    {1, kGet, u"Visible", u"", u"VARIANT_BOOL", u"Whether the element list is visible."},
    {1, kPut, u"Visible", u"VARIANT_BOOL Visible", u"void", u"Shows or hides the element list."},
    {2, kGet, u"item", u"VARIANT index", u"ElementListItem*", u"An entry by name or by number from 0."},
    {3, kGet, u"count", u"", u"long", u"The number of entries."},
    {4, kMethod, u"InsertItem", u"BSTR name, BSTR description, long index", u"ElementListItem*",
     u"Inserts an entry before a position, or at the end."},
    {5, kMethod, u"InsertSortedItem", u"BSTR name, BSTR description", u"ElementListItem*",
     u"Inserts an entry in name order."},
    {6, kMethod, u"RemoveItem", u"VARIANT index", u"void", u"Removes an entry by name or by number."},
    {7, kMethod, u"RemoveAllItems", u"", u"void", u"Removes every entry."},
    {8, kGet, u"tabName", u"", u"BSTR", u"The label of the selected tab."},
    {8, kPut, u"tabName", u"BSTR tabName", u"void", u"Renames the selected tab."},
    {9, kGet, u"SelectedName", u"", u"BSTR", u"The name of the entry the user chose."},
    {0xa, kGet, u"IsInsert", u"", u"VARIANT_BOOL", u"Whether the list offers insertion rather than change."},
    {0xa, kPut, u"IsInsert", u"VARIANT_BOOL IsInsert", u"void", u"Switches between insertion and change."},
    {0xb, kMethod, u"SelectTab", u"BSTR tabName", u"void", u"Selects a tab."},
    {0xc, kGet, u"NameToSelect", u"", u"BSTR", u"The entry to select when the list shows."},
    {0xc, kPut, u"NameToSelect", u"BSTR NameToSelect", u"void", u"Sets the entry to select when the list shows."},
    {0xd, kMethod, u"AddTab", u"BSTR tabName", u"void", u"Adds a tab."},
    {0xe, kMethod, u"RemoveTab", u"BSTR tabName", u"void", u"Removes a tab other than the first."},
};

// Names and ids match those of CanElement (name 0, description 1, Required 2, UsageCount 3), but
// here description and Required have put rows, because a client fills this list itself. The name
// is fixed by the insertion that made the entry; to change it, remove the entry and insert
// another.
constexpr PVTlMember kElementListItemMembers[] = {
    {0, kGet, u"name", u"", u"BSTR", u"The entry's element name."},
    {1, kGet, u"description", u"", u"BSTR", u"The entry's description."},
    {1, kPut, u"description", u"BSTR description", u"void", u"Replaces the entry's description."},
    {2, kGet, u"Required", u"", u"VARIANT_BOOL", u"Whether the entry is marked required."},
    {2, kPut, u"Required", u"VARIANT_BOOL Required", u"void", u"Marks the entry required or not."},
    {3, kGet, u"UsageCount", u"", u"long", u"How often the entry was used."},
};

// The ids run from 101 to 112, between the range of the derived _Document and that of the
// inherited DOMNode. The create methods return nodes that are not in the tree yet; a client puts
// them there with the inherited appendChild or insertBefore, or, for an attribute, with
// setAttributeNode of an element. Return types are as narrow as possible, and since these
// interfaces derive from DOMNode, the result can be passed on directly. The versions with a
// namespace are members of _Document.
constexpr PVTlMember kDOMDocumentMembers[] = {
    {101, kMethod, u"createElement", u"BSTR name", u"DOMElement*", u"A new element outside the tree."},
    {102, kMethod, u"createProcessingInstruction", u"BSTR target, BSTR data", u"DOMProcessingInstruction*",
     u"A new processing instruction outside the tree."},
    {103, kMethod, u"createTextNode", u"BSTR data", u"DOMText*", u"A new text node outside the tree."},
    {104, kMethod, u"createComment", u"BSTR data", u"DOMComment*", u"A new comment outside the tree."},
    {105, kMethod, u"createDocumentFragment", u"", u"DOMDocumentFragment*", u"A new empty document fragment."},
    {106, kGet, u"documentElement", u"", u"DOMElement*", u"The document's root element."},
    {107, kMethod, u"createAttribute", u"BSTR name", u"DOMAttr*", u"A new attribute without element."},
    {108, kMethod, u"createEntityReference", u"BSTR name", u"DOMEntityReference*",
     u"A new entity reference outside the tree."},
    {109, kMethod, u"createCDATASection", u"BSTR data", u"DOMCDATASection*", u"A new CDATA section outside the tree."},
    {110, kMethod, u"getElementsByTagName", u"BSTR tagName", u"DOMNodeList*", u"The elements of a name."},
    {111, kGet, u"doctype", u"", u"DOMDocumentType*", u"The document type."},
    {112, kGet, u"implementation", u"", u"DOMImplementation*", u"The feature test."},
};

// Ids run from 0 to 92 without 11 and must stay below 101, where the inherited _DOMDocument
// begins. A put with an index takes the new value last, as in BodyAttribute(attrName, value).
// Range is a property but makes a new range at each get, so two reads give two objects. Undo and
// Redo go one step when no number is given. FormattingUpdating counts: each False adds a freeze
// and each True releases one, so two freezes need two releases before the display follows again.
// The change-mark members 36 to 39 have versions limited to a key at 61 to 64.
constexpr PVTlMember kDocumentMembers[] = {
    {0, kGet, u"name", u"", u"BSTR", u"The file name of the document."},
    {1, kGet, u"FullName", u"", u"BSTR", u"The document's path."},
    {2, kGet, u"Title", u"", u"BSTR", u"The document window's title."},
    {2, kPut, u"Title", u"BSTR Title", u"void", u"Replaces the document window's title."},
    {3, kGet, u"Saved", u"", u"VARIANT_BOOL", u"Whether the document has no unsaved changes."},
    {3, kPut, u"Saved", u"VARIANT_BOOL Saved", u"void", u"Marks the document saved or changed."},
    {4, kMethod, u"Save", u"", u"void", u"Saves the document."},
    {5, kMethod, u"SaveAs", u"[optional] VARIANT FileName, [optional] VARIANT AddToRecentFiles", u"void",
     u"Saves the document under a name."},
    {6, kMethod, u"Close", u"[optional] VARIANT SaveChanges", u"void", u"Closes the document."},
    {7, kMethod, u"Undo", u"[optional, defaultvalue(1)] long Times", u"VARIANT_BOOL", u"Undoes edits."},
    {8, kMethod, u"Redo", u"[optional, defaultvalue(1)] long Times", u"VARIANT_BOOL", u"Redoes undone edits."},
    {9, kMethod, u"Activate", u"", u"void", u"Makes the document's window the active one."},
    {10, kMethod, u"ScrollToSelection", u"", u"void", u"Scrolls the selection into view."},
    {12, kGet, u"InCurrentProject", u"", u"VARIANT_BOOL", u"Whether the document belongs to the current project."},
    {13, kGet, u"Path", u"", u"BSTR", u"The folder of the document."},
    {14, kGet, u"BodyAttribute", u"BSTR attrName", u"BSTR", u"Not offered: an attribute of an HTML body."},
    {14, kPut, u"BodyAttribute", u"BSTR attrName, BSTR BodyAttribute", u"void", u"Not offered."},
    {15, kGet, u"DocumentTitle", u"", u"BSTR", u"Not offered: the title of an HTML document."},
    {15, kPut, u"DocumentTitle", u"BSTR DocumentTitle", u"void", u"Not offered."},
    {16, kMethod, u"UniqueAttributeValue", u"BSTR AttributeName, BSTR prefix, [optional] VARIANT number", u"BSTR",
     u"A value of an attribute that no element has yet."},
    {17, kMethod, u"Validate", u"", u"void", u"Validates the document."},
    {18, kGet, u"Range", u"", u"Range*", u"A new range at the selection."},
    {19, kGet, u"IsXML", u"", u"VARIANT_BOOL", u"Whether the document is XML."},
    {20, kGet, u"IsSGML", u"", u"VARIANT_BOOL", u"Whether the document is SGML (HTML included)."},
    {21, kGet, u"IsHTML", u"", u"VARIANT_BOOL", u"Whether the document is HTML."},
    {22, kGet, u"ViewType", u"", u"PVDocViewType", u"The current view."},
    {22, kPut, u"ViewType", u"PVDocViewType ViewType", u"void", u"Switches the view."},
    {23, kGet, u"CustomDocumentProperties", u"", u"DocumentProperties*", u"The document's own properties."},
    {24, kGet, u"MacroFile", u"", u"BSTR", u"The macro file of the document's customization for all users."},
    {25, kGet, u"IsValid", u"", u"VARIANT_BOOL", u"Whether the whole document is valid."},
    {26, kMethod, u"Reload", u"", u"void", u"Reads the document again from its file."},
    {27, kMethod, u"RefreshCssStyle", u"", u"void", u"Reapplies the style sheets."},
    {28, kMethod, u"Layout", u"", u"VARIANT_BOOL", u"Formats the plain text again."},
    {29, kGet, u"LocalPath", u"", u"BSTR", u"The folder of the local file."},
    {30, kGet, u"LocalFullName", u"", u"BSTR", u"The path of the local file."},
    {31, kGet, u"IsEntityDeclared", u"BSTR EntityName", u"VARIANT_BOOL", u"Whether an entity is declared."},
    {32, kMethod, u"DeleteEntityDeclaration", u"BSTR EntityName", u"void", u"Removes an entity declaration."},
    {33, kMethod, u"DeclareTextEntity",
     u"BSTR EntityName, BSTR entityContent, [optional, defaultvalue(0)] long notUsed", u"void",
     u"Declares or changes an internal text entity."},
    {34, kMethod, u"DeclareExternalEntity", u"BSTR EntityName, BSTR publicName, BSTR FileName", u"void",
     u"Declares or changes an external text entity."},
    {35, kMethod, u"DeclareGraphicEntity",
     u"BSTR EntityName, BSTR publicIdentifier, BSTR systemIdentifier, BSTR notationName, "
     u"[optional, defaultvalue(0)] long notUsed",
     u"void", u"Declares or changes an external data entity."},
    {36, kGet, u"ChangedNodes", u"", u"DOMNodeList*", u"The nodes marked changed."},
    {37, kMethod, u"ClearNodeChangedStates", u"DOMNode* inNode, VARIANT_BOOL deep", u"void",
     u"Clears the change marks of a node, and of its content when deep."},
    {38, kMethod, u"ClearAllChangedStates", u"", u"void", u"Clears every change mark."},
    {39, kMethod, u"GetNodeState", u"BSTR stateName, DOMNode* inNode", u"VARIANT_BOOL",
     u"Whether a node has a change state."},
    {40, kMethod, u"HideInAttributeInspector", u"BSTR attrName, BSTR elementType", u"void",
     u"Hides an attribute of an element type in the attribute inspector."},
    {41, kMethod, u"ShowInAttributeInspector", u"BSTR attrName, BSTR elementType", u"void",
     u"Shows an attribute of an element type in the attribute inspector again."},
    {42, kGet, u"BrowserURL", u"", u"BSTR", u"The URL the browser preview opens."},
    {42, kPut, u"BrowserURL", u"BSTR BrowserURL", u"void", u"Sets the URL the browser preview opens."},
    {43, kGet, u"BrowserApplication", u"", u"BSTR", u"The program of the browser preview."},
    {43, kPut, u"BrowserApplication", u"BSTR BrowserApplication", u"void", u"Sets the program of the browser preview."},
    {44, kMethod, u"PreviewInBrowser", u"[optional, defaultvalue(\"\")] BSTR Browser", u"void",
     u"Shows the document in a browser."},
    {45, kGet, u"RulesChecking", u"", u"VARIANT_BOOL", u"Whether the document's rules are checked while editing."},
    {45, kPut, u"RulesChecking", u"VARIANT_BOOL RulesChecking", u"void", u"Resumes or suspends rules checking."},
    {46, kMethod, u"UndoClear", u"", u"void", u"Forgets every undo step."},
    {47, kMethod, u"GetRenderedContent", u"DOMNode* inNode", u"BSTR", u"The rendered content of a node."},
    {48, kMethod, u"SetRenderedContent", u"DOMNode* inNode, BSTR renderedContent", u"void",
     u"Sets the rendered content of a node."},
    {49, kMethod, u"createCharacterReference", u"long value", u"DOMCharacterReference*",
     u"A new character reference outside the tree."},
    {50, kMethod, u"getElementById", u"BSTR value", u"DOMElement*", u"The element of an ID."},
    {51, kGet, u"PreviousViewType", u"", u"PVDocViewType", u"The view before the current one."},
    {52, kGet, u"RulesFile", u"", u"BSTR", u"The path of the document's rules file."},
    {53, kGet, u"DOMEnforceValid", u"", u"VARIANT_BOOL", u"Whether tree changes must keep the document valid."},
    {53, kPut, u"DOMEnforceValid", u"VARIANT_BOOL DOMEnforceValid", u"void",
     u"Makes tree changes keep the document valid or not."},
    {54, kGet, u"DisplayStylesFile", u"", u"BSTR", u"The style sheet of the display."},
    {55, kMethod, u"AcceptDropFormat", u"VARIANT dropFormat, BSTR formatName", u"VARIANT_BOOL",
     u"Accepts a clipboard format for drops on the document."},
    {56, kGet, u"StructureViewVisible", u"", u"VARIANT_BOOL", u"Whether the structure view shows."},
    {56, kPut, u"StructureViewVisible", u"VARIANT_BOOL StructureViewVisible", u"void",
     u"Shows or hides the structure view."},
    {57, kMethod, u"CreatePreviewFile", u"", u"BSTR", u"Writes a preview file; its name."},
    {58, kGet, u"CustomProperties", u"", u"NameVariantProperties*", u"The document's custom properties."},
    {59, kGet, u"styleSheets", u"", u"StyleSheetList*", u"The document's style sheets."},
    {60, kGet, u"IsInWellFormedEditingMode", u"", u"VARIANT_BOOL", u"Whether the document is edited as well-formed."},
    {61, kGet, u"ChangedNodesbyKey", u"BSTR key", u"DOMNodeList*", u"The nodes marked under a key."},
    {62, kMethod, u"ClearNodeChangedStatesbyKey", u"BSTR key, DOMNode* inNode, VARIANT_BOOL deep", u"void",
     u"Clears the marks of a key on a node, and on its content when deep."},
    {63, kMethod, u"ClearAllChangedStatesbyKey", u"BSTR key", u"void", u"Clears the marks of a key everywhere."},
    {64, kMethod, u"GetNodeStatebyKey", u"BSTR key, BSTR stateName, DOMNode* inNode", u"VARIANT_BOOL",
     u"Whether a node has a change state under a key."},
    {65, kGet, u"AllUsersMacroFile", u"", u"BSTR", u"The macro file of the document's customization for all users."},
    {66, kGet, u"CurrentUserMacroFile", u"", u"BSTR", u"The current user's macro file of the customization."},
    {67, kGet, u"xml", u"", u"BSTR", u"The document as markup."},
    {68, kGet, u"Customizations", u"", u"Customizations*", u"The customization data of the document type."},
    {69, kGet, u"TrackRevisions", u"", u"VARIANT_BOOL", u"Whether changes are tracked."},
    {69, kPut, u"TrackRevisions", u"VARIANT_BOOL TrackRevisions", u"void", u"Turns change tracking on or off."},
    {70, kGet, u"MinimizeTagIcons", u"", u"VARIANT_BOOL", u"Whether tag icons are drawn small."},
    {70, kPut, u"MinimizeTagIcons", u"VARIANT_BOOL MinimizeTagIcons", u"void", u"Draws tag icons small or not."},
    {71, kGet, u"ResourceSet", u"", u"ResourceSet*", u"The resources of the document's customization."},
    {72, kGet, u"DropText", u"", u"BSTR", u"The text being dropped."},
    {72, kPut, u"DropText", u"BSTR DropText", u"void", u"Replaces the text being dropped."},
    {73, kGet, u"DropDataObject", u"", u"IUnknown*", u"The data object being dropped."},
    {74, kMethod, u"DropNotAllowed", u"", u"void", u"Refuses a drop at the position."},
    {75, kGet, u"DropPoint", u"", u"Range*", u"Where dropped content goes."},
    {76, kGet, u"FormattingUpdating", u"", u"VARIANT_BOOL", u"Whether the display follows the edits."},
    {76, kPut, u"FormattingUpdating", u"VARIANT_BOOL FormattingUpdating", u"void",
     u"Freezes the display, or releases one freeze."},
    {77, kMethod, u"GotoNextChange", u"", u"void", u"Selects the next tracked change."},
    {78, kMethod, u"GotoPrevChange", u"", u"void", u"Selects the previous tracked change."},
    {79, kMethod, u"CanAcceptOrRejectChange", u"", u"VARIANT_BOOL", u"Whether a tracked change can be decided."},
    {80, kMethod, u"AcceptChange", u"", u"void", u"Accepts the tracked change at the selection."},
    {81, kMethod, u"RejectChange", u"", u"void", u"Rejects the tracked change at the selection."},
    {82, kMethod, u"AcceptAllChanges", u"", u"void", u"Accepts every tracked change."},
    {83, kMethod, u"RejectAllChanges", u"", u"void", u"Rejects every tracked change."},
    {84, kGet, u"ValidationErrorList", u"", u"ValidationErrorList*", u"The document's validation errors."},
    {85, kGet, u"CheckData", u"", u"CheckData*", u"The data of the attribute-value check."},
    {86, kGet, u"MouseOverNode", u"", u"DOMNode*", u"The node under the mouse."},
    {87, kGet, u"Host", u"", u"DocumentHost*", u"The services of the document's host window."},
    {88, kMethod, u"MoveDropPoint", u"Range* newDropPoint", u"void", u"Moves where dropped content goes."},
    {89, kGet, u"DropRange", u"", u"Range*", u"The dropped content."},
    {90, kMethod, u"createElementNS", u"BSTR namespaceURI, BSTR qualifiedName", u"DOMElement*",
     u"A new element of a namespace outside the tree."},
    {91, kMethod, u"createAttributeNS", u"BSTR namespaceURI, BSTR qualifiedName", u"DOMAttr*",
     u"A new attribute of a namespace without element."},
    {92, kMethod, u"getElementsByTagNameNS", u"BSTR namespaceURI, BSTR localName", u"DOMNodeList*",
     u"The elements of a namespace and local name."},
};

// Optional arguments take the defaults that scripts and recorded statements
// leave out ("Selection.MoveLeft", "Selection.HomeKey 1", "Selection.InsertRowsBelow").
constexpr PVTlMember kSelectionMembers[] = {
    {1, kMethod, u"TypeText", u"BSTR Text", u"void", u"Types text, or markup, over the selection."},
    {2, kMethod, u"Cut", u"", u"void", u"Cuts the selection to the clipboard."},
    {3, kMethod, u"Copy", u"", u"void", u"Copies the selection to the clipboard."},
    {4, kMethod, u"Paste", u"", u"void", u"Pastes the clipboard over the selection."},
    {5, kMethod, u"Delete", u"", u"void", u"Deletes the selection, or the character after the caret."},
    {6, kMethod, u"MoveLeft", u"[optional, defaultvalue(0)] PVMovementType MovementType", u"void",
     u"Moves or extends the selection left."},
    {7, kMethod, u"MoveRight", u"[optional, defaultvalue(0)] PVMovementType MovementType", u"void",
     u"Moves or extends the selection right."},
    {8, kMethod, u"MoveUp", u"[optional, defaultvalue(0)] PVMovementType MovementType", u"void",
     u"Moves or extends the selection up a line."},
    {9, kMethod, u"MoveDown", u"[optional, defaultvalue(0)] PVMovementType MovementType", u"void",
     u"Moves or extends the selection down a line."},
    {0xa, kMethod, u"MoveColumnLeft", u"", u"void", u"Moves the table column left."},
    {0xb, kMethod, u"MoveColumnRight", u"", u"void", u"Moves the table column right."},
    {0xc, kMethod, u"MoveRowUp", u"", u"void", u"Moves the table row up."},
    {0xd, kMethod, u"MoveRowDown", u"", u"void", u"Moves the table row down."},
    {0xe, kMethod, u"MergeCellLeft", u"", u"void", u"Merges the cell with the one on its left."},
    {0xf, kMethod, u"MergeCellRight", u"", u"void", u"Merges the cell with the one on its right."},
    {0x10, kMethod, u"MergeCellUp", u"", u"void", u"Merges the cell with the one above."},
    {0x11, kMethod, u"MergeCellDown", u"", u"void", u"Merges the cell with the one below."},
    {0x12, kMethod, u"SplitCellColumn", u"", u"void", u"Splits the cell into two columns."},
    {0x13, kMethod, u"SplitCellRow", u"", u"void", u"Splits the cell into two rows."},
    {0x14, kMethod, u"InsertRowsAbove", u"[optional, defaultvalue(1)] long number", u"void",
     u"Inserts table rows above."},
    {0x15, kMethod, u"InsertRowsBelow", u"[optional, defaultvalue(1)] long number", u"void",
     u"Inserts table rows below."},
    {0x16, kMethod, u"InsertColumnsLeft", u"[optional, defaultvalue(1)] long number", u"void",
     u"Inserts table columns on the left."},
    {0x17, kMethod, u"InsertColumnsRight", u"[optional, defaultvalue(1)] long number", u"void",
     u"Inserts table columns on the right."},
    {0x18, kMethod, u"HomeKey",
     u"[optional, defaultvalue(0)] PVUnitType unit, [optional, defaultvalue(0)] PVMovementType extend", u"void",
     u"Moves or extends to the start of the line or document."},
    {0x19, kMethod, u"EndKey",
     u"[optional, defaultvalue(0)] PVUnitType unit, [optional, defaultvalue(0)] PVMovementType extend", u"void",
     u"Moves or extends to the end of the line or document."},
    {0x1a, kGet, u"Font", u"", u"_Font*", u"The font formatting at the selection."},
    {0x1b, kGet, u"HorizontalAlignment", u"", u"PVHAlignType", u"Not offered."},
    {0x1b, kPut, u"HorizontalAlignment", u"PVHAlignType HorizontalAlignment", u"void", u"Aligns the paragraphs."},
    {0x1c, kMethod, u"GotoNext", u"PVGotoItem GotoItem", u"void", u"Moves to the next element, cell or word."},
    {0x1d, kMethod, u"GotoPrevious", u"PVGotoItem GotoItem", u"void", u"Moves to the previous element, cell or word."},
    {0x1e, kMethod, u"Collapse", u"[optional, defaultvalue(1)] PVCollapseDirection CollapseDirection", u"void",
     u"Collapses the selection to its start or end."},
    {0x1f, kMethod, u"PasteString", u"BSTR String", u"void", u"Pastes markup over the selection."},
    {0x21, kMethod, u"InsertElement", u"BSTR ElementName", u"void", u"Inserts an element."},
    {0x22, kMethod, u"InsertElementWithRequired", u"BSTR ElementName", u"void",
     u"Inserts an element with its required content."},
    {0x23, kGet, u"ContainerName", u"", u"BSTR", u"The name of the selection's container."},
    {0x23, kPut, u"ContainerName", u"BSTR ContainerName", u"void", u"Changes the container to another element type."},
    {0x24, kMethod, u"RemoveContainerTags", u"", u"void", u"Removes the container's tags, keeping its content."},
    {0x25, kMethod, u"SplitContainer", u"", u"void", u"Splits the container at the selection."},
    {0x26, kGet, u"ContainerAttribute", u"BSTR attrName", u"BSTR", u"An attribute's value on the container."},
    {0x26, kPut, u"ContainerAttribute", u"BSTR attrName, BSTR ContainerAttribute", u"void",
     u"Sets or removes an attribute on the container."},
    {0x27, kMethod, u"InsertComment", u"", u"void", u"Inserts a comment."},
    {0x2a, kMethod, u"InsertNBSP", u"", u"void", u"Inserts a no-break space."},
    {0x2b, kMethod, u"JoinElementToPreceding", u"", u"void", u"Joins the container to the element before it."},
    {0x2c, kMethod, u"InsertEntity", u"BSTR EntityName", u"void", u"Inserts an entity reference."},
    {0x2d, kMethod, u"Surround", u"BSTR ElementName", u"void", u"Surrounds the selection with an element."},
    {0x2e, kMethod, u"SelectElement", u"", u"void", u"Selects the container with its content."},
    {0x30, kMethod, u"TypingSplit", u"", u"void", u"Types the Enter key."},
    {0x31, kMethod, u"DeleteColumn", u"", u"void", u"Deletes the table column."},
    {0x32, kMethod, u"DeleteRow", u"", u"void", u"Deletes the table row."},
    {0x33, kMethod, u"InsertTable",
     u"long NumRows, long NumCols, [optional] VARIANT BGColor, [optional] VARIANT TableWidth, [optional] VARIANT "
     u"TableWidthUnit, [optional] VARIANT TableBorder, [optional] VARIANT CellPadding, [optional] VARIANT CellSpacing",
     u"void", u"Inserts an HTML table."},
    {0x34, kMethod, u"InsertCaption", u"", u"void", u"Inserts a table caption."},
    {0x37, kMethod, u"InsertImage",
     u"BSTR Src, [optional, defaultvalue(\"\")] BSTR Alt, [optional, defaultvalue(\"\")] BSTR Align, "
     u"[optional, defaultvalue(\"\")] BSTR Width, [optional, defaultvalue(\"\")] BSTR Height, "
     u"[optional, defaultvalue(\"\")] BSTR Border",
     u"void", u"Inserts an image."},
    {0x38, kGet, u"Style", u"", u"BSTR", u"The element whose style shows as the current style."},
    {0x38, kPut, u"Style", u"BSTR Style", u"void", u"Applies an element as the paragraph style."},
    {0x39, kMethod, u"PageUp", u"", u"void", u"Moves up a page."},
    {0x3a, kMethod, u"PageDown", u"", u"void", u"Moves down a page."},
    {0x3b, kMethod, u"ToggleTableCellType", u"", u"void", u"Switches the cell between heading and data."},
    {0x3c, kGet, u"ElementName", u"[optional, defaultvalue(0)] long AncestorNum", u"BSTR",
     u"The name of the container or of an element above it."},
    {0x3d, kGet, u"elementAttribute", u"BSTR attrName, BSTR ElementName, long SkipNum", u"BSTR",
     u"An attribute's value on an enclosing element of a name."},
    {0x3d, kPut, u"elementAttribute", u"BSTR attrName, BSTR ElementName, long SkipNum, BSTR elementAttribute", u"void",
     u"Sets or removes an attribute on an enclosing element of a name."},
    {0x3e, kMethod, u"IsParentElement", u"BSTR ElementName", u"VARIANT_BOOL",
     u"Whether an element of a name encloses the selection."},
    {0x3f, kMethod, u"ListIndent", u"[optional] VARIANT ElementName", u"void", u"Indents the list item."},
    {0x40, kMethod, u"ListOutdent", u"[optional] VARIANT ElementName", u"void", u"Outdents the list item."},
    {0x41, kGet, u"Text", u"", u"BSTR", u"The selection as markup."},
    {0x41, kPut, u"Text", u"BSTR Text", u"void", u"Replaces the selection by markup."},
    {0x42, kGet, u"IsInsertionPoint", u"", u"VARIANT_BOOL", u"Whether the selection is empty."},
    {0x44, kGet, u"ContainerNode", u"", u"DOMNode*", u"The selection's container."},
    {0x45, kMethod, u"SelectBeforeNode", u"DOMNode* node", u"void", u"Puts the caret before a node."},
    {0x46, kMethod, u"SelectAfterNode", u"DOMNode* node", u"void", u"Puts the caret after a node."},
    {0x47, kMethod, u"SelectNodeContents", u"DOMNode* node", u"void", u"Selects a node's content."},
    {0x48, kMethod, u"SelectAfterContainer", u"", u"void", u"Puts the caret after the container."},
    {0x49, kMethod, u"SelectBeforeContainer", u"", u"void", u"Puts the caret before the container."},
    {0x4a, kMethod, u"SelectContainerContents", u"", u"void", u"Selects the container's content."},
    {0x4b, kGet, u"Find", u"", u"Find*", u"Find and replace at the selection."},
    {0x4c, kMethod, u"BasicPaste", u"", u"void", u"Pastes the clipboard without the drop event macros."},
    {0x4d, kMethod, u"PasteStringWithInterpret", u"BSTR String", u"void", u"Pastes markup, running its scripts."},
    {0x4e, kMethod, u"CanInsert", u"BSTR ElementName", u"VARIANT_BOOL", u"Whether an element may be inserted."},
    {0x4f, kMethod, u"CanChange", u"BSTR ElementName", u"VARIANT_BOOL",
     u"Whether the container may become an element type."},
    {0x50, kMethod, u"CanSurround", u"BSTR ElementName", u"VARIANT_BOOL",
     u"Whether an element may surround the selection."},
    {0x51, kMethod, u"CanPaste", u"BSTR String, [optional, defaultvalue(0)] VARIANT_BOOL interpret", u"VARIANT_BOOL",
     u"Whether markup may be pasted over the selection."},
    {0x52, kGet, u"IsValid", u"", u"VARIANT_BOOL", u"Whether the selection is valid where it stands."},
    {0x53, kMethod, u"MoveToDocumentStart", u"", u"void", u"Moves to the start of the document."},
    {0x54, kMethod, u"MoveToDocumentEnd", u"", u"void", u"Moves to the end of the document."},
    {0x55, kMethod, u"SelectAll", u"", u"void", u"Selects the whole document."},
    {0x56, kMethod, u"ExtendTo", u"Range* Selection", u"VARIANT_BOOL", u"Extends the selection over a range."},
    {0x57, kMethod, u"Contains", u"Range* Selection, [optional, defaultvalue(0)] VARIANT_BOOL IncludeSelOnEdge",
     u"VARIANT_BOOL", u"Whether a range lies within the selection."},
    {0x58, kMethod, u"IsEqual", u"Range* Selection", u"VARIANT_BOOL", u"Whether a range is the selection."},
    {0x59, kMethod, u"Overlaps", u"Range* Selection", u"VARIANT_BOOL", u"Whether a range overlaps the selection."},
    {0x5a, kMethod, u"MoveToElement", u"BSTR ElementName, [optional, defaultvalue(-1)] VARIANT_BOOL Forward",
     u"VARIANT_BOOL", u"Moves into the next or previous element of a name."},
    {0x5b, kGet, u"CanInsertText", u"", u"VARIANT_BOOL", u"Whether text may be typed at the selection."},
    {0x5c, kMethod, u"InsertProcessingInstruction", u"", u"void", u"Inserts a processing instruction."},
    {0x5d, kGet, u"Document", u"", u"_Document*", u"The document of the selection."},
    {0x5e, kMethod, u"IsAdjacent", u"Range* Selection", u"VARIANT_BOOL", u"Whether a range touches the selection."},
    {0x5f, kMethod, u"IsLessThan", u"Range* Selection, [optional, defaultvalue(0)] VARIANT_BOOL OrEqual",
     u"VARIANT_BOOL", u"Whether the selection starts before a range."},
    {0x60, kMethod, u"IsGreaterThan", u"Range* Selection, [optional, defaultvalue(0)] VARIANT_BOOL OrEqual",
     u"VARIANT_BOOL", u"Whether the selection starts after a range."},
    {0x61, kGet, u"hasAttribute", u"BSTR attrName", u"VARIANT_BOOL",
     u"Whether the container's element type declares an attribute."},
    {0x62, kMethod, u"InsertCALSTable",
     u"long NumRows, long NumCols, BSTR TableElement, long WantTHead, long WantTFoot", u"void",
     u"Inserts a CALS table."},
    {0x63, kMethod, u"InsertWithTemplate", u"BSTR ElementName", u"void", u"Inserts an element from its template."},
    {0x64, kMethod, u"InsertCDATASection", u"", u"void", u"Inserts a CDATA section."},
    {0x65, kMethod, u"Validate", u"", u"void", u"Validates the document."},
    {0x66, kMethod, u"InsertReplaceableText", u"BSTR Text", u"void", u"Inserts text marked to be replaced."},
    {0x67, kMethod, u"ContractCell", u"PVContractCellDirection ContractDirection", u"void",
     u"Gives up a spanned row or column of the cell."},
    {0x68, kGet, u"ReadOnlyContainer", u"", u"VARIANT_BOOL", u"Whether the container is read-only."},
    {0x68, kPut, u"ReadOnlyContainer", u"long ReadOnlyContainer", u"void",
     u"Makes the container read-only or not."},
    {0x69, kGet, u"ReadOnly", u"", u"VARIANT_BOOL", u"Whether the selection lies in a read-only region."},
    {0x70, kMethod, u"Layout", u"", u"VARIANT_BOOL", u"Formats the plain text again."},
    {0x7a, kGet, u"CollapsedContainerTags", u"", u"VARIANT_BOOL", u"Whether the container's tags are collapsed."},
    {0x7a, kPut, u"CollapsedContainerTags", u"long CollapsedContainerTags", u"void",
     u"Collapses or expands the container's tags."},
    {0x7b, kGet, u"CollapsedTags", u"", u"VARIANT_BOOL", u"Whether an enclosing element has collapsed tags."},
    {0x7c, kGet, u"CanDelete", u"", u"VARIANT_BOOL", u"Whether the selection may be deleted."},
    {0x7d, kGet, u"CanRemoveContainerTags", u"", u"VARIANT_BOOL", u"Whether the container's tags may be removed."},
    {0x7e, kGet, u"HiddenContainer", u"", u"VARIANT_BOOL", u"Whether the container is hidden."},
    {0x7e, kPut, u"HiddenContainer", u"long HiddenContainer", u"void", u"Hides or shows the container."},
    {0x7f, kGet, u"hidden", u"", u"VARIANT_BOOL", u"Whether an enclosing element is hidden."},
    {0x80, kGet, u"ContainerStyle", u"", u"BSTR", u"The container's inline style."},
    {0x80, kPut, u"ContainerStyle", u"BSTR ContainerStyle", u"void", u"Sets the container's inline style."},
    {0x81, kMethod, u"FindInsertLocation", u"BSTR ElementName, [optional, defaultvalue(-1)] VARIANT_BOOL Forward",
     u"VARIANT_BOOL", u"Moves to the next or previous place where an element may be inserted."},
    {0x82, kMethod, u"DropFile", u"BSTR FileName", u"void", u"Drops a file at the selection."},
    {0x83, kGet, u"SVCollapsedContainer", u"", u"VARIANT_BOOL",
     u"Whether the container is collapsed in the structure view."},
    {0x83, kPut, u"SVCollapsedContainer", u"long SVCollapsedContainer", u"void",
     u"Collapses or expands the container in the structure view."},
    {0x84, kMethod, u"TypeTab", u"[optional, defaultvalue(0)] long shift", u"void",
     u"Types the Tab key, or Shift+Tab."},
    {0x85, kMethod, u"ToggleInline", u"BSTR ElementName", u"void", u"Applies or removes an inline element."},
    {0x86, kMethod, u"CanSplitContainer", u"BSTR ElementName", u"VARIANT_BOOL",
     u"Whether the container may be split, into an element type."},
    {0x87, kGet, u"CanJoinElementToPreceding", u"", u"VARIANT_BOOL",
     u"Whether the container may join the element before it."},
    {0x88, kMethod, u"SplitToElementType", u"BSTR ElementName", u"void",
     u"Splits the container, the second part into an element type."},
    {0x89, kGet, u"StyleElement", u"", u"BSTR", u"The style element at the selection."},
    {0x89, kPut, u"StyleElement", u"BSTR StyleElement", u"void", u"Applies a style element."},
    {0x8a, kGet, u"NonRemovableContainer", u"", u"VARIANT_BOOL", u"Whether the container may not be removed."},
    {0x8a, kPut, u"NonRemovableContainer", u"long NonRemovableContainer", u"void",
     u"Keeps the container from being removed or lets it be."},
    {0x8b, kMethod, u"FindPasteLocation", u"BSTR String, [optional, defaultvalue(-1)] VARIANT_BOOL Forward",
     u"VARIANT_BOOL", u"Moves to the next or previous place where markup may be pasted."},
    {0x8c, kGet, u"WritePermittedContainer", u"", u"VARIANT_BOOL", u"Whether the container is an editable island."},
    {0x8c, kPut, u"WritePermittedContainer", u"long WritePermittedContainer", u"void",
     u"Makes the container an editable island or not."},
    {0x8d, kMethod, u"PasteStringAsText", u"BSTR String", u"void", u"Pastes a string as plain text."},
    {0x8e, kMethod, u"InContextOfType", u"BSTR ContextType", u"VARIANT_BOOL",
     u"Whether the selection lies in an element of a role."},
    {0x8f, kMethod, u"IsParentElementNS", u"BSTR elementNamespaceURI, BSTR elementLocalName", u"VARIANT_BOOL",
     u"Whether an element of a namespace and local name encloses the selection."},
    {0x90, kMethod, u"CanInsertNS", u"BSTR elementNamespaceURI, BSTR elementLocalName", u"VARIANT_BOOL",
     u"Whether an element may be inserted."},
    {0x91, kMethod, u"InsertElementNS", u"BSTR elementNamespaceURI, BSTR elementLocalName", u"void",
     u"Inserts an element."},
    {0x92, kMethod, u"InsertElementWithRequiredNS", u"BSTR elementNamespaceURI, BSTR elementLocalName", u"void",
     u"Inserts an element with its required content."},
    {0x93, kMethod, u"InsertWithTemplateNS", u"BSTR elementNamespaceURI, BSTR elementLocalName", u"void",
     u"Inserts an element from its template."},
    {0x94, kGet, u"ElementNameNS", u"[optional, defaultvalue(0)] long AncestorNum", u"BSTR",
     u"The universal name of the container or of an element above it."},
    {0x95, kMethod, u"CanChangeNS", u"BSTR elementNamespaceURI, BSTR elementLocalName", u"VARIANT_BOOL",
     u"Whether the container may become an element type."},
    {0x96, kGet, u"ContainerNameNS", u"", u"BSTR", u"The universal name of the selection's container."},
    {0x96, kPut, u"ContainerNameNS", u"BSTR ContainerNameNS", u"void",
     u"Changes the container to another element type."},
    {0x97, kGet, u"StyleNS", u"", u"BSTR", u"The universal name of the element whose style shows."},
    {0x97, kPut, u"StyleNS", u"BSTR StyleNS", u"void", u"Applies an element as the paragraph style."},
    {0x98, kMethod, u"CanSplitContainerNS", u"BSTR elementNamespaceURI, BSTR elementLocalName", u"VARIANT_BOOL",
     u"Whether the container may be split, into an element type."},
    {0x99, kMethod, u"SplitToElementTypeNS", u"BSTR elementNamespaceURI, BSTR elementLocalName", u"void",
     u"Splits the container, the second part into an element type."},
    {0x9a, kMethod, u"CanSurroundNS", u"BSTR elementNamespaceURI, BSTR elementLocalName", u"VARIANT_BOOL",
     u"Whether an element may surround the selection."},
    {0x9b, kMethod, u"SurroundNS", u"BSTR elementNamespaceURI, BSTR elementLocalName", u"void",
     u"Surrounds the selection with an element."},
    {0x9c, kMethod, u"ToggleInlineNS", u"BSTR elementNamespaceURI, BSTR elementLocalName", u"void",
     u"Applies or removes an inline element."},
    {0x9d, kMethod, u"FindInsertLocationNS",
     u"BSTR elementNamespaceURI, BSTR elementLocalName, [optional, defaultvalue(-1)] VARIANT_BOOL Forward",
     u"VARIANT_BOOL", u"Moves to the next or previous place where an element may be inserted."},
    {0x9e, kMethod, u"MoveToElementNS",
     u"BSTR elementNamespaceURI, BSTR elementLocalName, [optional, defaultvalue(-1)] VARIANT_BOOL Forward",
     u"VARIANT_BOOL", u"Moves into the next or previous element of a namespace and local name."},
    {0x9f, kMethod, u"ListIndentNS", u"BSTR elementNamespaceURI, BSTR elementLocalName", u"void",
     u"Indents the list item."},
    {0xa0, kMethod, u"ListOutdentNS", u"BSTR elementNamespaceURI, BSTR elementLocalName", u"void",
     u"Outdents the list item."},
    {0xa1, kGet, u"hasAttributeNS", u"BSTR namespaceURI, BSTR localName", u"VARIANT_BOOL",
     u"Whether the container's element type declares an attribute."},
    {0xa2, kGet, u"ContainerAttributeNS", u"BSTR attrNamespaceURI, BSTR attrLocalName", u"BSTR",
     u"An attribute's value on the container."},
    {0xa2, kPut, u"ContainerAttributeNS", u"BSTR attrNamespaceURI, BSTR attrLocalName, BSTR ContainerAttributeNS",
     u"void", u"Sets or removes an attribute on the container."},
    {0xa3, kGet, u"ElementAttributeNS",
     u"BSTR attrNamespaceURI, BSTR attrLocalName, BSTR elementNamespaceURI, BSTR elementLocalName, long SkipNum",
     u"BSTR", u"An attribute's value on an enclosing element of a name."},
    {0xa3, kPut, u"ElementAttributeNS",
     u"BSTR attrNamespaceURI, BSTR attrLocalName, BSTR elementNamespaceURI, BSTR elementLocalName, long SkipNum, BSTR "
     u"ElementAttributeNS",
     u"void", u"Sets or removes an attribute on an enclosing element of a name."},
    {0x100, kMethod, u"Select", u"", u"void", u"Makes this the selection; it already is."},
    {0x101, kGet, u"Duplicate", u"", u"Range*", u"A new range over the selection."},
    {0x102, kGet, u"CanInsertList", u"", u"CanElementList*", u"The elements that may be inserted."},
    {0x103, kGet, u"CanChangeList", u"", u"CanElementList*", u"The element types the container may become."},
    {0x104, kGet, u"ValidationErrorList", u"", u"ValidationErrorList*", u"The document's validation errors."},
};

// Item is a method here, not a get with an index as in most other collections, but with id 0 it is
// still the default member. Numbers start at 0, so a list of length 4 ends at 3. The result is
// typed DOMNode*; a caller that needs element members asks the node for DOMElement, after looking
// at nodeType.
constexpr PVTlMember kDOMNodeListMembers[] = {
    {0, kMethod, u"item", u"long index", u"DOMNode*", u"A node by number from 0."},
    {1, kGet, u"length", u"", u"long", u"The number of nodes."},
};

// The first two members look like those of DOMNodeList, yet the interface derives from IDispatch,
// so a map cannot be passed where a list is expected. The same map type serves attributes,
// entities and notations, which is why nodes go in and out as DOMNode* and not as DOMAttr*. There
// are two families of keys: qualified name (2 to 4) and namespace with local name (5 to 7).
constexpr PVTlMember kDOMNamedNodeMapMembers[] = {
    {0, kMethod, u"item", u"long index", u"DOMNode*", u"A node by number from 0."},
    {1, kGet, u"length", u"", u"long", u"The number of nodes."},
    {2, kMethod, u"getNamedItem", u"BSTR name", u"DOMNode*", u"The node of a name."},
    {3, kMethod, u"setNamedItem", u"DOMNode* node", u"DOMNode*", u"Adds or replaces a node by its name."},
    {4, kMethod, u"removeNamedItem", u"BSTR name", u"DOMNode*", u"Removes the node of a name."},
    {5, kMethod, u"getNamedItemNS", u"BSTR namespaceName, BSTR localName", u"DOMNode*",
     u"The node of a namespace and local name."},
    {6, kMethod, u"setNamedItemNS", u"DOMNode* node", u"DOMNode*",
     u"Adds or replaces a node by its namespace and local name."},
    {7, kMethod, u"removeNamedItemNS", u"BSTR namespaceName, BSTR localName", u"DOMNode*",
     u"Removes the node of a namespace and local name."},
};

// Reading value gives the declared default when the element has no value of its own, so value
// alone cannot show whether the attribute was written; specified does. The namespace members sit
// in a block of their own from 0x190 (400). DOMElement uses the same numbers for the same three
// members, which is no clash, as neither interface derives from the other.
constexpr PVTlMember kDOMAttrMembers[] = {
    {0x12c, kGet, u"name", u"", u"BSTR", u"The attribute's qualified name."},
    {0x12d, kGet, u"value", u"", u"BSTR", u"The attribute's value, or its declared default."},
    {0x12d, kPut, u"value", u"BSTR value", u"void", u"Replaces the attribute's value."},
    {0x12e, kGet, u"specified", u"", u"VARIANT_BOOL", u"Whether the value is given rather than defaulted."},
    {0x12f, kGet, u"ownerElement", u"", u"DOMElement*", u"The element holding the attribute."},
    {0x190, kGet, u"namespaceURI", u"", u"BSTR", u"The attribute's namespace."},
    {0x191, kGet, u"prefix", u"", u"BSTR", u"The attribute's prefix."},
    {0x191, kPut, u"prefix", u"BSTR prefix", u"void", u"Not offered."},
    {0x192, kGet, u"localName", u"", u"BSTR", u"The attribute's local name."},
};

// There are three ways to the same attributes: by name, by attribute node, and by namespace with
// local name (0x193 and up). getAttribute falls back on the declared default, so use it to learn
// the effective value and not to find out whether the attribute was written. setAttribute may also
// remove the attribute. setAttributeNode takes a DOMAttr*, which createAttribute of the document
// makes; removeAttributeNode wants the attribute's own node. The two searches look only inside
// this element, while the methods of the same names on the document search all of it.
constexpr PVTlMember kDOMElementMembers[] = {
    {0x12c, kGet, u"tagName", u"", u"BSTR", u"The element type's name."},
    {0x12d, kMethod, u"getAttribute", u"BSTR attrName", u"BSTR", u"An attribute's value, or its declared default."},
    {0x12e, kMethod, u"setAttribute", u"BSTR attrName, BSTR attrValue", u"void", u"Sets or removes an attribute."},
    {0x12f, kMethod, u"removeAttribute", u"BSTR attrName", u"void", u"Removes an attribute."},
    {0x130, kMethod, u"normalize", u"", u"void", u"Joins adjacent text nodes."},
    {0x131, kMethod, u"getAttributeNode", u"BSTR attrName", u"DOMAttr*", u"The node of an attribute."},
    {0x132, kMethod, u"setAttributeNode", u"DOMAttr* attr", u"DOMAttr*", u"Sets an attribute from its node."},
    {0x133, kMethod, u"removeAttributeNode", u"DOMAttr* attr", u"DOMAttr*", u"Removes an attribute by its node."},
    {0x134, kMethod, u"getElementsByTagName", u"BSTR tagName", u"DOMNodeList*", u"The elements of a name inside."},
    {0x135, kMethod, u"hasAttribute", u"BSTR attrName", u"VARIANT_BOOL", u"Whether an attribute has a value."},
    {0x190, kGet, u"namespaceURI", u"", u"BSTR", u"The element's namespace."},
    {0x191, kGet, u"prefix", u"", u"BSTR", u"The element's prefix."},
    {0x191, kPut, u"prefix", u"BSTR prefix", u"void", u"Not offered."},
    {0x192, kGet, u"localName", u"", u"BSTR", u"The element's local name."},
    {0x193, kMethod, u"getAttributeNS", u"BSTR namespaceName, BSTR localName", u"BSTR",
     u"The value of an attribute of a namespace."},
    {0x194, kMethod, u"setAttributeNS", u"BSTR namespaceName, BSTR localName, BSTR attrValue", u"void",
     u"Sets or removes an attribute of a namespace."},
    {0x195, kMethod, u"removeAttributeNS", u"BSTR namespaceName, BSTR localName", u"void",
     u"Removes an attribute of a namespace."},
    {0x196, kMethod, u"getAttributeNodeNS", u"BSTR namespaceName, BSTR localName", u"DOMAttr*",
     u"The node of an attribute of a namespace."},
    {0x197, kMethod, u"setAttributeNodeNS", u"DOMAttr* attr", u"DOMAttr*",
     u"Sets an attribute of a namespace from its node."},
    {0x198, kMethod, u"getElementsByTagNameNS", u"BSTR namespaceName, BSTR localName", u"DOMNodeList*",
     u"The elements of a namespace and local name inside."},
    {0x199, kMethod, u"hasAttributeNS", u"BSTR namespaceName, BSTR localName", u"VARIANT_BOOL",
     u"Whether an attribute of a namespace has a value."},
};

// Many facts come in three forms: one entry by number from 0, the whole set as an array in a
// VARIANT, and a yes-or-no test. No member gives a count, so a loop should take the array and its
// bounds instead of guessing the last index. In the parent and child members the first argument is
// the element type asked about: "may A contain B" is hasChildElementType(A, B) or
// hasParentElementType(B, A). The defaults of addAttribute are enumeration values: type 0 is
// pvCDATA and default kind 0 is pvDTIMPLIED. For addElement the default of "any" is -1, True.
constexpr PVTlMember kDOMDocumentTypeMembers[] = {
    {0x12c, kGet, u"name", u"", u"BSTR", u"The document type's name."},
    {0x12d, kGet, u"entities", u"", u"DOMNamedNodeMap*", u"The declared entities."},
    {0x12e, kGet, u"notations", u"", u"DOMNamedNodeMap*", u"The declared notations."},
    {0x12f, kGet, u"elementType", u"long index", u"BSTR", u"An element type by number from 0."},
    {0x130, kGet, u"elementTypes", u"", u"VARIANT", u"The element type names as an array."},
    {0x131, kGet, u"hasElementType", u"BSTR ElementName", u"VARIANT_BOOL", u"Whether an element type is declared."},
    {0x132, kGet, u"hasAttribute", u"BSTR ElementName, BSTR AttributeName", u"VARIANT_BOOL",
     u"Whether an element type has an attribute."},
    {0x133, kGet, u"elementAttribute", u"BSTR ElementName, long index", u"BSTR",
     u"An attribute of an element type by number from 0."},
    {0x134, kGet, u"elementAttributes", u"BSTR ElementName", u"VARIANT",
     u"The attribute names of an element type as an array."},
    {0x135, kGet, u"publicId", u"", u"BSTR", u"The document type's public identifier."},
    {0x136, kGet, u"systemId", u"", u"BSTR", u"The document type's system identifier."},
    {0x137, kGet, u"attributeType", u"BSTR ElementName, BSTR AttributeName", u"PVAttributeType",
     u"The declared type of an attribute."},
    {0x138, kGet, u"enumeratedAttributeType", u"BSTR ElementName, BSTR AttributeName, long index", u"BSTR",
     u"A value of an enumerated attribute by number from 0."},
    {0x139, kGet, u"enumeratedAttributeTypes", u"BSTR ElementName, BSTR AttributeName", u"VARIANT",
     u"The values of an enumerated attribute as an array."},
    {0x13a, kGet, u"elementContentType", u"BSTR ElementName", u"PVElementContentType",
     u"The declared content of an element type."},
    {0x13b, kGet, u"attributeDefaultType", u"BSTR ElementName, BSTR AttributeName", u"PVAttributeDefaultType",
     u"The kind of an attribute's default."},
    {0x13c, kGet, u"attributeDefaultValue", u"BSTR ElementName, BSTR AttributeName", u"BSTR",
     u"The declared default value of an attribute."},
    {0x13d, kMethod, u"addElement",
     u"BSTR ElementName, [optional, defaultvalue(\"\")] BSTR description, [optional, defaultvalue(-1)] VARIANT_BOOL "
     u"any, "
     u"[optional, defaultvalue(0)] VARIANT_BOOL retainWhiteSpace",
     u"void", u"Declares an element type."},
    {0x13e, kMethod, u"addElementToInclusions", u"BSTR ElementNameToAdd, BSTR ElementNameInclusions", u"void",
     u"Adds an element type to another's inclusions."},
    {0x13f, kMethod, u"addAttribute",
     u"BSTR ElementName, BSTR attrName, [optional, defaultvalue(\"\")] BSTR helpString, "
     u"[optional, defaultvalue(0)] PVAttributeType attrType, [optional, defaultvalue(0)] PVAttributeDefaultType "
     u"dfltType, "
     u"[optional, defaultvalue(\"\")] BSTR attValueDefault",
     u"void", u"Declares an attribute of an element type."},
    {0x140, kMethod, u"addEnumeratedAttribute",
     u"BSTR ElementName, BSTR attrName, BSTR helpString, PVAttributeType attrType, PVAttributeDefaultType dfltType, "
     u"BSTR attValueSpec, VARIANT EnumValues",
     u"void", u"Declares an attribute with a list of values."},
    {0x141, kMethod, u"addInPlaceControlOverride",
     u"BSTR selector, BSTR progID, BSTR scriptPrefix, [optional, defaultvalue(\"\")] BSTR userData, "
     u"[optional, defaultvalue(0)] VARIANT_BOOL useBmpPrinting",
     u"void", u"Shows the elements a selector matches as an in-place control."},
    {0x142, kGet, u"parentElementType", u"BSTR elementType, long index", u"BSTR",
     u"An element type that may contain an element type, by number from 0."},
    {0x143, kGet, u"parentElementTypes", u"BSTR elementType", u"VARIANT",
     u"The element types that may contain an element type, as an array."},
    {0x144, kGet, u"hasParentElementType", u"BSTR elementType, BSTR ParentElementName", u"VARIANT_BOOL",
     u"Whether an element type may contain an element type."},
    {0x145, kGet, u"childElementType", u"BSTR elementType, long index", u"BSTR",
     u"An element type that an element type may contain, by number from 0."},
    {0x146, kGet, u"childElementTypes", u"BSTR elementType", u"VARIANT",
     u"The element types that an element type may contain, as an array."},
    {0x147, kGet, u"hasChildElementType", u"BSTR elementType, BSTR ChildElementName", u"VARIANT_BOOL",
     u"Whether an element type may contain an element type."},
};

// The target has no put row, so an instruction keeps the target it was created with and only the
// text after it can change. Ids start at 0x12d, well above the inherited DOMNode range, which ends
// at 218.
constexpr PVTlMember kDOMProcessingInstructionMembers[] = {
    {0x12d, kGet, u"target", u"", u"BSTR", u"The instruction's target."},
    {0x12e, kGet, u"data", u"", u"BSTR", u"The instruction's text after its target."},
    {0x12e, kPut, u"data", u"BSTR data", u"void", u"Replaces the instruction's text after its target."},
};

// This is the base for text and comments and, through DOMText, for CDATA sections, so a row added
// here shows up on all three. Offsets count from 0 as in the DOM, and a part is given by offset
// and count, not by start and end: replaceData(1, 2, "X") turns "abcd" into "aXd". The ids end at
// 0x133, which leaves the numbers from there to the 0x191 of DOMText free.
constexpr PVTlMember kDOMCharacterDataMembers[] = {
    {0x12d, kGet, u"data", u"", u"BSTR", u"The node's text."},
    {0x12d, kPut, u"data", u"BSTR data", u"void", u"Replaces the node's text."},
    {0x12e, kGet, u"length", u"", u"long", u"The length of the node's text."},
    {0x12f, kMethod, u"substringData", u"long offset, long count", u"BSTR", u"A part of the node's text."},
    {0x130, kMethod, u"appendData", u"BSTR text", u"void", u"Adds text at the end."},
    {0x131, kMethod, u"insertData", u"long offset, BSTR text", u"void", u"Inserts text."},
    {0x132, kMethod, u"deleteData", u"long offset, long count", u"void", u"Deletes a part of the text."},
    {0x133, kMethod, u"replaceData", u"long offset, long count, BSTR text", u"void", u"Replaces a part of the text."},
};

// Its id lies in a higher block than the 0x12d to 0x133 of the inherited character data. In the
// DOM the node keeps the text before the offset and the method returns a new node with the rest:
// "hello" split at 2 leaves "he" and returns "llo". Calling normalize on the parent element joins
// the two again.
constexpr PVTlMember kDOMTextMembers[] = {
    {0x191, kMethod, u"splitText", u"long offset", u"DOMText*", u"Splits the text in two at an offset."},
};

// All rows are gets: a node of this kind only reports a declaration. Declaring, changing and
// removing entities goes through _Document, for example DeclareTextEntity and
// DeleteEntityDeclaration. A client reaches these nodes through entities of the document type,
// where they are typed DOMNode* and have to be asked for this interface.
constexpr PVTlMember kDOMEntityMembers[] = {
    {0x12d, kGet, u"publicId", u"", u"BSTR", u"The public identifier of an external entity."},
    {0x12e, kGet, u"systemId", u"", u"BSTR", u"The system identifier of an external entity."},
    {0x12f, kGet, u"notationName", u"", u"BSTR", u"The notation of an unparsed entity."},
};

// The two ids are the same as the first two of DOMEntity, so late-bound code can read publicId and
// systemId from either kind of node. Like entities, notations come out of a named node map as
// DOMNode*.
constexpr PVTlMember kDOMNotationMembers[] = {
    {0x12d, kGet, u"publicId", u"", u"BSTR", u"The notation's public identifier."},
    {0x12e, kGet, u"systemId", u"", u"BSTR", u"The notation's system identifier."},
};

// Most of these repeat members of _Application under other numbers: Run is 1 here and 8 there,
// DisplayAlerts 0xd here and 0x2a there. A stored id is therefore good for one interface only.
// RunKeyedMacro also differs in its result: here it returns a VARIANT_BOOL, there nothing. The
// document hands this object out as Host, so a macro can use the window it runs in instead of the
// application.
constexpr PVTlMember kDocumentHostMembers[] = {
    {0x1, kMethod, u"Run", u"BSTR MacroName", u"void", u"Runs a macro."},
    {0x2, kMethod, u"RunKeyedMacro", u"BSTR KeyString", u"VARIANT_BOOL", u"Runs the macro bound to a key."},
    {0x3, kMethod, u"DisableMacro", u"BSTR MacroName", u"void", u"Shows a macro's buttons disabled."},
    {0x4, kMethod, u"PushInMacro", u"BSTR MacroName", u"void", u"Shows a macro's buttons pressed."},
    {0x5, kMethod, u"Beep", u"", u"void", u"Sounds the beep."},
    {0x6, kMethod, u"PathToURL", u"BSTR Path, [optional] VARIANT Base", u"BSTR", u"The URL of a path."},
    {0x7, kMethod, u"URLToPath", u"BSTR URL, [optional] VARIANT Base", u"BSTR", u"The local path of a URL."},
    {0x8, kMethod, u"Alert", u"BSTR Msg, [optional] VARIANT Title", u"void", u"Shows a message."},
    {0x9, kMethod, u"Confirm", u"BSTR Msg, [optional] VARIANT Title", u"VARIANT_BOOL", u"Asks OK or Cancel."},
    {0xa, kMethod, u"Prompt",
     u"BSTR Msg, [optional] VARIANT Text, [optional] VARIANT length, [optional] VARIANT MaxLength, "
     u"[optional] VARIANT Title",
     u"BSTR", u"Asks for a text."},
    {0xb, kMethod, u"MessageBox", u"BSTR Msg, long Btns, [optional] VARIANT Title", u"long",
     u"Shows a message box; the button pressed."},
    {0xc, kMethod, u"NoticeBox",
     u"BSTR Msg, BSTR Btn1, [optional] VARIANT Btn2, [optional] VARIANT Btn3, [optional] VARIANT Title", u"long",
     u"Shows a message with up to three buttons; the button pressed."},
    {0xd, kGet, u"DisplayAlerts", u"", u"PVAlertLevel", u"Whether alerts are shown."},
    {0xd, kPut, u"DisplayAlerts", u"PVAlertLevel DisplayAlerts", u"void", u"Turns alerts on or off."},
    {0xe, kMethod, u"SetCursor", u"PVCursorType cursorType", u"void", u"Sets the mouse cursor."},
    {0xf, kMethod, u"SetStatusText", u"BSTR statusText", u"void", u"Shows a text in the status bar."},
};

// Ids 1 and 2 leave no default member, so the bracket form that works for DOMNodeList does not
// work here; a script writes item(0). The entries are typed as the CSS interface and not as its
// base StyleSheet, so cssRules can be reached without a further query.
constexpr PVTlMember kStyleSheetListMembers[] = {
    {0x1, kGet, u"length", u"", u"long", u"The number of style sheets."},
    {0x2, kMethod, u"item", u"long index", u"DOMCSSStyleSheet*", u"A style sheet by number from 0."},
};

// These ids stay low because DOMCSSStyleSheet derives from this interface and starts at 0x101. A
// sheet is either linked by a node or included by another sheet; ownerNode and parentStyleSheet
// describe these two origins. The media member is typed IDispatch*, so a client can use it only
// late bound.
constexpr PVTlMember kStyleSheetMembers[] = {
    {0x1, kGet, u"type", u"", u"BSTR", u"The style sheet language."},
    {0x2, kGet, u"disabled", u"", u"VARIANT_BOOL", u"Whether the style sheet is marked disabled."},
    {0x2, kPut, u"disabled", u"VARIANT_BOOL disabled", u"void", u"Marks the style sheet disabled or not."},
    {0x3, kGet, u"ownerNode", u"", u"DOMNode*", u"The node that links the style sheet."},
    {0x4, kGet, u"parentStyleSheet", u"", u"StyleSheet*", u"The style sheet that includes this one."},
    {0x5, kGet, u"href", u"", u"BSTR", u"The style sheet's file."},
    {0x6, kGet, u"Title", u"", u"BSTR", u"The style sheet's title."},
    {0x7, kGet, u"media", u"", u"IDispatch*", u"The media the style sheet is for."},
};

// The own ids start at 0x101 (257), clear of the 1 to 7 inherited from StyleSheet. The rules can
// be read through cssRules, but the two methods that would change them are marked as not offered;
// they remain listed because the DOM names them and clients may look them up.
constexpr PVTlMember kDOMCSSStyleSheetMembers[] = {
    {0x101, kGet, u"ownerRule", u"", u"DOMCSSRule*", u"The rule that imports the style sheet."},
    {0x102, kGet, u"cssRules", u"", u"DOMCSSRuleList*", u"The style sheet's rules."},
    {0x103, kMethod, u"insertRule", u"BSTR rule, long index", u"long", u"Not offered: inserts a rule."},
    {0x104, kMethod, u"deleteRule", u"long index", u"void", u"Not offered: deletes a rule."},
};

// The type tells which derived interface to ask for: 1 means that the rule also offers
// DOMCSSStyleRule with its selector and declarations. The unknown rule derives from this interface
// and adds nothing, so cssText is the way to see what it contains. Derived ids start at 0x101, so
// 5 to 0x100 are free here.
constexpr PVTlMember kDOMCSSRuleMembers[] = {
    {0x1, kGet, u"type", u"", u"long", u"The kind of rule: 1 for a style rule."},
    {0x2, kGet, u"cssText", u"", u"BSTR", u"The rule's text."},
    {0x2, kPut, u"cssText", u"BSTR cssText", u"void", u"Not offered."},
    {0x3, kGet, u"parentStyleSheet", u"", u"DOMCSSStyleSheet*", u"The style sheet of the rule."},
    {0x4, kGet, u"parentRule", u"", u"DOMCSSRule*", u"The rule that holds this one."},
};

// It has the same numbering as the style sheet list: length is 1, item is 2 and there is no
// default member. Rules count from 0, so a sheet with length 5 ends at item(4). Entries are typed
// as the base rule; check type before asking for the style rule.
constexpr PVTlMember kDOMCSSRuleListMembers[] = {
    {0x1, kGet, u"length", u"", u"long", u"The number of rules."},
    {0x2, kMethod, u"item", u"long index", u"DOMCSSRule*", u"A rule by number from 0."},
};

// The ids follow the block scheme of the derived CSS interfaces and do not meet the 1 to 4 of
// DOMCSSRule. Names in a type library are looked up without regard to case, so a script that
// writes "style" in the DOM manner finds Style.
constexpr PVTlMember kDOMCSSStyleRuleMembers[] = {
    {0x101, kGet, u"selectorText", u"", u"BSTR", u"The rule's selector."},
    {0x102, kGet, u"Style", u"", u"DOMCSSStyleDeclaration*", u"The rule's declarations."},
};

// To list the declarations, run item from 0 to length - 1; it returns a property name, not a
// value, and the name then goes into getPropertyValue and getPropertyPriority. The rows that would
// change something, and getPropertyCSSValue, are marked as not offered, so the object serves for
// reading only.
constexpr PVTlMember kDOMCSSStyleDeclarationMembers[] = {
    {0x1, kGet, u"cssText", u"", u"BSTR", u"The declarations' text."},
    {0x1, kPut, u"cssText", u"BSTR cssText", u"void", u"Not offered."},
    {0x2, kMethod, u"getPropertyValue", u"BSTR name", u"BSTR", u"The value of a property."},
    {0x3, kMethod, u"getPropertyCSSValue", u"BSTR name", u"IDispatch*", u"Not offered."},
    {0x4, kMethod, u"removeProperty", u"BSTR name", u"BSTR", u"Not offered."},
    {0x5, kMethod, u"getPropertyPriority", u"BSTR name", u"BSTR", u"The priority of a property."},
    {0x6, kMethod, u"setProperty", u"BSTR name, BSTR value, BSTR priority", u"void", u"Not offered."},
    {0x7, kGet, u"length", u"", u"long", u"The number of properties."},
    {0x8, kMethod, u"item", u"long index", u"BSTR", u"The name of a property by number from 0."},
    {0x9, kGet, u"parentRule", u"", u"DOMCSSRule*", u"The rule of the declarations."},
};

// Everything here is a get that leads to a collection, and those collections have no members that
// change them, so clients can only read the customization. The document offers this object as
// Customizations.
constexpr PVTlMember kCustomizationsMembers[] = {
    {0x1, kGet, u"Paragraphs", u"", u"TreatAsParagraphs*", u"The elements treated as paragraphs."},
    {0x2, kGet, u"Lists", u"", u"TreatAsLists*", u"The elements treated as lists."},
    {0x3, kGet, u"Images", u"", u"TreatAsImages*", u"The elements treated as images."},
    {0x4, kGet, u"TogglingElements", u"", u"TogglingElements*", u"The toggling inline elements."},
};

// Entries can be fetched by number only, from 0, as the index is a long. A client looking for an
// element has to walk from 0 to count - 1 and compare name.
constexpr PVTlMember kTreatAsParagraphsMembers[] = {
    {0x0, kGet, u"item", u"long index", u"TreatAsParagraph*", u"An entry by number from 0."},
    {0x1, kGet, u"count", u"", u"long", u"The number of entries."},
};

// Name and parent belong together: the element counts as a paragraph inside that parent. A client
// that compares the name alone would also match the element in places the entry does not cover.
// Both are names as text, not nodes or further objects.
constexpr PVTlMember kTreatAsParagraphMembers[] = {
    {0x0, kGet, u"name", u"", u"BSTR", u"The element's name."},
    {0x1, kGet, u"Parent", u"", u"BSTR", u"The element it is a paragraph in."},
};

// It works like the paragraph collection, with numbers from 0 and no lookup by name. Each entry
// describes a list element with the elements that belong in it, and not a list found in the
// document.
constexpr PVTlMember kTreatAsListsMembers[] = {
    {0x0, kGet, u"item", u"long index", u"TreatAsList*", u"An entry by number from 0."},
    {0x1, kGet, u"count", u"", u"long", u"The number of entries."},
};

// Read type first, as it decides which of the other names matter: Term and Definition belong to a
// definition list (pvDefinition, 2), while the item element serves the other kinds. All names are
// strings, ready to be passed to members such as InsertElement of the selection.
constexpr PVTlMember kTreatAsListMembers[] = {
    {0x0, kGet, u"name", u"", u"BSTR", u"The list element's name."},
    {0x1, kGet, u"type", u"", u"PVListType", u"The kind of list."},
    {0x2, kGet, u"ListHeader", u"", u"BSTR", u"The list's header element."},
    {0x3, kGet, u"ListItem", u"", u"BSTR", u"The list's item element."},
    {0x4, kGet, u"Term", u"", u"BSTR", u"The definition list's term element."},
    {0x5, kGet, u"Definition", u"", u"BSTR", u"The definition list's definition element."},
};

// As with lists, number 0 is the first entry, and a document type may describe more than one image
// element. A client that inserts or examines an image therefore has to pick the entry whose name
// fits.
constexpr PVTlMember kTreatAsImagesMembers[] = {
    {0x0, kGet, u"item", u"long index", u"TreatAsImage*", u"An entry by number from 0."},
    {0x1, kGet, u"count", u"", u"long", u"The number of entries."},
};

// Apart from the name, the members return attribute names and not values. To find an image's file,
// read Source here and pass the result to getAttribute of the image element; the same goes for
// height, width and alternative text.
constexpr PVTlMember kTreatAsImageMembers[] = {
    {0x0, kGet, u"name", u"", u"BSTR", u"The image element's name."},
    {0x1, kGet, u"Source", u"", u"BSTR", u"The attribute holding the image's source."},
    {0x2, kGet, u"Height", u"", u"BSTR", u"The attribute holding the image's height."},
    {0x3, kGet, u"Width", u"", u"BSTR", u"The attribute holding the image's width."},
    {0x4, kGet, u"AltText", u"", u"BSTR", u"The attribute holding the image's alternative text."},
};

// Besides the usual item and count, three members answer directly which element stands for bold,
// italic and underline, so a client need not search the entries for them. They return element
// names. The rest of the toggling elements can be reached only by number, from 0.
constexpr PVTlMember kTogglingElementsMembers[] = {
    {0x0, kGet, u"item", u"long index", u"TogglingElement*", u"An entry by number from 0."},
    {0x1, kGet, u"count", u"", u"long", u"The number of entries."},
    {0x2, kGet, u"Bold", u"", u"BSTR", u"The element set as bold."},
    {0x3, kGet, u"Italic", u"", u"BSTR", u"The element set as italic."},
    {0x4, kGet, u"Underline", u"", u"BSTR", u"The element set as underline."},
};

// The macro is given by name, so a client can pass MacroName to Run of the application to get the
// same effect as the editor's own button.
constexpr PVTlMember kTogglingElementMembers[] = {
    {0x0, kGet, u"name", u"", u"BSTR", u"The element's name."},
    {0x1, kGet, u"MacroName", u"", u"BSTR", u"The macro that toggles it."},
};

// The flags from Bold to Citation are long and not VARIANT_BOOL, for get and for put, so a caller
// can pass more than True and False. Size and Color are strings and are not converted by
// Automation into numbers. Ids start at 1, so there is no default member. Grow and Shrink take no
// amount. The object is reached through Font of a selection or range and formats what that one
// covers.
constexpr PVTlMember kFontMembers[] = {
    {0x1, kGet, u"name", u"", u"BSTR", u"The font face."},
    {0x1, kPut, u"name", u"BSTR name", u"void", u"Sets the font face."},
    {0x2, kGet, u"Bold", u"", u"long", u"Whether the selection is bold."},
    {0x2, kPut, u"Bold", u"long Bold", u"void", u"Makes the selection bold or not."},
    {0x3, kGet, u"Italic", u"", u"long", u"Whether the selection is italic."},
    {0x3, kPut, u"Italic", u"long Italic", u"void", u"Makes the selection italic or not."},
    {0x4, kGet, u"Underline", u"", u"long", u"Whether the selection is underlined."},
    {0x4, kPut, u"Underline", u"long Underline", u"void", u"Underlines the selection or not."},
    {0x5, kGet, u"Strong", u"", u"long", u"Whether the selection is strong."},
    {0x5, kPut, u"Strong", u"long Strong", u"void", u"Makes the selection strong or not."},
    {0x6, kGet, u"Emphasis", u"", u"long", u"Whether the selection is emphasized."},
    {0x6, kPut, u"Emphasis", u"long Emphasis", u"void", u"Emphasizes the selection or not."},
    {0x7, kGet, u"Teletype", u"", u"long", u"Whether the selection is teletype."},
    {0x7, kPut, u"Teletype", u"long Teletype", u"void", u"Makes the selection teletype or not."},
    {0x8, kGet, u"Citation", u"", u"long", u"Whether the selection is a citation."},
    {0x8, kPut, u"Citation", u"long Citation", u"void", u"Makes the selection a citation or not."},
    {0x9, kGet, u"Size", u"", u"BSTR", u"The font size."},
    {0x9, kPut, u"Size", u"BSTR Size", u"void", u"Sets the font size."},
    {0xa, kGet, u"Color", u"", u"BSTR", u"The font colour."},
    {0xa, kPut, u"Color", u"BSTR Color", u"void", u"Sets the font colour."},
    {0xb, kMethod, u"Grow", u"", u"void", u"Makes the font larger."},
    {0xc, kMethod, u"Shrink", u"", u"void", u"Makes the font smaller."},
};

// Each argument may be left out. With only a search text the call searches forward and wraps
// around, because both flags default to -1 (True), ignores case, and only finds, as action 0 is
// pvFind; pvFindReplaceAll (3) in the ninth place replaces every match. Adjacent string literals
// are joined without a separator, so the space or comma at the end of a piece is part of the
// signature: without the one after "VARIANT_BOOL", type and name would run together.
constexpr PVTlMember kFindMembers[] = {
    {0x0, kMethod, u"Execute",
     u"[optional, defaultvalue(\"\")] BSTR FindString, [optional, defaultvalue(\"\")] BSTR ReplaceString, "
     u"[optional, defaultvalue(\"\")] BSTR ConstraintString, [optional, defaultvalue(0)] VARIANT_BOOL MatchCase, "
     u"[optional, defaultvalue(0)] VARIANT_BOOL MatchWholeWords, [optional, defaultvalue(0)] VARIANT_BOOL "
     u"MatchPatterns, "
     u"[optional, defaultvalue(-1)] VARIANT_BOOL Forward, [optional, defaultvalue(-1)] VARIANT_BOOL Wrap, "
     u"[optional, defaultvalue(0)] PVFindReplaceAction action, "
     u"[optional, defaultvalue(0)] VARIANT_BOOL SetFindDialogOptions",
     u"VARIANT_BOOL", u"Finds, replaces, or replaces every match."},
};

// Errors count from 1 here, not from 0 as in many lists of this library: with count 3, item and
// GoToError take 1 to 3. Item has id 2, so there is no default member. The list describes the
// whole document, even when it is fetched from a selection or range.
constexpr PVTlMember kValidationErrorListMembers[] = {
    {0x1, kGet, u"count", u"", u"long", u"The number of errors."},
    {0x2, kGet, u"item", u"long index", u"ValidationError*", u"An error by number from 1."},
    {0x3, kMethod, u"GoToError", u"long index", u"void", u"Moves the selection to an error."},
};

// The type says what is wrong and the level how grave it is; the level's values rise with gravity,
// so a client can filter by comparing numbers. Range gives the place as an object of its own,
// which can be examined without moving the user's selection, as GoToError does.
constexpr PVTlMember kValidationErrorMembers[] = {
    {0x1, kGet, u"ErrorType", u"", u"ValidationErrorType", u"What the error is."},
    {0x2, kGet, u"ErrorLevel", u"", u"ValidationErrorLevel", u"How grave the error is."},
    {0x3, kGet, u"ErrorMessage", u"", u"BSTR", u"The error's message."},
    {0x4, kGet, u"Range", u"", u"Range*", u"Where the error is."},
};

// A handler reads element, attribute name and value, and answers by setting ValidationMsg; leaving
// the message alone lets the value pass. The value has no put row, so a handler can refuse it but
// not correct it here. Both the application and the document hand this object out as CheckData.
constexpr PVTlMember kCheckDataMembers[] = {
    {0x1, kGet, u"Element", u"", u"DOMElement*", u"The element whose attribute value is checked."},
    {0x2, kGet, u"AttributeName", u"", u"BSTR", u"The attribute whose value is checked."},
    {0x3, kGet, u"value", u"", u"BSTR", u"The value checked."},
    {0x4, kGet, u"ValidationMsg", u"", u"BSTR", u"The message telling why the value is refused."},
    {0x4, kPut, u"ValidationMsg", u"BSTR ValidationMsg", u"void", u"Refuses the value with a message."},
};

// Two properties of the selection return this type, CanInsertList for elements to insert and
// CanChangeList for types the container may become, so the entries alone do not tell which
// question was asked. The index is a VARIANT, but it is a number from 0 and not a name.
constexpr PVTlMember kCanElementListMembers[] = {
    {0x0, kGet, u"item", u"VARIANT index", u"CanElement*", u"An element by number from 0."},
    {0x1, kGet, u"count", u"", u"long", u"The number of elements."},
};

// The ids and names are the same as in ElementListItem, so late-bound code can read both kinds of
// entry alike. Here all rows are gets, because the entries result from the document's rules. The
// name is qualified and may thus contain a prefix.
constexpr PVTlMember kCanElementMembers[] = {
    {0x0, kGet, u"name", u"", u"BSTR", u"The element's qualified name."},
    {0x1, kGet, u"description", u"", u"BSTR", u"The element's label."},
    {0x2, kGet, u"Required", u"", u"VARIANT_BOOL", u"Whether the element is required there."},
    {0x3, kGet, u"UsageCount", u"", u"long", u"How often the element was used."},
};

// These commands act at the place of the current drop and not on objects passed to them, so they
// belong in macros that handle a drop. CopyFile returns nothing, while CopyAssetFile of the
// application, which takes the same files, reports success. Every argument of HTML is optional,
// and the markup or the file can be given; named arguments avoid counting places. SelectDropPoint
// makes the drop place the selection, so that members of Selection can go on from there.
constexpr PVTlMember kFXMembers[] = {
    {0x1, kMethod, u"CopyFile", u"BSTR SrcFile, BSTR DstFile, [optional] VARIANT ForceUpdate", u"void",
     u"Copies an asset file where the document needs it."},
    {0x2, kMethod, u"ShowDialog", u"BSTR dialogName", u"void", u"Opens an insertion dialog."},
    {0x3, kMethod, u"setAttribute", u"BSTR ElementName, BSTR AttributeName, BSTR AttributeValue, BSTR Relative",
     u"void", u"Sets an attribute of the dropped or an enclosing element."},
    {0x4, kMethod, u"RemoveAll", u"BSTR ElementName", u"void", u"Removes the elements of a name."},
    {0x5, kMethod, u"DTC", u"BSTR Guid", u"void", u"Inserts a design-time control."},
    {0x6, kMethod, u"HTML",
     u"[optional] VARIANT HTMLSrc, [optional] VARIANT SrcFile, [optional] VARIANT ElementName, "
     u"[optional] VARIANT ElementID, [optional] VARIANT location, [optional] VARIANT LeaveSelected",
     u"void", u"Inserts markup or a file's markup."},
    {0x7, kMethod, u"Surround", u"BSTR Before, BSTR After, [optional] VARIANT LeaveSelected", u"void",
     u"Surrounds the selection with markup."},
    {0x8, kGet, u"Path", u"", u"BSTR", u"The asset root folder."},
    {0x9, kMethod, u"SelectDropPoint", u"", u"void", u"Selects where dropped content goes."},
};

// ShouldCreate has a put row only: a handler answers with it whether the control is to be made and
// cannot read it back. NextEventParam hands out the arguments of an event one after another, so
// read it once per argument, in order, and keep the results. userData is the text given to
// addInPlaceControlOverride of the document type, which lets one script serve several kinds of
// element. Control is a VARIANT, and the control's own members are reached late bound.
constexpr PVTlMember kInPlaceControlMembers[] = {
    {0x1, kGet, u"Document", u"", u"_Document*", u"The document of the control."},
    {0x2, kGet, u"node", u"", u"DOMNode*", u"The node the control shows."},
    {0x3, kGet, u"userData", u"", u"BSTR", u"The text given with the control's override."},
    {0x4, kGet, u"Control", u"", u"VARIANT", u"The control."},
    {0x5, kGet, u"UserMovedIntoControl", u"", u"VARIANT_BOOL", u"Whether the user moved into the control."},
    {0x6, kGet, u"UpdateFromDocument", u"", u"VARIANT_BOOL", u"Whether the control is to follow the document."},
    {0x7, kGet, u"NextEventParam", u"", u"VARIANT", u"The next argument of the control's event."},
    {0x8, kPut, u"ShouldCreate", u"VARIANT_BOOL ShouldCreate", u"void", u"Whether the control is to be made."},
    {0x9, kGet, u"Width", u"", u"long", u"The control's width in pixels."},
    {0x9, kPut, u"Width", u"long Width", u"void", u"Sets the control's width in pixels."},
    {0xa, kGet, u"Height", u"", u"long", u"The control's height in pixels."},
    {0xa, kPut, u"Height", u"long Height", u"void", u"Sets the control's height in pixels."},
};

// WebBrowser is typed IDispatch*, so its members are bound by name at run time. Refresh reads the
// folders again, for example after files were added outside the editor; it does not reload the
// page, for which the browser has its own Refresh.
constexpr PVTlMember kAssetsMembers[] = {
    {0x1, kGet, u"WebBrowser", u"", u"IDispatch*", u"The web browser of the asset view."},
    {0x2, kMethod, u"SelectFolder", u"BSTR Path", u"void", u"Selects a folder of the asset tree."},
    {0x3, kMethod, u"Refresh", u"", u"void", u"Reads the asset folders again."},
};

// The names follow those of the well-known web browser control, so late-bound scripts can use a
// small part of it in the same way. Refresh here concerns the page shown, unlike the method of
// that name in Assets, which reads folders.
constexpr PVTlMember kAssetWebBrowserMembers[] = {
    {0x1, kMethod, u"Navigate2", u"BSTR URL", u"void", u"Shows the page of a local file, or of the remote asset folder shown."},
    {0x2, kGet, u"LocationURL", u"", u"BSTR", u"The address of the page shown."},
    {0x3, kMethod, u"Refresh", u"", u"void", u"Shows the page afresh."},
    {0x4, kMethod, u"Stop", u"", u"void", u"Stops loading the page."},
};

// Entries are plain strings and not objects. Insert returns the place the entry got, and a caller
// should go on with that number instead of the index it passed. There is no member to remove an
// entry. Numbers start at 0, and since count has id 1 and item 2, there is no default member.
constexpr PVTlMember kStyleElementsMembers[] = {
    {0x1, kGet, u"count", u"", u"long", u"The number of style elements offered."},
    {0x2, kMethod, u"item", u"long index", u"BSTR", u"A style element by number from 0."},
    {0x3, kMethod, u"Insert", u"long index, BSTR name", u"long", u"Offers a style element; its place."},
};

// Bars are found by name or by number from 1, as in Documents. FindControl returns the first match
// only, and its result is typed as the common control interface; for a button's picture or a
// menu's controls the caller asks it for CommandBarButton or CommandBarPopup. Scripts that pass
// named arguments have to use the parameter names exactly as they are written in these strings.
constexpr PVTlMember kCommandBarsMembers[] = {
    {0, kGet, u"item", u"VARIANT index", u"CommandBar*", u"A bar by name or by number from 1."},
    {1, kMethod, u"Add", u"BSTR name, [optional] VARIANT positon", u"CommandBar*", u"Adds a toolbar."},
    {2, kMethod, u"FindControl", u"long type, long cmdId, [optional] VARIANT Visible, [optional] VARIANT recursive",
     u"CommandBarControl*", u"The first control of a kind and command."},
    {3, kGet, u"count", u"", u"long", u"The number of bars."},
};

// Delete is for user bars and Reset for built-in ones, so BuiltIn tells a client which of the two
// applies. FindControl is limited to this bar and has id 3, against 2 in CommandBars. Position can
// be read, but its put is marked as not offered; the dock side of a new bar is an argument of Add
// in the collection. ReadOnly concerns customization of the bar, and Enabled its use.
constexpr PVTlMember kCommandBarMembers[] = {
    {1, kMethod, u"Delete", u"", u"void", u"Deletes a user bar."},
    {2, kMethod, u"Reset", u"", u"void", u"Rebuilds a built-in bar."},
    {3, kMethod, u"FindControl", u"long type, long cmdId, [optional] VARIANT Visible, [optional] VARIANT recursive",
     u"CommandBarControl*", u"The first control of a kind and command in the bar."},
    {4, kGet, u"BuiltIn", u"", u"VARIANT_BOOL", u"Whether the bar is built in."},
    {5, kGet, u"Controls", u"", u"CommandBarControls*", u"The bar's controls."},
    {6, kGet, u"Enabled", u"", u"VARIANT_BOOL", u"Whether the bar is enabled."},
    {6, kPut, u"Enabled", u"VARIANT_BOOL Enabled", u"void", u"Enables or disables the bar."},
    {7, kGet, u"name", u"", u"BSTR", u"The bar's name."},
    {7, kPut, u"name", u"BSTR name", u"void", u"Renames the bar."},
    {8, kGet, u"Position", u"", u"PVCBPosition", u"Where the bar is docked."},
    {8, kPut, u"Position", u"PVCBPosition Position", u"void", u"Not offered."},
    {9, kGet, u"Visible", u"", u"VARIANT_BOOL", u"Whether the bar shows."},
    {9, kPut, u"Visible", u"VARIANT_BOOL Visible", u"void", u"Shows or hides the bar."},
    {10, kGet, u"ReadOnly", u"", u"VARIANT_BOOL", u"Whether the bar refuses customization."},
    {10, kPut, u"ReadOnly", u"VARIANT_BOOL ReadOnly", u"void", u"Locks the bar against customization or not."},
};

// The ids follow another order than in most collections: Add is 1, count 2 and item 3, so there is
// no default member. Items count from 1. controlType is a long that takes PVCBControlType values,
// for instance 1 for a button and 5 for a pop-up menu. Add returns the common control interface
// whatever the type, so a new menu must be asked for CommandBarPopup before its own controls can
// be filled in.
constexpr PVTlMember kCommandBarControlsMembers[] = {
    {1, kMethod, u"Add",
     u"long controlType, [optional] VARIANT commandId, [optional] VARIANT Before, [optional] VARIANT param",
     u"CommandBarControl*", u"Adds a control."},
    {2, kGet, u"count", u"", u"long", u"The number of controls."},
    {3, kGet, u"item", u"VARIANT index", u"CommandBarControl*", u"A control by name or by number from 1."},
};

// This is the common part of buttons and pop-up menus, whose own ids start at 0x10001 and 0x20001.
// Copy and Move without a bar stay within the control's own bar. Description, macro and tooltip
// are VARIANTs and not strings. Size, position and visibility can be read, but the puts of Height,
// Left, Top, Visible and Width are marked as not offered; they keep their ids next to the gets.
// State uses PVCBControlState, so pressed is 2 and not True.
constexpr PVTlMember kCommandBarControlMembers[] = {
    {1, kMethod, u"Copy", u"[optional] VARIANT toBar, [optional] VARIANT Before", u"void",
     u"Copies the control, into its own or another bar."},
    {2, kMethod, u"Delete", u"", u"void", u"Deletes the control."},
    {3, kMethod, u"Execute", u"", u"void", u"Runs the control's command."},
    {4, kMethod, u"Move", u"[optional] VARIANT toBar, [optional] VARIANT Before", u"void",
     u"Moves the control, within its own or into another bar."},
    {5, kMethod, u"Reset", u"", u"void", u"Gives the control back its built-in settings."},
    {6, kGet, u"BuiltIn", u"", u"VARIANT_BOOL", u"Whether the control is built in."},
    {7, kGet, u"Id", u"", u"long", u"The control's id."},
    {8, kGet, u"type", u"", u"PVCBControlType", u"The kind of control."},
    {9, kGet, u"BeginGroup", u"", u"VARIANT_BOOL", u"Whether a group starts at the control."},
    {9, kPut, u"BeginGroup", u"VARIANT_BOOL BeginGroup", u"void", u"Starts a group at the control or not."},
    {10, kGet, u"DescriptionText", u"", u"VARIANT", u"The control's description."},
    {10, kPut, u"DescriptionText", u"VARIANT DescriptionText", u"void", u"Replaces the control's description."},
    {11, kGet, u"Enabled", u"", u"VARIANT_BOOL", u"Whether the control is enabled."},
    {11, kPut, u"Enabled", u"VARIANT_BOOL Enabled", u"void", u"Enables or disables the control."},
    {12, kGet, u"Height", u"", u"long", u"The control's height."},
    {12, kPut, u"Height", u"long Height", u"void", u"Not offered."},
    {13, kGet, u"Left", u"", u"long", u"The control's left edge."},
    {13, kPut, u"Left", u"long Left", u"void", u"Not offered."},
    {14, kGet, u"OnAction", u"", u"VARIANT", u"The macro the control runs."},
    {14, kPut, u"OnAction", u"VARIANT OnAction", u"void", u"Binds a macro to the control."},
    {15, kGet, u"State", u"", u"PVCBControlState", u"Whether the control shows pressed."},
    {15, kPut, u"State", u"PVCBControlState State", u"void", u"Shows the control pressed or not."},
    {16, kGet, u"TooltipText", u"", u"VARIANT", u"The control's tooltip."},
    {16, kPut, u"TooltipText", u"VARIANT TooltipText", u"void", u"Replaces the control's tooltip."},
    {17, kGet, u"Top", u"", u"long", u"The control's top edge."},
    {17, kPut, u"Top", u"long Top", u"void", u"Not offered."},
    {18, kGet, u"Visible", u"", u"VARIANT_BOOL", u"Whether the control shows."},
    {18, kPut, u"Visible", u"VARIANT_BOOL Visible", u"void", u"Not offered."},
    {19, kGet, u"Width", u"", u"long", u"The control's width."},
    {19, kPut, u"Width", u"long Width", u"void", u"Not offered."},
};

// The block from 0x10001 keeps these ids apart from the 1 to 19 inherited from CommandBarControl
// and from the 0x20001 block of pop-up menus. CopyFace has to come before PasteFace, since the
// second uses the picture that the first copied. A number for faceId can come from MakeFaceId of
// the application. Setting BuiltInFace goes back to the command's own picture.
constexpr PVTlMember kCommandBarButtonMembers[] = {
    {0x10001, kMethod, u"CopyFace", u"", u"void", u"Copies the button's picture."},
    {0x10002, kMethod, u"PasteFace", u"", u"void", u"Gives the button the copied picture."},
    {0x10003, kGet, u"BuiltInFace", u"", u"VARIANT_BOOL", u"Whether the button shows its command's own picture."},
    {0x10003, kPut, u"BuiltInFace", u"VARIANT_BOOL BuiltInFace", u"void",
     u"Gives the button back its command's own picture."},
    {0x10004, kGet, u"faceId", u"", u"long", u"The button's picture."},
    {0x10004, kPut, u"faceId", u"long faceId", u"void", u"Gives the button another picture."},
};

// The picture members are the same as for buttons but have their own numbers: faceId is 0x20006
// here and 0x10004 there, so a stored id must not be used on the other kind. Controls returns the
// same collection type as a bar does, and its entries may again be menus, so a client that walks a
// menu completely has to recurse. The application hands out a menu of this type as
// ActiveContextMenu while it is being built.
constexpr PVTlMember kCommandBarPopupMembers[] = {
    {0x20001, kMethod, u"CopyFace", u"", u"void", u"Copies the menu's picture."},
    {0x20002, kMethod, u"PasteFace", u"", u"void", u"Gives the menu the copied picture."},
    {0x20003, kGet, u"BuiltInFace", u"", u"VARIANT_BOOL", u"Whether the menu shows its command's own picture."},
    {0x20003, kPut, u"BuiltInFace", u"VARIANT_BOOL BuiltInFace", u"void",
     u"Gives the menu back its command's own picture."},
    {0x20004, kGet, u"Caption", u"", u"BSTR", u"The menu's caption."},
    {0x20004, kPut, u"Caption", u"BSTR Caption", u"void", u"Replaces the menu's caption."},
    {0x20005, kGet, u"Controls", u"", u"CommandBarControls*", u"The menu's controls."},
    {0x20006, kGet, u"faceId", u"", u"long", u"The menu's picture."},
    {0x20006, kPut, u"faceId", u"long faceId", u"void", u"Gives the menu another picture."},
};

// In the library's order.
constexpr PVTlInterface kInterfaces[] = {
    {u"DOMNode", pvGuid("F0C72558-6D13-11D2-BD0A-00A024C36143"), u"IDispatch", kDual, u"Node of a document tree (DOM Level 1/2 style).", kDOMNodeMembers},
    {u"DOMNodeList", pvGuid("F0C72562-6D13-11D2-BD0A-00A024C36143"), u"IDispatch", kDual, u"Ordered list of nodes.", kDOMNodeListMembers},
    {u"DOMNamedNodeMap", pvGuid("61A08376-8328-11D2-BD19-00A024C36143"), u"IDispatch", kDual, u"Nodes by name (attributes, entities, notations).", kDOMNamedNodeMapMembers},
    {u"DOMAttr", pvGuid("61A08373-8328-11D2-BD19-00A024C36143"), u"DOMNode", kDual, u"Attribute node.", kDOMAttrMembers},
    {u"DOMElement", pvGuid("F0C72559-6D13-11D2-BD0A-00A024C36143"), u"DOMNode", kDual, u"Element node.", kDOMElementMembers},
    {u"DOMEntityReference", pvGuid("61A08375-8328-11D2-BD19-00A024C36143"), u"DOMNode", kDual, u"Entity reference node.", {}},
    {u"DOMImplementation", pvGuid("61A08378-8328-11D2-BD19-00A024C36143"), u"IDispatch", kDual, u"Feature test.", kDOMImplementationMembers},
    {u"DOMDocumentType", pvGuid("61A08377-8328-11D2-BD19-00A024C36143"), u"DOMNode", kDual, u"Document type with its element types, entities and notations.", kDOMDocumentTypeMembers},
    {u"DOMProcessingInstruction", pvGuid("F0C7255C-6D13-11D2-BD0A-00A024C36143"), u"DOMNode", kDual, u"Processing instruction node.", kDOMProcessingInstructionMembers},
    {u"DOMCharacterData", pvGuid("DB655FE3-6DFB-11D2-BD0A-00A024C36143"), u"DOMNode", kDual, u"Common base of text-holding nodes.", kDOMCharacterDataMembers},
    {u"DOMText", pvGuid("DB655FE6-6DFB-11D2-BD0A-00A024C36143"), u"DOMCharacterData", kDual, u"Text node.", kDOMTextMembers},
    {u"DOMComment", pvGuid("DB655FEB-6DFB-11D2-BD0A-00A024C36143"), u"DOMCharacterData", kDual, u"Comment node.", {}},
    {u"DOMDocumentFragment", pvGuid("DB655FF0-6DFB-11D2-BD0A-00A024C36143"), u"DOMNode", kDual, u"Document fragment.", {}},
    {u"DOMCDATASection", pvGuid("61A08379-8328-11D2-BD19-00A024C36143"), u"DOMText", kDual, u"CDATA section node.", {}},
    {u"DOMCharacterReference", pvGuid("61A08385-8328-11D2-BD19-00A024C36143"), u"DOMNode", kDual, u"Character reference node.", {}},
    {u"DocumentHost", pvGuid("0A068494-1408-43B0-91F0-8C29F2F85582"), u"IDispatch", kDual, u"Services of the host window of a document.", kDocumentHostMembers},
    {u"DocumentProperties", pvGuid("3BBEE995-742B-11D2-BD0A-00A024C36143"), u"IDispatch", kDual, u"Document property collection.", kDocumentPropertiesMembers},
    {u"DocumentProperty", pvGuid("3BBEE996-742B-11D2-BD0A-00A024C36143"), u"IDispatch", kDual, u"One document property.", kDocumentPropertyMembers},
    {u"NameVariantProperties", pvGuid("3BBEE997-742B-11D2-BD0A-00A024C36143"), u"IDispatch", kDual, u"Collection of named values (custom properties).", kNameVariantPropertiesMembers},
    {u"NameVariantProperty", pvGuid("3BBEE998-742B-11D2-BD0A-00A024C36143"), u"IDispatch", kDual, u"One named value.", kNameVariantPropertyMembers},
    {u"StyleSheetList", pvGuid("BB7C3402-1F57-4511-904B-CAB8180C3AF3"), u"IDispatch", kDual, u"Style sheets of a document.", kStyleSheetListMembers},
    {u"DOMCSSStyleSheet", pvGuid("25225595-2DF6-4447-8F20-0154BBD32687"), u"StyleSheet", kDual, u"CSS style sheet.", kDOMCSSStyleSheetMembers},
    {u"StyleSheet", pvGuid("8ADCEF93-2C1C-4DE6-BCF7-DB6536A74A24"), u"IDispatch", kDual, u"Style sheet (base).", kStyleSheetMembers},
    {u"DOMCSSRule", pvGuid("2C01DB30-A999-4636-9322-6846ED8B71F5"), u"IDispatch", kDual, u"CSS rule.", kDOMCSSRuleMembers},
    {u"DOMCSSRuleList", pvGuid("8E6A937B-AC7A-4513-B012-ADB212F0D587"), u"IDispatch", kDual, u"List of CSS rules.", kDOMCSSRuleListMembers},
    {u"Customizations", pvGuid("1FB06162-E450-4D0A-AC01-5FF506439BE7"), u"IDispatch", kDual, u"Customization data of the document type.", kCustomizationsMembers},
    {u"TreatAsParagraphs", pvGuid("E1F6D040-BE9D-49B8-93AF-A16737AC9751"), u"IDispatch", kDual, u"Element roles: paragraphs (collection).", kTreatAsParagraphsMembers},
    {u"TreatAsParagraph", pvGuid("6C9D5A79-AE17-451D-9C50-886736C1C0FD"), u"IDispatch", kDual, u"Element role: paragraph.", kTreatAsParagraphMembers},
    {u"TreatAsLists", pvGuid("CB80E899-5AC0-47B8-B14B-80F0DDB36A3D"), u"IDispatch", kDual, u"Element roles: lists (collection).", kTreatAsListsMembers},
    {u"TreatAsList", pvGuid("6EE9C8B2-C158-442E-A124-8BE403D497FE"), u"IDispatch", kDual, u"Element role: list.", kTreatAsListMembers},
    {u"TreatAsImages", pvGuid("E34F9A0D-F20B-41E6-97BB-143B9B8FE7B0"), u"IDispatch", kDual, u"Element roles: images (collection).", kTreatAsImagesMembers},
    {u"TreatAsImage", pvGuid("CB9D0D92-52F9-4E4A-872D-BB6FF0C75725"), u"IDispatch", kDual, u"Element role: image.", kTreatAsImageMembers},
    {u"TogglingElements", pvGuid("13EF041E-8EE7-4F56-A4CE-1A570AAA4E10"), u"IDispatch", kDual, u"Toggling inline elements (collection).", kTogglingElementsMembers},
    {u"TogglingElement", pvGuid("1C284635-7147-4327-9695-F71FF60AE7F3"), u"IDispatch", kDual, u"One toggling inline element.", kTogglingElementMembers},
    {u"Selection", pvGuid("3BBEE98B-742B-11D2-BD0A-00A024C36143"), u"IDispatch", kDual, u"The user's selection in the active document.", kSelectionMembers},
    {u"_Font", pvGuid("3BBEE98A-742B-11D2-BD0A-00A024C36143"), u"IDispatch", kDual, u"Font formatting of a selection.", kFontMembers},
    {u"Find", pvGuid("3BBEE98F-742B-11D2-BD0A-00A024C36143"), u"IDispatch", kDual, u"Find and replace.", kFindMembers},
    {u"Range", pvGuid("3BBEE990-742B-11D2-BD0A-00A024C36143"), u"Selection", kDual, u"A stored range; same members as Selection.", {}},
    {u"_Document", pvGuid("3BBEE983-742B-11D2-BD0A-00A024C36143"), u"_DOMDocument", kHiddenDual, u"A document.", kDocumentMembers},
    {u"_DOMDocument", pvGuid("F0C7255D-6D13-11D2-BD0A-00A024C36143"), u"DOMNode", kDual, u"Document node.", kDOMDocumentMembers},
    {u"ResourceSet", pvGuid("6747A9CF-DBA8-4DCB-87C4-28D71886A357"), u"IDispatch", kDual, u"Set of resources.", kResourceSetMembers},
    {u"ResourceAssetCollection", pvGuid("FA2EB59A-2DAA-45C4-913B-846E179B1271"), u"ResourceAssetList", kDual, u"Resource assets (collection).", kResourceAssetCollectionMembers},
    {u"ResourceAssetList", pvGuid("3AFB37EB-652A-4C41-B82C-43950128E3D1"), u"IDispatch", kDual, u"Resource assets (list).", kResourceAssetListMembers},
    {u"ResourceAsset", pvGuid("31C1618F-37E1-4C6F-991D-C8AAF8A57670"), u"IDispatch", kDual, u"One resource asset.", kResourceAssetMembers},
    {u"ResourcePropertyCollection", pvGuid("77281FD6-01E1-41BE-8CA7-AB591AA36CF8"), u"ResourcePropertyList", kDual, u"Resource properties (collection).", kResourcePropertyCollectionMembers},
    {u"ResourcePropertyList", pvGuid("6CDE935A-BD24-44BC-B5FD-2AE328B4B02E"), u"IDispatch", kDual, u"Resource properties (list).", kResourcePropertyListMembers},
    {u"ResourceProperty", pvGuid("B06BD5A4-B3B6-4C84-8A7D-B352031F82A8"), u"IDispatch", kDual, u"One resource property.", kResourcePropertyMembers},
    {u"ValidationErrorList", pvGuid("AF2D4648-2049-4FE9-9227-C841D10742F4"), u"IDispatch", kDual, u"Validation errors.", kValidationErrorListMembers},
    {u"ValidationError", pvGuid("38F802A9-B4D3-4D1B-BEA3-70B457CBD0C7"), u"IDispatch", kDual, u"One validation error.", kValidationErrorMembers},
    {u"CheckData", pvGuid("2BF1F012-9A07-4663-AECA-07A0767DE3A9"), u"IDispatch", kDual, u"Data of the attribute-value check events.", kCheckDataMembers},
    {u"CanElementList", pvGuid("B228B759-A06A-4D8B-A93B-6FFF87F17BB7"), u"IDispatch", kDual, u"Elements that may be inserted or changed to.", kCanElementListMembers},
    {u"CanElement", pvGuid("389278CB-D50C-4086-A20E-7EB8BF0E3E34"), u"IDispatch", kDual, u"One such element.", kCanElementMembers},
    {u"DOMCSSStyleRule", pvGuid("CA2F84EB-BD7D-4EB7-9177-ECE8B1AFF79F"), u"DOMCSSRule", kDual, u"CSS style rule.", kDOMCSSStyleRuleMembers},
    {u"DOMCSSStyleDeclaration", pvGuid("7690940F-4FA0-4EC7-A3E3-D793B891E832"), u"IDispatch", kDual, u"CSS declarations.", kDOMCSSStyleDeclarationMembers},
    {u"DOMEntity", pvGuid("DB655FE4-6DFB-11D2-BD0A-00A024C36143"), u"DOMNode", kDual, u"Entity declaration.", kDOMEntityMembers},
    {u"DOMNotation", pvGuid("DB655FE5-6DFB-11D2-BD0A-00A024C36143"), u"DOMNode", kDual, u"Notation declaration.", kDOMNotationMembers},
    {u"DOMCSSUnknownRule", pvGuid("261BEE50-7AA8-4672-91D6-A92BFB39AD1D"), u"DOMCSSRule", kDual, u"Unknown CSS rule.", {}},
    {u"_Rule", pvGuid("7AA8A8E4-0396-43E2-AEE9-22BDA27C334D"), u"IDispatch", kDual, u"Document matching rule.", kRuleMembers},
    {u"_RuleSet", pvGuid("EDD1DDEF-EF59-4783-92B7-0DDF49546004"), u"IDispatch", kDual, u"Set of document matching rules.", kRuleSetMembers},
    {u"ResolveEntityInfo", pvGuid("0DA29A75-BC57-45BF-8DB5-2715661953F3"), u"IDispatch", kDual, u"Data of the entity-resolution event.", kResolveEntityInfoMembers},
    {u"FX", pvGuid("3BBEE984-742B-11D2-BD0A-00A024C36143"), u"IDispatch", kDual, u"Asset drop commands.", kFXMembers},
    {u"_Global", pvGuid("3BBEE985-742B-11D2-BD0A-00A024C36143"), u"IDispatch", kHiddenDual, u"Global names of scripts.", kGlobalMembers},
    {u"_Application", pvGuid("3BBEE986-742B-11D2-BD0A-00A024C36143"), u"IDispatch", kHiddenDual, u"The application.", kApplicationMembers},
    {u"Documents", pvGuid("3BBEE989-742B-11D2-BD0A-00A024C36143"), u"IDispatch", kDual, u"Open documents (collection).", kDocumentsMembers},
    {u"CommandBars", pvGuid("E1E37B2D-737A-11D2-8402-0060971BB8EB"), u"IDispatch", kDual, u"Command bars (collection).", kCommandBarsMembers},
    {u"CommandBar", pvGuid("E1E37B36-737A-11D2-8402-0060971BB8EB"), u"IDispatch", kDual, u"Toolbar or menu bar.", kCommandBarMembers},
    {u"CommandBarControl", pvGuid("E1E37B3C-737A-11D2-8402-0060971BB8EB"), u"IDispatch", kDual, u"Control of a command bar.", kCommandBarControlMembers},
    {u"CommandBarControls", pvGuid("E1E37B39-737A-11D2-8402-0060971BB8EB"), u"IDispatch", kDual, u"Controls (collection).", kCommandBarControlsMembers},
    {u"InPlaceControl", pvGuid("E1E37B45-737A-11D2-8402-0060971BB8EB"), u"IDispatch", kDual, u"In-place control (ActiveX element view).", kInPlaceControlMembers},
    {u"_ResourceManager", pvGuid("83E07412-F06F-11D3-8580-006008A5B98E"), u"IDispatch", kDual, u"Resource manager (asset panes).", kResourceManagerMembers},
    {u"Assets", pvGuid("0AEF78D9-F087-11D3-8582-006008A5B98E"), u"IDispatch", kDual, u"Asset list.", kAssetsMembers},
    {u"AssetWebBrowser", pvGuid("6D1C2F4A-2B7E-4C55-9E0A-3F1D8B6A4C21"), u"IDispatch", kDual, u"The web browser of the asset view.", kAssetWebBrowserMembers},
    {u"StyleElements", pvGuid("F9888DE9-31F5-4BA4-9073-8DF415A39FED"), u"IDispatch", kDual, u"Style elements offered in the style list.", kStyleElementsMembers},
    {u"Clipboard", pvGuid("3BBEE986-742B-11D2-BDDD-00A024C36143"), u"IDispatch", kDual, u"The system clipboard.", kClipboardMembers},
    {u"AttributeInspector", pvGuid("F9888DEA-31F5-4BA4-9073-8DF415A39FED"), u"IDispatch", kDual, u"The attribute inspector pane.", kAttributeInspectorMembers},
    {u"ElementList", pvGuid("F9888DEB-31F5-4BA4-9073-8DF415A39FED"), u"IDispatch", kDual, u"The element list pane.", kElementListMembers},
    {u"ElementListItem", pvGuid("F9888DEC-31F5-4BA4-9073-8DF415A39FED"), u"IDispatch", kDual, u"One entry of the element list.", kElementListItemMembers},
    {u"CommandBarPopup", pvGuid("E1E37B42-737A-11D2-8402-0060971BB8EB"), u"CommandBarControl", kDual, u"Pop-up menu control.", kCommandBarPopupMembers},
    {u"ApplicationResources", pvGuid("197B0EE9-CBA2-4066-A3BC-D02D976FE9E1"), u"IDispatch", kDual, u"Application resources.", kApplicationResourcesMembers},
    {u"ApplicationEvents", pvGuid("3BBEE987-742B-11D2-BD0A-00A024C36143"), u"IDispatch", kEvents, u"Events of the application (source interface).", kApplicationEventsMembers},
    {u"DocumentEvents", pvGuid("3BBEE988-742B-11D2-BD0A-00A024C36143"), u"IDispatch", kEvents, u"Events of a document (source interface).", kDocumentEventsMembers},
    {u"CommandBarButton", pvGuid("E1E37B3F-737A-11D2-8402-0060971BB8EB"), u"CommandBarControl", kDual, u"Button control.", kCommandBarButtonMembers},
};

// A coclass has one default interface for calls and may have one default source for events, which
// is why the default flag appears twice. The source flag marks ApplicationEvents as implemented by
// the client and called by the editor. Script engines look for exactly this pair of flags to find
// the events of an object.
constexpr PVTlImplType kApplicationTypes[] = {{u"_Application", IMPLTYPEFLAG_FDEFAULT},
                                              {u"ApplicationEvents", IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
// There is no source interface, so the global object fires no events; a script that wants them
// goes to the Application object that it returns.
constexpr PVTlImplType kGlobalTypes[] = {{u"_Global", IMPLTYPEFLAG_FDEFAULT}};
// The names must be those of the interface table. _Document is the default, so a variable declared
// as Document is bound to it and through its bases also offers the members of _DOMDocument and
// DOMNode.
constexpr PVTlImplType kDocumentTypes[] = {{u"_Document", IMPLTYPEFLAG_FDEFAULT},
                                           {u"DocumentEvents", IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}};
// Like the global object, the resource manager has only its default interface and no events.
constexpr PVTlImplType kResourceManagerTypes[] = {{u"_ResourceManager", IMPLTYPEFLAG_FDEFAULT}};

// The flags say how a client gets an object. Application, Global and ResourceManager may be
// created; Document has 0, so documents come from members such as Open and Add of Documents and
// not from creating one. Global is also the application object, whose members a client may use
// without a qualifier, and is predeclared, so that an instance exists under the class name. The
// class ids come from the shared id header, and the last field refers to the lists above.
constexpr PVTlCoclass kCoclasses[] = {
    {u"Application", CLSID_Application, TYPEFLAG_FCANCREATE, u"The editor.", kApplicationTypes},
    {u"Global", CLSID_Global, TYPEFLAG_FCANCREATE | TYPEFLAG_FAPPOBJECT | TYPEFLAG_FPREDECLID,
     u"The global names of scripts.", kGlobalTypes},
    {u"Document", CLSID_Document, 0, u"A document open in the editor.", kDocumentTypes},
    {u"ResourceManager", CLSID_ResourceManager, TYPEFLAG_FCANCREATE, u"The resource manager of the asset panes.",
     kResourceManagerTypes},
};

// Values belong to Help of the application as its first argument. The numbers skip 5, so they are
// not positions in this list: pvHelpAbout is 7 but stands seventh, at index 6.
constexpr PVTlConstant kPVHelpType[] = {
    {u"pvHelpContents", 0}, {u"pvHelpSearch", 1}, {u"pvHelpHowToUse", 2}, {u"pvHelpTechRef", 3},
    {u"pvHelpParvelloHomePage", 4}, {u"pvHelpProbReport", 6}, {u"pvHelpAbout", 7}, {u"pvHelpContext", 8},
    {u"pvHelpTipOfTheDay", 9},
};
// For HomeKey and EndKey of the selection. Both arguments default to 0, so HomeKey alone goes to
// the start of the line; "HomeKey 1" gives unit pvDocument and leaves extend at pvMove, which puts
// the caret at the start of the document without selecting.
constexpr PVTlConstant kPVUnitType[] = {
    {u"pvLine", 0}, {u"pvDocument", 1},
};
// Quit and Close declare their SaveChanges argument as an optional VARIANT, so the signature does
// not name this enumeration and a type browser will not suggest its constants there. Zero is the
// choice that asks the user.
constexpr PVTlConstant kPVSaveOption[] = {
    {u"pvPromptToSaveChanges", 0}, {u"pvSaveChanges", 1}, {u"pvDoNotSaveChanges", 2},
};
// GotoNext and GotoPrevious of the selection take these values and have no default, so the caller
// must say what to move by. Words have two entries because the caret can stop at either end of a
// word.
constexpr PVTlConstant kPVGotoItem[] = {
    {u"pvElement", 0}, {u"pvTableCell", 1}, {u"pvWordStart", 2}, {u"pvWordEnd", 3},
};
// The default of the four move methods and of the extend argument of HomeKey and EndKey is 0, so
// without an argument the caret moves and a selection is given up; pvExtend keeps the other end in
// place. Changing these values would change what those defaults mean.
constexpr PVTlConstant kPVMovementType[] = {
    {u"pvMove", 0}, {u"pvExtend", 1},
};
// Collapse of the selection defaults to 1, so a call without an argument goes to the start,
// although the first constant is the end. The default is written as a number in the signature and
// must be changed along with these values.
constexpr PVTlConstant kPVCollapseDirection[] = {
    {u"pvCollapseEnd", 0}, {u"pvCollapseStart", 1},
};
// The put of HorizontalAlignment takes these; its get is marked as not offered, so a client cannot
// read the present alignment back this way. pvHAlignUnset stands for no alignment of its own and
// is distinct from pvHAlignLeft, which is 0.
constexpr PVTlConstant kPVHAlignType[] = {
    {u"pvHAlignLeft", 0}, {u"pvHAlignCenter", 1}, {u"pvHAlignRight", 2}, {u"pvHAlignJustify", 3},
    {u"pvHAlignUnset", 4},
};
// The value 3 differs from 0, 1 and -1 and so cannot be mistaken for a truth value. The flags of
// _Font are long and can carry such a number, which a VARIANT_BOOL is not meant to do.
constexpr PVTlConstant kPVConstants[] = {
    {u"pvToggle", 3},
};
// Members count up from 0 without a gap, so the 14 constants end at 13. A new kind belongs at the
// end: a number in the middle would shift those after it, and clients have them compiled in.
constexpr PVTlConstant kPVFormElement[] = {
    {u"pvForm", 0}, {u"pvTextInput", 1}, {u"pvCheckboxInput", 2}, {u"pvRadioInput", 3}, {u"pvSubmitInput", 4},
    {u"pvResetInput", 5}, {u"pvImageInput", 6}, {u"pvHiddenInput", 7}, {u"pvFileInput", 8}, {u"pvPasswordInput", 9},
    {u"pvButtonInput", 10}, {u"pvDropDownMenu", 11}, {u"pvSelect", 12}, {u"pvTextArea", 13},
};
// The action of Find.Execute, with 0 as default, so that a call which names only a search text
// changes nothing in the document. pvReplaceFind and pvFindReplaceAll differ in reach: the first
// deals with one match and goes on to the next, the second replaces every match.
constexpr PVTlConstant kPVFindReplaceAction[] = {
    {u"pvFind", 0}, {u"pvReplace", 1}, {u"pvReplaceFind", 2}, {u"pvFindReplaceAll", 3},
};
// The -1 is what Open and OpenString pass when the caller names no view, so it means "not given"
// and is not a view. ViewType and PreviousViewType of the document use the same type. Code that
// uses the value as an array index has to deal with -1 first.
constexpr PVTlConstant kPVDocViewType[] = {
    {u"pvViewUnspecified", -1}, {u"pvViewNormal", 0}, {u"pvViewTagsOn", 1}, {u"pvViewPlainText", 2},
    {u"pvViewBrowse", 3},
};
// The names say from which side the cell gives up a spanned row or column: left and right concern
// columns, top and bottom rows. ContractCell has no default, so a side must be given.
constexpr PVTlConstant kPVContractCellDirection[] = {
    {u"pvContractFromLeft", 0}, {u"pvContractFromTop", 1}, {u"pvContractFromRight", 2},
    {u"pvContractFromBottom", 3},
};
// The prefix and the ending keep these apart from the constants pvCDATA and pvCTCDATA. That
// matters because clients see the constants of a library side by side, often without the name of
// the enumeration.
constexpr PVTlConstant kPVEntityType[] = {
    {u"pvDefaultEntity", 0}, {u"pvCDataEntity", 1}, {u"pvSDataEntity", 2},
};
// The value for showing alerts is -1, the same number as True for a VARIANT_BOOL, and 0 is False.
// A script that sets DisplayAlerts to True or False therefore gets what it expects even though the
// property has this type.
constexpr PVTlConstant kPVAlertLevel[] = {
    {u"pvAlertsNone", 0}, {u"pvAlertsAll", -1},
};
// Returned by elementContentType of the document type. The first entry is -1, so a value is one
// less than its place in the list: pvCTMIXED has value 0 and index 1. Test for pvCTUNKNOWN before
// using the value as an index.
constexpr PVTlConstant kPVElementContentType[] = {
    {u"pvCTUNKNOWN", -1}, {u"pvCTMIXED", 0}, {u"pvCTELEMENT", 1}, {u"pvCTEMPTY", 2}, {u"pvCTANY", 3},
    {u"pvCTCDATA", 4}, {u"pvCTRCDATA", 5}, {u"pvCTCONREF", 6},
};
// Returned by attributeType and taken by addAttribute, where the default 0 means pvCDATA. It
// starts at -1 like the content types. Several entries, such as the number and name token kinds,
// exist in SGML only, so an XML document type will not declare them. The lists with several values
// are separate constants: pvIDREF is 2 and pvIDREFS 3.
constexpr PVTlConstant kPVAttributeType[] = {
    {u"pvUNKNOWN", -1}, {u"pvCDATA", 0}, {u"pvID", 1}, {u"pvIDREF", 2}, {u"pvIDREFS", 3}, {u"pvENTITY", 4},
    {u"pvENTITIES", 5}, {u"pvNMTOKEN", 6}, {u"pvNMTOKENS", 7}, {u"pvNOTATION", 8}, {u"pvNAMETOKENGROUP", 9},
    {u"pvNAME", 10}, {u"pvNAMES", 11}, {u"pvNUMBER", 12}, {u"pvNUMBERS", 13}, {u"pvNUTOKEN", 14},
    {u"pvNUTOKENS", 15},
};
// Used together with PVAttributeType: the type says which values are allowed, this one what holds
// when the attribute is missing. The default 0 in addAttribute is pvDTIMPLIED, so an attribute
// declared without further arguments is optional and has no default value. A value given as
// attValueDefault makes sense with pvDTSPECIFIED or pvDTFIXED.
constexpr PVTlConstant kPVAttributeDefaultType[] = {
    {u"pvDTUNKNOWN", -1}, {u"pvDTIMPLIED", 0}, {u"pvDTREQUIRED", 1}, {u"pvDTSPECIFIED", 2}, {u"pvDTFIXED", 3},
    {u"pvDTCONREF", 4}, {u"pvDTCURRENT", 5},
};
// For SetCursor of the application and of the document host, which both take this type. The ten
// user-defined cursors are consecutive, so number n is 18 + n: cursor 4 is 22. A new built-in
// cursor therefore cannot be put between 17 and 18, and has to follow 27.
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
// The type property of TreatAsList returns these. pvDefinition, 2, is the one for which Term and
// Definition of the entry carry element names.
constexpr PVTlConstant kPVListType[] = {
    {u"pvUnordered", 0}, {u"pvOrdered", 1}, {u"pvDefinition", 2},
};
// The values start at 1, so a variable that was never set, with 0, is not a valid position.
// CommandBar returns them from Position; floating, 5, is a position as well, though no dock side.
constexpr PVTlConstant kPVCBPosition[] = {
    {u"pvcbPosLeft", 1}, {u"pvcbPosTop", 2}, {u"pvcbPosRight", 3}, {u"pvcbPosBottom", 4}, {u"pvcbPosFloating", 5},
};
// These are kinds of bars and should not be confused with the kinds of controls below:
// pvcbTypePopup is 3, while pvcbcTypePopup is 5. Only the letter c in the prefix tells the names
// apart.
constexpr PVTlConstant kPVCBType[] = {
    {u"pvcbTypeNormal", 1}, {u"pvcbTypeMenuBar", 2}, {u"pvcbTypePopup", 3},
};
// Returned by type of a control, and passed as plain long to Add and FindControl, so the compiler
// of a client does not check it there. 1 leads to CommandBarButton and 5 to CommandBarPopup; for
// edit fields, dropdowns and combo boxes the library has no interface beyond CommandBarControl.
constexpr PVTlConstant kPVCBControlType[] = {
    {u"pvcbcTypeButton", 1}, {u"pvcbcTypeEdit", 2}, {u"pvcbcTypeDropdown", 3}, {u"pvcbcTypeComboBox", 4},
    {u"pvcbcTypePopup", 5},
};
// Pressed is 2 and released is 1, so testing State for being non-zero would take both for pressed;
// compare with pvcbcStateDown. Zero means that no state was set.
constexpr PVTlConstant kPVCBControlState[] = {
    {u"pvcbcStateUnset", 0}, {u"pvcbcStateUp", 1}, {u"pvcbcStateDown", 2},
};
// The numbers rise with gravity, so a client can keep errors and worse by testing for 2 or more.
// Keep that order when adding a level.
constexpr PVTlConstant kValidationErrorLevel[] = {
    {u"velInfo", 0}, {u"velWarning", 1}, {u"velError", 2}, {u"velFatalError", 3},
};
// The numbers run from 0 to 129 and then from 190 to 204, with nothing between: vetBadCaracterRef
// is 129 and the next entry, vetLINK, is 190. So a value is not always a position in the list, and
// a table indexed by it needs room for the gap. Names are published as spelt, and scripts refer to
// them that way, so a changed spelling breaks those scripts. What an entry means for a given
// document is told by ErrorMessage, and how grave it is by ErrorLevel, not by the number here.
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

// An enumeration reaches the library only through its row here. The name in the first field is
// what signatures refer to, as in "PVAlertLevel DisplayAlerts", so a renamed enumeration needs the
// same change in the member rows that use it. ValidationErrorLevel and ValidationErrorType carry
// no PV prefix, and ValidationError names them in that form.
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

// Library id, version and locale identify the library in the registry, and a client's reference to
// it is stored with them. The version appears twice, as constants and in the text "Quenta 1.0 Type
// Library", so a new version number has to be entered in both. The three tables are referred to
// and not written out here, which works in a constant expression because they are constants with
// static storage.
constexpr PVTlLibrary kLibrary = {u"Quenta", LIBID_Quenta, kQuentaLibMajor, kQuentaLibMinor, kQuentaLibLocale,
                                  u"Quenta 1.0 Type Library", kInterfaces, kCoclasses, kEnums};

}  // namespace

// Returns a reference to constant data that is ready before any code runs, so it can be called at
// any time during start-up and from several threads without a lock. The caller must not free it,
// and pointers into the tables stay good as long as the module is loaded.
const PVTlLibrary& pvQuentaTypeLibrary() { return kLibrary; }
