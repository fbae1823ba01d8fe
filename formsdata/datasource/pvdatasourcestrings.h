#pragma once

#include <string_view>

// The string table of the data source server: its texts by number.
enum class PVDataSourceString {
  kWizardCaption = 102,
  kSourcePageTitle = 105,
  kSourcePageSubtitle = 106,
  kTablePageTitle = 107,
  kTablePageSubtitle = 108,
  kSamplePageTitle = 109,
  kSamplePageSubtitle = 110,
  kNewerVersion = 200,
  kColumnNamesFailed,
  kNoSourceList,
  kDriverLookupFailed,
  kSampleFailed,
  kSelectSource,
  kUserId,
  kPassword,
  kSourceNote,
  kWholeTable,
  kSqlQuery,
};

std::u16string_view pvDataSourceString(PVDataSourceString id);
