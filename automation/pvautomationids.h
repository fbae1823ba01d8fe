#pragma once

#include "platform/com/pvguid.h"

// The identifiers of the editor's type library that code names: the library,
// its classes and the interfaces whose objects this folder makes.
inline constexpr GUID LIBID_Quenta = pvGuid("3BBEE982-742B-11D2-BD0A-00A024C36143");
inline constexpr WORD kQuentaLibMajor = 1;
inline constexpr WORD kQuentaLibMinor = 0;
inline constexpr LCID kQuentaLibLocale = 0x409;

inline constexpr CLSID CLSID_Application = pvGuid("3BBEE98D-742B-11D2-BD0A-00A024C36143");
inline constexpr CLSID CLSID_Global = pvGuid("3BBEE98C-742B-11D2-BD0A-00A024C36143");
inline constexpr CLSID CLSID_Document = pvGuid("3BBEE98E-742B-11D2-BD0A-00A024C36143");
inline constexpr CLSID CLSID_ResourceManager = pvGuid("83E07413-F06F-11D3-8580-006008A5B98E");

inline constexpr IID IID__Application = pvGuid("3BBEE986-742B-11D2-BD0A-00A024C36143");
inline constexpr IID IID__Global = pvGuid("3BBEE985-742B-11D2-BD0A-00A024C36143");
inline constexpr IID IID_Clipboard = pvGuid("3BBEE986-742B-11D2-BDDD-00A024C36143");
inline constexpr IID IID__ResourceManager = pvGuid("83E07412-F06F-11D3-8580-006008A5B98E");
inline constexpr IID IID_Documents = pvGuid("3BBEE989-742B-11D2-BD0A-00A024C36143");
inline constexpr IID IID_DocumentProperties = pvGuid("3BBEE995-742B-11D2-BD0A-00A024C36143");
inline constexpr IID IID_DocumentProperty = pvGuid("3BBEE996-742B-11D2-BD0A-00A024C36143");
inline constexpr IID IID_Selection = pvGuid("3BBEE98B-742B-11D2-BD0A-00A024C36143");
inline constexpr IID IID_ApplicationEvents = pvGuid("3BBEE987-742B-11D2-BD0A-00A024C36143");
inline constexpr IID IID_DocumentEvents = pvGuid("3BBEE988-742B-11D2-BD0A-00A024C36143");
inline constexpr IID IID__Document = pvGuid("3BBEE983-742B-11D2-BD0A-00A024C36143");
inline constexpr IID IID__DOMDocument = pvGuid("F0C7255D-6D13-11D2-BD0A-00A024C36143");
inline constexpr IID IID_DOMNode = pvGuid("F0C72558-6D13-11D2-BD0A-00A024C36143");
inline constexpr IID IID_DOMNodeList = pvGuid("F0C72562-6D13-11D2-BD0A-00A024C36143");
inline constexpr IID IID_DOMAttr = pvGuid("61A08373-8328-11D2-BD19-00A024C36143");
inline constexpr IID IID_DOMElement = pvGuid("F0C72559-6D13-11D2-BD0A-00A024C36143");
inline constexpr IID IID_DOMEntityReference = pvGuid("61A08375-8328-11D2-BD19-00A024C36143");
inline constexpr IID IID_DOMProcessingInstruction = pvGuid("F0C7255C-6D13-11D2-BD0A-00A024C36143");
inline constexpr IID IID_DOMCharacterData = pvGuid("DB655FE3-6DFB-11D2-BD0A-00A024C36143");
inline constexpr IID IID_DOMText = pvGuid("DB655FE6-6DFB-11D2-BD0A-00A024C36143");
inline constexpr IID IID_DOMComment = pvGuid("DB655FEB-6DFB-11D2-BD0A-00A024C36143");
inline constexpr IID IID_DOMDocumentFragment = pvGuid("DB655FF0-6DFB-11D2-BD0A-00A024C36143");
inline constexpr IID IID_DOMCDATASection = pvGuid("61A08379-8328-11D2-BD19-00A024C36143");
inline constexpr IID IID_DOMCharacterReference = pvGuid("61A08385-8328-11D2-BD19-00A024C36143");
inline constexpr IID IID_DOMImplementation = pvGuid("61A08378-8328-11D2-BD19-00A024C36143");
inline constexpr IID IID_DOMNamedNodeMap = pvGuid("61A08376-8328-11D2-BD19-00A024C36143");
inline constexpr IID IID_DOMDocumentType = pvGuid("61A08377-8328-11D2-BD19-00A024C36143");
inline constexpr IID IID_DOMEntity = pvGuid("DB655FE4-6DFB-11D2-BD0A-00A024C36143");
inline constexpr IID IID_DOMNotation = pvGuid("DB655FE5-6DFB-11D2-BD0A-00A024C36143");
inline constexpr IID IID_ResolveEntityInfo = pvGuid("0DA29A75-BC57-45BF-8DB5-2715661953F3");

// The member ids of ApplicationEvents.
inline constexpr DISPID DISPID_ApplicationEvents_SelectionChanged = 1;
inline constexpr DISPID DISPID_ApplicationEvents_DocumentChanged = 2;
inline constexpr DISPID DISPID_ApplicationEvents_Quit = 3;

// The resource sets, their assets and properties, and the matching rules.
inline constexpr IID IID_ApplicationResources = pvGuid("197B0EE9-CBA2-4066-A3BC-D02D976FE9E1");
inline constexpr IID IID_ResourceSet = pvGuid("6747A9CF-DBA8-4DCB-87C4-28D71886A357");
inline constexpr IID IID_ResourceAssetCollection = pvGuid("FA2EB59A-2DAA-45C4-913B-846E179B1271");
inline constexpr IID IID_ResourceAssetList = pvGuid("3AFB37EB-652A-4C41-B82C-43950128E3D1");
inline constexpr IID IID_ResourceAsset = pvGuid("31C1618F-37E1-4C6F-991D-C8AAF8A57670");
inline constexpr IID IID_ResourcePropertyCollection = pvGuid("77281FD6-01E1-41BE-8CA7-AB591AA36CF8");
inline constexpr IID IID_ResourcePropertyList = pvGuid("6CDE935A-BD24-44BC-B5FD-2AE328B4B02E");
inline constexpr IID IID_ResourceProperty = pvGuid("B06BD5A4-B3B6-4C84-8A7D-B352031F82A8");
inline constexpr IID IID__RuleSet = pvGuid("EDD1DDEF-EF59-4783-92B7-0DDF49546004");
inline constexpr IID IID__Rule = pvGuid("7AA8A8E4-0396-43E2-AEE9-22BDA27C334D");

// The application's custom properties and the objects of the panes.
inline constexpr IID IID_NameVariantProperties = pvGuid("3BBEE997-742B-11D2-BD0A-00A024C36143");
inline constexpr IID IID_NameVariantProperty = pvGuid("3BBEE998-742B-11D2-BD0A-00A024C36143");
inline constexpr IID IID_AttributeInspector = pvGuid("F9888DEA-31F5-4BA4-9073-8DF415A39FED");
inline constexpr IID IID_ElementList = pvGuid("F9888DEB-31F5-4BA4-9073-8DF415A39FED");
inline constexpr IID IID_ElementListItem = pvGuid("F9888DEC-31F5-4BA4-9073-8DF415A39FED");
