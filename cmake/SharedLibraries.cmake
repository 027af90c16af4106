# The component and the stand-ins of the family's libraries as hosts load them: one shared
# library each, with its SONAME (abi/Versions.cmake) and a version script that gives every
# exported symbol the library's version node (abi/VersionScript.map.in). What a library exports
# is what its headers mark (VQ_API, platform/Export.h); the build hides everything else.
#
# The shared libraries are linked from the objects of the static libraries the tree builds
# anyway (tests, tools and benchmarks link those, and reach the insides): each source is
# compiled once, position independent, with hidden symbols.
include(${VQ_ROOT}/abi/Versions.cmake)

# vq_shared_library(<target> NAME <output name> OBJECTS <static libraries>...
#                   LINK <libraries>... HEADERS <interface headers>...)
# The interface headers are those whose types make the library's interface: the ABI check
# compares them (abi/Suppressions.in).
function(vq_shared_library target)
  cmake_parse_arguments(ARG "" "NAME" "OBJECTS;LINK;HEADERS" ${ARGN})
  set(soversion ${VQ_SOVERSION_${ARG_NAME}})
  if(NOT soversion)
    message(FATAL_ERROR "abi/Versions.cmake has no SONAME major number for ${ARG_NAME}")
  endif()
  set(objects)
  foreach(library ${ARG_OBJECTS})
    list(APPEND objects $<TARGET_OBJECTS:${library}>)
  endforeach()
  add_library(${target} SHARED ${objects})
  string(TOUPPER ${ARG_NAME} node)
  set(VQ_LIB_NAME ${ARG_NAME})
  set(VQ_LIB_SOVERSION ${soversion})
  set(VQ_LIB_NODE ${node}_${soversion})
  set(script ${CMAKE_BINARY_DIR}/abi/${ARG_NAME}.map)
  configure_file(${VQ_ROOT}/abi/VersionScript.map.in ${script} @ONLY)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${ARG_NAME}
    SOVERSION ${soversion}
    VERSION ${soversion}.${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}
    LINK_DEPENDS ${script}
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
  # Every symbol a library needs comes from a library it names: a host never finds one missing
  # at load time.
  target_link_options(${target} PRIVATE -Wl,--version-script=${script} -Wl,--no-undefined
                      -Wl,--as-needed)
  target_link_libraries(${target} PRIVATE ${ARG_LINK})

  # The ABI check's view of the library: its interface headers.
  set(regex "")
  foreach(header ${ARG_HEADERS})
    string(REPLACE "." "\\." escaped ${header})
    list(APPEND regex "/${escaped}")
  endforeach()
  list(JOIN regex "|" VQ_LIB_HEADER_REGEX)
  configure_file(${VQ_ROOT}/abi/Suppressions.in ${CMAKE_BINARY_DIR}/abi/${ARG_NAME}.suppr @ONLY)
  set_property(GLOBAL APPEND PROPERTY VQ_SHARED_LIBRARY_NAMES ${ARG_NAME})
  set_property(GLOBAL PROPERTY VQ_SHARED_LIBRARY_TARGET_${ARG_NAME} ${target})
endfunction()

find_package(Threads REQUIRED)

include(${VQ_ROOT}/cmake/PublicHeaders.cmake)
file(GLOB VQ_PLATFORM_HEADERS RELATIVE ${VQ_ROOT} ${VQ_ROOT}/platform/*.h)
vq_shared_library(vq_platform_shared NAME VqPlatform OBJECTS vq_platform LINK Threads::Threads
                  HEADERS ${VQ_PLATFORM_HEADERS})
vq_shared_library(vq_pexa_shared NAME pexa OBJECTS vq_pexa HEADERS core/pexa/pexa.h)
vq_shared_library(vq_rimo_shared NAME rimo OBJECTS vq_rimo LINK ${UDUNITS2_LIBRARY}
                  HEADERS core/rimo/rimo.h)
vq_shared_library(vq_vqcart_shared NAME VqCart OBJECTS vq_vqcart
                  LINK vq_platform_shared PkgConfig::PROJ HEADERS libs/vqcart/VqCart.h)
vq_shared_library(vq_quarb_shared NAME Quarbfl OBJECTS vq_quarb LINK vq_platform_shared
                  HEADERS libs/quarb/QuarbRegistry.h)
vq_shared_library(vq_vqlang_shared NAME VqLanguage OBJECTS vq_vqlang LINK vq_platform_shared
                  HEADERS libs/vqlang/VqLanguage.h)

# The component: the file access on reader threads, the validation core, the selector, the host protocol, the preview and, with
# the user interface, the windows, the project dialogs and the desktop services.
set(VQ_COMPONENT_PARTS vq_resources vq_io vq_core vq_selector vq_project_host vq_preview)
set(VQ_COMPONENT_HEADERS ${VQ_PUBLIC_HEADERS_VALIDATION})
set(VQ_COMPONENT_LINK vq_platform_shared vq_pexa_shared vq_rimo_shared vq_vqcart_shared
    vq_quarb_shared vq_vqlang_shared PkgConfig::VQ_PREVIEW_DEPS Threads::Threads)
if(VQ_BUILD_UI)
  find_package(wxWidgets REQUIRED COMPONENTS core base xrc adv html xml)
  list(APPEND VQ_COMPONENT_PARTS vq_timeline vq_desktop vq_ui vq_project)
  list(APPEND VQ_COMPONENT_LINK ${wxWidgets_LIBRARIES} PkgConfig::VQ_GTK PkgConfig::VQ_GIO)
  list(APPEND VQ_COMPONENT_HEADERS ${VQ_PUBLIC_HEADERS_UI})
endif()
vq_shared_library(vq_component NAME VqVilkSelection OBJECTS ${VQ_COMPONENT_PARTS}
                  LINK ${VQ_COMPONENT_LINK} HEADERS ${VQ_COMPONENT_HEADERS})

# The ABI baselines (abi/<library>.abi): the interface of each library as this build has it,
# written by `cmake --build <dir> --target abi-baselines` when a maintainer accepts a change of
# the interface (docs/abi.md). The check compares the libraries against them.
find_program(VQ_ABIDW abidw)
if(VQ_ABIDW AND VQ_BUILD_UI)
  get_property(names GLOBAL PROPERTY VQ_SHARED_LIBRARY_NAMES)
  set(commands)
  set(targets)
  foreach(name ${names})
    get_property(target GLOBAL PROPERTY VQ_SHARED_LIBRARY_TARGET_${name})
    list(APPEND targets ${target})
    list(APPEND commands COMMAND ${VQ_ABIDW} --no-corpus-path --no-comp-dir-path --no-show-locs
         --type-id-style hash --suppressions ${CMAKE_BINARY_DIR}/abi/${name}.suppr
         --out-file ${VQ_ROOT}/abi/${name}.abi $<TARGET_FILE:${target}>)
  endforeach()
  add_custom_target(abi-baselines ${commands} DEPENDS ${targets}
                    COMMENT "Writing the ABI baselines into abi/" VERBATIM)
endif()
