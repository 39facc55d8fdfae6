brevanton_test(dmarquivos_notas_tests LABEL db-query
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosNotasEntradaTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosTotaisTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosItensTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosOrigensTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmarquivos_notas_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
