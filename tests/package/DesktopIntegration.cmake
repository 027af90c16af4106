# cmake -DPREFIX=<installed prefix> -DSAMPLE=<a Vilk file> -DWORK=<scratch folder> -P DesktopIntegration.cmake
# The desktop knows the installed format: the MIME database built from the installed package
# gives application/x-vilk to a Vilk file by its name and, renamed, by its magic, and no other
# type's file is taken for one. The desktop file is valid and the icon is there in every size.
foreach(file share/mime/packages/application-x-vilk.xml
             share/icons/hicolor/scalable/mimetypes/application-x-vilk.svg
             share/applications/vilk-demo.desktop
             share/man/man1/vilk.1.gz share/man/man1/vilk-select.1.gz
             share/man/man1/vilk-demo.1.gz
             bin/vilk bin/vilk-select bin/vilk-demo
             share/vqvilkselection/project/tavlor_ready.vilk
             share/vqvilkselection/requests/boundary.json)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "missing after install: ${file}")
  endif()
endforeach()
foreach(size 16 24 32 48 64 128 256)
  set(png ${PREFIX}/share/icons/hicolor/${size}x${size}/mimetypes/application-x-vilk.png)
  if(NOT EXISTS ${png})
    message(FATAL_ERROR "missing after install: the ${size} pixel icon")
  endif()
  # The width and height of a PNG are the big-endian words at bytes 16 and 20.
  file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
  math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REPLACE "0x" "" side "${side}")
  string(LENGTH "${side}" digits)
  math(EXPR pad "8 - ${digits}")
  string(REPEAT "0" ${pad} zeros)
  if(NOT header STREQUAL "${zeros}${side}${zeros}${side}")
    message(FATAL_ERROR "the ${size} pixel icon is not ${size} by ${size}: ${header}")
  endif()
endforeach()

find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  execute_process(COMMAND ${VALIDATE} ${PREFIX}/share/applications/vilk-demo.desktop
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${out}")
  endif()
endif()

# Only the installed prefix and the system's database; nothing of the user's own.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data-home)
set(ENV{XDG_DATA_DIRS} "${PREFIX}/share:/usr/share")
set(ENV{XDG_DATA_HOME} "${WORK}/data-home")
execute_process(COMMAND update-mime-database ${PREFIX}/share/mime RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "update-mime-database failed: ${result}")
endif()
file(READ ${PREFIX}/share/mime/application/x-vilk.xml type)
if(NOT type MATCHES "xml:lang=\"de\">Vilk-Datendatei<")
  message(FATAL_ERROR "the database's application/x-vilk lacks its German comment: ${type}")
endif()

file(COPY_FILE ${SAMPLE} ${WORK}/sample.vilk)
file(COPY_FILE ${SAMPLE} ${WORK}/renamed.dat)
file(WRITE ${WORK}/other.dat "VILK is not enough: these are not the magic bytes\n")
foreach(case "sample.vilk=application/x-vilk" "renamed.dat=application/x-vilk"
             "other.dat=!application/x-vilk")
  string(REPLACE "=" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 expected)
  execute_process(COMMAND gio info -a standard::content-type ${WORK}/${name}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "gio info ${name} failed: ${err}")
  endif()
  string(REGEX MATCH "standard::content-type: ([^\n]*)" found "${out}")
  set(type "${CMAKE_MATCH_1}")
  if(expected MATCHES "^!")
    string(SUBSTRING "${expected}" 1 -1 expected)
    if(type STREQUAL expected)
      message(FATAL_ERROR "${name} is taken for ${type}")
    endif()
  elseif(NOT type STREQUAL expected)
    message(FATAL_ERROR "${name}: content type \"${type}\", expected ${expected}")
  endif()
  message(STATUS "${name}: ${type}")
endforeach()
