# What `cmake --install build --strip` lays out, and the Debian package that `cpack` makes of it:
# bin/vesk finds share/vesk/data and lib/vesk/libombra.so from where it stands, so any prefix works.
include(GNUInstallDirs)

set(VESK_MODULES lib/vesk)
set_target_properties(vesk PROPERTIES INSTALL_RPATH "$ORIGIN/../${VESK_MODULES}")
target_compile_definitions(engine_platform PRIVATE VESK_MODULES="../${VESK_MODULES}")
install(TARGETS vesk vesk-rooms RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS ombra LIBRARY DESTINATION ${VESK_MODULES})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vesk/data)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/vesk.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(side 48 256)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/vesk-${side}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps RENAME vesk.png)
endforeach()

# The libraries that the game links are found by dpkg-shlibdeps; tools/setup names what it needs besides.
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tools/setup --runtime OUTPUT_VARIABLE runtime
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE " " ", " runtime "${runtime}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vesk)
set(CPACK_PACKAGE_CONTACT "Vesk <vesk@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Off-road driving game")
set(CPACK_PACKAGE_DESCRIPTION "Nine cars, a career of 101 levels through mud, sand and water, a garage,\
 six mini-games with an online race, a racing kit, bikes and an endless generated world. It needs no GPU.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${runtime}")
include(CPack)
