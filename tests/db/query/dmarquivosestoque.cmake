brevanton_test(dmarquivos_estoque_tests LABEL db-query
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RegrasEstoqueTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosEstoqueTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosEstoqueMovimentoTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmarquivos_estoque_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
