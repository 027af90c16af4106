# cmake -DROOT=<source root> -DPREFIX=<installed prefix> -DLIBDIR=<its library folder>
#       -DWORK=<scratch folder>
#       -DCOMPILER=<c++> -DEXAMPLES=<guide-examples folder> -P HeadersStandAlone.cmake
# Every installed header compiles on its own, with nothing but the installed tree and the flags
# of its pkg-config file; so do the host guide's examples. A public header that includes a header
# the package leaves out, or that leans on an include its includer happens to make, fails here.
cmake_minimum_required(VERSION 3.25)
include(${ROOT}/cmake/PublicHeaders.cmake)
set(ENV{PKG_CONFIG_PATH} ${PREFIX}/${LIBDIR}/pkgconfig)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# The compile flags of pkg-config package `package`, in `out`.
function(package_flags package out)
  execute_process(COMMAND pkg-config --cflags ${package} OUTPUT_VARIABLE flags
                  RESULT_VARIABLE result OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "pkg-config --cflags ${package} failed")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()
package_flags(vqvilkselection-validation validation_flags)
set(ui_flags "")
if(EXISTS ${PREFIX}/${LIBDIR}/pkgconfig/vqvilkselection-ui.pc)
  package_flags(vqvilkselection-ui ui_flags)
endif()

set(failed "")
# Compiles `source` (syntax only) with `flags`; a failure is noted and its output shown.
function(check name source)
  execute_process(COMMAND ${COMPILER} -std=c++17 -fsyntax-only -Wall -Wextra ${ARGN} ${source}
                  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_VARIABLE errors)
  if(NOT result EQUAL 0)
    message("${name}:\n${errors}")
    set(failed "${failed} ${name}" PARENT_SCOPE)
  endif()
endfunction()

set(include_dir ${PREFIX}/include/VqVilkSelection)
file(GLOB_RECURSE installed RELATIVE ${include_dir} ${include_dir}/*)
if(NOT installed)
  message(FATAL_ERROR "no headers under ${include_dir}")
endif()
foreach(header ${installed})
  string(MAKE_C_IDENTIFIER ${header} name)
  file(WRITE ${WORK}/${name}.cpp "#include \"${header}\"\n")
  if(header IN_LIST VQ_PUBLIC_HEADERS_UI)
    check(${header} ${WORK}/${name}.cpp ${ui_flags})
  else()
    check(${header} ${WORK}/${name}.cpp ${validation_flags})
  endif()
endforeach()

check(validate.cpp ${EXAMPLES}/validate.cpp ${validation_flags})
if(ui_flags)
  foreach(example selector project browse)
    check(${example}.cpp ${EXAMPLES}/${example}.cpp ${ui_flags})
  endforeach()
endif()
if(failed)
  message(FATAL_ERROR "do not compile against the installed tree:${failed}")
endif()
list(LENGTH installed count)
message(STATUS "${count} installed headers compile on their own")
