brevanton_test(anticipation_reports_tests LABEL reports
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ItemCalculationReportsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/NoteAnticipationReportsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/MonthlySummaryReportsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AnticipationHeadersAndReprintTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(anticipation_reports_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common)
