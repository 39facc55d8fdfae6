brevanton_test(dmarquivosapl_auditadas_tests LABEL db-query
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosaplAuditadasTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosaplRequisicoesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TdmarquivosaplPastasTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(dmarquivosapl_auditadas_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../common)
