# The measurements against ngspice on ideal circuits of one study per family;
# skips, with the reason, when ngspice is not installed.
add_executable(ngspice_check ${PROJECT_SOURCE_DIR}/tests/ngspice/ngspice_check.cpp)
target_link_libraries(ngspice_check PRIVATE kestrava_engine)
add_test(NAME ngspice_check COMMAND ngspice_check)
set_tests_properties(ngspice_check PROPERTIES
    SKIP_RETURN_CODE 77
    TIMEOUT 300)
