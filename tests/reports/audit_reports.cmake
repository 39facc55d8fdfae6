brevanton_test(audit_reports_tests LABEL reports
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AuditReportsFixture.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AuditReportsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AuditSummariesTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../registers/RegisterFixture.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(audit_reports_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common)
