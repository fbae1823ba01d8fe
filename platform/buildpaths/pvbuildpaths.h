#pragma once
// Folders and files of the build itself, for the tests and for the program
// run from its build folder. The build gives a program the values it uses in
// one generated source of its own (qn_build_paths in cmake/QuentaTargets.cmake),
// so that no other source's compile command names a folder of the build: a
// compiler cache then serves a build of the same sources in another folder.
// A program that uses a value it was not given fails to link.

namespace qnbuild {
extern const char TESTDATA[];            // the source tree's testdata/
extern const char DATA_DIR[];            // the source tree's data/
extern const char SOURCE_RESOURCES_DIR[];
extern const char BUILT_RESOURCES_DIR[];
extern const char PARSER_TESTS_DIR[];
extern const char DOWNLOAD_TEST_SERVERS[];
extern const char FTP_TEST_SERVER[];      // remote/ftp's listing server script
extern const char FTP_SERVER[];           // remote/ftp's test server: users, personalities, a log of what it receives
extern const char SCREENSHOT_DIR[];
extern const char PRINT_OUT_DIR[];
extern const char QUENTA4[];
extern const char QNTOOL[];              // tools/qntool's program
extern const char ATSPI_PROBE[];         // cmdbars/wx's accessibility client
extern const char COM_TEST_SERVER[];
extern const char TEST_MODULE_GOOD[];
extern const char TEST_MODULE_REFUSING[];
extern const char TEST_MODULE_NOENTRY[];
extern const char DATATYPES_MODULE[];    // the datatype module of the build
extern const char QACFILEREAD[];         // the package reader server of the build
extern const char STYLEBRIDGE[];         // the output sheet server of the build
extern const char PVEXTRAS[];            // the macro dialogs server of the build
}  // namespace qnbuild

#define QN_TESTDATA ::qnbuild::TESTDATA
#define QN_DATA_DIR ::qnbuild::DATA_DIR
#define QN_SOURCE_RESOURCES_DIR ::qnbuild::SOURCE_RESOURCES_DIR
#define QN_BUILT_RESOURCES_DIR ::qnbuild::BUILT_RESOURCES_DIR
#define QN_PARSER_TESTS_DIR ::qnbuild::PARSER_TESTS_DIR
#define QN_DOWNLOAD_TEST_SERVERS ::qnbuild::DOWNLOAD_TEST_SERVERS
#define QN_FTP_TEST_SERVER ::qnbuild::FTP_TEST_SERVER
#define QN_FTP_SERVER ::qnbuild::FTP_SERVER
#define QN_SCREENSHOT_DIR ::qnbuild::SCREENSHOT_DIR
#define QN_PRINT_OUT_DIR ::qnbuild::PRINT_OUT_DIR
#define QN_QUENTA4 ::qnbuild::QUENTA4
#define QN_COM_TEST_SERVER ::qnbuild::COM_TEST_SERVER
#define QN_QACFILEREAD ::qnbuild::QACFILEREAD
#define QN_STYLEBRIDGE ::qnbuild::STYLEBRIDGE
#define QN_PVEXTRAS ::qnbuild::PVEXTRAS
#define QN_ATSPI_PROBE ::qnbuild::ATSPI_PROBE
#define PV_TEST_MODULE_good_PATH ::qnbuild::TEST_MODULE_GOOD
#define PV_TEST_MODULE_refusing_PATH ::qnbuild::TEST_MODULE_REFUSING
#define PV_TEST_MODULE_noentry_PATH ::qnbuild::TEST_MODULE_NOENTRY
#define QN_DATATYPES_MODULE ::qnbuild::DATATYPES_MODULE
