#pragma once

#include <memory>
#include <string>
#include <string_view>

class CSLGenericFormater;
class PVXmlDomDocument;

// The configuration of the formatters of languages without a built-in one:
// scriptFormatters.cfg, root ScriptFormatters, a section per language named
// as the engine names it, a setting per child element.

// The configuration file in the program's data folder; empty when the data
// folder is not known.
std::u16string pvFormatterConfigPath();
// A DOM document from the first of the platform's identifiers that creates one; null when none does.
std::unique_ptr<PVXmlDomDocument> pvCreateXmlDocument();
// Loads the file at the path, else the built-in default text; 0 when one of them loaded.
int pvLoadFormatterConfig(PVXmlDomDocument& document, std::u16string_view path);
int pvLoadFormatterConfig(PVXmlDomDocument& document);
// The built-in default: JScript and PerlScript sections.
std::u16string_view pvDefaultFormatterConfig();

// Configures the formatter for the language from the file at the path (or
// the default): case-blind first, then every setting of every section of the
// language in document order; later values replace earlier ones, keywords add up.
void pvConfigureFormatter(CSLGenericFormater& formatter, std::u16string_view language, std::u16string_view path);
