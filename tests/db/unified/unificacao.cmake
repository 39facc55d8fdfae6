brevanton_test(unificacao_tests LABEL db-unified
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TransferenciaTest.cpp ${CMAKE_CURRENT_LIST_DIR}/PaginasUnificacaoTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(unificacao_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
