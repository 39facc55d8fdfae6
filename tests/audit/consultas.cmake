# The audit query window: home page, tables, pickers, list pages, exports and
# the launchers that reach it.
brevanton_test(consultas_auditoria_tests LABEL audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ConsultasTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ConsultasListasTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ConsultasLancadoresTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ConsultasAntecipacaoTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ConsultasAnosTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ConsultasCreditoTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ConsultasCaixaTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ConsultasSimplesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(consultas_auditoria_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common
  ${CMAKE_CURRENT_LIST_DIR}/../db/query)
