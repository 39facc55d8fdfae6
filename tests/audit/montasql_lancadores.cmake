# The query builder's launchers on the workbench's databases.
brevanton_test(montasql_lancadores_tests LABEL audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MontaSqlLancadoresTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(montasql_lancadores_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common ${CMAKE_CURRENT_LIST_DIR}/../db/query)
