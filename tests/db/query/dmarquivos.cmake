brevanton_test(dmarquivos_tests LABEL db-query
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosCadastrosTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmarquivos_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
