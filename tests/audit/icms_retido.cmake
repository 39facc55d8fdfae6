# The workbench's page of the ICMS retained by suppliers.
brevanton_test(icms_retido_tests LABEL audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/IcmsRetidoAuditoriasTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(icms_retido_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common ${CMAKE_CURRENT_LIST_DIR}/../db/query)
