# What every package CPack makes shares; included, after the build that makes
# packages has set CPACK_GENERATOR and CPACK_SYSTEM_NAME, by the Windows
# edition and the static build (cmake/static_package.cmake). The packages
# are named vantaris-VERSION-SYSTEM.
if(NOT CPACK_GENERATOR OR NOT CPACK_SYSTEM_NAME)
  message(FATAL_ERROR "set CPACK_GENERATOR and CPACK_SYSTEM_NAME before including packages.cmake")
endif()
set(CPACK_PACKAGE_NAME vantaris)
set(CPACK_PACKAGE_VENDOR "The Vantaris authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Vantaris, ${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}-${CPACK_SYSTEM_NAME})
# The values reach CPack as written here, quotes and backslashes too.
set(CPACK_VERBATIM_VARIABLES ON)
include(CPack)
