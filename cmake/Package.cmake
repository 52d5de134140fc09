# What "cmake --install" and the Debian package (scripts/package, CPack) carry
# beside the two programs (installed by the main CMakeLists.txt): the desktop
# entry with its icon and the user guide. The libraries come from the
# distribution's packages.
install(FILES ${CMAKE_SOURCE_DIR}/resources/quorvistaff.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/quorvistaff.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/guide/ DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorvistaff/guide)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvistaff)
set(CPACK_PACKAGE_VENDOR "Velta")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Velta QuorviSTAFF <support@velta-quorvistaff.co.th>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Personnel, time attendance and payroll for small Thai employers")
set(CPACK_PACKAGE_DESCRIPTION
    "Velta QuorviSTAFF keeps the register of positions and employees, records each working day, prepares the month's pay records, prints the payroll list, slips and cheques, and writes the bank, social-security and PND1 files. The interface is Thai.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# quorvistaff_2.0.2_amd64.deb
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The shared libraries (Qt, SQLite, libsodium) are found by dpkg-shlibdeps;
# the plug-ins Qt loads at run time and the Thai fonts are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-sqlite, libqt6sql6-psql, qt6-qpa-plugins, fonts-thai-tlwg")
include(CPack)
