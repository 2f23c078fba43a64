# A screen reader's view of a study window: the real program under Xvfb, with
# a private D-Bus session and the AT-SPI accessibility bus, read with pyatspi.
# Skips, with the reason, when the bus, the X server or a tool is missing.
add_test(NAME atspi_tree COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/atspi_tree.py $<TARGET_FILE:kestrava>)
set_tests_properties(atspi_tree PROPERTIES
    SKIP_RETURN_CODE 77
    TIMEOUT 180)
