#pragma once

#include <string>
#include <vector>

// The --catalog option that every qntool command reading documents takes:
// repeatable, each naming an SGML (TR9401) or XML catalog file, told apart
// by content. Without it, Debian's /etc/sgml/catalog serves, then
// /etc/xml/catalog.
class QnCatalogOptions {
public:
  // At argv[i]: 0 when it is no catalog option; 1 when it was taken (i then
  // stands on its file); -1 when the file is missing.
  int Take(int& i, int argc, char** argv);
  // Loads the catalogs as the default catalog of the run. False (with a
  // message on standard error) when catalogs were given and none could be
  // read.
  bool Apply() const;

  const std::vector<std::u16string>& Files() const { return files_; }

private:
  std::vector<std::u16string> files_;
};

// The usage line's text for the option.
inline constexpr const char* kQnCatalogUsage = "[--catalog FILE]...";
