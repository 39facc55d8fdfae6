brevanton_test(dmarquivos_apuracao_tests LABEL db-query
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosRegistrosAuditoriaTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosConverteCfopTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosApuracaoIcmsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosCaixaTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosCaixaTotaisTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosTefTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmarquivos_apuracao_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
