brevanton_test(dmarquivosapl_acoesfiscais_tests LABEL db-query
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosaplAcoesFiscaisTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmarquivosapl_acoesfiscais_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
