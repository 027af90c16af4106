# Accessibility tests: window test programs that read their own accessibility tree (AT-SPI)
# through tests/support/atspi_walk.py. Include this file from a tests folder, link the program
# to vq_a11y_support and register it with vq_add_a11y_test (one test for the program) or
# vq_discover_a11y_tests (one test for each of its GoogleTest cases).
include_guard(GLOBAL)

# The walker needs the Python that Debian's gir1.2-atspi-2.0 and python3-gi serve, which is not
# necessarily the first python3 on PATH.
find_program(VQ_ATSPI_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(VQ_ATSPI_PYTHON NAMES python3)
set(VQ_ATSPI_WALKER ${CMAKE_CURRENT_LIST_DIR}/atspi_walk.py)
set(VQ_A11Y_SESSION ${CMAKE_CURRENT_LIST_DIR}/a11y-session.sh)

find_package(wxWidgets REQUIRED COMPONENTS core base adv)
add_library(vq_a11y_support STATIC ${CMAKE_CURRENT_LIST_DIR}/AccessibilityWalk.cpp)
target_include_directories(vq_a11y_support PUBLIC ${VQ_ROOT})
target_include_directories(vq_a11y_support SYSTEM PUBLIC ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(vq_a11y_support PUBLIC ${wxWidgets_DEFINITIONS}
                           PRIVATE VQ_ATSPI_PYTHON="${VQ_ATSPI_PYTHON}"
                                   VQ_ATSPI_WALKER="${VQ_ATSPI_WALKER}")
target_compile_options(vq_a11y_support PUBLIC ${wxWidgets_CXX_FLAGS})
target_link_libraries(vq_a11y_support PUBLIC ${wxWidgets_LIBRARIES})

# Registers the test program `target` as the test a11y.<name>, labelled "a11y": it runs inside
# an accessibility bus of its own (a11y-session.sh) on the virtual X server the window tests use.
function(vq_add_a11y_test name target)
  add_test(NAME a11y.${name} COMMAND ${VQ_A11Y_SESSION} $<TARGET_FILE:${target}>)
  # GTK and GLib keep their allocations until exit on purpose: no leak report for them.
  set_tests_properties(a11y.${name} PROPERTIES LABELS a11y ENVIRONMENT
                                               "ASAN_OPTIONS=detect_leaks=0")
endfunction()

# Registers each GoogleTest case of `target` as the test a11y.<suite>.<case>, labelled "a11y",
# each inside an accessibility bus of its own. Extra arguments go to gtest_discover_tests.
function(vq_discover_a11y_tests target)
  # GoogleTest's discovery runs the program, and later each case, through this "emulator".
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR ${VQ_A11Y_SESSION})
  gtest_discover_tests(${target} TEST_PREFIX a11y. DISCOVERY_TIMEOUT 60 ${ARGN}
                       PROPERTIES LABELS a11y ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endfunction()
