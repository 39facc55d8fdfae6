brevanton_test(simples_nacional_tables_tests LABEL registers
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SimplesNacionalTablesTest.cpp
  LIBS brevanton_app)
