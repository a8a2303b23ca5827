# Read by cpack for each package it makes. The installed program knows the folder it was configured
# to install to and keeps its question colours in the configuration folders when it runs from
# there; a Debian package installs into /usr, so it must have been configured for /usr.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_PACKAGING_INSTALL_PREFIX STREQUAL "/usr")
  message(FATAL_ERROR "This build is configured to install into ${CPACK_PACKAGING_INSTALL_PREFIX}, "
                      "not /usr: make the Debian package with scripts/package.sh.")
endif()
