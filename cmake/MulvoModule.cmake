# A module is a static library made of every source under its Public/ and
# Private/ folders, with one GoogleTest program made of everything under Tests/.
# Adding a file needs no edit here: the globs are re-checked at build time.
function(mulvo_module NAME)
  cmake_parse_arguments(M "" "" "DEPENDS;TEST_DEPENDS" ${ARGN})
  set(DIR ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB_RECURSE SRC CONFIGURE_DEPENDS ${DIR}/Private/*.cpp ${DIR}/Public/*.cpp)
  if(NOT SRC)
    set(SRC ${CMAKE_SOURCE_DIR}/cmake/vacio.cpp)
  endif()
  add_library(${NAME} STATIC ${SRC})
  target_include_directories(${NAME} PUBLIC ${DIR}/Public PRIVATE ${DIR}/Private)
  target_link_libraries(${NAME} PUBLIC ${M_DEPENDS})

  file(GLOB_RECURSE TSRC CONFIGURE_DEPENDS ${DIR}/Tests/*.cpp)
  if(TSRC)
    add_executable(${NAME}Tests ${TSRC} ${CMAKE_SOURCE_DIR}/cmake/entorno_de_pruebas.cpp)
    target_include_directories(${NAME}Tests PRIVATE ${DIR}/Private ${DIR}/Tests ${CMAKE_SOURCE_DIR}/Tests/Comun)
    target_link_libraries(${NAME}Tests PRIVATE ${NAME} ${M_TEST_DEPENDS} GTest::gtest GTest::gtest_main)
    gtest_discover_tests(${NAME}Tests DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      PROPERTIES ENVIRONMENT "MULVO_FUENTES=${CMAKE_SOURCE_DIR}")
  endif()
endfunction()
