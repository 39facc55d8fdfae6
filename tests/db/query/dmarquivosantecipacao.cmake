brevanton_test(dmarquivos_antecipacao_tests LABEL db-query
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosDeducoesTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosDemonstDebitosTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosMvaEmpresaTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosAgrupaNcmMvaTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosManutNotasEntTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosComparaAntecTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmarquivos_antecipacao_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
