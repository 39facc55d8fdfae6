brevanton_test(dmarquivos_antec_itens_tests LABEL db-query
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosAntecItensTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmarquivos_antec_itens_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
