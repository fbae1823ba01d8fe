# wxWidgets for the UI folders, found once for the whole tree.
#   wx_all           interface target: include it only from UI folders.
#   qn_gui_tests(<name> [DEPS <targets>...])
#                    like qn_tests, for tests that open windows: they run on the
#                    one X server that the test run starts (scripts/with-xvfb.sh),
#                    with leak reports of the toolkit's own libraries suppressed
#                    (platform/guitest/pvguitestmain.cpp).
find_package(wxWidgets 3.2 REQUIRED COMPONENTS aui html core base)
add_library(wx_all INTERFACE)
target_include_directories(wx_all SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(wx_all INTERFACE ${wxWidgets_DEFINITIONS})
separate_arguments(_qn_wx_flags UNIX_COMMAND "${wxWidgets_CXX_FLAGS}")
target_compile_options(wx_all INTERFACE ${_qn_wx_flags})
target_link_libraries(wx_all INTERFACE ${wxWidgets_LIBRARIES})

function(qn_gui_tests name)
  if(NOT QN_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/gui/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} qn_gui_test_main wx_all GTest::gtest GTest::gmock)
  qn_build_paths(${name} TESTDATA "${CMAKE_SOURCE_DIR}/testdata")
  qn_compile_fast(${name})
  qn_run_in_sandbox(${name})
  # Window tests run side by side on the one X server, each with top-level
  # windows of its own whose pictures stay whole under others' (the run's
  # compositing manager). A test that drives the pointer or the keyboard, or
  # needs the input focus, sends to whatever window lies under the pointer
  # or has the focus: it is marked to run alone,
  #   qn_discovered_tests_properties(<name> MATCHING <names> PROPERTIES RUN_SERIAL TRUE)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES
      LABELS gui
      ENVIRONMENT "QN_TESTDATA=${CMAKE_SOURCE_DIR}/testdata")
endfunction()

# The web browser control, found on its own so that only the browse view
# links the system's web engine.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS webview core base)
add_library(wx_webview INTERFACE)
target_link_libraries(wx_webview INTERFACE ${wxWidgets_LIBRARIES} wx_all)

# The text control of the plain-text view, which scrolls with its view's
# own bars.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS stc core base)
add_library(wx_stc INTERFACE)
target_link_libraries(wx_stc INTERFACE ${wxWidgets_LIBRARIES} wx_all)
