/*
 * Holds the element, attribute and property names matched in a manifest or added while reading it,
 * and the XPath queries for single values.
 */
#pragma once

// The vocabulary of a package's manifest.
inline constexpr char16_t kQacRootElement[] = u"QPS_ROOT";
inline constexpr char16_t kQacSetElement[] = u"QPS_PROPS";
// Tells the kinds of set apart; ReadManifest fails on a child element of the root without it.
inline constexpr char16_t kQacSetKind[] = u"QPS_PROPS_NAME";
inline constexpr char16_t kQacSetNamespace[] = u"QPS_PROPS_NAMESPACE";
inline constexpr char16_t kQacPropertyElement[] = u"QPS_ATTR";
inline constexpr char16_t kQacPropertyName[] = u"QPS_ATTR_NAME";
inline constexpr char16_t kQacPropertyNamespace[] = u"QPS_ATTR_NAMESPACE";
inline constexpr char16_t kQacPropertyValue[] = u"QPS_ATTR_VAL";
inline constexpr char16_t kQacPropertyType[] = u"QPS_ATTR_TYPE";
inline constexpr char16_t kQacPropertyDescription[] = u"QPS_ATTR_DESC";

inline constexpr char16_t kQacPackageSet[] = u"QAC_PROPERTIES";
inline constexpr char16_t kQacAssetSet[] = u"QAC_ASSET_PROPERTIES";
// Used for an asset set that has no namespace attribute.
inline constexpr char16_t kQacDefaultNamespace[] = u"QAC_DEFAULT_NS";

// The properties every opened package gets.
inline constexpr char16_t kQacPackageNamespace[] = u"QAC_PROP_NS";
// Its value is the extraction folder's path, ending in "/".
inline constexpr char16_t kQacStorageRoot[] = u"QAC_STORAGE_ROOT";
inline constexpr char16_t kQacPackageName[] = u"QAC_NAME";

// An asset's own name, namespace and URI, held as its private properties.
inline constexpr char16_t kQacPrivateNamespace[] = u"_QAC_ASSET_PRIVATE_NS";
inline constexpr char16_t kQacPrivateName[] = u"_QAC_ASSET_NAME_P";
inline constexpr char16_t kQacPrivateAssetNamespace[] = u"_QAC_ASSET_NAMESPACE_P";
inline constexpr char16_t kQacPrivateUri[] = u"_QAC_ASSET_URI_P";

// Also the name of the extracted manifest file in the package's folder.
inline constexpr char16_t kQacManifestEntry[] = u"meta-inf.xml";
// Absolute, so it is evaluated on the document; it selects the attribute itself, whose text is the
// version.
inline constexpr char16_t kQacVersionPath[] =
    u"/QPS_ROOT/QPS_PROPS[@QPS_PROPS_NAME=\"QAC_PROPERTIES\"]/QPS_ATTR[@QPS_ATTR_NAME=\"QAC_VERSION\"]/@QPS_ATTR_VAL";
// This path and the next are relative and are evaluated on an asset's own set element.
inline constexpr char16_t kQacAssetNamePath[] = u"QPS_ATTR[@QPS_ATTR_NAME=\"_QAC_USE_AS_PROP\"]/@QPS_ATTR_VAL";
inline constexpr char16_t kQacAssetUriPath[] = u"QPS_ATTR[@QPS_ATTR_NAME=\"Name\"]/@QPS_ATTR_VAL";
