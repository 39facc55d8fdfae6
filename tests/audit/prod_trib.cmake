# The workbench's page of the taxation in force at entry.
brevanton_test(prod_trib_tests LABEL audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ProdTribAuditoriasTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(prod_trib_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common ${CMAKE_CURRENT_LIST_DIR}/../db/query)
