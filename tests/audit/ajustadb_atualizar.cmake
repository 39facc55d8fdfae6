brevanton_test(ajustadb_atualizar_tests LABEL audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AjustaDbAtualizarTest.cpp ${CMAKE_CURRENT_LIST_DIR}/AjustaDbVistoriasTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(ajustadb_atualizar_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common)
