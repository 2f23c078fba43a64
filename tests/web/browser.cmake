# The browser test needs a Python that has Selenium: Debian's, which may not
# be the first python3 on the PATH.
set(KESTRAVA_WEB_SITE "${PROJECT_SOURCE_DIR}/build-web/site" CACHE PATH
    "The browser edition's site that the browser test serves (scripts/build-web)")
set(web_test_python "")
find_program(first_python3 python3)
foreach(candidate IN ITEMS ${first_python3} /usr/bin/python3)
    if(candidate AND EXISTS ${candidate} AND NOT web_test_python)
        execute_process(COMMAND ${candidate} -c "import selenium" RESULT_VARIABLE no_selenium
                        OUTPUT_QUIET ERROR_QUIET)
        if(no_selenium EQUAL 0)
            set(web_test_python ${candidate})
        endif()
    endif()
endforeach()
if(NOT web_test_python)
    # The test runs anyway, to say that Selenium is missing, and skips.
    set(web_test_python ${first_python3})
endif()

add_test(NAME browser_test COMMAND ${web_test_python} ${CMAKE_CURRENT_LIST_DIR}/browser_test.py)
set_tests_properties(browser_test PROPERTIES
    ENVIRONMENT "KESTRAVA_WEB_SITE=${KESTRAVA_WEB_SITE};KESTRAVA_EXPORT=$<TARGET_FILE:kestrava-export>"
    SKIP_RETURN_CODE 77
    TIMEOUT 300)

# The browser edition's architecture-independent Debian package.
add_test(NAME web_package COMMAND ${first_python3} ${CMAKE_CURRENT_LIST_DIR}/web_package_test.py)
set_tests_properties(web_package PROPERTIES
    ENVIRONMENT "KESTRAVA_WEB_SITE=${KESTRAVA_WEB_SITE}"
    SKIP_RETURN_CODE 77
    TIMEOUT 120)
