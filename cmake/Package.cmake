# The component as a package for hosts. `cmake --install` puts the shared libraries (the
# component and the family's libraries, cmake/SharedLibraries.cmake) under the library folder,
# their unversioned links, the public headers (cmake/PublicHeaders.cmake) under
# include/VqVilkSelection/, a CMake package (find_package(VqVilkSelection):
# VqVilkSelection::validation and VqVilkSelection::ui) and one pkg-config file for each of the
# two. Each library is an install component of its own (one Debian package each,
# cmake/DebPackage.cmake); the links, headers and package files are "development".
#
# In the tree, VqVilkSelection::validation and VqVilkSelection::ui are the same targets a host
# gets from the installed package: the shared libraries, with nothing but the public headers on
# the include path (staged in the build tree). The demo host and the host guide's examples are
# built with them, so a use of anything else fails to compile or to link.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
include(${CMAKE_CURRENT_LIST_DIR}/PublicHeaders.cmake)

set(VQ_INCLUDE_SUBDIR ${CMAKE_INSTALL_INCLUDEDIR}/VqVilkSelection)
set(VQ_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/VqVilkSelection)

# The public headers as a host sees them, each linked into the build tree at its path.
set(VQ_PUBLIC_INCLUDE_DIR ${CMAKE_BINARY_DIR}/public-include)
file(REMOVE_RECURSE ${VQ_PUBLIC_INCLUDE_DIR})
set(VQ_PUBLIC_HEADERS ${VQ_PUBLIC_HEADERS_VALIDATION})
if(VQ_BUILD_UI)
  list(APPEND VQ_PUBLIC_HEADERS ${VQ_PUBLIC_HEADERS_UI})
endif()
foreach(header ${VQ_PUBLIC_HEADERS})
  get_filename_component(folder ${VQ_PUBLIC_INCLUDE_DIR}/${header} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(CREATE_LINK ${VQ_ROOT}/${header} ${VQ_PUBLIC_INCLUDE_DIR}/${header} SYMBOLIC)
endforeach()

# Installs the given public headers, each in the folder it has in the tree.
function(vq_install_headers)
  foreach(header ${ARGN})
    get_filename_component(folder ${header} DIRECTORY)
    install(FILES ${VQ_ROOT}/${header} DESTINATION ${VQ_INCLUDE_SUBDIR}/${folder}
            COMPONENT development)
  endforeach()
endfunction()

# The shared libraries, each with the name a host links and the name its package has.
set(VQ_SHARED_LIBRARIES vq_component vq_platform_shared vq_pexa_shared vq_rimo_shared
                        vq_vqcart_shared vq_quarb_shared vq_vqlang_shared)
set_target_properties(vq_component PROPERTIES EXPORT_NAME component)
set_target_properties(vq_platform_shared PROPERTIES EXPORT_NAME platform)
set_target_properties(vq_pexa_shared PROPERTIES EXPORT_NAME pexa)
set_target_properties(vq_rimo_shared PROPERTIES EXPORT_NAME rimo)
set_target_properties(vq_vqcart_shared PROPERTIES EXPORT_NAME vqcart)
set_target_properties(vq_quarb_shared PROPERTIES EXPORT_NAME quarb)
set_target_properties(vq_vqlang_shared PROPERTIES EXPORT_NAME vqlang)
# An installed library finds the others beside it, in whatever prefix it was installed.
set_target_properties(${VQ_SHARED_LIBRARIES} PROPERTIES INSTALL_RPATH "$ORIGIN")

# What a host links to validate files: the selector and its requests, and the libraries of
# the types its headers use (the framework's text and arrays, the data-file calls). Hosts compile
# against the public headers alone.
add_library(vq_validation INTERFACE)
target_link_libraries(vq_validation INTERFACE vq_component vq_platform_shared vq_pexa_shared)
target_include_directories(vq_validation INTERFACE $<BUILD_INTERFACE:${VQ_PUBLIC_INCLUDE_DIR}>
                                                   $<INSTALL_INTERFACE:${VQ_INCLUDE_SUBDIR}>)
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

set(VQ_PACKAGE_TARGETS vq_validation)
vq_install_headers(${VQ_PUBLIC_HEADERS_VALIDATION})

# What a host links to show the dialogs and the browse control: the same library; the headers
# of the windows bring wxWidgets, whose flags and libraries come along.
set(VQ_PACKAGE_HAS_UI ${VQ_BUILD_UI})
if(VQ_BUILD_UI)
  find_package(wxWidgets REQUIRED COMPONENTS core base xrc adv html xml)
  add_library(vq_ui_package INTERFACE)
  target_link_libraries(vq_ui_package INTERFACE vq_validation ${wxWidgets_LIBRARIES})
  target_include_directories(vq_ui_package SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(vq_ui_package INTERFACE ${wxWidgets_DEFINITIONS})
  target_compile_options(vq_ui_package INTERFACE ${wxWidgets_CXX_FLAGS})
  set_target_properties(vq_ui_package PROPERTIES EXPORT_NAME ui)
  add_library(VqVilkSelection::ui ALIAS vq_ui_package)
  list(APPEND VQ_PACKAGE_TARGETS vq_ui_package)
  vq_install_headers(${VQ_PUBLIC_HEADERS_UI})
endif()

# Each shared library is an install component of its own, "lib<output name>", so that each
# has a Debian package of its own (cmake/DebPackage.cmake); its unversioned link is development.
foreach(library ${VQ_SHARED_LIBRARIES})
  get_target_property(name ${library} OUTPUT_NAME)
  install(TARGETS ${library} EXPORT VqVilkSelectionTargets
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT lib${name}
                  NAMELINK_COMPONENT development)
endforeach()
install(TARGETS ${VQ_PACKAGE_TARGETS} EXPORT VqVilkSelectionTargets
        INCLUDES DESTINATION ${VQ_INCLUDE_SUBDIR})
install(EXPORT VqVilkSelectionTargets NAMESPACE VqVilkSelection::
        DESTINATION ${VQ_CMAKE_DIR} COMPONENT development)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/VqVilkSelectionConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/VqVilkSelectionConfig.cmake
                              INSTALL_DESTINATION ${VQ_CMAKE_DIR})
# A host built against one version runs with a later one of the same SONAME: the package
# accepts any version of the same major number.
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/VqVilkSelectionConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/VqVilkSelectionConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/VqVilkSelectionConfigVersion.cmake
        DESTINATION ${VQ_CMAKE_DIR} COMPONENT development)

# pkg-config: the prefix is found from the .pc file's own place, so that an install into any
# prefix (cmake --install --prefix) works. A host links the component and the libraries whose
# types the public headers use.
file(RELATIVE_PATH VQ_PC_TO_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" VQ_PC_TO_PREFIX "${VQ_PC_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/vqvilkselection-validation.pc.in
               ${CMAKE_CURRENT_BINARY_DIR}/vqvilkselection-validation.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vqvilkselection-validation.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)
if(VQ_BUILD_UI)
  # wxWidgets has no pkg-config file of its own: its flags as wx-config gives them to the build
  # of the user-interface library.
  set(VQ_WX_CFLAGS "${wxWidgets_CXX_FLAGS}")
  foreach(dir ${wxWidgets_INCLUDE_DIRS})
    string(APPEND VQ_WX_CFLAGS " -isystem ${dir}")
  endforeach()
  foreach(definition ${wxWidgets_DEFINITIONS})
    string(APPEND VQ_WX_CFLAGS " -D${definition}")
  endforeach()
  # The system's own library folder is searched anyway; naming it would tie the file to one
  # architecture's folder.
  set(wx_libs ${wxWidgets_LIBRARIES})
  list(FILTER wx_libs EXCLUDE REGEX "^-L/usr/lib")
  list(JOIN wx_libs " " VQ_WX_LIBS)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/vqvilkselection-ui.pc.in
                 ${CMAKE_CURRENT_BINARY_DIR}/vqvilkselection-ui.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vqvilkselection-ui.pc
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)
endif()
