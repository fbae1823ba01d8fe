/*
 * Gives a test its own asset root in a temporary folder, and puts a headless user interface in
 * place while the test runs. Folder writes an items file and returns the path to work on, and
 * Items reads the file's bytes back for comparison. The settings, the interface and the dialogs
 * are shared by the whole process, so a derived fixture that overrides SetUp or TearDown must
 * still call the ones here.
 */
#pragma once

#include "assets/pvassetdialogs.h"
#include "base/memory/pvwidebuffer.h"
#include "base/tests/temp_folder.h"
#include "base/xml/pvxmlnode.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvmsgbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// A private asset root with its master file, and folders made in it.
class ItemsFixture : public ::testing::Test {
protected:
  // Two classes are of the type FILE and one is text, so a test can tell which ones are offered.
  // Image has its only prompt inside a SCRIPT.
  static constexpr const char* kMaster =
      "<?xml version=\"1.0\"?>\n"
      "<MASTER>\n"
      "<ITEM CLASS=\"Image\" TYPE=\"FILE\"><Filename SRC=\"%Filename%\"/><DESCRIPTION>Image %ID%</DESCRIPTION>\n"
      "<SCRIPT LANGUAGE=\"JScript\"><![CDATA[ask(\"%ASK:Hidden%x\")]]></SCRIPT>\n"
      "</ITEM>\n"
      "<ITEM CLASS=\"Snippet\" TYPE=\"text\"><TextData>%Text%</TextData></ITEM>\n"
      "<ITEM CLASS=\"Other\" TYPE=\"FILE\"><Filename SRC=\"%ASK:Name of the file%%Filename%\"/></ITEM>\n"
      "</MASTER>\n";

  void SetUp() override {
    pvSettings().assets_path = pvFromUtf8(root.Path());
    root.Write("fxmaster.xml", kMaster);
    pvSetUserInterface(&ui);
    // No dialogs are set from here on; a derived fixture installs its own after this call.
    previousDialogs = pvSetAssetDialogs(nullptr);
  }
  void TearDown() override {
    pvSetAssetDialogs(previousDialogs);
    pvSetUserInterface(nullptr);
    pvSettings().assets_path.reset();
  }

  // The folder's path with its items file.
  std::u16string Folder(const std::string& name, const std::string& items) {
    std::filesystem::create_directories(root.Native(name));
    root.Write(name + "/fxitems.xml", items);
    return root.Wide(name);
  }
  std::string Items(const std::string& folder) { return root.Read(folder + "/fxitems.xml"); }

  static std::u16string Markup(const PVXmlNode* node) {
    PVWideBuffer buffer;
    node->WriteTo(buffer);
    // The data may be null, and a string must not be built from a null pointer.
    return buffer.GetData() ? std::u16string(buffer.GetData()) : std::u16string();
  }

  // Answers message boxes with a preset button.
  class AnsweringUI : public PVHeadlessUserInterface {
  public:
    AnsweringUI() : PVHeadlessUserInterface(false) {}
    int ShowMessageBox(std::u16string_view text, std::u16string_view caption, unsigned style) override {
      // Called for the base class's own handling of the message; its result is dropped in favour
      // of the preset answer.
      PVHeadlessUserInterface::ShowMessageBox(text, caption, style);
      return answer;
    }
    int answer = pvid::kOk;
  };

  TempFolder root;
  AnsweringUI ui;
  PVAssetDialogs* previousDialogs = nullptr;
};
