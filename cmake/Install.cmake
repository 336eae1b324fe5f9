# What `cmake --install` puts under the prefix: the two libraries (with a
# SONAME and version), every header a host includes, graphctl, a CMake
# package (find_package(DuzezEvivaDiroduv CONFIG) gives DuzezEvivaDiroduv::Core
# and DuzezEvivaDiroduv::Qt) and a pkg-config file.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set_target_properties(DuzezEvivaDiroduv PROPERTIES
  VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR} EXPORT_NAME Core)
set_target_properties(DuzezEvivaDiroduvQt PROPERTIES
  VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR} EXPORT_NAME Qt)
# graphctl finds the libraries beside it wherever the prefix is.
set_target_properties(graphctl PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")

install(TARGETS DuzezEvivaDiroduv DuzezEvivaDiroduvQt EXPORT DuzezEvivaDiroduvTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS graphctl RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY include/DuzezEvivaDiroduv DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

set(DED_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/DuzezEvivaDiroduv)
install(EXPORT DuzezEvivaDiroduvTargets NAMESPACE DuzezEvivaDiroduv:: DESTINATION ${DED_CMAKE_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/DuzezEvivaDiroduvConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/DuzezEvivaDiroduvConfig.cmake INSTALL_DESTINATION ${DED_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/DuzezEvivaDiroduvConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/DuzezEvivaDiroduvConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/DuzezEvivaDiroduvConfigVersion.cmake
        DESTINATION ${DED_CMAKE_DIR})

configure_file(${CMAKE_CURRENT_LIST_DIR}/duzezevivadiroduv.pc.in
  ${CMAKE_CURRENT_BINARY_DIR}/duzezevivadiroduv.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/duzezevivadiroduv.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
