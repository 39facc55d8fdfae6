brevanton_test(dmdbapl_tests LABEL db-application
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmdbaplTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmdbapl_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
