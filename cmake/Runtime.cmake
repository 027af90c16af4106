# What a user of the tools and the demo gets from `cmake --install` (install component
# "runtime"): the programs, their manual pages, the sample project the demo starts with, and
# what the desktop needs to know the Vilk format: its MIME type (by name and by the magic at the
# start of a file), its icon in the hicolor theme, and a menu entry for vilk-demo that opens
# such files. The headers, libraries and package files of cmake/Package.cmake are the
# "development" component.
include(GNUInstallDirs)
set(VQ_DESKTOP_DATA ${VQ_ROOT}/resources/desktop)

install(TARGETS vilk vilk-select RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
install(FILES ${VQ_ROOT}/docs/man/vilk.1 ${VQ_ROOT}/docs/man/vilk-select.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT runtime)

install(FILES ${VQ_DESKTOP_DATA}/application-x-vilk.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages COMPONENT runtime)
install(FILES ${VQ_DESKTOP_DATA}/icons/application-x-vilk.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes COMPONENT runtime)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${VQ_DESKTOP_DATA}/icons/${size}x${size}/application-x-vilk.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/mimetypes
          COMPONENT runtime)
endforeach()

if(VQ_BUILD_UI)
  install(TARGETS vilk-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
  install(FILES ${VQ_ROOT}/docs/man/vilk-demo.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
          COMPONENT runtime)
  install(FILES ${VQ_DESKTOP_DATA}/vilk-demo.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT runtime)
  # The demo's sample project and requests; an installed vilk-demo finds them beside its bin/.
  install(DIRECTORY ${VQ_SAMPLE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vqvilkselection/project
          COMPONENT runtime FILES_MATCHING PATTERN "*.vilk")
  install(DIRECTORY ${VQ_ROOT}/samples/requests/
          DESTINATION ${CMAKE_INSTALL_DATADIR}/vqvilkselection/requests COMPONENT runtime)
endif()
