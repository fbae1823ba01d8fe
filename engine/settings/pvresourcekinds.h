#pragma once

#include <string_view>

// The kinds of resource a customization names, as the program's table lists
// them. A kind is compared without regard to case; any other text may serve
// as a kind or a property name too.
namespace pvkind {

inline constexpr std::u16string_view kCssDefault = u"QUENTA_CSS_DEFAULT";    // document type's default style sheet
inline constexpr std::u16string_view kCssTagsOn = u"QUENTA_CSS_TAGSON";      // style sheet of the tags-on view
inline constexpr std::u16string_view kCssNormal = u"QUENTA_CSS_NORMAL";      // style sheet of the normal view
inline constexpr std::u16string_view kCssStruct = u"QUENTA_CSS_STRUCT";      // style sheet of the structure view
inline constexpr std::u16string_view kMacros = u"QUENTA_MACROS";             // a macro file (both)
inline constexpr std::u16string_view kUserMacros = u"QUENTA_USER_MACROS";    // the login user's macro file
inline constexpr std::u16string_view kCustomization = u"QUENTA_CUSTOMIZATION";  // the customization file
inline constexpr std::u16string_view kDictionary = u"QUENTA_DICTIONARY";     // application
inline constexpr std::u16string_view kThesaurus = u"QUENTA_THESAURUS";       // application
inline constexpr std::u16string_view kAuxLibrary = u"QUENTA_QNAUX_DLL";      // the auxiliary text library
inline constexpr std::u16string_view kTipOfTheDay = u"TIP_OF_THE_DAY";       // the tips file
inline constexpr std::u16string_view kDtd = u"XML_DTD";
inline constexpr std::u16string_view kXmlRules = u"QUENTA_XML_RULES";        // compiled rules of an XML type
inline constexpr std::u16string_view kSgmlRules = u"QUENTA_SGML_RULES";      // compiled rules of an SGML type
inline constexpr std::u16string_view kSchemaRules = u"QUENTA_SCHEMA_RULES";  // rules of a schema-governed type
inline constexpr std::u16string_view kSchema = u"XML_SCHEMA";
inline constexpr std::u16string_view kForm = u"QUENTA_FORM";
inline constexpr std::u16string_view kToolbar = u"QUENTA_TOOLBAR";           // the command-bar file

// The kinds a document type may hold one resource of, in the order they are checked.
inline constexpr std::u16string_view kSingle[] = {
    kCssDefault, kCustomization, kXmlRules, kSchemaRules, kSgmlRules, kDtd, kSchema,
};

}  // namespace pvkind
