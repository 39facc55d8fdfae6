# The workbench's ECF memory-dump examination page.
brevanton_test(auditorias_ecf_tdm_tests LABEL audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EcfTdmAuditoriasTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(auditorias_ecf_tdm_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common ${CMAKE_CURRENT_LIST_DIR}/../db/query)
