brevanton_test(dmarquivosapl_sn_tests LABEL db-query
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosaplSimplesNacionalTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmarquivosapl_sn_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
