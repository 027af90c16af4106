# Debian packages: `cpack -G DEB` in a build tree (a Release build for distribution) writes
#   vqvilkselection      the install component "runtime": tools, demo, manual pages, the MIME
#                        type, its icons and the desktop file; its Depends come from
#                        dpkg-shlibdeps on the programs;
#   vqvilkselection-dev  the component "development": public headers, static libraries, the
#                        CMake package and the pkg-config files; it depends on the runtime
#                        package and on the development packages of what the libraries link.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vqvilkselection)
set(CPACK_PACKAGE_VENDOR "VqVilkSelection")
set(CPACK_PACKAGE_CONTACT "VqVilkSelection maintainers <maintainers@users.noreply.c-seed-daadc928.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Selection of Vilk data files and their items")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime development)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME vqvilkselection)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION science)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
# The unit library reads the udunits2 tables at run time; the preview draws in the sans-serif face.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS "libudunits2-data, fonts-dejavu-core | fonts-freefont-ttf")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils")
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION
    "Vilk data file tools and the file selection demo
 vilk writes, describes and previews Vilk data files, vilk-select validates them against a
 host's requests without a window, and vilk-demo shows the selection dialogs. The package
 makes the desktop know the Vilk format (application/x-vilk) with its own icon.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME vqvilkselection-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
    "vqvilkselection (= ${PROJECT_VERSION}), pkg-config, libproj-dev, libudunits2-dev, libwxgtk3.2-dev, libgtk-3-dev, libglib2.0-dev, libfreetype-dev, libfontconfig-dev, libpng-dev")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION
    "Vilk file selection component: headers and static libraries
 The selection dialogs, the browse control and the validation of Vilk data files for host
 applications: public headers, static libraries, a CMake package
 (find_package(VqVilkSelection)) and pkg-config files.")

include(CPack)
