# The stock window, on real audit databases.
brevanton_test(estoques_tests LABEL calc
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/InventariosTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ArquivosInventarioTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevantamentoTest.cpp ${CMAKE_CURRENT_LIST_DIR}/CorrecoesTest.cpp ${CMAKE_CURRENT_LIST_DIR}/OpIndustriaTest.cpp ${CMAKE_CURRENT_LIST_DIR}/RelatoriosEstoqueTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(estoques_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../db/common)
