brevanton_test(dmarquivos_produtos_tests LABEL db-query
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosExclusaoTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosMvaTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosProdutosTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosItensProdutoTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmarquivos_produtos_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
