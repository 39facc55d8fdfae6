# The workbench's monthly totals, card sales, AIDF register and EFD file.
brevanton_test(bancada3_tests LABEL audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TotaisMensaisTest.cpp ${CMAKE_CURRENT_LIST_DIR}/EfdAuditoriasTest.cpp ${CMAKE_CURRENT_LIST_DIR}/AidfAuditoriasTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TefAuditoriasTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(bancada3_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common ${CMAKE_CURRENT_LIST_DIR}/../db/query)
