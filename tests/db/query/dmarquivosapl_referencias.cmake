brevanton_test(dmarquivosapl_referencias_tests LABEL db-query
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosaplReferenciasTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmarquivosapl_referencias_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
