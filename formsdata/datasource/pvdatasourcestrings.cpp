/*
 * Keeps the wizard's and the server's texts in one constant table and finds them by number, with a
 * plain search from the top. The views returned point at string literals, so they stay valid for
 * the whole run and need no copy.
 */
#include "formsdata/datasource/pvdatasourcestrings.h"

#include <array>
#include <utility>

namespace {

using S = PVDataSourceString;

// The size must equal the number of entries: one entry too many does not compile, while a missing
// one leaves a pair with number 0 and no text. The order of the entries is free, since the search
// compares numbers.
constexpr std::array<std::pair<S, std::u16string_view>, 18> kStrings = {{
    {S::kWizardCaption, u"QFT Data Source Selection Wizard"},
    {S::kSourcePageTitle, u"What Data Source (DSN) to use?"},
    {S::kSourcePageSubtitle, u"Please select a DSN and specify a user id and password if required..."},
    {S::kTablePageTitle, u"What table from the DSN do you want to use?"},
    {S::kTablePageSubtitle,
     u"Please select a whole table or enter a SQL query to apply to a specific table from the DSN ..."},
    {S::kSamplePageTitle, u"Is this the table data you expected to see?"},
    {S::kSamplePageSubtitle, u"This list below shows data from the selected DSN with the settings you specified ..."},
    {S::kNewerVersion,
     u"Attempted to read Data Source version newer than\nthis DLL supports.  Data Source cannot be loaded."},
    {S::kColumnNamesFailed, u"Unable to create column name iterator."},
    {S::kNoSourceList, u"Failed to get DSN list.  Check \"Data Sources (ODBC)\" admin tool."},
    {S::kDriverLookupFailed, u"Lookup of selected DSN's driver name failed."},
    {S::kSampleFailed,
     u"\n\nSome tables may require additional query operations and the QFT Datasource"
     u"\nfeature doesn't allow this.  Please select another table or DSN."},
    {S::kSelectSource, u"&Select DSN:"},
    {S::kUserId, u"&User ID:"},
    {S::kPassword, u"&Password:"},
    {S::kSourceNote,
     u"Note: If you don't see your DSN, check the DSN's configuration with the \"Data Source (ODBC)\" administration "
     u"tool or consult your System Administrator..."},
    {S::kWholeTable, u"&Whole Table (i.e. SELECT * from Table)"},
    {S::kSqlQuery, u"Use &SQL Query"},
}};

}  // namespace

std::u16string_view pvDataSourceString(PVDataSourceString id) {
  for (const auto& [number, text] : kStrings)
    if (number == id) return text;
  // A number without an entry gives an empty view, not an error.
  return {};
}
