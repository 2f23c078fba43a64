# F10 and minimized windows with a real desktop: windowmanager_test under
# Xvfb with openbox, its keys typed through the X server. Skips, with the
# reason, when xvfb-run, openbox, xdotool or xprop is missing.
add_test(NAME windowmanager_openbox
    COMMAND /bin/sh ${CMAKE_CURRENT_LIST_DIR}/with-openbox.sh $<TARGET_FILE:windowmanager_test>)
set_tests_properties(windowmanager_openbox PROPERTIES
    ENVIRONMENT "KESTRAVA_SOURCE_DIR=${PROJECT_SOURCE_DIR};KESTRAVA_BINARY_DIR=${PROJECT_BINARY_DIR}"
    SKIP_RETURN_CODE 77
    TIMEOUT 180)
