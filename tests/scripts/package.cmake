# The desktop entry and the metainfo pass their validators; the Debian
# package builds (into a temporary directory, never installed), holds what it
# should and passes lintian. A missing validator skips with the reason.
add_test(NAME desktop_metainfo
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/check-desktop-files.sh
            ${PROJECT_SOURCE_DIR}/desktop/${KESTRAVA_APP_ID}.desktop ${KESTRAVA_METAINFO} ${PROJECT_VERSION})
add_test(NAME debian_package
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/check-package.sh ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}
            ${PROJECT_VERSION} ${KESTRAVA_APP_ID})
set_tests_properties(desktop_metainfo debian_package PROPERTIES
    SKIP_RETURN_CODE 77
    TIMEOUT 900)

# The source tree's licence: COPYING and the machine-readable copyright file.
add_test(NAME licence_files
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/check-licence.sh ${PROJECT_SOURCE_DIR})
