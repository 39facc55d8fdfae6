brevanton_test(dmarquivos_antecipacao_notas_tests LABEL db-query
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosAgrupaNcmTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosDebitosCobradosTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosIndicacaoTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosAntecPorNotaTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmarquivos_antecipacao_notas_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
