brevanton_test(reports_tests LABEL reports
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SmallReportsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/CaseDocumentsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ApplicationDatabaseReportsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../registers/RegisterFixture.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ReportFramesTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(reports_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common)
