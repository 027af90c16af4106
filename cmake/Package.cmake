# The component as a package for hosts: `cmake --install` puts the public headers (the lists of
# cmake/PublicHeaders.cmake) under include/VqVilkSelection/, the static libraries under the
# library folder, a CMake package (find_package(VqVilkSelection): VqVilkSelection::validation
# and VqVilkSelection::ui) and one pkg-config file for each of the two: the install component
# "development" (the Debian package vqvilkselection-dev, cmake/DebPackage.cmake).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
include(${CMAKE_CURRENT_LIST_DIR}/PublicHeaders.cmake)

set(VQ_INCLUDE_SUBDIR ${CMAKE_INSTALL_INCLUDEDIR}/VqVilkSelection)
set(VQ_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/VqVilkSelection)

# Installs the given public headers, each in the folder it has in the tree.
function(vq_install_headers)
  foreach(header ${ARGN})
    get_filename_component(folder ${header} DIRECTORY)
    install(FILES ${VQ_ROOT}/${header} DESTINATION ${VQ_INCLUDE_SUBDIR}/${folder}
            COMPONENT development)
  endforeach()
endfunction()

# What a host links to validate files: the selector, the requests and the libraries they read
# through. No GUI toolkit.
add_library(vq_validation INTERFACE)
target_link_libraries(vq_validation INTERFACE vq_selector)
# The public headers use C++17.
target_compile_features(vq_validation INTERFACE cxx_std_17)
set_target_properties(vq_validation PROPERTIES EXPORT_NAME validation)
add_library(VqVilkSelection::validation ALIAS vq_validation)
set(VQ_SANITIZER_FLAGS "")
if(VQ_SANITIZE)
  # Libraries built with the sanitizers need their run-time in every program that links them.
  set(VQ_SANITIZER_FLAGS "-fsanitize=address,undefined")
  target_link_options(vq_validation INTERFACE ${VQ_SANITIZER_FLAGS})
endif()

set(VQ_VALIDATION_TARGETS vq_validation vq_selector vq_core vq_quarb vq_pexa vq_rimo vq_vqcart
                          vq_vqlang vq_resources vq_platform)
install(TARGETS ${VQ_VALIDATION_TARGETS} EXPORT VqVilkSelectionValidationTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
        INCLUDES DESTINATION ${VQ_INCLUDE_SUBDIR})
install(EXPORT VqVilkSelectionValidationTargets NAMESPACE VqVilkSelection::
        DESTINATION ${VQ_CMAKE_DIR} COMPONENT development)
vq_install_headers(${VQ_PUBLIC_HEADERS_VALIDATION})

# What a host links to show the dialogs and the browse control: the user-interface library and
# the project dialogs, with wxWidgets.
set(VQ_PACKAGE_HAS_UI ${VQ_BUILD_UI})
if(VQ_BUILD_UI)
  add_library(vq_ui_package INTERFACE)
  target_link_libraries(vq_ui_package INTERFACE vq_project vq_ui vq_validation)
  set_target_properties(vq_ui_package PROPERTIES EXPORT_NAME ui)
  add_library(VqVilkSelection::ui ALIAS vq_ui_package)
  install(TARGETS vq_ui_package vq_project vq_desktop vq_ui vq_preview vq_project_host
          EXPORT VqVilkSelectionUiTargets
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
          INCLUDES DESTINATION ${VQ_INCLUDE_SUBDIR})
  install(EXPORT VqVilkSelectionUiTargets NAMESPACE VqVilkSelection::
          DESTINATION ${VQ_CMAKE_DIR} COMPONENT development)
  vq_install_headers(${VQ_PUBLIC_HEADERS_UI})
endif()

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/VqVilkSelectionConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/VqVilkSelectionConfig.cmake
                              INSTALL_DESTINATION ${VQ_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/VqVilkSelectionConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/VqVilkSelectionConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/VqVilkSelectionConfigVersion.cmake
        DESTINATION ${VQ_CMAKE_DIR} COMPONENT development)

# pkg-config: the prefix is found from the .pc file's own place, so that an install into any
# prefix (cmake --install --prefix) works. Static libraries list everything they need in Libs,
# dependents before what they use.
file(RELATIVE_PATH VQ_PC_TO_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" VQ_PC_TO_PREFIX "${VQ_PC_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/vqvilkselection-validation.pc.in
               ${CMAKE_CURRENT_BINARY_DIR}/vqvilkselection-validation.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vqvilkselection-validation.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)
if(VQ_BUILD_UI)
  # wxWidgets has no pkg-config file of its own: its flags as wx-config gives them to the build
  # of the user-interface library.
  find_package(wxWidgets REQUIRED COMPONENTS core base xrc adv html xml)
  set(VQ_WX_CFLAGS "${wxWidgets_CXX_FLAGS}")
  foreach(dir ${wxWidgets_INCLUDE_DIRS})
    string(APPEND VQ_WX_CFLAGS " -isystem ${dir}")
  endforeach()
  foreach(definition ${wxWidgets_DEFINITIONS})
    string(APPEND VQ_WX_CFLAGS " -D${definition}")
  endforeach()
  list(JOIN wxWidgets_LIBRARIES " " VQ_WX_LIBS)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/vqvilkselection-ui.pc.in
                 ${CMAKE_CURRENT_BINARY_DIR}/vqvilkselection-ui.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vqvilkselection-ui.pc
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)
endif()
