# The Debian package: `cpack -G DEB` in the build directory writes
# kestrava_<version>_<arch>.deb with both programs, the desktop entry, the
# icon, the AppStream metainfo, the manual pages and the Debian documents.

set(KESTRAVA_MAINTAINER "Équipe Kestrava <kestrava@users.noreply.github.com>" CACHE STRING
    "Maintainer of the Debian package: name <address>")


# Debian documents (in share/doc/kestrava, the package's name): the copyright notice and the changelog, compressed.
set(KESTRAVA_DEB_DOC ${PROJECT_BINARY_DIR}/packaging)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${KESTRAVA_DEB_DOC}/changelog @ONLY)
find_program(GZIP gzip)
if(GZIP)
    add_custom_command(OUTPUT ${KESTRAVA_DEB_DOC}/changelog.gz
        COMMAND ${GZIP} -9nkf ${KESTRAVA_DEB_DOC}/changelog
        DEPENDS ${KESTRAVA_DEB_DOC}/changelog
        COMMENT "Compressing the Debian changelog"
        VERBATIM)
    add_custom_target(debian-changelog ALL DEPENDS ${KESTRAVA_DEB_DOC}/changelog.gz)
    install(FILES ${KESTRAVA_DEB_DOC}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kestrava)
endif()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kestrava)

# The installed programs resolve their symbols at start-up, so that the
# relocation tables can be made read-only (as Debian's packages are built).
foreach(program kestrava kestrava-export)
    if(TARGET ${program})
        target_link_options(${program} PRIVATE LINKER:-z,relro LINKER:-z,now)
    endif()
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrava)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Équipe Kestrava")
set(CPACK_PACKAGE_CONTACT ${KESTRAVA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "power electronics on screen for students and teachers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Only what `cmake --install` installs goes in, from this build.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # kestrava_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KESTRAVA_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# No Homepage field while the project has no web site (desktop/CMakeLists.txt).
if(KESTRAVA_HOMEPAGE)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KESTRAVA_HOMEPAGE})
endif()
# Dependencies: from the shared libraries the programs link.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows' fonts are looked up by name at run time, not linked.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[Kestrava teaches the conversion of electrical energy by power-electronic
converters. A study window shows the schematic of a converter, the
oscillograms of its ideal textbook model, a commentary that follows the
setting and buttons that change the firing delay, the duty cycle, the speed
or the frequency. It covers single-phase and three-phase rectifiers, AC
voltage controllers and a cycloconverter, DC choppers feeding a motor, and
voltage, current and PWM inverters. Its user interface is in French.
.
For a supply voltage and a setting, a calculator gives the output voltage:
its mean value for the rectifiers and the DC choppers, its RMS value for
the phase-angle AC voltage controllers. A study prints on the default
printer in one click, and kestrava-export saves the printed figure of a
study as PNG, SVG or PDF for course notes.]=])

include(CPack)
