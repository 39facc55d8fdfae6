brevanton_test(vorn_report_window_tests LABEL vorn
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ReportWindowTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ReportProgramsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(vorn_report_window_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../db/common)
