# The workbench's intimation wizard and its printed papers.
brevanton_test(auditorias_intimacao_tests LABEL audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/IntimacaoAuditoriasTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(auditorias_intimacao_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common ${CMAKE_CURRENT_LIST_DIR}/../db/query)
