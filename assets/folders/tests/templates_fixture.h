/*
 * Sets up the program's configuration inside a temporary folder for as long as the object lives,
 * and writes the text of a template's items file. The environment must be set before pvInitConfig
 * runs, and the templates path after it.
 */
#pragma once

#include "base/pvrc/pvrc.h"
#include "base/tests/temp_folder.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// A configuration whose asset templates folder is a temporary folder's
// "templates"; each template is a subfolder with its fxitems.xml.
class TemplatesConfig {
public:
  explicit TemplatesConfig(const TempFolder& folder) {
    std::filesystem::create_directories(folder.Native("config"));
    setenv("PVDIR", folder.Path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", folder.Native("config").c_str(), 1);
    closerc();
    int argc = 1;
    char program[] = "quenta4";
    char* argv[] = {program, nullptr};
    EXPECT_EQ(pvInitConfig(u"Quenta4", argc, argv, nullptr), 0);
    setrc(u"assets_template_path", folder.Wide("templates").c_str());
  }
  ~TemplatesConfig() { closerc(); }
  TemplatesConfig(const TemplatesConfig&) = delete;
  TemplatesConfig& operator=(const TemplatesConfig&) = delete;
};

// The lower-case item comes first and the second carries a different filter, so a reader that
// minds case or takes the last item gives "*.never".
inline std::string TemplateItems(const std::string& filter) {
  return "<?xml version=\"1.0\"?>\n<ITEMS TYPE=\"FILE\"><item FILEFILTER=\"" + filter +
         "\"/><ITEM FILEFILTER=\"*.never\"/></ITEMS>\n";
}
