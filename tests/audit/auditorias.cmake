# The audit workbench: entries, pages, menus and launchers.
brevanton_test(auditorias_tests LABEL audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AuditoriasTest.cpp ${CMAKE_CURRENT_LIST_DIR}/LancadoresAuditoriasTest.cpp ${CMAKE_CURRENT_LIST_DIR}/AuditarTest.cpp ${CMAKE_CURRENT_LIST_DIR}/DiscoCheioTest.cpp ${CMAKE_CURRENT_LIST_DIR}/CaixaAuditoriasTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(auditorias_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common ${CMAKE_CURRENT_LIST_DIR}/../db/query)
