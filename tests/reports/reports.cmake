brevanton_test(reports_tests LABEL reports
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SmallReportsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/CaseDocumentsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ApplicationDatabaseReportsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../registers/RegisterFixture.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ReportFramesTest.cpp
  LIBS brevanton_core)
