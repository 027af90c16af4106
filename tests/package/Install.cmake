# cmake -DBUILD=<build tree> -DPREFIX=<empty prefix> -DUI=<ON when built with the UI>
#       -DLIBDIR=<library folder below the prefix> -P Install.cmake
# Installs the component into PREFIX and checks the layout a host relies on.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(file include/VqVilkSelection/selector/VqFileSelectorDlg.h
             include/VqVilkSelection/ui/VilkBrowseCtl.h
             include/VqVilkSelection/project/HulmSelectorDlg.h
             include/VqVilkSelection/core/pexa/pexa.h
             ${LIBDIR}/cmake/VqVilkSelection/VqVilkSelectionConfig.cmake
             ${LIBDIR}/cmake/VqVilkSelection/VqVilkSelectionConfigVersion.cmake
             ${LIBDIR}/pkgconfig/vqvilkselection-validation.pc
             ${LIBDIR}/pkgconfig/vqvilkselection-ui.pc
             ${LIBDIR}/libVqVilkSelection.so ${LIBDIR}/libVqVilkSelection.so.1
             ${LIBDIR}/libVqPlatform.so.1 ${LIBDIR}/libpexa.so.1 ${LIBDIR}/librimo.so.1
             ${LIBDIR}/libVqCart.so.1 ${LIBDIR}/libQuarbfl.so.1 ${LIBDIR}/libVqLanguage.so.1)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "missing after install: ${file}")
  endif()
endforeach()
# Hosts get the shared libraries: no static archive is installed.
file(GLOB archives ${PREFIX}/${LIBDIR}/*.a)
if(archives)
  message(FATAL_ERROR "static archives installed: ${archives}")
endif()
# The include folder holds the public headers and nothing else.
get_filename_component(source ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
include(${source}/cmake/PublicHeaders.cmake)
set(expected ${VQ_PUBLIC_HEADERS_VALIDATION})
if(UI)
  list(APPEND expected ${VQ_PUBLIC_HEADERS_UI})
endif()
file(GLOB_RECURSE installed RELATIVE ${PREFIX}/include/VqVilkSelection
     ${PREFIX}/include/VqVilkSelection/*)
list(SORT expected)
list(SORT installed)
if(NOT installed STREQUAL expected)
  set(extra ${installed})
  list(REMOVE_ITEM extra ${expected})
  set(missing ${expected})
  list(REMOVE_ITEM missing ${installed})
  message(FATAL_ERROR "installed headers differ from cmake/PublicHeaders.cmake: extra ${extra}; "
                      "missing ${missing}")
endif()
# Nothing of the build or source tree leaks into the package files.
file(GLOB package_files ${PREFIX}/${LIBDIR}/cmake/VqVilkSelection/*.cmake
     ${PREFIX}/${LIBDIR}/pkgconfig/*.pc)
foreach(file ${package_files})
  file(READ ${file} text)
  foreach(tree ${BUILD} ${source})
    string(FIND "${text}" "${tree}" at)
    if(at GREATER -1)
      message(FATAL_ERROR "${file} names ${tree}")
    endif()
  endforeach()
endforeach()
