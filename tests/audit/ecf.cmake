# The workbench's ECF register, its ZUF transfer and the Z readings.
brevanton_test(auditorias_ecf_tests LABEL audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EcfAuditoriasTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(auditorias_ecf_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common ${CMAKE_CURRENT_LIST_DIR}/../db/query)
