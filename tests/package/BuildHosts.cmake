# cmake -DPREFIX=... -DHOSTS=<binary dir> -DSOURCE=<hosts source> -DEXAMPLE=<validate.cpp>
#       -DGENERATOR=... -DCOMPILER=... -P BuildHosts.cmake
# Configures and builds the hosts with nothing but the installed prefix to find the component.
file(REMOVE_RECURSE ${HOSTS})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${HOSTS} -G ${GENERATOR}
                        -DCMAKE_PREFIX_PATH=${PREFIX} -DCMAKE_CXX_COMPILER=${COMPILER}
                        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVQ_VALIDATE_SOURCE=${EXAMPLE}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring the hosts failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${HOSTS} -j 2 RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "building the hosts failed")
endif()
