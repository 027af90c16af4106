# Debian packages: `cpack -G DEB` in a build tree (a Release build for distribution) writes, as
# Debian packages libraries:
#   lib<name><major>     one package for each shared library (the component and the family's
#                        libraries), named after its SONAME: libvqvilkselection1, libvqplatform1,
#                        libpexa1, librimo1, libvqcart1, libquarbfl1, libvqlanguage1; each with
#                        its shlibs file and the ldconfig trigger;
#   vqvilkselection-dev  public headers, the libraries' unversioned links, the CMake package and
#                        the pkg-config files;
#   vqvilkselection      the tools, the demo, manual pages, the MIME type, its icons and the
#                        desktop file.
# Depends on system libraries come from dpkg-shlibdeps; those between the packages are written
# here. Every package has its copyright file and changelog.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vqvilkselection)
set(CPACK_PACKAGE_VENDOR "VqVilkSelection")
set(CPACK_PACKAGE_CONTACT "VqVilkSelection maintainers <maintainers@users.noreply.c-seed-daadc928.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Selection of Vilk data files and their items")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The packages' own libraries are looked up in the build tree, not in the system's packages.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# Programs and libraries are shipped without their debugging information.
set(CPACK_STRIP_FILES ON)

# The changelog, compressed as Debian's policy wants it, and the copyright file go into the
# documentation folder of every package.
set(VQ_DEBIAN_CHANGELOG ${CMAKE_BINARY_DIR}/debian/changelog.gz)
add_custom_command(OUTPUT ${VQ_DEBIAN_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/debian
  COMMAND sh -c "gzip -9n -c '${VQ_ROOT}/resources/debian/changelog' > '${VQ_DEBIAN_CHANGELOG}'"
  DEPENDS ${VQ_ROOT}/resources/debian/changelog VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${VQ_DEBIAN_CHANGELOG})
function(vq_debian_docs component package)
  install(FILES ${VQ_ROOT}/resources/debian/copyright ${VQ_DEBIAN_CHANGELOG}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endfunction()

# One package per shared library, named after its SONAME.
set(VQ_LIBRARY_PACKAGES "")
set(VQ_LIBRARY_COMPONENTS "")
foreach(library ${VQ_SHARED_LIBRARIES})
  get_target_property(name ${library} OUTPUT_NAME)
  get_target_property(major ${library} SOVERSION)
  string(TOLOWER "lib${name}${major}" package)
  string(TOUPPER "lib${name}" COMPONENT)
  set(CPACK_DEBIAN_${COMPONENT}_PACKAGE_NAME ${package})
  set(CPACK_DEBIAN_${COMPONENT}_PACKAGE_SECTION libs)
  set(CPACK_DEBIAN_${COMPONENT}_PACKAGE_SHLIBDEPS ON)
  # The loader's cache is brought up to date by dpkg's ldconfig trigger.
  set(CPACK_DEBIAN_${COMPONENT}_PACKAGE_CONTROL_EXTRA ${VQ_ROOT}/resources/debian/library/triggers)
  set(CPACK_COMPONENT_${COMPONENT}_DESCRIPTION
      "Vilk file selection: the shared library lib${name}.so.${major}
 Part of the file-and-item selection component of Vilk data files that the
 product family's desktop applications load.")
  set(${library}_PACKAGE ${package})
  list(APPEND VQ_LIBRARY_PACKAGES ${package})
  list(APPEND VQ_LIBRARY_COMPONENTS lib${name})
  vq_debian_docs(lib${name} ${package})
endforeach()
# The component's library needs the family's libraries, each of this version or later; the
# family's libraries that use the platform library need it.
set(VQ_DEB_VERSION "(>= ${PROJECT_VERSION})")
function(vq_library_depends library)
  set(depends "")
  foreach(dependency ${ARGN})
    list(APPEND depends "${${dependency}_PACKAGE} ${VQ_DEB_VERSION}")
  endforeach()
  list(JOIN depends ", " depends)
  get_target_property(name ${library} OUTPUT_NAME)
  string(TOUPPER "lib${name}" COMPONENT)
  set(CPACK_DEBIAN_${COMPONENT}_PACKAGE_DEPENDS "${depends}" PARENT_SCOPE)
endfunction()
vq_library_depends(vq_component vq_platform_shared vq_pexa_shared vq_rimo_shared
                   vq_vqcart_shared vq_quarb_shared vq_vqlang_shared)
vq_library_depends(vq_vqcart_shared vq_platform_shared)
vq_library_depends(vq_quarb_shared vq_platform_shared)
vq_library_depends(vq_vqlang_shared vq_platform_shared)
# The unit library reads the udunits2 tables at run time; the preview draws in the sans-serif face.
set(CPACK_DEBIAN_LIBRIMO_PACKAGE_DEPENDS "libudunits2-data")
set(CPACK_DEBIAN_LIBVQVILKSELECTION_PACKAGE_DEPENDS
    "${CPACK_DEBIAN_LIBVQVILKSELECTION_PACKAGE_DEPENDS}, fonts-dejavu-core | fonts-freefont-ttf")
list(JOIN VQ_LIBRARY_PACKAGES ", " VQ_ALL_LIBRARY_PACKAGES)
string(REPLACE ", " " ${VQ_DEB_VERSION}, " VQ_ALL_LIBRARY_DEPENDS "${VQ_ALL_LIBRARY_PACKAGES}")
set(VQ_ALL_LIBRARY_DEPENDS "${VQ_ALL_LIBRARY_DEPENDS} ${VQ_DEB_VERSION}")

set(CPACK_COMPONENTS_ALL runtime development ${VQ_LIBRARY_COMPONENTS})

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME vqvilkselection)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION science)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS "${CPACK_DEBIAN_LIBVQVILKSELECTION_PACKAGE_NAME} ${VQ_DEB_VERSION}, libudunits2-data")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils")
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION
    "Vilk data file tools and the file selection demo
 vilk writes, describes and previews Vilk data files, vilk-select validates
 them against a host's requests without a window, and vilk-demo shows the
 selection dialogs. The package makes the desktop know the Vilk format
 (application/x-vilk) with its own icon.")
vq_debian_docs(runtime vqvilkselection)

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME vqvilkselection-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
    "${VQ_ALL_LIBRARY_DEPENDS}, pkg-config, libwxgtk3.2-dev")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION
    "Vilk file selection component: development files
 The selection dialogs, the browse control and the validation of Vilk data
 files for host applications: public headers, the shared libraries' links, a
 CMake package (find_package(VqVilkSelection)) and pkg-config files.")
vq_debian_docs(development vqvilkselection-dev)

include(CPack)
