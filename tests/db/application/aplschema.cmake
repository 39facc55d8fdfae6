brevanton_test(aplschema_tests LABEL db-application
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TIbTabFiscalAplTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../schema/ExpectedSchema.cpp
  LIBS brevanton_app)
