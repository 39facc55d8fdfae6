brevanton_test(records_context_tests LABEL records
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AuditContextTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ParamTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/FilterTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/OtherDbContextTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/GridLayoutTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/FiscalYearContextTest.cpp
  LIBS brevanton_records)
