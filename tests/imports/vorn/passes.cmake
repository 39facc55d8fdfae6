brevanton_test(vorn_report_passes_tests LABEL vorn
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ReportPassesTest.cpp
  LIBS brevanton_app)
