#pragma once

#include "platform/os/pvconfigvalues.h"
#include "platform/text/pvutf.h"
#include "remote/ftp/neighborhood/pvftpconfig.h"
#include "remote/ftp/tests/ftp_test_files.h"
#include "remote/sites/tests/site_profile_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>


// Site data over a registry file of its own and an asset folder of its own
// that FtpConfig.xml is read from and written to.
class FtpConfigTest : public SiteProfileTest {
protected:
  FtpConfigTest() {
    assets_ = folder_ + "/Assets";
    std::filesystem::create_directory(assets_);
    assetsPath() = pvFromUtf8(assets_);
    pvSetConfigLookup(lookUp);
    PVFtpConfig::DeleteInstance();
  }
  ~FtpConfigTest() override {
    PVFtpConfig::DeleteInstance();
    pvSetConfigLookup(nullptr);
  }

  std::string ConfigPath() const { return assets_ + "/FtpConfig.xml"; }
  void WriteConfig(const std::string& bytes) const { std::ofstream(ConfigPath(), std::ios::binary) << bytes; }
  std::string ConfigBytes() const { return readFileBytes(ConfigPath()); }
  // Forgets the loaded configuration and reads the file again.
  static PVFtpConfig& Reload() {
    PVFtpConfig::DeleteInstance();
    return *PVFtpConfig::Instance();
  }

  static std::u16string& assetsPath() {
    static std::u16string path;
    return path;
  }
  static std::optional<std::u16string> lookUp(std::u16string_view name) {
    if (name == u"assets_path") return assetsPath();
    return std::nullopt;
  }

  std::string assets_;
};
