# The workbench's NCM association tab.
brevanton_test(associa_ncm_tests LABEL audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AssociaNcmAuditoriasTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(associa_ncm_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common ${CMAKE_CURRENT_LIST_DIR}/../db/query)
