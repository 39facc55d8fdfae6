# The workbench's cash display: levels, sheet, exports and printouts.
brevanton_test(caixa_exibe_tests LABEL audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ExibeCaixaTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ValoresCaixaTest.cpp ${CMAKE_CURRENT_LIST_DIR}/DuplicatasCaixaTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ApuracaoIcmsAuditoriasTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(caixa_exibe_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common ${CMAKE_CURRENT_LIST_DIR}/../db/query)
